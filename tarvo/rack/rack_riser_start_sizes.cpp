// The riser start's sizes from the riser's counterpart in the linked drawing.
#include "tarvo/rack/rack_riser_start_sizes.h"

#include "kxcomn/data/route/connected_parts.h"
#include "tarvo/rack/rack_drag_updates.h"
#include "tarvo/rack/rack_fitting_state.h"
#include "tarvo/rack/rack_palette_view.h"
#include "tarvo/rack/rack_part_queries.h"
#include "tarvo/rack/rack_plan_link.h"
#include "tarvo/rack/rack_route_kinds.h"
#include "tarvo/rack/rack_route_queries.h"
#include "tarvo/common/section/section_control.h"

#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <array>

namespace tarvo::rack {

// Carries the size and level of the riser's counterpart into the engine's size state, both level
// globals and the palette. All reading happens while the linked drawing is locked and all writing
// of engine and palette after it, so a -1 return leaves them and point untouched.
int TakeRiserStartSizesFromLink(host::ObjectId riser, const host::Point3d& pick,
                                CCRackView& palette, host::Point3d& point)
{
    host::Document* const current = host::DocumentManager::Get().Current();
    host::Document* linked = nullptr;
    if (riser.IsNull() || current == nullptr || !CSecCtrl::GetPlanRecord(current, linked) ||
        linked == nullptr)
        return -1;
    std::array<int, 4> widths{}, heights{};
    // Starting from the current route level means a read that supplies no level leaves
    // RackRouteLevel as it was.
    double level = RackRouteLevel;
    bool riserUsed = false;
    {
        const host::DocumentLock lock(*linked);
        host::ObjectId counterpart;
        if (GetRackPlanLink(riser, *linked, nullptr, &counterpart, 0) != 0 ||
            counterpart.IsNull())
            return -1;
        const int type = GetRackPartType(counterpart);
        (void)GetRackRouteData(counterpart, type,
                               {.widths = &widths, .heights = &heights, .level = &level});
        riserUsed = type == kRiserType;
        if (riserUsed) {
            // Seeded with pick, so point falls back to the picked position if the search leaves
            // nearest alone.
            host::Point3d nearest = pick;
            double distance = 0.0;
            (void)RootComn_GetNearConnectPoint(counterpart, pick, nearest, distance);
            point = nearest;
        }
    }
    // The pair is passed twice so that start and current size agree: 300 by 100 gives 300, 100,
    // 300, 100, which is no size change yet.
    RackCore_SetSizeState(widths[0], heights[0], widths[0], heights[0]);
    RackRouteLevel = level;
    RackBranchLevel = level;
    RackPanelSettings sizes;
    sizes.width = widths[0];
    sizes.height = heights[0];
    SetRackPanelValues(palette, sizes);
    return riserUsed ? 1 : 0;
}

}  // namespace tarvo::rack
