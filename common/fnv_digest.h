// A 64-bit FNV-1a digest of bytes: the exact results of a computation fed in one by one, so
// that two runs (or two builds) that compute alike give the same value.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

class cDigest {
public:
    void AddBytes(const void* p, size_t nBytes);
    // A number of a type whose size is the same on both builds (int, double, BYTE, DWORD;
    // not size_t): its bytes as they lie in memory.
    template <class T>
    void Add(T value)
    {
        static_assert(std::is_arithmetic<T>::value, "numbers only");
        AddBytes(&value, sizeof value);
    }
    uint64_t Value() const { return m_nHash; }

private:
    uint64_t m_nHash = 14695981039346656037ull;
};
