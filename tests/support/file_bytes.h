// Building and reading small binary and text files in tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

using Bytes = std::vector<uint8_t>;

// Little-endian byte builder for hand-made record files.
class ByteWriter {
public:
    ByteWriter& Byte(uint8_t b);
    ByteWriter& Short(int16_t s);
    ByteWriter& Int(int32_t n);
    ByteWriter& Double(double d);
    // int32 length including the NUL, then the text and the NUL; "" is the int32 1 alone.
    ByteWriter& Str(const std::string& text);
    ByteWriter& Raw(const Bytes& bytes);
    const Bytes& Get() const { return m_bytes; }

private:
    Bytes m_bytes;
};

Bytes ReadAllBytes(const std::string& path);
void WriteAllBytes(const std::string& path, const Bytes& bytes);
std::string ReadAllText(const std::string& path);
bool FileExists(const std::string& path);
// The lines of a text file with their CR LF endings removed.
std::vector<std::string> ReadLines(const std::string& path);
