// The world map's screen: background, chips, events, the walker, the lives, and over a world
// the ranking panel, its name and best score.
#include <algorithm>

#include "actor_globals.h"
#include "blit.h"
#include "charcount.h"
#include "game_globals.h"
#include "ranking.h"
#include "restore.h"
#include "save_data.h"
#include "scene_stage.h"
#include "scene_worldmap.h"
#include "system.h"
#include "worldmap.h"

namespace {

// Rows of the system picture table: 52 is WorldMapChip.bmp and 53 is WorldEvent.bmp.
constexpr int kSysPicWorldChip = 52;
constexpr int kSysPicWorldEvent = 53;
// 20 by 15 cells of 32 dots fill the 640 by 480 back buffer.
constexpr int kViewCols = 20;
constexpr int kViewRows = 15;
constexpr int kPanelX = 367;
constexpr int kPanelY = 64;
constexpr int kLabelCentreX = 304;
constexpr int kTextScore = 2;  // "スコア"
// The walker's two frames alternate every 40 draws.
constexpr int kWalkerPeriod = 80;
// This is file-scope, so the walker's animation phase carries over from one world map scene to the
// next.
int s_nWalkerDraws = 0;

// The first work surface is the 272 by 352 panel made in Init; this is null while the scene holds
// no work surface.
DDSURFACEDATA* Panel()
{
    return g_SceneSurface.empty() ? nullptr : &g_SceneSurface.At(0);
}

}  // namespace

// Clears the panel to colour 0 and lists the ranking item the save record points at; without a
// panel nothing is drawn.
void cSceneWorldMap::DrawPanel()
{
    DDSURFACEDATA* pPanel = Panel();
    if (!pPanel) return;
    DDFillSurface(pPanel, 0, 0, pPanel->nWidth, pPanel->nHeight, 0);
    g_Ranking.DrawList(pPanel, 0, 0, g_SaveData.m_nRankingItem, -1);
}

// Layers go from back to front: colour, background picture, chips, events, walker, lives, and the
// world's label.
void cSceneWorldMap::Draw(bool bFull)
{
    cEdWorldMap& map = g_WorldMap;
    DDFillSurface(&BackBufferSD, 0, 0, 640, 480, static_cast<DWORD>(map.m_nBackColor));
    if (map.m_bUseBackPicture) {
        // The picture scrolls with the view; only the part it has is copied.
        DDSURFACEDATA& back = g_SysSurface[kSysWorldBack];
        // With the view's column at -3, sx is 0 and the copy starts at screen x 96, so picture
        // column 0 lands under map column 0. With the column at 4, sx is 128 and the copy starts
        // at x 0.
        const int sx = std::max(m_nViewCol, 0) * 32, sy = std::max(m_nViewRow, 0) * 32;
        const int w = std::min(640, back.nWidth - sx), h = std::min(480, back.nHeight - sy);
        if (w > 0 && h > 0)
            DDBltRect(&BackBufferSD, std::max(-m_nViewCol, 0) * 32, std::max(-m_nViewRow, 0) * 32, w, h, &back, sx, sy, 0);
    }

    for (int i = 0; i < kViewRows; ++i) {
        const int nRow = m_nViewRow + i;
        // Cells outside the map are skipped and leave the background showing.
        if (nRow < 0 || nRow >= map.m_nHeight) continue;
        for (int j = 0; j < kViewCols; ++j) {
            const int nCol = m_nViewCol + j;
            if (nCol < 0 || nCol >= map.m_nWidth) continue;
            // The chip sheet is 5 tiles wide: graphic 7 comes from (64, 32).
            const int p = map.m_vChips.At(map.m_vnCells.At(CellIndex(map, nCol, nRow))).m_nGraphic;
            DDBltRect(&BackBufferSD, 32 * j, 32 * i, 32, 32, &g_SysSurface[kSysPicWorldChip], (p % 5) * 32,
                      (p / 5) * 32, 1);
        }
    }

    // Only events with a page that holds are drawn. The sheet's second column (x 32) shows a
    // cleared world, and the row is the page's graphic.
    for (const cEdWorldEvent& event : map.m_vEvents) {
        const cEdWorldEventPage* pPage = FindPage(&event);
        if (!pPage) continue;
        DDBltRect(&BackBufferSD, (event.m_nX - m_nViewCol) * 32, (event.m_nY - m_nViewRow) * 32, 32, 32,
                  &g_SysSurface[kSysPicWorldEvent], IsCleared(*pPage) ? 32 : 0, pPage->m_nGraphic * 32, 1);
    }

    static const POINT kWalkerCells[] = {{0, 64}, {64, 64}, {64, 96}, {0, 96}};  // down, up, left, right
    // A facing outside 0 .. 3 falls back to the down cell.
    const POINT cell = kWalkerCells[m_nFacing >= 0 && m_nFacing < 4 ? m_nFacing : kFacingDown];
    // The count runs 1 .. 80, and draws 41 .. 80 take the frame 32 dots to the right; draw 40
    // still shows the first frame.
    s_nWalkerDraws = s_nWalkerDraws % kWalkerPeriod + 1;
    const int nFrameShift = s_nWalkerDraws > kWalkerPeriod / 2 ? 32 : 0;
    // The walker stays at screen (288, 224), view cell (9, 7), while the map scrolls under it.
    DDBltRect(&BackBufferSD, 288, 224, 32, 32, &g_SysSurface[kSysPicAccessory], cell.x + nFrameShift, cell.y, 1);

    if (g_System.m_bStoryLivesOnMap) DrawLives();
    if (bFull && m_pPage && m_pPage->m_nType == kEventWorld) DrawWorldLabel();
}

