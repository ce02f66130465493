// The section makers of each route kind: they draw the sections of plan objects into the partner
// section drawing, grow the section extents and link their elements to the plan objects with
// KX_PLANE. The route engines register them here; the linked-section commands call them through
// the named entries below. Main thread only; one process-wide registry, reset at unload and by the
// tests.
#pragma once

#include "host/db/ids.h"
#include "host/geom/extents.h"
#include "host/geom/fwd.h"
#include "host/geom/point_vector.h"

#include <array>
#include <functional>

namespace tarvo {

struct SectionWork;

// What a section drawer is given: the base point in the plan, the section origin and angle, and
// what it gives back: the level range and the extents of what it drew.
struct SectionDrawing {
    host::ObjectIdList objects;  // the plan objects to draw
    host::Point3d base;
    host::Point3d origin;
    double angleDeg = 0.0;
    double upperWindow = 0.0;  // the height window: 0 and 0 take every height
    double lowerWindow = 0.0;
    double lowLevel = 10'000'000.0;  // lowered by the drawer
    double highLevel = -10'000'000.0;  // raised by the drawer
    std::array<host::Extents3d, 2> extents;
    host::ObjectId group;  // cable racks: the route group of the element found; null otherwise
};

struct SectionMakers {
    using Maker = std::function<void(host::ObjectIdList& objects)>;
    using Updater = std::function<void(host::ObjectIdList& objects, const host::Matrix3d& transform)>;
    using Drawer = std::function<void(SectionDrawing& drawing, SectionWork& work)>;

    Maker duct, pipe, pipeSeparate, rack, flexDuct;
    Updater pipeUpdate;
    Drawer ductDrawer, flexDuctDrawer, rackDrawer, equipmentDrawer;
    // The plug-in's own cable-rack drawer: rackDrawer again when an outside drawer is withdrawn.
    Drawer builtInRackDrawer;
};

// The registry the route engines fill.
SectionMakers& SectionMakerRegistry();
void ResetSectionMakers();

}  // namespace tarvo

// Each entry consumes its list: it comes back empty whether or not a maker is registered. Without
// one nothing is drawn.
void MakeDuctSections(host::ObjectIdList& objects);
void MakePipeSections(host::ObjectIdList& objects);
void MakePipeSectionsSeparate(host::ObjectIdList& objects);
void MakeRackSections(host::ObjectIdList& objects);
void MakeFlexDuctSections(host::ObjectIdList& objects);
// Redraws the pipe sections of the listed plan objects, moved by transform.
void UpdatePipeSections(host::ObjectIdList& objects, const host::Matrix3d& transform);

// The section drawers the updaters call; nothing is drawn without a registered drawer.
void DrawDuctSection(tarvo::SectionDrawing& drawing, tarvo::SectionWork& work);
void DrawKDuctSection(tarvo::SectionDrawing& drawing, tarvo::SectionWork& work);
void DrawCableRackSection(tarvo::SectionDrawing& drawing, tarvo::SectionWork& work);
void DrawEquipmentSection(tarvo::SectionDrawing& drawing, tarvo::SectionWork& work);
