/*
 * Drives the Game's process for the end-to-end tests: real key events go to its window or dialogs,
 * and each screen is waited for by its pixels, files, boxes or windows. Every wait goes through
 * WaitFor, which pumps messages and, on time-out, saves a screenshot and adds a test failure.
 * PressUntil and OpenDialogBy press a key again after kRepeatMs, but only when no dialog would
 * take that key. WaitWindow must run first: it sets m_hWnd, and keys and captures aim at that
 * window. The title helpers at the end read the cursor row from captures.
 */
#include "game_driver.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "beside_program.h"
#include "bounded_send.h"
#include "file_bytes.h"
#include "key_input.h"
#include "wait_until.h"
#include "window_search.h"

namespace {

// Only a capture of the Game's full 640 x 480 client counts, so an empty or partial capture fails
// every screen check.
bool IsWholeScreen(const ScreenShot& shot)
{
    return shot.nWidth == 640 && shot.nHeight == 480;
}

const int kNameEdit = 1003;
const int kFileNameCombo = 0x47C;  // the file-name box of an explorer-style dialog
const int kFileNameEdit = 0x480;
// How long PressUntil and OpenDialogBy wait for a key to take effect before pressing it again.
const DWORD kRepeatMs = 3000;
const wchar_t kLastKeyMark = L'|';  // typed after the keys a dialog may still hold: no file name has it

std::string ShotFolder()
{
    const char* pszDir = getenv("GAME_SHOT_DIR");
    const std::string folder = pszDir ? pszDir : BesideTestProgram("shots");
    // Called for each screenshot; when the folder already exists, the failed create is ignored.
    CreateDirectoryA(folder.c_str(), nullptr);
    return folder;
}

std::string Title(HWND hWnd)
{
    char szTitle[256] = "";
    // A title longer than the buffer comes back cut short, so FindDialog compares only what fits.
    GetWindowTextA(hWnd, szTitle, sizeof(szTitle));
    return szTitle;
}

// The sample's title finished: the panel of its picture in the panel's own dark blue at its
// four inner corners, which a fade dims, and the menu's cursor, which the menu draws only once
// the fade-in is over; no other screen shows both.
bool IsTitleShown(const ScreenShot& shot)
{
    const DWORD kPanel = 0x141E6E;
    if (!IsWholeScreen(shot)) return false;
    // The top byte of a captured pixel is masked off, so only the colour is compared.
    for (POINT corner : {POINT{62, 112}, POINT{577, 112}, POINT{62, 217}, POINT{577, 217}})
        if ((shot.At(corner.x, corner.y) & 0xFFFFFF) != kPanel) return false;
    return ShowsCursorIn(shot.pixels, 192, 240, 32, 240);
}

}  // namespace

bool ShowsFramedWindow(const ScreenShot& shot, int x, int y, int w, int h)
{
    // The frame lies one dot outside the area: x 100 with w 200 puts the left edge at 99 and the
    // right edge at 300.
    const int left = x - 1, top = y - 1, right = x + w, bottom = y + h;
    if (!IsWholeScreen(shot) || !shot.Covers(left, top, w + 2, h + 2)) return false;
    // The frame's colour is taken from its bottom-right corner; the whole bottom row and right
    // column must match it.
    const DWORD frame = shot.At(right, bottom);
    for (int i = left; i <= right; ++i)
        if (shot.At(i, bottom) != frame) return false;
    for (int j = top; j <= bottom; ++j)
        if (shot.At(right, j) != frame) return false;
    const std::vector<DWORD> inside = shot.Rect(x, y, w, h);
    // A plain area of the frame's colour is not a window: the inside needs at least one other
    // colour.
    return std::any_of(inside.begin(), inside.end(), [frame](DWORD p) { return p != frame; });
}

bool ShowsNoFramedWindow(const ScreenShot& shot, int x, int y, int w, int h)
{
    return IsWholeScreen(shot) && !ShowsFramedWindow(shot, x, y, w, h);
}

bool ShowsChange(const std::vector<DWORD>& now, const std::vector<DWORD>& before)
{
    return !now.empty() && now != before;
}

GameDriver::GameDriver(const TestProject& project, const std::string& args)
    : m_game(project, args, SW_SHOWNORMAL),
      m_boxes(new MessageBoxWatcher(m_game.Id(), AnswerBoxes("エラー", IDOK)))
{
}

