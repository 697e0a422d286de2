/*
 * Sets up and tears down the display, either as a Direct3D 9 device with a real back buffer plus
 * an off-screen "VirBackBuffer", or as DirectDraw 7 in exclusive full screen or in a window with a
 * clipper. DDInit stores every setting on g_DD, then calls DDInitD3D, DDInitFullScreen or
 * DDInitWindow, which fill the global surfaces PrimarySD, BackBufferSD, FadeSD and
 * VirBackBufferSD. The DirectDraw set-ups return the code of the first failed step, which
 * DDReportInitError turns into a logged name and FALSE. DDRelease undoes whichever back end exists
 * and resets g_DD to its default, so DDInit can be called again. DDPresent ends each Direct3D
 * frame.
 */
#include "display.h"

#include <cstdio>

#include "area_copy.h"
#include "blit.h"
#include "palette.h"
#include "report.h"
#include "sysinfo.h"

namespace {

// ShowCursor returns the new display count and the cursor is hidden only while it is below zero,
// so the loop keeps decrementing until the cursor is hidden, whatever the count was before.
void HideCursor()
{
    while (ShowCursor(FALSE) >= 0) {
    }
}

// Mirror of HideCursor: increments until the count reaches zero, so the cursor shows even after
// several hides.
void ShowCursorAgain()
{
    while (ShowCursor(TRUE) < 0) {
    }
}

// Records the screen size on the DirectDraw globals before their surfaces exist.
void RecordScreenSurfaces(int nWidth, int nHeight)
{
    // FadeSD is the only one marked with nMemory 1; the sizes are filled in before DirectDraw
    // creates the surfaces, since the set-ups read them back when making off-screen copies.
    DDSURFACEDATA* apSD[] = {&PrimarySD, &BackBufferSD, &FadeSD};
    const int anMemory[] = {0, 0, 1};
    for (int i = 0; i < 3; ++i) {
        apSD[i]->AllocParts();
        apSD[i]->nWidth = nWidth;
        apSD[i]->nHeight = nHeight;
        apSD[i]->nMemory = anMemory[i];
    }
}

// Logs pszText to the debug report when given and hands the code back, so each failing step is a
// single return statement.
int Fail(int nCode, const char* pszText)
{
    if (pszText) WriteReportDebug("%s", pszText);
    return nCode;
}

bool CreatePrimary(DWORD dwCaps, DWORD dwBackBuffers)
{
    DDSURFACEDESC2 desc = {};
    desc.dwSize = sizeof(desc);
    // DDSD_BACKBUFFERCOUNT is set only when back buffers are asked for; the windowed primary
    // passes 0 and gets a plain primary surface.
    desc.dwFlags = DDSD_CAPS | (dwBackBuffers ? DDSD_BACKBUFFERCOUNT : 0);
    desc.ddsCaps.dwCaps = dwCaps;
    desc.dwBackBufferCount = dwBackBuffers;
    return SUCCEEDED(g_DD.pDirectDraw->CreateSurface(&desc, &PrimarySD.lpDD->lpSurface, nullptr));
}

// The 256-entry DirectDraw palette; entries come from the caller's rule.
bool CreatePalette(bool bWindowed)
{
    PALETTEENTRY entries[256];
    for (int i = 0; i < 256; ++i) {
        const BYTE b = static_cast<BYTE>(i);
        // Only in a window are the first ten and last ten entries marked PC_EXPLICIT, with peRed
        // holding the index itself; every other entry is PC_RESERVED with red and green equal to
        // its index.
        const bool bSystem = bWindowed && (i < 10 || i >= 246);
        entries[i] = bSystem ? PALETTEENTRY{b, 0, 0, PC_EXPLICIT} : PALETTEENTRY{b, b, 0, PC_RESERVED};
    }
    // Full screen only: entry 0 gets blue 255 on top of the values set in the loop.
    if (!bWindowed) entries[0].peBlue = 255;
    return SUCCEEDED(
        g_DD.pDirectDraw->CreatePalette(DDPCAPS_8BIT | DDPCAPS_ALLOW256, entries, &g_DD.pPalette, nullptr));
}

// Above 8 bits the pixel format, at 8 bits the palette on the primary surface.
bool SetFormatOrPalette(int nBpp)
{
    // At above 8 bits no palette is attached and the pixel format is read into g_DD.format for the
    // colour maths; at 8 bits the palette made just before is attached to the primary surface.
    if (nBpp > 8) return DDReadPixelFormat(&g_DD.format);
    return SUCCEEDED(PrimarySD.lpDD->lpSurface->SetPalette(g_DD.pPalette));
}

void ReleaseTable()
{
    // The table pointer is tested inside the loop condition, so a null table with a non-zero count
    // releases nothing.
    for (int i = 0; i < g_DD.nSurfaceCount && g_DD.pSurfaceTable; ++i) DDReleaseSurface(&g_DD.pSurfaceTable[i]);
}

}  // namespace

