/*
 * Implements the sample-graphic controls shared by both anime pages, and the preview drawing. A
 * page first binds the controls to its record fields with Bind; after its groups are initialised
 * it calls Attach, which looks the controls up by id. UpdateCtrls, Pick and Draw work only through
 * those pointers and return early while one they need is null. DrawSampleFrame draws through a
 * static character entry, and PreviewPlayerValue reads or advances the shared preview player.
 */
#include "anime_sample_page.h"

#include "chara.h"

#include "database.h"
#include "editor_globals.h"
#include "graphic_draw.h"
#include "graphic_pick.h"

namespace {

const cString* SampleKindItems()
{
    // The array has one entry more than the kinds, and the last one stays empty; it is filled on
    // the first call, detected by an empty first entry.
    static cString s_aItems[kAnimeSampleKindCount + 1];
    if (s_aItems[0].IsEmpty())
        for (int i = 0; i < kAnimeSampleKindCount; ++i) s_aItems[i].Set(g_apszAnimeSampleKinds[i]);
    return s_aItems;
}

// Returns the control of the group with the id, or null when the lookup finds no group.
template <class C>
C* FindGroupCtrl(cVector<cCtrlGroup<C>>& groups, WORD wId)
{
    cCtrlGroup<C>* pGroup = FindCtrl(groups, wId);
    return pGroup ? &pGroup->m_Ctrl : nullptr;
}

// Holds the shown value inside the edit's range; only a value that changes is shown again
// (the edit reports every text it is given as a change).
void ClampShown(cCtrlEditVal<short>* pEdit)
{
    const short v = pEdit->GetValue();
    if (pEdit->Clamp(v) != v) pEdit->SetValue(pEdit->Clamp(v));
}

}  // namespace

void cSampleGraphic::Bind(cVector<cCtrlGroup<cCtrlCombo<BYTE>>>& combos, cVector<cCtrlGroup<cCtrlEditVal<short>>>& edits,
                          cVector<cCtrlGroup<cCtrlButton>>& buttons, cVector<cCtrlGroup<cCtrlBitmap>>& bitmaps,
                          const SAMPLEFIELDS& fields)
{
    // Each group is appended to rather than replaced, so the page's own controls in the same
    // groups stay; the kind combo's items map to values from 0.
    combos.resize(combos.GetSize() + 1);
    combos.back().m_Param.SetTable(IDC_SAMPLE_KIND, fields.pKind, SampleKindItems(), 0);
    edits.resize(edits.GetSize() + 2);
    // Number 1..119 and start frame 0..19 are only the initial ranges; UpdateCtrls resets them by
    // the kind shown.
    edits.At(edits.GetSize() - 2).m_Param.Set(IDC_SAMPLE_NO, fields.pNumber, 1, 119, IDC_SAMPLE_NO_SPIN, 1);
    edits.back().m_Param.Set(IDC_SAMPLE_START, fields.pStart, 0, 19, IDC_SAMPLE_START_SPIN, 1);
    buttons.resize(buttons.GetSize() + 1);
    buttons.back().m_Param.Set(IDC_SAMPLE_PICK);
    bitmaps.resize(bitmaps.GetSize() + 1);
    bitmaps.back().m_Param.Set(IDC_PREVIEW, 32, 32);
}

void cSampleGraphic::Attach(cVector<cCtrlGroup<cCtrlCombo<BYTE>>>& combos,
                            cVector<cCtrlGroup<cCtrlEditVal<short>>>& edits, cVector<cCtrlGroup<cCtrlButton>>& buttons,
                            cVector<cCtrlGroup<cCtrlBitmap>>& bitmaps)
{
    m_pKind = FindGroupCtrl(combos, IDC_SAMPLE_KIND);
    m_pNumber = FindGroupCtrl(edits, IDC_SAMPLE_NO);
    m_pStart = FindGroupCtrl(edits, IDC_SAMPLE_START);
    m_pPick = FindGroupCtrl(buttons, IDC_SAMPLE_PICK);
    m_pPreview = FindGroupCtrl(bitmaps, IDC_PREVIEW);
}

int cSampleGraphic::ShownKind() const
{
    return m_pKind ? m_pKind->GetCurData() : 0;
}

void cSampleGraphic::UpdateCtrls()
{
    if (!m_pKind || !m_pNumber || !m_pStart || !m_pPick) return;
    // The rule depends on the kind shown and on how many special character bitmaps the database
    // holds.
    const SAMPLERULE rule = GetSampleRule(ShownKind(), g_Database.m_vBmpCharaExc.GetSize());
    m_pStart->Enable(rule.bStartEnabled);
    // A negative start maximum leaves the start range as it was.
    if (rule.nStartMax >= 0) {
        m_pStart->SetRange(0, static_cast<short>(rule.nStartMax));
        ClampShown(m_pStart);
    }
    // The number range is always reset to 1..nNumberMax and the shown number is clamped into it.
    m_pNumber->SetRange(1, static_cast<short>(rule.nNumberMax));
    ClampShown(m_pNumber);
    m_pPick->Enable(rule.bPickEnabled);
}

void cSampleGraphic::Pick(cDlg* pPage)
{
    if (!m_pNumber) return;
    int nPicked = 0;
    // The edit changes only when the picker reports a pick; the picked number is cut to short.
    if (PickGraphicByKind(&nPicked, ShownKind(), pPage, m_pPick)) m_pNumber->SetValue(static_cast<short>(nPicked));
}

void cSampleGraphic::Draw(int nFrameAdd)
{
    if (!m_pNumber || !m_pStart) return;
    // Both shown values are clamped first, so out-of-range text still draws a valid graphic; e.g.
    // start text 25 with a maximum of 19 and nFrameAdd 3 draws frame 22.
    DrawSampleFrame(m_pPreview, ShownKind(), m_pNumber->Clamp(m_pNumber->GetValue()),
                    m_pStart->Clamp(m_pStart->GetValue()) + nFrameAdd);
}

void DrawSampleFrame(cCtrlBitmap* pPreview, int nKind, int nNumber, int nFrame)
{
    // Nothing is drawn without the preview or either of its device contexts.
    if (!pPreview || !pPreview->GetWork().GetDC() || !pPreview->GetWnd().GetDC()) return;
    static cEdChara s_Chara;  // a default entry that shows the graphic
    // Each call overwrites only these three fields; the static entry keeps its other default
    // values.
    s_Chara.m_nGraphicSet = static_cast<BYTE>(nKind);
    s_Chara.m_nGraphic = static_cast<short>(nNumber);
    s_Chara.m_nGraphicOffset = static_cast<short>(nFrame);
    cBitmap& work = pPreview->GetWork();
    // The work bitmap is cleared to black and drawn into at the origin, then copied 32 x 32 to the
    // window.
    work.Fill(RGB(0, 0, 0));
    DrawCharaGraphic(&work, 0, 0, &s_Chara, FALSE);
    BitBlt(pPreview->GetWnd().GetDC(), 0, 0, 32, 32, work.GetDC(), 0, 0, SRCCOPY);
}

int PreviewPlayerValue(BOOL bAdvance)
{
    // Only calls with bAdvance move the player; the others read its current value.
    return bAdvance ? g_AnimePreview.Next() : g_AnimePreview.GetValue();
}
