// The persistable record base. A record registers which of its members are persistent for
// a file version; the base reads and writes them in registration order:
//   int32 field count, each fixed field's bytes, int32 string count, per string an int32
//   length including the NUL (1 = empty, no bytes) and the bytes.
// Older files are read by registering the layout their version had.
#pragma once

#include <boost/shared_ptr.hpp>

#include <cstdio>
#include <memory>
#include <vector>

#include "containers.h"
#include "cstring.h"
#include "recordfile.h"

class cRecord;

struct RECFIELD {
    cRecord* pRecord;
    void* pData;  // first element of the member
    int nCount;   // element count, at least 1
    int nSize;    // element size: 1, 2, 4 or 8
};

struct RECSTRING {
    cRecord* pRecord;
    cString* pString;
};

// The members a record registered, in registration order.
struct RECLISTS {
    std::vector<RECFIELD> fields;
    std::vector<RECSTRING> strings;
};

// Sinks for members that older versions stored and the current one no longer keeps.
extern int g_nDummyInt;
extern short g_sDummyShort;
extern cString g_strDummy;

class cRecord {
public:
    cRecord() = default;
    // The descriptor lists are working state, built for each operation and released after
    // it, so that a record between operations holds none (one null pointer): never copied.
    cRecord(const cRecord&) {}
    cRecord& operator=(const cRecord&) { return *this; }
    virtual ~cRecord() = default;

    virtual void OnVersion(int nVersion) {}
    virtual void RegisterFields(int nVersion) {}
    virtual void Read(cFileReader& file);
    virtual void Write(cFileWriter& file);

    // 1 on success; 0 when the file cannot be opened (the record is unchanged) or is damaged.
    int Load(const char* pszPath);
    // 1 on success; 0 when the file cannot be written (the previous file is kept).
    int Save(const char* pszPath);
    // Loads the newest numbered copy of base with the extension ext ("_999" first); 0 when
    // none exists.
    int LoadNewest(const char* pszBase, const char* pszExt);

    void ReadStrings(cFileReader& file);
    void WriteStrings(cFileWriter& file);
    // Zeroes every fixed field and empties every string of the current layout.
    void Clear();
    // Copies every registered member of the current layout from src.
    void CopyFields(const cRecord& src);
    // Compares the first element of each fixed field and every string.
    int IsEqual(const cRecord& other);
    void RemoveCR();

    // Sub-lists of records: the same file form as cVector<T>::Write, but reading starts
    // from an empty list, so every element starts as a default record.
    template <class T>
    static void ReadVector(cVector<T>& v, cFileReader& file)
    {
        v.clear();
        v.Read(file);
    }
    template <class T>
    static void WriteVector(const cVector<T>& v, cFileWriter& file)
    {
        v.Write(file);
    }

protected:
    void ResetFields();
    void AddByte(void* p, int nCount = 1) { AddField(p, nCount, 1); }
    void AddShort(short* p, int nCount = 1) { AddField(p, nCount, 2); }
    void AddInt(int* p, int nCount = 1) { AddField(p, nCount, 4); }
    void AddDouble(double* p, int nCount = 1) { AddField(p, nCount, 8); }
    void AddString(cString* p) { Lists().strings.push_back({this, p}); }

private:
    void AddField(void* p, int nCount, int nSize) { Lists().fields.push_back({this, p, nCount, nSize}); }
    // The lists of the registration in progress: taken from the lists other records of the
    // thread released (so that registering seldom allocates), and handed back on release.
    RECLISTS& Lists()
    {
        if (!m_pLists) TakeLists();
        return *m_pLists;
    }
    void TakeLists();
    void ReleaseFields();
    void ReadFixedFields(cFileReader& file);
    int RegisteredEqual(cRecord& o);

    std::unique_ptr<RECLISTS> m_pLists;
};

// Equality of two records by IsEqual; comparing only walks the registration lists.
inline bool RecordsEqual(const cRecord& a, const cRecord& b) { return const_cast<cRecord&>(a).IsEqual(b) == 1; }

// Records as list elements. Writing only walks the registration lists, which are working
// state, so a const record can be written.
inline void ReadElement(cFileReader& file, cRecord& r) { r.Read(file); }
inline void WriteElement(cFileWriter& file, const cRecord& r) { const_cast<cRecord&>(r).Write(file); }
inline size_t MinStoredSize(const cRecord*) { return 8; }  // the field and string counts

// An optional owned record, stored as an int32 flag 1 followed by the record, or 0.
template <class T>
class cOptPtr {
public:
    T* get() const { return m_p.get(); }
    T* operator->() const { return m_p.get(); }
    T& operator*() const { return *m_p; }
    explicit operator bool() const { return static_cast<bool>(m_p); }
    void reset() { m_p.reset(); }
    void reset(T* p) { m_p.reset(p); }
    const boost::shared_ptr<T>& shared() const { return m_p; }

    void Write(cFileWriter& file) const
    {
        file.WriteInt(m_p ? 1 : 0);
        if (m_p) m_p->Write(file);
    }
    void Read(cFileReader& file)
    {
        int nFlag = 0;
        m_p.reset();
        if (!file.ReadInt(&nFlag) || nFlag == 0) return;
        m_p.reset(new T());
        m_p->Read(file);
    }

    bool operator==(const cOptPtr& o) const
    {
        if (!m_p || !o.m_p) return !m_p && !o.m_p;
        return *m_p == *o.m_p;
    }
    bool operator!=(const cOptPtr& o) const { return !(*this == o); }

private:
    boost::shared_ptr<T> m_p;
};
