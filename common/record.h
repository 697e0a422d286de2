// The persistable record base. A record registers which of its members are persistent for
// a file version; the base reads and writes them in registration order:
//   int32 field count, each fixed field's bytes, int32 string count, per string an int32
//   length including the NUL (1 = empty, no bytes) and the bytes.
// Older files are read by registering the layout their version had.
//
// A record kind registers the same members for a version every time, so its registration runs
// once per kind and version: the layout it gives (where each member lies in the record) is
// kept for the program's life and every later operation of that kind walks it. Each kind
// keeps its layouts in a table of its own, by version: every record class names it with
// RECORD_LAYOUTS in its body.
#pragma once

#include <boost/shared_ptr.hpp>

#include <atomic>
#include <cstddef>
#include <cstdio>
#include <typeinfo>
#include <vector>

#include "containers.h"
#include "cstring.h"
#include "recordfile.h"
#include "version.h"

// One fixed field of a layout: a member at an offset from its record, or a sink.
struct RECFIELD {
    ptrdiff_t nOffset;  // the member's first element, bytes from the record's start
    void* pSink;        // a dropped member's sink instead, else null
    int nCount;         // element count, at least 1
    int nSize;          // element size: 1, 2, 4 or 8
};

// One string field of a layout.
struct RECSTRING {
    ptrdiff_t nOffset;  // the cString member, bytes from the record's start
    cString* pSink;     // the dropped string's sink instead, else null
};

struct RECLAYOUT;

// The layouts of one record kind, by file version (every version gate of a registration names
// a build from 1 to this one, so a version outside them registers as the nearest does).
class cRecordLayouts {
public:
    constexpr explicit cRecordLayouts(const std::type_info& kind) : m_pKind(&kind) {}
    cRecordLayouts(const cRecordLayouts&) = delete;
    cRecordLayouts& operator=(const cRecordLayouts&) = delete;

private:
    friend class cRecord;
    const std::type_info* m_pKind;
    std::atomic<const RECLAYOUT*> m_apByVersion[kBuildVersion + 1] = {};
};

// In the body of every record class: the class's own layouts. A class derived from a record
// class names its own too, whether or not it registers other members.
#define RECORD_LAYOUTS(Class)                                \
    cRecordLayouts& Layouts() const override                 \
    {                                                        \
        static cRecordLayouts s_layouts(typeid(Class));      \
        return s_layouts;                                    \
    }

// Sinks for members that older versions stored and the current one no longer keeps.
extern int g_nDummyInt;
extern short g_sDummyShort;
extern cString g_strDummy;

class cRecord {
public:
    virtual ~cRecord() = default;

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
    // Registration, called only from RegisterFields: members of the record itself, or the
    // sinks above in a dropped member's place.
    void ResetFields();
    void AddByte(void* p, int nCount = 1) { AddField(p, nCount, 1); }
    void AddShort(short* p, int nCount = 1) { AddField(p, nCount, 2); }
    void AddInt(int* p, int nCount = 1) { AddField(p, nCount, 4); }
    void AddDouble(double* p, int nCount = 1) { AddField(p, nCount, 8); }
    void AddString(cString* p);

private:
    // This record's kind's table (RECORD_LAYOUTS).
    virtual cRecordLayouts& Layouts() const = 0;
    void AddField(void* p, int nCount, int nSize);
    // This record's kind's layout for nVersion, registered on first use.
    const RECLAYOUT& Layout(int nVersion) const;
    const RECLAYOUT& Register(cRecordLayouts& layouts, int nVersion) const;
    void ReadFixedFields(cFileReader& file, const RECLAYOUT& layout);
    void ReadStrings(cFileReader& file, const RECLAYOUT& layout);
    void WriteStrings(cFileWriter& file, const RECLAYOUT& layout);
};

// Equality of two records by IsEqual.
inline bool RecordsEqual(const cRecord& a, const cRecord& b) { return const_cast<cRecord&>(a).IsEqual(b) == 1; }

// Records as list elements; Write is not const, as entries validate themselves before they
// are written.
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
