// The value edit: an edit box bound to a number with a range, a step and, for floating
// types, a number of decimals. It filters what is typed (full-width digits from the input
// method included), keeps a partial entry such as a lone minus sign visible while typing,
// shows the value clamped to its range and stores it clamped. An optional up-down control
// beside it steps the value without wrapping.
#pragma once

#include <windows.h>

#include "ctrl.h"
#include "cstring.h"

class cDlg;

template <class T>
struct EDITVAL_PARAM {
    WORD nId = 0;
    T* pValue = nullptr;
    T Min = 0;
    T Max = 0;
    WORD nSpinId = 0;  // 0 = no up-down control
    T Step = 0;

    void Set(WORD id, T* value, T min, T max, WORD spinId, T step)
    {
        nId = id;
        pValue = value;
        Min = min;
        Max = max;
        nSpinId = spinId;
        Step = step;
    }
};

// Built by the value edit for its up-down control.
template <class T>
struct SPIN_PARAM {
    int nId = 0;
    HWND hBuddy = nullptr;
    T* pValue = nullptr;
    T Step = 0;
    T Min = 0;
    T Max = 0;

    void Set(int id, HWND buddy, T* value, T step, T min, T max)
    {
        nId = id;
        hBuddy = buddy;
        pValue = value;
        Step = step;
        Min = min;
        Max = max;
    }
};

// The up-down control of a value edit; the edit does all the work.
template <class T>
class cCtrlSpin : public cCtrl {
public:
    using PARAM = SPIN_PARAM<T>;
    cCtrlSpin() { m_nKind = kCtrlSpin; }

    void Init(cDlg* pDlg, const SPIN_PARAM<T>* p);
    void SetRange(T min, T max);
    T GetStep() const { return m_Step; }

private:
    T* m_pValue = nullptr;
    HWND m_hBuddy = nullptr;
    T m_Step = 0;
    T m_Min = 0;
    T m_Max = 0;
};

// The part of the value edit that does not depend on the value type: the subclass
// procedure under "CTRL_EDITVAL_CLASS".
class cCtrlEditValBase : public cCtrl {
protected:
    cCtrlEditValBase() { m_nKind = kCtrlEditVal; }
    // Subclasses the edit box once; a control set up again keeps its first subclassing.
    void Subclass();

private:
    static LRESULT CALLBACK EditValProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam);
};

// T = char, BYTE, short, int, double.
template <class T>
class cCtrlEditVal : public cCtrlEditValBase {
public:
    using PARAM = EDITVAL_PARAM<T>;
    cCtrlEditVal() = default;

    void Init(cDlg* pDlg, const EDITVAL_PARAM<T>* p);
    // Shows v clamped to the range, replacing any partial entry state.
    void SetValue(T v);
    void ShowValue(T v, BOOL bForce);
    // Parses the box; updates the partial-entry state, never the bound value.
    T GetValue();
    // The new limits apply from the next change; the text is not shown again.
    void SetRange(T min, T max);
    T Clamp(T v) const;

    void Enable(BOOL bEnable) override;
    // Shows the bound value, dropping a partial entry.
    void DataToCtrl() override;
    // Stores the value clamped to the range.
    void CtrlToData() override;
    void OnChange() override;
    int OnNotify(WPARAM wParam, LPARAM lParam) override;
    void OnKillFocus() override;

    cCtrlSpin<T>& GetSpin() { return m_Spin; }
    BOOL IsEmpty() const { return m_bEmpty; }
    const cString& GetPartial() const { return m_strPartial; }

private:
    T* m_pValue = nullptr;
    cCtrlSpin<T> m_Spin;
    T m_Min = 0;
    T m_Max = 0;
    T m_Step = 0;
    int m_nValType = 0;
    BOOL m_bDecimal = FALSE;
    int m_nDecimals = 0;
    BOOL m_bEmpty = FALSE;
    cString m_strPartial;

    T EmptyValue() const { return m_Min > 0 ? m_Min : 0; }
};

extern template class cCtrlSpin<char>;
extern template class cCtrlSpin<BYTE>;
extern template class cCtrlSpin<short>;
extern template class cCtrlSpin<int>;
extern template class cCtrlSpin<double>;
extern template class cCtrlEditVal<char>;
extern template class cCtrlEditVal<BYTE>;
extern template class cCtrlEditVal<short>;
extern template class cCtrlEditVal<int>;
extern template class cCtrlEditVal<double>;
