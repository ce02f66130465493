// An air terminal on the cursor follows the located duct route piece and keeps its slope data.
#include "tarvo/equipment/palette/kiki_follow_air_terminal.h"

#include "hostutil/drag/drag_data.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/points_angles.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/link_kinds.h"
#include "tarvo/app/plugin_settings.h"
#include "tarvo/app/shared/part_reads.h"
#include "tarvo/equipment/kiki_dialog.h"
#include "tarvo/equipment/palette/kiki_drag_rules.h"
#include "tarvo/equipment/palette/kiki_follow_rules.h"
#include "tarvo/equipment/palette/kiki_outline_snap.h"
#include "tarvo/equipment/palette/kiki_placement_settings.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/geom/angles.h"

#include <cmath>
#include <vector>

namespace tarvo::equipment {
namespace {

// Gradients up to this are taken as level.
constexpr double kLevelGradient = 0.1;

std::wstring AttributeOf(host::ObjectId id, const wchar_t* name)
{
    return CAttributeData().GetValueAttID(id, name);
}

double NumberOf(host::ObjectId id, const wchar_t* name)
{
    return host::WtoF(AttributeOf(id, name));
}

// The direction in plan from the piece's first connection point to its second; 0 without two.
double PlanAngleOf(host::ObjectId piece)
{
    std::vector<host::Point3d> points;
    if (KxComn_GetConnectPoint(piece, points, KXCONECT_LAYER.c_str(), nullptr) != 0 ||
        points.size() < 2)
        return 0;
    return RootComn_Get2PointAngle(points[1], points[0]);
}

}  // namespace

bool FollowRouteAsAirTerminal(CKikiDlg& palette, const dragdata& data, host::Point3d& cursor)
{
    KikiUpdateState& update = palette.m_update;
    update.routeSlope = {};
    update.slopeRecord.clear();
    const KikiAirTerminal& air = update.airTerminal;
    const int operation = palette.m_operation < 0 ? kOperationSingle : palette.m_operation;
    if (data.locate.ids.empty() || palette.m_compact != 0 || !air.on ||
        operation != kOperationSingle)
        return true;
    const host::ObjectId piece = data.locate.ids.front();
    if (!host::StartsWithCaseless(tarvo::PartNameOf(piece), L"RT"))
        return true;
    const KikiVariablePart& variable = KikiPlacement().variablePart;
    const bool duct = tarvo::RouteKindOf(piece) == kxcomn::route::kDuctRouteKind;
    KikiRouteSlope slope;
    if (duct) {
        slope.baseHeight = NumberOf(piece, L"S401");
        slope.ductHeight = NumberOf(piece, L"S122");
        slope.planAngle = PlanAngleOf(piece);
    }
    host::Point3d at = cursor;
    double angle = 0;
    bool placed = false;
    if (air.sidePlacement) {
        // A terminal held at its grip 1 stands its width off the side.
        double x = 0, y = 0;
        int side = 0;
        if (SnapToRouteOutline(piece, cursor.x, cursor.y, palette.m_gripNo == 1 ? variable.width : 0,
                               x, y, angle, side) != 0)
            return false;
        slope.sideCode = side;
        at = {x, y, cursor.z};
        placed = true;
    } else if (const std::optional<RouteAxisFoot> foot = ProjectOntoRouteAxis(piece, cursor)) {
        at = foot->point;
        angle = foot->degrees;
        placed = true;
    }
    if (duct) {
        const double gradient = NumberOf(piece, L"S402");
        if (std::fabs(gradient) > kLevelGradient) {
            placed = GetSlopeHeightAtPoint(piece, at.x, at.y, slope.ductHeight, gradient,
                                           air.sidePlacement, slope.baseHeight) == 0 ||
                     placed;
            slope.slopeAngle = host::RadToDeg(std::atan(gradient));
        }
        slope.floorText = AttributeOf(piece, L"SFLN");
        slope.levelText = AttributeOf(piece, L"SELD");
        update.routeSlope = slope;
        if (Settings().rvmCustomer)
            update.slopeRecord =
                SlopeRecordOf(piece.GetHandle().ToText(), {at.x, at.y, slope.baseHeight},
                              slope.planAngle, slope.slopeAngle, variable.width);
    }
    if (!placed)
        return true;
    const double rounded = std::round(angle * 100) / 100;
    if (rounded != palette.m_pickedAngle) {
        palette.m_pickedAngle = rounded;
        (void)palette.TransferData(false);
    }
    cursor = at;
    return true;
}

}  // namespace tarvo::equipment
