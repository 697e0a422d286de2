/*
 * Blending kernels between two pictures: repeated halving toward a palette colour, half-and-half
 * copies of a source onto a destination, and a fade of a whole picture toward a colour. Most clip
 * with ClipToBoth, then branch on fmt.nBpp, building per-channel lookup tables once so that the
 * pixel loops only index them. The 32-bit paths keep the destination's byte 3, except
 * FxHalfBltOpaque32, which sets it to 0xFF. nFlag 1 skips keyed source pixels, so the destination
 * keeps its pixel there.
 */
#include "fx_blend.h"

#include <algorithm>
#include <cstring>

namespace {

// v after nCount steps of v = step(v), for all 256 values at once; stops early once a step
// changes nothing, since every later step then changes nothing either.
template <class Step>
void IterateTable(BYTE* pTable, int nCount, Step step)
{
    // The table starts as the identity, so each pass applies one more step to every value.
    for (int v = 0; v < 256; ++v) pTable[v] = static_cast<BYTE>(v);
    for (int n = 0; n < nCount; ++n) {
        bool bChanged = false;
        for (int v = 0; v < 256; ++v) {
            const BYTE next = step(pTable[v]);
            bChanged |= next != pTable[v];
            pTable[v] = next;
        }
        // A pass with no change means every entry is already a fixed point of step, so later
        // passes cannot change anything either.
        if (!bChanged) break;
    }
}

// Per byte (s + d) >> 1 of the three colour bytes, all at once.
inline DWORD HalfMix32(DWORD s, DWORD d)
{
    // Masking each byte's low bit before the shift stops it spilling into the byte below, and the
    // last term adds the carry lost when both low bits are set. Example: bytes 3 and 5 give 1 + 2
    // + 1 = 4, which is (3 + 5) >> 1. Byte 3 of the result is always 0.
    return ((s & 0xFEFEFEu) >> 1) + ((d & 0xFEFEFEu) >> 1) + (s & d & 0x010101u);
}

}  // namespace

void FxHalfBlend(const FXPICTURE& dst, int x, int y, int nWidth, int nHeight, const FXPICTURE& src, int sx, int sy,
                 int nFlag, const BYTE* pPalette, const BYTE* pBlendTable, DWORD dwPalNum, int nCount,
                 const FXFORMAT& fmt)
{
    // nCount <= 0 leaves the destination untouched rather than copying the source.
    if (nCount <= 0) return;
    const FXSPAN span = ClipToBoth(dst, x, y, nWidth, nHeight, src, sx, sy);
    if (span.Empty()) return;
    // Only the low byte of dwPalNum selects the palette entry.
    const int nIndex = static_cast<int>(dwPalNum & 0xFF);
    const bool bKeyed = nFlag == 1;
    if (fmt.nBpp == 8) {
        if (!pBlendTable) return;
        BYTE map[256];
        // The result depends only on the source index. Each step looks up the table at row v,
        // column nIndex.
        IterateTable(map, nCount, [&](BYTE v) { return pBlendTable[v * 256 + nIndex]; });
        for (int j = span.j0; j < span.j1; ++j) {
            const BYTE* s = src.Row8(sy + j) + sx;
            BYTE* d = dst.Row8(y + j) + x;
            for (int i = span.i0; i < span.i1; ++i) {
                if (!(bKeyed && s[i] == fmt.dwKey)) d[i] = map[s[i]];
            }
        }
    } else if (fmt.nBpp == 16) {
        if (!pPalette) return;
        const cChannels16 ch(fmt.pf);
        const BYTE* pEntry = pPalette + 4 * nIndex;
        BYTE halved[3][256];
        for (int c = 0; c < 3; ++c) {
            const int nMax = ch.MaxRaw(c);
            // Scales the entry byte from 0..nMax up to 0..255. Example: with nMax 31, an entry of
            // 16 gives 16 * 255 / 31 = 131. A channel whose nMax is 0 gets colour 0.
            const int nColour = nMax ? std::min(pEntry[c] * 255 / nMax, 255) : 0;
            // Each step halves the distance to the colour. Example: v 0 toward 200 becomes 100
            // after one step and 150 after two.
            IterateTable(halved[c], nCount, [&](BYTE v) { return static_cast<BYTE>((v + nColour) >> 1); });
        }
        const cChannelMap16 map(ch, [&](int c, int v) { return halved[c][v]; });
        for (int j = span.j0; j < span.j1; ++j) {
            const WORD* s = src.Row16(sy + j) + sx;
            WORD* d = dst.Row16(y + j) + x;
            for (int i = span.i0; i < span.i1; ++i) {
                if (!(bKeyed && s[i] == fmt.dwKey)) d[i] = map(s[i]);
            }
        }
    } else if (fmt.nBpp == 32) {
        if (!pPalette) return;
        // This byte order matches BYTEMAP32's map[0] for byte 0, so channel c lines up with table
        // c.
        const BYTE* pEntry = pPalette + 4 * nIndex;  // blue, green, red
        BYTEMAP32 map;
        for (int c = 0; c < 3; ++c) {
            const int nColour = pEntry[c];
            IterateTable(map.map[c], nCount, [&](BYTE v) { return static_cast<BYTE>((v + nColour) >> 1); });
        }
        for (int j = span.j0; j < span.j1; ++j) {
            const DWORD* s = src.Row32(sy + j) + sx;
            DWORD* d = dst.Row32(y + j) + x;
            for (int i = span.i0; i < span.i1; ++i) {
                if (bKeyed && s[i] == fmt.dwKey) continue;
                d[i] = (d[i] & 0xFF000000u) | (map(s[i]) & 0xFFFFFFu);
            }
        }
    }
}

