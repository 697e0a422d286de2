/*
 * Window-free helpers of the database window: the row texts handed to the lists, combo items built
 * from a text table, the sample graphic's ranges by kind, a name taken from a file path, and the
 * preview timeline loaded into the global preview player.
 */
#include "database_rules.h"

#include <cstring>

#include "editor_globals.h"
#include "paths.h"

void AnimeStateItemText(cString* pOut, int, const cEdAnime* pState)
{
    pOut->Format("%s ×%d", pState->m_strName.GetStr(), pState->m_vFrames.GetSize());
}

void AnimeFrameItemText(cString* pOut, int, const cEdAnimeFrame* pFrame)
{
    if (pFrame->m_bExecCommand) pOut->Format("実行 %d-%d", pFrame->m_nFrame, pFrame->m_nTime);
    else pOut->Format("%d-%d", pFrame->m_nFrame, pFrame->m_nTime);
}

void EffectFrameItemText(cString* pOut, int, const cEdEffectFrame* pFrame)
{
    pOut->Format("%d-%d", pFrame->m_nFrame, pFrame->m_nTime);
}

void SwordPosItemText(cString* pOut, int, const cEdSwordPos* pPos)
{
    // A direction outside the table (a damaged file) shows as the first.
    const int nDir = static_cast<unsigned>(pPos->m_nDir) < static_cast<unsigned>(kSwordDirectionCount) ? pPos->m_nDir : 0;
    pOut->Format("%s(%d,%d) 横%d 縦%d 時間%d", g_apszSwordDirections[nDir], pPos->m_nOffsetX, pPos->m_nOffsetY,
                 pPos->m_nWidth, pPos->m_nHeight, pPos->m_nTime);
}

cVector<cString> TextItems(const char* const* ppszTexts)
{
    cVector<cString> items;
    // The loop stops at the first empty text, so the table must end with one.
    for (; **ppszTexts; ++ppszTexts) items.push_back(cString(*ppszTexts));
    return items;
}

SAMPLERULE GetSampleRule(int nKind, int nCharaExcEntries)
{
    switch (nKind) {
    case 1: return SAMPLERULE{TRUE, 19, 119, TRUE};
    // Special pictures number the Bmp_CharaExc entries from 1; a database of entry 0 alone
    // still offers 1, which draws nothing.
    case 4: return SAMPLERULE{TRUE, 239, nCharaExcEntries > 2 ? nCharaExcEntries - 1 : 1, FALSE};
    default: return SAMPLERULE{FALSE, -1, 119, TRUE};
    }
}

int NameFromFilePath(const char* pszPath, cString* pName)
{
    char szName[MAX_PATH] = "";
    // A path of MAX_PATH characters or more returns 0 before the copy, which leaves the name
    // unchanged.
    if (strlen(pszPath) >= sizeof(szName)) return 0;
    strcpy(szName, pszPath);
    PathToFileName(szName);
    // A zero result from RemoveExt returns 0 and leaves the name untouched.
    if (!RemoveExt(szName)) return 0;
    pName->Set(szName);
    return 1;
}

void MakePreviewTimeline(const cEdAnime& pattern, cVector<ANIMEFRAME>* pOut)
{
    pOut->clear();
    // Display times are scaled by 6, so a frame time of 10 lasts 60 ticks.
    for (const cEdAnimeFrame& frame : pattern.m_vFrames) pOut->push_back(ANIMEFRAME{frame.m_nFrame, frame.m_nTime * 6, 0});
    // The marker is appended even when the pattern has no frames.
    pOut->push_back(ANIMEFRAME{ANIME_LOOP, 0, 0});
}

void SetPreviewAnime(const cEdAnime& pattern)
{
    cVector<cVector<ANIMEFRAME>> animes(1);
    MakePreviewTimeline(pattern, &animes.At(0));
    g_AnimePreview.SetAnimations(animes);
}

void NormaliseAnimeSetStates(cEdAnimeSet& set)
{
    if (set.m_vStates.GetSize() == kAnimeStateCount) return;
    const cEdAnimeSet fresh;
    // At most kAnimeStateCount states are kept: a shorter set keeps all of its own and takes the
    // rest from the fresh set's defaults, and a longer one drops the extra states.
    const int nKept = set.m_vStates.GetSize() < kAnimeStateCount ? set.m_vStates.GetSize() : kAnimeStateCount;
    cVector<cEdAnime> states = fresh.m_vStates;
    for (int i = 0; i < nKept; ++i) states.At(i) = set.m_vStates.At(i);
    set.m_vStates = states;
}
