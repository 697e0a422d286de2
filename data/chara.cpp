/*
 * Holds the defaults, versioned field layout, file reading and writing, version upgrades, range
 * checks and inheritance copying of a chara palette entry. Read runs the base record read, then
 * the cell position, dropped item, inheritance flags, conditions and flows. Files before version
 * 410 then pass through Upgrade, the flag list is padded to kCharaGroupCount, inheritance is
 * applied unless cNoInheritOnRead is active, and Validate runs last. Write validates before
 * anything is written. CopyGroup is handed to ApplyInheritFlags together with m_bbInherit and
 * copies one numbered group of fields from a parent entry.
 */
#include "chara.h"

#include <algorithm>

#include "database.h"
#include "inherit.h"

// Each array's size counts the closing empty string, so this table offers two choices, matching
// the 0 player and 1 computer values of m_nControl.
const char* const g_apszCharaControls[3] = {"プレイヤー", "コンピューター", ""};
const char* const g_apszPlayerNumbers[2] = {"1", ""};
const char* const g_apszSightShapes[6] = {"画面内全て", "キャラを中心とした円形", "キャラの前方に円形",
                                          "キャラを中心とした正方形", "キャラの前方に正方形", ""};
const char* const g_apszBodyHitRanges[5] = {"キャラ対キャラの当たり判定範囲（推奨）", "キャラ対ショットの当たり判定範囲",
                                            "ショット対キャラの当たり判定範囲", "32×32", ""};
const char* const g_apszActRanges[5] = {"画面内", "X座標のみ画面内", "Y座標のみ画面内", "全範囲", ""};
const char* const g_apszActJudges[4] = {"範囲かグループが真なら成立", "一度範囲かグループが真になると、以後無条件で成立",
                                        "範囲とグループが偽なら成立", ""};

// The remaining non-zero defaults are set after Clear(), so they are what a new entry, or one
// emptied through SetEmpty, starts with.
void cEdChara::SetDefault()
{
    m_nX = m_nY = 0;
    m_nDropItem = 0;
    Clear();
    // One zero flag per inheritance group, 37 in all, the same count that Read pads the list to.
    m_bbInherit.assign(kCharaGroupCount, 0);
    m_nControl = 1;
    m_nForce = 1;
    m_nZ = 3;
    m_bStartEffectLoop = 1;
    m_nHp = 10;
    m_nDefense = 0;
    m_nGraphicSet = 1;
    m_nGraphic = 0;
    m_nScale = 1;
    m_nStopEase = 10;
    m_bFixFacing = 1;
    m_bCarryItem = 1;
}

// Fields behind a version test are registered only for files of that version or newer, and Upgrade
// gives each of them a value for older files: a version 200 file lacks m_nBodyHitRange (201) and
// m_bScrollSync (210), and Upgrade sets both to 0.
void cEdChara::RegisterFields(int nVersion)
{
    ResetFields();
    AddByte(&m_nInheritSrc);
    AddShort(&m_nInheritIdx);
    AddString(&m_strName);
    AddByte(&m_nCondJudge);
    AddByte(&m_bCondLatch);
    AddByte(&m_bFaceRight);
    AddByte(&m_nCloneCount);
    AddShort(&m_nOffsetX);
    AddShort(&m_nOffsetXClone);
    AddShort(&m_nOffsetY);
    AddShort(&m_nOffsetYClone);
    AddByte(&m_bMirrorX);
    AddByte(&m_bMirrorY);
    AddShort(&m_nGraphic);
    AddByte(&m_nGraphicSet);
    AddShort(&m_nGraphicOffset);
    AddShort(&m_nAnimeSet);
    AddByte(&m_nZ);
    AddByte(&m_bTransparent);
    AddShort(&m_nStartEffect);
    if (nVersion >= 196) AddByte(&m_nStartEffectMode);
    AddByte(&m_bStartEffectLoop);
    AddShort(&m_nDeathEffect);
    if (nVersion >= 196) AddByte(&m_nDeathEffectMode);
    AddByte(&m_nMarkShow);
    AddShort(&m_nMark);
    AddByte(&m_nControl);
    AddByte(&m_nPlayerNo);
    AddByte(&m_nForce);
    AddByte(&m_nCharaId);
    AddByte(&m_nFly);
    AddByte(&m_bFixFacing);
    AddByte(&m_nInvincible);
    if (nVersion >= 285) AddByte(&m_nInvincibleFx);
    AddByte(&m_bBlock);
    AddByte(&m_nScale);
    if (nVersion >= 210) AddByte(&m_bScrollSync);
    AddByte(&m_nSightShape);
    AddByte(&m_nSightRange);
    AddInt(&m_nHp);
    AddInt(&m_nSp);
    AddShort(&m_nStopEase);
    if (nVersion >= 201) AddByte(&m_nBodyHitRange);
    AddInt(&m_nBodyPower);
    AddByte(&m_nBodyImpact);
    AddShort(&m_nBodyEffect);
    if (nVersion >= 168) AddInt(&m_nDefense);
    AddByte(&m_nImpactResist);
    AddInt(&m_nScore);
    AddByte(&m_bCarryItem);
    AddByte(&m_bGroup);
    AddShort(&m_nGroup);
    AddByte(&m_nActRange);
    AddByte(&m_nActJudge);
}

