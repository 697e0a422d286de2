// The statuses that conditions, status operations and expressions read and write: the
// character statuses 0..14, the system statuses 0..4 and the variables.
#pragma once

class cChara;

enum eCharaStatus {
    kStatusVar, kStatusHP, kStatusSP, kStatusMaxHP, kStatusMaxSP, kStatusId, kStatusZ, kStatusMark, kStatusSight,
    kStatusBodyPower, kStatusBodyImpact, kStatusDefense, kStatusImpactResist, kStatusStopEase, kStatusScore,
};
enum eSystemStatus { kSysTime, kSysScrollX, kSysScrollY, kSysScore, kSysLives };
enum eWhose { kWhoseSelf, kWhoseTarget, kWhoseSystem };

// A character status; false where it cannot be read (the sight of a computer-controlled
// character, a status number outside the table). Reading the ease of stopping also
// recomputes the character's brake.
bool ReadCharaStatus(cChara& chara, int nStatus, int nVarIndex, int& nValue);
// A system status; false for a number outside the table.
bool ReadSystemStatus(int nStatus, int& nValue);
// The common (scope 0) or stage (scope 1) variable; null for another scope.
int* FindVariable(int nScope, int nIndex);
// The character whose status a side names: itself, its target (null when it has none).
cChara* WhoseChara(cChara& chara, int nWhose);
// The brake of a character from its ease of stopping.
double BrakeOf(int nStopEase);
