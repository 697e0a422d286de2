// Every dialog and property page of the Editor's resources, made from Editor.exe's own
// templates with its own font: each label, check box, radio button, group box and push button
// shows its whole text, each control lies inside its dialog, no two controls shown cover each
// other and none crosses a group box's frame.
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
// How far an up-down control may cover its edit's border.
constexpr int kSpinOnEditCx = 3;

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

bool IsGroupBox(HWND hCtrl)
{
    return lstrcmpiA(ClassOf(hCtrl).c_str(), "Button") == 0 && (GetWindowLongA(hCtrl, GWL_STYLE) & BS_TYPEMASK) == BS_GROUPBOX;
}

// The control's rectangle in the dialog's client coordinates; a combo box's without its list.
RECT RectInDialog(HWND hDlg, HWND hCtrl)
{
    RECT rc;
    GetWindowRect(hCtrl, &rc);
    if (ClassOf(hCtrl) == "ComboBox") {
        COMBOBOXINFO info = {};
        info.cbSize = sizeof(info);
        if (GetComboBoxInfo(hCtrl, &info)) rc.bottom = rc.top + info.rcButton.bottom + info.rcButton.top;
    }
    MapWindowPoints(nullptr, hDlg, reinterpret_cast<POINT*>(&rc), 2);
    return rc;
}

// The control's id, class and text and its rectangle in dialog units, as its template has it.
std::string Describe(HWND hDlg, HWND hCtrl)
{
    RECT rc = RectInDialog(hDlg, hCtrl);
    RECT rcUnits = {0, 0, 400, 800};
    MapDialogRect(hDlg, &rcUnits);
    const auto x = [&](LONG n) { return std::to_string((n * 400 + rcUnits.right / 2) / rcUnits.right); };
    const auto y = [&](LONG n) { return std::to_string((n * 800 + rcUnits.bottom / 2) / rcUnits.bottom); };
    return std::to_string(GetDlgCtrlID(hCtrl)) + " " + ClassOf(hCtrl) + " \"" + WindowTextOf(hCtrl) + "\" (" + x(rc.left) +
           ", " + y(rc.top) + ", " + x(rc.right - rc.left) + ", " + y(rc.bottom - rc.top) + ")";
}

// An up-down control set against the right edge of its edit covers the edit's border, as the
// system's own buddy alignment does.
bool IsSpinOnItsEdit(HWND hA, const RECT& a, HWND hB, const RECT& b, const RECT& common)
{
    const bool bSpinA = ClassOf(hA) == "msctls_updown32";
    const RECT& edit = bSpinA ? b : a;
    const RECT& spin = bSpinA ? a : b;
    return ClassOf(bSpinA ? hB : hA) == "Edit" && (bSpinA || ClassOf(hB) == "msctls_updown32") &&
           common.right - common.left <= kSpinOnEditCx && spin.right > edit.right;
}

bool Contains(const RECT& outer, const RECT& inner)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right && inner.bottom <= outer.bottom;
}

// Controls shown by the template that cover each other, and controls that cross a group box's
// frame (they lie partly inside it). A group box inside another is no crossing; the frame's
// top line runs through the middle of the group's caption.
std::string OverlapFaults(HWND hDlg)
{
    std::vector<HWND> shown;
    for (HWND hCtrl : Children(hDlg))
        if (GetWindowLongA(hCtrl, GWL_STYLE) & WS_VISIBLE) shown.push_back(hCtrl);
    std::string faults;
    for (size_t i = 0; i < shown.size(); ++i) {
        const RECT a = RectInDialog(hDlg, shown[i]);
        for (size_t j = i + 1; j < shown.size(); ++j) {
            const RECT b = RectInDialog(hDlg, shown[j]);
            RECT common;
            // Dialog units become pixels one coordinate at a time: neighbours may share a pixel.
            if (!IntersectRect(&common, &a, &b) || common.right - common.left <= 1 || common.bottom - common.top <= 1)
                continue;
            const bool bGroupA = IsGroupBox(shown[i]), bGroupB = IsGroupBox(shown[j]);
            if (!bGroupA && !bGroupB && !IsSpinOnItsEdit(shown[i], a, shown[j], b, common)) {
                faults += Describe(hDlg, shown[i]) + " and " + Describe(hDlg, shown[j]) + " cover each other by " +
                          std::to_string(common.right - common.left) + " x " + std::to_string(common.bottom - common.top) + "\n";
                continue;
            }
            if (!bGroupA && !bGroupB) continue;
            for (int k = 0; k < 2; ++k) {
                HWND hGroup = k ? shown[j] : shown[i], hOther = k ? shown[i] : shown[j];
                const RECT& group = k ? b : a;
                const RECT& other = k ? a : b;
                if (!IsGroupBox(hGroup) || (IsGroupBox(hOther) && Contains(other, group))) continue;
                const int nCaption = TextSize(hGroup, "あ", 0).cy;
                const RECT inside = {group.left + 1, group.top + nCaption / 2 + 1, group.right - 1, group.bottom - 1};
                if (!Contains(inside, other))
                    faults += Describe(hDlg, hOther) + " crosses the frame of group " + Describe(hDlg, hGroup) + "\n";
            }
        }
    }
    return faults;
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
        const std::string overlaps = OverlapFaults(hDlg);
        if (!overlaps.empty()) faults += std::to_string(id) + " " + title + ":\n" + overlaps;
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
