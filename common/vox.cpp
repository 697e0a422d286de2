/*
 * Owns the run-time loaded player library and the player objects made by its CreateVox export,
 * with m_nPlaying marking the one that sounds. Init must succeed before Create gives players; Play
 * and Stop go through each player's operation table, and Release undoes both.
 */
#include "vox.h"

#include "msgbox.h"

int cVox::Init(const char* pszLibrary)
{
    ReleasePlayers();
    if (m_hModule) return 1;
    m_hModule = LoadLibraryA(pszLibrary);
    if (m_hModule) {
        m_pfnCreate = reinterpret_cast<CREATEVOX>(reinterpret_cast<void*>(GetProcAddress(m_hModule, "CreateVox")));
    }
    if (!m_pfnCreate) {
        // A library without the export is unloaded, so a later Init loads it afresh.
        if (m_hModule) FreeLibrary(m_hModule);
        m_hModule = nullptr;
        ErrorMsg("oggの初期化に失敗！");
        return 0;
    }
    return 1;
}

void cVox::ReleasePlayers()
{
    for (VOXPLAYER* pPlayer : m_players) pPlayer->pOps->Release(pPlayer);
    m_players.clear();
    m_nPlaying = -1;
}

int cVox::Create(int n)
{
    ReleasePlayers();
    if (!m_pfnCreate) return 0;
    // Players made before a failing one stay in the vector; n of 0 or less leaves no players and
    // returns 1.
    for (int i = 0; i < n; ++i) {
        VOXPLAYER* pPlayer = m_pfnCreate();
        if (!pPlayer) {
            OutOfMemory();
            return 0;
        }
        m_players.push_back(pPlayer);
    }
    return 1;
}

int cVox::Play(int nIndex, const char* pszFile, BOOL bLoop)
{
    if (!pszFile || !*pszFile) return 0;
    // Stop runs before the index check, so even an invalid index silences the current music.
    Stop();
    if (nIndex < 0 || static_cast<size_t>(nIndex) >= m_players.size()) return 0;
    VOXPLAYER* pPlayer = m_players[nIndex];
    pPlayer->pOps->Reset(pPlayer);
    // After a failed Load, m_nPlaying stays -1 from the Stop above.
    if (!pPlayer->pOps->Load(pPlayer, pszFile)) return 0;
    pPlayer->pOps->SetLoopCount(pPlayer, bLoop ? VOX_LOOP_ENDLESS : 0);
    pPlayer->pOps->Play(pPlayer);
    m_nPlaying = nIndex;
    return 1;
}

void cVox::Stop()
{
    if (m_nPlaying < 0) return;
    VOXPLAYER* pPlayer = m_players[m_nPlaying];
    pPlayer->pOps->Stop(pPlayer);
    m_nPlaying = -1;
}

int cVox::Release()
{
    ReleasePlayers();
    m_pfnCreate = nullptr;
    if (!m_hModule) return 0;
    FreeLibrary(m_hModule);
    m_hModule = nullptr;
    return 1;
}
