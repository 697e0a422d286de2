/*
 * Checks how the global DDSTATE routes surface records in Direct3D mode: redirecting the back
 * buffer to its virtual copy, following aliases, and the defaults of a new record. The fixture
 * points g_DD at its own D3DSTATE and resets g_DD afterwards, so no later test keeps a pointer
 * into a destroyed fixture.
 */
#include <gtest/gtest.h>

#include "surface.h"

namespace {

class SurfaceRouting : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_d3d = D3DSTATE();
        g_DD = DDSTATE();
        g_DD.nMode = kModeDirect3D;
        g_DD.pD3D = &m_d3d;
    }
    void TearDown() override { g_DD = DDSTATE(); }

    D3DSTATE m_d3d;
};

}  // namespace

TEST_F(SurfaceRouting, VirtualDrawingRedirectsOnlyTheBackBuffer)
{
    DDSURFACEDATA other;
    DDSURFACEDATA* pSD = &BackBufferSD;
    EXPECT_EQ(DDRedirectBackBuffer(&pSD), 0);
    EXPECT_EQ(pSD, &BackBufferSD);

    m_d3d.bVirtual = TRUE;
    // The pointer is swapped and 1 returned only when bVirtual is set and the record is
    // BackBufferSD.
    EXPECT_EQ(DDRedirectBackBuffer(&pSD), 1);
    EXPECT_EQ(pSD, &VirBackBufferSD);
    pSD = &other;
    EXPECT_EQ(DDRedirectBackBuffer(&pSD), 0);
    EXPECT_EQ(pSD, &other);

    // DirectDraw mode does not redirect, even with bVirtual still set.
    g_DD.nMode = kModeDirectDraw;
    pSD = &BackBufferSD;
    EXPECT_EQ(DDRedirectBackBuffer(&pSD), 0);
}

TEST_F(SurfaceRouting, AliasesResolveInDirect3DOnly)
{
    DDSURFACEDATA target, owner;
    owner.lpAlias = &target;
    DDSURFACEDATA* pSD = &owner;
    DDResolveAlias(&pSD);
    EXPECT_EQ(pSD, &target);

    g_DD.nMode = kModeDirectDraw;
    pSD = &owner;
    DDResolveAlias(&pSD);
    EXPECT_EQ(pSD, &owner);
}

TEST_F(SurfaceRouting, NewSurfaceRecordsAreEmpty)
{
    DDSURFACEDATA sd;
    EXPECT_EQ(sd.lpDT, nullptr);
    EXPECT_EQ(sd.lpDD, nullptr);
    EXPECT_STREQ(sd.szSurfaceType, "");
    EXPECT_STREQ(sd.szFileName, "");
    EXPECT_EQ(sd.lpAlias, nullptr);
    // Without a device, scenes are not begun.
    DDBeginScene();
    EXPECT_FALSE(m_d3d.bInScene);
}
