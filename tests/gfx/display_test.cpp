/*
 * Checks each back end, Direct3D and DirectDraw, by drawing into real surfaces and reading the
 * pixels back. The fixture supplies the window, the picture table and the message boxes it
 * catches. Each test sets up the layer and the palette, then draws pictures, fills, effects and
 * text into the back buffer or into off-screen surfaces. It then locks a surface at 32 bits and
 * compares sampled pixels with Near. Where the back ends differ, expectations branch on
 * IsDirect3DCase.
 */
#include <cstring>
#include <string>

#include "blit.h"
#include "circle.h"
#include "display.h"
#include "display_fixture.h"
#include "font.h"
#include "lock.h"
#include "palette.h"

namespace {

// Colours are 0xRRGGBB; checks compare them with Near, and Direct3D reads are masked or tolerated
// where alpha comes along.
const DWORD kGray = 0x808080, kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kYellow = 0xFFFF00,
            kWhite = 0xFFFFFF, kMagenta = 0xFF00FF, kSky = 0x0080FF;

bool IsDirect3DCase(const BackEndCase& c)
{
    // Used to pick the expected values where the back ends differ, such as how palette 0 and the
    // colour key come out.
    return c.nMode == kModeDirect3D;
}

// Counts the pixels of a rectangle that are close to a colour.
int CountNear(const cSurfaceLock& lock, int x0, int y0, int x1, int y1, DWORD color)
{
    // The rectangle is half-open, so x1 and y1 are excluded; each pixel within tolerance 60 of the
    // colour adds one through the bool that Near returns.
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) n += Near(PixelAt(lock.m_pBits, lock.m_nPitch, x, y), color, 60);
    return n;
}

}  // namespace

// An empty subclass, needed so that TEST_P and INSTANTIATE_TEST_SUITE_P have a suite type to bind
// the BackEndCase parameter to.
class DisplayTest : public DisplayFixture {};

