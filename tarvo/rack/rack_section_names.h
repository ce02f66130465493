// The names a cable-rack symbol takes between plan and section: the section name of a plan
// symbol by view letter ("A" to "D" the section directions, "F" free, empty none), view type (1
// to 6) and angle, and the plan symbol chosen for a fitting drawn in the section.
#pragma once

#include "host/db/ids.h"

#include <string>

namespace tarvo::rack {

// Empties result, then fills it with the section name of the plan symbol name: a new prefix
// chosen by the name's prefix (compared over its own length with the "-", ignoring case), the
// letter, the view type and the angle (rounded half up and normalised to 0 to below 360), followed
// by the name's suffix (its text from the first "-"); any other name, one without "-" among them,
// unchanged.
void MapRackSymbolToSectionName(const std::wstring& name, const std::wstring& letter, int viewType,
                                double angleDeg, std::wstring& result);

// The plan symbol for a fitting drawn in the section, by its part name, its view number and its
// rotation (cut to whole degrees): RBL-/RB45L- by the bend angle of the piece ("A2:"), RBT- by
// view and angle, RBTH- RBSTH, RBTD- RBSTN, RBHP- RBHP, RBSLU- RBSLU, RBSLD- RBSLD. The name is
// then cut at its first "-" and made a free block name of the working drawing (a number of 4
// digits). Without a rule result stays as passed.
void ChooseRackFittingSectionName(host::ObjectId sectionPiece, const std::wstring& partName,
                                  int viewNumber, double angleDeg, std::wstring& result);

}  // namespace tarvo::rack
