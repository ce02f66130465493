// The rebuild switches, all off when the plug-in loads.
#include "tarvo/common/rebuild/rebuild_switches.h"

namespace tarvo::routeedit {

int LumpChangeActive = 0;
int KeepOutlyingTexts = 0;
int KeepNotesInPlace = 0;
int RouteMoveActive = 0;
int CarryingNotes = 0;
int DuctHatchRebuild = 0;
int KeepMarksSuspended = 0;
int PlainGapMarks = 0;
int HatchClipOff = 0;

}  // namespace tarvo::routeedit
