// The route-layer table the nozzles take their layer and colour from: the rows of the file that
// KxConfig.ini's 経路画層 names (two heading lines, "|" between fields, "END" ends it) whose
// seventh field lies below the standard parts' pipe routes.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kxnozzle {

struct RouteLayer {
    std::wstring layer;
    int colour = 0;
    std::wstring folder;
};

// The pipe-route rows: field 7 holding "<standardParts>経路\配管" (case counts) gives layer
// field 1, colour field 2 and folder field 7. Rows of fewer than seven fields are left out; an
// unreadable file gives no rows.
std::vector<RouteLayer> ReadRouteLayers(const std::wstring& file, const std::wstring& standardParts);

// The first row whose folder holds "<standardParts>経路\配管\<spec>"; nullopt when none does (the
// nozzle then keeps its part drawing's layer and colour).
std::optional<RouteLayer> RouteLayerOfSpec(const std::vector<RouteLayer>& table,
                                           const std::wstring& standardParts,
                                           const std::wstring& spec);

}  // namespace kxnozzle
