// An air terminal on the cursor follows the located duct route piece and keeps its slope data.
#include "tarvo/equipment/palette/kiki_follow_air_terminal.h"

#include "hostutil/drag/drag_data.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/points_angles.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/link_kinds.h"
#include "tarvo/common/plugin_settings.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/duct/parts/duct_para_value.h"
#include "tarvo/equipment/kiki_dialog.h"
#include "tarvo/equipment/palette/kiki_drag_rules.h"
#include "tarvo/equipment/palette/kiki_follow_rules.h"
#include "tarvo/equipment/palette/kiki_outline_snap.h"
#include "tarvo/equipment/palette/kiki_placement_services.h"
#include "tarvo/equipment/palette/kiki_placement_settings.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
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

double ParaNumber(host::ObjectId id, const wchar_t* key)
{
    std::wstring value;
    (void)DuctParts_GetDuctParaValue(id, value, key);
    return host::WtoF(value);
}

double Positive(double degrees)
{
    return degrees < 0 ? degrees + 360 : degrees;
}

host::Point3d Shifted(const host::Point3d& point, double distance, double degrees)
{
    const double radians = host::DegToRad(degrees);
    return {point.x + distance * std::cos(radians), point.y + distance * std::sin(radians),
            point.z};
}

// A side terminal on the sloped leg of a rectangular duct's rise or drop elbow ("VsNo:" 5 or 6):
// its height and place on the leg, the leg's slope and plan angle and the base angle the terminal
// takes there. False for any other route end.
bool FollowRiseOrDropElbow(CKikiDlg& palette, host::ObjectId end, KikiRouteSlope& slope,
                           host::Point3d& at)
{
    const int vsNo = static_cast<int>(ParaNumber(end, L"VsNo:"));
    if (GetSectionShape(end) != 1 || (vsNo != 5 && vsNo != 6))
        return false;
    auto reference = host::OpenForRead<host::BlockReference>(end);
    if (!reference)
        return false;
    const double w = host::RadToDeg(reference->RotationRad());
    reference.Close();
    const double w1 = ParaNumber(end, L"W1:"), a2 = ParaNumber(end, L"A2:");
    const double r2 = ParaNumber(end, L"R2:");
    const int upDown = static_cast<int>(ParaNumber(end, L"UPDOWN:"));
    const int swing = static_cast<int>(ParaNumber(end, L"SWINGNO:"));
    const double e = ParaNumber(end, L"W2:") / 2 + r2;
    const double c = std::cos(host::DegToRad(a2));
    // The leg falls away from the elbow's turn or towards it.
    const bool falling =
        (upDown != 0 && !(upDown == 1 && swing == 1)) || (upDown == 0 && swing != 0);
    const double start = NumberOf(end, L"S401");
    double height = falling ? start - (r2 - e * c) : w1 + start + r2 - e * c;
    std::vector<host::Point3d> points;
    if (KxComn_GetConnectPoint(end, points, KXCONECT_LAYER.c_str(), nullptr) == 0 &&
        points.size() >= 2)
        at = {points[1].x, points[1].y, at.z};
    slope.slopeAngle = falling ? -a2 : a2;
    slope.planAngle = Positive(falling ? w - 180 : w);
    const double base = Positive(falling ? w - 90 : w + 90);
    // Held at grip 1 the terminal stands its width along the leg.
    const double s = KikiPlacement().variablePart.width;
    if (palette.m_gripNo == 1 && vsNo == 5) {
        height -= std::sin(host::DegToRad(a2)) * s;
        at = Shifted(at, std::fabs(c) * s, w - 180);
    } else if (palette.m_gripNo == 1) {
        height += std::sin(host::DegToRad(a2)) * s;
        at = Shifted(at, std::fabs(c) * s, w);
    }
    slope.baseHeight = height;
    slope.ductHeight = ParaNumber(end, L"H1:");
    if (base != palette.m_pickedAngle) {
        palette.m_pickedAngle = base;
        (void)palette.TransferData(false);
    }
    return true;
}

// A side terminal on a duct route end: on a rise or drop elbow's leg; on any other route end the
// cursor point with the slope data last computed. The route end's levels in either case.
void FollowRouteEndAsSideTerminal(CKikiDlg& palette, host::ObjectId end, host::Point3d& cursor)
{
    KikiUpdateState& update = palette.m_update;
    KikiRouteSlope slope = update.routeSlope;
    host::Point3d at = cursor;
    (void)FollowRiseOrDropElbow(palette, end, slope, at);
    slope.floorText = AttributeOf(end, L"SFLN");
    slope.levelText = AttributeOf(end, L"SELD");
    update.routeSlope = slope;
    if (Settings().rvmCustomer)
        update.slopeRecord =
            SlopeRecordOf(end.GetHandle().ToText(), {at.x, at.y, slope.baseHeight}, slope.planAngle,
                          slope.slopeAngle, KikiPlacement().variablePart.width);
    cursor = at;
}

}  // namespace

bool FollowRouteAsAirTerminal(CKikiDlg& palette, const dragdata& data, host::Point3d& cursor)
{
    KikiUpdateState& update = palette.m_update;
    const KikiAirTerminal& air = update.airTerminal;
    const int operation = palette.m_operation < 0 ? drag_rules::kOperationSingle : palette.m_operation;
    const host::ObjectId piece =
        data.locate.ids.empty() ? host::ObjectId() : data.locate.ids.front();
    const std::wstring name = tarvo::PartNameOf(piece);
    const bool routeEnd = host::StartsWithCaseless(name, L"RB");
    // A route end keeps the slope last computed for a side terminal; anything else computes it
    // anew or has none.
    if (!routeEnd || !air.sidePlacement) {
        update.routeSlope = {};
        update.slopeRecord.clear();
    }
    if (piece.IsNull() || palette.m_compact != 0 || !air.on || operation != drag_rules::kOperationSingle)
        return true;
    if (routeEnd) {
        if (air.sidePlacement && tarvo::RouteKindOf(piece) == kxcomn::route::kDuctRouteKind)
            FollowRouteEndAsSideTerminal(palette, piece, cursor);
        return true;
    }
    if (!host::StartsWithCaseless(name, L"RT"))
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
        if (SnapToRouteOutline(piece, cursor.x, cursor.y,
                               palette.m_gripNo == 1 ? variable.width : 0, x, y, angle, side) != 0)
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
