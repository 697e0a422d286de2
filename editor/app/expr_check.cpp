#include "expr_check.h"

#include <climits>
#include <deque>
#include <random>

#include "expr_lang.h"

namespace {

// Placeholder value of every variable and word while checking: not 0, so that a division by
// a variable is not reported (its value is only known when the Game runs).
constexpr int kPlaceholder = 1;

// The words of a check: every variable and word gets storage of its own holding the
// placeholder; any text other than a known word must be a decimal number.
class cCheckWords : public cExprWords {
public:
    bool Classify(const char* p, size_t n, int nObject, EXPRTOKEN& t) override
    {
        (void)nObject;  // which prefix goes with which word is not checked
        if (p[0] == 'C' || p[0] == 'S') {
            t = ExprStoreToken(kTokVariable, NewStorage(), 4, kExprVarMin, kExprVarMax, 0, nullptr);
            return true;
        }
        const int nCharaWord = FindExprWord(g_apszExprCharaWords, p, n);
        if (nCharaWord >= 0) {
            t = ExprStoreToken(kTokCharaStatus, NewStorage(), 4, 0, INT_MAX, nCharaWord, nullptr);
            return true;
        }
        const int nSystemWord = FindExprWord(g_apszExprSystemWords, p, n);
        if (nSystemWord >= 0) {
            t = ExprStoreToken(kTokSystem, NewStorage(), 4, 0, INT_MAX, nSystemWord, nullptr);
            return true;
        }
        if (!IsDecimal(p, n)) {
            ReportExprError("定数 \"%s\" が認識できません！", std::string(p, n).c_str());
            return false;
        }
        t = ExprNumberToken(ReadExprNumber(p, n));
        return true;
    }

    // The range is computed in 64 bits, so rand(-2147483648, 2147483647) draws as well.
    int RandBetween(int a, int b) override
    {
        static std::mt19937 s_engine(12345);
        std::uniform_int_distribution<long long> draw(a < b ? a : b, a < b ? b : a);
        return static_cast<int>(draw(s_engine));
    }

private:
    static bool IsDecimal(const char* p, size_t n)
    {
        size_t i = (p[0] == '-' || p[0] == '+') ? 1 : 0;
        if (i >= n) return false;
        for (; i < n; ++i) {
            if (p[i] < '0' || p[i] > '9') return false;
        }
        return true;
    }

    int* NewStorage()
    {
        m_Storage.push_back(kPlaceholder);
        return &m_Storage.back();
    }

    std::deque<int> m_Storage;  // stable addresses while the check runs
};

}  // namespace

int ExpandExpression(const cString& strText, int nMode)
{
    (void)nMode;
    cCheckWords words;
    const std::string& s = strText.Std();
    return EvalExprText(s.data(), s.size(), nullptr, words);
}

int EvalFlatExpression(const cString& strText, int nMode)
{
    (void)nMode;
    cCheckWords words;
    const std::string& s = strText.Std();
    return EvalFlatText(s.data(), s.size(), nullptr, words);
}

int CheckExpression(const cString& strCode, int nMode)
{
    ClearExprError();
    if (strCode.Std().size() > static_cast<size_t>(kExprMaxLength)) {
        ReportExprError("コードが長すぎます！(%d バイトまで)", kExprMaxLength);
        return 0;
    }
    ExpandExpression(strCode, nMode);
    return ExprErrorFlag() ? 0 : 1;
}
