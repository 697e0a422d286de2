// The list control for every record type the Editor lists.
#include "anime_db.h"
#include "bitmap_db.h"
#include "command.h"
#include "condition.h"
#include "ctrllist.h"
#include "effect_db.h"
#include "file_entry.h"
#include "flow.h"
#include "stage.h"
#include "worldmap.h"

// Explicit instantiation generates the ordinary members of cCtrlList for each type listed here.
// Member templates such as EditItem and RunEditDialog are not generated by it; they are
// instantiated wherever they are used.
template class cCtrlList<cEdAnime>;
template class cCtrlList<cEdAnimeSet>;
template class cCtrlList<cEdAnimeFrame>;
template class cCtrlList<cEdBmp_CharaExc>;
template class cCtrlList<cEdSwordType>;
template class cCtrlList<cEdSwordPos>;
template class cCtrlList<cEdEffect>;
template class cCtrlList<cEdEffectFrame>;
template class cCtrlList<cEdCharaEffect>;
template class cCtrlList<cEdScrEffect>;
template class cCtrlList<cEdPicture>;
template class cCtrlList<cEdSound>;
template class cCtrlList<cEdBgm>;
template class cCtrlList<cEdCond>;
template class cCtrlList<cEdFlow>;
template class cCtrlList<cEdKeyCond>;
template class cCtrlList<cEdCommand>;
template class cCtrlList<cEdWorldEvent>;
template class cCtrlList<cEdWorldEventPage>;
template class cCtrlList<cEdStageBack>;
template class cCtrlList<cString>;
