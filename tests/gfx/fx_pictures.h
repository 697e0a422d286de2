// Small pictures in memory for the effect kernels, and the display formats they are tested
// in.
#pragma once

#include <windows.h>

#include <cstdint>
#include <random>
#include <vector>

#include "pixelfx.h"

// A picture of T pixels whose rows are longer than its width, so that a kernel that
// confuses the two shows it.
template <class T>
struct cPicture {
    int nWidth, nHeight, nPitch;
    std::vector<T> pixels;

    cPicture(int w, int h, T fill = 0) : nWidth(w), nHeight(h), nPitch(w + 3), pixels(size_t(w + 3) * h, fill) {}
    T& At(int c, int r) { return pixels[size_t(r) * nPitch + c]; }
    T At(int c, int r) const { return pixels[size_t(r) * nPitch + c]; }
    FXPICTURE View() { return FXPICTURE{reinterpret_cast<BYTE*>(pixels.data()), nPitch, nWidth, nHeight}; }
    // Row-major values from a list (the rest of each row's pitch stays as it was).
    cPicture& Set(std::initializer_list<T> values)
    {
        size_t k = 0;
        for (T v : values) At(int(k % nWidth), int(k / nWidth)) = v, ++k;
        return *this;
    }
    std::vector<T> Row(int r) const { return std::vector<T>(&pixels[size_t(r) * nPitch], &pixels[size_t(r) * nPitch] + nWidth); }
    bool operator==(const cPicture& o) const { return pixels == o.pixels; }
};

inline FXFORMAT Format8(DWORD dwKey = 0)
{
    FXFORMAT f = {};
    f.nBpp = 8;
    f.dwKey = dwKey;
    return f;
}

// 5-6-5 with the key of red 255, green 0, blue 255.
inline FXFORMAT Format565()
{
    FXFORMAT f = {};
    f.nBpp = 16;
    f.pf.nShiftR = 11, f.pf.nShiftG = 5, f.pf.nShiftB = 0;
    f.pf.nMaxR = 31, f.pf.nMaxG = 63, f.pf.nMaxB = 31;
    f.dwKey = 0xF81F;
    return f;
}

// 8-8-8 in bytes blue, green, red with the key magenta.
inline FXFORMAT Format32(DWORD dwKey = 0x00FF00FF)
{
    FXFORMAT f = {};
    f.nBpp = 32;
    f.dwKey = dwKey;
    return f;
}

// Random pixels, a given share of them the key.
template <class T>
void FillRandom(cPicture<T>* pPic, std::mt19937* pRng, DWORD dwKey, int nKeyPercent)
{
    std::uniform_int_distribution<uint32_t> any;
    std::uniform_int_distribution<int> percent(0, 99);
    for (T& p : pPic->pixels) p = percent(*pRng) < nKeyPercent ? T(dwKey) : T(any(*pRng));
}
