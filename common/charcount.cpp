/*
 * Counts characters in code page 932 text in one pass, pairing a lead byte with a following trail
 * byte.
 */
#include "charcount.h"

#include <windows.h>

namespace {
bool IsTrailByte(unsigned char b)
{
    return (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFC);
}
}  // namespace

int GetCharCount(const char* psz)
{
    int nCount = 0;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(psz); *p;) {
        // A lead byte followed by the terminator or a non-trail byte counts as one single-byte
        // character.
        if (IsDBCSLeadByteEx(932, *p) && IsTrailByte(p[1])) {
            ++nCount;
            p += 2;
            continue;
        }
        if (*p != '\n') ++nCount;
        ++p;
    }
    return nCount;
}