TEST_P(DisplayTest, DrawsPicturesShapesAndTextIntoTheBackBuffer)
{
    ASSERT_TRUE(InitLayer());
    EXPECT_EQ(g_DD.bInitialised, 1);
    ASSERT_TRUE(DDLoadPaletteFromFile(g_ProjectPalette, "palette.bmp"));
    // The display palette starts as a copy of the project palette, so palette numbers in the draws
    // below map to the colours the checks expect.
    memcpy(g_DisplayPalette, g_ProjectPalette, sizeof(g_DisplayPalette));
    ASSERT_TRUE(DDSetTransmit("palette.bmp"));
    const bool bD3D = IsDirect3DCase(GetParam());
    EXPECT_EQ(PalNumToRGB(kPalRed) & 0xFFFFFF, kRed);
    // Palette 0 resolves to 0 on Direct3D but to 0x0A141E on DirectDraw; the "palette 0 fill"
    // point below expects the same split.
    EXPECT_EQ(PalNumToRGB(kPalBase), bD3D ? 0u : 0x0A141Eu);
    // The key lives in a different place per back end: Direct3D keeps it with full alpha in
    // pD3D->dwKeyColor, while DirectDraw keeps it in g_DD.dwColorKey and only its low 24 bits are
    // compared.
    if (bD3D)
        EXPECT_EQ(g_DD.pD3D->dwKeyColor, 0xFFFF00FFu);
    else
        EXPECT_EQ(g_DD.dwColorKey & 0xFFFFFF, kMagenta);

    const int ids[] = {kRowSprite, kRowMirrored, kRowPhoto, kRowEmpty, kRowLater, kRowMissing};
    // Loading succeeds as a whole even though the last two rows end up without a source, as the
    // checks below show.
    ASSERT_TRUE(DDLoadSurfaces(m_table, ids, kRowCount));
    EXPECT_GE(m_table[kRowPhoto].nWidth, kPhotoW);
    EXPECT_EQ(m_table[kRowEmpty].nWidth, 64);
    EXPECT_FALSE(DDHasSource(&m_table[kRowLater]));
    EXPECT_FALSE(DDHasSource(&m_table[kRowMissing]));

    DDSURFACEDATA* back = &BackBufferSD;
    DDClearSurface(back, kPalGray);
    // Each draw gets its own x range in the back buffer, so the point table further down can
    // sample every result without overlap.
    DDBltRect(back, 10, 10, 64, 32, &m_table[kRowSprite], 0, 0, 1);        // keyed
    DDBltRect(back, 100, 10, 64, 32, &m_table[kRowMirrored], 0, 0, 1);     // mirrored cells
    DDBltRect(back, 200, 10, 64, 32, &m_table[kRowSprite], 0, 0, 0);       // opaque
    DDBlt(back, 300, 10, 60, 40, &m_table[kRowPhoto], 0, 0, kPhotoW, kPhotoH, 0);  // doubled
    // Diffuse 0xFF808080 with modulate: red 0xFF times 0x80/0xFF gives about 0x80, so Direct3D
    // should show 0x800000 at (410, 26), while DirectDraw ignores the tint and shows plain red.
    const int tint[2] = {static_cast<int>(0xFF808080), D3DTOP_MODULATE};
    DDBltRectTinted(back, 400, 10, 64, 32, &m_table[kRowSprite], 0, 0, 1, tint);
    DDFillSurface(back, 500, 10, 20, 20, kPalGreen);
    DDFillSurface(back, 530, 10, 20, 20, kPalBase);
    // The 64-wide empty row is cleared to blue first, so the keyed copy at (10, 100) shows blue at
    // (20, 110).
    DDClearSurface(&m_table[kRowEmpty], kPalBlue);
    DDBltRect(back, 10, 100, 64, 32, &m_table[kRowEmpty], 0, 0, 1);
    // Sampled below: the middle row is split white/sky left and right of x 60, row 191 is drawn,
    // and row 210 and x 45 stay gray.
    DDCircleBlt(back, 60, 200, 100, 100, 10, &m_table[kRowPhoto], 15, 10, 0);
    // Nothing is drawn from or into a surface without its device object.
    DDBltRect(back, 100, 100, 32, 32, &m_table[kRowMissing], 0, 0, 0);
    // A fill into the sourceless surface must not fail the test either; nothing is checked on it.
    DDFillSurface(&m_table[kRowMissing], 0, 0, 8, 8, kPalRed);

    cFont cells, lines;
    // This font has a window picture (the photo row) and an icon picture (the sprite row); the 'a'
    // of the next line comes out as the red icon cell at (140, 315).
    cells.Create("ＭＳ ゴシック", 8, 16, 16, 20, kPalWhite, &m_table[kRowPhoto], 2, kPalGreen, &m_table[kRowSprite]);
    cells.Draw(back, 20, 300, "日本語テキストa", FALSE);
    cells.DrawTextWindow(back, 300, 300, 0, 0, "ABCDE\nxyz", 8);
    lines.Create("ＭＳ ゴシック", 8, 16, 0, 20, kPalYellow, nullptr, 0, 0, nullptr);
    lines.Draw(back, 20, 340, "かな漢字\n二行目", TRUE);
    if (bD3D) {
        // Direct3D fonts are listed for the device-loss recovery, numbered in creation order.
        ASSERT_EQ(g_FontList.size(), 2u);
        EXPECT_EQ(cells.m_nId, 0);
        EXPECT_EQ(lines.m_nId, 1);
    } else {
        EXPECT_TRUE(g_FontList.empty());
    }

    // Fonts from settings rows (an icon index outside the table gives no icons), and the
    // digit picture drawn with one of them.
    cFont fonts[1];
    // The last field, 99, is an icon row outside the table, so the created font gets no icons.
    FONTENTRY entry = {"ＭＳ ゴシック", 8, 16, 16, 20, kPalWhite, kRowPhoto, 2, kPalGreen, 99};
    // CreateFonts returns how many fonts it created, here one for one entry.
    EXPECT_EQ(CreateFonts(fonts, &entry, 1), 1);
    EXPECT_EQ(fonts[0].m_lpWindow, &m_table[kRowPhoto]);
    EXPECT_EQ(fonts[0].m_lpIcons, nullptr);
    EXPECT_FALSE(fonts[0].m_bHasIcons);
    DDSURFACEDATA digits;
    PICTUREENTRY digitRow = {"E", 1, 0, 0, 0, 0, 0, 0, 0, 0};
    // Ten digit cells of width 16 and height 20 give the 160 x 20 picture checked next.
    EXPECT_EQ(CreateDigitPictures(&digits, &digitRow, 1, fonts, &entry), 1);
    EXPECT_EQ(digits.nWidth, 160);
    EXPECT_EQ(digits.nHeight, 20);
    {
        // Every digit cell of the digit picture holds its digit over the fill of palette 0.
        cSurfaceLock lock;
        ASSERT_TRUE(lock.Lock(&digits, 32));
        // Direct3D pixels carry alpha, so the full 32 bits are compared there; DirectDraw compares
        // only the colour bytes.
        const DWORD background = PalNumToRGB(0), mask = bD3D ? 0xFFFFFFFF : 0xFFFFFF;
        for (int d = 0; d < 10; ++d) {
            int nMarked = 0;
            for (int y = 0; y < 20; ++y)
                for (int x = 16 * d; x < 16 * d + 16; ++x)
                    nMarked += ((reinterpret_cast<const DWORD*>(lock.m_pBits)[y * lock.m_nPitch + x] ^ background) &
                                mask) != 0;
            // More than 10 of the 320 pixels of each cell must differ from the palette 0
            // background; d is streamed so a failure names the digit.
            EXPECT_GT(nMarked, 10) << d;
        }
    }
    // Keyed, so the background of the digit picture does not hide what lies below it.
    DDBltRect(back, 20, 420, 160, 20, &digits, 0, 0, 1);

    {
        cSurfaceLock lock;
        // Locked at 32 bits so every sample reads as one DWORD, whatever the back buffer's own
        // depth.
        ASSERT_TRUE(lock.Lock(back, 32));
        auto at = [&](int x, int y) { return PixelAt(lock.m_pBits, lock.m_nPitch, x, y); };
        struct Point {
            int x, y;
            DWORD color;
            const char* what;
        } points[] = {
            {11, 11, kGray, "key pixel skipped"},
            {18, 26, kRed, "cell 0 left"},
            {30, 26, kGreen, "cell 0 right"},
            {50, 26, kBlue, "cell 1 left"},
            {70, 26, kYellow, "cell 1 right"},
            {43, 11, kGray, "key pixel of cell 1"},
            {105, 26, kGreen, "mirrored cell 0 left"},
            {120, 26, kRed, "mirrored cell 0 right"},
            {130, 11, kGray, "mirrored key corner"},
            {137, 26, kYellow, "mirrored cell 1 left"},
            {152, 26, kBlue, "mirrored cell 1 right"},
            {201, 11, kMagenta, "opaque copy shows the key colour"},
            {302, 12, kWhite, "scaled left"},
            {350, 45, kSky, "scaled right"},
            {359, 49, kSky, "scaled far corner"},
            {361, 12, kGray, "scaled stops at its width"},
            {401, 11, kGray, "tinted key pixel"},
            {505, 15, kGreen, "fill"},
            {530, 10, bD3D ? 0u : 0x0A141Eu, "palette 0 fill"},
            {20, 110, kBlue, "empty surface filled"},
            {55, 200, kWhite, "disc middle row, left"},
            {65, 200, kSky, "disc middle row, right"},
            {60, 191, kSky, "disc top row"},
            {45, 200, kGray, "outside the disc"},
            {60, 210, kGray, "row at +10 not drawn"},
            {100, 100, kGray, "missing source draws nothing"},
            {140, 315, kRed, "icon cell for 'a'"},
            {298, 298, kGreen, "text window frame"},
            {305, 305, kWhite, "text window picture"},
        };
        // On failure, the label and the actual pixel in hex are printed.
        for (const Point& p : points) EXPECT_TRUE(Near(at(p.x, p.y), p.color)) << p.what << std::hex << " " << at(p.x, p.y);
        // Tinted: Direct3D multiplies by the diffuse colour, DirectDraw ignores it.
        EXPECT_TRUE(Near(at(410, 26), bD3D ? 0x800000 : kRed, 3)) << std::hex << at(410, 26);
        // The text window is 8 + 5 x 16 wide and 2 x 20 high inside its 2-pixel frame.
        EXPECT_TRUE(Near(at(300 + 88, 320), kGreen));
        // The frame is 2 pixels wide around an inside of 88 x 40 starting at (300, 300): x 388 is
        // the first frame column, x 387 is the last inside column, and rows 340 and 341 are the
        // bottom frame.
        EXPECT_TRUE(Near(at(300 + 87, 320), kGreen) == false);
        EXPECT_TRUE(Near(at(320, 341), kGreen));
        // Japanese text in both layouts leaves glyph pixels in their colours.
        EXPECT_GT(CountNear(lock, 20, 300, 20 + 7 * 16, 320, kWhite), 40);
        EXPECT_GT(CountNear(lock, 20, 340, 120, 360, kYellow), 30);
        // The second line of the TRUE layout starts 20 pixels below the first, at y 360.
        EXPECT_GT(CountNear(lock, 20, 360, 120, 380, kYellow), 30);
    }
    Linger();
    DDReleaseSurface(&digits);
    cells.Release();
    lines.Release();
    fonts[0].Release();
    // Releasing every font empties the list again, on both back ends.
    EXPECT_TRUE(g_FontList.empty());
}

