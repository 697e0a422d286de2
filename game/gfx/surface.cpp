#include "surface.h"

DDSURFACEDATA BackBufferSD;
DDSURFACEDATA VirBackBufferSD;
DDSURFACEDATA PrimarySD;
DDSURFACEDATA FadeSD;
std::list<DDSURFACEDATA*> g_RestoreList;

namespace {

bool IsDirect3D()
{
    return g_DD.nMode == kModeDirect3D && g_DD.pD3D != nullptr;
}

}  // namespace

void DDResolveAlias(DDSURFACEDATA** ppSD)
{
    if (IsDirect3D() && *ppSD && (*ppSD)->lpAlias) *ppSD = (*ppSD)->lpAlias;
}

int DDRedirectBackBuffer(DDSURFACEDATA** ppSD)
{
    if (!IsDirect3D() || !g_DD.pD3D->bVirtual || *ppSD != &BackBufferSD) return 0;
    *ppSD = &VirBackBufferSD;
    return 1;
}

void DDBeginScene()
{
    if (!IsDirect3D() || g_DD.pD3D->bInScene || !g_DD.pDevice) return;
    g_DD.pDevice->BeginScene();
    g_DD.pD3D->bInScene = TRUE;
}

void DDEndScene()
{
    if (!IsDirect3D() || !g_DD.pD3D->bInScene || !g_DD.pDevice) return;
    g_DD.pDevice->EndScene();
    g_DD.pD3D->bInScene = FALSE;
}
