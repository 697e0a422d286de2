/*
 * Checks surface recovery: RemakeSurfaces walks a restore list and asks a cSurfaceRemaker to
 * remake each surface, either empty or from its file. DDRestore and DDRestoreSurface each return
 * at once when the other back end is the active one. The recording remaker turns every request
 * into one string, so the test can compare the whole sequence, its order included.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "restore.h"

namespace {

// Records what the recovery asks for, in order.
class cRecordingRemaker : public cSurfaceRemaker {
public:
    // Records the size, key, memory and alias arguments of a surface remade empty.
    void MakeEmpty(DDSURFACEDATA* lpSD, int bColorKey, int nMemory, int bAlias) override
    {
        calls.push_back("empty " + Describe(lpSD, bColorKey, nMemory, bAlias));
    }
    void MakeFromFile(DDSURFACEDATA* lpSD, int bColorKey, int nMemory, int bAlias) override
    {
        // A surface read from file also records its file name and its mirror width and height.
        calls.push_back("file " + std::string(lpSD->szFileName) + " " + Describe(lpSD, bColorKey, nMemory, bAlias) +
                        " mirror " + std::to_string(lpSD->nMirrorW) + "x" + std::to_string(lpSD->nMirrorH));
    }
    std::vector<std::string> calls;

private:
    static std::string Describe(DDSURFACEDATA* lpSD, int bColorKey, int nMemory, int bAlias)
    {
        return std::to_string(lpSD->nWidth) + "x" + std::to_string(lpSD->nHeight) + " key " +
               std::to_string(bColorKey) + " memory " + std::to_string(nMemory) + " alias " + std::to_string(bAlias);
    }
};

struct SurfaceSpec {
    const char* pszFile;
    int nWidth, nHeight, bKeyed, nMemory, nMirrorW;
};

}  // namespace

TEST(Recovery, RemakesTheRestoreListInOrderAndMarksTheEmptyOnes)
{
    // The entry named "E" and the one with an empty name are both remade empty; only the two bmp
    // paths are read from file.
    const SurfaceSpec specs[] = {
        {"E", 640, 480, 0, 0, 0}, {"bmp\\Chara.bmp", 256, 128, 1, 0, 32}, {"", 16, 16, 1, 1, 0}, {"bmp\\Back.bmp", 640, 480, 0, 1, 0},
    };
    std::vector<DDSURFACEDATA> surfaces(4);
    std::vector<D3DTEXDATA> parts(4, D3DTEXDATA());
    std::list<DDSURFACEDATA*> list;
    for (size_t i = 0; i < surfaces.size(); ++i) {
        DDSURFACEDATA& sd = surfaces[i];
        strcpy(sd.szFileName, specs[i].pszFile);
        sd.nWidth = specs[i].nWidth, sd.nHeight = specs[i].nHeight, sd.nMemory = specs[i].nMemory;
        sd.nMirrorW = specs[i].nMirrorW;
        // Each surface's key flag comes from its D3DTEXDATA's bColorKeyed, so each part must
        // outlive the call.
        sd.lpDT = &parts[i];
        parts[i].bColorKeyed = specs[i].bKeyed;
        list.push_back(&sd);
    }
    cRecordingRemaker maker;
    RemakeSurfaces(list, maker);
    EXPECT_EQ(maker.calls, (std::vector<std::string>{
                               "empty 640x480 key 0 memory 0 alias 0",
                               "file bmp\\Chara.bmp 256x128 key 1 memory 0 alias 0 mirror 32x0",
                               "empty 16x16 key 1 memory 1 alias 0",
                               "file bmp\\Back.bmp 640x480 key 0 memory 1 alias 0 mirror 0x0",
                           }));
    // Surfaces remade empty are marked as having lost their contents; those read from file are
    // not.
    EXPECT_TRUE(surfaces[0].bContentsLost);
    EXPECT_FALSE(surfaces[1].bContentsLost);
    EXPECT_TRUE(surfaces[2].bContentsLost);
    EXPECT_FALSE(surfaces[3].bContentsLost);
}

TEST(Recovery, EachBackEndRefusesTheOthersRecovery)
{
    D3DSTATE d3d = {};
    g_DD = DDSTATE();
    g_DD.nMode = kModeDirect3D;
    g_DD.pD3D = &d3d;
    EXPECT_EQ(DDRestore(), TRUE);  // touches no device
    // With a default DDSTATE, DDRestoreSurface returns 1.
    g_DD = DDSTATE();
    EXPECT_EQ(DDRestoreSurface(), 1);
}
