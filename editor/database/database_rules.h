// The rules of the database window that need no window: minimum entry counts, the row texts,
// the sample graphic's ranges, the name taken from a file name and the preview animation.
#pragma once

#include <windows.h>

#include "anime_db.h"
#include "bitmap_db.h"
#include "effect_db.h"
#include "animeplayer.h"
#include "containers.h"
#include "cstring.h"

// Appends default records until the list holds n entries.
template <class T>
void EnsureEntryCount(cVector<T>& v, int n)
{
    if (v.GetSize() < n) v.resize(static_cast<size_t>(n));
}


// A record's row text: its name.
template <class T>
void NameItemText(cString* pOut, int, const T* pRecord)
{
    *pOut = pRecord->m_strName;
}
// A state of a basic anime set: "立ち ×1" (name, frame count).
void AnimeStateItemText(cString* pOut, int nIndex, const cEdAnime* pState);
// A frame: "実行 3-10" with the command flag, else "3-10" (frame number, display time).
void AnimeFrameItemText(cString* pOut, int nIndex, const cEdAnimeFrame* pFrame);

// An effect frame: "3-10" (cell number, display time).
void EffectFrameItemText(cString* pOut, int nIndex, const cEdEffectFrame* pFrame);
// A sword position: "前(0,0) 横0 縦0 時間1" (direction, offset, size, display time).
void SwordPosItemText(cString* pOut, int nIndex, const cEdSwordPos* pPos);
// Items of a combo box from a table of texts ended by an empty one.
cVector<cString> TextItems(const char* const* ppszTexts);

// The sample graphic's controls for a graphic kind: the start frame edit and its range, the
// range of the graphic number and the picker button.
struct SAMPLERULE {
    BOOL bStartEnabled;
    int nStartMax;  // -1: the range stays as it was
    int nNumberMax;
    BOOL bPickEnabled;
};
// nCharaExcEntries is the size of the Bmp_CharaExc database (entry 0 included).
SAMPLERULE GetSampleRule(int nKind, int nCharaExcEntries);

// The name that follows a file: the path's file name without folder and extension; 0 (name
// unchanged) when the path has no extension.
int NameFromFilePath(const char* pszPath, cString* pName);

// The preview timeline of a pattern: each frame's number for its display time in ticks of
// 1/60 s (tenths x 6), then the loop marker.
void MakePreviewTimeline(const cEdAnime& pattern, cVector<ANIMEFRAME>* pOut);
// Loads the Editor's preview player with the pattern and restarts it.
void SetPreviewAnime(const cEdAnime& pattern);
// A basic anime set holds exactly its four states (a damaged file may hold others).
void NormaliseAnimeSetStates(cEdAnimeSet& set);
