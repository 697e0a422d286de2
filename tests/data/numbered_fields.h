// Hand-made generic record parts in which every fixed field holds its own 1-based number,
// so a field read into the wrong member shows at once.
#pragma once

#include <string>
#include <vector>

#include "file_bytes.h"

// Field count, field i (0-based) holding i + 1 in its width (1, 2, 4 or 8 bytes, 8 a
// double; a negative width -n is an array of n shorts, each holding i + 1), then the strings.
inline Bytes NumberedFields(const std::vector<int>& widths, const std::vector<std::string>& strings = {})
{
    ByteWriter w;
    w.Int(static_cast<int>(widths.size()));
    for (size_t i = 0; i < widths.size(); ++i) {
        const int n = static_cast<int>(i) + 1;
        switch (widths[i]) {
        case 1: w.Byte(static_cast<uint8_t>(n)); break;
        case 2: w.Short(static_cast<int16_t>(n)); break;
        case 4: w.Int(n); break;
        case 8: w.Double(n); break;
        default:
            for (int k = 0; k < -widths[i]; ++k) w.Short(static_cast<int16_t>(n));
        }
    }
    w.Int(static_cast<int>(strings.size()));
    for (const std::string& s : strings) w.Str(s);
    return w.Get();
}
