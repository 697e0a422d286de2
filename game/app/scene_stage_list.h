// The challenge world list: one row per world that may be played, with its cleared mark and
// best score, the total score and, on request, the ranking of the selected world; deciding
// a row plays that world's first stage.
#pragma once

#include "front_scene.h"

// States of the challenge world list.
enum eStageListState { kStageListFadeIn = 0, kStageListList = 1, kStageListExit = 2 };

// The rows the list offers: every world when all are selectable from the start, else the
// worlds opened so far.
int ChallengeRowCount();
// The rows shown from the first visible row: at most ten.
int VisibleChallengeRows(int nRows, int nTop);

class cSceneStageList : public cFrontScene {
public:
    cSceneStageList();
    void Init() override;

    int Rows() const { return m_nRows; }
    int VisibleRows() const { return m_nVisible; }
    int TopRow() const { return m_nTop; }

private:
    // The list's rows and its visible part for the current first row.
    void CountRows();
    // World w (from 1) becomes the stage named in the progress record, and its ranking is
    // loaded when rankings are on.
    void SelectWorld(int nWorld);
    void StepList();
    // Plays the world of the cursor row, or refuses it when its stage file does not load.
    void Choose();
    void DrawScreen() override;
    void RedrawWorkSurfaces() override { DrawPanel(); }
    void DrawPanel();

    int m_nTop = 0;
    int m_nRows = 0;
    int m_nVisible = 0;
};
