// A full-screen display on one back end and depth with a test character sheet, mark sheet,
// gauge picture and the work surfaces as system pictures, CharaEffect entries 1 .. 16 of
// kinds 1 .. 16, and a stage for characters drawn from the sheet. For the device tests and
// the drawing benchmark.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "actor_fixture.h"
#include "database.h"
#include "display_fixture.h"
#include "pic_source.h"
#include "system.h"

// The character sheet's cell 0: red on the left half, blue on the right, the colour key in
// its top-left 4 x 4 corner; the other facing's cell is green. The mark sheet: a yellow
// 8 x 8 square in the middle of each cell. The gauge picture: its rows from 128 in 16s
// (background white, bar green, low bar yellow, loss red, gain blue). The item sheet is
// white but for the key corner of each cell, the shot sheets yellow. At 8 bits every blend
// gives yellow.
// A picture of the test palette's indices by the rule, written as the file and loaded with
// the colour key, its row asking for the memory nMemory (0 video, 1 system).
bool LoadTestPicture(DDSURFACEDATA* lpSD, const char* pszFile, int w, int h,
                     const std::function<BYTE(int, int)>& index, int nMemory);

// A back end and depth the characters are drawn on, and the four of them.
struct DepthCase {
    int nMode;
    int nBpp;
    const char* pszName;
};
extern const DepthCase kCharaDepths[4];
inline std::string DepthCaseName(const ::testing::TestParamInfo<DepthCase>& info)
{
    return info.param.pszName;
}

class cCharaScreen {
public:
    cCharaScreen() = default;
    ~cCharaScreen();
    cCharaScreen(const cCharaScreen&) = delete;
    cCharaScreen& operator=(const cCharaScreen&) = delete;

    // False when the display or a picture could not be made. Windowed: 640 x 480 in the
    // test window at the desktop's depth.
    bool Start(int nMode, int nBpp, const char* pszTitle, BOOL bWindowed = FALSE);
    // A computer character showing cell 0 of the sheet.
    cComChara& AddChara();
    // The character's picture at (x, y) of the screen at scale S.
    void Place(cChara& c, int S, int x, int y) const;

    std::unique_ptr<TestDisplay> m_display;
    DDSURFACEDATA m_sys[69];
    std::unique_ptr<cActorStage> m_pStage;

private:
    bool m_bStarted = false;
    int m_nSerial = 10;
    PICSHEETS m_savedSheets;
    cEdDatabase m_savedDb;
    cEdSystem m_savedSystem;
};
