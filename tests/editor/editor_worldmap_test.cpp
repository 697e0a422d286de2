// The real Editor's world-map window on a copy of the sample project: chips painted with a
// one-cell brush and a picked-up one, an event placed from the template, the file saved and
// read again after a restart, undo and redo back to the same bytes, and the close question.
#include <gtest/gtest.h>

#include <atomic>
#include <string>

#include "editor_common_palette.h"
#include "editor_driver.h"
#include "file_bytes.h"
#include "sample.h"
#include "temp_folder.h"
#include "worldmap.h"

namespace {

constexpr UINT kOpenWorldMap = 40064;
constexpr UINT kSave = 40015;
constexpr UINT kUndo = 40052;
constexpr UINT kRedo = 40053;
constexpr UINT kEventMode = 40072;

// The answer to the save question, changed by the test as it goes.
std::atomic<int> s_nSaveAnswer(IDNO);

int AnswerWorldBoxes(const std::string& caption)
{
    if (caption == "終了確認") return IDYES;
    if (caption == "保存確認") return s_nSaveAnswer.load();
    if (caption == "エラー") return IDOK;
    return 0;  // the Editor's own windows
}

class EditorWorldMapTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(WriteSample(m_Folder.Path().c_str(), TitleOggBesideProgram().c_str()).bOk);
        s_nSaveAnswer = IDNO;
        Start();
    }

    void Start()
    {
        m_pEditor.reset(new EditorProcess(m_Folder.Path(), AnswerWorldBoxes));
        m_hStage = m_pEditor->StageWindow();
        ASSERT_NE(m_hStage, nullptr);
    }

    // Opens the world map from the stage-edit window's menu.
    void OpenWorldMap()
    {
        PostMessageA(m_hStage, WM_COMMAND, kOpenWorldMap, 0);
        m_hWorld = m_pEditor->WaitForWindow("#32770", "ワールドマップ");
        ASSERT_NE(m_hWorld, nullptr);
        SetForegroundWindow(m_hWorld);
        Sync(m_hWorld);
    }

    // The screen point in the middle of a map cell (the view starts at cell 0, 0).
    POINT Cell(int x, int y)
    {
        const RECT rc = ClientRectOnScreen(GetDlgItem(m_hWorld, 1006));
        return POINT{rc.left + x * 32 + 16, rc.top + y * 32 + 16};
    }

    void Click(int x, int y)
    {
        MouseAt(m_hWorld, Cell(x, y), MOUSEEVENTF_LEFTDOWN);
        MouseAt(m_hWorld, Cell(x, y), MOUSEEVENTF_LEFTUP);
    }

    // Chooses chip n in the chip palette.
    void ChooseChip(int n)
    {
        HWND hPalette = m_pEditor->WaitForWindow("#32770", "マップチップパレット");
        ASSERT_NE(hPalette, nullptr);
        const RECT rc = ClientRectOnScreen(GetDlgItem(hPalette, 1006));
        MouseAt(hPalette, POINT{rc.left + n % 5 * 32 + 16, rc.top + n / 5 * 32 + 16}, MOUSEEVENTF_LEFTDOWN);
        MouseAt(hPalette, POINT{rc.left + n % 5 * 32 + 16, rc.top + n / 5 * 32 + 16}, MOUSEEVENTF_LEFTUP);
    }

    // The event dialog, told apart from the event palette by its whole title.
    HWND WaitForEventDialog()
    {
        HWND hDlg = nullptr;
        EditorProcess::WaitUntil([&] {
            hDlg = FindDialogTitled(m_pEditor->Id(), "イベント");
            return hDlg && IsWindowVisible(hDlg);
        });
        return hDlg;
    }

    // Names the template in the event dialog that 挿入 or 新規挿入 opened and confirms it;
    // false when no dialog opened or it did not close.
    bool ConfirmNamedTemplate(HWND hEvents, const char* pszName)
    {
        HWND hDlg = WaitForEventDialog();
        if (!hDlg) return false;
        SetItemTextBounded(hDlg, 1002, pszName);
        PostMessageA(hDlg, WM_COMMAND, IDOK, 0);
        const bool bClosed = EditorProcess::WaitUntil([&] { return !IsWindow(hDlg); });
        Sync(hEvents);
        return bClosed;
    }

    // Chooses a combo item as the user does: the selection, then its notification.
    static void ChooseItem(HWND hDlg, int nId, int nItem)
    {
        HWND hCombo = GetDlgItem(hDlg, nId);
        SendBounded(hCombo, CB_SETCURSEL, nItem, 0);
        SendBounded(hDlg, WM_COMMAND, MAKEWPARAM(nId, CBN_SELCHANGE), reinterpret_cast<LPARAM>(hCombo));
    }

    std::string MapPath() { return m_Folder / "data\\WorldMap.dat"; }

    cEdWorldMap SavedMap()
    {
        cEdWorldMap map;
        EXPECT_TRUE(map.Load(MapPath().c_str()));
        return map;
    }

    bool WorldMapOpen() { return IsWindow(m_hWorld) && IsWindowVisible(m_hWorld); }

    // The event palette of event mode, with "配置直前に編集" turned off.
    HWND OpenEventPalette()
    {
        SendCommand(m_hWorld, kEventMode);
        HWND hEvents = m_pEditor->WaitForWindow("#32770", "イベントパレット");
        if (!hEvents) return nullptr;
        if (ItemCheckBounded(hEvents, 1035) == BST_CHECKED) ClickItem(hEvents, 1035);
        return hEvents;
    }

    HWND VisibleMenu() { return VisiblePopupMenu(m_pEditor->Id()); }
    // The pop-up menu once it shows, or null after 30 s. The world map opens its menu in the
    // Editor's idle turn, which runs when a message wakes the Editor: one is posted each time.
    HWND WaitForMenu()
    {
        HWND hMenu = nullptr;
        EditorProcess::WaitUntil(
            [&] {
                PostMessageA(m_hWorld, WM_NULL, 0, 0);
                return (hMenu = VisibleMenu()) != nullptr;
            },
            30000);
        return hMenu;
    }
    // Item n from the bottom of the pop-up menu (1 = the last) chosen with the keys.
    void ChooseFromMenuBottom(int n)
    {
        HWND hMenu = WaitForMenu();
        ASSERT_NE(nullptr, hMenu);
        for (int i = 0; i < n; ++i) PressKey(hMenu, VK_UP);
        PressKey(hMenu, VK_RETURN);
    }

    TempFolder m_Folder;
    std::unique_ptr<EditorProcess> m_pEditor;
    HWND m_hStage = nullptr;
    HWND m_hWorld = nullptr;
};

