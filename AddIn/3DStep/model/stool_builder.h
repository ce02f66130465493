// One step stool per accepted placement point: a new block holding its members (structural
// members of the stool's steel) and boards (solids), referenced at the origin turned by the
// angle and raised to the placement height, with the stool's records. A stool that cannot be
// built leaves nothing behind, no empty or half-filled block included.
#pragma once

#include "AddIn/3DStep/placement/stool_plot_dialog.h"
#include "AddIn/3DStep/settings/stool_settings.h"

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>

namespace step {

// The stool's steel as the builder uses it.
struct StoolSteel {
    int kind = 0;           // 0 L-angle, any other square tube
    std::wstring kindName;  // the catalogue folder's name of the kind
    std::wstring size;      // the member style's name
};

// The stool of params at origin (its outline's corner (0, 0); z is the placement's height),
// turned by angleRad about the vertical through it. The reference's id; null when a step failed
// (its message on the command line for a member style, a region or a solid).
host::ObjectId BuildStepStool(const StoolParams& params, const StoolSteel& steel,
                              const StoolLayers& layers, const host::Point3d& origin,
                              double angleRad, const StoolPlacement& placement);

}  // namespace step
