// The list control for the action program records.
#include "command.h"
#include "condition.h"
#include "ctrllist.h"
#include "flow.h"

template class cCtrlList<cEdCond>;
template class cCtrlList<cEdFlow>;
template class cCtrlList<cEdKeyCond>;
template class cCtrlList<cEdCommand>;
