// A project folder in a temporary folder, made the current folder for the test.
#pragma once

#include <windows.h>

#include <memory>
#include <string>

#include "report_fixture.h"
#include "temp_folder.h"

class ProjectFolderFixture : public ReportFixture {
protected:
    void SetUp() override
    {
        ReportFixture::SetUp();
        m_pCurrent.reset(new ScopedCurrentFolder(m_folder.Path()));
        for (const char* pszFolder : {"data", "data\\database", "data\\work", "default", "default\\database"})
            CreateDirectoryA(pszFolder, nullptr);
    }
    void TearDown() override
    {
        m_pCurrent.reset();
        ReportFixture::TearDown();
    }

    std::unique_ptr<ScopedCurrentFolder> m_pCurrent;
};
