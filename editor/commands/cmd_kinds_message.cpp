// The rows of the command dialogs of kinds 19 to 24: message, warp, target, the status operations and the item get.
#include "cmd_kind_rows.h"

void AddMessageStatusKinds(std::vector<KindRow>& k)
{
    (void)k;
}
