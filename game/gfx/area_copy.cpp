#include "area_copy.h"

#include <algorithm>
#include <vector>

#include "ddstate.h"
#include "report.h"

namespace {

// A render target and a system-memory surface of one format and size: the area is copied
// into the top-left of the render target on the device, and read back from it whole.
struct AREASCRATCH {
    D3DFORMAT format;
    UINT nWidth, nHeight;
    IDirect3DSurface9* pTarget;
    IDirect3DSurface9* pSystem;
    bool bInUse;
};
std::vector<AREASCRATCH> g_AreaScratch;

// Sizes grow in steps, so that areas of slightly different sizes share their surfaces.
const UINT kScratchStep = 64;

UINT RoundUpToStep(UINT n)
{
    return (n + kScratchStep - 1) / kScratchStep * kScratchStep;
}

void ReleaseScratch(AREASCRATCH& s)
{
    if (s.pTarget) s.pTarget->Release();
    if (s.pSystem) s.pSystem->Release();
    s.pTarget = s.pSystem = nullptr;
}

bool MakeScratch(AREASCRATCH& s)
{
    IDirect3DDevice9* pDev = g_DD.pDevice;
    if (SUCCEEDED(pDev->CreateRenderTarget(s.nWidth, s.nHeight, s.format, D3DMULTISAMPLE_NONE, 0, FALSE, &s.pTarget,
                                           nullptr)) &&
        SUCCEEDED(pDev->CreateOffscreenPlainSurface(s.nWidth, s.nHeight, s.format, D3DPOOL_SYSTEMMEM, &s.pSystem,
                                                    nullptr)))
        return true;
    WriteReportDebug("CreateRenderTarget Err (%u x %u)", s.nWidth, s.nHeight);
    ReleaseScratch(s);
    return false;
}

// A free pair of the format at least w x h: one that fits, else a free one of the format
// made larger, else a new one. -1 when it cannot be made.
int TakeScratch(D3DFORMAT format, UINT w, UINT h)
{
    int nGrow = -1;
    for (size_t i = 0; i < g_AreaScratch.size(); ++i) {
        AREASCRATCH& s = g_AreaScratch[i];
        if (s.bInUse || s.format != format) continue;
        if (s.nWidth >= w && s.nHeight >= h) {
            s.bInUse = true;
            return static_cast<int>(i);
        }
        nGrow = static_cast<int>(i);
    }
    if (nGrow < 0) {
        g_AreaScratch.push_back(AREASCRATCH{format, 0, 0, nullptr, nullptr, false});
        nGrow = static_cast<int>(g_AreaScratch.size() - 1);
    }
    AREASCRATCH& s = g_AreaScratch[static_cast<size_t>(nGrow)];
    ReleaseScratch(s);
    s.nWidth = RoundUpToStep(std::max(s.nWidth, w));
    s.nHeight = RoundUpToStep(std::max(s.nHeight, h));
    if (!MakeScratch(s)) return -1;
    s.bInUse = true;
    return nGrow;
}

}  // namespace

bool cAreaCopy::Start(IDirect3DSurface9* pSurface, const RECT& rc, bool bReadOnly)
{
    Finish();
    D3DSURFACE_DESC desc = {};
    if (!pSurface || FAILED(pSurface->GetDesc(&desc))) return false;
    const UINT w = static_cast<UINT>(rc.right - rc.left), h = static_cast<UINT>(rc.bottom - rc.top);
    const int nScratch = TakeScratch(desc.Format, w, h);
    if (nScratch < 0) return false;
    AREASCRATCH& s = g_AreaScratch[static_cast<size_t>(nScratch)];
    const RECT rcCopy = {0, 0, static_cast<LONG>(w), static_cast<LONG>(h)};
    IDirect3DDevice9* pDev = g_DD.pDevice;
    if (FAILED(pDev->StretchRect(pSurface, &rc, s.pTarget, &rcCopy, D3DTEXF_NONE)) ||
        FAILED(pDev->GetRenderTargetData(s.pTarget, s.pSystem))) {
        WriteDebugLogf("an area of a surface could not be read back");
        s.bInUse = false;
        return false;
    }
    m_nScratch = nScratch;
    m_pSurface = pSurface;
    m_rc = rc;
    m_bReadOnly = bReadOnly;
    return true;
}

bool cAreaCopy::Map(D3DLOCKED_RECT* pLocked)
{
    if (m_nScratch < 0) return false;
    const RECT rcCopy = {0, 0, m_rc.right - m_rc.left, m_rc.bottom - m_rc.top};
    m_bMapped = SUCCEEDED(g_AreaScratch[static_cast<size_t>(m_nScratch)].pSystem->LockRect(
        pLocked, &rcCopy, m_bReadOnly ? D3DLOCK_READONLY : 0));
    return m_bMapped;
}

void cAreaCopy::Finish()
{
    if (m_nScratch < 0) return;
    AREASCRATCH& s = g_AreaScratch[static_cast<size_t>(m_nScratch)];
    if (m_bMapped) {
        s.pSystem->UnlockRect();
        const RECT rcCopy = {0, 0, m_rc.right - m_rc.left, m_rc.bottom - m_rc.top};
        const POINT at = {m_rc.left, m_rc.top};
        if (!m_bReadOnly && FAILED(g_DD.pDevice->UpdateSurface(s.pSystem, &rcCopy, m_pSurface, &at)))
            WriteDebugLogf("an area of a surface could not be written back");
    }
    s.bInUse = false;
    m_nScratch = -1;
    m_pSurface = nullptr;
    m_bMapped = false;
}

void DDReleaseAreaCopies()
{
    for (AREASCRATCH& s : g_AreaScratch) ReleaseScratch(s);
    g_AreaScratch.clear();
}
