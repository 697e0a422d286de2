/*
 * Resolves the words of a code text run for one character into tokens that point at live game
 * values, then runs the text through the evaluator with that resolver. cGameWords::Classify turns
 * each word, after an optional object prefix, into a common or stage variable, a status of the
 * chosen character, a stage-wide value or a plain number; CharaToken and SystemToken build those
 * tokens with a storage width and an allowed range. After the evaluator stores into a token,
 * AfterStore applies the side effects that the store brings along. ExecCode clears the error
 * state, checks the length, runs the text and shows HP and SP gauge changes only when no error was
 * flagged.
 */
#include "expr.h"

#include <cstring>
#include <string>

#include "actor_globals.h"
#include "character.h"
#include "game_random.h"
#include "scene_stage.h"
#include "stage_pictures.h"
#include "stage_values.h"

namespace {

// Word values below kWordHp fall through to CharaToken's variable branch, so words 0 through
// kWordV8 address variable elements 1 through 8.
enum {
    kWordV8 = 7, kWordHp, kWordSp, kWordMhp, kWordMsp, kWordCid, kWordZ, kWordMark, kWordSight, kWordPower,
    kWordImp, kWordDef, kWordImpd, kWordStop, kWordGetsc,
};
// SystemToken treats any word past kSysWordScore as kSysWordLife through its fallthrough.
enum { kSysWordTime, kSysWordScrollX, kSysWordScrollY, kSysWordScore, kSysWordLife };

EXPRTOKEN StoreToken(int nKind, void* p, int nWidth, int nMin, int nMax, int nWord, cChara* pObject)
{
    return ExprStoreToken(nKind, p, nWidth, nMin, nMax, nWord, pObject);
}

std::string WordText(const char* p, size_t n)
{
    return std::string(p, n);
}

// The status token of character word nWord of a character; false after an error.
bool CharaToken(cChara& c, int nWord, const char* pWord, size_t nWordLen, EXPRTOKEN& t)
{
    // e is this character's own entry, so the maxima and body values read and written here belong
    // to this instance only.
    cEdChara& e = c.m_Entry;
    switch (nWord) {
    // The HP range is taken from the current maximum when the token is built: with a maximum HP of
    // 50 the token allows 0..50.
    case kWordHp: t = StoreToken(kTokCharaStatus, &c.m_nHP, 4, 0, e.m_nHp, nWord, &c); return true;
    case kWordSp: t = StoreToken(kTokCharaStatus, &c.m_nSP, 4, 0, e.m_nSp, nWord, &c); return true;
    case kWordMhp: t = StoreToken(kTokCharaStatus, &e.m_nHp, 4, 1, 999999, nWord, &c); return true;
    case kWordMsp: t = StoreToken(kTokCharaStatus, &e.m_nSp, 4, 1, 999999, nWord, &c); return true;
    case kWordCid: t = StoreToken(kTokCharaStatus, &e.m_nCharaId, 0, 0, 99, nWord, &c); return true;
    case kWordZ: t = StoreToken(kTokCharaStatus, &e.m_nZ, 0, 0, 7, nWord, &c); return true;
    case kWordMark: t = StoreToken(kTokCharaStatus, &e.m_nMark, 2, 0, 119, nWord, &c); return true;
    case kWordSight: t = StoreToken(kTokCharaStatus, &e.m_nSightRange, 0, 0, 40, nWord, &c); return true;
    case kWordPower: t = StoreToken(kTokCharaStatus, &e.m_nBodyPower, 4, kExprVarMin, kExprVarMax, nWord, &c); return true;
    case kWordImp: t = StoreToken(kTokCharaStatus, &e.m_nBodyImpact, 0, -20, 20, nWord, &c); return true;
    case kWordDef: t = StoreToken(kTokCharaStatus, &e.m_nDefense, 4, 0, 999999, nWord, &c); return true;
    case kWordImpd: t = StoreToken(kTokCharaStatus, &e.m_nImpactResist, 0, 0, 20, nWord, &c); return true;
    case kWordStop: t = StoreToken(kTokCharaStatus, &e.m_nStopEase, 2, 0, 200, nWord, &c); return true;
    case kWordGetsc: t = StoreToken(kTokCharaStatus, &e.m_nScore, 4, kExprVarMin, kExprVarMax, nWord, &c); return true;
    default: break;
    }
    // v1..v8: elements 1..8 of the character's variables.
    if (nWord + 1 >= c.m_vVars.GetSize()) {
        ReportExprError("変数 \"%s\" は範囲外です！", WordText(pWord, nWordLen).c_str());
        return false;
    }
    t = StoreToken(kTokCharaStatus, &c.m_vVars[static_cast<size_t>(nWord + 1)], 4, kExprVarMin, kExprVarMax, nWord, &c);
    return true;
}

EXPRTOKEN SystemToken(int nWord)
{
    cSceneStage& scene = *g_pStageScene;
    switch (nWord) {
    // System tokens carry no object (nullptr), so AfterStore tells them apart only by nWord.
    case kSysWordTime: return StoreToken(kTokSystem, &scene.m_nTime, 4, 0, 999, nWord, nullptr);
    case kSysWordScrollX: return StoreToken(kTokSystem, &g_StageValues.nScrollSpeedX, 4, -480, 480, nWord, nullptr);
    case kSysWordScrollY: return StoreToken(kTokSystem, &g_StageValues.nScrollSpeedY, 4, -480, 480, nWord, nullptr);
    case kSysWordScore: return StoreToken(kTokSystem, &g_SaveData.m_nScore, 4, 0, 999999, nWord, nullptr);
    default: break;
    }
    // With infinite lives the range collapses to the sentinel, and the value the expression sees
    // is 0 instead of the sentinel itself.
    if (g_SaveData.m_nLives == kInfiniteLives) {
        EXPRTOKEN t = StoreToken(kTokSystem, &g_SaveData.m_nLives, 4, kInfiniteLives, kInfiniteLives, nWord, nullptr);
        t.nValue = 0;
        return t;
    }
    return StoreToken(kTokSystem, &g_SaveData.m_nLives, 4, 0, 99, nWord, nullptr);
}

// The words of one run: the running character, its target and player 1, the variables
// and the stage-wide values.
class cGameWords : public cExprWords {
public:
    explicit cGameWords(cChara& chara) : m_Chara(chara) {}

