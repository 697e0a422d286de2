/*
 * Evaluates code texts in two stages. Eval scans a copy of the text from left to right and
 * evaluates each bracketed group or rand call recursively. It replaces each one with its decimal
 * value, then hands the bracket-free remainder to EvalFlat. EvalFlat splits the text at blanks
 * into tokens, resolving object prefixes and asking the caller's cExprWords for every word that is
 * not an operator, then folds operators level by level, each result becoming a number token. Every
 * error goes through ReportExprError, which sets a flag shared by all calls and passes the text to
 * a replaceable sink, and the evaluation then returns 0.
 */
#include "expr_lang.h"

#include <climits>
#include <cstdarg>
#include <cstring>
#include <string>
#include <vector>

#include "cstring.h"
#include "msgbox.h"

const char* const g_apszExprFunctions[] = {"rand", ""};
const char* const g_apszExprOperators[] = {"=", "+", "-", "*", "/", "%", ""};
const char* const g_apszExprObjects[] = {"my", "tg", "pl", "sys", ""};
const char* const g_apszExprCharaWords[] = {"v1", "v2",  "v3",    "v4",    "v5",  "v6",  "v7", "v8",
                                            "hp", "sp",  "mhp",   "msp",   "cid", "z",   "mark", "sight",
                                            "power", "imp", "def", "impd", "stop", "getsc", ""};
const char* const g_apszExprSystemWords[] = {"time", "scrlx", "scrly", "score", "life", ""};

