/*
 * Sets up the effect page and its frame dialog. The page is an item-list page over
 * g_Database.m_vEffect, with the bitmap-file row and a frames list, to which it adds width, height
 * and enlarge controls. The frame dialog binds its edits straight to the frame the page currently
 * selects.
 */
#include "effect_page.h"

#include "database.h"
#include "database_sheet.h"

namespace {

const DBPAGE_LIST<cEdEffect> kList = {IDD_DB_EFFECT, IDC_EFFECT_LIST, 1, 999, NameItemText<cEdEffect>};
const FILEENTRYROW kFile = {"bmp\\effect\\", "ビットマップの選択", "BitmapFile ( *.bmp )", "*.bmp"};
const ITEMLISTROW<cEdEffect, cEdEffectFrame> kFrames = {IDC_EFFECT_FRAMES, IDC_EFFECT_INSERT, IDC_EFFECT_EDIT,
                                                        IDC_EFFECT_DELETE, IDD_EFFECT_FRAME, &cEdEffect::m_vFrames,
                                                        EffectFrameItemText};

}  // namespace

cEffectPage::cEffectPage(cDlg* pParent, cModelessList* pList)
    : cItemListPage(kFrames, kList, kFile, g_Database.m_vEffect, pParent, pList)
{
    // Width is ranged 1 … 640 and height 1 … 480.
    m_vEditInt.resize(2);
    m_vEditInt.At(0).m_Param.Set(IDC_EFFECT_WIDTH, &m_Edit.m_nWidth, 1, 640, IDC_EFFECT_WIDTH_SPIN, 1);
    m_vEditInt.At(1).m_Param.Set(IDC_EFFECT_HEIGHT, &m_Edit.m_nHeight, 1, 480, IDC_EFFECT_HEIGHT_SPIN, 1);
    // One check is appended, so any entries already in m_vCheck stay bound.
    m_vCheck.resize(m_vCheck.GetSize() + 1);
    m_vCheck.back().m_Param.Set(IDC_EFFECT_ENLARGE, &m_Edit.m_bAllowEnlarge);
}

void cEffectPage::Rule()
{
    if (m_bInitialised) cItemListPage::Rule();
}

cEffectFrameDlg::cEffectFrameDlg(UINT nTemplateId, cDlg* pParent, int, cModelessList* pList, cCtrl* pOwner,
                                 int nOwnerParam)
    : cItemDlg(nTemplateId, pParent, pList, pOwner, nOwnerParam)
{
    static cEdEffectFrame s_None;  // the list opens the dialog only on a frame
    cEdEffectFrame* pFrame = EffectPageFrame();
    // Without a current frame, the edits bind to a static placeholder, so the addresses they hold
    // stay valid.
    if (!pFrame) pFrame = &s_None;
    m_vEditInt.resize(2);
    // The edits write into the page's frame itself, not into a copy.
    m_vEditInt.At(0).m_Param.Set(IDC_FRAME_CELL, &pFrame->m_nFrame, 0, 640, IDC_FRAME_CELL_SPIN, 1);
    m_vEditInt.At(1).m_Param.Set(IDC_FRAME_TIME, &pFrame->m_nTime, 0, 999, IDC_FRAME_TIME_SPIN, 1);
}
