// The Game's side of the stage scene's host: the scene manager's frame services, the
// player's input, options and the window thread's requests.
#pragma once

#include "stage_host.h"

// The Game's host for the stage scene has no data of its own: each override forwards to a global,
// such as the scene manager, g_Option, the replay slots or g_StageLoaded.
class cGameStageHost : public cStageHost {
public:
    cVector<cInputState>& Inputs() override;
    BOOL IsAppActive() override;
    void WaitFrame() override;
    BOOL RestoreSurfaces() override;
    void ReadInput(cVector<cInputState>& inputs) override;
    DDSURFACEDATA* BackBuffer() override;
    void Present() override;
    int ReplaySaveKeys() override;
    int RecordKind() override;
    BOOL RankingOn() override;
    int RankingMode() override;
    cString FixedRankName() override;
    // The name argument is unused here, because the name-entry dialog edits the stage scene's name
    // field itself.
    void EnterRankName(cString& strName) override;
    BOOL FadeInStep() override;
    BOOL FadeOutStep() override;
    void ClearScreen() override;
    cCursorStack& Cursor() override;
    void DrawMenu(int x, int y, int nFirst, int nCount) override;
    void DrawText(int x, int y, const char* pszText) override;
    // GameMode gives the scene manager's menu choice, while RecordKind gives its game mode; the
    // two are separate fields.
    int GameMode() override;
    BOOL IsSingleStage() override;
    BOOL IsByEditor() override;
    void SetMenuChoice(int nChoice) override;
    BOOL LoadStageFile(const char* pszPath) override;
    void ResetReplays() override;
    cEdStage& LoadedStage() override;
    BOOL RereadReplay() override;
    int ReplaySeed() override;
    void BeginRecordedTry(int nSeed) override;
    void SetFrameRate(int nFps) override;
    int ReplayFrame(short* pWords) override;
    void RecordFrame(const short* pWords) override;
    void SaveChallenge() override;
    // TRUE reloads only the again picture list; FALSE also rebuilds the shot sheets and the
    // character, sword and effect pictures.
    BOOL LoadStagePictures(BOOL bAgain) override;
    int PrevScene() override;
    // The previous scene is set to kSceneStage, and the named scene runs next.
    void HandOver(int nNextScene) override;
    void RestartFreePlay() override;
};

extern cGameStageHost g_GameStageHost;
