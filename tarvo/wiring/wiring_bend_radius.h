// The radius of a drawn wiring bend ("RB" block holding an arc) or tee ("RBT") changed after the
// route was drawn: the symbol's definition scaled about its base point and the straight wiring
// pieces joined to it rebuilt, so that they end where the new arc ends. Used by the re-typing of
// wiring and by the route rework's radius change; both only with RSIZE_MODIFY "ON". Main thread
// only.
#pragma once

#include "host/db/ids.h"

#include <string>

namespace tarvo::wiring {

// Scales the symbol's definition about its base point to the radius |radiusText| when the
// first arc of the definition on layer "0" or on the reference's own layer has a radius that
// differs from it by more than 0.01. 0 done or nothing to do; -1 it cannot be opened; -2 it is
// no block reference; -3 its definition cannot be opened; -4 the definition cannot be walked.
int ScaleBendToRadius(const std::wstring& radiusText, host::ObjectId bend);

// ScaleBendToRadius, then the straight wiring pieces of the bend's route group joined to it
// rebuilt against it; a rebuilt piece that stands in patch is replaced there by its first new
// piece. Nothing is rebuilt when the scaling failed.
void SetWiringBendRadius(const std::wstring& radiusText, host::ObjectId bend,
                         host::ObjectIdList& patch);

// With RSIZE_MODIFY "ON" and radius >= 0: every part gets the radius (rounded to three decimals
// and written with the drawing's decimals), with a patch list of its first joined piece, itself
// and its second joined piece; the hidden lines of the parts and their joined pieces are worked
// out again afterwards when the hidden-line switch is on. Otherwise nothing changes.
void ChangeWiringBendRadii(const host::ObjectIdList& parts, double radius);

}  // namespace tarvo::wiring