BOOL DDInit(int nMode, HWND hWnd, int nWidth, int nHeight, int nBpp, int bWindowed, int nBackBuffers,
            int nRefresh, BOOL bUseRefresh, DDSURFACEDATA* lpSurfaces, PICTUREENTRY* lpPictures, int nCount)
{
    // A windowed DirectDraw restart puts the desktop mode back before the old objects are
    // released.
    if (nMode != kModeDirect3D && bWindowed && g_DD.pDirectDraw) g_DD.pDirectDraw->RestoreDisplayMode();
    // A second call first frees everything the earlier call made; DDRelease clears g_DD, and the
    // lines after this one refill it.
    if (g_DD.byRanBefore) DDRelease();
    g_DD.nMode = nMode;
    g_DD.hWnd = hWnd;
    g_DD.nWidth = nWidth;
    g_DD.nHeight = nHeight;
    g_DD.nBitsPerPixel = nBpp;
    g_DD.nBytesPerPixel = nBpp / 8;
    g_DD.bWindowed = bWindowed;
    g_DD.nBackBuffers = nBackBuffers;
    g_DD.nRefreshRate = nRefresh;
    g_DD.bUseRefreshRate = bUseRefresh;
    g_DD.pSurfaceTable = lpSurfaces;
    g_DD.pPictureTable = lpPictures;
    g_DD.nSurfaceCount = nCount;
    // DDInitD3D returns 1 or 0, while the DirectDraw set-ups return kInit codes, so only they go
    // through DDReportInitError.
    if (nMode == kModeDirect3D) {
        if (!DDInitD3D(hWnd, nWidth, nHeight, nBpp, nBackBuffers)) return FALSE;
    } else {
        int nCode;
        if (!bWindowed) {
            // The window becomes a topmost popup without a frame before exclusive mode, so it
            // covers the whole screen at the new size.
            SetWindowLongA(hWnd, GWL_EXSTYLE, WS_EX_TOPMOST);
            SetWindowLongA(hWnd, GWL_STYLE, WS_POPUP);
            nCode = DDInitFullScreen(hWnd, nWidth, nHeight, nBpp, nBackBuffers);
        } else {
            nCode = DDInitWindow(hWnd);
        }
        if (!DDReportInitError(nCode)) return FALSE;
        WriteVideoReport(g_DD.pDirectDraw);
    }
    // Reached only when every step succeeded; byRanBefore makes the next DDInit call DDRelease
    // first.
    g_DD.bInitialised = 1;
    g_DD.byRanBefore = 1;
    return TRUE;
}