void FxHalfBlt(const FXPICTURE& dst, int x, int y, int nWidth, int nHeight, const FXPICTURE& src, int sx, int sy,
               int nFlag, const BYTE* pBlendTable, const FXFORMAT& fmt)
{
    const FXSPAN span = ClipToBoth(dst, x, y, nWidth, nHeight, src, sx, sy);
    if (span.Empty()) return;
    const bool bKeyed = nFlag == 1;
    if (fmt.nBpp == 8) {
        if (!pBlendTable) return;
        for (int j = span.j0; j < span.j1; ++j) {
            const BYTE* s = src.Row8(sy + j) + sx;
            BYTE* d = dst.Row8(y + j) + x;
            for (int i = span.i0; i < span.i1; ++i) {
                // In 8 bits the keyed test is against index 0, not fmt.dwKey.
                if (bKeyed && s[i] == 0) continue;
                // A destination index of 0 takes the source unchanged. Otherwise the table is read
                // at row destination, column source.
                d[i] = d[i] ? pBlendTable[d[i] * 256 + s[i]] : s[i];
            }
        }
    } else if (fmt.nBpp == 16) {
        const cChannels16 ch(fmt.pf);
        for (int j = span.j0; j < span.j1; ++j) {
            const WORD* s = src.Row16(sy + j) + sx;
            WORD* d = dst.Row16(y + j) + x;
            for (int i = span.i0; i < span.i1; ++i) {
                const DWORD sp = s[i];
                const DWORD dp = d[i];
                if (bKeyed && sp == fmt.dwKey) continue;
                // A destination pixel equal to the key is replaced outright, so the key colour
                // never enters an average.
                if (dp == fmt.dwKey) {
                    d[i] = s[i];
                    continue;
                }
                d[i] = ch.Pack((ch.Red(dp) + ch.Red(sp)) >> 1, (ch.Green(dp) + ch.Green(sp)) >> 1,
                               (ch.Blue(dp) + ch.Blue(sp)) >> 1);
            }
        }
    } else if (fmt.nBpp == 32) {
        for (int j = span.j0; j < span.j1; ++j) {
            const DWORD* s = src.Row32(sy + j) + sx;
            DWORD* d = dst.Row32(y + j) + x;
            for (int i = span.i0; i < span.i1; ++i) {
                if (bKeyed && s[i] == fmt.dwKey) continue;
                // The key test compares the whole destination DWORD, byte 3 included.
                const DWORD colour = d[i] == fmt.dwKey ? s[i] : HalfMix32(s[i], d[i]);
                d[i] = (d[i] & 0xFF000000u) | (colour & 0xFFFFFFu);
            }
        }
    }
}

void FxHalfBltOpaque32(const FXPICTURE& dst, int x, int y, int nWidth, int nHeight, const FXPICTURE& src, int sx,
                       int sy, int nFlag)
{
    const FXSPAN span = ClipToBoth(dst, x, y, nWidth, nHeight, src, sx, sy);
    if (span.Empty()) return;
    for (int j = span.j0; j < span.j1; ++j) {
        const DWORD* s = src.Row32(sy + j) + sx;
        DWORD* d = dst.Row32(y + j) + x;
        for (int i = span.i0; i < span.i1; ++i) {
            if (nFlag == 1 && s[i] == 0) continue;
            // No destination key test here. Every written pixel becomes fully opaque.
            d[i] = 0xFF000000u | HalfMix32(s[i], d[i]);
        }
    }
}

void FxFade(const FXPICTURE& dst, int nLevel, BYTE bRed, BYTE bGreen, BYTE bBlue, const FXPICTURE& src,
            const FXFORMAT& fmt)
{
    // 256 keeps the source as it is and 0 gives the plain colour. Example: v 200 toward black at
    // level 128 gives (200 * 128) >> 8 = 100.
    nLevel = std::min(std::max(nLevel, 0), 256);
    // Only the overlap anchored at both origins is written, with no key test. Depths other than 16
    // and 32 write nothing.
    const int nWidth = std::min(dst.nWidth, src.nWidth);
    const int nHeight = std::min(dst.nHeight, src.nHeight);
    const int colour[3] = {bRed, bGreen, bBlue};
    auto weigh = [&](int c, int v) { return (v * nLevel + colour[c] * (256 - nLevel)) >> 8; };
    if (fmt.nBpp == 16) {
        const cChannels16 ch(fmt.pf);
        const cChannelMap16 map(ch, weigh);
        for (int r = 0; r < nHeight; ++r) {
            const WORD* s = src.Row16(r);
            WORD* d = dst.Row16(r);
            for (int c = 0; c < nWidth; ++c) d[c] = map(s[c]);
        }
    } else if (fmt.nBpp == 32) {
        BYTEMAP32 map;
        for (int v = 0; v < 256; ++v) {
            // Byte 0 holds blue, so the colour index is reversed against the table index.
            map.map[0][v] = static_cast<BYTE>(weigh(2, v));  // byte 0 is blue
            map.map[1][v] = static_cast<BYTE>(weigh(1, v));
            map.map[2][v] = static_cast<BYTE>(weigh(0, v));
        }
        for (int r = 0; r < nHeight; ++r) {
            const DWORD* s = src.Row32(r);
            DWORD* d = dst.Row32(r);
            for (int c = 0; c < nWidth; ++c) d[c] = (d[c] & 0xFF000000u) | (map(s[c]) & 0xFFFFFFu);
        }
    }
}
