/*
 * Builds and draws the message items. The constructor can replace "#C" and "#S" variable sequences
 * with their values. For a text it then measures the text with g_pMsgFont and renders it once into
 * a new surface appended to g_MsgSurface. Draw runs each frame: it counts a timed item down, asks
 * Place for its corner, then copies the surface or draws the rising mark or graphic. A return of 1
 * from Draw tells the owner to remove the item, whose surface has been released by then.
 */
#include "msg_text.h"

#include <cstdint>

#include "actor_globals.h"
#include "font.h"
#include "blit.h"
#include "mainwnd.h"
#include "pic_source.h"
#include "restore.h"
#include "scene_stage.h"
#include "shared_ops.h"
#include "textlayout.h"

SurfaceList g_MsgSurface;
PictureList g_MsgBmpData;
cFont* g_pMsgFont = nullptr;

namespace {

// The system picture the extra-life mark is cut from, at source corner 0,48.
enum { kSysPicAccessory = 49 };
constexpr int kVarNumberMax = 100000;  // any number past 255 selects nothing: saturate there
constexpr int kFloatTime = 30;

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// One "#" sequence starting at text[nAt] == '#'.
struct VARREF {
    int bCommon = 0, bStage = 0;
    int bNumber = 0;
    int nNumber = 0;
    int nWidth = 0;
    int bPlus = 0, bZeros = 0;
    size_t nEnd = 0;  // one past the sequence (and its ending ".")
};

// Before a "_", digits build the number and C or S set the flags, in any order. After it, a single
// digit sets the width (the last digit read wins), and P and Z set their flags. Any other
// character ends the sequence, and an ending "." is consumed. Example: "#C12_3Z." reads common 12,
// width 3, zeros kept, with nEnd just past the ".".
VARREF ReadVarRef(const std::string& text, size_t nAt)
{
    VARREF r;
    size_t i = nAt + 1;
    bool bSecond = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (!bSecond) {
            if (IsDigit(c)) {
                r.bNumber = 1;
                // Once the number reaches kVarNumberMax it stops growing, so a long run of digits
                // cannot overflow; ExpandVariables then rejects it as above 255.
                r.nNumber = r.nNumber >= kVarNumberMax ? kVarNumberMax : r.nNumber * 10 + (c - '0');
                continue;
            }
            if (c == 'C' || c == 'c') { r.bCommon = 1; continue; }
            if (c == 'S' || c == 's') { r.bStage = 1; continue; }
            if (c == '_') { bSecond = true; continue; }
        } else {
            if (IsDigit(c)) { r.nWidth = c - '0'; continue; }
            if (c == 'P' || c == 'p') { r.bPlus = 1; continue; }
            if (c == 'Z' || c == 'z') { r.bZeros = 1; continue; }
        }
        if (c == '.') ++i;
        break;
    }
    r.nEnd = i;
    return r;
}

std::string FormatVar(int nValue, const VARREF& r)
{
    // Widened to 64 bits so that negating the smallest int cannot overflow.
    const std::int64_t v = nValue;
    std::uint64_t a = static_cast<std::uint64_t>(v < 0 ? -v : v);
    std::string digits;
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + a % 10));
        a /= 10;
    } while (a);
    // Pads with zeros up to the width; a width narrower than the digits leaves them untouched.
    if (r.nWidth != 0 && static_cast<size_t>(r.nWidth) >= digits.size())
        digits.insert(digits.begin(), static_cast<size_t>(r.nWidth) - digits.size(), '0');
    if (!r.bZeros) {
        // Without Z, leading zeros become spaces but the last digit stays. Example: 7 with width 3
        // gives "007", which becomes "  7"; with P it gives "+  7", and -7 gives "-  7".
        for (size_t i = 0; i + 1 < digits.size() && digits[i] == '0'; ++i) digits[i] = ' ';
    }
    if (v < 0) return "-" + digits;
    return r.bPlus ? "+" + digits : digits;
}

}  // namespace