int DDInitD3D(HWND hWnd, int nWidth, int nHeight, int nBpp, int nBackBuffers)
{
    g_DD.pDirect3D = Direct3DCreate9(D3D_SDK_VERSION);
    if (!g_DD.pDirect3D) {
        WriteReportDebug("Direct3DCreate9 Err");
        return 0;
    }
    // The state object exists before the depth check, so a depth other than 32 returns 0 with the
    // state already on g_DD for DDRelease to free.
    D3DSTATE* pD3D = new D3DSTATE();
    g_DD.pD3D = pD3D;
    pD3D->dwDiffuse = 0xFFFFFFFF;
    pD3D->nColorOp = D3DTOP_MODULATE;
    pD3D->nAlphaOp = D3DTOP_MODULATE;
    if (nBpp != 32) return 0;
    pD3D->nBackBufferFormat = D3DFMT_X8R8G8B8;
    pD3D->nTextureFormat = D3DFMT_A8R8G8B8;
    g_DD.format = DDPIXELFORMATINFO{16, 8, 0, 24, 255, 255, 255, 255};

    D3DPRESENT_PARAMETERS& pp = pD3D->pp;
    pp = D3DPRESENT_PARAMETERS();
    // In a window a back-buffer size of 0 lets Direct3D take the size from the window's client
    // area; full screen uses the asked-for size.
    pp.BackBufferWidth = g_DD.bWindowed ? 0 : nWidth;
    pp.BackBufferHeight = g_DD.bWindowed ? 0 : nHeight;
    pp.BackBufferFormat = D3DFMT_X8R8G8B8;
    pp.BackBufferCount = 1;
    pp.MultiSampleType = D3DMULTISAMPLE_NONE;
    pp.SwapEffect = D3DSWAPEFFECT_DISCARD;
    pp.hDeviceWindow = nullptr;
    pp.Windowed = g_DD.bWindowed;
    pp.EnableAutoDepthStencil = FALSE;
    pp.AutoDepthStencilFormat = D3DFMT_X8R8G8B8;
    pp.Flags = D3DPRESENTFLAG_LOCKABLE_BACKBUFFER;
    pp.FullScreen_RefreshRateInHz = 0;
    pp.PresentationInterval = D3DPRESENT_INTERVAL_DEFAULT;

    struct DEVICECHOICE {
        D3DDEVTYPE type;
        DWORD dwVertexProcessing;
        const char* pszName;
    };
    const DEVICECHOICE choices[] = {
        {D3DDEVTYPE_HAL, D3DCREATE_HARDWARE_VERTEXPROCESSING, "Device HAL-HARD"},
        {D3DDEVTYPE_HAL, D3DCREATE_SOFTWARE_VERTEXPROCESSING, "Device HAL-SOFT"},
        {D3DDEVTYPE_REF, D3DCREATE_HARDWARE_VERTEXPROCESSING, "Device REF-HARD"},
        {D3DDEVTYPE_REF, D3DCREATE_SOFTWARE_VERTEXPROCESSING, "Device REF-SOFT"},
    };
    // Tries hardware vertex processing on the HAL device first, then software, then the same two
    // on the reference device; the first that succeeds is logged by name.
    for (const DEVICECHOICE& choice : choices) {
        // CreateDevice may change the parameters it is given, so each try starts from a fresh copy
        // of pp.
        D3DPRESENT_PARAMETERS params = pp;
        if (SUCCEEDED(g_DD.pDirect3D->CreateDevice(0, choice.type, hWnd, choice.dwVertexProcessing, &params,
                                                   &g_DD.pDevice))) {
            WriteReportDebug("%s", choice.pszName);
            break;
        }
    }
    if (!g_DD.pDevice) {
        WriteReportDebug("CreateDevice Err");
        return 0;
    }
    // Default render states are set first; the diffuse and the operations are then set again, this
    // time with the alpha operation taking the texture's alpha alone.
    DDSetDefaultStates();
    pD3D->dwDiffuse = 0xFFFFFFFF;
    pD3D->nColorOp = D3DTOP_MODULATE;
    pD3D->nAlphaOp = D3DTOP_SELECTARG1;

    BackBufferSD.AllocParts();
    snprintf(BackBufferSD.szSurfaceType, MAX_PATH, "BackBuffer");
    BackBufferSD.nWidth = nWidth;
    BackBufferSD.nHeight = nHeight;
    BackBufferSD.nMemory = 0;
    D3DTEXDATA* pDT = BackBufferSD.lpDT;
    pDT->bRenderTarget = TRUE;
    // BackBufferSD wraps the device's own back buffer as surface id 0, so ids for later surfaces
    // start at 1.
    g_DD.pDevice->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &pDT->lpSurface);
    pDT->nId = 0;
    pD3D->nNextSurfaceId = 1;
    pD3D->nNextFontId = 0;

    VirBackBufferSD.AllocParts();
    // Called while bVirtual is still false from construction, so no copy runs before
    // VirBackBufferSD exists; the call sets the default target.
    DDSelectRenderTarget(FALSE);
    pD3D->bCopying = FALSE;
    // The virtual back buffer has the real back buffer's size; failing to create it fails the
    // whole set-up.
    if (!DDCreateOffScreen(&VirBackBufferSD, BackBufferSD.nWidth, BackBufferSD.nHeight, 0, 0, 0, 0)) return 0;
    snprintf(VirBackBufferSD.szSurfaceType, MAX_PATH, "VirBackBuffer");
    if (!g_DD.bWindowed) HideCursor();
    return 1;
}

