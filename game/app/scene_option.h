// The options scene, opened from the title: the player's options listed on one panel, each
// changed with up and down and in force at once where it can be; cancel while editing brings
// the old value back. Leaving restarts or stops the music and saves the options.
#pragma once

#include <vector>

#include "front_scene.h"

// States of the options scene.
enum eOptionState { kOptionFadeIn = 0, kOptionStep = 1, kOptionExit = 2 };

class cSceneOption : public cFrontScene {
public:
    cSceneOption();
    void Init() override;

    // The visible entries' numbers, in row order.
    const std::vector<int>& Entries() const { return m_vEntries; }
    // The entry being edited, -1 while a row is being chosen.
    int EditedEntry() const { return m_nWork == kEditing ? m_nEntry : -1; }

private:
    enum { kStart = 0, kChoosing = 1, kEditing = 2 };

    void Step();
    void ChooseStep();
    void EditStep();
    void Choose(int nEntry);
    void DrawScreen() override;
    void RedrawWorkSurfaces() override { DrawPanel(); }
    void DrawPanel();
    // While editing: the row cursor at the row, the value cursor before the value.
    void DrawEditCursors();
    // Music by the options, then the options saved (a failure leaves them in force).
    void OnFadedOut() override;

    std::vector<int> m_vEntries;
    int m_nEntry = 0;
    int m_nBefore = 0;
};
