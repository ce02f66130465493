// The plan side of a rack route edited or drawn in a linked section drawing.
#include "tarvo/rack/rack_section_route.h"

#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "kxcomn/data/string_utils.h"
#include "tarvo/common/hide/auto_hide.h"
#include "tarvo/common/section/partner_document.h"
#include "tarvo/common/section/plan_links.h"
#include "tarvo/common/change_queue_3d.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/core/route_frame.h"
#include "tarvo/duct/linked/linked_direction.h"
#include "tarvo/duct/linked/linked_records.h"
#include "tarvo/rack/rack_fitting_state.h"
#include "tarvo/rack/rack_palette_view.h"
#include "tarvo/rack/rack_part_param_writer.h"
#include "tarvo/rack/rack_part_queries.h"
#include "tarvo/rack/rack_piece_drawers.h"
#include "tarvo/rack/rack_plan_counterparts.h"
#include "tarvo/rack/rack_plan_link.h"
#include "tarvo/rack/rack_route_entry.h"
#include "tarvo/rack/rack_route_kinds.h"
#include "tarvo/rack/rack_route_queries.h"
#include "tarvo/rack/rack_section_joint.h"
#include "tarvo/common/routines/route_group_merge.h"
#include "tarvo/common/section/section_control.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/object.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/view.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