void DDSetDefaultStates()
{
    IDirect3DDevice9* pDev = g_DD.pDevice;
    if (!pDev) return;
    // Runs before any state is set, so the cache cleared by this call cannot hold values from an
    // earlier device.
    DDForgetDeviceState();
    pDev->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
    pDev->SetRenderState(D3DRS_ZENABLE, D3DZB_FALSE);
    // Standard alpha blending: source times its alpha plus destination times one minus that alpha.
    pDev->SetRenderState(D3DRS_ALPHABLENDENABLE, TRUE);
    pDev->SetRenderState(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
    pDev->SetRenderState(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);
    pDev->SetRenderState(D3DRS_DIFFUSEMATERIALSOURCE, D3DMCS_COLOR1);
    pDev->SetRenderState(D3DRS_COLORVERTEX, TRUE);
    // Both sampler stages wrap their coordinates and use point filtering, so pixels are copied
    // without smoothing.
    for (DWORD nSampler = 0; nSampler < 2; ++nSampler) {
        pDev->SetSamplerState(nSampler, D3DSAMP_ADDRESSU, D3DTADDRESS_WRAP);
        pDev->SetSamplerState(nSampler, D3DSAMP_ADDRESSV, D3DTADDRESS_WRAP);
        pDev->SetSamplerState(nSampler, D3DSAMP_MINFILTER, D3DTEXF_POINT);
        pDev->SetSamplerState(nSampler, D3DSAMP_MAGFILTER, D3DTEXF_POINT);
    }
}

int DDInitFullScreen(HWND hWnd, int nWidth, int nHeight, int nBpp, int nBackBuffers)
{
    RecordScreenSurfaces(nWidth, nHeight);
    if (FAILED(DirectDrawCreateEx(nullptr, reinterpret_cast<void**>(&g_DD.pDirectDraw), IID_IDirectDraw7, nullptr)))
        return Fail(kInitCreateEx, "DirectDrawCreateEx Err");
    if (FAILED(g_DD.pDirectDraw->SetCooperativeLevel(hWnd, DDSCL_FULLSCREEN | DDSCL_ALLOWREBOOT | DDSCL_EXCLUSIVE)))
        return Fail(kInitCoopLevel, "SetCooperativeLevel Err");
    // The refresh rate is used only when the caller asked for it; 0 lets DirectDraw pick.
    const DWORD dwRefresh = g_DD.bUseRefreshRate ? static_cast<DWORD>(g_DD.nRefreshRate) : 0;
    HRESULT hr = g_DD.pDirectDraw->SetDisplayMode(nWidth, nHeight, nBpp, dwRefresh, 0);
    // When the requested refresh rate is refused, the same mode is tried once more with the
    // default rate.
    if (FAILED(hr) && dwRefresh) hr = g_DD.pDirectDraw->SetDisplayMode(nWidth, nHeight, nBpp, 0, 0);
    if (FAILED(hr)) return Fail(kInitDisplayMode, "SetDisplayMode Err");
    // One back buffer only when exactly one is asked for; any other count, 0 and 3 included, gives
    // two.
    if (!CreatePrimary(DDSCAPS_PRIMARYSURFACE | DDSCAPS_FLIP | DDSCAPS_COMPLEX, nBackBuffers == 1 ? 1 : 2))
        return Fail(kInitCreateSurface, "Primary CreateSurface Err");
    DDSCAPS2 caps = {};
    caps.dwCaps = DDSCAPS_BACKBUFFER;
    if (FAILED(PrimarySD.lpDD->lpSurface->GetAttachedSurface(&caps, &BackBufferSD.lpDD->lpSurface)))
        return Fail(kInitAttached, "GetAttachedSurface Err");
    // Fails with the surface code but writes no text, unlike the steps around it.
    if (!DDCreateOffScreen(&FadeSD, nWidth, nHeight, 0, 1, 0, 0)) return kInitCreateSurface;
    if (!CreatePalette(false)) return Fail(kInitCreatePalette, "CreatePalette Err");
    // Full screen judges palette against format by the requested depth nBpp.
    if (!SetFormatOrPalette(nBpp)) return Fail(kInitSetPalette, "SetPalette Err");
    HideCursor();
    return kInitOk;
}

int DDInitWindow(HWND hWnd)
{
    RECT& rc = g_DD.rcClient;
    GetClientRect(hWnd, &rc);
    // Left/top and right/bottom are each a POINT in a RECT, so these two calls turn the client
    // rectangle into screen coordinates.
    ClientToScreen(hWnd, reinterpret_cast<POINT*>(&rc.left));
    ClientToScreen(hWnd, reinterpret_cast<POINT*>(&rc.right));
    // The screen surfaces take the client area's size, not the size the caller asked for.
    const int nWidth = rc.right - rc.left, nHeight = rc.bottom - rc.top;
    RecordScreenSurfaces(nWidth, nHeight);
    HDC hdc = GetDC(hWnd);
    g_DD.nDesktopBitsPerPixel = GetDeviceCaps(hdc, BITSPIXEL);
    ReleaseDC(hWnd, hdc);

    if (FAILED(DirectDrawCreateEx(nullptr, reinterpret_cast<void**>(&g_DD.pDirectDraw), IID_IDirectDraw7, nullptr)))
        return Fail(kInitCreateEx, "DirectDrawCreateEx Err");
    if (FAILED(g_DD.pDirectDraw->SetCooperativeLevel(hWnd, DDSCL_NORMAL)))
        return Fail(kInitCoopLevel, "SetCooperativeLevel Err");
    if (!CreatePrimary(DDSCAPS_PRIMARYSURFACE, 0)) return Fail(kInitCreateSurface, "Primary CreateSurface Err");
    // A window has no flipping chain, so the back buffer is a separate off-screen surface of the
    // client size.
    if (!DDCreateOffScreen(&BackBufferSD, nWidth, nHeight, 0, 0, 0, 0)) return kInitCreateSurface;
    if (!DDCreateOffScreen(&FadeSD, nWidth, nHeight, 0, 1, 0, 0)) return kInitCreateSurface;
    if (!CreatePalette(true)) return Fail(kInitCreatePalette, "CreatePalette Err");
    // A window follows the desktop's depth, read from the screen DC above, when choosing between
    // palette and pixel format.
    if (!SetFormatOrPalette(g_DD.nDesktopBitsPerPixel)) return Fail(kInitSetPalette, "SetPalette Err");
    // The clipper, tied to the window, keeps blits onto the shared primary inside the window.
    if (FAILED(g_DD.pDirectDraw->CreateClipper(0, &g_DD.pClipper, nullptr)))
        return Fail(kInitClipper, "CreateClipper Err");
    if (FAILED(g_DD.pClipper->SetHWnd(0, hWnd))) return Fail(kInitSetHWnd, "SetHWnd Err");
    if (FAILED(PrimarySD.lpDD->lpSurface->SetClipper(g_DD.pClipper))) return Fail(kInitSetClipper, "SetClipper Err");
    ShowCursorAgain();
    return kInitOk;
}

const char* DDInitErrorName(int nCode)
{
    // Codes 8 and 9, kInitOk and any unknown value give null.
    switch (nCode) {
    case kInitCreateEx: return "CREATEEX_ERR";
    case kInitCoopLevel: return "SETCOOPLEVEL_ERR";
    case kInitDisplayMode: return "SETDISPLAYMODE_ERR";
    case kInitCreateSurface: return "CREATESURFACE_ERR";
    case kInitAttached: return "GETATTACHEDSURFACE_ERR";
    case kInitCreatePalette: return "CREATEPALETTE_ERR";
    case kInitSetPalette: return "SETPALETTE_ERR";
    case kInitClipper: return "CLIPPER_ERR";
    case kInitSetHWnd: return "SETHWND_ERR";
    case kInitSetClipper: return "SETCLIPPER_ERR";
    default: return nullptr;
    }
}

BOOL DDReportInitError(int nCode)
{
    const char* pszName = DDInitErrorName(nCode);
    if (!pszName) return TRUE;
    WriteDebugLog(pszName);
    return FALSE;
}

void DDRelease()
{
    if (g_DD.pDirectDraw) {
        ReleaseTable();
        DDReleaseObject(g_DD.pClipper);
        DDReleaseObject(g_DD.pPalette);
        DDReleaseSurface(&BackBufferSD);
        DDReleaseSurface(&PrimarySD);
        DDReleaseSurface(&FadeSD);
        // A non-zero count after the last release means objects are still held; a message box
        // reports it.
        if (g_DD.pDirectDraw->Release() != 0) MessageBoxA(nullptr, "解放漏れがあります", "DirectDraw", MB_ICONERROR);
        g_DD.pDirectDraw = nullptr;
    }
    // Runs after the DirectDraw branch, so it also frees the Direct3D objects when both back ends
    // left something behind.
    if (g_DD.pDirect3D || g_DD.pD3D) {
        ReleaseTable();
        DDReleaseAreaCopies();
        DDReleaseSurface(&VirBackBufferSD);
        DDReleaseSurface(&BackBufferSD);
        DDReleaseObject(g_DD.pDevice);
        DDReleaseObject(g_DD.pDirect3D);
        delete g_DD.pD3D;
    }
    // Resetting to the default clears every pointer, including pD3D after its delete, and
    // byRanBefore.
    g_DD = DDSTATE();
}

void DDSelectRenderTarget(BOOL bVirtual)
{
    if (!DDIsDirect3D()) return;
    D3DSTATE* pD3D = g_DD.pD3D;
    // Leaving virtual drawing first copies what was drawn to the virtual back buffer onto the real
    // one, so it is not lost.
    if (pD3D->bVirtual && !bVirtual && DDHasTarget(&VirBackBufferSD)) DDCopyVirtualToBack();
    pD3D->bVirtual = bVirtual;
    pD3D->pDefaultTarget = bVirtual ? &BackBufferSD : &VirBackBufferSD;
    DDRestoreDefaultTarget();
}

void DDCopyVirtualToBack()
{
    if (!DDIsDirect3D()) return;
    // bCopying is TRUE only for the length of this one full-size blit.
    g_DD.pD3D->bCopying = TRUE;
    DDBltRect(&BackBufferSD, 0, 0, VirBackBufferSD.nWidth, VirBackBufferSD.nHeight, &VirBackBufferSD, 0, 0, 0);
    g_DD.pD3D->bCopying = FALSE;
}

int DDPresent()
{
    if (!DDIsDirect3D() || !g_DD.pDevice) return 1;
    // Virtual drawing is copied to the real back buffer before the scene ends, so it appears in
    // this frame.
    if (g_DD.pD3D->bVirtual) DDCopyVirtualToBack();
    DDEndScene();
    if (g_DD.pDevice->Present(nullptr, nullptr, nullptr, nullptr) == D3DERR_DEVICELOST) {
        // On a lost device a full-screen window is minimised without taking the focus, and 0 tells
        // the caller.
        if (!g_DD.bWindowed) ShowWindow(g_DD.hWnd, SW_SHOWMINNOACTIVE);
        return 0;
    }
    return 1;
}
