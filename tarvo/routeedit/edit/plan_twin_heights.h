// The height writers of the plan twins of parts moved in a section drawing: one attribute of a
// part, its start height S401, its elevation SELV and the height note drawn in its block; and
// the plug-in-wide state of the twin updates: the section's view direction, cached from the first
// part that names it, and the lists of the twins changed. Main thread only.
#pragma once

#include "host/db/ids.h"

#include <string>

namespace tarvo::routeedit {

// How the section looks at the plan: 0 not read yet, 1 to 4 the directions A to D, 5 F (along
// a section line at sectionAngle).
struct PlanTwinState {
    int direction = 0;
    double sectionAngle = 0.0;  // degrees, for F
    host::ObjectIdList changedParts;   // the twins of parts changed
    host::ObjectIdList changedPieces;  // the twins of route pieces changed
};
PlanTwinState& PlanTwinStateValue();
// Empties the lists and forgets the direction; the route edit does so at every edit's start.
void ResetPlanTwinState();

// Reads the direction from the part's KX_PLANE record (its second element "A" to "D" or "F",
// the third the section angle) while it is still 0; the route-edit state takes the letter as its
// view plane. The direction then.
int ReadSectionViewDirection(host::ObjectId part);

// A value as the records keep it: with the real-number decimals (実数精度桁数, 8 when unset), and
// with the mounting-height note decimals (取付高注記精度桁数, 0 when unset); rounded.
std::wstring RealNumberText(double value);
std::wstring MountingHeightText(double value);

// Half of S122 for a part kept at its centre height: a rectangular duct, or (when rackToo) a cable
// rack shown with its height; 0 for any other part.
double CentredHalfHeight(host::ObjectId part, bool rackToo);

// Sets the attribute's value in the part's KX_ATTR record (written back with a display refresh):
// 0; -1 when the part has no attribute record.
int SetPartAttribute(const std::wstring& attributeId, const std::wstring& value,
                     host::ObjectId part);
// S401 := the height (lowered by half of S122 for a rectangular duct or a cable rack shown with
// its height), with the real-number decimals. As SetPartAttribute.
int SetStartHeight(host::ObjectId part, double height);
// SELV := the elevation (lowered by half of S122 for a rectangular duct) when the customer
// variant RVM or EL_ROUTE is on. 0 when the part's height note shows the elevation, -1 when it
// shows the start height or nothing was written.
int SetElevation(host::ObjectId part, double elevation);
// Every text on the height layer in the part's block shows the height: a pipe as its reference
// prefix ("TOP ", "BOP "), the pipe note prefix, the sign ("±" at 0, "+" above) and the whole
// number; any other part as the duct note prefix, the sign and the height with the mounting
// decimals.
void SetHeightNoteText(host::ObjectId part, double height);

}  // namespace tarvo::routeedit
