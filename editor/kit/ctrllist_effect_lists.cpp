// The list control for the effect and file-entry records.
#include "ctrllist.h"
#include "effect_db.h"
#include "file_entry.h"

template class cCtrlList<cEdEffect>;
template class cCtrlList<cEdEffectFrame>;
template class cCtrlList<cEdCharaEffect>;
template class cCtrlList<cEdScrEffect>;
template class cCtrlList<cEdPicture>;
template class cCtrlList<cEdSound>;
template class cCtrlList<cEdBgm>;
