// The frame the front-end scenes (title, world map, save menu, challenge world list,
// options) share: a table of state handlers whose first entry fades in and whose last fades
// out and hands over, the per-frame entry with the menu input, the common start, the menu
// cursor, work surfaces and the requests to the window thread.
#pragma once

#include <functional>
#include <vector>

#include "containers.h"
#include "input.h"
#include "scene.h"
#include "stage_pictures.h"
#include "sys_pictures.h"

class cEdSysMenuItem;

// One-shot buttons of a scene: decide and cancel, or all four.
constexpr int kLatchDecideCancel = kButtonDecide | kButtonCancel;
constexpr int kLatchFourButtons = kButtonDecide | kButtonCancel | kButtonThird | kButtonFourth;

// Music requests of the scenes (message 1030).
enum eSceneMusic { kMusicTitle = 0, kMusicStory = 1, kMusicChallenge = 2, kMusicOptions = 3 };

// System pictures the scenes draw with (the cursors come from kSysPicAccessory).
enum {
    kSysPicWindow = 45,
    kSysPicTitle = 47,
    kSysPicGameMode = 48,
};

class cFrontScene : public cScene {
public:
    cFrontScene(int nSceneId, int nLatchMask, int nMusic, const PICTURELIST& pictures);
    // Releases the scene's system pictures and work surfaces.
    ~cFrontScene() override;

    // The input, Init on the first frame (a thrown text is logged and closes the Game), then
    // the handler of the current state.
    void Run() override;
    // The music request, the scene's pictures (failure: WM_CLOSE), a fresh cursor, sub-step 0.
    void Init() override;
    // The screen drawn and one fade-in step; state 1 once the fade is complete.
    void FadeIn() override;
    // One fade-out step; once complete the screen cleared, a fresh cursor and the hand-over
    // to the next scene.
    void Exit() override;

    const int m_nSceneId;

protected:
    // Handlers by state: FadeIn first and Exit last; the scene fills the steps between.
    void SetStates(std::vector<std::function<void()>> steps);
    // The scene's full screen into the back buffer.
    virtual void DrawScreen() = 0;
    // At 8 bits the scene redraws its palette-dependent work surfaces before it fades in.
    virtual void RedrawWorkSurfaces() {}
    // Leaving: the next scene requested, then the Exit state.
    void LeaveTo(int nNextScene);
    // Exit's work once the fade-out is complete and the screen cleared, before the cursor is
    // reset and the next scene takes over.
    virtual void OnFadedOut() {}
    // The scene manager runs the next scene from the next frame on.
    void HandOver();
    // The scene's work surfaces made anew: the old ones released, then one per size (with
    // colour key when asked). false (and WM_CLOSE) when one cannot be made.
    static bool MakeWorkSurfaces(const std::vector<SIZE>& sizes, int bColorKey);
    // Player 1's direction bits of this frame (after the auto-repeat) and buttons (after
    // the one-shot latch).
    static short Directions();
    static int Buttons();
    // The cursor cell (sx, sy) of Accessory.bmp, nSize square, at the top cursor.
    static void DrawCursor(int sx, int sy, int nSize);
    // The ranking panel's buttons: C shows or hides the ranking when rankings are on (and
    // hides one left shown when they are off), V steps the shown item when two or more are
    // on. true when the panel must be drawn again.
    static bool StepRankingButtons(int nButtons, bool bRankingOn);

    std::vector<std::function<void()>> m_States;

private:
    const int m_nLatchMask;
    const int m_nMusic;
    const PICTURELIST m_Pictures;
};

// The entry numbers of a System menu whose show flag is set, in order; entry 0 alone when
// none is shown.
std::vector<int> VisibleMenuEntries(const cVector<cEdSysMenuItem>& menu);
// One step of the screen's fade in or out over the whole palette at the scene manager's fade
// time: TRUE once complete.
BOOL FadeScreenIn();
BOOL FadeScreenOut();
