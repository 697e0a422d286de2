#include "expr.h"

#include <climits>
#include <cstdarg>
#include <cstring>
#include <string>
#include <vector>

#include "actor_globals.h"
#include "character.h"
#include "cstring.h"
#include "game_random.h"
#include "msgbox.h"
#include "scene_stage.h"
#include "stage_pictures.h"
#include "stage_values.h"

namespace {

// Word tables; each ends with an empty word.
const char* const s_apszFunctions[] = {"rand", ""};
const char* const s_apszOperators[] = {"=", "+", "-", "*", "/", "%", ""};
const char* const s_apszObjects[] = {"my", "tg", "pl", "sys", ""};
const char* const s_apszCharaWords[] = {"v1", "v2",  "v3",    "v4",    "v5",  "v6",  "v7", "v8",
                                        "hp", "sp",  "mhp",   "msp",   "cid", "z",   "mark", "sight",
                                        "power", "imp", "def", "impd", "stop", "getsc", ""};
const char* const s_apszSystemWords[] = {"time", "scrlx", "scrly", "score", "life", ""};
// Precedence by operator number; level 0 is applied first.
const int s_anPrecedence[] = {2, 1, 1, 0, 0, 0};

enum { kOpAssign, kOpPlus, kOpMinus, kOpTimes, kOpDivide, kOpRemainder };
enum { kObjMy, kObjTarget, kObjPlayer, kObjSystem };
enum {
    kWordV8 = 7, kWordHp, kWordSp, kWordMhp, kWordMsp, kWordCid, kWordZ, kWordMark, kWordSight, kWordPower,
    kWordImp, kWordDef, kWordImpd, kWordStop, kWordGetsc,
};
enum { kSysWordTime, kSysWordScrollX, kSysWordScrollY, kSysWordScore, kSysWordLife };

constexpr int kVarMin = -999999;
constexpr int kVarMax = 999999;

int s_bError = 0;

void ShowErrorBox(const char* pszMessage)
{
    ErrorMsgf("%s", pszMessage);
}
ExprErrorSink s_pfnSink = ShowErrorBox;

// Every error: the text to the sink, the error flag set.
void ReportError(const char* pszFormat, ...) __attribute__((format(printf, 1, 2)));
void ReportError(const char* pszFormat, ...)
{
    va_list args;
    va_start(args, pszFormat);
    const std::string text = FormatStringV(pszFormat, args);
    va_end(args);
    s_bError = 1;
    s_pfnSink(text.c_str());
}

// A piece of text: the evaluator works on pieces of one code text and of its rewrites.
struct TEXT {
    const char* p;
    size_t n;
    std::string Str() const { return std::string(p, n); }
};

// The number of the word in a table, or -1.
int FindWord(const char* const* apszTable, const char* p, size_t n)
{
    for (int i = 0; apszTable[i][0]; ++i) {
        if (std::strlen(apszTable[i]) == n && std::memcmp(apszTable[i], p, n) == 0) return i;
    }
    return -1;
}

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The leading decimal number of a word as C atoi reads it, saturated at the int range.
int ReadNumber(const char* p, size_t n)
{
    size_t i = 0;
    while (i < n && IsSpace(p[i])) ++i;
    bool bNegative = false;
    if (i < n && (p[i] == '+' || p[i] == '-')) bNegative = p[i++] == '-';
    long long v = 0;
    for (; i < n && p[i] >= '0' && p[i] <= '9'; ++i) {
        if (v <= 2147483648LL) v = v * 10 + (p[i] - '0');
    }
    if (bNegative) v = -v;
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

int Wrap(long long v)
{
    return static_cast<int>(static_cast<unsigned>(static_cast<unsigned long long>(v)));
}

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

EXPRTOKEN NumberToken(int v)
{
    return {kTokNumber, v, nullptr, 4, kVarMin, kVarMax, 0, nullptr};
}

EXPRTOKEN StoreToken(int nKind, void* p, int nWidth, int nMin, int nMax, int nWord, cChara* pObject)
{
    return {nKind, ReadWidth(p, nWidth), p, nWidth, nMin, nMax, nWord, pObject};
}

// The status token of character word nWord of a character; false after an error.
bool CharaToken(cChara& c, int nWord, const TEXT& word, EXPRTOKEN& t)
{
    cEdChara& e = c.m_Entry;
    switch (nWord) {
    case kWordHp: t = StoreToken(kTokCharaStatus, &c.m_nHP, 4, 0, e.m_nHp, nWord, &c); return true;
    case kWordSp: t = StoreToken(kTokCharaStatus, &c.m_nSP, 4, 0, e.m_nSp, nWord, &c); return true;
    case kWordMhp: t = StoreToken(kTokCharaStatus, &e.m_nHp, 4, 1, 999999, nWord, &c); return true;
    case kWordMsp: t = StoreToken(kTokCharaStatus, &e.m_nSp, 4, 1, 999999, nWord, &c); return true;
    case kWordCid: t = StoreToken(kTokCharaStatus, &e.m_nCharaId, 0, 0, 99, nWord, &c); return true;
    case kWordZ: t = StoreToken(kTokCharaStatus, &e.m_nZ, 0, 0, 7, nWord, &c); return true;
    case kWordMark: t = StoreToken(kTokCharaStatus, &e.m_nMark, 2, 0, 119, nWord, &c); return true;
    case kWordSight: t = StoreToken(kTokCharaStatus, &e.m_nSightRange, 0, 0, 40, nWord, &c); return true;
    case kWordPower: t = StoreToken(kTokCharaStatus, &e.m_nBodyPower, 4, kVarMin, kVarMax, nWord, &c); return true;
    case kWordImp: t = StoreToken(kTokCharaStatus, &e.m_nBodyImpact, 0, -20, 20, nWord, &c); return true;
    case kWordDef: t = StoreToken(kTokCharaStatus, &e.m_nDefense, 4, 0, 999999, nWord, &c); return true;
    case kWordImpd: t = StoreToken(kTokCharaStatus, &e.m_nImpactResist, 0, 0, 20, nWord, &c); return true;
    case kWordStop: t = StoreToken(kTokCharaStatus, &e.m_nStopEase, 2, 0, 200, nWord, &c); return true;
    case kWordGetsc: t = StoreToken(kTokCharaStatus, &e.m_nScore, 4, kVarMin, kVarMax, nWord, &c); return true;
    default: break;
    }
    // v1..v8: elements 1..8 of the character's variables.
    if (nWord + 1 >= c.m_vVars.GetSize()) {
        ReportError("変数 \"%s\" は範囲外です！", word.Str().c_str());
        return false;
    }
    t = StoreToken(kTokCharaStatus, &c.m_vVars[static_cast<size_t>(nWord + 1)], 4, kVarMin, kVarMax, nWord, &c);
    return true;
}

EXPRTOKEN SystemToken(int nWord)
{
    cSceneStage& scene = *g_pStageScene;
    switch (nWord) {
    case kSysWordTime: return StoreToken(kTokSystem, &scene.m_nTime, 4, 0, 999, nWord, nullptr);
    case kSysWordScrollX: return StoreToken(kTokSystem, &g_StageValues.nScrollSpeedX, 4, -480, 480, nWord, nullptr);
    case kSysWordScrollY: return StoreToken(kTokSystem, &g_StageValues.nScrollSpeedY, 4, -480, 480, nWord, nullptr);
    case kSysWordScore: return StoreToken(kTokSystem, &g_SaveData.m_nScore, 4, 0, 999999, nWord, nullptr);
    default: break;
    }
    if (g_SaveData.m_nLives == kInfiniteLives) {
        EXPRTOKEN t = StoreToken(kTokSystem, &g_SaveData.m_nLives, 4, kInfiniteLives, kInfiniteLives, nWord, nullptr);
        t.nValue = 0;
        return t;
    }
    return StoreToken(kTokSystem, &g_SaveData.m_nLives, 4, 0, 99, nWord, nullptr);
}

// The token of a completed word under the object nObject; false when evaluation must end.
bool ClassifyWord(const TEXT& word, int nObject, cChara& chara, EXPRTOKEN& t)
{
    const int nOp = FindWord(s_apszOperators, word.p, word.n);
    if (nOp >= 0) {
        t = NumberToken(0);
        t.nKind = kTokOperator;
        t.nWord = nOp;
        return true;
    }
    cChara* pObject = nullptr;
    switch (nObject) {
    case kObjMy: pObject = &chara; break;
    case kObjTarget:
        pObject = chara.m_pTarget;
        if (!pObject) {
            s_bError = 1;  // no target: the code fails without a message
            return false;
        }
        break;
    case kObjPlayer:
        if (g_Players.empty()) {
            ReportError("オブジェクト \"%s.\" が存在しません！", s_apszObjects[kObjPlayer]);
            return false;
        }
        pObject = &g_Players[0];
        break;
    default: break;
    }
    if (word.p[0] == 'C' || word.p[0] == 'S') {
        const int nIndex = ReadNumber(word.p + 1, word.n - 1);
        cVector<int>& list = word.p[0] == 'C' ? g_SaveData.m_vCommonVars : g_pStageScene->m_StageVars;
        if (nIndex < 0 || nIndex >= list.GetSize()) {
            ReportError("変数 \"%s\" は範囲外です！", word.Str().c_str());
            return false;
        }
        t = StoreToken(kTokVariable, &list[static_cast<size_t>(nIndex)], 4, kVarMin, kVarMax, 0, nullptr);
        return true;
    }
    const int nCharaWord = FindWord(s_apszCharaWords, word.p, word.n);
    if (nCharaWord >= 0) {
        if (!pObject) {
            ReportError("\"sys.%s\" はキャラの値ではありません！", word.Str().c_str());
            return false;
        }
        return CharaToken(*pObject, nCharaWord, word, t);
    }
    const int nSystemWord = FindWord(s_apszSystemWords, word.p, word.n);
    if (nSystemWord >= 0) {
        t = SystemToken(nSystemWord);
        return true;
    }
    t = NumberToken(ReadNumber(word.p, word.n));
    return true;
}

// What an assignment to a status or a stage-wide value brings along.
void AfterStore(const EXPRTOKEN& left, int v, cChara& chara)
{
    if (left.nKind == kTokCharaStatus) {
        cChara& who = *left.pObject;
        switch (left.nWord) {
        case kWordHp:
            if (&who != &chara && v < 1) g_pStageScene->m_bHpCheck = 1;
            break;
        case kWordMhp: ClampInt(&who.m_nHP, 1, who.m_Entry.m_nHp); break;
        case kWordMsp: ClampInt(&who.m_nSP, 1, who.m_Entry.m_nSp); break;
        case kWordSight:
            if (who.m_bCom) break;
            who.m_nSight = static_cast<signed char>(who.m_Entry.m_nSightRange) * 16;
            RebuildSightMask();
            break;
        default: break;
        }
    } else if (left.nKind == kTokSystem) {
        cSceneStage& scene = *g_pStageScene;
        if (left.nWord == kSysWordScrollX) scene.m_ScrollX.SetAutoScroll(scene.m_ScrollX.bAuto, g_StageValues.nScrollSpeedX);
        if (left.nWord == kSysWordScrollY) scene.m_ScrollY.SetAutoScroll(scene.m_ScrollY.bAuto, g_StageValues.nScrollSpeedY);
    }
}

// One operator on its two sides; false after an error.
bool Apply(int nOp, const EXPRTOKEN& left, const EXPRTOKEN& right, const char* pszCode, cChara& chara, int& v)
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
            ReportError("0除算が行われました！(%s)", pszCode);
            return false;
        }
        v = Wrap(nOp == kOpDivide ? a / b : a % b);  // INT_MIN / -1 wraps to INT_MIN
        return true;
    default: break;
    }
    if (!left.pTarget) {
        ReportError("\"=\" の左側に代入先がありません！");
        return false;
    }
    v = right.nValue;
    if (v < left.nMin) v = left.nMin;
    else if (v > left.nMax) v = left.nMax;
    StoreWidth(left.pTarget, left.nWidth, v);
    AfterStore(left, v, chara);
    return true;
}

