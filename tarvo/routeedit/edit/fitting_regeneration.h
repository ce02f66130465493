// A hopper, an LJD140/LJD14A tee or an LJD111/LJD411 branch given new parameters for the end of
// the moved piece at it: the family's arm worker, its size worker and the offset worker run
// (computing in a drag, replaying the drag's values for the drawing part), then the fitting is
// redrawn from its list through the duct engine's regenerators, or, for the preview of a drag,
// turned and placed only. Main thread only.
#pragma once

#include "tarvo/routeedit/edit/fitting_param_regen.h"

namespace tarvo::routeedit {

enum class AdjustableFamily { None, Hopper, Tee, Branch };

// The family of the fitting with the list: a hopper by block name, else by "複線PG:".
AdjustableFamily AdjustableFamilyOf(host::ObjectId fitting, const host::StringList& parameters);

// Both take the regeneration's values as: firstPart the moved piece, secondPart its route group,
// first the end kind, second the fitting type, value the change, reference the point the drag
// put the piece's picked side through, jointStart and jointEnd the old and new end, insertion the
// out point. Both return the symbol base length in force on entry and
// set it back; an empty list does nothing.
// The fitting drawn anew from its list (mode 1).
double RegenerateFittingShape(const FittingRegeneration& regeneration,
                              host::StringList& parameters);
// The fitting's block brought to its list (mode 1), or the drag's preview turned and set to scale
// 1 (mode 0).
double UpdateFittingBlockInPlace(const FittingRegeneration& regeneration,
                                 host::StringList& parameters);

}  // namespace tarvo::routeedit
