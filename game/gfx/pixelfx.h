// The common frame of the per-pixel effects: a locked picture in plain memory, the pixel
// format and colour key the effects compare and compute with, and the channel conversion
// of 16-bit pixels. The effect kernels (fx_*.h) work only on these; the device wrappers lock
// the surfaces and hand them over.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "ddstate.h"

// A locked picture: the first pixel, the pitch in pixels and the size.
struct FXPICTURE {
    BYTE* pBits;
    int nPitch;
    int nWidth;
    int nHeight;

    bool Contains(int c, int r) const { return c >= 0 && r >= 0 && c < nWidth && r < nHeight; }
    BYTE* Row8(int r) const { return pBits + static_cast<ptrdiff_t>(r) * nPitch; }
    WORD* Row16(int r) const { return reinterpret_cast<WORD*>(pBits) + static_cast<ptrdiff_t>(r) * nPitch; }
    DWORD* Row32(int r) const { return reinterpret_cast<DWORD*>(pBits) + static_cast<ptrdiff_t>(r) * nPitch; }
};

// Row r of a picture as pixels of type T (BYTE, WORD or DWORD), for the kernels written
// once for every depth.
template <class T>
T* FxPixelRow(const FXPICTURE& pic, int64_t r)
{
    return reinterpret_cast<T*>(pic.pBits) + r * pic.nPitch;
}

// What the effects need of the display: its depth (8, 16 or 32; other depths leave the
// pictures untouched), its pixel format (16 bits) and the colour key in that format.
struct FXFORMAT {
    int nBpp;
    DDPIXELFORMATINFO pf;
    DWORD dwKey;
};

// 16-bit pixels: each channel brought to 0..255 as value x 255 / maximum and put back as
// (value x maximum / 255) << shift, through tables made once per call.
class cChannels16 {
public:
    explicit cChannels16(const DDPIXELFORMATINFO& pf);

    int Red(DWORD p) const { return m_to255[0][(p >> m_shift[0]) & m_max[0]]; }
    int Green(DWORD p) const { return m_to255[1][(p >> m_shift[1]) & m_max[1]]; }
    int Blue(DWORD p) const { return m_to255[2][(p >> m_shift[2]) & m_max[2]]; }
    // Channel c (0 red, 1 green, 2 blue) of p as its raw value at the display's precision.
    DWORD Raw(int c, DWORD p) const { return (p >> m_shift[c]) & m_max[c]; }
    int MaxRaw(int c) const { return static_cast<int>(m_max[c]); }
    int To255(int c, DWORD raw) const { return m_to255[c][raw]; }
    // The pixel of three channels in 0..255.
    WORD Pack(int r, int g, int b) const { return m_back[0][r] | m_back[1][g] | m_back[2][b]; }
    // Channel c in 0..255 placed at its position.
    WORD Placed(int c, int v) const { return m_back[c][v]; }

private:
    int m_shift[3];
    DWORD m_max[3];
    std::vector<BYTE> m_to255[3];
    WORD m_back[3][256];
};

// A per-channel function of 16-bit pixels (channel c, value in 0..255 -> 0..255), tabled by
// raw channel value so that a pixel maps through three lookups.
class cChannelMap16 {
public:
    template <class F>
    cChannelMap16(const cChannels16& ch, F f) : m_ch(ch)
    {
        for (int c = 0; c < 3; ++c) {
            m_map[c].resize(static_cast<size_t>(ch.MaxRaw(c)) + 1);
            for (int raw = 0; raw <= ch.MaxRaw(c); ++raw) m_map[c][raw] = ch.Placed(c, f(c, ch.To255(c, raw)));
        }
    }
    WORD operator()(DWORD p) const { return m_map[0][m_ch.Raw(0, p)] | m_map[1][m_ch.Raw(1, p)] | m_map[2][m_ch.Raw(2, p)]; }

private:
    const cChannels16& m_ch;
    std::vector<WORD> m_map[3];
};

// A per-byte function of the colour bytes of 32-bit pixels (byte 0 blue, 1 green, 2 red);
// byte 3 is kept.
struct BYTEMAP32 {
    BYTE map[3][256];
    DWORD operator()(DWORD p) const
    {
        return (p & 0xFF000000u) | static_cast<DWORD>(map[2][(p >> 16) & 0xFF]) << 16 |
               static_cast<DWORD>(map[1][(p >> 8) & 0xFF]) << 8 | map[0][p & 0xFF];
    }
};

// Clips a rectangle of nWidth x nHeight drawn from (sx, sy) of the source to (x, y) of the
// destination: offsets i in [i0, i1) and j in [j0, j1) are those whose destination and
// source pixels both exist. Empty when i0 >= i1 or j0 >= j1.
struct FXSPAN {
    int i0, i1, j0, j1;
    bool Empty() const { return i0 >= i1 || j0 >= j1; }
};
FXSPAN ClipToBoth(const FXPICTURE& dst, int x, int y, int nWidth, int nHeight, const FXPICTURE& src, int sx,
                  int sy);

// The area from (left, top) to (right, bottom), exclusive, each held to the range of LONG.
RECT FxArea(int64_t left, int64_t top, int64_t right, int64_t bottom);
// The rectangle x, y, nWidth x nHeight as an area.
inline RECT FxRectArea(int x, int y, int nWidth, int nHeight)
{
    return FxArea(x, y, int64_t(x) + nWidth, int64_t(y) + nHeight);
}
