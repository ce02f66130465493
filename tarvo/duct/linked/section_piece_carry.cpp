// The plan piece redrawn for route objects drawn in a section drawing over its counterpart.
#include "tarvo/duct/linked/section_piece_carry.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_groups.h"
#include "tarvo/common/hide/auto_hide.h"
#include "tarvo/common/records/attribute_values.h"
#include "tarvo/common/section/plan_links.h"
#include "tarvo/common/change_queue_3d.h"
#include "tarvo/duct/core/attr_setters.h"
#include "tarvo/duct/core/drag_point_helpers.h"
#include "tarvo/duct/core/duct_record_readers.h"
#include "tarvo/duct/core/elevation_attrs.h"
#include "tarvo/duct/core/real_precision.h"
#include "tarvo/duct/core/route_frame.h"
#include "tarvo/duct/linked/linked_carry_state.h"
#include "tarvo/duct/linked/linked_direction.h"
#include "tarvo/duct/linked/linked_records.h"
#include "tarvo/duct/linked/plan_route_piece.h"
#include "tarvo/duct/rework/fitting_regen_values.h"
#include "tarvo/duct/rework/rework_reads.h"

#include "host/base/numbers.h"
#include "host/editor/document.h"

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

// Turns what was drawn in the section into a new straight plan piece. ReplacePieceInPlan drives
// the other functions: it maps the drawn ends into the plan, lets KeepsSecondEnd choose the end
// that stays, makes the route from there to the drag base, then links and groups it and writes its
// attributes last, since the length is measured on the made piece. Section x is a position along
// the plan and section y a height, so the two are handled apart. The replaced piece is known only
// through its notes, and LinkedCarry() ends up pointing at the new piece.
constexpr double kFlatRise = 1e-11;
constexpr wchar_t kPieceAttrFormat[] = L"%s|%s|2|1|99|1|";

// A height of the section as the plan records keep it; with 0 decimals either cut to a whole
// number or, for a derived value, "%.*g" with 15 digits.
std::wstring CarriedHeightText(double value, bool derived)
{
    // The derived flag matters only with 0 decimals: a mean of two heights may end in a half,
    // which cutting to a whole number would lose.
    if (derived && tarvo::duct::RealPrecision() == 0)
        return tarvo::DerivedText(value);
    return tarvo::duct::rework::LevelText(value);
}

std::optional<double> NumberOf(const std::wstring& text)
{
    // Keeps a missing attribute apart from a real height of 0, so the caller can fall back to the
    // moved end's height.
    if (text.empty())
        return std::nullopt;
    return host::WtoF(text);
}

// The height of the kept end: with one drawn object the S401 of the first part connected to it
// in its section group, else its connection point farther from the drag base less half the
// depth; with two the S401 of the first drawn object's plan counterpart.
std::optional<double> KeptEndHeight(const host::ObjectIdList& drawn,
                                    const std::vector<host::Point3d>& drawnPoints,
                                    const host::Point3d& dragBase, double depth,
                                    host::Document& plan)
{
    // Here the kept end belongs to the first drawn object, so its height comes from that object's
    // plan counterpart, and a missing counterpart gives no height.
    if (drawn.size() >= 2) {
        host::ObjectId counterpart;
        if (DuctCore_GetPlaneLinkPoint(drawn.front(), plan, nullptr, &counterpart, nullptr, 0, 0) !=
                0 ||
            counterpart.IsNull())
            return std::nullopt;
        return NumberOf(tarvo::duct::AttrText(counterpart, L"S401"));
    }
    const host::ObjectId newest = drawn.back();
    const host::ObjectIdList touching =
        tarvo::duct::ConnectedInGroup(RuleComn_getGroupID(newest, 2), newest);
    if (!touching.empty())
        return NumberOf(tarvo::duct::AttrText(touching.front(), L"S401"));
    // Needs both drawn points, which ReplacePieceInPlan has checked; equal distances take the
    // first. With the far point at y 3000 and a depth of 400 the height is 2800, the underside
    // like the moved end's height.
    const host::Point3d& far =
        drawnPoints[0].DistanceTo(dragBase) >= drawnPoints[1].DistanceTo(dragBase) ? drawnPoints[0]
                                                                                   : drawnPoints[1];
    return far.y - depth / 2.0;
}

