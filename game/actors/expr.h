// The expression language of "コードの実行": integer words separated by blanks, the
// operators % / * - + =, round brackets, the function rand, variables (C common, S stage),
// character statuses under the prefixes my. tg. pl. and the stage-wide words under sys.
#pragma once

class cChara;

// Longest code text and deepest nesting of brackets and calls; beyond either the code is
// refused with an error. Both lie far above what the Editor's 100-character edit writes.
constexpr int kExprMaxLength = 4096;
constexpr int kExprMaxDepth = 128;

enum eExprTokenKind { kTokNumber, kTokVariable, kTokCharaStatus, kTokSystem, kTokOperator };

// One token of a flat expression.
struct EXPRTOKEN {
    int nKind;
    int nValue;      // the number, or the value read when the word was tokenised
    void* pTarget;   // where an assignment stores, or null
    int nWidth;      // 0 signed 8-bit, 2 signed 16-bit, 4 32-bit
    int nMin, nMax;  // the range an assigned value is clamped into
    int nWord;       // operator, character-word or system-word number
    cChara* pObject; // the character whose status the token names
};

// Runs a code text for a character: 1 when it ran without an error, else 0 (assignments
// made before the error stay). Shows the HP and SP gauges of changes it made.
int ExecCode(const char* pszCode, cChara& chara);
// A text with brackets and function calls.
int EvalExpr(const char* pszText, cChara& chara);
// A text without brackets.
int EvalTokens(const char* pszText, cChara& chara);
// Clamps *pValue into lo..hi and answers it.
int ClampInt(int* pValue, int lo, int hi);

// The error flag: cleared by ExecCode, set by every error and by a "tg." without target.
int ExprErrorFlag();

// Where the evaluator's error texts go. The Game shows them in an "エラー" box (the
// default); tests capture them.
using ExprErrorSink = void (*)(const char* pszMessage);
void SetExprErrorSink(ExprErrorSink pfnSink);
