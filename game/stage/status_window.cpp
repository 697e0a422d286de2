/*
 * Lays out the shown status items across the bar and draws them: the scores, player 1's HP and SP
 * gauges, and the lives. The remaining time and its warning sound are drawn below the bar.
 * StatusLayout gives each item its x and label width, and DrawStatusWindow draws from these.
 */
#include "status_window.h"

#include <algorithm>
#include <climits>

#include "actor_globals.h"
#include "blit.h"
#include "charcount.h"
#include "font.h"
#include "pic_source.h"
#include "scene_stage.h"
#include "sound_request.h"
#include "stage.h"
#include "stage_pictures.h"
#include "system.h"
#include "system_vocab.h"
#include "timers.h"
#include "transitions.h"

// DrawGauge prints with font 0 and the bar with font 1.
cFont* g_pGameFonts = nullptr;

namespace {

constexpr int kBarW = 638;  // the room the items and gaps share
constexpr int kSymbolW = 16;
constexpr int kGaugeW = 50;
constexpr int kItemY = 3;
constexpr int kWarningSound = 13;

// Only HP and SP have a gauge; the other items show digits.
bool IsGauge(int nItem)
{
    return nItem == kBarHp || nItem == kBarSp;
}

int LabelWidth(const cEdSysStatusItem& item)
{
    // A symbol takes 16 dots, and a caption takes 16 per character, for example 5 characters take
    // 80.
    return item.m_bSymbol ? kSymbolW : kSymbolW * GetCharCount(item.m_strCaption.GetStr());
}

int ItemWidth(int nItem, const cEdSysStatusItem& item)
{
    // For example, a 3-character caption with 6 digits takes 48 + 96 = 144.
    return LabelWidth(item) + (IsGauge(nItem) ? kGaugeW : kSymbolW * item.m_nDigits);
}

// The item's 16 x 16 symbol at (x, y).
void DrawSymbol(DDSURFACEDATA* lpDst, int nItem, int x)
{
    // The source x is 16 times the item index, so item 2 reads from x 32.
    DDBltRect(lpDst, x, kItemY, 16, 16, SysPicture(kSysPicAccessory), 16 * nItem, 32, 1);
}

void DrawGauge(DDSURFACEDATA* lpDst, int nItem, int gx, int nCurrent, int nMax, BOOL bShowNumber)
{
    DDSURFACEDATA* lpPic = SysPicture(kSysPicAccessory);
    // HP reads column 0 and SP column 64. The frame comes from row 128, and the fill from row 144
    // when it is longer than 16 dots, otherwise from row 160.
    const int nColumn = nItem == kBarHp ? 0 : 64;
    DDBltRect(lpDst, gx, kItemY, kGaugeW, 16, lpPic, nColumn, 128, 1);
    const int nFill = GaugeFill(nCurrent, nMax);
    if (nFill > 0) DDBltRect(lpDst, gx, kItemY, nFill, 16, lpPic, nColumn, nFill > 16 ? 144 : 160, 1);
    if (bShowNumber) g_pGameFonts[0].Printf(lpDst, gx, 6, "%d", nCurrent);
}

}  // namespace

std::vector<STATUSPLACE> StatusLayout(const cVector<cEdSysStatusItem>& items)
{
    std::vector<STATUSPLACE> places;
    // Entries beyond kStatusItemCount are ignored.
    const int nItems = std::min(static_cast<int>(items.size()), static_cast<int>(kStatusItemCount));
    int nSum = 0, nShown = 0;
    for (int i = 0; i < nItems; ++i) {
        if (!items[i].m_bShow) continue;
        nSum += ItemWidth(i, items[i]);
        ++nShown;
    }
    // With nothing shown, DrawStatusWindow draws no bar at all.
    if (nShown == 0) return places;
    // For example, two items of 144 and 82 make 226, the gap is (638 - 226) / 3 = 137, and the
    // items start at 137 and 418.
    const int nGap = (kBarW - nSum) / (nShown + 1);
    int x = nGap;
    for (int i = 0; i < nItems; ++i) {
        if (!items[i].m_bShow) continue;
        places.push_back({i, x, LabelWidth(items[i])});
        x += ItemWidth(i, items[i]) + nGap;
    }
    return places;
}

