// The Game's side of the stage scene's host: the scene manager's frame services, the
// player's input, options and the window thread's requests.
#pragma once

#include "stage_host.h"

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
    void EnterRankName(cString& strName) override;
};

extern cGameStageHost g_GameStageHost;
