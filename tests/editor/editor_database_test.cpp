// The real Editor's database window on a copy of the sample: it opens from the stage-edit
// window's command in place of the other windows; OK saves what the pages show into all ten
// database files, Cancel writes nothing; a file that cannot be written and a special bitmap
// that cannot be loaded are reported while the other files are still written.
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include <map>
#include <string>

#include "database.h"
#include "editor_driver.h"
#include "file_bytes.h"
#include "sample.h"
#include "temp_folder.h"

namespace {

int AnswerDatabaseBoxes(const std::string& caption)
{
    if (caption == "終了確認") return IDYES;
    if (caption == "エラー") return IDOK;
    return 0;  // the Editor's own windows and the database window
}

class EditorDatabaseTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_pFolder = new TempFolder;
        ASSERT_TRUE(WriteSample(s_pFolder->Path().c_str(), TitleOggBesideProgram().c_str()).bOk);
        s_pEditor = new EditorProcess(s_pFolder->Path(), AnswerDatabaseBoxes);
    }
    static void TearDownTestSuite()
    {
        delete s_pEditor;
        delete s_pFolder;
    }
    void SetUp() override
    {
        m_hStage = s_pEditor->StageWindow();
        ASSERT_NE(m_hStage, nullptr);
        m_nBoxes = s_pEditor->Boxes().size();
    }

    static std::string DataPath(const char* pszName) { return *s_pFolder / DatabaseDataPath(pszName); }

    std::map<std::string, Bytes> DatabaseFiles()
    {
        std::map<std::string, Bytes> files;
        cEdDatabase().ForEachList([&](auto&, const char* pszName, int) { files[pszName] = ReadAllBytes(DataPath(pszName)); });
        return files;
    }

    // Opens the window with the stage-edit window's command; the sheet.
    HWND Open()
    {
        SendCommand(m_hStage, 40063);
        HWND hSheet = s_pEditor->WaitForWindow("#32770", "データベース");
        EXPECT_NE(hSheet, nullptr);
        EXPECT_FALSE(IsWindowVisible(m_hStage));
        return hSheet;
    }
    static HWND Page(HWND hSheet, int nTab)
    {
        SendMessageA(hSheet, PSM_SETCURSEL, static_cast<WPARAM>(nTab), 0);
        HWND hPage = reinterpret_cast<HWND>(SendMessageA(hSheet, PSM_GETCURRENTPAGEHWND, 0, 0));
        Sync(hPage);
        return hPage;
    }
    static void SetText(HWND hPage, int nId, const char* pszText)
    {
        SendMessageA(GetDlgItem(hPage, nId), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(pszText));
        Sync(hPage);
    }
    static void Click(HWND hPage, int nId)
    {
        SendMessageA(GetDlgItem(hPage, nId), BM_CLICK, 0, 0);
        Sync(hPage);
    }
    // Closes the sheet with one of its buttons and waits until the windows are back.
    void Close(HWND hSheet, int nButton)
    {
        PostMessageA(hSheet, PSM_PRESSBUTTON, static_cast<WPARAM>(nButton), 0);
        EXPECT_TRUE(EditorProcess::WaitUntil([&] { return !IsWindow(hSheet); }, 15000));
        EXPECT_TRUE(EditorProcess::WaitUntil([&] { return IsWindowVisible(m_hStage) != FALSE; }));
        EXPECT_TRUE(IsWindowEnabled(m_hStage));
    }
    std::vector<SeenMessageBox> NewBoxes()
    {
        const std::vector<SeenMessageBox> boxes = s_pEditor->Boxes();
        return std::vector<SeenMessageBox>(boxes.begin() + static_cast<long>(m_nBoxes), boxes.end());
    }

    static TempFolder* s_pFolder;
    static EditorProcess* s_pEditor;
    HWND m_hStage = nullptr;
    size_t m_nBoxes = 0;
};
TempFolder* EditorDatabaseTest::s_pFolder = nullptr;
EditorProcess* EditorDatabaseTest::s_pEditor = nullptr;

TEST_F(EditorDatabaseTest, CancelWritesNoFile)
{
    const std::map<std::string, Bytes> before = DatabaseFiles();
    HWND hSheet = Open();
    HWND hAnimeSet = Page(hSheet, 0);
    SetText(hAnimeSet, 1002, "取り消す");
    Click(hAnimeSet, 1066);
    HWND hBgm = Page(hSheet, 3);
    SetText(hBgm, 1002, "取り消す");
    Close(hSheet, PSBTN_CANCEL);
    EXPECT_EQ(DatabaseFiles(), before);
    EXPECT_TRUE(NewBoxes().empty()) << DescribeBoxes(NewBoxes());
}

