// The model-space viewports of the current drawing: the viewport table's "*Active" records, in
// table order, numbered from 2 up (CVPORT names the current one). Each keeps its own view, its
// place on the screen and the layers frozen in it alone; the document's current view is the
// current viewport's, and making another viewport current swaps the two.
#pragma once

#include "host/base/result.h"
#include "host/base/status.h"
#include "host/db/ids.h"
#include "host/editor/view.h"
#include "host/export.h"

#include <vector>

namespace host {

struct ModelViewport {
    int number = 0;
    ObjectId record;
};

// The drawing's model-space viewports; empty without an open drawing.
HOST_API std::vector<ModelViewport> ModelViewports();
// The viewport table record of viewport number; null when there is none.
HOST_API ObjectId ModelViewportRecord(int number);

// Makes viewport number current: the current view is kept in the record it came from and the
// new viewport's view becomes the current view. KeyNotFound for no such viewport; Refused without
// an open drawing.
HOST_API Status MakeModelViewportCurrent(int number);

// One viewport over the whole screen (the current one stays, the others are erased), or two side
// by side (left and right, or one above the other), both showing the current view; the current
// viewport keeps its number and place in the table. InvalidInput for any other count.
HOST_API Status SplitModelViewports(int count, bool sideBySide = true);

// Whether viewport number shows a 3D view: its visual style is not the 2D wireframe ("2" or
// "2dwireframe"). False for no such viewport. The current viewport's style is VSCURRENT, which
// moves with CVPORT.
HOST_API bool ViewportHas3dView(int number);

// A viewport's view: the current view for the current viewport, its record's for another (with the
// current window's shape). KeyNotFound for no such viewport.
HOST_API Result<ViewParams> ModelViewportView(int number);
// Sets it (the current view for the current viewport); the document counts a regen. KeyNotFound
// for no such viewport, InvalidInput for a view SetCurrentView refuses.
HOST_API Status SetModelViewportView(int number, const ViewParams& view);
// Zooms viewport number to show the box whole, seen from its own direction and twist (a zoom to
// extents of the box); the target stays. InvalidInput for an empty box.
HOST_API Status ZoomModelViewportTo(int number, const Extents3d& box);

// Freezing a layer in one model-space viewport only (its record's freeze list). KeyNotFound for no
// such viewport.
HOST_API Status SetLayerFrozenInViewport(int number, ObjectId layer, bool frozen);
HOST_API bool IsLayerFrozenInViewport(int number, ObjectId layer);
// The current model-space viewport's freeze list; empty in a layout or without a drawing.
HOST_API ObjectIdList CurrentViewportFrozenLayers();

}  // namespace host