// The order matters: Upgrade inserts flags into the shorter list of an old file before PadFlags
// fills it up to kCharaGroupCount, inheritance then finds a flag for every group, and Validate
// comes last so values copied from the parent are checked as well.
void cEdChara::Read(cFileReader& file)
{
    cRecord::Read(file);
    ReadCellPosition(file, m_nX, m_nY);
    file.ReadInt(&m_nDropItem);
    m_bbInherit.clear();
    m_bbInherit.Read(file);
    ReadVector(m_vCond, file);
    cEdFlow::ReadFlowList(m_vFlow, file);
    if (g_nReadVersion < 410) Upgrade();
    PadFlags(m_bbInherit, kCharaGroupCount);
    if (!cNoInheritOnRead::Active()) ApplyInherit();
    Validate();
}

// Each step applies to every file older than its version, so a version 150 file passes all of them
// in ascending order, and the three InsertFlag calls run oldest version first.
void cEdChara::Upgrade()
{
    const int v = g_nReadVersion;
    if (v < 168) {
        m_nDefense = 0;
        InsertFlag(m_bbInherit, kCharaGroupCount, 27, 1);
    }
    if (v < 196) m_nStartEffectMode = m_nDeathEffectMode = 0;
    if (v < 201) {
        m_nBodyHitRange = 0;
        InsertFlag(m_bbInherit, kCharaGroupCount, 24, 1);
    }
    // Files before 201 got 0 just above, so only versions 201 to 205 are shifted here: a stored 2
    // becomes 3, while 0 and 1 stay.
    if (v < 206 && m_nBodyHitRange >= 2) ++m_nBodyHitRange;
    if (v < 210) {
        m_bScrollSync = 0;
        InsertFlag(m_bbInherit, kCharaGroupCount, 21, 1);
    }
    // This step has no version test of its own, so it runs for every file that reaches Upgrade,
    // which is every file before 410.
    UpgradeShotGraphic(m_nGraphicSet, m_nGraphic);
    if (v < 285) m_nInvincibleFx = 1;
}

// Validate runs first so values changed in memory are written back in range; flows go out with
// WriteVector, while Read takes them in with cEdFlow::ReadFlowList.
void cEdChara::Write(cFileWriter& file)
{
    Validate();
    cRecord::Write(file);
    WriteCellPosition(file, m_nX, m_nY);
    file.WriteInt(m_nDropItem);
    m_bbInherit.Write(file);
    WriteVector(m_vCond, file);
    WriteVector(m_vFlow, file);
}

// An anime set index outside the database becomes FirstEntryOf its size, while start and death
// effects outside it become 0. Flows are validated before empty ones are removed, so a flow that
// its own Validate leaves empty is dropped too; the remove_if and erase pair keeps the rest in
// order.
void cEdChara::Validate()
{
    CheckPaletteRef<cEdChara>(m_nInheritSrc, m_nInheritIdx);
    CheckScale(m_nScale);
    const size_t nAnimeSets = g_Database.m_vAnimeSet.size();
    if (IndexOutside(m_nAnimeSet, nAnimeSets)) m_nAnimeSet = static_cast<short>(FirstEntryOf(nAnimeSets));
    const size_t nEffects = g_Database.m_vCharaEffect.size();
    if (IndexOutside(m_nStartEffect, nEffects)) m_nStartEffect = 0;
    if (IndexOutside(m_nDeathEffect, nEffects)) m_nDeathEffect = 0;
    for (cEdCond& cond : m_vCond) cond.Validate();
    for (cEdFlow& flow : m_vFlow) flow.Validate();
    m_vFlow.erase(std::remove_if(m_vFlow.begin(), m_vFlow.end(), [](const cEdFlow& f) { return f.IsEmpty(); }),
                  m_vFlow.end());
}

// Only the flows' palette references are checked here, and Validate does not call this, so it has
// to be called on its own.
void cEdChara::ValidateFlowRefs()
{
    for (cEdFlow& flow : m_vFlow) flow.ValidatePaletteRefs();
}