    // Resolution order is object prefix, then C/S variables, then character words, then system
    // words, then a number as the fallback; without a prefix pObject stays null.
    bool Classify(const char* p, size_t n, int nObject, EXPRTOKEN& t) override
    {
        cChara* pObject = nullptr;
        switch (nObject) {
        case kExprObjMy: pObject = &m_Chara; break;
        case kExprObjTarget:
            pObject = m_Chara.m_pTarget;
            if (!pObject) {
                // Only the error flag is set, so ExecCode still returns 0, but no message is
                // shown.
                SetExprErrorFlag();  // no target: the code fails without a message
                return false;
            }
            break;
        case kExprObjPlayer:
            if (g_Players.empty()) {
                ReportExprError("オブジェクト \"%s.\" が存在しません！", g_apszExprObjects[kExprObjPlayer]);
                return false;
            }
            pObject = &g_Players[0];
            break;
        default: break;
        }
        // A leading C or S picks the common (save data) or stage variable list, and the digits
        // after it give the index: "C3" is element 3; negative or too-large indexes are rejected.
        if (p[0] == 'C' || p[0] == 'S') {
            const int nIndex = ReadExprNumber(p + 1, n - 1);
            cVector<int>& list = p[0] == 'C' ? g_SaveData.m_vCommonVars : g_pStageScene->m_StageVars;
            if (nIndex < 0 || nIndex >= list.GetSize()) {
                ReportExprError("変数 \"%s\" は範囲外です！", WordText(p, n).c_str());
                return false;
            }
            // Variable tokens have word 0 and no object; AfterStore does nothing for kTokVariable.
            t = StoreToken(kTokVariable, &list[static_cast<size_t>(nIndex)], 4, kExprVarMin, kExprVarMax, 0, nullptr);
            return true;
        }
        const int nCharaWord = FindExprWord(g_apszExprCharaWords, p, n);
        if (nCharaWord >= 0) {
            // A character word with no object resolved (the default case) is an error.
            if (!pObject) {
                ReportExprError("\"sys.%s\" はキャラの値ではありません！", WordText(p, n).c_str());
                return false;
            }
            return CharaToken(*pObject, nCharaWord, p, n, t);
        }
        const int nSystemWord = FindExprWord(g_apszExprSystemWords, p, n);
        if (nSystemWord >= 0) {
            t = SystemToken(nSystemWord);
            return true;
        }
        // Any word not recognised above becomes a number token read from the same text.
        t = ExprNumberToken(ReadExprNumber(p, n));
        return true;
    }

