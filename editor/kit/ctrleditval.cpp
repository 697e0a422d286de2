/*
 * Implements the numeric value edit and its up-down buddy for char, BYTE, short, int and double.
 * Init binds the value, range and step, sets up the optional up-down, subclasses the edit box and
 * shows the start value. The subclass procedure filters WM_CHAR and turns finished input-method
 * strings into WM_CHAR messages that pass the same filter. OnChange reparses the text on each
 * EN_CHANGE and rewrites it through ShowValue, with m_bBusy guarding against the re-entry its own
 * SetWindowTextA causes. Focus loss and up-down steps replace the text with a formatted, clamped
 * value, and CtrlToData stores a clamped parse.
 */
#include "ctrleditval.h"

#include <commctrl.h>
#include <imm.h>

#include <string>
#include <vector>

#include "dlg.h"
#include "valuetext.h"

namespace {

const char kEditValProp[] = "CTRL_EDITVAL_CLASS";
// Caps the input-method result read, so a longer result is cut to its first 1024 bytes.
const int kMaxImeResultBytes = 1024;

// The finished input-method string of the edit box, at most kMaxImeResultBytes bytes.
std::string ImeResultString(HWND hWnd)
{
    std::string result;
    HIMC hImc = ImmGetContext(hWnd);
    if (!hImc) return result;
    // The first call, with a null buffer and size 0, returns the result's length in bytes; the
    // second call fills a buffer of that capped size. A length of 0 or a negative error code
    // leaves the string empty.
    LONG nBytes = ImmGetCompositionStringA(hImc, GCS_RESULTSTR, nullptr, 0);
    if (nBytes > kMaxImeResultBytes) nBytes = kMaxImeResultBytes;
    if (nBytes > 0) {
        std::vector<char> buffer(static_cast<size_t>(nBytes));
        nBytes = ImmGetCompositionStringA(hImc, GCS_RESULTSTR, buffer.data(), nBytes);
        if (nBytes > 0) result.assign(buffer.data(), static_cast<size_t>(nBytes));
    }
    // Reached only on the path where a context was obtained, so each acquired context is released
    // once.
    ImmReleaseContext(hWnd, hImc);
    return result;
}

bool IsTypedCharAllowed(WPARAM c)
{
    // Passes minus, point, digits and codes 1 to 39, a range that holds control keys such as
    // backspace (8) and Enter (13); 'a' (97) or ',' (44) is dropped.
    return c == '-' || c == '.' || (c >= '0' && c <= '9') || (c >= 1 && c <= 39);
}

}  // namespace

// ---- up-down control

template <class T>
void cCtrlSpin<T>::Init(cDlg* pDlg, const SPIN_PARAM<T>* p)
{
    Attach(pDlg, p->nId);
    m_pValue = p->pValue;
    m_hBuddy = p->hBuddy;
    m_Step = p->Step;
    SetRange(p->Min, p->Max);
}

template <class T>
void cCtrlSpin<T>::SetRange(T min, T max)
{
    m_Min = min;
    m_Max = max;
    // UDM_SETRANGE32 takes ints, so a double range is truncated: 0.5 to 2.5 becomes 0 to 2.
    SendMessageA(m_hWnd, UDM_SETRANGE32, static_cast<WPARAM>(static_cast<int>(min)), static_cast<LPARAM>(static_cast<int>(max)));
}

// ---- subclass procedure

void cCtrlEditValBase::Subclass()
{
    if (m_pfnOldProc || !m_hWnd) return;
    // The property is set before the procedure is swapped, so the first message EditValProc
    // receives already finds the object.
    SetPropA(m_hWnd, kEditValProp, this);
    m_pfnOldProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&cCtrlEditValBase::EditValProc)));
}

