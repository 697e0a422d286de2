// The simple controls of the kit: a check box bound to a flag, and the push button and
// static text, which only attach to their dialog items.
#pragma once

#include <windows.h>

#include "ctrl.h"

class cDlg;

template <class T>
struct CHECK_PARAM {
    int nId = 0;
    T* pValue = nullptr;

    void Set(WORD id, T* value)
    {
        nId = id;
        pValue = value;
    }
};

// T = int, char, BYTE. A click needs no handler here: the dialog hears it through
// cDlg::GetChangedCtrlId and stores the state then.
template <class T>
class cCtrlCheck : public cCtrl {
public:
    using PARAM = CHECK_PARAM<T>;
    cCtrlCheck() { m_nKind = kCtrlCheck; }

    void Init(cDlg* pDlg, const CHECK_PARAM<T>* p);
    void DataToCtrl() override;
    // Stores the BM_GETCHECK state (2 for an indeterminate box).
    void CtrlToData() override;
    // The box's state; the bound value is not touched.
    void SetCheck(int nState);
    int GetCheck() const;

private:
    T* m_pValue = nullptr;
};

// The set-up record of buttons and statics: the control id.
struct CTRLID_PARAM {
    int nId = 0;
    void Set(WORD id) { nId = id; }
};
using BUTTON_PARAM = CTRLID_PARAM;
using STATIC_PARAM = CTRLID_PARAM;

// A control that only attaches to its item.
class cCtrlPlain : public cCtrl {
public:
    using PARAM = CTRLID_PARAM;
    void Init(cDlg* pDlg, const CTRLID_PARAM* p);
};

// A click counts as a value change (cDlg::GetChangedCtrlId).
class cCtrlButton : public cCtrlPlain {
public:
    cCtrlButton() { m_nKind = kCtrlButton; }
};

class cCtrlStatic : public cCtrlPlain {
public:
    cCtrlStatic() { m_nKind = kCtrlStatic; }
};

extern template class cCtrlCheck<int>;
extern template class cCtrlCheck<char>;
extern template class cCtrlCheck<BYTE>;
