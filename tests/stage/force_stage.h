// A stage of forces for the death and hit tests: player 1 of force 0, computer characters
// and shots of any force put into their force lists, active and on screen, with 32 x 32 hit
// boxes where they stand. Sound requests are recorded.
#pragma once

#include <gtest/gtest.h>

#include "actor_fixture.h"
#include "main_window_recorder.h"
#include "shot_obj.h"
#include "stage.h"
#include "system.h"

class ForceStage : public ::testing::Test {
protected:
    ForceStage();
    ~ForceStage() override;

    // A computer character of force nForce at (x, y), active and on screen.
    cComChara& AddChara(int nForce, double x, double y, int nHp = 10);
    // A 16 x 16 shot (bSword: a sword) of force nForce at (x, y) with power nPower, on screen.
    cShotObj& AddShot(int nForce, double x, double y, int nPower, BOOL bSword = FALSE);
    // Puts the character at (x, y) with both hit boxes on its 32 x 32 box.
    static void Place(cChara& chara, double x, double y);
    // The system sounds requested since the last call, blank-separated.
    std::string Sounds();
    cSceneStage& Scene() { return m_Stage.m_Scene; }

    cActorStage m_Stage;
    MainWindowRecorder m_Window;
    cPlayer* m_pPlayer = nullptr;
    int m_nSerial = 10;

private:
    const cEdSystem m_SavedSystem = g_System;
    const cEdStage m_SavedStage = g_Stage;
};
