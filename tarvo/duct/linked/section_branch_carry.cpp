// Plan counterparts of a straight piece drawn in a section drawing from equipment or a symbol.
#include "tarvo/duct/linked/section_branch_carry.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "kxcomn/data/route/part_properties.h"
#include "tarvo/common/hide/auto_hide.h"
#include "tarvo/common/records/attribute_values.h"
#include "tarvo/common/section/plan_links.h"
#include "tarvo/common/change_queue_3d.h"
#include "tarvo/common/routines/connection_queries.h"
#include "tarvo/duct/core/attr_setters.h"
#include "tarvo/duct/core/connection_points.h"
#include "tarvo/duct/core/duct_record_readers.h"
#include "tarvo/duct/core/elevation_attrs.h"
#include "tarvo/duct/core/para_readers.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/core/real_precision.h"
#include "tarvo/duct/core/riser_offset.h"
#include "tarvo/duct/core/route_frame.h"
#include "tarvo/duct/linked/linked_carry_state.h"
#include "tarvo/duct/linked/linked_direction.h"
#include "tarvo/duct/linked/linked_records.h"
#include "tarvo/duct/linked/plan_route_piece.h"
#include "tarvo/duct/linked/section_link_helpers.h"
#include "tarvo/duct/linked/section_piece_carry.h"
#include "tarvo/duct/state/duct_route_height.h"
#include "tarvo/duct/preview/route_end_stands.h"
#include "tarvo/duct/rework/fitting_regen_values.h"
#include "tarvo/duct/rework/rework_reads.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/editor/document.h"
#include "host/editor/view.h"

#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

