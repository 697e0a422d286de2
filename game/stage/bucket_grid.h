// A uniform grid of buckets over the boxes of a list of objects, so that a hit or contact test
// visits only the objects near a box instead of every object. A query hands over the objects
// whose boxes as added overlap the box, in the order they were added and each once: a test
// that would reject every other object never touches them.
#pragma once

#include <algorithm>
#include <cmath>
#include <deque>
#include <vector>

#include "contact_box.h"

template <class T>
class cBucketGrid {
public:
    // Empties the grid; Add then takes the objects in visiting order and End lays out the
    // buckets before the first query.
    void Begin()
    {
        m_Objects.clear();
        m_Large.clear();
    }
    void Add(T* pObj, const CONTACTBOX& box) { m_Objects.push_back({pObj, box}); }
    void End();

    int Count() const { return static_cast<int>(m_Objects.size()); }
    T* At(int nOrdinal) const { return m_Objects[nOrdinal].pObj; }

    // Calls fn(T&) for each object whose box overlaps box (BoxesOverlap), in the order of Add;
    // stops when fn answers true. fn may query the grid again, and may rebuild it: the objects
    // of this query are taken before the first call.
    template <class Fn>
    void ForEach(const CONTACTBOX& box, Fn fn);

private:
    struct OBJECT {
        T* pObj;
        CONTACTBOX box;
    };
    struct RANGE {
        int nX0, nY0, nX1, nY1;
    };
    // A box that covers more buckets than this is kept apart and offered to every query.
    static constexpr int kMaxBuckets = 16;
    static constexpr double kStartSize = 64.0;  // two map cells

    bool Finite(const CONTACTBOX& b) const
    {
        return std::isfinite(b.x) && std::isfinite(b.y) && std::isfinite(b.right) && std::isfinite(b.bottom);
    }
    // The bucket column of a coordinate; monotonic, so boxes that overlap share a bucket.
    int Column(double v, double dOrigin, int nCount) const
    {
        const double d = std::floor((v - dOrigin) / m_dSize);
        if (!(d > 0.0)) return 0;
        return d >= nCount - 1 ? nCount - 1 : static_cast<int>(d);
    }
    RANGE RangeOf(const CONTACTBOX& b) const
    {
        return {Column(std::min(b.x, b.right), m_dX, m_nCols), Column(std::min(b.y, b.bottom), m_dY, m_nRows),
                Column(std::max(b.x, b.right), m_dX, m_nCols), Column(std::max(b.y, b.bottom), m_dY, m_nRows)};
    }

    std::vector<OBJECT> m_Objects;
    std::vector<int> m_Large;       // ordinals of the objects kept apart
    std::vector<int> m_First;       // per bucket, its first entry in m_Entries (one more at the end)
    std::vector<int> m_Entries;     // ordinals, bucket by bucket, each bucket in ordinal order
    double m_dX = 0.0, m_dY = 0.0;  // the corner of bucket (0, 0)
    double m_dRight = 0.0, m_dBottom = 0.0;  // the far corner of the bucketed boxes
    double m_dSize = kStartSize;
    int m_nCols = 0, m_nRows = 0;
    std::vector<RANGE> m_Ranges;    // per object while the buckets are laid out
    std::vector<int> m_Next;
    // One list of found objects per depth of nested queries (a deque keeps the outer ones
    // in place while it grows).
    std::deque<std::vector<T*>> m_Found;
    std::vector<int> m_Ordinals;
    int m_nDepth = 0;
};

