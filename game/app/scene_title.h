// The title scene: the title picture with the title menu (the System's captions in a text
// window, or the bands of GameMode.bmp), from which every kind of play starts, and the list
// of story slots to continue from.
#pragma once

#include <vector>

#include "front_scene.h"

// Title menu entries.
enum eTitleEntry {
    kTitleNewGame = 0,
    kTitleContinue = 1,
    kTitleChallenge = 2,
    kTitleFree = 3,
    kTitleReplay = 4,
    kTitleOptions = 5,
    kTitleQuit = 6,
};

// States of the title scene.
enum eTitleState { kTitleFadeIn = 0, kTitleMenu = 1, kTitleSlotList = 2, kTitleExit = 3 };

class cSceneTitle : public cFrontScene {
public:
    cSceneTitle();
    void Init() override;

    // The visible entries' numbers and the menu's left edge.
    const std::vector<int>& Entries() const { return m_vEntries; }
    int MenuX() const { return m_nMenuX; }

private:
    void MenuStep();
    void SlotListStep();
    void Choose(int nEntry);
    void ChooseSlot(int nSlot);
    void DrawScreen() override;
    void RedrawWorkSurfaces() override { DrawMenuSurface(); }
    void DrawMenuSurface();
    void DrawSlotScreen();

    std::vector<int> m_vEntries;
    int m_nMenuX;
    int m_nSlotTop = 0;
};
