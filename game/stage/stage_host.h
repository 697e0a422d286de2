// What the stage scene takes from the Game around it: the frame loop's services (pacing,
// lost surfaces, input, the present), how the game is played and the hand-over to the next
// scene. The Game installs its own host at start-up; until then, and in tests that install
// none, the do-nothing host below answers.
#pragma once

#include <windows.h>

#include "containers.h"
#include "cstring.h"
#include "cursorstack.h"
#include "input_state.h"
#include "surface.h"

class cEdStage;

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
    // One step of the screen fade in or out: TRUE once it is complete.
    virtual BOOL FadeInStep() { return TRUE; }
    virtual BOOL FadeOutStep() { return TRUE; }
    // The back buffer filled with palette colour 16.
    virtual void ClearScreen() {}
    // The menu cursors.
    virtual cCursorStack& Cursor() { return m_Cursor; }
    // A menu of the System texts nFirst .. nFirst + nCount - 1 with a cursor column: the
    // System text window with its left edge at x and its first row at y.
    virtual void DrawMenu(int, int, int, int) {}
    // A text of the 16-dot font at (x, y).
    virtual void DrawText(int, int, const char*) {}

    // The stage scene's pictures: everything, or with bAgain (the scene follows itself) the
    // backgrounds only. FALSE when a picture could not be loaded.
    virtual BOOL LoadStagePictures(BOOL) { return TRUE; }
    // The scene before the current one.
    virtual int PrevScene() { return -1; }
    // The stage scene hands over: the next scene is requested and the stage becomes the
    // previous scene.
    virtual void HandOver(int) {}
    // Free play of a single stage file starts again from the file (its failure closes the
    // Game).
    virtual void RestartFreePlay() {}

    // How the game is played: the game mode (the title's entry, eGameMode), a stage file
    // played directly (test play or the FreeStage setting), and started by the Editor.
    virtual int GameMode() { return 0; }
    virtual BOOL IsSingleStage() { return FALSE; }
    virtual BOOL IsByEditor() { return FALSE; }
    // The title menu's cursor entry.
    virtual void SetMenuChoice(int) {}
    // The record kind (rankings, saves, the retry rule) and
    // whether rankings are on for it.
    virtual int RecordKind() { return 0; }
    virtual BOOL RankingOn() { return FALSE; }
    // The player's ranking registration mode (0..3) and fixed registration name.
    virtual int RankingMode() { return 0; }
    virtual cString FixedRankName() { return cString(); }
    // The name-entry dialog on the window thread edits strName; returns when it closed.
    virtual void EnterRankName(cString&) {}

    // Loads a stage file of a sequence as the live stage: FALSE, after the loader's message,
    // when it cannot be played. Closing the Game then is the caller's part.
    virtual BOOL LoadStageFile(const char*) { return FALSE; }
    // Both replay records start afresh.
    virtual void ResetReplays() {}
    // The stage as read from its file (every try starts from it); without a Game, the live
    // stage itself.
    virtual cEdStage& LoadedStage();
    // A replay starts again: its file read again into the replay, the stages and the
    // progress record (FALSE when it cannot be read: everything stays), playback at its
    // first frame. Its seed.
    virtual BOOL RereadReplay() { return TRUE; }
    virtual int ReplaySeed() { return 0; }
    // A recorded try begins with the seed: the previous slot takes the current one.
    virtual void BeginRecordedTry(int) {}
    // A replay's next frame into words (direction, buttons): 1 when it has ended.
    virtual int ReplayFrame(short*) { return 1; }
    // A played frame's words appended to the current replay record.
    virtual void RecordFrame(const short*) {}
    // The frame pacing takes the stage's frame rate.
    virtual void SetFrameRate(int) {}
    // Writes the challenge progress.
    virtual void SaveChallenge() {}

private:
    cVector<cInputState> m_Inputs;

    cCursorStack m_Cursor;
};

// The host in use; never null.
extern cStageHost* g_pStageHost;
