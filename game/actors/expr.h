// The Game's runs of "コードの実行" code (the language and its evaluator: expr_lang.h): the
// words stand for the running character's statuses, its target's, player 1's, the common
// and stage variables and the stage-wide values.
#pragma once

#include "expr_lang.h"

class cChara;

// Runs a code text for a character: 1 when it ran without an error, else 0 (assignments
// made before the error stay). Shows the HP and SP gauges of changes it made.
int ExecCode(const char* pszCode, cChara& chara);
// A text with brackets and function calls.
int EvalExpr(const char* pszText, cChara& chara);
// A text without brackets.
int EvalTokens(const char* pszText, cChara& chara);
// Clamps *pValue into lo..hi and answers it.
int ClampInt(int* pValue, int lo, int hi);
