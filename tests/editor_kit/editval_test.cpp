// Value edits, their up-down controls and the slider on a real dialog: typing, leaving the
// box, stepping at the limits and storing.
#include <windows.h>
#include <imm.h>

#include <climits>

#include "ctrlgroup.h"
#include "ctrlslider.h"
#include "kit_fixture.h"

namespace {

using EditValTest = KitTest;

struct TypingCase {
    int nMin;
    int nMax;
    const char* pszTyped;
    const char* pszShown;
    int nValue;  // GetValue afterwards
};

// Each row of the table is typed into a box that starts empty, under that row's range. The check
// comes right after typing, so any clamping and filtering must happen while the characters arrive,
// not when the focus leaves.
TEST_F(EditValTest, TypingIntoAnIntBoxFiltersAndClampsAtOnce)
{
    int nValue = 0;
    cVector<cCtrlGroup<cCtrlEditVal<int>>> edits(1);
    const auto open = Open([&](cTestDlg& d) { d.InitCtrlGroups(edits); });
    cCtrlEditVal<int>& edit = edits[0].m_Ctrl;
    // Traced rows: in 1..99, "5" and "50" stay, but "500" goes over 99 and shows "99" at once.
    // "007" loses its leading zeros. A lone "-" stays shown while GetValue gives 0, even with a
    // minimum of 1. In "1a2" the letter is dropped, and in "1." the point is dropped.
    const TypingCase cases[] = {
        {1, 99, "500", "99", 99}, {0, 99, "007", "7", 7},    {-99, 99, "-05", "-5", -5}, {1, 99, "-", "-", 0},
        {-99, 99, "-0", "-0", 0}, {0, 99, "1a2", "12", 12},  {0, 99, "3 x?", "3", 3},   {0, 99, "1.", "1", 1},
    };
    for (const TypingCase& c : cases) {
        // The range is set again and the group attached again before every row, so each row's nMin
        // and nMax apply while nValue is shared by all rows.
        edits[0].m_Param.Set(IDC_INT_EDIT, &nValue, c.nMin, c.nMax, 0, 1);
        edits[0].Attach(&m_dlg);
        Clear(IDC_INT_EDIT);
        Type(IDC_INT_EDIT, c.pszTyped);
        EXPECT_EQ(Text(IDC_INT_EDIT), c.pszShown) << c.pszTyped;
        EXPECT_EQ(edit.GetValue(), c.nValue) << c.pszTyped;
    }
    // A pasted text is read as a whole: the part after a decimal point is dropped.
    Paste(IDC_INT_EDIT, "1.5");
    EXPECT_EQ(Text(IDC_INT_EDIT), "1");
    // The whole-text read stops at 1023 characters.
    Paste(IDC_INT_EDIT, std::string(1023, '0') + "7");
    EXPECT_EQ(Text(IDC_INT_EDIT), "0");
    // A finished input-method string types only its full-width digits; this input method
    // keeps none, so nothing is typed and the message goes no further.
    SendMessageA(Item(IDC_INT_EDIT), WM_IME_COMPOSITION, 0, GCS_RESULTSTR);
    EXPECT_EQ(Text(IDC_INT_EDIT), "0");
}

// The same group vector is opened twice. The second pass checks that the filtering reaches the
// fresh window of the second dialog and not only the first one.
TEST_F(EditValTest, AReopenedDialogFiltersItsNewBoxToo)
{
    int nValue = 4;
    cVector<cCtrlGroup<cCtrlEditVal<int>>> edits(1);
    edits[0].m_Param.Set(IDC_INT_EDIT, &nValue, 0, 99, 0, 1);
    // The handle returned by Open ends the dialog when it goes out of scope at the end of each
    // pass, so every pass creates a new edit window.
    for (int nRun = 0; nRun < 2; ++nRun) {
        const auto open = Open([&](cTestDlg& d) { d.InitCtrlGroups(edits); });
        Clear(IDC_INT_EDIT);
        Type(IDC_INT_EDIT, "a");  // swallowed, not just parsed away
        EXPECT_EQ(Text(IDC_INT_EDIT), "") << nRun;
    }
}

// The box is reformatted after each character, yet the caret must stay just after the typed digit.
TEST_F(EditValTest, TheCaretKeepsItsPlace)
{
    int nValue = 15;
    cVector<cCtrlGroup<cCtrlEditVal<int>>> edits(1);
    edits[0].m_Param.Set(IDC_INT_EDIT, &nValue, 0, 999, 0, 1);
    const auto open = Open([&](cTestDlg& d) { d.InitCtrlGroups(edits); });
    // Puts the caret between the "1" and the "5" of "15", so typing "0" gives "105" with the caret
    // at position 2.
    SendMessageA(Item(IDC_INT_EDIT), EM_SETSEL, 1, 1);
    Type(IDC_INT_EDIT, "0");
    EXPECT_EQ(Text(IDC_INT_EDIT), "105");
    DWORD dwStart = 0, dwEnd = 0;
    SendMessageA(Item(IDC_INT_EDIT), EM_GETSEL, reinterpret_cast<WPARAM>(&dwStart), reinterpret_cast<LPARAM>(&dwEnd));
    EXPECT_EQ(dwStart, 2u);
    EXPECT_EQ(dwEnd, 2u);
}

TEST_F(EditValTest, ByteBoxHoldsItsTypeAndALoneMinusStoresTheMinimum)
{
    BYTE byValue = 10;
    int nValue = 50;
    cVector<cCtrlGroup<cCtrlEditVal<BYTE>>> bytes(1);
    bytes[0].m_Param.Set(IDC_BYTE_EDIT, &byValue, 0, 255, 0, 1);
    cVector<cCtrlGroup<cCtrlEditVal<int>>> ints(1);
    ints[0].m_Param.Set(IDC_INT_EDIT, &nValue, 1, 999, IDC_INT_SPIN, 1);
    const auto open = Open([&](cTestDlg& d) {
        d.InitCtrlGroups(bytes);
        d.InitCtrlGroups(ints);
    });
    EXPECT_EQ(Text(IDC_BYTE_EDIT), "10");
    EXPECT_EQ(Text(IDC_INT_EDIT), "50");
    Clear(IDC_BYTE_EDIT);
    // 300 does not fit in a BYTE and is above the maximum of 255, so the box shows the limit at
    // once.
    Type(IDC_BYTE_EDIT, "300");
    EXPECT_EQ(Text(IDC_BYTE_EDIT), "255");
    Clear(IDC_BYTE_EDIT);
    // The "5" after the minus makes -5, which is below the minimum of 0, so the box shows "0".
    Type(IDC_BYTE_EDIT, "-5");
    EXPECT_EQ(Text(IDC_BYTE_EDIT), "0");
    Clear(IDC_INT_EDIT);
    Type(IDC_INT_EDIT, "-");
    // Moving the focus to another box runs the int box's leave handling.
    SetFocus(Item(IDC_BYTE_EDIT));
    EXPECT_EQ(Text(IDC_INT_EDIT), "-");  // leaving the box keeps the minus shown
    // Copies every attached control into its variable. The byte box holds "0" from the previous
    // step.
    m_dlg.CtrlsToData();
    EXPECT_EQ(byValue, 0);
    EXPECT_EQ(nValue, 1);  // stored inside the range, never 0
    // Showing the data again replaces a partial entry.
    Clear(IDC_INT_EDIT);
    Type(IDC_INT_EDIT, "-");
    // The variable changes behind the box, and DataToCtrls must overwrite the partial "-".
    nValue = 42;
    m_dlg.DataToCtrls();
    EXPECT_EQ(Text(IDC_INT_EDIT), "42");
}

TEST_F(EditValTest, AnEmptiedBoxShowsItsDefaultWhenTheFocusLeaves)
{
    // Both variables start at 7. The second group uses the byte box's id but an int, with the
    // range -5..99.
    int nLow = 7, nZero = 7;
    cVector<cCtrlGroup<cCtrlEditVal<int>>> edits(2);
    edits[0].m_Param.Set(IDC_INT_EDIT, &nLow, 3, 99, 0, 1);
    edits[1].m_Param.Set(IDC_BYTE_EDIT, &nZero, -5, 99, 0, 1);
    const auto open = Open([&](cTestDlg& d) { d.InitCtrlGroups(edits); });
    // The expected text after leaving an emptied box is 3 for the range 3..99, where 0 lies below
    // the range. It is 0 for -5..99, which contains 0.
    for (const auto& c : {std::make_pair(IDC_INT_EDIT, "3"), std::make_pair(IDC_BYTE_EDIT, "0")}) {
        const int nId = c.first;
        SetFocus(Item(nId));
        // Selecting everything and then sending a backspace empties the box the way a user would.
        SendMessageA(Item(nId), EM_SETSEL, 0, -1);
        Type(nId, "\b");
        EXPECT_EQ(Text(nId), "") << nId;  // stays empty while focused
        // Moving the focus to the string box is what fills in the default.
        SetFocus(Item(IDC_STR_EDIT));
        EXPECT_EQ(Text(nId), c.second) << nId;
    }
    m_dlg.CtrlsToData();
    EXPECT_EQ(nLow, 3);
    EXPECT_EQ(nZero, 0);
}

// While the box has the focus, its text is left exactly as typed. Only GetValue and a loss of
// focus round the value or clamp it into range.
TEST_F(EditValTest, DecimalBoxKeepsTheTypedTextUntilTheFocusLeaves)
{
    double dValue = 0.5;
    cVector<cCtrlGroup<cCtrlEditVal<double>>> edits(1);
    edits[0].m_Param.Set(IDC_DOUBLE_EDIT, &dValue, 0, 9.9, IDC_DOUBLE_SPIN, 0.1);
    const auto open = Open([&](cTestDlg& d) { d.InitCtrlGroups(edits); });
    EXPECT_EQ(Text(IDC_DOUBLE_EDIT), "0.5");
    SetFocus(Item(IDC_DOUBLE_EDIT));
    Clear(IDC_DOUBLE_EDIT);
    Type(IDC_DOUBLE_EDIT, "1.26");
    EXPECT_EQ(Text(IDC_DOUBLE_EDIT), "1.26");
    // "1.26" is already read as 1.3 while the typed text is still shown.
    EXPECT_DOUBLE_EQ(edits[0].m_Ctrl.GetValue(), 1.3);
    SetFocus(Item(IDC_STR_EDIT));
    EXPECT_EQ(Text(IDC_DOUBLE_EDIT), "1.3");
    m_dlg.CtrlsToData();
    EXPECT_DOUBLE_EQ(dValue, 1.3);
    Clear(IDC_DOUBLE_EDIT);
    // After "1" the text is within range, but "12" is above 9.9, so the box shows 9.9 without
    // waiting for the focus to leave.
    Type(IDC_DOUBLE_EDIT, "12");
    EXPECT_EQ(Text(IDC_DOUBLE_EDIT), "9.9");  // out of range: the limit at once
}

// Sends the up-down control's delta notification to the dialog.
void SendDelta(HWND hDlg, int nSpinId, int nDelta)
{
    // Only the header and iDelta are filled in; iPos stays zero. The expected results below
    // therefore follow from the edit's own value plus the delta.
    NMUPDOWN nm = {};
    nm.hdr.hwndFrom = GetDlgItem(hDlg, nSpinId);
    nm.hdr.idFrom = static_cast<UINT_PTR>(nSpinId);
    nm.hdr.code = UDN_DELTAPOS;
    nm.iDelta = nDelta;
    // As with a real up-down control, the notification goes to the dialog with the control id in
    // wParam.
    SendMessageA(hDlg, WM_NOTIFY, static_cast<WPARAM>(nSpinId), reinterpret_cast<LPARAM>(&nm));
}

TEST_F(EditValTest, SpinStepsStopAtTheLimitsWithoutWrapping)
{
    // 127 is the top of char's range, so a +1 step that wrapped around would show -128.
    char cValue = 127;
    double dValue = 9.9;
    int nValue = 98;
    cVector<cCtrlGroup<cCtrlEditVal<char>>> chars(1);
    chars[0].m_Param.Set(IDC_CHAR_EDIT, &cValue, -128, 127, IDC_CHAR_SPIN, 1);
    cVector<cCtrlGroup<cCtrlEditVal<double>>> doubles(1);
    doubles[0].m_Param.Set(IDC_DOUBLE_EDIT, &dValue, 0, 9.9, IDC_DOUBLE_SPIN, 0.1);
    cVector<cCtrlGroup<cCtrlEditVal<int>>> ints(1);
    ints[0].m_Param.Set(IDC_INT_EDIT, &nValue, 1, 99, IDC_INT_SPIN, 1);
    const auto open = Open([&](cTestDlg& d) {
        d.InitCtrlGroups(chars);
        d.InitCtrlGroups(doubles);
        d.InitCtrlGroups(ints);
    });
    // The up-down never writes the text itself, and its range is the edit's.
    EXPECT_FALSE(GetWindowLongA(Item(IDC_INT_SPIN), GWL_STYLE) & UDS_SETBUDDYINT);
    EXPECT_FALSE(GetWindowLongA(Item(IDC_INT_EDIT), GWL_STYLE) & ES_NUMBER);
    int nLow = 0, nHigh = 0;
    // The up-down's 32-bit range must match the int edit's 1..99 limits.
    SendMessageA(Item(IDC_INT_SPIN), UDM_GETRANGE32, reinterpret_cast<WPARAM>(&nLow), reinterpret_cast<LPARAM>(&nHigh));
    EXPECT_EQ(nLow, 1);
    EXPECT_EQ(nHigh, 99);

    // Traced steps: the char goes 127+1, which stays 127, then -3 gives 124. The double goes
    // 9.9+0.1, which stays 9.9, then two steps down give 9.7. The int goes 98+1 to 99, +1 stays at
    // 99, and -200 stops at the minimum of 1 without wrapping.
    const struct {
        int nSpinId;
        int nEditId;
        int nDelta;
        const char* pszShown;
    } steps[] = {
        {IDC_CHAR_SPIN, IDC_CHAR_EDIT, 1, "127"},     {IDC_CHAR_SPIN, IDC_CHAR_EDIT, -3, "124"},
        {IDC_DOUBLE_SPIN, IDC_DOUBLE_EDIT, 1, "9.9"}, {IDC_DOUBLE_SPIN, IDC_DOUBLE_EDIT, -2, "9.7"},
        {IDC_INT_SPIN, IDC_INT_EDIT, 1, "99"},        {IDC_INT_SPIN, IDC_INT_EDIT, 1, "99"},
        {IDC_INT_SPIN, IDC_INT_EDIT, -200, "1"},
    };
    for (const auto& s : steps) {
        SendDelta(m_dlg.GetHwnd(), s.nSpinId, s.nDelta);
        EXPECT_EQ(Text(s.nEditId), s.pszShown) << s.nEditId << " " << s.nDelta;
    }
    // The stored values are the ones left by the steps, not the starting values.
    m_dlg.CtrlsToData();
    EXPECT_EQ(cValue, 124);
    EXPECT_DOUBLE_EQ(dValue, 9.7);
    EXPECT_EQ(nValue, 1);

    // Disabling the edit disables its up-down control too.
    EnableCtrl(ints, IDC_INT_EDIT, FALSE);
    EXPECT_FALSE(IsWindowEnabled(Item(IDC_INT_EDIT)));
    EXPECT_FALSE(IsWindowEnabled(Item(IDC_INT_SPIN)));
}

// SetRange does not rewrite the current text. The next change clamps against the new range, so
// 50+1 shows 20.
TEST_F(EditValTest, SetRangeAppliesFromTheNextChange)
{
    int nValue = 50;
    cVector<cCtrlGroup<cCtrlEditVal<int>>> edits(1);
    edits[0].m_Param.Set(IDC_INT_EDIT, &nValue, 0, 99, IDC_INT_SPIN, 1);
    const auto open = Open([&](cTestDlg& d) { d.InitCtrlGroups(edits); });
    edits[0].m_Ctrl.SetRange(0, 20);
    EXPECT_EQ(Text(IDC_INT_EDIT), "50");
    SendDelta(m_dlg.GetHwnd(), IDC_INT_SPIN, 1);
    EXPECT_EQ(Text(IDC_INT_EDIT), "20");
}

TEST_F(EditValTest, SliderMirrorsItsPositionIntoItsEdit)
{
    int nValue = 30;
    cVector<cCtrlGroup<cCtrlSlider>> sliders(1);
    // This sets the range 0..255 and a page size of 16, and names IDC_SLIDER_EDIT as the edit that
    // mirrors the slider.
    sliders[0].m_Param.Set(IDC_SLIDER, &nValue, 0, 255, 16, 1, IDC_SLIDER_EDIT);
    const auto open = Open([&](cTestDlg& d) { d.InitCtrlGroups(sliders); });
    HWND hBar = Item(IDC_SLIDER);
    EXPECT_EQ(SendMessageA(hBar, TBM_GETPOS, 0, 0), 30);
    EXPECT_EQ(SendMessageA(hBar, TBM_GETRANGEMAX, 0, 0), 255);
    EXPECT_EQ(SendMessageA(hBar, TBM_GETPAGESIZE, 0, 0), 16);
    EXPECT_EQ(Text(IDC_SLIDER_EDIT), "30");
    // TBM_SETPOS only moves the thumb. The WM_HSCROLL sent next is what makes the dialog copy the
    // position into the edit.
    SendMessageA(hBar, TBM_SETPOS, TRUE, 120);
    SendMessageA(m_dlg.GetHwnd(), WM_HSCROLL, MAKEWPARAM(TB_THUMBPOSITION, 120), reinterpret_cast<LPARAM>(hBar));
    EXPECT_EQ(Text(IDC_SLIDER_EDIT), "120");
    EXPECT_EQ(nValue, 30);  // stored only by CtrlToData
    m_dlg.CtrlsToData();
    EXPECT_EQ(nValue, 120);
    nValue = 7;
    // DataToCtrls updates both the bar and its edit from the variable.
    m_dlg.DataToCtrls();
    EXPECT_EQ(SendMessageA(hBar, TBM_GETPOS, 0, 0), 7);
    EXPECT_EQ(Text(IDC_SLIDER_EDIT), "7");
    // Disabling the slider also disables its edit.
    sliders[0].m_Ctrl.Enable(FALSE);
    EXPECT_FALSE(IsWindowEnabled(hBar));
    EXPECT_FALSE(IsWindowEnabled(Item(IDC_SLIDER_EDIT)));
}

}  // namespace
