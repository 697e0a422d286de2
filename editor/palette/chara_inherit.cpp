/*
 * Holds each chara entry page's inherit groups and computer-only control ids as static tables and
 * answers enable questions from them. CharaInheritFlagOfCtrl maps a control id to the flag of its
 * group. CharaPageCtrlEnabled combines that flag's state in the chara's m_bbInherit, the page-0
 * lock and m_nControl into one answer.
 */
#include "chara_inherit.h"

#include "list_index.h"

namespace {

// Aggregate initialisation zero-fills each list shorter than kInheritGroupSize, which supplies the
// 0 terminator that the lookups stop at.
const INHERIT_GROUP kPage1Groups[] = {
    {0, 1024, {1002}},
    {1, 1025, {1256, 1257}},
    {2, 1026, {1261}},
    {3, 1027, {1263}},
    {4, 1028, {1044, 1041, 1042, 1043, 1255, 1051}},
    {5, 1029, {1052}},
    {6, 1030, {1259}},
    {7, 1031, {1040, 1046, 1053}},
    {8, 1032, {1048, 1050, 1055}},
};

const INHERIT_GROUP kPage2Groups[] = {
    {9, 1024, {1254, 1036, 1446, 1038}},
    {10, 1025, {1263}},
    {11, 1026, {1256}},
    {12, 1027, {1258}},
    {13, 1028, {1270, 1452, 1186}},
    {14, 1029, {1264, 1179}},
    {15, 1030, {1260, 11040, 1445}},
    {16, 1031, {1059}},
    {17, 1032, {1265}},
    {18, 1033, {1261, 1271}},
    {19, 1034, {1262}},
    {20, 1035, {1266}},
    {21, 11036, {1061}},
    {22, 1041, {1267, 1268}},
};

const INHERIT_GROUP kPage3Groups[] = {
    {23, 1024, {1061}},
    {24, 1025, {1063}},
    {25, 1026, {1231}},
    {26, 1027, {1065}},
    {27, 1028, {1067}},
    {28, 1029, {1230}},
    {29, 1030, {1081}},
    {30, 1031, {1069}},
    {31, 1032, {1259}},
    {32, 1033, {1257, 1078}},
    {33, 1034, {1180, 1079}},
    {34, 1035, {1071}},
    {35, 11036, {1077}},
};

const WORD kPage1ComputerOnly[] = {1044, 1041, 1042, 1043, 1255, 1051, 1259};
const WORD kPage2ComputerOnly[] = {1262};
const WORD kPage3ComputerOnly[] = {1257, 1078, 1180, 1079, 1071, 1077};

// Takes the array length from the type, so each kRules entry's counts follow its tables.
template <class T, int N>
constexpr int Count(const T (&)[N])
{
    return N;
}

const CHARA_PAGE_RULES kRules[kCharaEntryPageCount] = {
    {kPage1Groups, Count(kPage1Groups), kPage1ComputerOnly, Count(kPage1ComputerOnly)},
    {kPage2Groups, Count(kPage2Groups), kPage2ComputerOnly, Count(kPage2ComputerOnly)},
    {kPage3Groups, Count(kPage3Groups), kPage3ComputerOnly, Count(kPage3ComputerOnly)},
};

// A flag index outside the vector reads as clear.
bool FlagSet(const cEdChara& chara, int nFlag)
{
    return !IndexOutside(nFlag, chara.m_bbInherit.size()) && chara.m_bbInherit[static_cast<size_t>(nFlag)] != 0;
}

}  // namespace

const CHARA_PAGE_RULES& CharaPageRules(int nPage)
{
    // A page outside 0..2 gets page 0's rules rather than reading past kRules.
    return kRules[IndexOutside(nPage, kCharaEntryPageCount) ? 0 : nPage];
}

int CharaInheritFlagOfCtrl(int nPage, WORD wId)
{
    if (IndexOutside(nPage, kCharaEntryPageCount)) return -1;
    const CHARA_PAGE_RULES& rules = kRules[nPage];
    // Groups are scanned in table order, and the first group that lists wId decides.
    for (int g = 0; g < rules.nGroups; ++g)
        for (WORD w : rules.pGroups[g].awCtrls) {
            if (w == 0) break;
            if (w == wId) return rules.pGroups[g].nFlag;
        }
    return -1;
}

BOOL CharaPageCtrlEnabled(int nPage, WORD wId, const cEdChara& chara, BOOL bLockControl)
{
    if (IndexOutside(nPage, kCharaEntryPageCount)) return TRUE;
    const int nFlag = CharaInheritFlagOfCtrl(nPage, wId);
    // The order matters: a set inherit flag locks even a computer-only control of a computer
    // chara. Example: control 1071 on page index 2 is in flag 34's group and is also
    // computer-only. With flag 34 clear, it is enabled only while m_nControl is non-zero.
    if (nFlag >= 0 && FlagSet(chara, nFlag)) return FALSE;
    if (nPage == 0 && nFlag == 1 && bLockControl) return FALSE;
    const CHARA_PAGE_RULES& rules = kRules[nPage];
    for (int i = 0; i < rules.nComputerOnly; ++i)
        if (rules.pComputerOnly[i] == wId) return chara.m_nControl != 0 ? TRUE : FALSE;
    return TRUE;
}
