// The parts of a character's update step that the placed characters and the player share.
#pragma once

class cChara;

// The speeds at the start of the step (auto-scroll synchronisation, else none of its own)
// and the per-step flags; then the animation schedule.
void BeginCharaStep(cChara& chara);
// Nothing moved the character in this step: the idle animation ("飛行" or "立ち").
void SettleIdleAnime(cChara& chara);
// The step's own horizontal speed: the knock-back, else the inertial speed after friction
// and, with dChange not 0, grown away from 0 by dChange (a negative dChange brakes it, down
// to 0 at most; an inertial speed of 0 stays 0).
void AddOwnSpeedX(cChara& chara, double dChange = 0.0);
// A flyer's own vertical speed after the knock-back (a walker's is gravity's).
void AddOwnSpeedY(cChara& chara);
