// Character counting of Shift-JIS text.
#pragma once

// A double-byte pair counts one, a line feed none, every other byte one (so "\r\n" is one).
int GetCharCount(const char* psz);
