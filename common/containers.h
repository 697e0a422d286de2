// Growable array and linked list with guarded access by index. A bad index never reads
// outside the container: it writes one line to the report file, asks the main window to
// close, and hands back a harmless element while the program shuts down.
#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <list>
#include <type_traits>
#include <vector>

#include "mainwnd.h"
#include "recordfile.h"

// Writes "err V[i] ( size , element size )" (cKind 'V') or "err L[...]" (cKind 'L') to the
// debug trace and as one line of the report file.
void ReportBadIndex(char cKind, int nIndex, size_t nSize, size_t nElemSize);

// The element handed out for bad indexes that have no element 0: one per element type,
// kept until program exit; changes a caller makes to it persist.
template <class T>
T& BadIndexElement()
{
    static T s_element;
    return s_element;
}

template <class T>
class cVector : public std::vector<T> {
public:
    using std::vector<T>::vector;

    T& At(int nIndex) { return const_cast<T&>(static_cast<const cVector&>(*this).At(nIndex)); }
    const T& At(int nIndex) const
    {
        const size_t nSize = this->size();
        if (nIndex >= 0 && static_cast<size_t>(nIndex) < nSize) return (*this)[static_cast<size_t>(nIndex)];
        ReportBadIndex('V', nIndex, nSize, sizeof(T));
        RequestMainWindowClose();
        return nSize ? this->front() : BadIndexElement<T>();
    }

    int GetSize() const { return static_cast<int>(this->size()); }
    // How many elements equal value.
    int CountOf(const T& value) const { return static_cast<int>(std::count(this->begin(), this->end(), value)); }

    // On disk: int32 count, then each element. Reading resizes in place: existing elements
    // stay and are overwritten, new ones start as defaults.
    // Lists of plain bytes, shorts, ints and DWORDs are stored as their memory image and move
    // in one piece.
    void Write(cFileWriter& file) const
    {
        file.WriteInt(static_cast<int>(this->size()));
        if constexpr (kStoredAsImage) {
            file.WriteBytes(this->data(), this->size() * sizeof(T));
        } else {
            for (const T& element : *this) WriteElement(file, element);
        }
    }
    void Read(cFileReader& file)
    {
        int nCount = 0;
        if (!file.ReadListCount(MinStoredSize(static_cast<T*>(nullptr)), &nCount)) return;
        this->resize(static_cast<size_t>(nCount));
        if constexpr (kStoredAsImage) {
            file.ReadBytes(this->data(), this->size() * sizeof(T));
        } else {
            for (T& element : *this) ReadElement(file, element);
        }
    }

private:
    static constexpr bool kStoredAsImage = std::is_same<T, BYTE>::value || std::is_same<T, short>::value ||
                                           std::is_same<T, int>::value || std::is_same<T, DWORD>::value;
};

template <class T>
class cList : public std::list<T> {
public:
    using std::list<T>::list;

    T& At(int nIndex)
    {
        const size_t nSize = this->size();
        if (nIndex >= 0 && static_cast<size_t>(nIndex) < nSize) return *std::next(this->begin(), nIndex);
        ReportBadIndex('L', nIndex, nSize, sizeof(T));
        RequestMainWindowClose();
        return BadIndexElement<T>();
    }
};
