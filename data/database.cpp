#include "database.h"

#include <string>

#include "damaged_file.h"

cEdDatabase g_Database;

std::string DatabaseDataPath(const char* pszFileName)
{
    return std::string("data\\database\\") + pszFileName;
}

std::string DatabaseDefaultPath(const char* pszFileName)
{
    return std::string("default\\database\\") + pszFileName;
}

void cEdDatabase::SetDefault()
{
    Clear();
    // Each list gets its default count of default entries; Anime gets 2, so indexes 0 and 1 below
    // exist.
    ForEachList([](auto& v, const char*, int nDefaultCount) {
        v.clear();
        v.resize(static_cast<size_t>(nDefaultCount));
    });
    m_vAnime[0].m_strName = "なし";
    m_vAnime[1].m_strName = "アクションA";
    m_vCharaEffectSpare.clear();
    m_vScrEffectSpare.clear();
}

int cEdDatabase::SwordTypeTime(int nIndex) const
{
    if (nIndex < 0 || nIndex >= m_vSwordType.GetSize()) return 0;
    int nTime = 0;
    for (const cEdSwordPos& pos : m_vSwordType[static_cast<size_t>(nIndex)].m_vPositions) {
        nTime += pos.m_nTime;
        // The clamp after each add keeps the sum bounded, for example times 6000 and 5000 give
        // 9999 rather than 11000.
        if (nTime > 9999) nTime = 9999;
    }
    return nTime;
}

void cEdDatabase::ResetEffectNone()
{
    // Entry 0 of both lists is the "no effect" entry; a list read empty gets it back.
    if (m_vCharaEffect.empty()) m_vCharaEffect.resize(1);
    if (m_vScrEffect.empty()) m_vScrEffect.resize(1);
    m_vCharaEffect[0].m_nType = 0;
    m_vScrEffect[0].m_nType = 0;
}

void cEdDatabase::CopySpareEffectTables()
{
    m_vCharaEffectSpare.assign(m_vCharaEffect.begin(), m_vCharaEffect.end());
    m_vScrEffectSpare.assign(m_vScrEffect.begin(), m_vScrEffect.end());
}

int cEdDatabase::LoadAllDatabases(eLoadForm form)
{
    bool bFailed = false;
    ForEachList([&](auto& v, const char* pszFileName, int nDefaultCount) {
        if (bFailed) return;
        const std::string dataPath = DatabaseDataPath(pszFileName);
        if (LoadDatabaseFile(v, dataPath.c_str())) return;
        if (form == kGameLoad) {
            ErrorMsgf("%s のロードに失敗！", dataPath.c_str());
            bFailed = true;
            return;
        }
        if (!LoadDatabaseFile(v, DatabaseDefaultPath(pszFileName).c_str()))
            v.resize(static_cast<size_t>(nDefaultCount));
        if (KeepDamagedFile(dataPath.c_str())) SaveDatabaseFile(v, dataPath.c_str());
    });
    // A failed Game load returns at once, without ResetEffectNone, and its lists may be partly
    // read.
    if (bFailed) return 0;
    ResetEffectNone();
    return 1;
}

int cEdDatabase::SaveAllDatabases(std::vector<std::string>* pFailed)
{
    ResetEffectNone();
    int nResult = 1;
    ForEachList([&](auto& v, const char* pszFileName, int) {
        const std::string path = DatabaseDataPath(pszFileName);
        if (SaveDatabaseFile(v, path.c_str())) return;
        nResult = 0;
        if (pFailed) pFailed->push_back(path);
    });
    return nResult;
}