TEST_F(EditorWorldMapTest, PaintPlaceSaveUndoRedoAndRestart)
{
    OpenWorldMap();
    EXPECT_FALSE(IsWindowVisible(m_hStage));
    const cEdWorldMap before = SavedMap();
    ASSERT_EQ(20, before.m_nWidth);
    ASSERT_EQ(15, before.m_nHeight);
    ChooseChip(7);
    Click(3, 3);
    // A right-drag from bottom-right to top-left picks up the 2 x 2 brush of (3, 3) .. (4, 4).
    MouseDrag(m_hWorld, Cell(4, 4), Cell(3, 3), true);
    Click(6, 8);
    Click(19, 14);  // past the right and bottom edges: one cell stamped
    SendCommand(m_hWorld, kEventMode);
    // The event palette holds the template, selected; its last template cannot be deleted.
    HWND hEvents = m_pEditor->WaitForWindow("#32770", "イベントパレット");
    ASSERT_NE(hEvents, nullptr);
    HWND hList = GetDlgItem(hEvents, 1241);
    EXPECT_EQ(2, SendBounded(hList, LB_GETCOUNT, 0, 0));  // and the extra row
    EXPECT_GT(SendBounded(hList, LB_GETSEL, 0, 0), 0);
    SendCommand(hEvents, 1067);
    EXPECT_EQ(2, SendBounded(hList, LB_GETCOUNT, 0, 0));  // and the extra row
    // "挿入" opens the dialog on a new template; Cancel takes it out again.
    PostMessageA(hEvents, WM_COMMAND, 1066, 0);
    HWND hDlg = WaitForEventDialog();
    ASSERT_NE(hDlg, nullptr);
    EXPECT_EQ(3, SendBounded(hList, LB_GETCOUNT, 0, 0));
    PostMessageA(hDlg, WM_COMMAND, IDCANCEL, 0);
    ASSERT_TRUE(EditorProcess::WaitUntil([&] { return !IsWindow(hDlg); }));
    Sync(hEvents);
    EXPECT_EQ(2, SendBounded(hList, LB_GETCOUNT, 0, 0));  // and the extra row

    // "配置直前に編集" (on in a new project) opens the dialog before the event is placed.
    SetForegroundWindow(m_hWorld);
    MouseAt(m_hWorld, Cell(8, 12), MOUSEEVENTF_LEFTDOWN);
    hDlg = WaitForEventDialog();
    ASSERT_NE(hDlg, nullptr);
    // Without a variable the value and the comparison are locked.
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(hDlg, 1251)));
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(hDlg, 1253)));
    EXPECT_EQ(2u, ItemUintBounded(hDlg, 1245));  // the next free world number
    // A road has no world number; a world again may have one.
    ChooseItem(hDlg, 1033, 1);
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(hDlg, 1245)));
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(hDlg, 1244)));
    EXPECT_EQ(0u, ItemUintBounded(hDlg, 1245));
    ChooseItem(hDlg, 1033, 0);
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(hDlg, 1245)));
    ChooseItem(hDlg, 1249, 1);
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(hDlg, 1251)));
    ChooseItem(hDlg, 1249, 0);
    PostMessageA(hDlg, WM_COMMAND, IDOK, 0);
    ASSERT_TRUE(EditorProcess::WaitUntil([&] { return !IsWindow(hDlg); }));
    MouseAt(m_hWorld, Cell(8, 12), MOUSEEVENTF_LEFTUP);
    SendCommand(m_hWorld, kSave);
    const cEdWorldMap saved = SavedMap();
    auto cell = [](const cEdWorldMap& m, int x, int y) { return m.m_vnCells[static_cast<size_t>((y << m.m_nPitchShift) + x)]; };
    EXPECT_EQ(7, cell(saved, 3, 3));
    EXPECT_EQ(7, cell(saved, 6, 8));
    EXPECT_EQ(cell(before, 4, 3), cell(saved, 7, 8));
    EXPECT_EQ(cell(before, 3, 4), cell(saved, 6, 9));
    EXPECT_EQ(cell(before, 4, 4), cell(saved, 7, 9));
    EXPECT_EQ(7, cell(saved, 19, 14));
    ASSERT_EQ(2u, saved.m_vEvents.size());
    const cEdWorldEvent* pPlaced = const_cast<cEdWorldMap&>(saved).FindEvent(8, 12);
    ASSERT_NE(pPlaced, nullptr);
    EXPECT_TRUE(pPlaced->m_vPages[0] == before.m_vTemplates[0].m_vPages[0]);  // the road choice zeroed the number
    const Bytes edited = ReadAllBytes(MapPath());

    // Three of the four edits can be undone; redone they save the same bytes.
    for (int i = 0; i < 3; ++i) SendCommand(m_hWorld, kUndo);
    EXPECT_NE(0u, MenuItemState(m_hWorld, kUndo) & MF_GRAYED);
    SendCommand(m_hWorld, kSave);
    const cEdWorldMap undone = SavedMap();
    EXPECT_EQ(7, cell(undone, 3, 3));
    EXPECT_EQ(cell(before, 6, 8), cell(undone, 6, 8));
    EXPECT_EQ(1u, undone.m_vEvents.size());
    for (int i = 0; i < 3; ++i) SendCommand(m_hWorld, kRedo);
    EXPECT_NE(0u, MenuItemState(m_hWorld, kRedo) & MF_GRAYED);
    SendCommand(m_hWorld, kSave);
    EXPECT_EQ(edited, ReadAllBytes(MapPath()));

    // Closed without a change: no question; after a restart the map saves the same bytes.
    PostMessageA(m_hWorld, WM_CLOSE, 0, 0);
    ASSERT_TRUE(EditorProcess::WaitUntil([&] { return !WorldMapOpen() && IsWindowVisible(m_hStage); }));
    EXPECT_TRUE(m_pEditor->Boxes().empty()) << DescribeBoxes(m_pEditor->Boxes());
    m_pEditor->Close();
    Start();
    OpenWorldMap();
    SendCommand(m_hWorld, kSave);
    EXPECT_EQ(edited, ReadAllBytes(MapPath()));
}

