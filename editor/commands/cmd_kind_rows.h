// What the descriptor rows of the command kinds are built from: the bound fields, the
// control and rule constructors, the clusters of controls many kinds share, and the row.
// Each group of kinds adds its rows in its own file; cmd_kinds.cpp joins them.
#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

#include <cstdio>
#include <initializer_list>
#include <vector>
#include "action_vocab.h"
#include "cmd_dlg.h"
#include "command_layout.h"
#include "database.h"
#include "editor_globals.h"
#include "graphic_pick.h"
#include "msgbox.h"

// ---- Fields ----

template <class R>
R& BlockOf(cEdCommand& c);
template <>
inline cEdCommand& BlockOf<cEdCommand>(cEdCommand& c) { return c; }
template <>
inline cEdMove& BlockOf<cEdMove>(cEdCommand& c) { return *c.m_pMove; }
template <>
inline cEdShot& BlockOf<cEdShot>(cEdCommand& c) { return *c.m_pShot; }

template <class R, class T, T R::*M>
void* FieldAt(cEdCommand& c) { return &(BlockOf<R>(c).*M); }

template <class T>
constexpr BYTE TypeOf();
template <> constexpr BYTE TypeOf<BYTE>() { return kFieldByte; }
template <> constexpr BYTE TypeOf<signed char>() { return kFieldChar; }
template <> constexpr BYTE TypeOf<short>() { return kFieldShort; }
template <> constexpr BYTE TypeOf<int>() { return kFieldInt; }
template <> constexpr BYTE TypeOf<double>() { return kFieldDouble; }

#define FIELD_OF(R, m) CMD_FIELD{TypeOf<decltype(R::m)>(), &FieldAt<R, decltype(R::m), &R::m>}
#define CMDF(m) FIELD_OF(cEdCommand, m)
#define MOVF(m) FIELD_OF(cEdMove, m)
#define SHOTF(m) FIELD_OF(cEdShot, m)

template <int K>
void* ParamAt(cEdCommand& c) { return &c.m_vParam.At(K); }
template <int K>
void* FormParamAt(cEdCommand& c) { return &c.m_pShot->m_anFormParam[K]; }
template <int K>
void* MoveParamAt(cEdCommand& c) { return &c.m_pShot->m_anMoveParam[K]; }
#define PARF(k) CMD_FIELD{kFieldInt, &ParamAt<k>}

// ---- Controls ----

inline CMD_CTRL Edit(WORD id, WORD spin, CMD_FIELD f, double dMin, double dMax, double dStep = 1)
{
    CMD_CTRL c{kCtlEdit, id, f};
    c.wSpin = spin;
    c.dMin = dMin;
    c.dMax = dMax;
    c.dStep = dStep;
    return c;
}
inline CMD_CTRL Check(WORD id, CMD_FIELD f) { return CMD_CTRL{kCtlCheck, id, f}; }
inline CMD_CTRL Combo(WORD id, CMD_FIELD f, const char* const* ppszTable, int nOffset = 0)
{
    CMD_CTRL c{kCtlCombo, id, f};
    c.ppszTable = ppszTable;
    c.nOffset = nOffset;
    return c;
}
inline CMD_CTRL ListCombo(WORD id, CMD_FIELD f, BYTE nSource, int nOffset = 0)
{
    CMD_CTRL c{kCtlCombo, id, f};
    c.nSource = nSource;
    c.nOffset = nOffset;
    return c;
}
// A combo whose items a function makes (database lists with their own first item or numbering).
inline CMD_CTRL FilledCombo(WORD id, CMD_FIELD f, void (*pfnItems)(cVector<cString>&), int nOffset = 0)
{
    CMD_CTRL c{kCtlCombo, id, f};
    c.nSource = kItemsFilled;
    c.pfnItems = pfnItems;
    c.nOffset = nOffset;
    return c;
}
inline CMD_CTRL Plain(BYTE nKind, WORD id) { return CMD_CTRL{nKind, id, CMD_FIELD{}}; }

using Ctrls = std::vector<CMD_CTRL>;
using Rules = std::vector<CMD_RULE>;

template <class T>
std::vector<T> Join(std::initializer_list<std::vector<T>> parts)
{
    std::vector<T> all;
    for (const std::vector<T>& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Masks of combo values.
constexpr unsigned Only(int n) { return 1u << n; }

// ---- Clusters shared by many kinds ----

inline const Ctrls kTime = {Edit(1113, 1114, CMDF(m_nTime), 1, 9999)};
inline const Ctrls kClone = {Edit(1115, 1116, CMDF(m_nTimeClone), -500, 500)};
inline const Ctrls kParallel = {Check(1117, CMDF(m_bParallel))};
inline const Ctrls kCommon = Join({kTime, kClone, kParallel});
inline const Ctrls kAnime = {ListCombo(1263, CMDF(m_nAnime), kItemsAnime)};
inline const Ctrls kSound = {ListCombo(1131, CMDF(m_nSound), kItemsSound)};
inline const Ctrls kOffScreen = {Check(1435, CMDF(m_bMuteOffScreen))};
inline const Ctrls kAnimeSound = Join({kAnime, kSound, kOffScreen});

// ---- The row of a kind ----

struct KindRow {
    Ctrls ctrls;
    Rules rules;
    CMD_KIND_DESC desc;
};

inline KindRow Row(WORD wTemplate, void (*pfnDefaults)(cEdCommand&), Ctrls ctrls, Rules rules, BYTE nBlock)
{
    KindRow row{std::move(ctrls), std::move(rules), {}};
    row.desc.wTemplate = wTemplate;
    row.desc.pfnDefaults = pfnDefaults;
    row.desc.nBlock = nBlock;
    return row;
}

// The groups of kinds; each fills k[first .. last] of a vector sized for every kind.
void AddMovementShotKinds(std::vector<KindRow>& k);   // 1 .. 18
void AddMessageStatusKinds(std::vector<KindRow>& k);  // 19 .. 24
void AddGraphicEffectKinds(std::vector<KindRow>& k);  // 25 .. 31
void AddScreenSoundKinds(std::vector<KindRow>& k);    // 32 .. 36