    // What an assignment to a status or a stage-wide value brings along.
    void AfterStore(const EXPRTOKEN& left, int v) override
    {
        // Only character statuses and system values have follow-up effects; other token kinds are
        // ignored.
        if (left.nKind == kTokCharaStatus) {
            cChara& who = *static_cast<cChara*>(left.pObject);
            switch (left.nWord) {
            case kWordHp:
                // Only a character other than the running one raises the scene's HP check; the
                // running character's own HP drop is caught by RunFlows testing m_nHP after each
                // flow step.
                if (&who != &m_Chara && v < 1) g_pStageScene->m_bHpCheck = 1;
                break;
            // Changing the maximum clamps the current value into 1..new maximum: HP 80 with the
            // maximum set to 50 becomes 50, and HP 0 becomes 1.
            case kWordMhp: ClampInt(&who.m_nHP, 1, who.m_Entry.m_nHp); break;
            case kWordMsp: ClampInt(&who.m_nSP, 1, who.m_Entry.m_nSp); break;
            case kWordSight:
                // Characters with m_bCom keep their sight; for others, range 5 gives 5 * 16 = 80
                // dots, then the sight mask is rebuilt.
                if (who.m_bCom) break;
                who.m_nSight = static_cast<signed char>(who.m_Entry.m_nSightRange) * 16;
                RebuildSightMask();
                break;
            default: break;
            }
        } else if (left.nKind == kTokSystem) {
            cSceneStage& scene = *g_pStageScene;
            // Reapplies the new speed while keeping the axis's current auto flag.
            if (left.nWord == kSysWordScrollX) scene.m_ScrollX.SetAutoScroll(scene.m_ScrollX.bAuto, g_StageValues.nScrollSpeedX);
            if (left.nWord == kSysWordScrollY) scene.m_ScrollY.SetAutoScroll(scene.m_ScrollY.bAuto, g_StageValues.nScrollSpeedY);
        }
    }

    int RandBetween(int a, int b) override { return GameRandBetween(a, b); }

private:
    cChara& m_Chara;
};

}  // namespace

// The lower bound is tested first, so if lo > hi a value below lo ends at lo; the clamped value is
// both written back and returned.
int ClampInt(int* pValue, int lo, int hi)
{
    if (*pValue < lo) *pValue = lo;
    else if (*pValue > hi) *pValue = hi;
    return *pValue;
}

// Unlike ExecCode, this neither clears the error state nor checks the length, and it returns the
// evaluator's result directly.
int EvalExpr(const char* pszText, cChara& chara)
{
    cGameWords words(chara);
    return EvalExprText(pszText, std::strlen(pszText), pszText, words);
}

int EvalTokens(const char* pszText, cChara& chara)
{
    cGameWords words(chara);
    return EvalFlatText(pszText, std::strlen(pszText), pszText, words);
}

int ExecCode(const char* pszCode, cChara& chara)
{
    ClearExprError();
    const size_t nLength = std::strlen(pszCode);
    // Text longer than kExprMaxLength is rejected before anything runs, so no assignment happens.
    if (nLength > static_cast<size_t>(kExprMaxLength)) {
        ReportExprError("コードが長すぎます！(%d バイトまで)", kExprMaxLength);
        return 0;
    }
    // Snapshots are taken before the run so that the gauges show only this code's net change.
    const int nHP = chara.m_nHP;
    const int nSP = chara.m_nSP;
    cGameWords words(chara);
    EvalExprText(pszCode, nLength, pszCode, words);
    // On error the gauges are skipped even though earlier assignments stay in place.
    if (ExprErrorFlag()) return 0;
    // The delta is signed: HP going from 30 to 25 shows -5.
    if (chara.m_nHP != nHP) chara.ShowHPGauge(chara.m_nHP - nHP);
    if (chara.m_nSP != nSP) chara.ShowSPGauge(chara.m_nSP - nSP);
    return 1;
}
