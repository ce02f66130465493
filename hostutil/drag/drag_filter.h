// CDragInputPointFilter: the drag's view of the host's cursor input. It keeps the history bits
// and the raw, object-snapped and computed points of each input point, types the automatic points
// of a drag, and can draw the preview itself. It never changes a point.
#pragma once

#include "hostutil/export.h"

#include "host/editor/input_points.h"

class CDrag;

class HOSTUTIL_API CDragInputPointFilter : public host::InputPointFilter {
public:
    ~CDragInputPointFilter() override;
    host::Status Process(const host::InputPoint& point, host::Point3d& out, bool& changed,
                         bool& glyph) override;
};
