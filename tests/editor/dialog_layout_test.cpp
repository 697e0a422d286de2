// Every dialog of the Editor's resources, made from Editor.exe's own templates with its own
// font: each label, check box, radio button, group box and push button shows its whole text,
// and each control lies inside its dialog.
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include <string>
#include <vector>

#include "beside_program.h"

namespace {

// A check box's or radio button's box and the gap before its text, in pixels.
constexpr int kCheckBoxCx = 16;
// What a push button's or group box's frame leaves of its width for the text.
constexpr int kButtonMargin = 4;
constexpr int kGroupMargin = 10;
constexpr int kInkSlack = 2;

INT_PTR CALLBACK IdleDialogProc(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

BOOL CALLBACK CollectDialog(HMODULE, LPCSTR, LPSTR pszName, LONG_PTR lParam)
{
    if (IS_INTRESOURCE(pszName)) reinterpret_cast<std::vector<WORD>*>(lParam)->push_back(LOWORD(pszName));
    return TRUE;
}

std::string ClassOf(HWND hWnd)
{
    char sz[64] = "";
    GetClassNameA(hWnd, sz, sizeof(sz));
    return sz;
}

std::string WindowTextOf(HWND hWnd)
{
    char sz[512] = "";
    GetWindowTextA(hWnd, sz, sizeof(sz));
    return sz;
}

// The size the text takes in the control's font, wrapped at nWrapCx when nWrapCx > 0.
SIZE TextSize(HWND hCtrl, const std::string& text, int nWrapCx)
{
    HDC hdc = GetDC(hCtrl);
    HGDIOBJ hOld = SelectObject(hdc, reinterpret_cast<HFONT>(SendMessageA(hCtrl, WM_GETFONT, 0, 0)));
    RECT rc = {0, 0, nWrapCx > 0 ? nWrapCx : 10000, 0};
    const UINT nFlags = DT_CALCRECT | DT_NOPREFIX | (nWrapCx > 0 ? DT_WORDBREAK : DT_SINGLELINE);
    DrawTextA(hdc, text.c_str(), -1, &rc, nFlags);
    SelectObject(hdc, hOld);
    ReleaseDC(hCtrl, hdc);
    return SIZE{rc.right - rc.left, rc.bottom - rc.top};
}

// Why the control's text does not fit, or empty. A text that wraps must fit on its lines; one
// drawn on a single line may reach into the glyphs' blank edge, kInkSlack pixels.
std::string TextFault(HWND hDlg, HWND hCtrl)
{
    const std::string text = WindowTextOf(hCtrl);
    if (text.empty()) return "";
    RECT rc;
    GetClientRect(hCtrl, &rc);
    const LONG style = GetWindowLongA(hCtrl, GWL_STYLE);
    const std::string kind = ClassOf(hCtrl);
    int nFrame = 0;
    bool bWrap = false;
    if (lstrcmpiA(kind.c_str(), "Static") == 0) {
        const LONG type = style & SS_TYPEMASK;
        if (type != SS_LEFT && type != SS_CENTER && type != SS_RIGHT && type != SS_SIMPLE && type != SS_LEFTNOWORDWRAP)
            return "";
        bWrap = type == SS_LEFT || type == SS_CENTER || type == SS_RIGHT;
    } else if (lstrcmpiA(kind.c_str(), "Button") == 0) {
        switch (style & BS_TYPEMASK) {
        case BS_CHECKBOX:
        case BS_AUTOCHECKBOX:
        case BS_3STATE:
        case BS_AUTO3STATE:
        case BS_RADIOBUTTON:
        case BS_AUTORADIOBUTTON: nFrame = kCheckBoxCx; break;
        case BS_GROUPBOX: nFrame = kGroupMargin; break;
        case BS_PUSHBUTTON:
        case BS_DEFPUSHBUTTON: nFrame = kButtonMargin; break;
        default: return "";
        }
        bWrap = (style & BS_MULTILINE) != 0;
    } else {
        return "";
    }
    const int nRoom = rc.right - nFrame;
    const SIZE line = TextSize(hCtrl, text, 0);
    bool bFits = line.cx <= nRoom + (bWrap ? 0 : kInkSlack);
    if (!bFits && bWrap) bFits = TextSize(hCtrl, text, nRoom).cy <= rc.bottom;
    if (bFits) return "";
    // Where the control lies and the width it needs, in dialog units as its template has them.
    RECT rcCtrl;
    GetWindowRect(hCtrl, &rcCtrl);
    MapWindowPoints(nullptr, hDlg, reinterpret_cast<POINT*>(&rcCtrl), 2);
    RECT rcUnits = {0, 0, 400, 800};
    MapDialogRect(hDlg, &rcUnits);
    const auto toUnits = [](int nPixels, LONG nUnits, LONG nPixelsPer) { return (nPixels * nUnits + nPixelsPer / 2) / nPixelsPer; };
    return "\"" + text + "\" at (" + std::to_string(toUnits(rcCtrl.left, 400, rcUnits.right)) + ", " +
           std::to_string(toUnits(rcCtrl.top, 800, rcUnits.bottom)) + ") needs " + std::to_string(line.cx + nFrame) +
           " pixels, has " + std::to_string(rc.right) + " x " + std::to_string(rc.bottom) + ": width " +
           std::to_string((line.cx + nFrame) * 400 / rcUnits.right + 1);
}

std::vector<HWND> Children(HWND hDlg)
{
    std::vector<HWND> children;
    for (HWND h = GetWindow(hDlg, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT)) children.push_back(h);
    return children;
}

TEST(DialogLayout, EveryTextFitsAndEveryControlLiesInsideItsDialog)
{
    INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_WIN95_CLASSES};
    InitCommonControlsEx(&icc);
    HMODULE hEditor = LoadLibraryExA(BesideTestProgram("Editor.exe").c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(nullptr, hEditor) << GetLastError();
    std::vector<WORD> ids;
    EnumResourceNamesA(hEditor, reinterpret_cast<LPCSTR>(RT_DIALOG), CollectDialog, reinterpret_cast<LONG_PTR>(&ids));
    ASSERT_LT(50u, ids.size());
    // Pages are child dialogs: they are made inside a hidden top-level window.
    HWND hHost = CreateWindowExA(0, "Static", "", WS_POPUP, 0, 0, 2000, 2000, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(nullptr, hHost);
    std::string faults;
    for (WORD id : ids) {
        HRSRC hRes = FindResourceA(hEditor, MAKEINTRESOURCEA(id), reinterpret_cast<LPCSTR>(RT_DIALOG));
        HGLOBAL hData = hRes ? LoadResource(hEditor, hRes) : nullptr;
        auto* pTemplate = hData ? static_cast<const DLGTEMPLATE*>(LockResource(hData)) : nullptr;
        ASSERT_NE(nullptr, pTemplate) << id;
        HWND hDlg = CreateDialogIndirectParamA(GetModuleHandleA(nullptr), pTemplate, hHost, IdleDialogProc, 0);
        ASSERT_NE(nullptr, hDlg) << "dialog " << id << " cannot be made: " << GetLastError();
        const std::string title = WindowTextOf(hDlg);
        RECT rcDlg;
        GetClientRect(hDlg, &rcDlg);
        for (HWND hCtrl : Children(hDlg)) {
            const std::string fault = TextFault(hDlg, hCtrl);
            if (!fault.empty()) faults += std::to_string(id) + " " + title + ": " + fault + "\n";
            RECT rc;
            GetWindowRect(hCtrl, &rc);
            MapWindowPoints(nullptr, hDlg, reinterpret_cast<POINT*>(&rc), 2);
            // A combo box's rectangle includes its dropped list.
            if (ClassOf(hCtrl) == "ComboBox") rc.bottom = rc.top + 1;
            if (rc.left < 0 || rc.top < 0 || rc.right > rcDlg.right || rc.bottom > rcDlg.bottom)
                faults += std::to_string(id) + " " + title + ": control " + std::to_string(GetDlgCtrlID(hCtrl)) +
                          " \"" + WindowTextOf(hCtrl) + "\" lies outside the dialog\n";
        }
        DestroyWindow(hDlg);
    }
    DestroyWindow(hHost);
    FreeLibrary(hEditor);
    EXPECT_TRUE(faults.empty()) << faults;
}

}  // namespace
