// The list control for the animation, special picture and sword records. The instances are
// spread over one file per record family so that they compile side by side.
#include "anime_db.h"
#include "bitmap_db.h"
#include "ctrllist.h"

template class cCtrlList<cEdAnime>;
template class cCtrlList<cEdAnimeSet>;
template class cCtrlList<cEdAnimeFrame>;
template class cCtrlList<cEdBmp_CharaExc>;
template class cCtrlList<cEdSwordType>;
template class cCtrlList<cEdSwordPos>;
