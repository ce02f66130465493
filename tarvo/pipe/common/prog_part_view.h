// Drawing one view of a program part into its block definition: the KX_PROG_PARTS texts turned
// into a fitting generator's parameters, the generated groups written into the definition, the
// single-line conversion, and the texts written back. Main thread only.
#pragma once

#include "ductform/gen/generators.h"

#include "host/base/text.h"
#include "host/geom/fwd.h"

#include <string>
#include <vector>

namespace host {
class BlockRecord;
}

// Draws the view into the definition (open; upgraded to write when needed). strings: the
// KX_PROG_PARTS elements, changed in place (a folded view is recorded at index 8, an "SA:" angle
// is used for this drawing and dropped); count: how many of them are the generator's numbers.
// Views 7 to 20 fold into 1 to 6; 21 and 22 draw views 4 and 3 turned half a turn. 0 drawn and
// recorded; -1 when the generator fails, the definition is not writable, or a single-line part
// is asked for while PROG_PARTS_SINGLE is not on (the texts are still written back then);
// another status when the groups could not be written (nothing is written back).
int KxceComn_DrawProgPartView(host::BlockRecord& record, KXFittingGenerator generator,
                              host::StringList& strings, int count, int view, bool doubleLine,
                              bool eraseFirst);
// The same for the 3D connection of pipe branches: no double-line code is read, plain pipe ends
// are erased, and the generated connection points are handed back.
int KxceComn_DrawProgPartViewEx(host::BlockRecord& record, KXFittingGenerator generator,
                                host::StringList& strings, int count, int view, bool doubleLine,
                                bool eraseFirst, std::vector<host::Point3d>& connectPoints);

// "OFF" outside whisker mode; inside it the [ｵﾌﾟｼｮﾝ] value PARAMELBOW_HIGE (empty when missing).
std::wstring KxceComn_GetParamElbowHige();
// Whisker mode is set by the routines that redraw whole routes around their redraws.
void KxceComn_SetElbowWhiskerMode(bool on);

namespace tarvo::progparts {

// Whisker mode back to off.
void ResetElbowWhiskerMode();

// Turns every entity of the definition by angleRad about the Z axis through center.
void TurnEntitiesAboutZ(host::BlockRecord& record, double angleRad, const host::Point3d& center);

}  // namespace tarvo::progparts
