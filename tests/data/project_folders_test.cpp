/*
 * Checks CreateDefaultData, which makes the data folder from the default folder after asking, and
 * the calls that create the start-up folders. Each test works in a fresh temporary folder made
 * current, and MessageBoxWatcher answers any message box with a fixed button and records it.
 */
#include <gtest/gtest.h>

#include "file_bytes.h"
#include "message_box_watcher.h"
#include "project_paths.h"
#include "temp_folder.h"

namespace {

// True only for an existing folder; a missing path gives INVALID_FILE_ATTRIBUTES.
bool IsFolder(const std::string& path)
{
    const DWORD dwAttr = GetFileAttributesA(path.c_str());
    return dwAttr != INVALID_FILE_ATTRIBUTES && (dwAttr & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace

TEST(ProjectFolders, ExistingDataIsLeftAloneAndNoDefaultMeansNoData)
{
    TempFolder folder;
    ScopedCurrentFolder inFolder(folder.Path());
    MessageBoxWatcher watcher(IDYES);
    // With neither data nor default present nothing can be made, and the result is 0.
    EXPECT_EQ(CreateDefaultData(nullptr), 0);  // neither folder
    CreateDirectoryA("data", nullptr);
    CreateDirectoryA("default", nullptr);
    WriteAllBytes("default\\System.dat", ByteWriter().Int(410).Get());
    // An existing data folder gives 1 with nothing copied and no question shown.
    EXPECT_EQ(CreateDefaultData(nullptr), 1);
    EXPECT_FALSE(FileExists("data\\System.dat"));
    EXPECT_TRUE(watcher.Seen().empty());
}

TEST(ProjectFolders, MissingDataIsCopiedFromDefaultAfterTheQuestion)
{
    TempFolder folder;
    ScopedCurrentFolder inFolder(folder.Path());
    CreateDirectoryA("default", nullptr);
    CreateDirectoryA("default\\database", nullptr);
    WriteAllBytes("default\\database\\Sound.dat", ByteWriter().Int(410).Int(0).Get());
    {
        // Answering No gives 0 and no data folder.
        MessageBoxWatcher no(IDNO);
        EXPECT_EQ(CreateDefaultData(nullptr), 0);
        EXPECT_FALSE(IsFolder("data"));
    }
    MessageBoxWatcher yes(IDYES);
    EXPECT_EQ(CreateDefaultData(nullptr), 1);
    ASSERT_EQ(yes.Seen().size(), 1u);
    EXPECT_EQ(yes.Seen()[0].caption, "デフォルトデータ作成の確認");
    // The copy reaches files in subfolders of default.
    EXPECT_EQ(ReadAllBytes("data\\database\\Sound.dat"), ReadAllBytes("default\\database\\Sound.dat"));
}

TEST(ProjectFolders, StartUpFoldersAreCreated)
{
    TempFolder folder;
    ScopedCurrentFolder inFolder(folder.Path());
    CreateEditorFolders();
    CreateProjectFolders();
    for (const char* pszFolder : {"e_data", "e_bmp", "user_data\\rpl4", "data\\stg4\\old_ver", "data\\plt4", "bmp\\hbt", "bgm"})
        EXPECT_TRUE(IsFolder(pszFolder)) << pszFolder;
}
