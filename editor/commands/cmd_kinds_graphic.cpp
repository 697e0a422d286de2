// The rows of the command dialogs of kinds 25 to 31: graphic, anime set, anime, effect, chara effect, screen effect and picture.
#include "cmd_kind_rows.h"

void AddGraphicEffectKinds(std::vector<KindRow>& k)
{
    (void)k;
}
