// The save menu and the options scene frame by frame on both back ends.
#include "front_scene_fixture.h"

#include <algorithm>

#include "actor_globals.h"
#include "file_bytes.h"
#include "game_globals.h"
#include "option.h"
#include "option_entries.h"
#include "project_paths.h"
#include "save_data.h"
#include "scene.h"
#include "scene_option.h"
#include "scene_save.h"
#include "scene_title.h"
#include "sound.h"
#include "system.h"

namespace {

// The name-entry dialog's part, as the window thread runs it: the options' name edited.
int EnterXyz(WPARAM)
{
    g_Option.m_strName.Set("XYZ");
    return 1;
}

// A file made read-only and held open without leave to write it, as long as this lives (Wine
// would replace a file that is only read-only).
class ReadOnlyFile {
public:
    explicit ReadOnlyFile(const char* pszPath) : m_path(pszPath)
    {
        SetFileAttributesA(pszPath, FILE_ATTRIBUTE_READONLY);
        m_hFile = CreateFileA(pszPath, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    }
    ~ReadOnlyFile()
    {
        if (m_hFile != INVALID_HANDLE_VALUE) CloseHandle(m_hFile);
        SetFileAttributesA(m_path.c_str(), FILE_ATTRIBUTE_NORMAL);
    }
    bool IsHeld() const { return m_hFile != INVALID_HANDLE_VALUE; }

private:
    std::string m_path;
    HANDLE m_hFile;
};

class SaveOptionScenes : public FrontScene {
protected:
    void SetUp() override
    {
        g_Option.SetDefault();
        FrontScene::SetUp();
        m_pfnSavedNameEntry = g_apfnWindowRequest[0];
        g_apfnWindowRequest[0] = EnterXyz;
        g_SaveData.Reset();
    }
    void TearDown() override
    {
        g_apfnWindowRequest[0] = m_pfnSavedNameEntry;
        g_Option.SetDefault();
        g_SaveData.Reset();
        FrontScene::TearDown();
    }

    cSceneSave* Save() { return dynamic_cast<cSceneSave*>(g_SceneManager.GetScene(kSceneSave)); }
    cSceneOption* Options() { return dynamic_cast<cSceneOption*>(g_SceneManager.GetScene(kSceneOption)); }
    // The scene shown, faded in, with its menu.
    void ToSaveMenu()
    {
        g_SceneManager.m_nScene = kSceneSave;
        for (int i = 0; i < 200 && !(Save() && Save()->m_nState == kSaveMenu); ++i) Frame();
        ASSERT_TRUE(Save() && Save()->m_nState == kSaveMenu);
        Frame();
    }
    void ToOptions()
    {
        g_SceneManager.SetMenuChoice(kTitleOptions);
        g_SceneManager.m_nScene = kSceneOption;
        for (int i = 0; i < 200 && !(Options() && Options()->m_nState == kOptionStep); ++i) Frame();
        ASSERT_TRUE(Options() && Options()->m_nState == kOptionStep);
        Frame();
    }
    void PressTimes(int nTimes, int nDir)
    {
        for (int i = 0; i < nTimes; ++i) Press(nDir);
    }
    // The volume of the first loaded sound's buffer.
    static int FirstSoundVolume()
    {
        for (DSSOUNDDATA& sound : g_Sound)
            if (sound.nCount > 0 && sound.ppBuffers && sound.ppBuffers[0]) return DS_GetVolume(&sound, 0);
        ADD_FAILURE() << "no sound loaded";
        return 1;
    }
    static cSaveData ReadSlot(int nSlot)
    {
        cSaveData read;
        EXPECT_EQ(cSaveData::ReadFile(MakeStoryPath(nSlot).GetStr(), &read), kSaveLoaded) << nSlot;
        return read;
    }

