// What the stage scene takes from the Game around it: the frame loop's services (pacing,
// lost surfaces, input, the present), how the game is played and the hand-over to the next
// scene. The Game installs its own host at start-up; until then, and in tests that install
// none, the do-nothing host below answers.
#pragma once

#include <windows.h>

#include "containers.h"
#include "cstring.h"
#include "input_state.h"
#include "surface.h"

class cStageHost {
public:
    cStageHost() : m_Inputs(1, cInputState()) {}
    virtual ~cStageHost() = default;

    // The players' input states, element 0 = player 1.
    virtual cVector<cInputState>& Inputs();
    // The Game is the active application.
    virtual BOOL IsAppActive() { return TRUE; }
    // With frame pacing on, waits for the next frame tick.
    virtual void WaitFrame() {}
    // Restores lost surfaces; FALSE when they could not be restored.
    virtual BOOL RestoreSurfaces() { return TRUE; }
    // Reads the keyboard and joysticks into the input states.
    virtual void ReadInput(cVector<cInputState>&) {}
    // The surface a frame is drawn into.
    virtual DDSURFACEDATA* BackBuffer() { return nullptr; }
    // Shows the drawn frame.
    virtual void Present() {}
    // The replay-save keys F1/F2: 1 when a save was carried out.
    virtual int ReplaySaveKeys() { return 0; }

    // How the game is played: the record kind (rankings, saves, the retry rule) and
    // whether rankings are on for it.
    virtual int RecordKind() { return 0; }
    virtual BOOL RankingOn() { return FALSE; }
    // The player's ranking registration mode (0..3) and fixed registration name.
    virtual int RankingMode() { return 0; }
    virtual cString FixedRankName() { return cString(); }
    // The name-entry dialog on the window thread edits strName; returns when it closed.
    virtual void EnterRankName(cString&) {}

private:
    cVector<cInputState> m_Inputs;
};

// The host in use; never null.
extern cStageHost* g_pStageHost;
