// The duct side of the linked cross-sections: KX_DUCT_CONST, KX_DUCT_RECONST and KX_DUCT_CURSEC,
// and the one drawing step every duct section path goes through (the palette's wait for the plan
// after it made a new section document is duct_plan_wait.h). Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>

namespace tarvo::duct {

// The direction of a section by its code: "A" 0, "B" 270, "C" 180, "D" 90 degrees, any other 0;
// for "F" a corner angle other than 0 is subtracted (as an integer).
int SectionDirectionAngle(const std::wstring& code, double cornerAngleDeg);

// The section's reference coordinate: the x of the insert point turned by the direction angle
// (x for "A", y for "B", -x for "C", -y for "D").
double SectionReferenceCoordinate(const host::Point3d& insertPoint, int angleDeg);

}  // namespace tarvo::duct

// Draws the duct sections of the listed parts into the plan's linked section document: the
// direction and spacing from the palette (refresh: the kept direction code, which the first
// refresh that finds it empty fills from the palette together with the spacing; later refreshes
// carry no spacing), the section drawn from the first part's insert point, then (not for a
// refresh) the base line and "FL±0", or (refresh) its extents added to the shared section
// extents; setView frames the view on it. Nothing for an empty list or a document without a
// linked one. The plan document is current again at the end.
void DuctView_DrawSections(const host::ObjectIdList& routeIds, bool setView, bool refresh);
// The duct maker of the shared section routines: a refresh of the listed parts; the list is
// emptied.
void DuctView_RefreshSections(host::ObjectIdList& routeIds);
// KX_DUCT_CONST.
void DuctView_MakeLinkedSections();
// KX_DUCT_RECONST.
void DuctView_RebuildLinkedSections();
// KX_DUCT_CURSEC: the section of the route being drawn, then the drawing continues from its last
// piece.
void DuctView_SectionOfLastRoute();
// Puts the duct maker into the shared section routines' registry.
void DuctView_RegisterSectionMaker();
