/*
 * Runs GoogleTest and, on a zero result, creates the empty file named by a non-empty
 * WINE_RUN_PASSED.
 */
#include "test_verdict.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

int RunAllTestsAndMark()
{
    const int nResult = RUN_ALL_TESTS();
    const char* pszMark = getenv("WINE_RUN_PASSED");
    if (nResult == 0 && pszMark && *pszMark) {
        if (FILE* fp = fopen(pszMark, "w")) fclose(fp);
    }
    return nResult;
}