TEST_P(DisplayTest, PicturesLoadReleaseAndErase)
{
    ASSERT_TRUE(InitLayer());
    ASSERT_TRUE(DDLoadPaletteFromFile(g_ProjectPalette, "palette.bmp"));
    ASSERT_TRUE(DDSetTransmit("palette.bmp"));

    // A missing file on a row that is not optional fails with a message.
    m_pictures[kRowMissing].bOptional = 0;
    const int id = kRowMissing;
    EXPECT_FALSE(DDLoadSurfaces(m_table, &id, 1));
    // Unknown rows are refused.
    const int bad = kRowCount;
    // kRowCount is one past the last row id, so loading it is refused.
    EXPECT_FALSE(DDLoadSurfaces(m_table, &bad, 1));

    // A name of 260 bytes or more is a file that cannot be loaded.
    DDSURFACEDATA longName;
    // 300 'a's plus ".bmp" gives 304 bytes, past the 260-byte limit.
    const std::string name = std::string(300, 'a') + ".bmp";
    EXPECT_EQ(DDCreateOffScreenFromFile(&longName, name.c_str(), 0, 32, 0, 0, 0, 0, 0, 0), kSurfaceLoadErr);
    // Releasing a surface whose load failed must still be allowed.
    DDReleaseSurface(&longName);

    SurfaceList surfaces;
    PictureList pictures;
    // The last argument is the memory the row asks for, as the nMemory checks below show: 0 for
    // the first row and 1 for the second.
    ASSERT_TRUE(DDAppendOffScreenList(surfaces, pictures, 32, 16, 1, 0));
    ASSERT_TRUE(DDAppendOffScreenList(surfaces, pictures, 8, 8, 0, 1));
    // A surface keeps the memory its row asked for, whatever memory it was made in.
    EXPECT_EQ(surfaces.front().nMemory, 0);
    EXPECT_EQ(surfaces.back().nMemory, 1);
    DDSURFACEDATA stranger;
    // A surface not in the list is refused with 0, and both lists keep their size.
    EXPECT_EQ(DDEraseSurface(surfaces, pictures, &stranger), 0);
    EXPECT_EQ(surfaces.size(), 2u);
    // Erasing removes both the surface and its matching picture row; what remains is the 8 x 8
    // entry with memory 1.
    EXPECT_EQ(DDEraseSurface(surfaces, pictures, &surfaces.front()), 1);
    ASSERT_EQ(surfaces.size(), 1u);
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures.front().nMemory, 1);
    EXPECT_EQ(surfaces.front().nWidth, 8);

    SurfaceVector vector;
    PictureVector rows;
    vector.reserve(2);
    ASSERT_TRUE(DDAppendOffScreen(vector, rows, 16, 16, 0, 0));
    if (IsDirect3DCase(GetParam())) {
        // Releasing an alias leaves the texture of the surface it points to.
        const size_t nListed = g_RestoreList.size();
        DDSURFACEDATA alias;
        ASSERT_TRUE(DDCreateOffScreen(&alias, 16, 16, 0, 0, 1, 0));
        EXPECT_EQ(g_RestoreList.size(), nListed);
        alias.lpAlias = &vector[0];
        DDReleaseSurface(&alias);
        EXPECT_TRUE(DDHasSource(&vector[0]));
        EXPECT_EQ(g_RestoreList.size(), nListed);
        // A surface made whole and pointed elsewhere afterwards leaves the list when released.
        DDSURFACEDATA repointed;
        // This surface is created without an alias and so joins the restore list; it is repointed
        // only afterwards.
        ASSERT_TRUE(DDCreateOffScreen(&repointed, 16, 16, 0, 0, 0, 0));
        EXPECT_EQ(g_RestoreList.size(), nListed + 1);
        repointed.lpAlias = &vector[0];
        DDReleaseSurface(&repointed);
        EXPECT_EQ(g_RestoreList.size(), nListed);
    } else {
        // A copy linked to its twin holds the twin's surface, empty or from a file, and keeps
        // the memory its own row asked for; released, it leaves the twin's. A twin without a
        // surface gives the copy none.
        DDSURFACEDATA copy;
        copy.lpAlias = &vector[0];
        // The size asked for, 640 x 480, is ignored: the copy takes the twin's 16 width but keeps
        // its own memory 1.
        ASSERT_TRUE(DDCreateOffScreen(&copy, 640, 480, 0, 1, 1, 0));
        EXPECT_EQ(copy.lpDD->lpSurface, vector[0].lpDD->lpSurface);
        EXPECT_EQ(copy.nWidth, 16);
        EXPECT_EQ(copy.nMemory, 1);
        DDReleaseSurface(&copy);
        EXPECT_TRUE(DDHasSource(&vector[0]));
        DDSURFACEDATA sprite, spriteCopy;
        ASSERT_EQ(DDCreateOffScreenFromFile(&sprite, "sprite8.bmp", 1, 32, 0, 0, 0, 32, 0, 0), kSurfaceOk);
        spriteCopy.lpAlias = &sprite;
        ASSERT_EQ(DDCreateOffScreenFromFile(&spriteCopy, "sprite8.bmp", 1, 32, 1, 1, 0, 32, 0, 0), kSurfaceOk);
        EXPECT_EQ(spriteCopy.lpDD->lpSurface, sprite.lpDD->lpSurface);
        EXPECT_EQ(spriteCopy.nWidth, sprite.nWidth);
        EXPECT_EQ(spriteCopy.nMirrorW, 32);
        EXPECT_EQ(spriteCopy.nMemory, 1);
        EXPECT_STREQ(spriteCopy.szFileName, "sprite8.bmp");
        // The original is released first; the copy still locks, and its pixel (5, 20) still reads
        // green.
        DDReleaseSurface(&sprite);
        {
            cSurfaceLock lock;
            ASSERT_TRUE(lock.Lock(&spriteCopy, 32));
            EXPECT_TRUE(Near(PixelAt(lock.m_pBits, lock.m_nPitch, 5, 20), kGreen));
        }
        DDReleaseSurface(&spriteCopy);
        // Its twin no longer has a surface, so loading the copy again fails and it gets none.
        EXPECT_EQ(DDCreateOffScreenFromFile(&spriteCopy, "sprite8.bmp", 1, 32, 1, 1, 0, 32, 0, 0), kSurfaceLoadErr);
        EXPECT_FALSE(DDHasSource(&spriteCopy));
        DDReleaseSurface(&spriteCopy);
    }
    DDReleaseSurfaceVector(vector);
    DDReleaseSurfaceList(surfaces);
    // Release lets go of the element's surface, but vector keeps its element, so vector[0] can
    // still be queried.
    EXPECT_FALSE(DDHasSource(&vector[0]));

    // Only the required missing row raised a box; the refused row id and the over-long name raised
    // none.
    const std::vector<SeenMessageBox> seen = m_display->TakeBoxes();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].text, "missing.bmp の読み込みに失敗！");
}

