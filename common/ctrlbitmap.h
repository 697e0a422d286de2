// A picture drawn into a static dialog item: the dialog draws into the 32-bit work bitmap
// and copies it to the item's window DC. The dialog base keeps one as its canvas (item
// 1006); the Editor's dialogs bind more through their control groups.
#pragma once

#include "bitmap.h"
#include "ctrl.h"

class cDlg;

struct BITMAP_PARAM {
    int nId = 0;
    int nWidth = 0;   // 0 in either keeps the item's size
    int nHeight = 0;

    void Set(WORD id, int width, int height)
    {
        nId = id;
        nWidth = width;
        nHeight = height;
    }
};

class cCtrlBitmap : public cCtrl {
public:
    using PARAM = BITMAP_PARAM;
    cCtrlBitmap() { m_nKind = kCtrlBitmap; }

    // Attaches, takes the item's window DC, sizes the item when the record gives a size, and
    // creates the work bitmap of the drawing size; 0 when the work bitmap cannot be made.
    int Init(cDlg* pDlg, const BITMAP_PARAM* p);

    cBitmap& GetWnd() { return m_bmpWnd; }
    cBitmap& GetWork() { return m_bmpWork; }

private:
    cBitmap m_bmpWnd;   // the item's window DC, released with the control
    cBitmap m_bmpWork;
};
