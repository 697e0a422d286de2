/*
 * Keeps the cases in a function-local static vector, so registrations from other files' static
 * objects always find it constructed.
 */
#include "digest.h"

namespace {

std::vector<DIGESTCASE>& Registry()
{
    static std::vector<DIGESTCASE> cases;
    return cases;
}

}  // namespace

const std::vector<DIGESTCASE>& DigestCases()
{
    return Registry();
}

cDigestCaseRegistration::cDigestCaseRegistration(const char* pszName, uint64_t nCommitted, void (*pRun)(cDigest*))
{
    Registry().push_back(DIGESTCASE{pszName, nCommitted, pRun});
}
