// Capture of straight duct pieces and duct fittings into duct elements: the NF kind and value
// names of a straight duct, named values read from a fitting's KX_DUCTPARA, and the plan points
// of a fitting from its connection points. The heights of a fitting's points are
// NfDuctElement::SetFittingHeights (nf_fitting_heights.cpp).
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/geom/fwd.h"

#include <string_view>

struct NfDuctElement;

// Copies the plan x and y of the four points into start, end, reference A and B, and gives a
// rectangular duct "DUCT" W H L (S121, S122), a round one "CRDT" D L (S120). Always true.
bool NfDuct_SetStraight(host::ObjectId entity, const host::Point3d& start, const host::Point3d& end,
                        const host::Point3d& referenceA, const host::Point3d& referenceB,
                        NfDuctElement& element);
// Vi = the number of the entity's KX_DUCTPARA item of key i (a key without its ":" gets one), for
// every non-empty key; values of empty keys keep their content.
void NfDuct_ReadParamValues(host::ObjectId entity, NfDuctElement& element,
                            const host::StringList& keys);
// The same over a KX_DUCTPARA item list the caller has read.
void NfDuct_ReadParamValuesFrom(const host::StringList& items, NfDuctElement& element,
                                const host::StringList& keys);

// A fitting: its orientation ("VsNo:" 1 to 6), plan points and fitting-table row. False when any
// of them refuses.
bool NfDuct_SetFitting(host::ObjectId entity, std::wstring_view code, NfDuctElement& element);

enum class NfFittingPlan {
    Placed,
    NoConnections,   // the block has no connection points
    TooFewConnections,  // fewer than the code reads (two; three for LJD140, LJD150, LJD440)
};
// Plan points of a fitting: reference A and B at the insertion point, start, middle, end (and
// branch for LJD440) from the connection points by code.
NfFittingPlan NfDuct_PlaceFittingPlan(host::ObjectId entity, std::wstring_view code,
                                      int orientation, NfDuctElement& element);
// NfDuct_PlaceFittingPlan as true when placed.
bool NfDuct_SetFittingPlan(host::ObjectId entity, std::wstring_view code, int orientation,
                           NfDuctElement& element);
// The number of connection points the plan step reads for the code.
int NfDuct_ConnectionsRead(std::wstring_view code);