namespace {

// Precedence by operator number; level 0 is applied first.
const int s_anPrecedence[] = {2, 1, 1, 0, 0, 0};
// Operator numbers in the order of g_apszExprOperators, which index s_anPrecedence: * / % fold at
// level 0, + - at level 1 and = last at level 2.
enum { kOpAssign, kOpPlus, kOpMinus, kOpTimes, kOpDivide, kOpRemainder };

// Only ClearExprError resets it, so it stays set across evaluations until the caller clears it.
int s_bError = 0;

void ShowErrorBox(const char* pszMessage)
{
    ErrorMsgf("%s", pszMessage);
}
// SetExprErrorSink replaces this and falls back to ShowErrorBox when given null.
ExprErrorSink s_pfnSink = ShowErrorBox;

// A piece of text: the evaluator works on pieces of one code text and of its rewrites.
struct TEXT {
    // Not null-terminated; n is the length, so pieces of a text can be addressed without copying.
    const char* p;
    size_t n;
    std::string Str() const { return std::string(p, n); }
};

// Keeps the low 32 bits as a signed int, so 2147483647 + 1 gives -2147483648.
int Wrap(long long v)
{
    return static_cast<int>(static_cast<unsigned>(static_cast<unsigned long long>(v)));
}

// Width codes follow EXPRTOKEN::nWidth: 0 a signed byte, 2 a short, any other value an int.
int ReadWidth(const void* p, int nWidth)
{
    if (nWidth == 0) return *static_cast<const signed char*>(p);
    if (nWidth == 2) return *static_cast<const short*>(p);
    return *static_cast<const int*>(p);
}

void StoreWidth(void* p, int nWidth, int v)
{
    if (nWidth == 0) *static_cast<signed char*>(p) = static_cast<signed char>(v);
    else if (nWidth == 2) *static_cast<short*>(p) = static_cast<short>(v);
    else *static_cast<int*>(p) = v;
}

// The token of a completed word under the object nObject; false when evaluation must end.
bool ClassifyWord(const TEXT& word, int nObject, cExprWords& words, EXPRTOKEN& t)
{
    // Operators are matched before the caller's words, so a lone "-" is always an operator, while
    // a word such as "-5" is not in the table and goes to Classify.
    const int nOp = FindExprWord(g_apszExprOperators, word.p, word.n);
    if (nOp >= 0) {
        t = ExprNumberToken(0);
        t.nKind = kTokOperator;
        t.nWord = nOp;
        return true;
    }
    return words.Classify(word.p, word.n, nObject, t);
}

// One operator on its two sides; false after an error.
bool Apply(int nOp, const EXPRTOKEN& left, const EXPRTOKEN& right, const char* pszQuote, cExprWords& words,
           int& v)
{
    const long long a = left.nValue;
    const long long b = right.nValue;
    switch (nOp) {
    case kOpPlus: v = Wrap(a + b); return true;
    case kOpMinus: v = Wrap(a - b); return true;
    case kOpTimes: v = Wrap(a * b); return true;
    case kOpDivide:
    case kOpRemainder:
        if (b == 0) {
            ReportExprError("0除算が行われました！(%s)", pszQuote);
            return false;
        }
        v = Wrap(nOp == kOpDivide ? a / b : a % b);  // INT_MIN / -1 wraps to INT_MIN
        return true;
    default: break;
    }
    // Only "=" reaches here; a number token from ExprNumberToken has no target, so "3 = 4" is
    // reported.
    if (!left.pTarget) {
        ReportExprError("\"=\" の左側に代入先がありません！");
        return false;
    }
    v = right.nValue;
    // Example: with the range -999999..999999, assigning 1234567 stores 999999 and the expression
    // yields 999999.
    if (v < left.nMin) v = left.nMin;
    else if (v > left.nMax) v = left.nMax;
    StoreWidth(left.pTarget, left.nWidth, v);
    words.AfterStore(left, v);
    return true;
}

// Tokens are collected here; flat evaluations never nest, so one list serves them all.
std::vector<EXPRTOKEN>& TokenList()
{
    static std::vector<EXPRTOKEN> s_tokens;
    return s_tokens;
}

int EvalFlat(const TEXT& text, const char* pszQuote, cExprWords& words)
{
    // Without a quote, a division by 0 quotes the flat text itself; flat keeps that copy alive for
    // the whole call.
    const std::string flat = pszQuote ? std::string() : text.Str();
    if (!pszQuote) pszQuote = flat.c_str();
    std::vector<EXPRTOKEN>& tokens = TokenList();
    tokens.clear();
    int nObject = kExprObjMy;
    // An unknown prefix before a dot is an error only when no word was completed since the last
    // dot; otherwise it is dropped and the object stays unchanged, so "5 .hp" reads my.hp.
    bool bCompleted = false;
    size_t nStart = 0;
    // The loop runs one step past the end with c as '\0', so the last word is flushed without a
    // trailing blank.
    for (size_t i = 0; i <= text.n; ++i) {
        const char c = i < text.n ? text.p[i] : '\0';
        if (c == '.') {
            const int nFound = FindExprWord(g_apszExprObjects, text.p + nStart, i - nStart);
            if (nFound >= 0) {
                nObject = nFound;
            } else if (!bCompleted) {
                ReportExprError("オブジェクト \"%s.\" が認識できません！", std::string(text.p + nStart, i - nStart).c_str());
                return 0;
            }
            nStart = i + 1;
            bCompleted = false;
        } else if (c == ' ' || c == '\0') {
            if (i > nStart) {
                EXPRTOKEN t;
                if (!ClassifyWord({text.p + nStart, i - nStart}, nObject, words, t)) return 0;
                tokens.push_back(t);
                // A prefix applies to one word only: in "tg.hp + hp" the second hp is read under
                // my.
                nObject = kExprObjMy;
                bCompleted = true;
            }
            nStart = i + 1;
        }
    }
    // A text with no operator yields its last token, e.g. "3 4" gives 4; an empty text gives 0.
    int nValue = tokens.empty() ? 0 : tokens.back().nValue;
    // After each application i restarts at 0, so operators of one level fold left to right: "8 - 3
    // - 2" gives 3, and "my.hp = 3 + 4" adds before assigning 7.
    for (int nLevel = 0; nLevel <= 2; ++nLevel) {
        for (size_t i = 0; i < tokens.size();) {
            const EXPRTOKEN& t = tokens[i];
            if (t.nKind != kTokOperator || s_anPrecedence[t.nWord] != nLevel) {
                ++i;
                continue;
            }
            // Each operator needs a non-operator token on both sides: "- 5" and "3 + + 4" are
            // reported.
            if (i == 0 || i + 1 >= tokens.size() || tokens[i - 1].nKind == kTokOperator ||
                tokens[i + 1].nKind == kTokOperator) {
                ReportExprError("演算子 \"%s\" の左右に値がありません！", g_apszExprOperators[t.nWord]);
                return 0;
            }
            if (!Apply(t.nWord, tokens[i - 1], tokens[i + 1], pszQuote, words, nValue)) return 0;
            // The result replaces the left operand as a plain constant with no store target; the
            // operator and right operand are then erased.
            tokens[i - 1] = ExprNumberToken(nValue);
            tokens.erase(tokens.begin() + static_cast<long>(i), tokens.begin() + static_cast<long>(i) + 2);
            i = 0;
        }
    }
    return nValue;
}

int Eval(const TEXT& text, const char* pszQuote, cExprWords& words, int nDepth);

// The function call whose name is text[nWord, nOpen) and whose closing bracket is at nClose;
// false after an error.
bool CallFunction(const std::string& s, size_t nWord, size_t nOpen, size_t nClose, const char* pszQuote,
                  cExprWords& words, int nDepth, int& v)
{
    const std::string name = s.substr(nWord, nOpen - nWord);
    int anArgs[2] = {0, 0};
    int nArgs = 0;
    int nNest = 0;
    size_t nArg = nOpen + 1;
    // Splits at commas and at the closing bracket only at nesting 0, so "rand(1, rand(2, 3))" has
    // two arguments; empty arguments are skipped and not counted.
    for (size_t i = nOpen + 1; i <= nClose; ++i) {
        const char c = s[i];
        if (c == '(') ++nNest;
        if (c == ')' && nNest > 0) {
            --nNest;
            continue;
        }
        if ((c == ',' || c == ')') && nNest == 0) {
            if (i > nArg) {
                // Each argument is a full expression, evaluated one level deeper.
                const int nValue = Eval({s.data() + nArg, i - nArg}, pszQuote, words, nDepth + 1);
                if (nArgs < 2) anArgs[nArgs] = nValue;
                ++nArgs;
            }
            nArg = i + 1;
        }
    }
    // More than two arguments are all evaluated before the call is rejected.
    if (nArgs != 2) {
        ReportExprError("関数 %s の引数が不正です！", name.c_str());
        return false;
    }
    v = words.RandBetween(anArgs[0], anArgs[1]);
    return true;
}

// The matching closing bracket of the one at nOpen, or npos.
size_t FindClose(const std::string& s, size_t nOpen)
{
    // Counting starts on the opening bracket itself, so nesting is 1 there; an unbalanced text
    // gives npos.
    int nNest = 0;
    for (size_t i = nOpen; i < s.size(); ++i) {
        if (s[i] == '(') ++nNest;
        else if (s[i] == ')' && --nNest == 0) return i;
    }
    return std::string::npos;
}

int Eval(const TEXT& text, const char* pszQuote, cExprWords& words, int nDepth)
{
    // Depth counts both bracket groups and function arguments.
    if (nDepth > kExprMaxDepth) {
        ReportExprError("括弧と関数の入れ子が深すぎます！(%d 段まで)", kExprMaxDepth);
        return 0;
    }
    if (!std::memchr(text.p, '(', text.n)) return EvalFlat(text, pszQuote, words);
    std::string s = text.Str();
    size_t nWord = 0;
    size_t i = 0;
    for (;;) {
        // nWord follows the start of the blank-separated word holding the bracket; a bracket at
        // the word's start is a plain group, any other makes the word a call candidate.
        while (i < s.size() && s[i] != '(') {
            if (s[i] == ' ') nWord = i + 1;
            ++i;
        }
        if (i >= s.size()) return EvalFlat({s.data(), s.size()}, pszQuote, words);
        const size_t nClose = FindClose(s, i);
        const bool bCall = i != nWord && FindExprWord(g_apszExprFunctions, s.data() + nWord, i - nWord) >= 0;
        if (nClose == std::string::npos) {
            if (bCall) ReportExprError("関数 %s で\")\"が見つかりません！", s.substr(nWord, i - nWord).c_str());
            else ReportExprError("\")\"が見つかりません！");
            return 0;
        }
        int v = 0;
        if (i == nWord) {
            v = Eval({s.data() + i + 1, nClose - i - 1}, pszQuote, words, nDepth + 1);
        } else if (bCall) {
            if (!CallFunction(s, nWord, i, nClose, pszQuote, words, nDepth, v)) return 0;
            // Replacement starts at the function name, so the whole "rand(...)" is replaced by its
            // value.
            i = nWord;
        } else {
            // The scan moves past this bracket, so a non-function word such as "foo(1)" reaches
            // EvalFlat as one word for Classify.
            ++i;  // not a function: the bracket stays in the text
            continue;
        }
        // Example: "2 * (3 + 4)" becomes "2 * 7"; a negative value such as "-5" stays one word,
        // and the scan resumes at nWord.
        s = s.substr(0, i) + std::to_string(v) + s.substr(nClose + 1);
        i = nWord;
    }
}

}  // namespace

