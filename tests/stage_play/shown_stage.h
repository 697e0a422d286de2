// The sample project written into a shown test window's folder, its play data loaded and the
// graphics layer brought up on the case's back end with the project's palette and system
// pictures, for stages played through the Game's scene manager on a display.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <vector>

#include "database.h"
#include "display_fixture.h"
#include "palette.h"
#include "stage_play.h"
#include "temp_folder.h"

// The pixels of a screen rectangle of the frame about to be shown, row by row.
std::vector<DWORD> ShownPixels(int x, int y, int w, int h);

class ShownStageTest : public ::testing::TestWithParam<BackEndCase> {
protected:
    void SetUp() override;
    void TearDown() override;

    std::unique_ptr<TestDisplay> m_display;
    std::unique_ptr<ScopedCurrentFolder> m_sample;
    std::unique_ptr<cStagePlay> m_play;
    cEdDatabase m_savedDb;
    cEdPalette m_savedPalette;
    bool m_bLayer = false;
};

// Both back ends, named for the test names.
extern const BackEndCase kShownBackEnds[2];