void cEdChara::ApplyInherit()
{
    ApplyInheritFlags(*this, m_nInheritSrc, m_nInheritIdx, m_bbInherit, kCharaGroupCount, CopyGroup);
}

// Copies group nGroup of the parent p into the entry e; a number outside 0..36 copies nothing.
// Group numbers follow their own order, not the field order of RegisterFields, and one group can
// span several fields, as group 7 takes both X offsets and the X mirror together.
void cEdChara::CopyGroup(cEdChara& e, const cEdChara& p, int nGroup)
{
    switch (nGroup) {
    case 0: e.m_strName = p.m_strName; break;
    case 1:
        e.m_nControl = p.m_nControl;
        e.m_nPlayerNo = p.m_nPlayerNo;
        break;
    case 2: e.m_nForce = p.m_nForce; break;
    case 3: e.m_nCharaId = p.m_nCharaId; break;
    case 4: CopyConditionGroup(e, p); break;
    case 5: e.m_bFaceRight = p.m_bFaceRight; break;
    case 6: e.m_nCloneCount = p.m_nCloneCount; break;
    case 7:
        e.m_nOffsetX = p.m_nOffsetX;
        e.m_nOffsetXClone = p.m_nOffsetXClone;
        e.m_bMirrorX = p.m_bMirrorX;
        break;
    case 8:
        e.m_nOffsetY = p.m_nOffsetY;
        e.m_nOffsetYClone = p.m_nOffsetYClone;
        e.m_bMirrorY = p.m_bMirrorY;
        break;
    case 9:
        e.m_nGraphicSet = p.m_nGraphicSet;
        e.m_nGraphic = p.m_nGraphic;
        e.m_nGraphicOffset = p.m_nGraphicOffset;
        break;
    case 10: e.m_nAnimeSet = p.m_nAnimeSet; break;
    case 11: e.m_nZ = p.m_nZ; break;
    case 12: e.m_bTransparent = p.m_bTransparent; break;
    case 13:
        e.m_nStartEffect = p.m_nStartEffect;
        e.m_nStartEffectMode = p.m_nStartEffectMode;
        e.m_bStartEffectLoop = p.m_bStartEffectLoop;
        break;
    case 14:
        e.m_nDeathEffect = p.m_nDeathEffect;
        e.m_nDeathEffectMode = p.m_nDeathEffectMode;
        break;
    case 15: CopyMarkGroup(e, p); break;
    case 16: e.m_bFixFacing = p.m_bFixFacing; break;
    case 17: e.m_nFly = p.m_nFly; break;
    case 18:
        e.m_nInvincible = p.m_nInvincible;
        e.m_nInvincibleFx = p.m_nInvincibleFx;
        break;
    case 19: e.m_bBlock = p.m_bBlock; break;
    case 20: e.m_nScale = p.m_nScale; break;
    case 21: e.m_bScrollSync = p.m_bScrollSync; break;
    case 22:
        e.m_nSightShape = p.m_nSightShape;
        e.m_nSightRange = p.m_nSightRange;
        break;
    case 23: e.m_nHp = p.m_nHp; break;
    case 24: e.m_nSp = p.m_nSp; break;
    case 25: e.m_nBodyHitRange = p.m_nBodyHitRange; break;
    case 26: e.m_nBodyPower = p.m_nBodyPower; break;
    case 27: e.m_nBodyImpact = p.m_nBodyImpact; break;
    case 28: e.m_nBodyEffect = p.m_nBodyEffect; break;
    case 29: e.m_nDefense = p.m_nDefense; break;
    case 30: e.m_nImpactResist = p.m_nImpactResist; break;
    case 31: e.m_nStopEase = p.m_nStopEase; break;
    case 32:
        e.m_nActRange = p.m_nActRange;
        e.m_nActJudge = p.m_nActJudge;
        break;
    case 33:
        e.m_nGroup = p.m_nGroup;
        e.m_bGroup = p.m_bGroup;
        break;
    case 34: e.m_nScore = p.m_nScore; break;
    case 35: e.m_bCarryItem = p.m_bCarryItem; break;
    case 36:
        e.m_vFlow = p.m_vFlow;
        // An entry that inherits the flows of a parent with none still gets one default flow.
        if (e.m_vFlow.empty()) e.m_vFlow.resize(1);
        break;
    }
}

// Two entries whose graphic is 0 compare equal whatever else they hold, since 0 marks an empty
// entry; otherwise RecordsEqual and the inheritance flags, conditions and flows all have to match.
bool cEdChara::operator==(const cEdChara& o) const
{
    if (m_nGraphic == 0 && o.m_nGraphic == 0) return true;
    return RecordsEqual(*this, o) && m_bbInherit == o.m_bbInherit && m_vCond == o.m_vCond && m_vFlow == o.m_vFlow;
}
