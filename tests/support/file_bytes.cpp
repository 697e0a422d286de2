/*
 * ByteWriter appends each value by copying its bytes in the machine's order, which is
 * little-endian on Windows. The file functions read and write whole files with stdio and quietly
 * give empty results when a file cannot be opened.
 */
#include "file_bytes.h"

#include <windows.h>

#include <cstdio>
#include <cstring>

ByteWriter& ByteWriter::Byte(uint8_t b)
{
    m_bytes.push_back(b);
    return *this;
}

ByteWriter& ByteWriter::Short(int16_t s)
{
    uint8_t raw[2];
    memcpy(raw, &s, 2);
    m_bytes.insert(m_bytes.end(), raw, raw + 2);
    return *this;
}

ByteWriter& ByteWriter::Int(int32_t n)
{
    uint8_t raw[4];
    memcpy(raw, &n, 4);
    m_bytes.insert(m_bytes.end(), raw, raw + 4);
    return *this;
}

ByteWriter& ByteWriter::Double(double d)
{
    uint8_t raw[8];
    memcpy(raw, &d, 8);
    m_bytes.insert(m_bytes.end(), raw, raw + 8);
    return *this;
}

ByteWriter& ByteWriter::Str(const std::string& text)
{
    // "abc" is written as the int32 4, then 'a', 'b', 'c' and 0.
    Int(static_cast<int32_t>(text.size() + 1));
    if (!text.empty()) {
        m_bytes.insert(m_bytes.end(), text.begin(), text.end());
        m_bytes.push_back(0);
    }
    return *this;
}

ByteWriter& ByteWriter::Raw(const Bytes& bytes)
{
    m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
    return *this;
}

Bytes ReadAllBytes(const std::string& path)
{
    Bytes bytes;
    FILE* fp = fopen(path.c_str(), "rb");
    // A missing or unreadable file gives no bytes, the same as an empty file.
    if (!fp) return bytes;
    uint8_t buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof(buffer), fp)) > 0) bytes.insert(bytes.end(), buffer, buffer + n);
    fclose(fp);
    return bytes;
}

void WriteAllBytes(const std::string& path, const Bytes& bytes)
{
    FILE* fp = fopen(path.c_str(), "wb");
    // When the file cannot be opened, nothing is written and nothing is reported.
    if (!fp) return;
    fwrite(bytes.data(), 1, bytes.size(), fp);
    fclose(fp);
}

std::string ReadAllText(const std::string& path)
{
    const Bytes bytes = ReadAllBytes(path);
    return std::string(bytes.begin(), bytes.end());
}

bool FileExists(const std::string& path)
{
    // Also true for a folder.
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::vector<std::string> ReadLines(const std::string& path)
{
    std::vector<std::string> lines;
    const std::string text = ReadAllText(path);
    size_t start = 0;
    // A last line without '\n' is kept, and a final '\n' adds no empty line: "a\r\n\nb" gives "a",
    // "" and "b".
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        // Only one trailing CR is removed.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}
