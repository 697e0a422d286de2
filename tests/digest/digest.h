// Digests of the exact results of the project's numeric operations. Each named case runs a
// fixed sequence of operations and feeds every result into a 64-bit FNV-1a digest of its
// bytes; the value committed beside the case is what every build (i686 and x86_64) must
// give. A mismatch names the case, so a change of results, or builds that compute apart,
// show where. New operations (a replay trace, say) join with a DIGEST_CASE of their own.
#pragma once

#include <cstdint>
#include <vector>

#include "fnv_digest.h"

struct DIGESTCASE {
    const char* pszName;
    uint64_t nCommitted;  // the digest both builds give
    void (*pRun)(cDigest* pDigest);
};

// Every case, in the order the program registered them.
const std::vector<DIGESTCASE>& DigestCases();

struct cDigestCaseRegistration {
    cDigestCaseRegistration(const char* pszName, uint64_t nCommitted, void (*pRun)(cDigest*));
};

// DIGEST_CASE(Name, 0x...ull) { ... pDigest->Add(result); ... }
#define DIGEST_CASE(name, committed)                                                        \
    static void DigestCase_##name(cDigest* pDigest);                                       \
    static const cDigestCaseRegistration g_DigestCase_##name(#name, committed, DigestCase_##name); \
    static void DigestCase_##name(cDigest* pDigest)
