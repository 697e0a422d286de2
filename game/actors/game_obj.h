// The base of everything that lives on a running stage and moves over the map: position
// and hit box in stage dots, picture size and offset, speeds, the animation player and the
// screen rectangle, with the operations every kind of object shares.
#pragma once

#include <windows.h>

#include "animeplayer.h"

#include "containers.h"

struct AREAOUTSETTINGS;
class cChara;
class cCmdInst;

class cGameObj {
public:
    int m_nSerial = 0;
    int m_nReserve = 0;  // life in update steps; INT_MAX = unlimited
    int m_nDir = 0;      // 0 left, 1 right
    short m_nClone = 0;
    int m_nSetup = 0;    // picture number given at set-up
    cAnimePlayer m_Anime;
    RECT m_rcScreen = {};
    int m_nPicOfsX = 0, m_nPicOfsY = 0;
    int m_nPicW = 0, m_nPicH = 0;
    int m_nBasePicOfsX = 0, m_nBasePicOfsY = 0, m_nBasePicW = 0, m_nBasePicH = 0;
    int m_bCom = 0;
    int m_nPlayerNo = 0;
    int m_nCellKey = 0;
    double m_dX = 0.0, m_dY = 0.0;
    double m_dX2 = 0.0, m_dY2 = 0.0;
    int m_nCol = 0, m_nRow = 0, m_nCol2 = 0, m_nRow2 = 0;
    double m_dVX = 0.0, m_dVY = 0.0;
    double m_dMoveX = 0.0, m_dMoveY = 0.0;
    double m_dBrake = 0.0;
    int m_bFrictionX = 0, m_bFrictionY = 0;
    int m_bAutoScrollSync = 0;
    int m_nW = 0, m_nH = 0;
    int m_nBaseW = 0, m_nBaseH = 0;
    int m_bFly = 0;
    unsigned char m_nBlockMode = 0;  // 0 passes through blocks, 1 collides, 2 dies on touching
    int m_bActive = 0;
    int m_nScreenState = 0;

    virtual ~cGameObj() = default;
    virtual void CopyState(const cGameObj& o);
    virtual void SetScale(int nNew, int nOld);
    virtual void ScaleHitBoxes(int nScale) {}
    virtual void KeepBaseOnScale(int nNew, int nOld) {}
    virtual void UpdateHitBoxX() {}
    virtual void UpdateHitBoxY() {}
    virtual void SetCenter(int x, int y) {}
    virtual void WarpTo(int x, int y, cCmdInst* pState) {}
    virtual void SetCenterX(int x) {}
    virtual void WarpToX(int x, cCmdInst* pState) {}
    virtual void SetCenterY(int y) {}
    virtual void WarpToY(int y, cCmdInst* pState) {}

    void Init(int nSerial, int bCom, int nPlayerNo, int nCellKey, int nSetup,
              const cVector<cVector<ANIMEFRAME>>* pAnimations, int nAnime, int nPicOfsX, int nPicOfsY, int nW,
              int nH, int nPicW, int nPicH, int nDir, int nFlyMode, int nClone);
    void SetFlyMode(int nMode);
    // The body and picture sizes and offsets are the scale-1 ones times nScale.
    void ScaleSizes(int nScale);
    int ClampX(int nMode);
    int ClampY(int nMode);
    int MoveX(int nMode);
    int MoveY(int nMode);
    void ApplyGravity();
    void ApplyFriction(double& dSpeed, BOOL bOn) const;
    int GetDirSign() const { return m_nDir != 0 ? 1 : -1; }
    void UpdateScreenRect();
    int IsOnScreen() const { return IsOnScreenAxes(FALSE, FALSE); }
    int IsOnScreenAxes(BOOL bIgnoreX, BOOL bIgnoreY) const;
    int IsInStage(BOOL bWhole) const;
    int IsOutOfArea(const AREAOUTSETTINGS& s) const;
    int IsInBox(double dLeft, double dTop, double dRight, double dBottom) const;
    int TouchesBlockCell() const;
    int TouchesBlockCell(int) const { return TouchesBlockCell(); }
    void KeepPlaceOnScale(int nNew, int nOld);
    // The centre of the picture in screen coordinates (the screen rectangle is refreshed).
    void ScreenCentre(double& x, double& y);
    // The point a movement aims at on this object: its centre plus the command's offsets,
    // on the axes the command's movement block does not fix.
    void TargetPoint(double& px, double& py, const cCmdInst& s);
    cChara* NearestCharaFromCentre(const cList<cChara*>& list);
    void KeepCenterXOnScale(int nNew, int nOld);

protected:
    cGameObj() = default;
    cGameObj(const cGameObj&) = default;
    cGameObj& operator=(const cGameObj&) = default;
};

// The cell of a box coordinate: truncated toward zero, then shifted right by 5.
int CellOf(double d);

