// Items shown over the stage picture from the message list: a text in a window, a small
// graphic or the extra-life mark that floats up, or an invisible timer. A text is expanded
// and rendered once into a surface of its own; each frame only that surface is copied.
#pragma once

#include <windows.h>

#include <string>

#include "cstring.h"
#include "surface.h"

class cFont;

enum eMsgKind { kMsgTimer = 0, kMsgText = 1, kMsgGraphic = 2, kMsgMark = 3 };
enum { kMsgTimed = 2 };  // display mode: runs out by its time

// Where an item of size w x h stands on the screen.
enum eMsgPlacement {
    kPlaceCentre = 0,
    kPlaceAbove = 1,   // and 4
    kPlaceBelow = 2,   // and 5
    kPlaceMiddle = 3,  // and 6
    kPlaceScreenCell = 7,
    kPlaceStageCell = 8,
};

class cMsgText {
public:
    cMsgText(int nKind, const cString* pText, int nGraphicKind, int nGraphicNo, int nFrame, int nPlacement, int nCol,
             int nRow, int nOffX, int nOffY, BOOL bKeepOnScreen, int nDisplayMode, int nTime, BOOL bRunDuringHold,
             int nCharaKey, BOOL bNoPopIn, BOOL bExpand);

    // 1 when the item is over: the stage removes it (a text has released its surface).
    int Draw(DDSURFACEDATA* lpDst, BOOL bHold);
    // The text window drawn into the item's surface.
    void Render();
    // Releases the text's surface (an owner removing its item early).
    void ReleaseSurface();

    // The "#C<n>" and "#S<n>" sequences replaced by common and stage variable values; every
    // other byte stays.
    static std::string ExpandVariables(const std::string& text);
    // The top-left corner for a placement; 0 when the placement follows a character that is
    // gone.
    int Place(int* pnX, int* pnY) const;

    DDSURFACEDATA* m_lpSurface = nullptr;  // kind 1, in g_MsgSurface
    int m_nKind = 0;
    std::string m_strText;
    int m_nGraphicKind = 0, m_nGraphicNo = 0, m_nFrame = 0;
    int m_nPlacement = 0;
    int m_nCol = 0, m_nRow = 0;
    int m_nOffX = 0, m_nOffY = 0;
    int m_nWidth = 0, m_nHeight = 0;
    int m_bKeepOnScreen = 0;
    int m_nDisplayMode = 0;
    int m_nCharaKey = 0;
    int m_nTimeLeft = 0;
    int m_bRunDuringHold = 0;
    int m_bPopIn = 0;
    double m_dPopIn = 0.0;
};

// The message windows' surfaces with their rows; a list, so that the addresses the device
// restore keeps stay valid while items come and go.
extern SurfaceList g_MsgSurface;
extern PictureList g_MsgBmpData;
// The font message windows are written with; the Game points it at its 16-dot text object.
extern cFont* g_pMsgFont;

// Pushes a rectangle back into the screen: left and right edges, then top (20, under the
// status bar) and bottom.
void KeepOnScreen(int* pnX, int* pnY, int w, int h);
