// A drawn segment joined to a crossed route piece in a linked section drawing, judged and kept in
// step in the plan: whether the two meet at one height is read from where their plan counterparts
// lie across the section, and a reducer committed for the join moves the plan part after it.
// Main thread only; the plan is locked and current for each change.
#pragma once

#include "host/db/ids.h"

#include <optional>
#include <string>

class CPipeView;
struct dragdata;

// The direction code of the current section drawing: with separate section documents the
// section controller's code for it, else the palette's section direction (box 265); "A" without
// either.
std::wstring PipeComn_SectionJoinCode(CPipeView* palette);

// Before the fittings of a join in a section drawing: 1 when the plan counterparts of the last
// route part and of the crossed piece lie apart across the section (their plan points, as whole
// numbers, differ in Y for "A" and "C", in X for the others), 0 when they meet; nullopt when
// either has no plan counterpart. The last part's counterpart, when a route piece or riser
// symbol, sets the palette's section mode to 2 (the mode before goes to savedMode); any other
// counterpart is erased with its dependents.
std::optional<int> PipeComn_SectionJoinHeightFlag(host::ObjectId lastPart, host::ObjectId piece,
                                                  CPipeView* palette,
                                                  std::optional<int>& savedMode);

// After the join's commit in a section drawing: at the first reducer (kind 8) of the committed
// parts followed by the old last part, the plan counterpart of the part after it takes that
// part's S304 when its magnitude differs: a plan route piece has its route end moved to the
// reducer's place across the section, a plan riser symbol takes the magnitude with its own sign.
// Those three parts are mirrored first, with the drag point on the last riser symbol of the
// committed parts (0.5 up without one); then all committed parts are mirrored and their plan
// route groups joined into one.
void PipeComn_SectionJoinPlanStep(const host::ObjectIdList& committed, host::ObjectId oldLast,
                                  CPipeView* palette, dragdata* drag);
