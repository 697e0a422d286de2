/*
 * Holds wide coordinates to the range of LONG when making a RECT, builds the 16-bit channel tables
 * that cChannels16 reads through, and clips a copy so that each offset lands inside both pictures.
 */
#include "pixelfx.h"

#include <algorithm>

namespace {

LONG ToLong(int64_t v)
{
    // Clamps before narrowing, so a sum such as x + nWidth past INT32_MAX becomes INT32_MAX
    // instead of wrapping to a negative edge.
    return static_cast<LONG>(std::min<int64_t>(std::max<int64_t>(v, INT32_MIN), INT32_MAX));
}

}  // namespace

RECT FxArea(int64_t left, int64_t top, int64_t right, int64_t bottom)
{
    return RECT{ToLong(left), ToLong(top), ToLong(right), ToLong(bottom)};
}

cChannels16::cChannels16(const DDPIXELFORMATINFO& pf)
{
    const int shifts[3] = {pf.nShiftR, pf.nShiftG, pf.nShiftB};
    const int maxima[3] = {pf.nMaxR, pf.nMaxG, pf.nMaxB};
    for (int c = 0; c < 3; ++c) {
        // A 16-bit pixel holds at most 16 bits of a channel.
        m_shift[c] = std::min(std::max(shifts[c], 0), 31);
        // Holding the maximum to 0..0xFFFF keeps m_to255 at no more than 65536 entries.
        m_max[c] = static_cast<DWORD>(std::min(std::max(maxima[c], 0), 0xFFFF));
        m_to255[c].resize(m_max[c] + 1);
        // Example with a 5-bit channel (maximum 31): raw 16 gives 16 * 255 / 31 = 131; a maximum
        // of 0 gives 0 and avoids dividing by zero.
        for (DWORD v = 0; v <= m_max[c]; ++v) m_to255[c][v] = static_cast<BYTE>(m_max[c] ? v * 255 / m_max[c] : 0);
        // Example with maximum 31: 131 gives 131 * 31 / 255 = 15, which is then shifted into
        // place.
        for (int v = 0; v < 256; ++v) m_back[c][v] = static_cast<WORD>((v * m_max[c] / 255) << m_shift[c]);
    }
}

FXSPAN ClipToBoth(const FXPICTURE& dst, int x, int y, int nWidth, int nHeight, const FXPICTURE& src, int sx,
                  int sy)
{
    FXSPAN s;
    s.i0 = std::max({0, -x, -sx});
    s.j0 = std::max({0, -y, -sy});
    // Example: destination width 100, x 90 and nWidth 20 give i1 = 10.
    s.i1 = std::min({nWidth, dst.nWidth - x, src.nWidth - sx});
    s.j1 = std::min({nHeight, dst.nHeight - y, src.nHeight - sy});
    return s;
}