void cSceneWorldMap::DrawLives()
{
    const int nLives = g_SaveData.m_nLives;
    const bool bInfinite = nLives == kInfiniteLives;
    const int n = bInfinite ? 1 : CountDigits(nLives);
    // The window's right edge is always 621: lives 12 give n = 2, x = 573, a window 48 wide, the
    // icon at 573 and the digits from 589.
    const int x = 605 - 16 * n;
    cFont& font = g_Font[1];
    font.DrawWindow(&BackBufferSD, x, 17, (n + 1) * 16, 20);
    DDBltRect(&BackBufferSD, x, 19, 16, 16, &g_SysSurface[kSysPicAccessory], 0, 48, 1);
    if (bInfinite)
        font.Draw(&BackBufferSD, x + 16, 19, "∞", TRUE);
    else
        font.Printf(&BackBufferSD, x + 16, 19, "%d", nLives);
}

void cSceneWorldMap::DrawWorldLabel()
{
    // The panel shows only with ranking on and shown; contents lost from the surface are redrawn
    // before the copy.
    if (g_SceneManager.m_bRanking && g_SaveData.m_bRankingShown) {
        if (DDSURFACEDATA* pPanel = Panel()) {
            if (TakeLostContents(*pPanel)) DrawPanel();
            DDBltRect(&BackBufferSD, kPanelX, kPanelY, pPanel->nWidth, pPanel->nHeight, pPanel, 0, 0, 0);
        }
    }
    const bool bShowBest = g_System.m_bStoryHiScore && m_nBest > 0;
    // The name moves up 20 dots when the best-score line follows at y + 20.
    const int y = bShowBest ? 184 : 204;
    cFont& font = g_Font[1];
    const char* pszName = m_pPage->m_strWorldName.GetStr();
    const int c = GetCharCount(pszName);
    if (c > 0) {
        // Centred on 304 at 16 dots a character: 5 characters give x 264 and a width of 80. An
        // empty name gets no window.
        font.DrawWindow(&BackBufferSD, kLabelCentreX - 8 * c, y, 16 * c, 16);
        font.Draw(&BackBufferSD, kLabelCentreX - 8 * c, y, pszName, TRUE);
    }
    if (bShowBest) {
        const char* pszScore = SystemTerm(kTextScore);
        // The width counts the term's characters and the score's digits at 16 dots each.
        const int w = (GetCharCount(pszScore) + CountDigits(m_nBest)) * 16;
        font.DrawWindow(&BackBufferSD, kLabelCentreX - w / 2, y + 20, w, 16);
        font.Printf(&BackBufferSD, kLabelCentreX - w / 2, y + 20, "%s%d", pszScore, m_nBest);
    }
}