GameDriver::~GameDriver()
{
    // The watcher is released in the body, before any member is destroyed.
    m_boxes.reset();
}

HWND GameDriver::WaitWindow()
{
    m_hWnd = m_game.WaitWindow(90000);
    if (!m_hWnd) ADD_FAILURE() << "time-out at step \"game window\"";
    return m_hWnd;
}

void GameDriver::KeyDown(WORD vk, HWND hTo)
{
    BringToFront(hTo ? hTo : m_hWnd);
    SendKeyEvent(vk);
}

void GameDriver::KeyUp(WORD vk)
{
    SendKeyEvent(vk, KEYEVENTF_KEYUP);
}

bool GameDriver::Hold(WORD vk, HWND hTo)
{
    // With no dialog given, HoldKey keeps the key down until the Game's frame reads it.
    if (!hTo) return HoldKey(m_hWnd, vk);
    KeyDown(vk, hTo);
    KeyUp(vk);
    return true;
}

bool GameDriver::TakeWaitingKeys(const std::string& step, HWND hDlg, int nEditId)
{
    BringToFront(hDlg);
    // '|' is ASCII, so the narrow text read back holds the same character once the edit has taken
    // every key.
    SendKeyPress(0, KEYEVENTF_UNICODE, kLastKeyMark);
    return WaitFor(step, [&] { return ItemTextBounded(hDlg, nEditId).find(static_cast<char>(kLastKeyMark)) != std::string::npos; });
}

bool GameDriver::TypeName(const std::string& step, HWND hDlg, const std::wstring& text)
{
    if (!TakeWaitingKeys(step + " keys before", hDlg, kNameEdit)) return false;
    // All text is selected first, so the typed characters replace the edit's contents, including
    // the mark.
    SendItemBounded(hDlg, kNameEdit, EM_SETSEL, 0, -1);
    for (wchar_t c : text) SendKeyPress(0, KEYEVENTF_UNICODE, c);
    char szText[64] = "";
    // The name is converted to code page 932 so it compares with the edit's narrow text; a name
    // longer than 64 bytes does not fit.
    WideCharToMultiByte(932, 0, text.c_str(), -1, szText, sizeof(szText), nullptr, nullptr);
    return WaitFor(step, [&] { return ItemTextBounded(hDlg, kNameEdit) == szText; });
}

bool GameDriver::WaitFor(const std::string& step, const std::function<bool()>& condition, DWORD dwTimeout)
{
    if (PumpUntil(condition, dwTimeout)) return true;
    const std::string name = "timeout_" + step;
    Screenshot(name);
    ADD_FAILURE() << "time-out at step \"" << step << "\" (screenshot " << name << ".bmp)";
    return false;
}

HWND GameDriver::FindDialog(const char* pszTitle) const
{
    for (HWND hDlg : FindTopLevelWindows(Id(), "#32770"))
        if (IsWindowVisible(hDlg) && Title(hDlg) == pszTitle) return hDlg;
    return nullptr;
}

HWND GameDriver::FindNameDialog() const
{
    for (HWND hDlg : FindTopLevelWindows(Id(), "#32770"))
        if (IsWindowVisible(hDlg) && GetDlgItem(hDlg, kNameEdit)) return hDlg;
    return nullptr;
}

bool GameDriver::WaitFile(const std::string& step, const std::string& path)
{
    return WaitFor(step, [&] { return FileExists(path); });
}

bool GameDriver::WaitBoxes(const std::string& step, size_t nCount)
{
    // The count alone is not enough: the answered boxes must also be closed before the game goes
    // on.
    return WaitFor(step, [&] { return m_boxes->Seen().size() >= nCount && m_boxes->AnsweredClosed(); });
}

bool GameDriver::WaitFramedWindow(const std::string& step, int x, int y, int w, int h)
{
    return WaitFor(step, [&] { return ShowsFramedWindow(Capture(), x, y, w, h); });
}

bool GameDriver::WaitTitle()
{
    return WaitFor("title", [&] { return IsTitleShown(Capture()); });
}

