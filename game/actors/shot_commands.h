// The acting calls of the commands "ショット", "ソード", "ブロック召喚", "キャラ召喚" and
// "アイテム召喚"; the executor table decides when they act and plays their sound.
#pragma once

class cChara;
class cCmdInst;

void ActShot(cChara& chara, cCmdInst& state);
// One sword per command: the executor acts on the command's first call only.
void ActSword(cChara& chara, cCmdInst& state);
void ActBlockSummon(cChara& chara, cCmdInst& state);
void ActCharaSummon(cChara& chara, cCmdInst& state);
void ActItemSummon(cChara& chara, cCmdInst& state);
