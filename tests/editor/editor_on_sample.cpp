#include "editor_on_sample.h"

#include "sample.h"

TempFolder* EditorOnSample::s_pFolder = nullptr;
EditorProcess* EditorOnSample::s_pEditor = nullptr;

int AnswerQuitAndErrors(const std::string& caption)
{
    if (caption == "終了確認") return IDYES;
    if (caption == "エラー") return IDOK;
    return 0;
}

void EditorOnSample::SetUpTestSuite()
{
    s_pFolder = new TempFolder;
    ASSERT_TRUE(WriteSample(s_pFolder->Path().c_str(), TitleOggBesideProgram().c_str()).bOk);
    s_pEditor = new EditorProcess(s_pFolder->Path(), AnswerQuitAndErrors);
}

void EditorOnSample::TearDownTestSuite()
{
    delete s_pEditor;
    s_pEditor = nullptr;
    delete s_pFolder;
    s_pFolder = nullptr;
}

void EditorOnSample::SetUp()
{
    m_hStage = s_pEditor->StageWindow();
    ASSERT_NE(m_hStage, nullptr);
    m_nBoxes = s_pEditor->Boxes().size();
}
