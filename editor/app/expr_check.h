// The check of a line of "コードの実行" code before a dialog accepts it: the text is evaluated
// as the Game would, with placeholder values for variables and words, and the first error
// is shown in an "エラー" box (the evaluator's error sink).
#pragma once

#include "cstring.h"

// 1 when the text evaluates without an error, else 0. nMode has no effect (callers pass 0).
int CheckExpression(const cString& strCode, int nMode);
// A text with brackets and function calls; its value, 0 after an error.
int ExpandExpression(const cString& strText, int nMode);
// A text without brackets; its value, 0 after an error.
int EvalFlatExpression(const cString& strText, int nMode);

// The condition vocabulary that the condition, command and event dialogs list lives with the
// records: g_apszCharaVariables and g_apszCondSenses (action_vocab.h), g_apszStatusOperations
// (command_layout.h) and g_apszWorldComparisons (worldmap.h).
