// A fresh sample project in the test's temporary folder, made the current folder; a test
// changes only what its case needs. Link the test program with the sample library.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "report_fixture.h"
#include "sample.h"
#include "temp_folder.h"

class SampleProjectFixture : public ReportFixture {
protected:
    void SetUp() override
    {
        ReportFixture::SetUp();
        m_project = m_folder / "project";
        const SampleResult result = WriteSample(m_project.c_str(), TitleOggBesideProgram().c_str());
        ASSERT_TRUE(result.bOk) << result.error;
        m_pCurrent.reset(new ScopedCurrentFolder(m_project));
    }
    void TearDown() override
    {
        m_pCurrent.reset();
        ReportFixture::TearDown();
    }

    std::string m_project;  // the sample's folder
    std::unique_ptr<ScopedCurrentFolder> m_pCurrent;
};
