// Carrying plan changes into the linked section drawings: the old section elements of changed
// plan objects are erased (in the partner document, or in every section document when plan and
// sections are separate documents) and the sections of those objects are drawn again, by route
// kind, with the direction the route's palette shows; and the sections of single equipment
// items on request. Every list is consumed. Main thread only; a section document is current and
// locked only within one call, and the document current before is current again on every path,
// also when a section drawer fails (the failure is logged and the call ends).
#pragma once

#include "host/db/ids.h"
#include "host/geom/fwd.h"

#include <string>

namespace tarvo {

struct SectionDrawing;

// The base point, section origin and angle of a section cut in the direction: "A" origin x =
// base x, angle 0; "B" x = base y, 270; "C" x = -base x, 180; "D" x = -base y, 90; "F" the route
// offset of the base point as origin x, base point (0, 0, 0), angle the negated arbitrary angle
// in whole degrees. drawing.base is the base point on entry.
void PlaceSection(const std::wstring& directionCode, SectionDrawing& drawing);

}  // namespace tarvo

// Updates the sections of changed plan objects: only when the MDI-active document is a plan and
// the current document has a partner. Objects that can no longer be opened are dropped; the
// others lose their section elements, and the kind of the first route object among them (pipe,
// duct, flexible duct, cable rack) chooses the updater for all of them. A pipe update is skipped
// when one of the equipment items among them has an SM01 attribute and connected parts.
void KxceComn_UpdateWithSections(host::ObjectIdList& objects);
// Redraw the sections of the objects with the duct, flexible-duct or cable-rack section drawer,
// in the direction of that palette's combo (265; "A" without the palette). The cable rack takes
// the codes "A" to "D" (any other draws as "A") and hands the drawer the route group of the
// section element the first object links to.
void KxceComn_UpdateDuctSections(host::ObjectIdList& objects);
void KxceComn_UpdateKDuctSections(host::ObjectIdList& objects);
void KxceComn_UpdateRackSections(host::ObjectIdList& objects);
// Draws the equipment sections of the objects in the direction of the equipment section
// settings ("A" when empty); only when the current document has a partner and is no section
// drawing. In object-section mode the view follows the first new element.
void KxceComn_UpdateObjectSections(host::ObjectIdList& objects);
// KxceComn_UpdateObjectSections in object-section mode.
void KxceComn_MakeObjectSections(host::ObjectIdList& objects);