// Tokens are collected here; flat evaluations never nest, so one list serves them all.
std::vector<EXPRTOKEN>& TokenList()
{
    static std::vector<EXPRTOKEN> s_tokens;
    return s_tokens;
}

int EvalFlat(const TEXT& text, const char* pszCode, cChara& chara)
{
    std::vector<EXPRTOKEN>& tokens = TokenList();
    tokens.clear();
    int nObject = kObjMy;
    bool bCompleted = false;
    size_t nStart = 0;
    for (size_t i = 0; i <= text.n; ++i) {
        const char c = i < text.n ? text.p[i] : '\0';
        if (c == '.') {
            const int nFound = FindWord(s_apszObjects, text.p + nStart, i - nStart);
            if (nFound >= 0) {
                nObject = nFound;
            } else if (!bCompleted) {
                ReportError("オブジェクト \"%s.\" が認識できません！", std::string(text.p + nStart, i - nStart).c_str());
                return 0;
            }
            nStart = i + 1;
            bCompleted = false;
        } else if (c == ' ' || c == '\0') {
            if (i > nStart) {
                EXPRTOKEN t;
                if (!ClassifyWord({text.p + nStart, i - nStart}, nObject, chara, t)) return 0;
                tokens.push_back(t);
                nObject = kObjMy;
                bCompleted = true;
            }
            nStart = i + 1;
        }
    }
    int nValue = tokens.empty() ? 0 : tokens.back().nValue;
    for (int nLevel = 0; nLevel <= 2; ++nLevel) {
        for (size_t i = 0; i < tokens.size();) {
            const EXPRTOKEN& t = tokens[i];
            if (t.nKind != kTokOperator || s_anPrecedence[t.nWord] != nLevel) {
                ++i;
                continue;
            }
            if (i == 0 || i + 1 >= tokens.size() || tokens[i - 1].nKind == kTokOperator ||
                tokens[i + 1].nKind == kTokOperator) {
                ReportError("演算子 \"%s\" の左右に値がありません！", s_apszOperators[t.nWord]);
                return 0;
            }
            if (!Apply(t.nWord, tokens[i - 1], tokens[i + 1], pszCode, chara, nValue)) return 0;
            tokens[i - 1] = NumberToken(nValue);
            tokens.erase(tokens.begin() + static_cast<long>(i), tokens.begin() + static_cast<long>(i) + 2);
            i = 0;
        }
    }
    return nValue;
}

