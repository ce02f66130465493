// The segment line look-up, the junction codes of a snap onto a route end, and the route-end
// callback.
#include "tarvo/duct/route/route_preview.h"

#include "tarvo/duct/core/route_callbacks.h"
#include "tarvo/duct/route/route_start.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "hostutil/drag/drag.h"
#include "kxcomn/data/route/route_line_blocks.h"

#include "host/db/entities/line.h"

#include <array>

host::Line* DuctCore_GetDragLine(dragdata* drag, int* index)
{
    if (drag == nullptr || drag->drag == nullptr)
        return nullptr;
    for (int i = drag->drag->Length() - 1; i >= 0; --i) {
        if (auto* line = dynamic_cast<host::Line*>(drag->drag->At(i)); line != nullptr) {
            if (index != nullptr)
                *index = i;
            return line;
        }
    }
    return nullptr;
}

namespace tarvo::duct {

namespace {

struct JunctionRow {
    std::wstring_view code;
    int previewKind;
    bool extendsRouteEnd;
};

// Longer codes first: the code is matched against the start of the preview entity's text.
constexpr std::array<JunctionRow, 14> kJunctions{{
    {L"HLX", 6, true},   {L"HLS", 20, true},  {L"HTX", 7, false}, {L"STX", 5, false},
    {L"STU", 5, false},  {L"STD", 5, false},  {L"SL", 4, false},  {L"SD", 5, false},
    {L"HC", 8, false},   {L"VL", 9, true},    {L"VT", 10, false}, {L"L", 0, true},
    {L"T", 1, false},    {L"C", 3, false},
}};

}  // namespace

RouteEndJunction RouteEndJunctionOf(std::wstring_view code)
{
    for (const JunctionRow& row : kJunctions)
        if (code.substr(0, row.code.size()) == row.code)
            return {row.previewKind, row.extendsRouteEnd};
    return {};
}

RouteEndJunction ApplyRouteEndJunction(std::wstring_view code, const host::Point3d& corrected)
{
    const RouteEndJunction junction = RouteEndJunctionOf(code);
    if (junction.extendsRouteEnd) {
        ReplaceRouteCallbacks(&DuctCore_ExtendRouteEnd);
        DuctEngine().route.RouteEndPoint = corrected;
    }
    return junction;
}

}  // namespace tarvo::duct

int DuctCore_ExtendRouteEnd(dragdata* drag, host::ObjectIdList& routeObjects,
                            tarvo::duct::DuctPaletteModel* palette, int accepted)
{
    using namespace tarvo::duct;
    if (accepted != 0) {
        if (!routeObjects.empty()) {
            host::Point3d start;
            host::Point3d end;
            const host::ObjectId last = routeObjects.back();
            if (RuleComn_rootPoint(last, start, end, false) == 0) {
                // The end nearer the snapped corner moves there; the other end stays and the
                // line keeps the way it runs.
                host::Point3d corner = DuctEngine().route.RouteEndPoint;
                if (start.DistanceTo(corner) < end.DistanceTo(corner))
                    (void)RuleComn_rootPoint(last, corner, end, true);
                else
                    (void)RuleComn_rootPoint(last, start, corner, true);
            }
        }
        ReplaceRouteCallbacks(&DuctCore_ContinueRoute);
    }
    return DuctCore_ContinueRoute(drag, routeObjects, palette, accepted);
}