void WriteCarriedAttrs(host::ObjectId piece, double length, double slope, const std::wstring& level)
{
    // The whole attribute list is read, changed and written back, so items not set here stay as
    // they were. A piece without a list gets none.
    host::StringList attrs = tarvo::duct::RecordStrings(piece, kxcomn::kAttributeApp);
    if (attrs.empty())
        return;
    // The cast drops the fraction: a length of 1234.9 is stored as 1234.
    tarvo::duct::SetOrAppendAttr(attrs, L"S304", std::to_wstring(static_cast<long long>(length)),
                                 kPieceAttrFormat);
    DuctCore_SetAttrS402(attrs, slope);
    tarvo::duct::SetOrAppendAttr(attrs, L"S401", level, kPieceAttrFormat);
    // Takes the same text as S401, so the elevation items and S401 come from one height.
    DuctCore_SetElevationAttrsFromHeight(attrs, level);
    (void)hostutil::WriteXDataStrings(piece, kxcomn::kAttributeApp, attrs, true);
}

}  // namespace

namespace tarvo::duct {

host::Point3d SectionPointInPlan(const host::Point3d& sectionPoint, const std::wstring& code,
                                 const host::Point3d& other)
{
    // Only the horizontal coordinate is used; the section's y is a height and has no place in the
    // plan. For x 1500 and other (200, 700): A gives (1500, 700), B (200, 1500), C (-1500, 700)
    // and D (200, -1500).
    const double h = sectionPoint.x;
    if (code == L"A")
        return {h, other.y, 0.0};
    if (code == L"B")
        return {other.x, h, 0.0};
    if (code == L"C")
        return {-h, other.y, 0.0};
    if (code == L"D")
        return {other.x, -h, 0.0};
    host::Point3d along = DuctCore_RouteToWorld({h, 0.0, 0.0});
    along.z = 0.0;
    return along;
}

double SectionPieceSlope(const std::vector<host::Point3d>& connectPoints)
{
    if (connectPoints.size() < 2)
        return 0.0;
    double rise = connectPoints[1].y - connectPoints[0].y;
    const double run = connectPoints[1].x - connectPoints[0].x;
    if (std::abs(rise) <= kFlatRise)
        rise = 0.0;
    // An upright piece has no finite slope; its 0 makes ReplacePieceInPlan treat it as level and
    // use the moved end's height.
    if (run == 0.0)
        return 0.0;
    // The sign comes from the rise alone, so it depends on the order of the points: (0, 3000) to
    // (1000, 2500) gives -0.5, the same points reversed 0.5.
    const double slope = std::abs(rise / run);
    return DuctCore_SnapUnitValue(rise < 0.0 ? -slope : slope);
}

bool KeepsSecondEnd(const host::Point3d& drawnFirst, const host::Point3d& drawnSecond,
                    const host::Point3d& replacedFirst, const host::Point3d& replacedSecond)
{
    const double fromFirst[] = {drawnFirst.DistanceTo(replacedFirst),
                                drawnSecond.DistanceTo(replacedFirst)};
    const double fromSecond[] = {drawnFirst.DistanceTo(replacedSecond),
                                 drawnSecond.DistanceTo(replacedSecond)};
    // Either drawn end may be the one near the kept end, so both are tried. With the replaced
    // piece from (0, 0) to (1000, 0) and drawn ends at (990, 0) and (1500, 0), the distances are
    // 990 and 1500 from the first end, 10 and 500 from the second, so the second is kept. A tie
    // for the smallest keeps the first.
    for (int i = 0; i < 2; ++i) {
        const double d = fromSecond[i];
        if (d < fromSecond[1 - i] && d < fromFirst[0] && d < fromFirst[1])
            return true;
    }
    return false;
}

void ReplacePieceInPlan(const host::ObjectIdList& drawn, const ReplacedPlanPiece& replaced,
                        const host::Point3d& dragBase, const std::wstring& code,
                        host::Document& plan)
{
    if (drawn.empty() || replaced.connectPoints.size() < 2)
        return;
    const host::ObjectId newest = drawn.back();
    const std::vector<host::Point3d> drawnPoints = ConnectPointsOf(newest);
    if (drawnPoints.size() < 2)
        return;
    const std::size_t kept =
        KeepsSecondEnd(SectionPointInPlan(drawnPoints[0], code, replaced.connectPoints[0]),
                       SectionPointInPlan(drawnPoints[1], code, replaced.connectPoints[1]),
                       replaced.connectPoints[0], replaced.connectPoints[1])
            ? 1
            : 0;
    const std::size_t moved = 1 - kept;
    // The coordinate the section cannot show is taken from the end being moved, so under codes A
    // to D that end shifts along one plan axis only.
    const host::Point3d movedEnd =
        SectionPointInPlan(dragBase, code, replaced.connectPoints[moved]);
    // The length points may be fewer than the connection points; the connection point then stands
    // in for the kept end.
    const host::Point3d keptLength = replaced.lengthPoints.size() > kept
                                         ? replaced.lengthPoints[kept]
                                         : replaced.connectPoints[kept];
    // The drag base height is lowered by half the depth; a piece that is not rectangular has depth
    // 0 and keeps the height as it is.
    const double movedHeight = dragBase.y - replaced.depth / 2.0;
    const std::wstring heightText = CarriedHeightText(movedHeight, false);

    // Links, group, attributes and the carry state are touched only after the route exists, so a
    // failed make leaves them unchanged.
    host::ObjectId made;
    if (DuctCore_MakePlaneRoute(newest,
                                {replaced.connectPoints[kept], movedEnd, keptLength, movedEnd},
                                &made, nullptr, &heightText) != 0 ||
        made.IsNull())
        return;
    const host::StringList items = DirectionLinkItems(code);
    (void)KxceComn_SetPlane(newest, made, &items, kPlaneLinkApp);
    (void)KxceComn_SetPlane(made, newest, nullptr, kPlaneLinkApp);
    std::wstring groupName;
    if (!replaced.group.IsNull())
        (void)RootComn_AddGroupMember(replaced.group, made, groupName);

    // Measured between the length points of the made piece, not the connection points, which can
    // lie elsewhere; 0 when it has fewer than two.
    const std::vector<host::Point3d> madeLength = LengthPointsOf(made);
    const double length = madeLength.size() >= 2 ? madeLength[0].DistanceTo(madeLength[1]) : 0.0;
    const double slope = SectionPieceSlope(drawnPoints);
    const std::optional<double> keptHeight =
        KeptEndHeight(drawn, drawnPoints, dragBase, replaced.depth, plan);
    // A sloped piece carries the mean of its two end heights: 2800 at the moved end and 3000 at
    // the kept end give 2900. A level piece, or one whose kept height is unknown, takes the moved
    // end's height.
    const std::wstring level = slope != 0.0 && keptHeight
                                   ? CarriedHeightText((movedHeight + *keptHeight) / 2.0, true)
                                   : heightText;
    WriteCarriedAttrs(made, length, slope, level);
    (void)KxceComn_AutoHideEntity(made);
    KxceComn_Draw3D(made, kChangedIn3D, 1);
    LinkedCarry().lastLinkedObject = made;
    LinkedCarry().lastLinkedPoint = movedEnd;
}

}  // namespace tarvo::duct