template <class T>
void cBucketGrid<T>::End()
{
    m_nCols = m_nRows = 0;
    m_First.clear();
    m_Entries.clear();
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool bAny = false;
    for (const OBJECT& o : m_Objects) {
        if (!Finite(o.box)) continue;
        const double l = std::min(o.box.x, o.box.right), r = std::max(o.box.x, o.box.right);
        const double t = std::min(o.box.y, o.box.bottom), b = std::max(o.box.y, o.box.bottom);
        x0 = bAny ? std::min(x0, l) : l;
        y0 = bAny ? std::min(y0, t) : t;
        x1 = bAny ? std::max(x1, r) : r;
        y1 = bAny ? std::max(y1, b) : b;
        bAny = true;
    }
    // An extent too wide for doubles keeps every object apart.
    if (bAny && std::isfinite(x1 - x0) && std::isfinite(y1 - y0)) {
        // Buckets of two cells, larger while they would outnumber the objects by far.
        const double dCap = 4.0 * static_cast<double>(m_Objects.size()) + 64.0;
        m_dSize = kStartSize;
        while ((std::floor((x1 - x0) / m_dSize) + 1) * (std::floor((y1 - y0) / m_dSize) + 1) > dCap) m_dSize *= 2;
        m_dX = x0;
        m_dY = y0;
        m_dRight = x1;
        m_dBottom = y1;
        m_nCols = static_cast<int>(std::floor((x1 - x0) / m_dSize)) + 1;
        m_nRows = static_cast<int>(std::floor((y1 - y0) / m_dSize)) + 1;
    }
    // Counted, then filled in ordinal order.
    m_First.assign(static_cast<size_t>(m_nCols) * m_nRows + 1, 0);
    m_Ranges.resize(m_Objects.size());
    for (size_t i = 0; i < m_Objects.size(); ++i) {
        const OBJECT& o = m_Objects[i];
        RANGE& rg = m_Ranges[i];
        rg = m_nCols > 0 && Finite(o.box) ? RangeOf(o.box) : RANGE{0, 0, -1, -1};
        const int nCover = (rg.nX1 - rg.nX0 + 1) * (rg.nY1 - rg.nY0 + 1);
        if (rg.nX1 < 0 || nCover > kMaxBuckets) {
            m_Large.push_back(static_cast<int>(i));
            rg = RANGE{0, 0, -1, -1};
            continue;
        }
        for (int y = rg.nY0; y <= rg.nY1; ++y) {
            for (int x = rg.nX0; x <= rg.nX1; ++x) ++m_First[y * m_nCols + x + 1];
        }
    }
    for (size_t n = 1; n < m_First.size(); ++n) m_First[n] += m_First[n - 1];
    m_Entries.resize(m_First.back());
    m_Next.assign(m_First.begin(), m_First.end() - 1);
    for (size_t i = 0; i < m_Objects.size(); ++i) {
        const RANGE& rg = m_Ranges[i];
        for (int y = rg.nY0; y <= rg.nY1; ++y) {
            for (int x = rg.nX0; x <= rg.nX1; ++x) m_Entries[m_Next[y * m_nCols + x]++] = static_cast<int>(i);
        }
    }
}

template <class T>
template <class Fn>
void cBucketGrid<T>::ForEach(const CONTACTBOX& box, Fn fn)
{
    m_Ordinals.clear();
    // Each bucket is in order already: only the objects of several buckets need sorting.
    int nSources = 0;
    const auto take = [&](int i) {
        if (BoxesOverlap(box, m_Objects[i].box)) m_Ordinals.push_back(i);
    };
    for (int i : m_Large) take(i);
    if (!m_Ordinals.empty()) ++nSources;
    // A box beyond every bucketed box meets none of them (nor does one that is not a number).
    const bool bReaches = std::max(box.x, box.right) >= m_dX && std::min(box.x, box.right) <= m_dRight &&
                          std::max(box.y, box.bottom) >= m_dY && std::min(box.y, box.bottom) <= m_dBottom;
    if (m_nCols > 0 && bReaches) {
        const RANGE rg = RangeOf(box);
        for (int y = rg.nY0; y <= rg.nY1; ++y) {
            for (int x = rg.nX0; x <= rg.nX1; ++x) {
                const int n = y * m_nCols + x;
                const size_t nBefore = m_Ordinals.size();
                for (int e = m_First[n]; e < m_First[n + 1]; ++e) take(m_Entries[e]);
                if (m_Ordinals.size() != nBefore) ++nSources;
            }
        }
    }
    if (nSources > 1) {
        std::sort(m_Ordinals.begin(), m_Ordinals.end());
        m_Ordinals.erase(std::unique(m_Ordinals.begin(), m_Ordinals.end()), m_Ordinals.end());
    }
    if (m_Found.size() <= static_cast<size_t>(m_nDepth)) m_Found.resize(m_nDepth + 1);
    std::vector<T*>& found = m_Found[m_nDepth];
    found.clear();
    for (int i : m_Ordinals) found.push_back(m_Objects[i].pObj);
    ++m_nDepth;
    for (T* p : found) {
        if (fn(*p)) break;
    }
    --m_nDepth;
}