namespace tarvo::rack {
namespace {

constexpr double kSectionRouteDegPerRad = 180.0 / std::numbers::pi;

// The section-mirroring flag raised for the scope's length.
class SectionMirroringScope {
public:
    // The destructor lowers the flag to false and does not restore an earlier value, so these
    // scopes must not be nested: the inner one would end the mirroring for the outer one. Copying
    // is barred for the same reason, as each copy would lower the flag when it goes.
    SectionMirroringScope() { RackSectionMirroring = true; }
    ~SectionMirroringScope() { RackSectionMirroring = false; }
    SectionMirroringScope(const SectionMirroringScope&) = delete;
    SectionMirroringScope& operator=(const SectionMirroringScope&) = delete;
};

// What the plan part the edited section part names is re-made as.
enum class RemakeMode { None, Piece, Riser };

// What ReadPlanPart learns before anything is changed. The mode stays None for a part of another
// kind or one whose geometry cannot be read, yet id and group may be set even then, and the
// whole-route branch uses them.
struct PlanPartRead {
    host::ObjectId id;
    host::ObjectId group;
    RemakeMode mode = RemakeMode::None;
    double height = 0.0;                    // S122
    std::vector<host::Point3d> ends;        // piece: connection points; riser: low, high end
    std::vector<host::Point3d> lengths;     // piece: length points
    host::Point3d position;                 // riser: insertion point
    double rotationDeg = 0.0;               // riser
    host::Point3d lineStart;                // riser: start of the section line just drawn
    host::ObjectIdList connected;           // riser: plan pieces and risers erased with it
};

// Holds references to the caller's objects, so it must not outlive the call. The made list may be
// null and is tested before each use.
struct SectionRouteRun {
    dragdata& drag;
    const host::ObjectIdList& parts;
    CCRackView& palette;
    host::Document& plan;
    std::wstring letter;
    host::ObjectIdList* made = nullptr;
};

// Null comes back for text that is not a handle, a handle the plan does not know and an object
// that is not a block reference.
host::ObjectId PlanObjectOfHandle(host::Document& plan, const std::wstring& text)
{
    const auto handle = host::Handle::FromText(text);
    if (!handle)
        return {};
    const auto id = plan.GetDatabase().IdFromHandle(*handle);
    if (!id || !host::OpenForRead<host::BlockReference>(*id))
        return {};
    return *id;
}

// The drawn section line of the drag: its last preview line; none without one.
struct DrawnLine {
    host::Point3d start, end;
};
std::optional<DrawnLine> LastPreviewLine(const dragdata& drag)
{
    if (drag.drag == nullptr)
        return std::nullopt;
    // Searched from the back, because the preview may hold other entities and earlier lines.
    for (int i = drag.drag->Length() - 1; i >= 0; --i)
        if (const auto* line = dynamic_cast<const host::Line*>(drag.drag->At(i)))
            return DrawnLine{line->Start(), line->End()};
    return std::nullopt;
}

bool IsRackPieceOrRiser(host::ObjectId id)
{
    const int type = GetRackPartType(id);
    return type == kStraightType || type == kRiserType;
}

// An empty text or "-" counts as absent, while "0" is present. The number is returned in either
// case, so callers have to look at the flag before they trust it.
double AttrValue(host::ObjectId id, const wchar_t* item, bool& present)
{
    const std::wstring text = duct::AttrText(id, item);
    present = !text.empty() && text != L"-";
    return host::WtoF(text);
}

// Besides reading, this makes the part's route group the current one by name, so that objects made
// later can go into it. Each early return leaves the mode at None, and the part is then not
// re-made.
PlanPartRead ReadPlanPart(const SectionRouteRun& run, host::ObjectId planPart)
{
    PlanPartRead read;
    read.id = planPart;
    read.group = RuleComn_getGroupID(planPart, kRackRouteKind);
    if (!read.group.IsNull()) {
        std::wstring name;
        if (RootComn_GetGroupNameFromGroupOid(read.group, name) == 0)
            CurrentRouteGroupName = name;
    }
    read.height = host::WtoF(duct::AttrText(planPart, L"S122"));
    const int type = GetRackPartType(planPart);
    if (type == kRiserType) {
        auto reference = host::OpenForRead<host::BlockReference>(planPart);
        if (!reference)
            return read;
        read.position = reference->Position();
        read.rotationDeg = reference->RotationRad() * kSectionRouteDegPerRad;
        // Lets go of the riser before the connected parts are looked up and opened.
        reference = {};
        // With a single section part the neighbours stay; with two, the straight pieces and risers
        // joined to this one are noted for erasing.
        if (run.parts.size() > 1)
            for (const host::ObjectId other : duct::ConnectedInGroup(read.group, planPart))
                if (IsRackPieceOrRiser(other))
                    read.connected.push_back(other);
        // Without a preview line both points fall back to the drag point, and the rise derived
        // from them below is 0.
        const auto line = LastPreviewLine(run.drag);
        const host::Point3d start = line ? line->start : run.drag.point;
        const host::Point3d end = line ? line->end : run.drag.point;
        read.lineStart = start;
        bool hasLevel = false, hasRise = false;
        double level = AttrValue(planPart, L"S401", hasLevel);
        double rise = AttrValue(planPart, L"S304", hasRise);
        // Missing values come from the drawn line. A start at y 3000 and an end at 1200 with
        // neither item present give level -1200 and rise 1800.
        if (!hasLevel)
            level = RackRiserDefaultLevel(start.y);
        if (!hasRise || rise == 0.0)
            rise = start.y - end.y;
        // These points are in section coordinates, with the height as y, so that RemakePlanRiser
        // can measure them against the start of the drawn line.
        read.ends = {{start.x, level, 0.0}, {start.x, level + rise, 0.0}};
        read.mode = RemakeMode::Riser;
    } else if (type == kStraightType) {
        read.ends = duct::ConnectPointsOf(planPart);
        if (read.ends.size() < 2)
            return read;
        // Exactly two of each are kept, because RemakePlanPiece indexes both lists by the same
        // end. Missing length points are replaced by the connection points.
        read.ends.resize(2);
        read.lengths = duct::LengthPointsOf(planPart);
        if (read.lengths.size() < 2)
            read.lengths = read.ends;
        read.lengths.resize(2);
        read.mode = RemakeMode::Piece;
    }
    return read;
}

// The plan point of a section x by the view letter; the other coordinate from base.
host::Point3d PlanPointOfSectionX(const std::wstring& letter, double x, host::Point3d base)
{
    // Views C and D look against the plan axis, so a section x of -500 becomes 500 in plan. For
    // other letters the whole point comes from the route frame and base is not used.
    if (letter == L"A")
        base.x = x;
    else if (letter == L"B")
        base.y = x;
    else if (letter == L"C")
        base.x = std::abs(x);
    else if (letter == L"D")
        base.y = std::abs(x);
    else
        return DuctCore_RouteToWorld({x, 0, 0});
    return base;
}

// The moved end takes the section x in the letter's coordinate.
host::Point3d MovedToSectionX(const std::wstring& letter, double x, host::Point3d point)
{
    if (letter == L"A")
        point.x = x;
    else if (letter == L"B")
        point.y = x;
    else if (letter == L"C")
        point.x = -x;
    else if (letter == L"D")
        point.y = -x;
    else
        return DuctCore_RouteToWorld({x, 0, 0});
    return point;
}

// "%.*g" with 15 digits.
std::wstring Digits15Text(double value)
{
    return host::Format(L"%.15g", value);
}

std::wstring LevelText(double value)
{
    return RackHeightText(value);
}

// An angle as the cross-slope item takes it: the real-number decimals, or 15 digits without.
std::wstring AngleText(double deg)
{
    const int digits = RackHeightDigits();
    return digits == 0 ? Digits15Text(deg) : KxComn_RealFormat(deg, digits, 1);
}

void LinkBothWays(const SectionRouteRun& run, host::ObjectId planPart, host::ObjectId sectionPart)
{
    // Only the section part's link carries the letter items; the plan part names its partner
    // without them.
    const host::StringList items = duct::DirectionLinkItems(run.letter);
    (void)KxceComn_SetPlane(sectionPart, planPart, &items, kPlaneLinkApp);
    (void)KxceComn_SetPlane(planPart, sectionPart, nullptr, kPlaneLinkApp);
}

void EraseAll(const host::ObjectIdList& ids)
{
    // An object that cannot be opened for writing is passed over, and the rest are still erased.
    for (const host::ObjectId id : ids)
        if (auto object = host::OpenForWrite<host::DbObject>(id))
            (void)object->Erase();
}

// The level at the section piece's other end, when it can be read.
std::optional<double> OtherEndLevel(const SectionRouteRun& run, host::ObjectId sectionPiece,
                                    const std::vector<host::Point3d>& sectionEnds, double height)
{
    // With two section parts the first one is the neighbour, and only its plan level is accepted.
    // The search further down serves the single part. No value makes RemakePlanPiece keep the drag
    // point's level and leave out the cross-slope items.
    if (run.parts.size() == 2) {
        host::ObjectId planObject;
        if (GetRackPlanLink(run.parts.front(), run.plan, nullptr, &planObject, 0) != 0 ||
            planObject.IsNull())
            return std::nullopt;
        bool present = false;
        const double level = AttrValue(planObject, L"S401", present);
        return present ? std::optional<double>(level) : std::nullopt;
    }
    const host::ObjectId group = RuleComn_getGroupID(sectionPiece, kRackRouteKind);
    for (const host::ObjectId other : duct::ConnectedInGroup(group, sectionPiece)) {
        const std::vector<host::Point3d> marks = duct::ConnectPointsOf(other);
        // Only a neighbour that touches the piece's first end, within 0.1, is asked for a level.
        const bool atFirst = std::any_of(marks.begin(), marks.end(), [&](const host::Point3d& p) {
            return p.DistanceTo(sectionEnds[0]) <= 0.1;
        });
        if (!atFirst)
            continue;
        host::ObjectId planObject;
        if (GetRackPlanLink(other, run.plan, nullptr, &planObject, 0) == 0 &&
            !planObject.IsNull()) {
            bool present = false;
            const double level = AttrValue(planObject, L"S401", present);
            if (present)
                return level;
        }
        // A neighbour without a plan level still gives one from its own block: the insertion
        // height less half the second number of SSP1. With "300 100" at height 3000 that is 2950.
        const host::StringList sizes = host::Split(duct::AttrText(other, L"SSP1"), L" ", false);
        const double second = sizes.size() > 1 ? host::WtoF(sizes[1]) : 0.0;
        auto reference = host::OpenForRead<host::BlockReference>(other);
        if (reference)
            return reference->Position().y - second / 2.0;
    }
    const host::Point3d& base = run.drag.point;
    // Last resort: the end farther from the drag point, since the nearer one is already the source
    // of the caller's level. At equal distances the first end is taken.
    const host::Point3d& far = base.DistanceTo(sectionEnds[0]) >= base.DistanceTo(sectionEnds[1])
                                   ? sectionEnds[0]
                                   : sectionEnds[1];
    return far.y - height / 2.0;
}

// One or two section parts re-make a plan straight piece: 0 with the new piece, -1 when it could
// not be made (nothing written then).
host::ObjectId RemakePlanPiece(const SectionRouteRun& run, const PlanPartRead& read)
{
    // Returns the id of the new piece, or null when the section piece has fewer than two ends or
    // the segment is not made. The old plan part is not erased here; the caller does that once it
    // has the new id.
    const host::ObjectId sectionPiece = run.parts.back();
    const std::vector<host::Point3d> sectionEnds = duct::ConnectPointsOf(sectionPiece);
    if (sectionEnds.size() < 2)
        return {};
    const host::Point3d& base = run.drag.point;
    // Half the part's S122 comes off the drag height: 3000 with 100 gives 2950.
    double level = base.y - read.height / 2.0;
    const std::optional<double> other = OtherEndLevel(run, sectionPiece, sectionEnds, read.height);

    // The plan end nearest to either section end stays and the other one moves. In view A, plan
    // ends at x 0 and 2000 with section ends at 0 and 3500 give smallest distances of 0 and 1500,
    // so the end at 0 is kept. Equal distances keep the first end.
    const host::Point3d m0 = PlanPointOfSectionX(run.letter, sectionEnds[0].x, read.ends[0]);
    const host::Point3d m1 = PlanPointOfSectionX(run.letter, sectionEnds[1].x, read.ends[0]);
    const double d00 = read.ends[0].DistanceTo(m0), d01 = read.ends[0].DistanceTo(m1);
    const double d10 = read.ends[1].DistanceTo(m0), d11 = read.ends[1].DistanceTo(m1);
    const bool secondKept = std::min(d10, d11) < std::min(d00, d01);
    const std::size_t kept = secondKept ? 1 : 0, moved = secondKept ? 0 : 1;
    const host::Point3d movedEnd = MovedToSectionX(run.letter, base.x, read.ends[moved]);
    // The length point with the same index moves along, so both lists have to run in the same
    // direction.
    const host::Point3d movedLength = MovedToSectionX(run.letter, base.x, read.lengths[moved]);

    host::ObjectId piece;
    if (MakeRackSegmentCounterpart(
            sectionPiece, {read.ends[kept], movedEnd, read.lengths[kept], movedLength}, piece) != 0 ||
        piece.IsNull())
        return {};
    LinkBothWays(run, piece, sectionPiece);
    if (!read.group.IsNull())
        MergeRouteGroups(read.group, piece);
    // Measured between the length points, which need not coincide with the connection ends.
    const double length = read.lengths[kept].DistanceTo(movedLength);

    const RackSectionSlope slope = RackSectionSlopeOf(sectionEnds[0], sectionEnds[1]);
    if (!slope.vertical) {
        // An exact comparison with 0 works here because RackSectionSlopeOf turns tiny ratios into
        // 0.
        if (slope.ratio == 0.0) {
            (void)SetRackPartParam(piece, L"CRSA:", L"0.0");
            (void)SetRackPartParam(piece, L"CRSU:", L"0");
        } else if (other) {
            // A sloped piece is recorded at the mean of its end levels: 3000 and 2800 give 2900.
            // The angle is written without a sign, so a ratio of -0.5 gives about 26.57 degrees
            // and the direction goes into CRSD: instead of CRSU:.
            level = (*other + level) / 2.0;
            (void)SetRackPartParam(piece, L"CRSA:",
                                   AngleText(std::abs(std::atan(slope.ratio)) *
                                             kSectionRouteDegPerRad));
            if (slope.ratio >= 0.0)
                (void)SetRackPartParam(piece, L"CRSU:", L"1");
            else
                (void)SetRackPartParam(piece, L"CRSD:", L"2");
        }
    }
    (void)SetRackPartParam(piece, L"VsNo:", L"01");
    (void)DuctCore_SetEntityAttr(piece, L"S401", LevelText(level));
    (void)DuctCore_SetEntityAttr(piece, L"S304", host::Format(L"%g", length));
    (void)DuctCore_SetEntityAttr(piece, L"S402", Digits15Text(slope.ratio));
    (void)KxceComn_AutoHideEntity(piece);
    UpdateRackEndSymbols(piece);
    KxceComn_Draw3D(piece, 2, 1);
    if (run.made != nullptr)
        run.made->push_back(piece);
    (void)WriteRiserSlopes({piece});
    // Leaves the palette at the end that moved. The riser branch does not do this, so after it the
    // palette stays cleared.
    run.palette.linkedObject = piece;
    run.palette.linkedPoint = movedLength;
    return piece;
}

// One or two section parts re-make a plan riser; null when it could not be made.
host::ObjectId RemakePlanRiser(const SectionRouteRun& run, const PlanPartRead& read)
{
    // The new riser keeps the old one's position and rotation; only its two heights are worked out
    // again.
    const host::ObjectId sectionPiece = run.parts.back();
    const std::vector<host::Point3d> sectionEnds = duct::ConnectPointsOf(sectionPiece);
    if (sectionEnds.size() < 2)
        return {};
    // The end the drawn line did not start from stays.
    const bool startedLow =
        read.lineStart.DistanceTo(read.ends[0]) <= read.lineStart.DistanceTo(read.ends[1]);
    // Suppose the old riser runs from 2000 to 3500 and the line was started at 2000. The high end
    // then stays, and a section end at 2500 gives a riser between 2500 and 3500. A start midway
    // between the ends counts as low.
    const double kept = startedLow ? read.ends[1].y : read.ends[0].y;
    const double from = sectionEnds[1].y;
    host::ObjectId riser;
    if (MakeRackRiserCounterpart(read.rotationDeg, read.position, sectionPiece, from, kept,
                                 riser) != 0 ||
        riser.IsNull())
        return {};
    if (!read.group.IsNull())
        MergeRouteGroups(read.group, riser);
    LinkBothWays(run, riser, sectionPiece);
    KxceComn_Draw3D(riser, 2, 0);
    if (run.made != nullptr)
        run.made->push_back(riser);
    return riser;
}

bool NameBegins(host::ObjectId id, const wchar_t* prefix)
{
    // Case matters in this comparison.
    return duct::PartNameOf(id).starts_with(prefix);
}

// The position of the last section part whose name begins with the prefix; -1 for none.
int LastPositionOf(const host::ObjectIdList& parts, const wchar_t* prefix)
{
    for (int i = static_cast<int>(parts.size()) - 1; i >= 0; --i)
        if (NameBegins(parts[static_cast<std::size_t>(i)], prefix))
            return i;
    return -1;
}

// Expects at least one part. A closing bend is accepted only when the first part is the sole one
// with the prefix KK, or the sole one with RB. A list named KK, RT, RBL passes by its KK at 0,
// although its last RB is at 2.
bool BuildsWholeRoute(const host::ObjectIdList& parts)
{
    const int last = GetRackPartType(parts.back());
    if (last == kStraightType)
        return true;
    return last == kBendType &&
           (LastPositionOf(parts, L"KK") == 0 || LastPositionOf(parts, L"RB") == 0);
}

// The route groups holding the plan objects of the section parts join the plan route group.
void GroupPlanParts(const SectionRouteRun& run, host::ObjectId group)
{
    // The group of the named plan part has precedence; failing that, the group of the first
    // section part's plan object is used. Without either nothing is merged, and section parts
    // without a plan object are passed over.
    host::ObjectId firstPlan;
    if (GetRackPlanLink(run.parts.front(), run.plan, nullptr, &firstPlan, 0) == 0 &&
        !firstPlan.IsNull() && group.IsNull())
        group = RuleComn_getGroupID(firstPlan, kRackRouteKind);
    if (group.IsNull())
        return;
    for (const host::ObjectId part : run.parts) {
        host::ObjectId planObject;
        if (GetRackPlanLink(part, run.plan, nullptr, &planObject, 0) == 0 && !planObject.IsNull())
            MergeRouteGroups(group, planObject);
    }
}

}  // namespace

RackSectionSlope RackSectionSlopeOf(const host::Point3d& first, const host::Point3d& second)
{
    RackSectionSlope slope;
    // Only exactly equal x values count as vertical, which also keeps the division below from
    // having a zero divisor.
    if (second.x == first.x) {
        slope.vertical = true;
        return slope;
    }
    double dy = second.y - first.y;
    if (std::abs(dy) <= 1e-11)
        dy = 0.0;
    double ratio = std::abs(dy / (second.x - first.x));
    // The sign follows the height difference alone, whichever way x runs: from (0, 0) to (1000,
    // 500) and from (1000, 0) to (0, 500) the ratio is 0.5 both times.
    if (dy < 0.0)
        ratio = -ratio;
    // Ratios close to forty-five degrees are snapped, so 1.008 becomes 1 and -0.995 becomes -1.
    if (std::abs(ratio) >= 0.99 && std::abs(ratio) <= 1.01)
        ratio = ratio < 0.0 ? -1.0 : 1.0;
    if (std::abs(ratio) <= 1e-10)
        ratio = 0.0;
    slope.ratio = ratio;
    return slope;
}

double RackRiserDefaultLevel(double lineStartY)
{
    // The limit itself belongs to the upper case: 1400 gives -1200, while 1399.9 gives 4000.
    return lineStartY >= 1400.0 ? -1200.0 : 4000.0;
}

// Fewer than three section parts re-make the named plan part; three or more go to the joint
// builder if they form a whole route. The return value 0 means that the builder branch ran, even
// if it built nothing. A re-made part is reported through the made list, with -1 returned.
int RackCore_MirrorSectionRoute(dragdata& drag, const host::ObjectIdList& sectionParts,
                                CCRackView& palette, const std::wstring* planHandle,
                                int builderFlag, host::ObjectIdList* made)
{
    host::Document* const current = host::DocumentManager::Get().Current();
    host::Document* plan = nullptr;
    if (current == nullptr || !CSecCtrl::GetPlanRecord(current, plan) || plan == nullptr)
        return -1;
    // Cleared before the role is checked, so that a call refused there does not leave the link of
    // an earlier run behind.
    palette.linkedObject = {};
    palette.linkedPoint = {};
    if (CSecCtrl::GetDocumentRole(current) != CSecCtrl::kSectionDrawingRole ||
        sectionParts.empty())
        return -1;
    const SectionMirroringScope mirroring;
    // The plan stays the working document until the function returns. This scope was opened after
    // the flag was raised, so it ends before the flag is lowered.
    const PartnerDocumentScope inPlan(*plan);
    if (!inPlan.IsOpen())
        return -1;
    SectionRouteRun run{drag, sectionParts, palette, *plan, palette.sectionDirectionCode, made};
    // An empty letter would send the point mapping through the route frame, so the run falls back
    // to A.
    if (run.letter.empty())
        run.letter = L"A";

    // Stays at its defaults, with mode None, when no handle is given or it does not lead to a plan
    // block.
    PlanPartRead read;
    if (planHandle != nullptr && !planHandle->empty()) {
        const host::ObjectId planPart = PlanObjectOfHandle(*plan, *planHandle);
        if (!planPart.IsNull())
            read = ReadPlanPart(run, planPart);
    }

    int result = -1;
    if (sectionParts.size() < 3 && read.mode != RemakeMode::None) {
        const host::ObjectId replacement = read.mode == RemakeMode::Piece
                                               ? RemakePlanPiece(run, read)
                                               : RemakePlanRiser(run, read);
        // The old plan part goes only once its replacement exists.
        if (!replacement.IsNull()) {
            EraseAll(read.connected);
            EraseAll({read.id});
        }
    } else if (sectionParts.size() >= 3 && BuildsWholeRoute(sectionParts)) {
        // The call holds addresses of this local and of the lists, so they must live until the
        // builder has returned.
        host::ViewParams view = host::CurrentView();
        RackSectionJointCall call;
        call.drag = &drag;
        call.list = &sectionParts;
        call.plan = plan;
        call.letter = run.letter;
        call.palette = &palette;
        call.view = &view;
        call.startEntity = read.id;
        call.startMode = read.mode == RemakeMode::Piece   ? 1
                         : read.mode == RemakeMode::Riser ? 5
                                                          : 0;
        call.startPoint = read.position;
        // A route begun on a section piece that stands for a plan piece goes on from that piece.
        host::ObjectId startPlan;
        // Tried only when the handle gave no part that can be re-made, so a named plan piece or
        // riser takes precedence.
        if (call.startMode == 0 && GetRackPartType(sectionParts.front()) == kStraightType &&
            GetRackPlanLink(sectionParts.front(), *plan, nullptr, &startPlan, 0) == 0 &&
            !startPlan.IsNull()) {
            call.startMode = 1;
            call.startEntity = startPlan;
        }
        call.flag = builderFlag;
        // Collected apart from the caller's list, so that the test before the erasing sees only
        // what this run built. If the builder reused the named part, it is in this list and stays.
        host::ObjectIdList built;
        call.out = &built;
        MirrorRackSectionJoint(call);
        if (made != nullptr)
            made->insert(made->end(), built.begin(), built.end());
        // The named plan part was re-made by the builder; it goes only when something was built.
        if (!read.id.IsNull() && !built.empty() &&
            std::find(built.begin(), built.end(), read.id) == built.end())
            EraseAll({read.id});
        result = 0;
    }
    // Runs after both branches and also when neither applied, so existing plan counterparts are
    // grouped even if nothing new was made.
    GroupPlanParts(run, read.group);
    return result;
}

void InstallRackSectionRoute()
{
    // Hooks the mirroring into the rack route entry point. The lambda captures nothing, and its
    // unnamed argument is ignored.
    RackRouteEntry = [](dragdata& drag, host::ObjectIdList& sectionList, CCRackView& palette,
                        const std::wstring* startHandle, int /*extra*/, int flag,
                        host::ObjectIdList* made) {
        return RackCore_MirrorSectionRoute(drag, sectionList, palette, startHandle, flag, made);
    };
}

}  // namespace tarvo::rack