EXPRTOKEN ExprNumberToken(int v)
{
    // Constants carry width 4, no target and the variable range.
    return {kTokNumber, v, nullptr, 4, kExprVarMin, kExprVarMax, 0, nullptr};
}

EXPRTOKEN ExprStoreToken(int nKind, void* p, int nWidth, int nMin, int nMax, int nWord, void* pObject)
{
    // The value is read once here; a later store through p does not change this token.
    return {nKind, ReadWidth(p, nWidth), p, nWidth, nMin, nMax, nWord, pObject};
}

int FindExprWord(const char* const* apszTable, const char* p, size_t n)
{
    // Exact length is required, so "v1" never matches "v10"; the search stops at the empty word.
    for (int i = 0; apszTable[i][0]; ++i) {
        if (std::strlen(apszTable[i]) == n && std::memcmp(apszTable[i], p, n) == 0) return i;
    }
    return -1;
}

int ReadExprNumber(const char* p, size_t n)
{
    auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; };
    size_t i = 0;
    while (i < n && isSpace(p[i])) ++i;
    bool bNegative = false;
    if (i < n && (p[i] == '+' || p[i] == '-')) bNegative = p[i++] == '-';
    long long v = 0;
    for (; i < n && p[i] >= '0' && p[i] <= '9'; ++i) {
        // Digits stop accumulating once v passes 2147483648, so v cannot overflow: "99999999999"
        // gives INT_MAX, "-2147483648" gives INT_MIN, "12ab" gives 12 and an empty word 0.
        if (v <= 2147483648LL) v = v * 10 + (p[i] - '0');
    }
    if (bNegative) v = -v;
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

int ExprErrorFlag()
{
    return s_bError;
}

void ClearExprError()
{
    s_bError = 0;
}

void SetExprErrorFlag()
{
    s_bError = 1;
}

void ReportExprError(const char* pszFormat, ...)
{
    va_list args;
    va_start(args, pszFormat);
    const std::string text = FormatStringV(pszFormat, args);
    va_end(args);
    // The flag is set before the sink runs, so a sink reading ExprErrorFlag sees it set.
    s_bError = 1;
    s_pfnSink(text.c_str());
}

void SetExprErrorSink(ExprErrorSink pfnSink)
{
    s_pfnSink = pfnSink ? pfnSink : ShowErrorBox;
}

int EvalExprText(const char* p, size_t n, const char* pszQuote, cExprWords& words)
{
    // Evaluation of a whole code text starts at depth 0.
    return Eval({p, n}, pszQuote, words, 0);
}

int EvalFlatText(const char* p, size_t n, const char* pszQuote, cExprWords& words)
{
    return EvalFlat({p, n}, pszQuote, words);
}