namespace {

// Carries the second of two drawn section objects into the plan, as a riser stand or as a straight
// plan piece. CarryBranchToPlan checks the pair, looks up the plan counterpart of the first object
// and lets SectionRunOf decide between MakeRiserStand and MakePlanPiece. Both convert section
// points to plan points around the counterpart's link point and take heights from the section's y.
// A new object is linked to the drawn piece, reported to 3D and then stored with its point in
// LinkedCarry. The engine's linkedDrawingBusy flag is 1 while either of them runs.
constexpr int kBranchPieceKind = 1;
constexpr int kBranchRouteGroupKind = 2;
constexpr wchar_t kBranchAttrFormat[] = L"%s|%s|2|1|99|1|";

double WholeDegreesOf(const host::Point3d& from, const host::Point3d& to)
{
    double deg = std::round(std::atan2(to.y - from.y, to.x - from.x) * 180.0 / std::numbers::pi);
    if (deg < 0.0)
        deg += 360.0;
    return deg >= 360.0 ? deg - 360.0 : deg;
}

double Radians(double deg)
{
    return deg * std::numbers::pi / 180.0;
}

bool StartsWithName(host::ObjectId id, const wchar_t* prefix)
{
    return host::StartsWithCaseless(tarvo::duct::PartNameOf(id), prefix);
}

// Searches from the end, so the most recently drawn match wins; -1 when no name matches.
int LastIndexWithName(const host::ObjectIdList& drawn, const wchar_t* prefix)
{
    for (int i = static_cast<int>(drawn.size()) - 1; i >= 0; --i)
        if (StartsWithName(drawn[static_cast<std::size_t>(i)], prefix))
            return i;
    return -1;
}

// The counterpart of the previous drawn object in the plan and its link point.
struct Counterpart {
    host::ObjectId id;
    host::Point3d point;
};

// Empty both when the link lookup fails and when it succeeds with a null id, so a Counterpart that
// exists has a usable id.
std::optional<Counterpart> CounterpartOf(host::ObjectId object, host::Document& plan)
{
    Counterpart found;
    if (DuctCore_GetPlaneLinkPoint(object, plan, &found.point, &found.id, nullptr, 0, 0) != 0 ||
        found.id.IsNull())
        return std::nullopt;
    return found;
}

// KX_PLANE on both objects; the direction items go with the handle on the plan object or on the
// drawn one.
void LinkBothWays(host::ObjectId drawn, host::ObjectId made, const std::wstring& code,
                  bool planHoldsCode)
{
    const host::StringList items = tarvo::duct::DirectionLinkItems(code);
    (void)KxceComn_SetPlane(drawn, made, planHoldsCode ? &items : nullptr, tarvo::kPlaneLinkApp);
    (void)KxceComn_SetPlane(made, drawn, planHoldsCode ? nullptr : &items, tarvo::kPlaneLinkApp);
}

void JoinGroupOf(host::ObjectId counterpart, host::ObjectId made)
{
    const host::ObjectId group = RuleComn_getGroupID(counterpart, kBranchRouteGroupKind);
    std::wstring groupName;
    if (!group.IsNull())
        (void)RootComn_AddGroupMember(group, made, groupName);
}

// Puts a stand symbol at the counterpart's connection point and links it to the vertical piece.
// When the symbol cannot be inserted, nothing is linked and LinkedCarry keeps its earlier values.
void MakeRiserStand(host::ObjectId previous, host::ObjectId newest, const Counterpart& counterpart,
                    const host::Point3d& dragBase, const std::wstring& code)
{
    host::Vector3d offset;
    DuctCore_GetRiserOffset(counterpart.id, code, offset);
    host::Point3d position = tarvo::duct::SectionPointInPlan(dragBase, code, counterpart.point);
    position = position + offset;
    // Starts as the computed position, so there is a point to use even if the nearest connection
    // point cannot be found.
    host::Point3d standPoint = position;
    host::ObjectId near = counterpart.id;
    (void)KxComn_GetNearConnectPoint(near, position, standPoint, nullptr);
    std::wstring program;
    (void)DuctCore_GetDuctParaItem(counterpart.id, L"複線PG:", program);
    // For these three codes the port is chosen in the section, as the one of the previous object
    // nearest to dragBase, and its index is then used on the plan counterpart. If either step
    // finds nothing, the nearest connection point from above stays.
    if (program == L"LJD150" || program == L"LJD110" || program == L"LJD111") {
        host::Point3d world, block;
        double distance = 0.0;
        int index = 0;
        const std::vector<host::Point3d> ports = tarvo::duct::ConnectPointsOf(counterpart.id);
        // The index comes from the section object but is used on the plan object's ports, so it is
        // limited to the last one: index 3 with two ports gives port 1.
        if (!ports.empty() &&
            DuctCore_GetNearestPortOnLayer(previous, dragBase, world, block, distance, index) == 0)
            standPoint = ports[std::min(static_cast<std::size_t>(index), ports.size() - 1)];
    }
    const int previousKind = DuctCore_GetPartKindDetail(previous);
    const std::wstring previousLevel = tarvo::duct::AttrText(previous, L"S401");
    double lower = 0.0;
    // One end of the stand is the previous object's S401 level, but only if that object has a
    // known kind, is not itself a straight piece and has a level text. Otherwise it is the y of
    // the new piece's insertion point. The other end is dragBase.y.
    if (previousKind != 0 && previousKind != kBranchPieceKind && !previousLevel.empty()) {
        lower = host::WtoF(previousLevel);
    } else {
        host::Point3d insertion;
        (void)RootComn_GetOriginPoint(newest, insertion);
        lower = insertion.y;
    }
    host::ObjectId stand;
    if (DuctCore_InsertStandSymbol(
            tarvo::duct::StandTurnOfCode(code, tarvo::duct::DuctEngine().baseAngleDeg), standPoint,
            newest, lower, dragBase.y, L"01", stand) != 0 ||
        stand.IsNull())
        return;
    JoinGroupOf(counterpart.id, stand);
    LinkBothWays(newest, stand, code, true);
    (void)KxceComn_AutoHideEntity(stand);
    // Group, link and hiding are done before the stand is reported to 3D.
    KxceComn_Draw3D(stand, tarvo::duct::kChangedIn3D, 1);
    tarvo::duct::LinkedCarry().lastLinkedObject = stand;
    tarvo::duct::LinkedCarry().lastLinkedPoint = standPoint;
    (void)host::CentreCurrentViewOn(standPoint);
}

// Kinds of counterpart from whose connection point a level piece is measured. The list differs
// from the inclined one: 2 and 11 count only here, 52 only there. The -1 used for no counterpart
// is in neither.
bool FromCounterpartForLevel(int kind)
{
    return kind == 2 || kind == 3 || kind == 10 || kind == 11;
}
bool FromCounterpartForIncline(int kind)
{
    return kind == 3 || kind == 10 || kind == 52;
}

// Foot of the perpendicular on the endless line through from and to; it is not limited to the
// stretch between them. For (30,40) on the line (0,0) to (100,0), t is 3000 / 10000 = 0.3 and the
// foot is (30,0). The result is flat, with z 0.
host::Point3d FootOn(const host::Point3d& point, const host::Point3d& from, const host::Point3d& to)
{
    const double dx = to.x - from.x, dy = to.y - from.y;
    const double squared = dx * dx + dy * dy;
    // Coinciding ends give no direction, and the division below would be by zero.
    if (squared == 0.0)
        return from;
    const double t = ((point.x - from.x) * dx + (point.y - from.y) * dy) / squared;
    return {from.x + t * dx, from.y + t * dy, 0.0};
}

// The plan piece of a level or inclined section piece.
void MakePlanPiece(const host::ObjectIdList& drawn, bool inclined, int lastEquipment,
                   const std::optional<Counterpart>& counterpart, const std::wstring& code,
                   tarvo::duct::DuctPaletteModel* palette)
{
    const host::ObjectId newest = drawn.back();
    const std::vector<host::Point3d> connect = tarvo::duct::ConnectPointsOf(newest);
    const std::vector<host::Point3d> length = tarvo::duct::LengthPointsOf(newest);
    if (connect.size() < 2 || length.size() < 2)
        return;
    // Without a counterpart the conversion uses a default point, so the piece is not placed
    // relative to any plan object.
    const host::Point3d k = counterpart ? counterpart->point : host::Point3d();
    const host::Point3d p0 = tarvo::duct::SectionPointInPlan(connect[0], code, k);
    const host::Point3d p1 = tarvo::duct::SectionPointInPlan(connect[1], code, k);
    double theta = std::atan2(p1.y - p0.y, p1.x - p0.x) * 180.0 / std::numbers::pi;
    // Code A keeps the exact angle. Every other code uses whole degrees, and codes outside A to D
    // add the engine's base angle afterwards.
    if (code != L"A")
        theta = WholeDegreesOf(p0, p1);
    if (code != L"A" && code != L"B" && code != L"C" && code != L"D")
        theta += tarvo::duct::DuctEngine().baseAngleDeg;
    // s is the start on the counterpart, its connection point nearest to p0; without a counterpart
    // it stays p0.
    host::Point3d s = p0;
    int counterpartKind = -1;
    if (counterpart) {
        host::ObjectId near = counterpart->id;
        host::Point3d from = p0;
        (void)KxComn_GetNearConnectPoint(near, from, s, nullptr);
        counterpartKind = DuctCore_GetPartKindDetail(counterpart->id);
    }
    double spacing = 0.0;
    (void)DuctCore_SetOffsetFromPoint(s, spacing);
    // l is the piece's length in the section, r the distance between its converted ends in the
    // plan, and a its angle in the section. Level pieces use l, inclined ones r or the converted
    // end.
    const double l = length[0].DistanceTo(length[1]);
    const double r = p0.DistanceTo(p1);
    const double a = std::atan2(length[1].y - length[0].y, length[1].x - length[0].x);
    const host::Vector3d along{std::cos(Radians(theta)), std::sin(Radians(theta)), 0.0};
    bool fromS = false;
    host::Point3d e;
    // Chooses the far end e. fromS records that it was measured from s, which later decides how m
    // is found.
    if (!inclined) {
        fromS = FromCounterpartForLevel(counterpartKind);
        e = (fromS ? s : p0) + along * l;
    } else if (FromCounterpartForIncline(counterpartKind)) {
        fromS = true;
        e = s + along * r;
    } else if (code == L"A") {
        // With r 500 and a section run of 300 across and 400 up, cos a is 0.6, so code A moves x
        // by 300 and code C below by -300.
        e = p0 + host::Vector3d{r * std::cos(a), 0.0, 0.0};
    } else if (code == L"C") {
        e = p0 + host::Vector3d{-r * std::cos(a), 0.0, 0.0};
    } else if (code == L"B" || code == L"D") {
        e = p0 + host::Vector3d{0.0, -r * std::sin(a), 0.0};
    } else {
        e = tarvo::duct::SectionPointInPlan(length[1], code, k);
    }
    host::Point3d insertion;
    if (fromS && counterpart)
        (void)RootComn_GetOriginPoint(counterpart->id, insertion);
    // When the piece starts at the counterpart, m is the foot of the counterpart's insertion point
    // on the line s to e; otherwise it is p0. It begins the second pair of points given to
    // DuctCore_MakePlaneRoute.
    const host::Point3d m = fromS && counterpart ? FootOn(insertion, s, e) : p0;

    // Heights: bottoms of a rectangular duct unless the route starts at the equipment drawn.
    const bool rectangular = DuctCore_IsRoundShape(newest) == 0;
    // S122 is halved to get from the axis to the bottom. Round ducts, and pieces whose equipment
    // is at index 0, keep the axis height.
    const double halfDepth = rectangular && lastEquipment != 0
                                 ? host::WtoF(tarvo::duct::AttrText(newest, L"S122")) / 2.0
                                 : 0.0;
    std::wstring level;
    double height = 0.0;
    if (!inclined) {
        height = connect[0].y - halfDepth;
    } else if (lastEquipment >= 0) {
        // An inclined piece gets one level, the middle between its two ends.
        height = (connect[0].y + connect[1].y) / 2.0 - halfDepth;
    } else {
        const double other = counterpart
                                 ? host::WtoF(tarvo::duct::AttrText(counterpart->id, L"S401"))
                                 : connect[0].y - halfDepth;
        // Averages the bottom of the far end with the counterpart's own level. A far end at y 2800
        // with S122 400 and a counterpart level of 2400 gives (2800 - 200 + 2400) / 2 = 2500.
        height = (connect[1].y - halfDepth + other) / 2.0;
        if (tarvo::duct::RealPrecision() == 0)
            level = tarvo::DerivedText(height);
    }
    // Skipped when the inclined case has already set the text. With precision 0 the height goes to
    // the nearest whole number, halves upward: 2612.5 becomes 2613.
    if (level.empty())
        level = tarvo::duct::rework::LevelText(
            tarvo::duct::RealPrecision() == 0 ? std::floor(height + 0.5) : height);

    host::ObjectId made;
    if (DuctCore_MakePlaneRoute(newest, {s, e, m, e}, &made, nullptr, &level) != 0 || made.IsNull())
        return;
    DuctCore_SetRouteHeight(host::WtoF(level), palette);
    host::StringList attrs = tarvo::duct::RecordStrings(made, kxcomn::kAttributeApp);
    // Without an attribute record the values are not written, but the piece is still linked and
    // reported below.
    if (!attrs.empty()) {
        const std::vector<host::Point3d> madeLength = tarvo::duct::LengthPointsOf(made);
        // S304 is measured on the plan piece as made, not taken from the section, and is 0 when it
        // has fewer than two length points.
        const double madeLong =
            madeLength.size() >= 2 ? madeLength[0].DistanceTo(madeLength[1]) : 0.0;
        tarvo::duct::SetOrAppendAttr(attrs, L"S401", level, kBranchAttrFormat);
        tarvo::duct::SetOrAppendAttr(attrs, L"S304", tarvo::duct::rework::LevelText(madeLong),
                                     kBranchAttrFormat);
        if (inclined) {
            const double rise = connect[1].y - connect[0].y;
            const double run = std::abs(connect[1].x - connect[0].x);
            // The slope is rise over run, with its sign from the rise alone. From (0,2600) to
            // (1000,2500) it is -100 over 1000, written as -0.1. A zero run gives 0 instead of a
            // division by zero.
            const double slope = rise == 0.0 || run == 0.0 ? 0.0 : std::abs(rise) / run;
            DuctCore_SetAttrS402(attrs, rise < 0.0 ? -slope : slope);
        }
        DuctCore_SetElevationAttrsFromHeight(attrs, level);
        (void)hostutil::WriteXDataStrings(made, kxcomn::kAttributeApp, attrs, true);
    }
    // The code goes on the opposite side of the link from where MakeRiserStand puts it.
    LinkBothWays(newest, made, code, false);
    if (counterpart)
        JoinGroupOf(counterpart->id, made);
    KxceComn_Draw3D(made, tarvo::duct::kChangedIn3D, 1);
    tarvo::duct::LinkedCarry().lastLinkedObject = made;
    tarvo::duct::LinkedCarry().lastLinkedPoint = e;
    (void)host::CentreCurrentViewOn(e);
}

}  // namespace

