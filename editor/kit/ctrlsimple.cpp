/*
 * Binds a check box to an int, char or BYTE flag. DataToCtrl sends the value as the BM_SETCHECK
 * state, and CtrlToData reads the BM_GETCHECK state back into it. Buttons and statics only attach
 * to their dialog item.
 */
#include "ctrlsimple.h"

#include "dlg.h"

template <class T>
void cCtrlCheck<T>::Init(cDlg* pDlg, const CHECK_PARAM<T>* p)
{
    Attach(pDlg, p->nId);
    m_pValue = p->pValue;
}

template <class T>
void cCtrlCheck<T>::DataToCtrl()
{
    if (m_pValue) SetCheck(static_cast<int>(*m_pValue));  // char sign-extends, BYTE zero-extends
}

template <class T>
void cCtrlCheck<T>::CtrlToData()
{
    // Without a window there is no state to read, so the value is left alone.
    if (m_pValue && m_hWnd) *m_pValue = static_cast<T>(GetCheck());
}

template <class T>
void cCtrlCheck<T>::SetCheck(int nState)
{
    SendMessageA(m_hWnd, BM_SETCHECK, static_cast<WPARAM>(nState), 0);
}

template <class T>
int cCtrlCheck<T>::GetCheck() const
{
    return static_cast<int>(SendMessageA(m_hWnd, BM_GETCHECK, 0, 0));
}

void cCtrlPlain::Init(cDlg* pDlg, const CTRLID_PARAM* p)
{
    Attach(pDlg, p->nId);
}

template class cCtrlCheck<int>;
template class cCtrlCheck<char>;
template class cCtrlCheck<BYTE>;
