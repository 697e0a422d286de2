// The rows of the command dialogs of kinds 32 to 36: screen colour, background, sound, BGM and code.
#include "cmd_kind_rows.h"

void AddScreenSoundKinds(std::vector<KindRow>& k)
{
    (void)k;
}