bool GameDriver::PressUntil(const std::string& step, WORD vk, const std::function<bool()>& condition)
{
    Hold(vk);
    DWORD dwLast = GetTickCount();
    return WaitFor(step, [&] {
        if (condition()) return true;
        // While a Game dialog is in front, no repeat is sent, because the dialog would take the
        // key.
        if (GetTickCount() - dwLast >= kRepeatMs && !DialogInFront(Id(), m_hWnd)) {
            Hold(vk);
            dwLast = GetTickCount();
        }
        return false;
    });
}

HWND GameDriver::OpenDialogBy(const std::string& step, WORD vk, const std::function<HWND()>& find)
{
    HWND hFound = nullptr;
    KeyDown(vk);
    DWORD dwPressed = GetTickCount();
    WaitFor(step, [&] {
        if ((hFound = find()) != nullptr) return true;
        // The key is let go and pressed again so the Game sees a new press; this happens only
        // while the Game has no dialog at all.
        if (GetTickCount() - dwPressed >= kRepeatMs && FindTopLevelWindows(Id(), "#32770").empty()) {
            KeyUp(vk);
            KeyDown(vk);
            dwPressed = GetTickCount();
        }
        return false;
    });
    // The key is released whether or not the dialog came; on time-out hFound stays null.
    KeyUp(vk);
    return hFound;
}

bool GameDriver::WaitClosed(const std::string& step, HWND hWnd)
{
    // A dialog that is destroyed and one that is only hidden both count as closed.
    return WaitFor(step, [&] { return !IsWindow(hWnd) || !IsWindowVisible(hWnd); });
}

ScreenShot GameDriver::Capture() const
{
    return m_hWnd ? CaptureClient(m_hWnd) : ScreenShot();
}

void GameDriver::Screenshot(const std::string& name) const
{
    const ScreenShot shot = Capture();
    WriteScreenshot(shot, ShotFolder() + "\\" + name + ".bmp");
}

void GameDriver::AnswerFileDialog(HWND hDlg, const std::string& name)
{
    const int nNameId = GetDlgItem(hDlg, kFileNameCombo) ? kFileNameCombo : kFileNameEdit;
    // The proposal is read before the mark is typed, so an empty name puts the dialog's own
    // proposal back without the mark.
    const std::string proposed = ItemTextBounded(hDlg, nNameId);
    TakeWaitingKeys("file dialog keys before", hDlg, nNameId);
    SetItemTextBounded(hDlg, nNameId, (name.empty() ? proposed : name).c_str());
    PostMessageA(hDlg, WM_COMMAND, IDOK, 0);
}

bool MoveTitleCursor(GameDriver& game, int nFrom, int nTo)
{
    // The cursor's row read from the screen, not any change of it: at 8 bits a fade, late on
    // a loaded machine, changes the screen while keys are not yet taken.
    auto cursorRow = [&] { return TitleCursorRow(game.Capture().pixels); };
    if (!game.WaitFor("title cursor shown", [&] { return cursorRow() == nFrom; })) return false;
    // Each move is repeated until the cursor shows it: a key held while a frame is late is
    // not seen.
    for (int nRow = nFrom; nRow != nTo;) {
        // The direction is chosen again on every move, so a cursor that overshoots is brought
        // back; a negative row (no cursor read) is never taken as a move.
        const int nBefore = nRow;
        if (!game.PressUntil("title cursor", nTo > nRow ? VK_DOWN : VK_UP, [&] {
                nRow = cursorRow();
                return nRow >= 0 && nRow != nBefore;
            }))
            return false;
    }
    return true;
}

int QuitFromTitle(GameDriver& game, int nFrom)
{
    HWND hWnd = game.Window();
    if (!MoveTitleCursor(game, nFrom, kTitleQuit) ||
        !game.PressUntil("quit from the title", 'Z', [&] { return !IsWindow(hWnd); }))
        return -1;
    return game.WaitExit();
}

HWND ChooseTitleDialog(GameDriver& game, int nFrom, int nTo, const char* pszTitle)
{
    if (!MoveTitleCursor(game, nFrom, nTo)) return nullptr;
    HWND hDlg = nullptr;
    // The PressUntil result is not checked: after a time-out hDlg is still null.
    game.PressUntil(pszTitle, 'Z', [&] { return (hDlg = game.FindDialog(pszTitle)) != nullptr; });
    return hDlg;
}
