// The character and screen effect pages: one page over the effect vocabulary. A record is a
// name, an effect type and five parameters; the type shown relabels, enables and ranges the
// five parameter edits and shows the type's note. Only a real change of the type presets
// the new type's defaults. The character effect page also shows, for its colour-change
// type, a swatch of the chosen colour of the project palette.
#pragma once

#include "bitmap.h"
#include "ctrlbitmap.h"
#include "database_page.h"
#include "effect_db.h"

struct EFFECTTYPEROW {
    const char* const* ppszNames;  // ended by an empty name
    const char* const* ppszNotes;  // note of type t at t - 1
    int nTypeCount;
    const EFFECT_PARAM& (*pfnParam)(int nType, int nParam);
    int nSwatchType;  // the type that shows the swatch; 0 for none
};

class cEffectTypePageBase {
protected:
    static const WORD s_awEdit[kEffectParamCount];
    static const WORD s_awSpin[kEffectParamCount];
    static const WORD s_awLabel[kEffectParamCount];
};

template <class T>
class cEffectTypePage : public cDatabasePage<T>, protected cEffectTypePageBase {
public:
    cEffectTypePage(const DBPAGE_LIST<T>& layout, const EFFECTTYPEROW& row, cVector<T>& database, cDlg* pParent,
                    cModelessList* pList)
        : cDatabasePage<T>(layout, database, pParent, pList), m_Row(row), m_vTypeItems(TextItems(row.ppszNames))
    {
        this->m_vEditStr.resize(1);
        this->m_vEditStr.At(0).m_Param.Set(IDC_DB_NAME, &this->m_Edit.m_strName, kRecordNameChars, TRUE);
        this->m_vComboInt.resize(1);
        this->m_vComboInt.At(0).m_Param.SetVector(IDC_EFFECT_TYPE, &this->m_Edit.m_nType, &m_vTypeItems, 1);
        this->m_vEditInt.resize(kEffectParamCount);
        for (int k = 0; k < kEffectParamCount; ++k)
            this->m_vEditInt.At(k).m_Param.Set(s_awEdit[k], &this->m_Edit.m_anParam[k], 0, 9999, s_awSpin[k], 1);
        if (row.nSwatchType) {
            this->m_vBitmap.resize(1);
            this->m_vBitmap.At(0).m_Param.Set(IDC_EFFECT_SWATCH, 32, 32);
        }
    }

    INT_PTR DlgProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override
    {
        const INT_PTR result = cDatabasePage<T>::DlgProc(hWnd, uMsg, wParam, lParam);
        Draw();
        return result;
    }

    // The swatch: colour n of the project palette, n the fourth parameter shown (16 … 207).
    void Draw() override
    {
        if (!this->m_bInitialised || !IsWindow(this->m_hWnd) || !m_Row.nSwatchType || ShownType() != m_Row.nSwatchType) return;
        cCtrlBitmap& swatch = this->m_vBitmap.At(0).m_Ctrl;
        if (!swatch.GetWork().GetDC() || !swatch.GetWnd().GetDC()) return;
        cCtrlEditVal<int>& colour = Param(3);
        int n = colour.Clamp(colour.GetValue());
        n = n < 16 ? 16 : n > 207 ? 207 : n;
        const RGBQUAD& c = g_BmpPalette.palette[n];
        swatch.GetWork().Fill(RGB(c.rgbRed, c.rgbGreen, c.rgbBlue));
        BitBlt(swatch.GetWnd().GetDC(), 0, 0, 32, 32, swatch.GetWork().GetDC(), 0, 0, SRCCOPY);
    }

protected:
    // At initialisation and after a record was loaded: the type display without defaults.
    void Rule() override
    {
        if (this->m_bInitialised && !m_bLoaded) return;
        m_bLoaded = 0;
        ApplyEffectType(FALSE);
    }
    // A record loaded into the edit copy shows its own values, not those clamped by the
    // ranges of the type shown before; the rule then ranges them by its type.
    void BeforeLoad() override
    {
        for (int k = 0; k < kEffectParamCount; ++k) Param(k).SetRange(-9999, 9999);
        m_bLoaded = 1;
    }
    // Any command of the type box shows the type; a real change presets its defaults.
    int OnPageCommand(WPARAM wParam) override
    {
        if (this->m_bInitialised && LOWORD(wParam) == IDC_EFFECT_TYPE) ApplyEffectType(TRUE);
        return 1;
    }

private:
    cCtrlEditVal<int>& Param(int k) { return this->m_vEditInt.At(k).m_Ctrl; }
    int ShownType() const { return this->m_vComboInt.At(0).m_Ctrl.GetCurData(); }

    // Labels, enables, ranges (the shown values clamped into them) and note of the type
    // shown; with bDefaults, the type's defaults when it differs from the record's.
    void ApplyEffectType(BOOL bDefaults)
    {
        const int nType = ShownType();
        const BOOL bKnown = nType >= 1 && nType <= m_Row.nTypeCount;
        SetDlgItemTextA(this->m_hWnd, IDC_EFFECT_NOTE, bKnown ? m_Row.ppszNotes[nType - 1] : "");
        this->Quietly([&] {
            for (int k = 0; k < kEffectParamCount; ++k) {
                const EFFECT_PARAM& param = m_Row.pfnParam(nType, k);
                cCtrlEditVal<int>& edit = Param(k);
                SetDlgItemTextA(this->m_hWnd, s_awLabel[k], param.pszLabel);
                edit.Enable(*param.pszLabel != '\0');
                edit.SetRange(param.nMin, param.nMax);
                edit.SetValue(bDefaults && nType != this->m_Edit.m_nType ? param.nDefault : edit.GetValue());
            }
        });
        if (m_Row.nSwatchType) ShowWindow(GetDlgItem(this->m_hWnd, IDC_EFFECT_SWATCH), nType == m_Row.nSwatchType ? SW_SHOW : SW_HIDE);
        Draw();
    }

    EFFECTTYPEROW m_Row;
    cVector<cString> m_vTypeItems;
    int m_bLoaded = 0;
};

class cCharaEffectPage : public cEffectTypePage<cEdCharaEffect> {
public:
    cCharaEffectPage(cDlg* pParent, cModelessList* pList);
};

class cScrEffectPage : public cEffectTypePage<cEdScrEffect> {
public:
    cScrEffectPage(cDlg* pParent, cModelessList* pList);
};