LRESULT CALLBACK cCtrlEditValBase::EditValProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    auto* pCtrl = static_cast<cCtrlEditValBase*>(GetPropA(hWnd, kEditValProp));
    // A window without the property, as after WM_DESTROY removed it, gets default handling.
    if (!pCtrl) return DefWindowProcA(hWnd, uMsg, wParam, lParam);
    // Copied before the switch because WM_DESTROY clears the member but the final CallWindowProcA
    // still needs the old procedure.
    const WNDPROC pfnOld = pCtrl->m_pfnOldProc;
    switch (uMsg) {
    case WM_CHAR:
        // Returning 0 swallows the character before the edit's own procedure can insert it.
        if (!IsTypedCharAllowed(wParam)) return 0;
        break;
    case WM_IME_COMPOSITION:
        if (!(lParam & GCS_RESULTSTR)) break;
        // Each byte, after full-width digits are mapped, goes back through WM_CHAR and the same
        // filter; the BYTE cast stops bytes above 127 from sign-extending, and lParam 1 is a
        // repeat count of one.
        for (char c : MapFullWidthDigits(ImeResultString(hWnd))) SendMessageA(hWnd, WM_CHAR, static_cast<BYTE>(c), 1);
        // Returning 0 keeps the original procedure from inserting the composition itself.
        return 0;
    case WM_DESTROY:
        SetWindowLongPtrA(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(pfnOld));
        RemovePropA(hWnd, kEditValProp);
        // A later set-up on a new window subclasses that window.
        pCtrl->m_pfnOldProc = nullptr;
        break;
    }
    return CallWindowProcA(pfnOld, hWnd, uMsg, wParam, lParam);
}

// ---- value edit

template <class T>
void cCtrlEditVal<T>::Init(cDlg* pDlg, const EDITVAL_PARAM<T>* p)
{
    Attach(pDlg, p->nId);
    // Without ES_NUMBER the box accepts the '-' and '.' that the subclass filter lets through.
    RemoveStyle(ES_NUMBER);
    m_pValue = p->pValue;
    m_Min = p->Min;
    m_Max = p->Max;
    m_Step = p->Step;
    // Shown decimals follow from the step, so a double box is formatted at the step's precision.
    m_nDecimals = DecimalDigits(static_cast<double>(m_Step));
    if (p->nSpinId) {
        SPIN_PARAM<T> spin;
        spin.Set(p->nSpinId, m_hWnd, m_pValue, m_Step, m_Min, m_Max);
        m_Spin.Init(pDlg, &spin);
        m_Spin.RemoveStyle(UDS_SETBUDDYINT);  // the up-down never writes the text itself
    }
    m_nValType = ValueTypeCode<T>();
    m_bDecimal = IsDecimalType(m_nValType) ? TRUE : FALSE;
    // Subclassed before the first SetValue; with no bound value the box starts at EmptyValue.
    Subclass();
    SetValue(m_pValue ? *m_pValue : EmptyValue());
}

template <class T>
T cCtrlEditVal<T>::Clamp(T v) const
{
    if (v < m_Min) return m_Min;
    if (v > m_Max) return m_Max;
    return v;
}

template <class T>
void cCtrlEditVal<T>::SetValue(T v)
{
    m_bEmpty = FALSE;
    ShowValue(v, TRUE);
}

template <class T>
void cCtrlEditVal<T>::ShowValue(T v, BOOL bForce)
{
    const T shown = Clamp(v);
    // Marks an out-of-range entry: in a 0 to 100 box, 150 gives shown 100 and bClamped true.
    const bool bClamped = shown != v;
    if (m_bEmpty) return;  // an emptied box stays empty while the user types
    std::string text;
    if (m_bDecimal) {
        // A double box is rewritten only when forced or out of range; otherwise only a partial
        // text is put back, so the text being typed is not reformatted under the caret.
        if (bForce || bClamped) text = FormatDecimal(static_cast<double>(shown), m_nDecimals);
        else if (!m_strPartial.IsEmpty()) text = m_strPartial.Std();
        else return;
    } else {
        // An int box is always rewritten, with the partial text if the parser left one, else the
        // clamped integer: 150 in a 0 to 100 box becomes "100".
        text = m_strPartial.IsEmpty() ? std::to_string(static_cast<int>(shown)) : m_strPartial.Std();
    }
    SetWindowTextA(m_hWnd, text.c_str());
}

template <class T>
T cCtrlEditVal<T>::GetValue()
{
    cString text;
    GetText(&text);  // at most 1023 characters
    const VALUEPARSE r = ParseValueText(text.Std(), m_nValType, m_nDecimals, static_cast<double>(m_Min));
    m_bEmpty = r.bEmpty ? TRUE : FALSE;
    m_strPartial.Set(r.strPartial.c_str());
    // For integer T the parsed double is converted by truncation toward zero.
    return static_cast<T>(r.dValue);
}

