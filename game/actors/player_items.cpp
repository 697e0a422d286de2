// The player's side of items: their commands, the pickup mark and the items it touches.
#include <algorithm>

#include "executors.h"
#include "player.h"
#include "scene_stage.h"

int cPlayer::RunItemCommands(const cVector<cEdCommand>& cmds)
{
    // BeginItemCommands runs once before the first command.
    BeginItemCommands();
    for (const cEdCommand& cmd : cmds) {
        const int nResult = RunItemCommand(*this, cmd);
        // HP is checked before the command's own result, so a command that both clears the stage
        // and leaves HP below 1 gives 2.
        if (m_nHP < 1) return 2;
        if (nResult != 0) return nResult;
    }
    return m_nHP < 1 ? 2 : 0;
}

void cPlayer::ShowPickupMark(int nGraphicKind, int nGraphicNo, int nFrame)
{
    // The mark is tied to the player's serial and lasts 30 frames.
    g_pStageScene->m_MsgList.emplace_back(kMsgGraphic, nullptr, nGraphicKind, nGraphicNo, nFrame, 4, 0, 0, 0, 0, FALSE,
                                          kMsgTimed, 30, FALSE, m_nSerial, FALSE, FALSE);
}

int cPlayer::IsNotTouching(int nItem) const
{
    // Returns 1 when the item's serial is not in the touched list.
    return std::find(m_TouchedItems.begin(), m_TouchedItems.end(), nItem) == m_TouchedItems.end();
}

void cPlayer::ForgetTouch(int nItem)
{
    m_TouchedItems.remove(nItem);
}
