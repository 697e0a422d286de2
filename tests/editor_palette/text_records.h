// The project records the summaries and sentences read (databases, both palettes, both
// variable lists), filled with a few named entries for a test and restored afterwards.
#pragma once

#include <memory>

#include "command.h"
#include "report_fixture.h"
#include "saved_project_records.h"

class TextRecordsTest : public ReportFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // A command of a kind with its kind's parameter count, all 0.
    static cEdCommand Command(int nKind, int bItemCmd = 0);
    // The row text of a command list.
    static std::string Summary(const cEdCommand& cmd);
    // No index went outside a list: no report line and no close request.
    void ExpectNoBadIndex();

private:
    std::unique_ptr<SavedProjectRecords> m_pSaved;
    cVector<cEdBlock> m_vStageBlocks;
    cVector<cEdChara> m_vStageCharas;
    cVector<cEdItem> m_vStageItems;
    cVector<cEdValInfo> m_vStageVars;
};