int GaugeFill(int nCurrent, int nMax)
{
    if (nMax == 0 || nCurrent <= 0) return 0;
    // The 64-bit product keeps current times 50 from overflowing. For example, 30 of 100 gives 15,
    // 150 of 100 gives 75, and a negative maximum clamps to 0.
    const long long nFill = static_cast<long long>(nCurrent) * kGaugeW / nMax;
    return nFill < 0 ? 0 : nFill > INT_MAX ? INT_MAX : static_cast<int>(nFill);
}

void cSceneStage::DrawStatusWindow(DDSURFACEDATA* lpDst)
{
    const cVector<cEdSysStatusItem>& items = g_System.m_vStatus;
    const std::vector<STATUSPLACE> places = StatusLayout(items);
    // The bar is skipped when no item is shown or the stage turns the status window off.
    if (places.empty() || !g_Stage.m_bStatusWindow) return;
    DDBltRect(lpDst, 0, 0, 640, 20, SysPicture(kSysPicStatusBar), 0, 0, 0);
    cFont& font = g_pGameFonts[1];
    for (const STATUSPLACE& place : places) {
        const cEdSysStatusItem& item = items[place.nItem];
        const int x = place.x;
        switch (place.nItem) {
        case kBarWorldScore:
        case kBarScore: {
            // Score shows m_nScore, and world score shows m_nTotalScore.
            const int nValue = place.nItem == kBarScore ? g_SaveData.m_nScore : g_SaveData.m_nTotalScore;
            if (item.m_bSymbol) {
                DrawSymbol(lpDst, place.nItem, x);
                font.Printf(lpDst, x + kSymbolW, kItemY, "%d", nValue);
            } else {
                font.Printf(lpDst, x, kItemY, "%s%d", item.m_strCaption.GetStr(), nValue);
            }
            break;
        }
        case kBarHp:
        case kBarSp: {
            if (item.m_bSymbol) {
                DrawSymbol(lpDst, place.nItem, x);
            } else {
                font.Printf(lpDst, x, kItemY, "%s", item.m_strCaption.GetStr());
            }
            int nCurrent = 0, nMax = 0;
            // With no players the gauge is 0 of 0, so it has no fill and shows the number 0.
            if (!g_Players.empty()) {
                const cPlayer& player = g_Players[0];
                const bool bHp = place.nItem == kBarHp;
                nCurrent = bHp ? player.m_nHP : player.m_nSP;
                nMax = bHp ? player.m_Entry.m_nHp : player.m_Entry.m_nSp;
            }
            // The gauge starts right after the label.
            DrawGauge(lpDst, place.nItem, x + place.nLabelW, nCurrent, nMax, item.m_bShowNumber);
            break;
        }
        // Lives, and any other item index, show the lives count or the infinity sign.
        default: {
            const int nLives = g_SaveData.m_nLives;
            const bool bInfinite = nLives == kInfiniteLives;
            if (item.m_bSymbol) {
                DrawSymbol(lpDst, place.nItem, x);
                if (bInfinite) {
                    font.Printf(lpDst, x + kSymbolW, kItemY, "%s", "∞");
                } else {
                    font.Printf(lpDst, x + kSymbolW, kItemY, "%d", nLives);
                }
            } else if (bInfinite) {
                font.Printf(lpDst, x, kItemY, "%s∞", item.m_strCaption.GetStr());
            } else {
                font.Printf(lpDst, x, kItemY, "%s%d", item.m_strCaption.GetStr(), nLives);
            }
            break;
        }
        }
    }
}

void cSceneStage::DrawTime(DDSURFACEDATA* lpDst, BOOL bSound)
{
    if (m_bNoTimeLimit) return;
    // Three digits of 32 x 32 glyphs at (272, 24).
    DDDrawNumber(lpDst, 272, 24, 32, 32, SysPicture(kSysPicWord), 0, 160, 1, m_nTime, 3, TRUE);
    // The sound plays only for times from 1 to the stage's warning time, when bSound is set and
    // TickEvery(2, 60) agrees.
    if (m_nTime >= 1 && m_nTime <= g_Stage.m_nWarningTime && TickEvery(2, 60) && bSound) RequestSE(kWarningSound);
}
