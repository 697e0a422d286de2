// What both anime pages share: the sample graphic (kind, number, start frame) with its
// enable and range rule, the picker button and the 32 x 32 animated preview.
#pragma once

#include "anime_db.h"
#include "database_page.h"

// The controls of the sample graphic that a page binds to its fields.
struct SAMPLEFIELDS {
    BYTE* pKind;
    short* pNumber;
    short* pStart;
};

class cSampleGraphic {
public:
    // Adds the sample's controls to the dialog's groups, bound to the fields.
    void Bind(cVector<cCtrlGroup<cCtrlCombo<BYTE>>>& combos, cVector<cCtrlGroup<cCtrlEditVal<short>>>& edits,
              cVector<cCtrlGroup<cCtrlButton>>& buttons, cVector<cCtrlGroup<cCtrlBitmap>>& bitmaps,
              const SAMPLEFIELDS& fields);
    // Once the groups are attached: remembers the controls.
    void Attach(cVector<cCtrlGroup<cCtrlCombo<BYTE>>>& combos, cVector<cCtrlGroup<cCtrlEditVal<short>>>& edits,
                cVector<cCtrlGroup<cCtrlButton>>& buttons, cVector<cCtrlGroup<cCtrlBitmap>>& bitmaps);
    // Enables and ranges the start frame, the number and the picker by the kind shown; a
    // shown value outside a new range is clamped.
    void UpdateCtrls();
    // "一覧": the graphic picker of the kind shown; the picked number goes into the edit.
    void Pick(cDlg* pPage);
    // Draws the shown graphic at the shown start frame plus nFrameAdd.
    void Draw(int nFrameAdd);
    int ShownKind() const;

private:
    cCtrlCombo<BYTE>* m_pKind = nullptr;
    cCtrlEditVal<short>* m_pNumber = nullptr;
    cCtrlEditVal<short>* m_pStart = nullptr;
    cCtrlButton* m_pPick = nullptr;
    cCtrlBitmap* m_pPreview = nullptr;
};

// Draws a graphic of the kind and number at a frame into the 32 x 32 preview, on black.
void DrawSampleFrame(cCtrlBitmap* pPreview, int nKind, int nNumber, int nFrame);
// The preview player's value: one tick further with bAdvance.
int PreviewPlayerValue(BOOL bAdvance);

template <class T>
class cAnimeSamplePage : public cDatabasePage<T> {
public:
    using cDatabasePage<T>::cDatabasePage;
    BOOL HasPreview() const override { return TRUE; }

protected:
    void BindSample(const SAMPLEFIELDS& fields)
    {
        m_Sample.Bind(this->m_vComboByte, this->m_vEditShort, this->m_vButton, this->m_vBitmap, fields);
    }
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override
    {
        cDatabasePage<T>::OnInitDialog(wParam, lParam);
        m_Sample.Attach(this->m_vComboByte, this->m_vEditShort, this->m_vButton, this->m_vBitmap);
        m_Sample.UpdateCtrls();
    }
    int OnPageCommand(WPARAM wParam) override
    {
        if (LOWORD(wParam) == IDC_SAMPLE_PICK && HIWORD(wParam) == BN_CLICKED) m_Sample.Pick(this);
        return 1;
    }
    void Rule() override
    {
        if (this->m_bInitialised) m_Sample.UpdateCtrls();
    }

    cSampleGraphic m_Sample;
};
