// Aiming at a point or a character (with the auto-scroll compensation and the intercept of
// a scrolling target), and the two searches over a list of characters.
#pragma once

#include <windows.h>

#include "containers.h"

class cChara;
class cGameObj;

// The velocity of speed towards (tx, ty) from (x, y), screen coordinates of centres; a
// negative speed flees diagonally unless bNoFlee. Answers 1 when bCheckArrive and the point
// is nearer than the speed on both axes.
int AimAt(double& vx, double& vy, int& face, cGameObj* target, double x, double y, double tx, double ty, double speed,
          BOOL bMoverSync, BOOL bNoFlee, BOOL bCheckArrive);
int AimX(double& vx, double& vy, int& face, cGameObj* target, double x, double tx, double speed, BOOL bMoverSync,
         BOOL bCheckArrive);
int AimY(double& vx, double& vy, int& face, cGameObj* target, double y, double ty, double speed, BOOL bMoverSync,
         BOOL bCheckArrive);

// The first character of the list that matches and is not excluded; null when none.
cChara* FindChara(const cList<cChara*>& list, BOOL bById, char nId, BOOL bExclSerial, BOOL bExclInv1, BOOL bExclInv2,
                  BOOL bExclBlockChara, int nSerial);
// The nearest active match by |dx| + |dy| from (x, y); mode 0 on-screen first, 1 all,
// 2 on-screen only, other modes none.
cChara* NearestChara(int x, int y, const cList<cChara*>& list, int nMode, BOOL bById, char nId, BOOL bExclSerial,
                     BOOL bExclInv1, BOOL bExclInv2, BOOL bExclBlockChara, int nSerial);
// The nearest character by the stage's on-screen search setting, skipping only those that
// shots pass through.
cChara* NearestCharaTo(int x, int y, const cList<cChara*>& list);
