// Writing records to bytes and reading them back, through real files in a temporary folder.
#pragma once

#include "file_bytes.h"
#include "record.h"
#include "temp_folder.h"

// The bytes after the version word that writing the record produces.
inline Bytes RecordBytes(cRecord& record)
{
    TempFolder folder;
    const std::string path = folder / "r.dat";
    record.Save(path.c_str());
    const Bytes all = ReadAllBytes(path);
    return Bytes(all.begin() + 4, all.end());
}

// Reads a record from a file whose version word is nVersion and whose body is bytes.
inline int LoadRecordBytes(cRecord& record, int nVersion, const Bytes& bytes)
{
    TempFolder folder;
    const std::string path = folder / "r.dat";
    WriteAllBytes(path, ByteWriter().Int(nVersion).Raw(bytes).Get());
    return record.Load(path.c_str());
}

// The bytes a record writes in the layout of an older file version.
inline Bytes RecordBytesOfVersion(cRecord& record, int nVersion)
{
    const int nAppVersion = g_nAppVersion;
    g_nAppVersion = nVersion;
    const Bytes bytes = RecordBytes(record);
    g_nAppVersion = nAppVersion;
    return bytes;
}

// Writes a record in the layout of nVersion and reads it back into a new record.
template <class T>
T ReadBackFromVersion(T& written, int nVersion)
{
    T read;
    LoadRecordBytes(read, nVersion, RecordBytesOfVersion(written, nVersion));
    return read;
}
