/*
 * Loads and saves the variable-name lists by handing them to the generic database file reader and
 * writer.
 */
#include "valinfo.h"

#include "database.h"

int LoadValInfoFile(cVector<cEdValInfo>& v, const char* pszPath)
{
    return LoadDatabaseFile(v, pszPath);
}

int SaveValInfoFile(const cVector<cEdValInfo>& v, const char* pszPath)
{
    return SaveDatabaseFile(v, pszPath);
}
