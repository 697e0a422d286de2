// A control object of a dialog kept with its set-up record: a dialog sizes one vector of
// groups per control class, fills the records, and attaches them with cDlg::InitCtrlGroups.
#pragma once

#include "ctrleditstr.h"
#include "dlg.h"

// The set-up record of a control class: C::PARAM, or the string edit's own record.
template <class C>
struct CtrlParamOf {
    using type = typename C::PARAM;
};
template <>
struct CtrlParamOf<cCtrlEditStr> {
    using type = EDITSTR_PARAM;
};

template <class C>
struct cCtrlGroup {
    C m_Ctrl;
    typename CtrlParamOf<C>::type m_Param;

    // The control's set-up with the record; it attaches the control to its dialog item.
    void Attach(cDlg* pDlg) { AttachCtrl(m_Ctrl, pDlg, m_Param); }

private:
    template <class Ctrl, class Param>
    static void AttachCtrl(Ctrl& ctrl, cDlg* pDlg, const Param& param)
    {
        ctrl.Init(pDlg, &param);
    }
    static void AttachCtrl(cCtrlEditStr& ctrl, cDlg* pDlg, const EDITSTR_PARAM& param) { ctrl.Attach(pDlg, param); }
};