std::string cMsgText::ExpandVariables(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        // A double-byte character is copied whole, so a second byte that equals '#' never starts a
        // sequence.
        if (IsDoubleByteAt(text.c_str() + i)) {
            out.append(text, i, 2);
            i += 2;
            continue;
        }
        if (text[i] != '#') {
            out += text[i++];
            continue;
        }
        const VARREF r = ReadVarRef(text, i);
        // A sequence needs C or S, digits, and a number from 1 to 255. Otherwise only the '#' is
        // copied and scanning resumes at the next byte, so the rest of the sequence is kept as
        // plain text. When both C and S are given, the common variable is used.
        if (!(r.bCommon || r.bStage) || !r.bNumber || r.nNumber < 1 || r.nNumber > 255) {
            out += text[i++];
            continue;
        }
        const int nValue = r.bCommon ? g_SaveData.m_vCommonVars.At(r.nNumber) : g_pStageScene->m_StageVars.At(r.nNumber);
        out += FormatVar(nValue, r);
        i = r.nEnd;
    }
    return out;
}

void KeepOnScreen(int* pnX, int* pnY, int w, int h)
{
    // A right edge at 639 or beyond puts the item flush at 640 - w; the bottom works the same way
    // with 479 and 480.
    if (*pnX < 0)
        *pnX = 0;
    else if (*pnX + w >= 639)
        *pnX = 640 - w;
    if (*pnY < 20)
        *pnY = 20;
    else if (*pnY + h >= 479)
        *pnY = 480 - h;
}

cMsgText::cMsgText(int nKind, const cString* pText, int nGraphicKind, int nGraphicNo, int nFrame, int nPlacement,
                   int nCol, int nRow, int nOffX, int nOffY, BOOL bKeepOnScreen, int nDisplayMode, int nTime,
                   BOOL bRunDuringHold, int nCharaKey, BOOL bNoPopIn, BOOL bExpand)
    : m_nKind(nKind),
      m_strText(pText ? pText->GetStr() : ""),
      m_nGraphicKind(nGraphicKind),
      m_nGraphicNo(nGraphicNo),
      m_nFrame(nFrame),
      m_nPlacement(nPlacement),
      m_nCol(nCol),
      m_nRow(nRow),
      m_nOffX(nOffX),
      m_nOffY(nOffY),
      m_bKeepOnScreen(bKeepOnScreen),
      m_nDisplayMode(nDisplayMode),
      m_nCharaKey(nCharaKey),
      m_nTimeLeft(nTime),
      m_bRunDuringHold(bRunDuringHold),
      m_bPopIn(nDisplayMode == 0 && !bNoPopIn)
{
    // Expanded before measuring, so the window fits the inserted values.
    if (bExpand) m_strText = ExpandVariables(m_strText);
    // Marks, graphics and timers get a 16 x 16 size and no surface.
    if (m_nKind != kMsgText) {
        m_nWidth = m_nHeight = 16;
        return;
    }
    int w = 0, h = 0;
    if (g_pMsgFont) g_pMsgFont->MeasureText(m_strText.c_str(), &w, &h);
    // Two extra pixels leave room for the 1-pixel offset at which Render draws the window.
    m_nWidth = w + 2;
    m_nHeight = h + 2;
    // If the surface cannot be added, the main window is asked to close and m_lpSurface stays
    // null, so Render and Draw skip the text.
    if (!DDAppendOffScreenList(g_MsgSurface, g_MsgBmpData, m_nWidth, m_nHeight, 0, 0)) {
        DDEraseSurface(g_MsgSurface, g_MsgBmpData, &g_MsgSurface.back());
        RequestMainWindowClose();
        return;
    }
    // Items keep the address of the list element; Render and ReleaseSurface use it.
    m_lpSurface = &g_MsgSurface.back();
    Render();
}

void cMsgText::Render()
{
    if (!m_lpSurface || !g_pMsgFont) return;
    g_pMsgFont->DrawTextWindow(m_lpSurface, 1, 1, 0, 0, m_strText.c_str(), 0);
}

void cMsgText::ReleaseSurface()
{
    // Resetting to null makes a second call do nothing.
    if (m_lpSurface) DDEraseSurface(g_MsgSurface, g_MsgBmpData, m_lpSurface);
    m_lpSurface = nullptr;
}

