#include "item_obj.h"

#include "executors.h"
#include "player.h"

int cItemObj::RunEffect(cPlayer& player) const
{
    for (const cEdCommand& cmd : m_Entry.m_vCmd) {
        const int nResult = RunItemCommand(player, cmd);
        if (player.m_nHP < 1) return 2;
        if (nResult != 0) return nResult;
    }
    return player.m_nHP < 1 ? 2 : 0;
}
