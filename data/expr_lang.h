// The expression language of "コードの実行": integer words separated by blanks, the
// operators % / * - + =, round brackets, the function rand, variables (C common, S stage),
// character statuses under the prefixes my. tg. pl. and the stage-wide words under sys.
// The Game runs it on real values; the Editor checks a text with placeholder values. Both
// share this evaluator and its word tables; what a word stands for is the caller's.
#pragma once

#include <cstddef>

// Longest code text and deepest nesting of brackets and calls; beyond either the code is
// refused with an error. Both lie far above what the Editor's 100-character edit writes.
constexpr int kExprMaxLength = 4096;
constexpr int kExprMaxDepth = 128;

// Word tables; each ends with an empty word.
extern const char* const g_apszExprFunctions[];
extern const char* const g_apszExprOperators[];   // "=", "+", "-", "*", "/", "%"
extern const char* const g_apszExprObjects[];     // "my", "tg", "pl", "sys"
extern const char* const g_apszExprCharaWords[];  // "v1" .. "v8", "hp" .. "getsc"
extern const char* const g_apszExprSystemWords[]; // "time", "scrlx", "scrly", "score", "life"

enum eExprObject { kExprObjMy, kExprObjTarget, kExprObjPlayer, kExprObjSystem };
enum eExprTokenKind { kTokNumber, kTokVariable, kTokCharaStatus, kTokSystem, kTokOperator };

// The range a variable, and a constant on the left of "=", is clamped into.
constexpr int kExprVarMin = -999999;
constexpr int kExprVarMax = 999999;

// One token of a flat expression.
struct EXPRTOKEN {
    int nKind;
    int nValue;      // the number, or the value read when the word was tokenised
    void* pTarget;   // where an assignment stores, or null
    int nWidth;      // 0 signed 8-bit, 2 signed 16-bit, 4 32-bit
    int nMin, nMax;  // the range an assigned value is clamped into
    int nWord;       // operator, character-word or system-word number
    void* pObject;   // the character whose status the token names (the caller's)
};

// A constant token.
EXPRTOKEN ExprNumberToken(int v);
// A token over storage of the given width, holding the value read from it.
EXPRTOKEN ExprStoreToken(int nKind, void* p, int nWidth, int nMin, int nMax, int nWord, void* pObject);

// What the words of a text stand for.
class cExprWords {
public:
    virtual ~cExprWords() = default;
    // The token of a word that is no operator, under object nObject (eExprObject); false
    // ends the evaluation (after reporting the error, or setting the flag alone).
    virtual bool Classify(const char* p, size_t n, int nObject, EXPRTOKEN& t) = 0;
    // Called after "=" stored v through the left token.
    virtual void AfterStore(const EXPRTOKEN& left, int v) { (void)left, (void)v; }
    // A random integer between a and b, both included, in either order.
    virtual int RandBetween(int a, int b) = 0;
};

// A text with brackets and function calls; its value, 0 after an error. A division by 0
// quotes pszQuote, or the flat text being evaluated when pszQuote is null.
int EvalExprText(const char* p, size_t n, const char* pszQuote, cExprWords& words);
// A text without brackets.
int EvalFlatText(const char* p, size_t n, const char* pszQuote, cExprWords& words);

// The number of the word in a table, or -1.
int FindExprWord(const char* const* apszTable, const char* p, size_t n);
// The leading decimal number of a word as C atoi reads it, saturated at the int range.
int ReadExprNumber(const char* p, size_t n);

// The error flag: cleared by the caller before a run, set by every error.
int ExprErrorFlag();
void ClearExprError();
void SetExprErrorFlag();
// Reports an error: the text to the sink, the flag set.
void ReportExprError(const char* pszFormat, ...) __attribute__((format(printf, 1, 2)));

// Where the evaluator's error texts go: an "エラー" box (the default); tests capture them.
using ExprErrorSink = void (*)(const char* pszMessage);
void SetExprErrorSink(ExprErrorSink pfnSink);
