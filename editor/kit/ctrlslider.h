// The slider: a trackbar bound to an int, with an optional value edit that shows its
// position. Typing in the edit does not move the trackbar; the owning dialog does that
// when it wants to.
#pragma once

#include <windows.h>

#include "ctrleditval.h"

class cDlg;

struct SLIDER_PARAM {
    WORD nId = 0;
    int* pValue = nullptr;
    int nMin = 0;
    int nMax = 0;
    int nPage = 0;
    int nLine = 0;
    WORD nEditId = 0;  // the paired value edit (0 = none)

    void Set(WORD id, int* value, int min, int max, int page, int line, WORD editId)
    {
        nId = id;
        pValue = value;
        nMin = min;
        nMax = max;
        nPage = page;
        nLine = line;
        nEditId = editId;
    }
};

class cCtrlSlider : public cCtrl {
public:
    using PARAM = SLIDER_PARAM;
    cCtrlSlider() { m_nKind = kCtrlSlider; }

    void Init(cDlg* pDlg, const SLIDER_PARAM* p);
    // Moves the trackbar and shows v in the edit.
    void SetPos(int v);
    int GetPos() const;

    void Enable(BOOL bEnable) override;
    void DataToCtrl() override;
    void CtrlToData() override;
    // The trackbar's own scroll messages mirror its position into the edit.
    int OnScroll(WPARAM wParam, LPARAM lParam) override;

    cCtrlEditVal<int>& GetEdit() { return m_Edit; }

private:
    int* m_pValue = nullptr;
    int m_nMin = 0;
    int m_nMax = 0;
    int m_nPage = 0;
    int m_nLine = 0;
    cCtrlEditVal<int> m_Edit;
};