TEST_F(EditorWorldMapTest, CloseQuestionCancelNoAndYes)
{
    OpenWorldMap();
    const Bytes original = ReadAllBytes(MapPath());
    ChooseChip(8);
    Click(5, 5);
    s_nSaveAnswer = IDCANCEL;
    PostMessageA(m_hWorld, WM_CLOSE, 0, 0);
    ASSERT_TRUE(m_pEditor->WaitForBoxes(1));
    Sync(m_hWorld);
    EXPECT_TRUE(WorldMapOpen());
    EXPECT_EQ("ワールドマップが変更された可能性があります。\n保存しますか？", m_pEditor->Boxes()[0].text);

    // Yes with a file that cannot be written: the error is shown and the window stays.
    s_nSaveAnswer = IDYES;
    HANDLE hHeld = CreateFileA(MapPath().c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, hHeld);
    PostMessageA(m_hWorld, WM_CLOSE, 0, 0);
    ASSERT_TRUE(m_pEditor->WaitForBoxes(3)) << DescribeBoxes(m_pEditor->Boxes());
    CloseHandle(hHeld);
    Sync(m_hWorld);
    EXPECT_TRUE(WorldMapOpen());
    EXPECT_EQ("エラー", m_pEditor->Boxes()[2].caption);
    EXPECT_EQ(original, ReadAllBytes(MapPath()));

    s_nSaveAnswer = IDNO;
    PostMessageA(m_hWorld, WM_CLOSE, 0, 0);
    ASSERT_TRUE(EditorProcess::WaitUntil([&] { return !WorldMapOpen(); }));
    EXPECT_EQ(original, ReadAllBytes(MapPath()));

    // No dropped the edit; Yes saves the next one alone.
    OpenWorldMap();
    ChooseChip(8);
    Click(6, 5);
    s_nSaveAnswer = IDYES;
    PostMessageA(m_hWorld, WM_CLOSE, 0, 0);
    ASSERT_TRUE(EditorProcess::WaitUntil([&] { return !WorldMapOpen(); }));
    const cEdWorldMap saved = SavedMap();
    auto cell = [](const cEdWorldMap& m, int x, int y) { return m.m_vnCells[static_cast<size_t>((y << m.m_nPitchShift) + x)]; };
    EXPECT_EQ(8, cell(saved, 6, 5));
    EXPECT_NE(8, cell(saved, 5, 5));
    // The window cannot be minimised.
    OpenWorldMap();
    PostMessageA(m_hWorld, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    Sync(m_hWorld);
    EXPECT_FALSE(IsIconic(m_hWorld));
}

// The settings dialog: OK with a larger map and a start beyond the old edge, then OK with a
// smaller map clamps the start into it and starts a new history.
TEST_F(EditorWorldMapTest, SettingsResizeTheMapAndClampTheStart)
{
    OpenWorldMap();
    Click(5, 5);  // an edit: undo is enabled
    EXPECT_EQ(0u, MenuItemState(m_hWorld, kUndo) & MF_GRAYED);
    auto settings = [&](const char* pszWidth, const char* pszHeight, const char* pszX, const char* pszY) {
        PostMessageA(m_hWorld, WM_COMMAND, 40056, 0);
        HWND hDlg = m_pEditor->WaitForWindow("#32770", "ワールドマップの設定");
        ASSERT_NE(hDlg, nullptr);
        SetItemTextBounded(hDlg, 11210, pszWidth);
        SetItemTextBounded(hDlg, 11211, pszHeight);
        if (pszX) SetItemTextBounded(hDlg, 1213, pszX);
        if (pszY) SetItemTextBounded(hDlg, 1215, pszY);
        PostMessageA(hDlg, WM_COMMAND, IDOK, 0);
        ASSERT_TRUE(EditorProcess::WaitUntil([&] { return !IsWindow(hDlg) && WorldMapOpen(); }));
        Sync(m_hWorld);
    };
    settings("40", "30", "35", "25");
    SendCommand(m_hWorld, kSave);
    cEdWorldMap map = SavedMap();
    EXPECT_EQ(40, map.m_nWidth);
    EXPECT_EQ(30, map.m_nHeight);
    EXPECT_EQ(35, map.m_nStartX);
    EXPECT_EQ(25, map.m_nStartY);
    EXPECT_NE(0u, MenuItemState(m_hWorld, kUndo) & MF_GRAYED);
    settings("20", "15", nullptr, nullptr);
    SendCommand(m_hWorld, kSave);
    map = SavedMap();
    EXPECT_EQ(20, map.m_nWidth);
    EXPECT_EQ(19, map.m_nStartX);
    EXPECT_EQ(14, map.m_nStartY);
    EXPECT_EQ(1u, map.m_vEvents.size());
    // Below the limits the dialog keeps the smallest map.
    settings("3", "2", nullptr, nullptr);
    SendCommand(m_hWorld, kSave);
    map = SavedMap();
    EXPECT_EQ(20, map.m_nWidth);
    EXPECT_EQ(15, map.m_nHeight);
}

// The event palette's templates are chosen with the mouse: a click chooses the template the
// pen places, a right click opens the menu on the row under the pointer, and a right click
// below the rows opens no menu.
TEST_F(EditorWorldMapTest, EventTemplatesAreChosenWithTheMouse)
{
    OpenWorldMap();
    const std::string original = SavedMap().m_vTemplates[0].m_strName.GetStr();
    HWND hEvents = OpenEventPalette();
    ASSERT_NE(hEvents, nullptr);
    HWND hList = GetDlgItem(hEvents, 1241);
    // A second template "B", inserted before the first.
    PostMessageA(hEvents, WM_COMMAND, 1066, 0);
    ASSERT_TRUE(ConfirmNamedTemplate(hEvents, "B"));
    ASSERT_EQ(3, SendBounded(hList, LB_GETCOUNT, 0, 0));  // and the extra row

    // A click on the second row chooses the first template, and the pen places it.
    SetForegroundWindow(hEvents);
    ClickListRow(hEvents, hList, 1);
    Sync(hEvents);
    EXPECT_GT(SendBounded(hList, LB_GETSEL, 1, 0), 0);
    EXPECT_EQ(0, SendBounded(hList, LB_GETSEL, 0, 0));
    SetForegroundWindow(m_hWorld);
    Click(8, 12);
    SendCommand(m_hWorld, kSave);
    cEdWorldMap saved = SavedMap();
    ASSERT_NE(nullptr, saved.FindEvent(8, 12));
    EXPECT_EQ(original, saved.FindEvent(8, 12)->m_strName.GetStr());

    // A right click below the rows opens no menu (the click returns once the Editor has
    // handled it: a menu it opened would show).
    SetForegroundWindow(hEvents);
    ClickListRow(hEvents, hList, 4, true);
    if (HWND hWrongMenu = VisibleMenu()) {
        ADD_FAILURE() << "a menu opened below the rows";
        PressKey(hWrongMenu, VK_ESCAPE);
        Sync(hEvents);
    }

    // A right click on "B" selects it; the menu's "削除" deletes it.
    ClickListRow(hEvents, hList, 0, true);
    ChooseFromMenuBottom(1);
    Sync(hEvents);
    EXPECT_EQ(2, SendBounded(hList, LB_GETCOUNT, 0, 0));  // and the extra row
    SendCommand(m_hWorld, kSave);
    saved = SavedMap();
    ASSERT_EQ(1u, saved.m_vTemplates.size());
    EXPECT_EQ(original, saved.m_vTemplates[0].m_strName.GetStr());
}

// From the keyboard (Shift+F10, the menu key) the menu belongs to the selected template,
// wherever the pointer is: over another row, or off the list.
TEST_F(EditorWorldMapTest, TheMenuKeyOpensTheMenuOfTheSelectedTemplate)
{
    OpenWorldMap();
    const std::string original = SavedMap().m_vTemplates[0].m_strName.GetStr();
    HWND hEvents = OpenEventPalette();
    ASSERT_NE(hEvents, nullptr);
    HWND hList = GetDlgItem(hEvents, 1241);
    for (const char* pszName : {"B", "C"}) {
        PostMessageA(hEvents, WM_COMMAND, 1066, 0);
        ASSERT_TRUE(ConfirmNamedTemplate(hEvents, pszName));
    }
    ASSERT_EQ(4, SendBounded(hList, LB_GETCOUNT));  // and the extra row
    ASSERT_EQ("1 C", ListRow(hList, 0));
    ASSERT_EQ("2 B", ListRow(hList, 1));

    // "B" selected, the pointer over "C": Shift+F10 and 削除 delete "B".
    SetForegroundWindow(hEvents);
    ClickListRow(hEvents, hList, 1);
    MouseAt(hEvents, ListRowPoint(hList, 0), 0);
    PressKey(hList, VK_F10, VK_SHIFT);
    ChooseFromMenuBottom(1);
    Sync(hEvents);
    ASSERT_EQ(3, SendBounded(hList, LB_GETCOUNT));
    EXPECT_EQ("1 C", ListRow(hList, 0));

    // "C" selected, the pointer on the map: the menu key and 削除 delete "C".
    ClickListRow(hEvents, hList, 0);
    MouseAt(hEvents, Cell(8, 12), 0);
    PressKey(hList, VK_APPS);
    ChooseFromMenuBottom(1);
    Sync(hEvents);
    EXPECT_EQ(2, SendBounded(hList, LB_GETCOUNT));
    SendCommand(m_hWorld, kSave);
    const cEdWorldMap saved = SavedMap();
    ASSERT_EQ(1u, saved.m_vTemplates.size());
    EXPECT_EQ(original, saved.m_vTemplates[0].m_strName.GetStr());
}

// "新規挿入" of the pop-up menu and Ctrl+I insert a template through the event dialog:
// Cancel takes the new template out again.
TEST_F(EditorWorldMapTest, NewTemplateFromTheMenuOrKeysOpensTheEventDialog)
{
    OpenWorldMap();
    HWND hEvents = OpenEventPalette();
    ASSERT_NE(hEvents, nullptr);
    HWND hList = GetDlgItem(hEvents, 1241);
    SetForegroundWindow(hEvents);
    ClickListRow(hEvents, hList, 0, true);
    ChooseFromMenuBottom(2);
    HWND hDlg = WaitForEventDialog();
    ASSERT_NE(hDlg, nullptr) << "新規挿入 opened no event dialog";
    EXPECT_EQ(3, SendBounded(hList, LB_GETCOUNT, 0, 0));
    PostMessageA(hDlg, WM_COMMAND, IDCANCEL, 0);
    ASSERT_TRUE(EditorProcess::WaitUntil([&] { return !IsWindow(hDlg); }));
    Sync(hEvents);
    EXPECT_EQ(2, SendBounded(hList, LB_GETCOUNT, 0, 0));  // and the extra row

    ClickListRow(hEvents, hList, 0);
    PressKey(hList, 'I', VK_CONTROL);
    hDlg = WaitForEventDialog();
    ASSERT_NE(hDlg, nullptr) << "Ctrl+I opened no event dialog";
    PostMessageA(hDlg, WM_COMMAND, IDCANCEL, 0);
    ASSERT_TRUE(EditorProcess::WaitUntil([&] { return !IsWindow(hDlg); }));
    Sync(hEvents);
    EXPECT_EQ(2, SendBounded(hList, LB_GETCOUNT, 0, 0));  // and the extra row
}

// The event dialog's page list: a click loads the page, 挿入 gives a default page, 削除
// shows the page that took the deleted one's place, and OK writes the pages as shown.
TEST_F(EditorWorldMapTest, EventDialogPagesAreChosenInsertedAndDeleted)
{
    OpenWorldMap();
    HWND hEvents = OpenEventPalette();
    ASSERT_NE(hEvents, nullptr);
    PostMessageA(hEvents, WM_COMMAND, 1226, 0);
    HWND hDlg = WaitForEventDialog();
    ASSERT_NE(hDlg, nullptr);
    HWND hPages = GetDlgItem(hDlg, 1254);
    EXPECT_EQ(LBS_EXTENDEDSEL, GetWindowLongA(hPages, GWL_STYLE) & LBS_EXTENDEDSEL);
    EXPECT_EQ(2, SendBounded(hPages, LB_GETCOUNT, 0, 0));  // one page and the end row
    SetForegroundWindow(hDlg);
    Sync(hDlg);
    EXPECT_TRUE(ShowsRows(hPages));
    EXPECT_TRUE(ShowsRows(GetDlgItem(hEvents, 1241)));
    SetItemTextBounded(hDlg, 1245, "5");
    SetItemTextBounded(hDlg, 1255, "Five");

    // 挿入 puts a default page before the shown one.
    SendCommand(hDlg, 1066);
    EXPECT_EQ(3, SendBounded(hPages, LB_GETCOUNT, 0, 0));
    EXPECT_EQ(0u, ItemUintBounded(hDlg, 1245));
    EXPECT_EQ("", ControlText(GetDlgItem(hDlg, 1255)));
    SetItemTextBounded(hDlg, 1245, "7");

    // A click on a row loads its page.
    SetForegroundWindow(hDlg);
    ClickListRow(hDlg, hPages, 1);
    Sync(hDlg);
    EXPECT_EQ(5u, ItemUintBounded(hDlg, 1245));
    EXPECT_EQ("Five", ControlText(GetDlgItem(hDlg, 1255)));
    ClickListRow(hDlg, hPages, 0);
    Sync(hDlg);
    EXPECT_EQ(7u, ItemUintBounded(hDlg, 1245));

    // 削除 of the first page shows the one that moved into its place; a change goes into it.
    SendCommand(hDlg, 1067);
    EXPECT_EQ(2, SendBounded(hPages, LB_GETCOUNT, 0, 0));
    EXPECT_EQ(5u, ItemUintBounded(hDlg, 1245));
    EXPECT_EQ("Five", ControlText(GetDlgItem(hDlg, 1255)));
    // A right click on a page opens the list's menu.
    ClickListRow(hDlg, hPages, 0, true);
    HWND hMenu = WaitForMenu();
    EXPECT_NE(nullptr, hMenu);
    if (hMenu) PressKey(hMenu, VK_ESCAPE);
    Sync(hDlg);
    SetItemTextBounded(hDlg, 1242, "3");
    PostMessageA(hDlg, WM_COMMAND, IDOK, 0);
    ASSERT_TRUE(EditorProcess::WaitUntil([&] { return !IsWindow(hDlg); }));
    SendCommand(m_hWorld, kSave);
    const cEdWorldMap saved = SavedMap();
    ASSERT_EQ(1u, saved.m_vTemplates.size());
    ASSERT_EQ(1u, saved.m_vTemplates[0].m_vPages.size());
    const cEdWorldEventPage& page = saved.m_vTemplates[0].m_vPages[0];
    EXPECT_EQ(5, page.m_nWorldNo);
    EXPECT_STREQ("Five", page.m_strWorldName.GetStr());
    EXPECT_EQ(3, page.m_nRequiredWorld);
}

// In event mode a right click on a placed event (the sample's castle) opens the map's menu at
// the pointer: コピー and 貼り付け put a copy on another cell, 削除 takes the castle away.
TEST_F(EditorWorldMapTest, RightClickOnAPlacedEventOpensTheMenu)
{
    OpenWorldMap();
    ASSERT_NE(OpenEventPalette(), nullptr);
    ASSERT_NE(nullptr, SavedMap().FindEvent(13, 7));
    auto rightClick = [&](int x, int y) {
        SetForegroundWindow(m_hWorld);
        Sync(m_hWorld);
        MouseAt(m_hWorld, Cell(x, y), MOUSEEVENTF_RIGHTDOWN);
        MouseAt(m_hWorld, Cell(x, y), MOUSEEVENTF_RIGHTUP);
    };
    // Item n from the top of the menu (1 = 編集), chosen with the keys; the separators are
    // passed over by the keys. False when no menu opened.
    auto chooseFromTop = [&](int n) {
        HWND hMenu = WaitForMenu();
        if (!hMenu) return false;
        for (int i = 0; i < n; ++i) PressKey(hMenu, VK_DOWN);
        PressKey(hMenu, VK_RETURN);
        EditorProcess::WaitUntil([&] { return VisibleMenu() == nullptr; });
        Sync(m_hWorld);
        return true;
    };
    rightClick(13, 7);
    ASSERT_TRUE(chooseFromTop(3)) << "no menu opened on the event";  // 編集, 切り取り, コピー
    rightClick(5, 6);
    ASSERT_TRUE(chooseFromTop(4));  // 貼り付け
    rightClick(13, 7);
    ASSERT_TRUE(chooseFromTop(6));  // 削除
    SendCommand(m_hWorld, kSave);
    cEdWorldMap saved = SavedMap();
    EXPECT_EQ(nullptr, saved.FindEvent(13, 7));
    ASSERT_NE(nullptr, saved.FindEvent(5, 6));
    EXPECT_STREQ("はじまりの城", saved.FindEvent(5, 6)->m_vPages[0].m_strWorldName.GetStr());
}

// A template made with 挿入 or the menu's 新規挿入 reads its name in the list as soon as its
// dialog is confirmed, and the list ends with its extra row.
TEST_F(EditorWorldMapTest, InsertedTemplatesShowTheirNamesAboveTheExtraRow)
{
    OpenWorldMap();
    HWND hEvents = OpenEventPalette();
    ASSERT_NE(hEvents, nullptr);
    HWND hList = GetDlgItem(hEvents, 1241);
    const std::string first = SavedMap().m_vTemplates[0].m_strName.GetStr();
    ASSERT_EQ(2, SendBounded(hList, LB_GETCOUNT));
    EXPECT_EQ("1 " + first, ListRow(hList, 0));
    PostMessageA(hEvents, WM_COMMAND, 1066, 0);
    ASSERT_TRUE(ConfirmNamedTemplate(hEvents, "B"));
    ASSERT_EQ(3, SendBounded(hList, LB_GETCOUNT));
    EXPECT_EQ("1 B", ListRow(hList, 0));
    EXPECT_EQ("2 " + first, ListRow(hList, 1));

    SetForegroundWindow(hEvents);
    ClickListRow(hEvents, hList, 1, true);
    ChooseFromMenuBottom(2);  // 新規挿入
    ASSERT_TRUE(ConfirmNamedTemplate(hEvents, "C"));
    ASSERT_EQ(4, SendBounded(hList, LB_GETCOUNT));
    EXPECT_EQ("1 B", ListRow(hList, 0));
    EXPECT_EQ("2 C", ListRow(hList, 1));
    EXPECT_EQ("3 " + first, ListRow(hList, 2));
    SendCommand(m_hWorld, kSave);
    const cEdWorldMap saved = SavedMap();
    ASSERT_EQ(3u, saved.m_vTemplates.size());
    EXPECT_STREQ("C", saved.m_vTemplates[1].m_strName.GetStr());
}

// When the world map closes, the stage window and its palette window come back drawn, with no
// mouse movement over them.
TEST_F(EditorWorldMapTest, WindowsShownAgainAfterTheWorldMapAreDrawn)
{
    HWND hPalette = m_pEditor->WaitForWindow("#32770", "[コモン]ブロックパレット");
    ASSERT_NE(hPalette, nullptr);
    OpenWorldMap();
    ASSERT_FALSE(IsWindowVisible(hPalette));
    // A second world placed through the event dialog, saved by the close question.
    SendCommand(m_hWorld, kEventMode);
    HWND hEvents = m_pEditor->WaitForWindow("#32770", "イベントパレット");
    ASSERT_NE(hEvents, nullptr);
    if (ItemCheckBounded(hEvents, 1035) != BST_CHECKED) ClickItem(hEvents, 1035);
    SetForegroundWindow(m_hWorld);
    MouseAt(m_hWorld, Cell(5, 6), MOUSEEVENTF_LEFTDOWN);
    HWND hDlg = WaitForEventDialog();
    ASSERT_NE(hDlg, nullptr);
    PostMessageA(hDlg, WM_COMMAND, IDOK, 0);
    ASSERT_TRUE(EditorProcess::WaitUntil([&] { return !IsWindow(hDlg); }));
    MouseAt(m_hWorld, Cell(5, 6), MOUSEEVENTF_LEFTUP);
    s_nSaveAnswer = IDYES;
    PostMessageA(m_hWorld, WM_CLOSE, 0, 0);
    ASSERT_TRUE(EditorProcess::WaitUntil([&] { return !WorldMapOpen() && IsWindowVisible(m_hStage) && IsWindowVisible(hPalette); }));
    EXPECT_NE(nullptr, SavedMap().FindEvent(5, 6));
    Sync(m_hStage);
    Sync(hPalette);
    // Drawn: not one colour all over (black, or a cover's).
    auto drawn = [](HWND hCanvas) { return WaitForPixels(hCanvas, 4, NotOneColour); };
    HWND hStageCanvas = GetDlgItem(m_hStage, 1006), hPaletteCanvas = GetDlgItem(hPalette, 1006);
    EXPECT_TRUE(drawn(hStageCanvas)) << "the stage window is not drawn";
    EXPECT_TRUE(drawn(hPaletteCanvas)) << "the palette window is not drawn";

    // Covered by a window of another program and uncovered, both draw themselves again when
    // asked to paint, with no mouse movement.
    RECT rcStage = {}, rcPalette = {}, rcBoth = {};
    GetWindowRect(m_hStage, &rcStage);
    GetWindowRect(hPalette, &rcPalette);
    UnionRect(&rcBoth, &rcStage, &rcPalette);
    HWND hCover = CreateWindowExA(WS_EX_TOPMOST, "Static", "", WS_POPUP | WS_VISIBLE | SS_BLACKRECT, rcBoth.left, rcBoth.top,
                                  rcBoth.right - rcBoth.left, rcBoth.bottom - rcBoth.top, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(hCover, nullptr);
    // This program's drawing reaches the display while it takes its messages.
    const bool bCovered = EditorProcess::WaitUntil(
        [&] {
            MSG msg;
            while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
            return !NotOneColour(ScreenPixels(hStageCanvas, 4));
        },
        30000);
    EXPECT_TRUE(bCovered) << "the cover does not show";
    DestroyWindow(hCover);
    EXPECT_TRUE(drawn(hStageCanvas)) << "the stage window is not drawn again";
    EXPECT_TRUE(drawn(hPaletteCanvas)) << "the palette window is not drawn again";
}

// Restored while the world map is in front, the Editor gives the keyboard focus back to the
// world-map window.
TEST_F(EditorWorldMapTest, RestoreFocusesTheWorldMap)
{
    OpenWorldMap();
    HWND hChips = m_pEditor->WaitForWindow("#32770", "マップチップパレット");
    ASSERT_NE(hChips, nullptr);
    auto focus = [&] { return FocusOfThread(m_hWorld); };
    SetForegroundWindow(hChips);
    ChooseChip(3);
    Sync(hChips);
    auto inWorldMap = [&](HWND hFocus) { return hFocus && (hFocus == m_hWorld || IsChild(m_hWorld, hFocus)); };
    ASSERT_FALSE(inWorldMap(focus()));
    PostMessageA(m_pEditor->Frame(), WM_SYSCOMMAND, SC_RESTORE, 0);
    // The Editor's idle work gives the focus back once a message woke it.
    EXPECT_TRUE(EditorProcess::WaitUntil([&] {
        PostMessageA(m_hWorld, WM_NULL, 0, 0);
        return inWorldMap(focus());
    }, 15000))
        << "focus on " << WindowText(GetAncestor(focus(), GA_ROOT)) << " " << focus();
}

}  // namespace
