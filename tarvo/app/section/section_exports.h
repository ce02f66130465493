// The linked-section exports a tool plug-in binds by name: registering a section maker of a route
// kind and pairing a drawing as a plan's section drawing, thin firewalls over the section-maker
// registry and the section controller.
#pragma once

#include "host/db/ids.h"
#include "host/geom/extents.h"

namespace host {
class Document;
}

// A section maker from outside the plug-in: draws the sections of the plan objects into the
// plan's section drawing (the plan is current when it is called) and grows extents, the section
// extents of the run, by what it drew. It may leave the list as it likes: it is consumed.
using KxSectionMakerFn = void (*)(host::ObjectIdList& objects, host::Extents3d& extents);

// A section drawer from outside the plug-in: draws the section elements of the plan objects into
// the current document (the section drawing, locked) whose section origin lies at originX of the
// plan, appends the elements it drew to elements and grows extents by them.
using KxSectionDrawerFn = void (*)(const host::ObjectIdList& objects, double originX,
                                   host::ObjectIdList& elements, host::Extents3d& extents);

extern "C" {
// Pairs section with plan as the plan's section drawing of the code ("A" to "D"; empty or null
// "A"). 0; -1 for a null or identical document, or a plan that is a section of another plan.
[[gnu::visibility("default")]] int KxceComn_AddSectionDocument(host::Document* plan,
                                                               host::Document* section,
                                                               const wchar_t* code) noexcept;
// Makes maker the section maker of the route kind (1 pipe, 2 duct, 4 cable rack, 5 flexible
// duct); null removes it. 0; -1 for another kind.
[[gnu::visibility("default")]] int KxceComn_SetSectionMaker(int kind,
                                                            KxSectionMakerFn maker) noexcept;
// Makes drawer the section drawer of the route kind (4 cable rack, the drawer KX_RACK_CONST and
// the rack section updates run) in place of the plug-in's own; null gives the own one back. 0;
// -1 for another kind.
[[gnu::visibility("default")]] int KxceComn_SetSectionDrawer(int kind,
                                                             KxSectionDrawerFn drawer) noexcept;
}
