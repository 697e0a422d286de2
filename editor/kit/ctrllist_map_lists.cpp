// The list control for world-map events, stage background layers and file names.
#include "ctrllist.h"
#include "stage.h"
#include "worldmap.h"

template class cCtrlList<cEdWorldEvent>;
template class cCtrlList<cEdWorldEventPage>;
template class cCtrlList<cEdStageBack>;
template class cCtrlList<cString>;
