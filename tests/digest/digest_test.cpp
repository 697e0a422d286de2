// Every digest case against its committed value. The i686 and x86_64 builds must both pass,
// which holds only while they compute every operation alike.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "digest.h"

namespace {

std::string Hex(uint64_t n)
{
    char sz[24];
    snprintf(sz, sizeof sz, "0x%016llxull", static_cast<unsigned long long>(n));
    return sz;
}

TEST(Digest, EveryCaseGivesItsCommittedDigest)
{
    ASSERT_FALSE(DigestCases().empty());
    for (const DIGESTCASE& c : DigestCases()) {
        cDigest digest;
        c.pRun(&digest);
        EXPECT_EQ(Hex(digest.Value()), Hex(c.nCommitted)) << "digest case " << c.pszName;
    }
}

}  // namespace
