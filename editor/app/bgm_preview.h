// The music preview of the Editor's dialogs.
#pragma once

// Plays Bgm database entry n (1 .. count - 1) looping on music slot 0, channel 0; 0 (none)
// and numbers outside the database play nothing. "読み込み失敗！" when it cannot be played.
void PlayBgmEntry(int nIndex);