    WINDOWREQUEST m_pfnSavedNameEntry = nullptr;
};

TEST_P(SaveOptionScenes, TheSlotListOpensAtTheCurrentSlotAndTheConfirmationSavesIntoTheChosenSlot)
{
    g_SaveData.m_nSaveSlot = 95;
    g_SaveData.m_nScore = 4321;
    g_SaveData.m_nTotalScore = 120;
    g_System.m_bStoryTotalScore = 1;
    ToSaveMenu();
    ASSERT_FALSE(Requests(kMsgPlayBgm).empty());
    EXPECT_EQ(Requests(kMsgPlayBgm)[0].wParam, 1u);
    EXPECT_EQ(Save()->Entries(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(g_CursorStack.Top().x, 264);
    EXPECT_EQ(g_CursorStack.Top().y, 192);
    Screenshot("savemenu", GetParam().pszName);

    // Slot 96 (index 95): rows 90 to 99, the cursor on the seventh.
    Press(0, kButtonDecide);
    EXPECT_EQ(Save()->m_nState, kSaveSlots);
    EXPECT_EQ(Save()->SlotTop(), 89);
    EXPECT_EQ(CursorRow(), 95);
    EXPECT_EQ(g_CursorStack.Top().x, 152);
    EXPECT_EQ(g_CursorStack.Top().y, 160 + 16 * 6);
    Screenshot("saveslots", GetParam().pszName);

    // Slot 93: the confirmation starts on "やっぱりやめる", which saves nothing.
    PressTimes(3, 4);
    ASSERT_EQ(CursorRow(), 92);
    const int nDecides = SoundCount(1);
    Press(0, kButtonDecide);
    EXPECT_EQ(CursorRow(), 1);
    EXPECT_EQ(g_CursorStack.Top().y, 400 + 16);
    Screenshot("saveconfirm", GetParam().pszName);
    Press(0, kButtonDecide);
    EXPECT_EQ(SoundCount(1), nDecides + 2);
    EXPECT_EQ(SoundCount(5), 0);
    EXPECT_FALSE(FileExists(MakeStoryPath(92).GetStr()));
    EXPECT_EQ(CursorRow(), 92);

    // "セーブする": the save sound, the record names the slot, the file holds it, the list
    // shows its date.
    Press(0, kButtonDecide);
    Press(4);
    ASSERT_EQ(CursorRow(), 0);
    Press(0, kButtonDecide);
    EXPECT_EQ(SoundCount(5), 1);
    EXPECT_EQ(SoundCount(3), 0);
    EXPECT_EQ(g_SaveData.m_nSaveSlot, 92);
    EXPECT_EQ(g_SaveSlotInfo[92].m_bValid, 1);
    const cSaveData saved = ReadSlot(92);
    EXPECT_EQ(saved.m_nSaveSlot, 92);
    EXPECT_EQ(saved.m_nScore, 4321);
    EXPECT_EQ(Save()->m_nState, kSaveSlots);
    EXPECT_EQ(CursorRow(), 92);

    // Cancel: the menu again, with its cursor where it was.
    Press(0, kButtonCancel);
    EXPECT_EQ(Save()->m_nState, kSaveMenu);
    EXPECT_EQ(g_CursorStack.GetDepth(), 1);
    EXPECT_EQ(CursorRow(), 0);
}

TEST_P(SaveOptionScenes, AFailedSaveKeepsTheOldFileAndDateAndIsRefused)
{
    g_SaveData.m_nScore = 1;
    ASSERT_EQ(1, g_SaveData.SaveSlot(0));
    const std::string path = MakeStoryPath(0).GetStr();
    const Bytes before = ReadAllBytes(path);
    const SYSTEMTIME time = g_SaveSlotInfo[0].m_Time;
    const ReadOnlyFile held(path.c_str());
    ASSERT_TRUE(held.IsHeld());
    g_SaveData.m_nScore = 2;
    ToSaveMenu();
    Press(0, kButtonDecide);
    Frame();
    ASSERT_EQ(CursorRow(), 0);
    Sleep(20);  // a save that went through would show another time
    Press(0, kButtonDecide);
    Press(4);
    Press(0, kButtonDecide);
    EXPECT_EQ(SoundCount(5), 1);
    EXPECT_EQ(SoundCount(3), 1);
    EXPECT_EQ(ReadAllBytes(path), before);
    EXPECT_EQ(g_SaveSlotInfo[0].m_bValid, 1);
    EXPECT_EQ(memcmp(&g_SaveSlotInfo[0].m_Time, &time, sizeof(time)), 0);
    const std::vector<SeenMessageBox> seen = m_boxes->Seen();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].text, "user_data\\story\\Story01.dat に保存できませんでした！");
    m_boxes = std::make_unique<MessageBoxWatcher>();
}

TEST_P(SaveOptionScenes, AutoSaveNeedsASlotAndSavesBeforeItIsSwitchedOn)
{
    // Without a slot: text 16 alone, nothing changes.
    ToSaveMenu();
    Press(8);
    Press(0, kButtonDecide);
    EXPECT_EQ(Save()->m_nState, kSaveAutoSave);
    Press(0, kButtonDecide);
    EXPECT_EQ(Save()->m_nState, kSaveMenu);
    EXPECT_EQ(g_SaveData.m_bAutoSave, 0);
    EXPECT_EQ(CursorRow(), 1);

    // With slot 4: the cursor on "オートセーブＯＦＦ"; ON saves first, so the file keeps the
    // switch off while the record has it on.
    g_SaveData.m_nSaveSlot = 3;
    Press(0, kButtonDecide);
    EXPECT_EQ(CursorRow(), 1);
    Screenshot("autosave", GetParam().pszName);
    Press(4);
    Press(0, kButtonDecide);
    EXPECT_EQ(Save()->m_nState, kSaveMenu);
    EXPECT_EQ(g_SaveData.m_bAutoSave, 1);
    EXPECT_EQ(ReadSlot(3).m_bAutoSave, 0);
    EXPECT_EQ(SoundCount(5), 0);

    // Now on: the cursor starts on ON; OFF switches it off without saving.
    DeleteFileA(MakeStoryPath(3).GetStr());
    Press(0, kButtonDecide);
    EXPECT_EQ(CursorRow(), 0);
    Press(8);
    Press(0, kButtonDecide);
    EXPECT_EQ(g_SaveData.m_bAutoSave, 0);
    EXPECT_FALSE(FileExists(MakeStoryPath(3).GetStr()));
}

TEST_P(SaveOptionScenes, ToTitleAsksFirstAndEachVisitStartsAfresh)
{
    ToSaveMenu();
    PressTimes(3, 8);
    Press(0, kButtonDecide);
    EXPECT_EQ(Save()->m_nState, kSaveToTitle);
    EXPECT_EQ(CursorRow(), 1);
    Press(0, kButtonDecide);
    EXPECT_EQ(Save()->m_nState, kSaveMenu);
    EXPECT_EQ(CursorRow(), 3);
    Press(0, kButtonDecide);
    Press(4);
    Frame(0, kButtonDecide);
    EXPECT_EQ(Save()->m_nState, kSaveExit);
    EXPECT_EQ(g_SceneManager.m_nNextScene, kSceneTitle);
    EXPECT_GT(FramesToNextScene(), 1);
    EXPECT_EQ(g_SceneManager.m_nPrevScene, kSceneSave);
    EXPECT_EQ(Save()->m_nState, -1);

    // Cancel in the menu goes back to the world map.
    g_SceneManager.m_nScene = kSceneSave;
    for (int i = 0; i < 200 && Save()->m_nState != kSaveMenu; ++i) Frame();
    EXPECT_EQ(CursorRow(), 0);
    Frame(0, kButtonCancel);
    Frame();
    EXPECT_EQ(Save()->m_nState, kSaveExit);
    EXPECT_EQ(g_SceneManager.m_nNextScene, kSceneWorldMap);
}

TEST_P(SaveOptionScenes, TheOptionsWrapApplyAtOnceAndCancelRestores)
{
    g_Option.m_nPalette = 23;
    ToOptions();
    ASSERT_FALSE(Requests(kMsgPlayBgm).empty());
    EXPECT_EQ(Requests(kMsgPlayBgm)[0].wParam, 3u);
    EXPECT_EQ(Options()->Entries(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(g_CursorStack.Top().x, 48);
    EXPECT_EQ(g_CursorStack.Top().y, 96);
    Screenshot("options", GetParam().pszName);

    // Palette 23 and up gives 0; decide keeps it.
    Press(0, kButtonDecide);
    EXPECT_EQ(Options()->EditedEntry(), kOptionPalette);
    Press(4);
    EXPECT_EQ(g_Option.m_nPalette, 0);
    Press(0, kButtonDecide);
    EXPECT_EQ(Options()->EditedEntry(), -1);
    EXPECT_EQ(g_Option.m_nPalette, 0);

    // The volume: 7 down to 0, down again 10, each in force at once; cancel brings 7 back
    // and its volume with it.
    Press(8);
    Press(8);
    Press(0, kButtonDecide);
    EXPECT_EQ(Options()->EditedEntry(), kOptionVolume);
    PressTimes(7, 8);
    EXPECT_EQ(g_Option.m_nVolume, 0);
    EXPECT_EQ(FirstSoundVolume(), -10000);
    Press(8);
    EXPECT_EQ(g_Option.m_nVolume, 10);
    EXPECT_EQ(FirstSoundVolume(), 0);
    Screenshot("optionedit", GetParam().pszName);
    Frame(0, kButtonCancel);
    EXPECT_EQ(g_Option.m_nVolume, 7);
    EXPECT_EQ(FirstSoundVolume(), -150);
    EXPECT_EQ(Options()->EditedEntry(), -1);
    EXPECT_EQ(CursorRow(), 2);
    EXPECT_EQ(g_SceneManager.m_nScene, kSceneOption);
}

TEST_P(SaveOptionScenes, WithEntryZeroHiddenTheFirstRowEditsMusic)
{
    g_System.m_vOptionMenu.At(0).m_bShow = 0;
    ToOptions();
    EXPECT_EQ(Options()->Entries(), (std::vector<int>{1, 2, 3, 4, 5}));
    Press(0, kButtonDecide);
    EXPECT_EQ(Options()->EditedEntry(), kOptionMusic);
    Press(4);
    EXPECT_EQ(g_Option.m_bMusic, 0);
    EXPECT_EQ(g_Option.m_nPalette, 0);
}

TEST_P(SaveOptionScenes, TheNameRowAsksTheDialogAndLeavingSavesAndRestartsTheMusic)
{
    ToOptions();
    PressTimes(4, 8);
    Press(0, kButtonDecide);
    EXPECT_EQ(Requests(kMsgNameEntry).size(), 1u);
    EXPECT_STREQ(g_Option.m_strName.GetStr(), "XYZ");
    EXPECT_EQ(Options()->m_nState, kOptionStep);

    // Mode 0 down to 3 and music off, then "もどる": the music stops, Option.dat holds the
    // values, and the title shows with its cursor on the options.
    Press(4);
    Press(0, kButtonDecide);
    Press(8);
    Press(0, kButtonDecide);
    EXPECT_EQ(g_Option.m_nRankingMode, 3);
    PressTimes(2, 4);
    Press(0, kButtonDecide);
    Press(4);
    Press(0, kButtonDecide);
    EXPECT_EQ(g_Option.m_bMusic, 0);
    PressTimes(4, 8);
    Press(0, kButtonDecide);
    EXPECT_EQ(Options()->m_nState, kOptionExit);
    EXPECT_EQ(g_SceneManager.m_nNextScene, kSceneTitle);
    EXPECT_GT(FramesToNextScene(), 1);
    EXPECT_EQ(g_SceneManager.m_nPrevScene, kSceneOption);
    EXPECT_FALSE(g_Music.IsInitialised());
    cOption read;
    ASSERT_TRUE(read.LoadOptions(kOptionPath));
    EXPECT_EQ(read.m_nRankingMode, 3);
    EXPECT_EQ(read.m_bMusic, 0);
    EXPECT_STREQ(read.m_strName.GetStr(), "XYZ");
    ToMenu();
    EXPECT_EQ(CursorRow(), kTitleOptions);

    // Music on again restarts it on the way back; a failed save leaves the values in force
    // and writes a report line.
    ReadOnlyFile held(kOptionPath);
    ASSERT_TRUE(held.IsHeld());
    ToOptions();
    Press(8);
    Press(0, kButtonDecide);
    Press(4);
    Press(0, kButtonDecide);
    Frame(0, kButtonCancel);
    EXPECT_GT(FramesToNextScene(), 1);
    EXPECT_TRUE(g_Music.IsInitialised());
    EXPECT_EQ(g_Option.m_bMusic, 1);
    ASSERT_TRUE(read.LoadOptions(kOptionPath));  // sharing reads
    EXPECT_EQ(read.m_bMusic, 0);
    const std::vector<std::string> lines = ReportLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "user_data\\Option.dat の保存に失敗しました！"), lines.end());
}

INSTANTIATE_TEST_SUITE_P(BackEnds, SaveOptionScenes,
                         ::testing::Values(BackEnd{1, "Direct3D"}, BackEnd{0, "DirectDraw"}),
                         [](const ::testing::TestParamInfo<BackEnd>& info) { return info.param.pszName; });

}  // namespace
