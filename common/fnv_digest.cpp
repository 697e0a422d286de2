/*
 * Each byte is XORed into the hash, then multiplied by the 64-bit FNV prime.
 */
#include "fnv_digest.h"

void cDigest::AddBytes(const void* p, size_t nBytes)
{
    const unsigned char* pByte = static_cast<const unsigned char*>(p);
    for (size_t i = 0; i < nBytes; ++i) {
        m_nHash ^= pByte[i];
        m_nHash *= 1099511628211ull;
    }
}