int Eval(const TEXT& text, const char* pszCode, cChara& chara, int nDepth);

// The function call whose name is text[nWord, nOpen) and whose closing bracket is at nClose;
// false after an error.
bool CallFunction(const std::string& s, size_t nWord, size_t nOpen, size_t nClose, const char* pszCode,
                  cChara& chara, int nDepth, int& v)
{
    const std::string name = s.substr(nWord, nOpen - nWord);
    int anArgs[2] = {0, 0};
    int nArgs = 0;
    int nNest = 0;
    size_t nArg = nOpen + 1;
    for (size_t i = nOpen + 1; i <= nClose; ++i) {
        const char c = s[i];
        if (c == '(') ++nNest;
        if (c == ')' && nNest > 0) {
            --nNest;
            continue;
        }
        if ((c == ',' || c == ')') && nNest == 0) {
            if (i > nArg) {
                const int nValue = Eval({s.data() + nArg, i - nArg}, pszCode, chara, nDepth + 1);
                if (nArgs < 2) anArgs[nArgs] = nValue;
                ++nArgs;
            }
            nArg = i + 1;
        }
    }
    if (nArgs != 2) {
        ReportError("関数 %s の引数が不正です！", name.c_str());
        return false;
    }
    v = GameRandBetween(anArgs[0], anArgs[1]);
    return true;
}

