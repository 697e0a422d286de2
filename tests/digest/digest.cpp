#include "digest.h"

namespace {

std::vector<DIGESTCASE>& Registry()
{
    static std::vector<DIGESTCASE> cases;
    return cases;
}

}  // namespace

void cDigest::AddBytes(const void* p, size_t nBytes)
{
    const unsigned char* pByte = static_cast<const unsigned char*>(p);
    for (size_t i = 0; i < nBytes; ++i) {
        m_nHash ^= pByte[i];
        m_nHash *= 1099511628211ull;
    }
}

const std::vector<DIGESTCASE>& DigestCases()
{
    return Registry();
}

cDigestCaseRegistration::cDigestCaseRegistration(const char* pszName, uint64_t nCommitted, void (*pRun)(cDigest*))
{
    Registry().push_back(DIGESTCASE{pszName, nCommitted, pRun});
}
