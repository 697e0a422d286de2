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