TEST_F(EditorDatabaseTest, OkSavesWhatThePagesShow)
{
    HWND hSheet = Open();
    HWND hAnimeSet = Page(hSheet, 0);
    SetText(hAnimeSet, 1002, "歩き");
    SetText(hAnimeSet, 1201, "3");
    HWND hBgm = Page(hSheet, 3);
    const int nShown = static_cast<int>(SendDlgItemMessageA(hBgm, 1198, LB_GETCOUNT, 0, 0)) - 1;
    Click(hBgm, 1066);
    Click(hBgm, 14390);
    SetText(hBgm, 1003, "bgm\\Stage1.ogg");
    char szName[64] = "";
    GetDlgItemTextA(hBgm, 1002, szName, sizeof(szName));
    EXPECT_STREQ(szName, "Stage1");
    Close(hSheet, PSBTN_OK);
    EXPECT_TRUE(NewBoxes().empty()) << DescribeBoxes(NewBoxes());

    cVector<cEdAnimeSet> sets;
    ASSERT_EQ(LoadDatabaseFile(sets, DataPath("AnimeSet.dat").c_str()), 1);
    ASSERT_GE(sets.size(), 1u);
    EXPECT_STREQ(sets[0].m_strName.GetStr(), "歩き");
    EXPECT_EQ(sets[0].m_nFlyShift, 3);
    cVector<cEdBgm> bgms;
    ASSERT_EQ(LoadDatabaseFile(bgms, DataPath("Bgm.dat").c_str()), 1);
    ASSERT_EQ(bgms.GetSize(), nShown + 2);
    EXPECT_STREQ(bgms.back().m_strName.GetStr(), "Stage1");
    EXPECT_STREQ(bgms.back().m_strPath.GetStr(), "bgm\\Stage1.ogg");
    EXPECT_EQ(bgms.back().m_bSameAsFile, 1);
    // Every file is written, from version 410 on.
    for (const auto& file : DatabaseFiles()) {
        ASSERT_GE(file.second.size(), 4u) << file.first;
        EXPECT_EQ(file.second[0] | file.second[1] << 8, 410) << file.first;
    }
}

TEST_F(EditorDatabaseTest, FailedWriteAndMissingBitmapAreReportedTheOtherFilesAreWritten)
{
    // A folder in the file's place cannot be replaced.
    const std::string blocked = DataPath("Sound.dat");
    ASSERT_TRUE(DeleteFileA(blocked.c_str()));
    ASSERT_TRUE(CreateDirectoryA(blocked.c_str(), nullptr));
    HWND hSheet = Open();
    HWND hCharaBmp = Page(hSheet, 2);
    SetText(hCharaBmp, 1002, "ボス");
    SetText(hCharaBmp, 1003, "bmp\\chara_sp\\Missing.bmp");
    Close(hSheet, PSBTN_OK);

    ASSERT_TRUE(s_pEditor->WaitForBoxes(m_nBoxes + 3));
    // The loader's message, the page's, then the failed save naming the file.
    std::string texts;
    for (const SeenMessageBox& box : NewBoxes()) texts += box.text + "\n";
    const size_t nLoad = texts.find("bmp\\chara_sp\\Missing.bmp の読み込みに失敗！");
    const size_t nMaking = texts.find("キャラの専用bmpの生成に失敗しました！");
    const size_t nSave = texts.find("data\\database\\Sound.dat");
    ASSERT_NE(nLoad, std::string::npos) << texts;
    ASSERT_NE(nMaking, std::string::npos) << texts;
    ASSERT_NE(nSave, std::string::npos) << texts;
    EXPECT_LT(nLoad, nMaking);
    EXPECT_LT(nMaking, nSave);
    EXPECT_TRUE(GetFileAttributesA(blocked.c_str()) & FILE_ATTRIBUTE_DIRECTORY);
    cVector<cEdBmp_CharaExc> bitmaps;
    ASSERT_EQ(LoadDatabaseFile(bitmaps, DataPath("Bmp_CharaExc.dat").c_str()), 1);
    ASSERT_GE(bitmaps.size(), 2u);
    EXPECT_STREQ(bitmaps[1].m_strPath.GetStr(), "bmp\\chara_sp\\Missing.bmp");
}

}  // namespace