namespace tarvo::duct {

// Exact comparison works because the angle is already a whole number. A piece 1000 across counts
// as horizontal at 8 up (0.46 degrees) and as inclined at 9 up (0.52). Coinciding points give 0
// and so horizontal.
SectionRun SectionRunOf(const host::Point3d& first, const host::Point3d& second)
{
    const double deg = WholeDegreesOf(first, second);
    if (deg == 90.0 || deg == 270.0)
        return SectionRun::Vertical;
    if (deg == 0.0 || deg == 180.0)
        return SectionRun::Horizontal;
    return SectionRun::Inclined;
}

// The comparison is case-sensitive, so a lower-case letter gets the base angle.
double StandTurnOfCode(const std::wstring& code, double baseAngleDeg)
{
    if (code == L"A")
        return 0.0;
    if (code == L"B")
        return 90.0;
    if (code == L"C")
        return 180.0;
    if (code == L"D")
        return 270.0;
    return baseAngleDeg;
}

void CarryBranchToPlan(const host::ObjectIdList& drawn, const host::Point3d& dragBase,
                       const std::wstring& code, tarvo::duct::DuctPaletteModel* palette,
                       host::Document& plan)
{
    // A single drawn piece has no equipment or symbol before it; three or more go the whole-route
    // way.
    if (drawn.size() != 2)
        return;
    // The name prefixes are matched in any case over both objects. One of the two must be found,
    // and the newest object must be a straight piece.
    const int lastEquipment = LastIndexWithName(drawn, L"KK");
    const int lastSymbol = LastIndexWithName(drawn, L"RB");
    const host::ObjectId newest = drawn.back();
    if ((lastEquipment < 0 && lastSymbol < 0) ||
        DuctCore_GetPartKindDetail(newest) != kBranchPieceKind)
        return;
    const std::vector<host::Point3d> connect = ConnectPointsOf(newest);
    if (connect.size() < 2)
        return;
    const host::ObjectId previous = drawn[drawn.size() - 2];
    const std::optional<Counterpart> counterpart = CounterpartOf(previous, plan);
    int& busy = DuctEngine().pieceEnd.linkedDrawingBusy;
    // Set only after the last early return, so no return above can leave it at 1. It ends at 0
    // whatever it held before.
    busy = 1;
    const bool levelEnds = !KxceComn_RouteEndsDiffer(newest, false);
    switch (SectionRunOf(connect[0], connect[1])) {
        case SectionRun::Vertical:
            if (counterpart)
                MakeRiserStand(previous, newest, *counterpart, dragBase, code);
            break;
        case SectionRun::Horizontal:
            if (levelEnds)
                MakePlanPiece(drawn, false, lastEquipment, counterpart, code, palette);
            break;
        case SectionRun::Inclined:
            // With a counterpart the piece is made inclined. Without one it is made as a level
            // piece, and only if its route ends do not differ.
            if (counterpart)
                MakePlanPiece(drawn, true, lastEquipment, counterpart, code, palette);
            else if (levelEnds)
                MakePlanPiece(drawn, false, lastEquipment, counterpart, code, palette);
            break;
    }
    busy = 0;
}

}  // namespace tarvo::duct
