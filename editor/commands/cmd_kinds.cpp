// The descriptor table of every character command kind, joined from the groups of kinds.
#include "cmd_kind_rows.h"

namespace {

std::vector<KindRow> BuildKinds()
{
    std::vector<KindRow> k(37);
    AddMovementShotKinds(k);
    AddMessageStatusKinds(k);
    AddGraphicEffectKinds(k);
    AddScreenSoundKinds(k);
    for (KindRow& row : k) {
        row.desc.pCtrls = row.ctrls.data();
        row.desc.nCtrls = static_cast<int>(row.ctrls.size());
        row.desc.pRules = row.rules.data();
        row.desc.nRules = static_cast<int>(row.rules.size());
    }
    return k;
}

}  // namespace

const CMD_KIND_DESC* GetCmdKindDesc(int nKind)
{
    static const std::vector<KindRow> s_kinds = BuildKinds();
    if (nKind < 1 || nKind >= static_cast<int>(s_kinds.size())) return nullptr;
    return &s_kinds[static_cast<size_t>(nKind)].desc;
}