TEST_P(DisplayTest, WindowedDirectDrawTakesItsSizeFromTheClientArea)
{
    // 320 x 240 is asked for; the checks show Direct3D keeps that size while DirectDraw takes the
    // 640 x 480 client area of the fixture window.
    ASSERT_TRUE(DDInit(GetParam().nMode, m_hWnd, 320, 240, 32, 1, 1, 60, FALSE, m_table, m_pictures, kRowCount));
    if (IsDirect3DCase(GetParam())) {
        EXPECT_EQ(BackBufferSD.nWidth, 320);
        EXPECT_EQ(VirBackBufferSD.nWidth, 320);
        EXPECT_STREQ(BackBufferSD.szSurfaceType, "BackBuffer");
        return;
    }
    EXPECT_EQ(g_DD.rcClient.right - g_DD.rcClient.left, 640);
    // The primary, back and fade surfaces are all made at the client size.
    for (DDSURFACEDATA* lpSD : {&PrimarySD, &BackBufferSD, &FadeSD}) {
        EXPECT_EQ(lpSD->nWidth, 640);
        EXPECT_EQ(lpSD->nHeight, 480);
    }
    EXPECT_EQ(FadeSD.nMemory, 1);
    EXPECT_GE(g_DD.nDesktopBitsPerPixel, 16);
}

// The third argument names each instantiation after pszName, so the tests appear as .../Direct3D
// and .../DirectDraw.
INSTANTIATE_TEST_SUITE_P(BackEnds, DisplayTest,
                         ::testing::Values(BackEndCase{kModeDirect3D, "Direct3D"},
                                           BackEndCase{kModeDirectDraw, "DirectDraw"}),
                         [](const ::testing::TestParamInfo<BackEndCase>& info) { return info.param.pszName; });
