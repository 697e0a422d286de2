// The bitmap conversion: a 256-colour bitmap re-indexed to the project's colour layout. Each
// pixel takes the nearest usable entry of the reference palette (bmp\plt\Palette2.bmp), and
// the output's colour table is the reference palette with the line colours and entries
// 208 .. 239 taken from the project palette (bmp\plt\Palette.bmp).
#pragma once

#include <windows.h>

#include "cstring.h"

struct BMPCONVERT_SETTINGS {
    int bUseTransColor = 0;  // pixels of this input index become 0
    int nTransColor = 0;
    int bReplaceLineColor = 0;  // pixels of this input index become the output index
    int nLineColorFrom = 0;
    int nLineColorTo = 0;
};

enum class eBmpConvert {
    Ok,
    LoadFailed,    // the input does not open
    Not256,        // not an 8-bit picture
    Unsupported,   // 8 bits, but compressed, another header, or cut short: not read
    WriteFailed,   // the output could not be written; an existing output is left as it was
    OutOfMemory,   // no logical palette
};

// The output index for nearest reference entry n: 52 for 0, 16 for 1 .. 15 and 208 .. 254,
// 31 for 255, n itself for 16 .. 207.
int ConvertedIndex(int n);

// Converts one file. pRef and pProject are the 256 entries of the two palettes.
eBmpConvert ConvertBitmapFile(const char* pszIn, const char* pszOut, const RGBQUAD* pRef, const RGBQUAD* pProject,
                              const BMPCONVERT_SETTINGS& settings);

// The message of a failed conversion, naming the file.
cString ConvertFailureText(eBmpConvert result, const char* pszIn, const char* pszOut);