int cMsgText::Place(int* pnX, int* pnY) const
{
    const cSceneStage& scene = *g_pStageScene;
    const int w = m_nWidth, h = m_nHeight;
    switch (m_nPlacement) {
    // Placements 1 to 6 follow the character found by m_nCharaKey and centre the item horizontally
    // on its picture. (placement - 1) % 3 chooses above, below or middle; for example, 5 gives 1,
    // which is below.
    case 1: case 2: case 3: case 4: case 5: case 6: {
        const cGameObj* pChara = FindCharaById(m_nCharaKey);
        if (!pChara) return 0;
        const int cx = static_cast<int>(pChara->m_dX - scene.m_ScrollX.dPos);
        const int cy = static_cast<int>(pChara->m_dY - scene.m_ScrollY.dPos);
        *pnX = cx + pChara->m_nPicW / 2 - w / 2 - pChara->m_nPicOfsX + m_nOffX;
        switch ((m_nPlacement - 1) % 3) {
        case 0: *pnY = cy - pChara->m_nPicOfsY - h + m_nOffY; break;
        case 1: *pnY = cy + pChara->m_nPicH - pChara->m_nPicOfsY + m_nOffY + 1; break;
        default: *pnY = cy + pChara->m_nPicH / 2 - h / 2 - pChara->m_nPicOfsY + m_nOffY; break;
        }
        return 1;
    }
    case kPlaceScreenCell:
        *pnX = m_nCol * 32 + m_nOffX;
        *pnY = m_nRow * 32 + m_nOffY;
        return 1;
    case kPlaceStageCell:
        *pnX = static_cast<int>(static_cast<double>((scene.m_ScrollX.nMargin + m_nCol) * 32 + m_nOffX) -
                                scene.m_ScrollX.dPos);
        *pnY = static_cast<int>(static_cast<double>((scene.m_ScrollY.nMargin + m_nRow) * 32 + m_nOffY) -
                                scene.m_ScrollY.dPos);
        return 1;
    default:  // 0, and a placement from no table: the screen's centre
        *pnX = m_nOffX - w / 2 + 320;
        *pnY = m_nOffY - h / 2 + 240;
        return 1;
    }
}

int cMsgText::Draw(DDSURFACEDATA* lpDst, BOOL bHold)
{
    // The time counts down unless the game is on hold and the item does not run during hold. An
    // item with time N is drawn N times; with time 2, the draws leave 1, then 0, and the third
    // draw reaches -1 and ends it.
    if (m_nDisplayMode == kMsgTimed) {
        if (m_bRunDuringHold || !bHold) --m_nTimeLeft;
        if (m_nTimeLeft < 0) {
            ReleaseSurface();
            return 1;
        }
    }
    int x = 0, y = 0;
    // When the followed character is gone, a text ends; other kinds stay and skip this frame.
    if (!Place(&x, &y)) {
        if (m_nKind != kMsgText) return 0;
        ReleaseSurface();
        return 1;
    }
    if (m_bKeepOnScreen) KeepOnScreen(&x, &y, m_nWidth, m_nHeight);
    // The rise grows by one pixel every four frames of elapsed time: with 10 frames left out of 30
    // it is 5. An item that is not timed keeps its starting time, so its rise never changes.
    const int nRise = (kFloatTime - m_nTimeLeft) >> 2;
    switch (m_nKind) {
    case kMsgMark: DDBltRect(lpDst, x, y - nRise, 16, 16, SysPicture(kSysPicAccessory), 0, 48, 1); return 0;
    case kMsgGraphic: DrawPaletteThumb(lpDst, x, y - nRise, m_nGraphicKind, m_nGraphicNo, m_nFrame); return 0;
    case kMsgText: break;
    default: return 0;
    }
    // If the surface's contents were lost, the text is rendered into it again before it is copied.
    if (m_lpSurface && TakeLostContents(*m_lpSurface)) Render();
    if (m_strText.empty()) return 0;
    // Pop-in applies only in display mode 0. For nine frames an empty window grows from the centre
    // at 10% to 90% of full size; from the tenth frame on, the text surface is copied.
    if (m_bPopIn) {
        m_dPopIn += 1.0;
        if (m_dPopIn < 10.0) {
            const double s = m_dPopIn * 0.1;
            if (g_pMsgFont)
                g_pMsgFont->DrawWindow(lpDst, static_cast<int>(x + m_nWidth / 2 - (m_nWidth / 2) * s),
                                       static_cast<int>(y + m_nHeight / 2 - (m_nHeight / 2) * s),
                                       static_cast<int>(m_nWidth * s), static_cast<int>(m_nHeight * s));
            return 0;
        }
    }
    if (m_lpSurface) DDBltRect(lpDst, x, y, m_nWidth, m_nHeight, m_lpSurface, 0, 0, 0);
    return 0;
}