template <class T>
void cCtrlEditVal<T>::SetRange(T min, T max)
{
    m_Min = min;
    m_Max = max;
    // Only an attached up-down gets the new range.
    if (m_Spin.GetHwnd()) m_Spin.SetRange(min, max);
}

template <class T>
void cCtrlEditVal<T>::Enable(BOOL bEnable)
{
    EnableWindow(m_hWnd, bEnable);
    if (m_Spin.GetHwnd()) m_Spin.Enable(bEnable);
}

template <class T>
void cCtrlEditVal<T>::DataToCtrl()
{
    if (!m_pValue) return;
    // The bound value replaces whatever was being typed.
    m_strPartial.Set("");
    SetValue(*m_pValue);
}

template <class T>
void cCtrlEditVal<T>::CtrlToData()
{
    // A box without a window has nothing to store.
    if (m_pValue && m_hWnd) *m_pValue = Clamp(GetValue());
}

template <class T>
void cCtrlEditVal<T>::OnChange()
{
    // ShowValue's SetWindowTextA raises EN_CHANGE and re-enters here; that nested call only
    // refreshes the parse state, and m_bBusy stops a second rewrite.
    GetValue();  // keeps the parse state in step with the box, also when re-entered
    if (m_bBusy) return;
    m_bBusy = 1;
    DWORD dwStart = 0, dwEnd = 0;
    // The selection is saved because SetWindowTextA moves the caret, and it is put back after the
    // rewrite.
    SendMessageA(m_hWnd, EM_GETSEL, reinterpret_cast<WPARAM>(&dwStart), reinterpret_cast<LPARAM>(&dwEnd));
    const T v = GetValue();
    // An empty box is left alone so the user can clear it and type a new number.
    if (!m_bEmpty) {
        ShowValue(v, FALSE);
        SendMessageA(m_hWnd, EM_SETSEL, dwStart, dwEnd);
    }
    m_bBusy = 0;
}

template <class T>
void cCtrlEditVal<T>::OnKillFocus()
{
    if (m_bBusy) return;
    m_bBusy = 1;
    T v = GetValue();
    // Leaving an empty box shows EmptyValue: the minimum when above 0, else 0; range 5 to 50 shows
    // 5, range -10 to 10 shows 0.
    if (m_bEmpty) {
        m_bEmpty = FALSE;
        m_strPartial.Set("");
        v = EmptyValue();
    }
    // SetValue forces formatting, so a double box shows its full decimals once focus leaves.
    SetValue(v);
    m_bBusy = 0;
}

template <class T>
int cCtrlEditVal<T>::OnNotify(WPARAM wParam, LPARAM lParam)
{
    const auto* pHdr = reinterpret_cast<const NMHDR*>(lParam);
    // Only UDN_DELTAPOS from this edit's own up-down is handled; any other notification returns 0.
    if (!m_Spin.GetId() || LOWORD(wParam) != m_Spin.GetId() || !pHdr || pHdr->code != static_cast<UINT>(UDN_DELTAPOS))
        return 0;
    const auto* pUpDown = reinterpret_cast<const NMUPDOWN*>(lParam);
    // Stepped in double and held inside the type: the value never wraps.
    double d = static_cast<double>(GetValue()) + static_cast<double>(m_Spin.GetStep()) * pUpDown->iDelta;
    if (!m_bDecimal) {
        const double dLow = TypeMin(m_nValType), dHigh = TypeMax(m_nValType);
        // A BYTE at 250 stepped by 10 reaches 260 and is held at 255 before the cast; SetValue
        // then clamps it to the range.
        d = d < dLow ? dLow : (d > dHigh ? dHigh : d);
    }
    m_bEmpty = FALSE;
    m_strPartial.Set("");
    SetValue(static_cast<T>(d));
    // A nonzero reply to UDN_DELTAPOS keeps the up-down from changing its own position, so the
    // edit's text stays the only state.
    return 1;
}

// Definitions exist only for the five value types named in the header.
template class cCtrlSpin<char>;
template class cCtrlSpin<BYTE>;
template class cCtrlSpin<short>;
template class cCtrlSpin<int>;
template class cCtrlSpin<double>;
template class cCtrlEditVal<char>;
template class cCtrlEditVal<BYTE>;
template class cCtrlEditVal<short>;
template class cCtrlEditVal<int>;
template class cCtrlEditVal<double>;
