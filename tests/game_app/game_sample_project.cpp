/*
 * Builds a test project from the generated sample, then adds a windowed System.ini and the program
 * files.
 */
#include <gtest/gtest.h>

#include "game_project.h"
#include "sample.h"

TestProject::TestProject(FromSample sample)
{
    const SampleResult result = WriteSample(m_folder.Path().c_str(), TitleOggBesideProgram().c_str());
    EXPECT_TRUE(result.bOk) << result.error;
    WriteText("System.ini", WindowedIni(sample.nDirect3D));
    CopyProgram();
}
