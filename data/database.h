// The database set: ten lists of entries that palette entries, commands, stages and the
// System record refer to by index. Each list is stored in a file of its own under
// data\database\ (default copies under default\database\).
#pragma once

#include "anime_db.h"
#include "bitmap_db.h"
#include "effect_db.h"
#include "file_entry.h"
#include "msgbox.h"
#include "record.h"

#include <string>
#include <vector>

// Reads a database file into the list (resized in place, existing entries overwritten).
// 0 when the file cannot be opened or is damaged; the list is then unchanged.
template <class T>
int LoadDatabaseFile(cVector<T>& v, const char* pszPath)
{
    cFileReader file;
    if (!file.Open(pszPath)) return 0;
    cVector<T> read = v;
    read.Read(file);
    if (!file.Close()) return 0;
    v.swap(read);
    return 1;
}

// Writes a database file; 0 when it cannot be written (the old file is kept).
template <class T>
int SaveDatabaseFile(const cVector<T>& v, const char* pszPath)
{
    cFileWriter file;
    if (!file.Open(pszPath)) return 0;
    v.Write(file);
    return file.Close();
}

class cEdDatabase : public cRecord {
    RECORD_LAYOUTS(cEdDatabase)

public:
    cVector<cEdAnimeSet> m_vAnimeSet;
    cVector<cEdAnime> m_vAnime;
    cVector<cEdBmp_CharaExc> m_vBmpCharaExc;
    cVector<cEdSwordType> m_vSwordType;
    cVector<cEdEffect> m_vEffect;
    cVector<cEdCharaEffect> m_vCharaEffect;
    cVector<cEdScrEffect> m_vScrEffect;
    cVector<cEdPicture> m_vPicture;
    cVector<cEdSound> m_vSound;
    cVector<cEdBgm> m_vBgm;
    // The Game's spare copies of CharaEffect and ScrEffect, from which the templates for
    // reversed play are built (with start and end swapped). Not stored.
    cVector<cEdCharaEffect> m_vCharaEffectSpare;
    cVector<cEdScrEffect> m_vScrEffectSpare;

    // Which program loads: the Editor falls back to default\ and built-in defaults and
    // writes the data\ copy; the Game reads data\ only and fails at the first missing file.
    enum eLoadForm { kEditorLoad, kGameLoad };

    cEdDatabase() { SetDefault(); }
    void SetDefault();
    void RegisterFields(int) override { ResetFields(); }
    int LoadAllDatabases(eLoadForm form);
    // Writes the ten files, each through the safe save; 1 when every file was written. The
    // paths of files that could not be written are appended to pFailed when given.
    int SaveAllDatabases(std::vector<std::string>* pFailed = nullptr);
    void ResetEffectNone();
    // The display time of sword type n: the sum of its positions' times, held at 9999 once
    // it passes it; 0 for a number outside the database.
    int SwordTypeTime(int nIndex) const;
    // CharaEffect into the first spare table, ScrEffect into the second.
    void CopySpareEffectTables();

    // Calls f(list, file name, default entry count) for the ten lists in member order.
    template <class F>
    void ForEachList(F f)
    {
        f(m_vAnimeSet, "AnimeSet.dat", 1);
        f(m_vAnime, "Anime.dat", 2);
        f(m_vBmpCharaExc, "Bmp_CharaExc.dat", 2);
        f(m_vSwordType, "SwordType.dat", 1);
        f(m_vEffect, "Effect.dat", 2);
        f(m_vCharaEffect, "CharaEffect.dat", 2);
        f(m_vScrEffect, "ScrEffect.dat", 2);
        f(m_vPicture, "Picture.dat", 2);
        f(m_vSound, "Sound.dat", 2);
        f(m_vBgm, "Bgm.dat", 2);
    }
};

extern cEdDatabase g_Database;

// "data\database\" and "default\database\" with a file name.
std::string DatabaseDataPath(const char* pszFileName);
std::string DatabaseDefaultPath(const char* pszFileName);