// The matching closing bracket of the one at nOpen, or npos.
size_t FindClose(const std::string& s, size_t nOpen)
{
    int nNest = 0;
    for (size_t i = nOpen; i < s.size(); ++i) {
        if (s[i] == '(') ++nNest;
        else if (s[i] == ')' && --nNest == 0) return i;
    }
    return std::string::npos;
}

int Eval(const TEXT& text, const char* pszCode, cChara& chara, int nDepth)
{
    if (nDepth > kExprMaxDepth) {
        ReportError("括弧と関数の入れ子が深すぎます！(%d 段まで)", kExprMaxDepth);
        return 0;
    }
    if (!std::memchr(text.p, '(', text.n)) return EvalFlat(text, pszCode, chara);
    std::string s = text.Str();
    size_t nWord = 0;
    size_t i = 0;
    for (;;) {
        while (i < s.size() && s[i] != '(') {
            if (s[i] == ' ') nWord = i + 1;
            ++i;
        }
        if (i >= s.size()) return EvalFlat({s.data(), s.size()}, pszCode, chara);
        const size_t nClose = FindClose(s, i);
        if (nClose == std::string::npos) {
            ReportError("\")\"が見つかりません！");
            return 0;
        }
        int v = 0;
        if (i == nWord) {
            v = Eval({s.data() + i + 1, nClose - i - 1}, pszCode, chara, nDepth + 1);
        } else if (FindWord(s_apszFunctions, s.data() + nWord, i - nWord) >= 0) {
            if (!CallFunction(s, nWord, i, nClose, pszCode, chara, nDepth, v)) return 0;
            i = nWord;
        } else {
            ++i;  // not a function: the bracket stays in the text
            continue;
        }
        s = s.substr(0, i) + std::to_string(v) + s.substr(nClose + 1);
        i = nWord;
    }
}

}  // namespace

