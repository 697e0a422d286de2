// The save menu, opened from the world map with cancel: saving the story into one of the 99
// slots after a confirmation, auto save on or off, back to the world map, or to the title
// after a confirmation. Each visit starts afresh.
#pragma once

#include <vector>

#include "front_scene.h"

// Save menu entries.
enum eSaveEntry { kSaveEntrySave = 0, kSaveEntryAutoSave = 1, kSaveEntryBack = 2, kSaveEntryToTitle = 3 };

// States of the save menu: a chosen entry n runs state n + 2.
enum eSaveState {
    kSaveFadeIn = 0,
    kSaveMenu = 1,
    kSaveSlots = 2,
    kSaveAutoSave = 3,
    kSaveBack = 4,
    kSaveToTitle = 5,
    kSaveExit = 6,
};

class cSceneSave : public cFrontScene {
public:
    cSceneSave();
    void Init() override;
    void FadeIn() override;
    // The common fade-out and hand-over, the cursor stack kept; the scene then starts again
    // at its next visit.
    void Exit() override;

    const std::vector<int>& Entries() const { return m_vEntries; }
    // The first slot the slot list shows (0-based).
    int SlotTop() const { return m_nSlotTop; }

private:
    void MenuStep();
    void SlotStep();
    void ChooseSlotStep();
    void ConfirmSaveStep();
    void AutoSaveStep();
    void ToTitleStep();
    // Back to the menu from a nested step, its screen drawn.
    void ReturnToMenu();
    // The cursor of a two-row choice at (x, y) moved by this frame's keys: its row.
    int MoveChoiceCursor(int x, int y);
    static int ConfirmX();
    void DrawScreen() override;
    void DrawSlotScreen();
    void DrawConfirmScreen();
    // The screen filled with colour 16, the two game texts from nFirst in a window with a
    // cursor column at (x, y), and the cursor.
    void DrawTextsScreen(int nFirst, int x, int y);
    // Saves the live progress into a slot; a failure plays the refusal and says so.
    static void SaveInto(int nSlot);

    std::vector<int> m_vEntries;
    int m_nSlotTop = 0;
    int m_nSlotRows = 0;
    int m_nChosenSlot = 0;
};