int ClampInt(int* pValue, int lo, int hi)
{
    if (*pValue < lo) *pValue = lo;
    else if (*pValue > hi) *pValue = hi;
    return *pValue;
}

int ExprErrorFlag()
{
    return s_bError;
}

void SetExprErrorSink(ExprErrorSink pfnSink)
{
    s_pfnSink = pfnSink ? pfnSink : ShowErrorBox;
}

int EvalExpr(const char* pszText, cChara& chara)
{
    return Eval({pszText, std::strlen(pszText)}, pszText, chara, 0);
}

int EvalTokens(const char* pszText, cChara& chara)
{
    return EvalFlat({pszText, std::strlen(pszText)}, pszText, chara);
}

int ExecCode(const char* pszCode, cChara& chara)
{
    s_bError = 0;
    const size_t nLength = std::strlen(pszCode);
    if (nLength > static_cast<size_t>(kExprMaxLength)) {
        ReportError("コードが長すぎます！(%d バイトまで)", kExprMaxLength);
        return 0;
    }
    const int nHP = chara.m_nHP;
    const int nSP = chara.m_nSP;
    Eval({pszCode, nLength}, pszCode, chara, 0);
    if (s_bError) return 0;
    if (chara.m_nHP != nHP) chara.ShowHPGauge(chara.m_nHP - nHP);
    if (chara.m_nSP != nSP) chara.ShowSPGauge(chara.m_nSP - nSP);
    return 1;
}
