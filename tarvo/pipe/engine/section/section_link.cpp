// Committed parts mirrored between a plan and its linked section drawings.
#include "tarvo/pipe/engine/section/section_link.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "tarvo/pipe/engine/preview_moves.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "tarvo/common/section/partner_document.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/change_queue_3d.h"
#include "tarvo/common/routines/connection_queries.h"
#include "tarvo/common/section/plan_links.h"
#include "tarvo/pipe/common/plane_blocks.h"
#include "tarvo/common/section/section_levels.h"
#include "tarvo/common/section/section_state.h"
#include "tarvo/pipe/common/piece_replace.h"
#include "tarvo/common/routines/pipe_root.h"
#include "tarvo/pipe/common/special_parts.h"
#include "tarvo/pipe/engine/committed_part_records.h"
#include "tarvo/pipe/engine/fittings/pipe_drag_state.h"
#include "tarvo/pipe/engine/fittings/section_counterparts.h"
#include "tarvo/pipe/engine/linked_steps.h"
#include "tarvo/pipe/engine/part_kinds.h"
#include "tarvo/pipe/engine/pipe_palette_reads.h"
#include "tarvo/pipe/engine/route_view_steps.h"
#include "tarvo/pipe/engine/section/plan_from_section.h"
#include "tarvo/pipe/engine/section/route_section.h"
#include "tarvo/pipe/engine/section/section_geometry.h"
#include "tarvo/pipe/engine/section/section_height_filter.h"
#include "tarvo/pipe/engine/section/section_join_heights.h"
#include "tarvo/pipe/engine/section/section_joint_rules.h"
#include "tarvo/pipe/engine/section/section_plan_heights.h"
#include "tarvo/pipe/engine/section/section_plan_parts.h"
#include "tarvo/pipe/engine/section/section_rows.h"
#include "tarvo/common/section/section_control.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/view.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace tarvo::pipe {
namespace {

constexpr int kLinkEquipmentKind = 0;
constexpr int kLinkPieceKind = 1;
constexpr int kLinkRiserKind = 7;
constexpr int kLinkTeeKind = 3;
constexpr int kLinkChangeKind = 2;
constexpr double kLinkHeightTolerance = 0.1;

host::Document* LinkCurrentDoc()
{
    return host::DocumentManager::Get().Current();
}

// The two length points of a piece (its insertion point twice without them).
std::pair<host::Point3d, host::Point3d> LinkLengthPointsOf(host::ObjectId piece)
{
    std::vector<host::Point3d> points;
    (void)KxComn_GetConnectPoint(piece, points, KXLENGTH_LAYER.c_str(), nullptr);
    const host::Point3d at = RuleComn_getInsertPos(piece);
    while (points.size() < 2)
        points.push_back(points.empty() ? at : points.front());
    return {points[0], points[1]};
}

// The piece's route end that the next piece starts from: its second end.
host::Point3d LinkRouteEndOf(host::ObjectId part)
{
    host::Point3d start;
    host::Point3d end;
    if (RuleComn_rootPoint(part, start, end, false) == 0)
        return end;
    return RuleComn_getInsertPos(part);
}

// The given letter, else the palette's direction, else the code the plan's record gives the
// section document concerned.
std::wstring LinkLetterOf(const SectionMirror& mirror, const host::Document& target)
{
    if (!mirror.letter.empty())
        return mirror.letter;
    if (const PipePaletteReads* reads = PaletteReads(); reads != nullptr && mirror.palette)
        return reads->SectionDirection(*mirror.palette);
    SecPlanRecord record;
    int index = -1;
    const host::Document* section = CSecCtrl::IsSectionDocument(&target) ? &target : LinkCurrentDoc();
    if (CSecCtrl::FindPlanOfDocument(&record, section, &index) == CSecCtrl::kSectionDrawingRole &&
        index >= 0 && static_cast<std::size_t>(index) < record.sectionNames.size())
        return record.sectionNames[static_cast<std::size_t>(index)];
    return L"A";
}

host::Point3d LinkPointAlong(const host::Point3d& from, double planDeg, double length)
{
    const double radians = planDeg * M_PI / 180.0;
    return {from.x + std::cos(radians) * length, from.y + std::sin(radians) * length, from.z};
}

double LinkSectionDirectionDeg(const host::Point3d& from, const host::Point3d& to)
{
    // Only the horizontal sense counts: the section's y is the height.
    return to.x >= from.x ? 0.0 : 180.0;
}

void LinkAddToGroup(host::ObjectId group, host::ObjectId part)
{
    std::wstring name;
    if (!group.IsNull())
        (void)RootComn_AddGroupMember(group, part, name);
}

// The plan parts to draw the section of: the given list, else the last part alone, else the
// slope and fitting parts before the last back to the first of another kind, then the last; the
// section route group of the first of them (going back) with a section counterpart in group.
host::ObjectIdList PartsToDraw(const SectionMirror& mirror, host::Document& section,
                               host::ObjectId& group)
{
    if (mirror.partList != nullptr)
        return *mirror.partList;
    const host::ObjectIdList& parts = *mirror.routeParts;
    if (parts.size() < 2)
        return parts;
    for (auto it = parts.rbegin() + 1; it != parts.rend() && group.IsNull(); ++it) {
        host::ObjectId counterpart;
        if (KxceComn_GetPlaneLink(*it, section, nullptr, &counterpart) == 0 &&
            !counterpart.IsNull())
            group = RuleComn_getGroupID(counterpart, kLinkPieceKind);
    }
    host::ObjectIdList before;
    const int lastKind = PipeComn_GetPartKind(parts.back());
    if (lastKind != 5 && lastKind != 6 && lastKind != 7 && lastKind != 11)
        for (auto it = parts.rbegin() + 1; it != parts.rend(); ++it) {
            const int kind = PipeComn_GetPartKind(*it);
            if (kind != 0 && kind != 5 && kind != 6 && kind != 7 && kind != 11)
                break;
            before.insert(before.begin(), *it);
        }
    before.push_back(parts.back());
    return before;
}

// The plan route pieces and vertical pieces connected at their height to the parts to draw that
// are no route pieces are drawn again: their section counterparts go, and those not listed yet
// join the list before its last part (which stays the one the view follows). Read in the plan;
// the section counterparts to erase go to stale.
void AddConnectedAtHeight(host::ObjectIdList& toDraw, host::Document& section,
                          host::ObjectIdList& stale)
{
    const host::ObjectIdList listed = toDraw;
    for (host::ObjectId part : listed) {
        if (PipeComn_GetPartKind(part) == kLinkPieceKind)
            continue;
        host::ObjectIdList connected;
        (void)RuleComn_getGroupRootIDs(part, connected, 0, 1);
        PipeComn_FilterByHeight(part, connected);
        for (host::ObjectId id : connected) {
            const int kind = PipeComn_GetPartKind(id);
            if (kind != kLinkPieceKind && kind != kLinkRiserKind)
                continue;
            if (std::find(toDraw.begin(), toDraw.end(), id) == toDraw.end())
                toDraw.insert(toDraw.end() - 1, id);
            host::ObjectId counterpart;
            if (KxceComn_GetPlaneLink(id, section, nullptr, &counterpart) == 0 &&
                !counterpart.IsNull() &&
                std::find(stale.begin(), stale.end(), counterpart) == stale.end())
                stale.push_back(counterpart);
        }
    }
}

// Plan to section: the section engine draws the parts into the section document; the last
// part's counterpart becomes the last linked part, the view is centred there and the floor-level
// line drawn at its height.
int MirrorPlanToSection(const SectionMirror& mirror, host::Document& section)
{
    host::Database& planDb = LinkCurrentDoc()->GetDatabase();
    host::ObjectId group;
    const host::ObjectIdList toDraw = PartsToDraw(mirror, section, group);
    if (toDraw.empty())
        return 0;
    const std::wstring letter = LinkLetterOf(mirror, section);
    const double angle = letter == L"F" ? -Sections().arbitraryAngleDeg : 0.0;
    host::ObjectIdList drawn = toDraw;
    host::ObjectIdList stale;
    AddConnectedAtHeight(drawn, section, stale);
    PartnerDocumentScope scope(section);
    if (!scope.IsOpen())
        return -1;
    for (host::ObjectId counterpart : stale)
        (void)RuleComn_eraseAll(counterpart);
    KxComn_workDatabase(&planDb);
    (void)PipeComn_DrawRouteSection({drawn, nullptr, letter, angle, group});
    KxComn_workDatabase(nullptr);
    for (host::ObjectId part : {drawn.back(), drawn.front()}) {
        host::Point3d point;
        host::ObjectId counterpart;
        if (KxceComn_GetPlaneLink(part, section, &point, &counterpart) != 0 ||
            counterpart.IsNull())
            continue;
        LastLinkedPart() = {counterpart, point};
        (void)host::CentreCurrentViewOn(point);
        const int height = static_cast<int>(point.y);
        KxceComn_DrawSectionLevelLine(point, height, Sections().intervalMm, &section);
        break;
    }
    section.Regen();
    Sections().work.Clear();
    return 0;
}

// The size of the part's extents along the plan direction; 0 when they cannot be read.
double LinkWidthAlong(host::ObjectId part, double planDeg)
{
    auto entity = host::OpenForRead<host::Entity>(part);
    if (!entity)
        return 0.0;
    const auto extents = entity->GeomExtents();
    if (!extents || !extents->IsValid())
        return 0.0;
    const host::Vector3d size = extents->Max() - extents->Min();
    const double radians = planDeg * M_PI / 180.0;
    return std::abs(size.x * std::cos(radians)) + std::abs(size.y * std::sin(radians));
}

// The plan piece of a section piece that leaves equipment: from the equipment counterpart's
// connection point nearest the joint, along the piece's direction for its horizontal length (at
// least the equipment's plan extents along it); a sloped piece at its middle height with the
// slope row 1 (rising) or -1.
host::ObjectId PlanPieceAtEquipment(host::ObjectId piece, host::ObjectId equipment,
                                    const std::wstring& letter, host::Document& plan,
                                    host::ObjectId group)
{
    host::Point3d equipmentPoint;
    host::ObjectId equipmentPlan;
    if (KxceComn_GetPlaneLink(equipment, plan, &equipmentPoint, &equipmentPlan) != 0 ||
        equipmentPlan.IsNull())
        return {};
    const auto [first, second] = LinkLengthPointsOf(piece);
    const host::Point3d joint = RuleComn_getInsertPos(equipment);
    const bool firstAtJoint = first.DistanceTo(joint) <= second.DistanceTo(joint);
    const host::Point3d& near = firstAtJoint ? first : second;
    const host::Point3d& far = firstAtJoint ? second : first;
    host::Point3d start = equipmentPoint;
    host::Point3d port;
    int portNumber = 0;
    if (KxComn_GetNearConnectPoint(equipmentPlan, equipmentPoint, port, &portNumber) == 0)
        start = port;
    const double planDeg = PipeComn_SectionToPlanAngle(letter, LinkSectionDirectionDeg(near, far));
    // A piece shorter than the equipment is wide would end inside it.
    const double length =
        std::max(std::abs(far.x - near.x), LinkWidthAlong(equipmentPlan, planDeg));
    const host::Point3d end = LinkPointAlong(start, planDeg, length);
    host::ObjectId made;
    if (PipeComn_MakeRouteFromPoints(piece, start, end, letter, &made) != 0)
        return {};
    host::StringList rows = SectionRowsOf(made);
    const double rise = far.y - near.y;
    if (std::abs(rise) > kLinkHeightTolerance) {
        SetSectionRowValue(rows, kxcomn::kHeightId, PipeComn_FormatNumber2((near.y + far.y) / 2));
        SetSlopeRow(rows, rise > 0 ? 1.0 : -1.0);
    } else {
        SetSectionRowValue(rows, kxcomn::kHeightId, PipeComn_FormatNumber2(near.y));
    }
    (void)PipeComn_FixElevationList(rows);
    (void)WriteSectionRows(made, rows);
    LinkAddToGroup(group, made);
    LastLinkedPart() = {made, end};
    return made;
}

// Whether the mirroring measures heights at the pipe's centre: the palette's reference "COP".
bool MirrorAtCentre(const SectionMirror& mirror)
{
    const PipePaletteReads* reads = PaletteReads();
    return reads != nullptr && mirror.palette != nullptr &&
           reads->HeightReference(*mirror.palette) == 1;
}

// The outer diameter the commit was drawn with: the given one, else the palette's.
double MirrorOuterDiameter(const SectionMirror& mirror)
{
    if (mirror.outerDiameter != 0.0)
        return mirror.outerDiameter;
    const PipePaletteReads* reads = PaletteReads();
    return reads != nullptr && mirror.palette != nullptr ? reads->SecondDiameter(*mirror.palette)
                                                         : 0.0;
}

// The plan piece of a section piece that is no vertical one: from the plan joint along the
// section piece's direction turned by the letter, for its horizontal length; a sloped one at the
// middle of its heights with the slope row the rise over the horizontal length, a level one (or
// one treated as level) at the joint height.
host::ObjectId PlanPieceAlong(host::ObjectId piece, const host::Point3d& jointAt,
                              const host::Point3d& planJoint, const std::wstring& letter,
                              bool sloped, const std::wstring& jointHeight)
{
    auto [first, second] = LinkLengthPointsOf(piece);
    if (second.DistanceTo(jointAt) < first.DistanceTo(jointAt))
        std::swap(first, second);
    const double horizontal = std::abs(second.x - first.x);
    const double planDeg =
        PipeComn_SectionToPlanAngle(letter, LinkSectionDirectionDeg(first, second));
    host::ObjectId made;
    if (horizontal < 1e-6 ||
        PipeComn_MakeRouteFromPoints(piece, planJoint, LinkPointAlong(planJoint, planDeg, horizontal),
                                     letter, &made) != 0)
        return {};
    host::StringList rows = SectionRowsOf(made);
    if (sloped) {
        SetSectionRowValue(rows, kxcomn::kHeightId,
                           PipeComn_FormatNumber2((first.y + second.y) / 2));
        SetSlopeRow(rows, (second.y - first.y) / horizontal);
    } else {
        SetSectionRowValue(rows, kxcomn::kHeightId, jointHeight);
        SetSlopeRow(rows, 0.0);
    }
    (void)PipeComn_FixElevationList(rows);
    (void)WriteSectionRows(made, rows);
    return made;
}

// The predecessor's side of a joint: its section part, plan counterpart, the counterpart's point
// and route group.
struct JointPredecessor {
    host::ObjectId part;
    host::ObjectId plan;
    host::Point3d planPoint;
    host::ObjectId group;
};

// The joint height: the drag point's height with the centre reference (also when the option
// ",ES" and an SE reducer make the step count as centred), else the joint fitting's insertion
// height; a 45-degree tee's own height when the flags say so; read from a sloped plan
// predecessor at the plan joint when it is one.
std::wstring JointHeightText(const SectionMirror& mirror, host::ObjectId joint,
                             const SectionJointFlags& flags, const JointPredecessor& before,
                             const host::Point3d& planJoint)
{
    const host::Point3d jointAt = RuleComn_getInsertPos(joint);
    const int jointKind = PipeComn_GetPartKind(joint);
    const PipePaletteReads* reads = PaletteReads();
    const std::wstring option =
        reads != nullptr && mirror.palette != nullptr ? reads->TcbOption(*mirror.palette) : L"";
    CAttributeData attributes;
    const bool centre = MirrorAtCentre(mirror) ||
                        SectionStepAtCentre(option, jointKind,
                                            attributes.GetValueAttID(joint, L"SDNM"));
    const double height =
        centre && mirror.dragPoint && !flags.teeHeight ? mirror.dragPoint->y : jointAt.y;
    if (!flags.teeHeight && PipeComn_GetPartKind(before.plan) == kLinkPieceKind &&
        host::WtoF(SectionRowValue(SectionRowsOf(before.plan), L"S402")) != 0.0) {
        const CPipeRoot root;
        int whole = 0;
        double exact = 0.0;
        if (root.GetSlopeHeightAtPoint(before.plan, planJoint, whole, nullptr) == 0 &&
            root.GetSlopeHeight(before.plan, planJoint, exact, nullptr) == 0)
            return SlopeJointHeightText(whole, exact,
                                        ReadOption(L"PPELBOW").find(L"ON") != std::wstring::npos);
    }
    return PipeComn_FormatNumber2(height);
}

// Where the joint lies in plan: the section offset from the predecessor turned by the letter
// about the predecessor's plan point; on the predecessor's plan counterpart (its nearest
// connection point) with flag P. A tee with a plan counterpart gives its plan connection point
// toward the section piece's plan direction; one without, with [ｵﾌﾟｼｮﾝ] SEC "SE" or a route
// started at a 90-degree elbow symbol, is placed by the section's horizontal coordinate mapped
// through the letter.
host::Point3d PlanJointPoint(host::ObjectId joint, host::ObjectId jointPlan, host::ObjectId piece,
                             const SectionJointFlags& flags, const JointPredecessor& before,
                             const std::wstring& letter)
{
    const host::Point3d jointAt = RuleComn_getInsertPos(joint);
    // The plan point of a route piece is its free end: the offset counts from the section
    // piece's end at the joint, as it does from another part's insertion point.
    host::Point3d from = RuleComn_getInsertPos(before.part);
    if (PipeComn_GetPartKind(before.part) == kLinkPieceKind) {
        const auto [first, second] = LinkLengthPointsOf(before.part);
        from = first.DistanceTo(jointAt) <= second.DistanceTo(jointAt) ? first : second;
    }
    const double offset = jointAt.x - from.x;
    host::Point3d planJoint =
        LinkPointAlong(before.planPoint, PipeComn_SectionToPlanAngle(letter, 0.0), offset);
    if (flags.p) {
        host::ObjectId plan = before.plan;
        host::Point3d port;
        if (KxComn_GetNearConnectPoint(plan, planJoint, port, nullptr) == 0)
            planJoint = port;
    }
    if (PipeComn_GetPartKind(joint) != kLinkTeeKind)
        return planJoint;
    if (!jointPlan.IsNull()) {
        auto [first, second] = LinkLengthPointsOf(piece);
        if (second.DistanceTo(jointAt) < first.DistanceTo(jointAt))
            std::swap(first, second);
        const double planDeg =
            PipeComn_SectionToPlanAngle(letter, LinkSectionDirectionDeg(first, second));
        const host::Point3d teeAt = RuleComn_getInsertPos(jointPlan);
        std::vector<host::Point3d> ports;
        host::ObjectId tee = jointPlan;
        (void)KxComn_GetConnectPoint(tee, ports, KXCONECT_LAYER.c_str(), nullptr);
        // The port lying furthest along the piece's plan direction from the tee.
        const host::Vector3d along = LinkPointAlong(teeAt, planDeg, 1.0) - teeAt;
        const auto best = std::max_element(
            ports.begin(), ports.end(), [&](const host::Point3d& a, const host::Point3d& b) {
                return (a - teeAt).DotProduct(along) < (b - teeAt).DotProduct(along);
            });
        return best != ports.end() && (*best - teeAt).DotProduct(along) > 0.0 ? *best : planJoint;
    }
    if (TeeBySectionCoordinate(ReadOption(L"SEC"), PipeDrag().m_sectionStartKind))
        planJoint = SectionPartPlanPoint(letter, jointAt, planJoint);
    return planJoint;
}

// The plan parts of a section piece after a joint fitting: the joint's plan block when it has
// none yet, the plan piece (a riser for a vertical section piece, else a piece along it), and the
// block joined with the predecessor's plan piece. The made plan piece; null when none was made.
host::ObjectId PlanPieceAtJoint(const SectionMirror& mirror, const JointPredecessor& before,
                                host::ObjectId joint, host::ObjectId piece,
                                const std::wstring& letter)
{
    const host::ObjectIdList& parts = *mirror.routeParts;
    const int jointKind = PipeComn_GetPartKind(joint);
    if (jointKind == kLinkRiserKind) {
        std::wstring riserTop;
        double riserHeight = 0.0;
        PipeComn_SectionRiserHeights(parts, joint, MirrorAtCentre(mirror), riserTop, riserHeight);
    }
    SectionJointInput input;
    input.count = parts.size();
    input.lastChanges = KxceComn_RouteEndsDiffer(piece, false);
    input.predecessorKind = PipeComn_GetPartKind(before.part);
    input.predecessorChanges = input.predecessorKind == kLinkPieceKind &&
                               KxceComn_RouteEndsDiffer(before.part, false);
    input.predecessorLinked = !before.plan.IsNull();
    input.jointKind = jointKind;
    input.jointName = PartNameOfId(joint);
    const SectionJointFlags flags = PipeComn_SectionJointFlags(input);
    const host::Point3d jointAt = RuleComn_getInsertPos(joint);
    host::ObjectId jointPlan;
    const bool jointLinked = KxceComn_GetPlaneLink(joint, *mirror.target, nullptr, &jointPlan) == 0 &&
                             !jointPlan.IsNull();
    const host::Point3d planJoint = PlanJointPoint(joint, jointPlan, piece, flags, before, letter);
    const std::wstring jointHeight = JointHeightText(mirror, joint, flags, before, planJoint);
    if (!jointLinked && jointKind != kLinkPieceKind &&
        KxceComn_MakePlaneBlock(joint, letter, planJoint, &jointPlan) == 0) {
        if (!JointBlockKeepsHeight(PartNameOfId(jointPlan))) {
            host::StringList rows = SectionRowsOf(jointPlan);
            SetSectionRowValue(rows, kxcomn::kHeightId, jointHeight);
            (void)WriteSectionRows(jointPlan, rows);
        }
        LinkAddToGroup(before.group, jointPlan);
        KxceComn_Draw3D(jointPlan, kLinkChangeKind, 0);
        if (mirror.made != nullptr)
            mirror.made->push_back(jointPlan);
        LastLinkedPart() = {jointPlan, planJoint};
    }
    host::ObjectId made;
    if (flags.s && !KxceComn_RouteEndsDiffer(piece, true)) {
        // A vertical section piece: a plan riser from the joint height to the drag's.
        auto [first, second] = LinkLengthPointsOf(piece);
        if (second.DistanceTo(jointAt) < first.DistanceTo(jointAt))
            std::swap(first, second);
        const double top = mirror.dragPoint ? mirror.dragPoint->y : second.y;
        if (KxceComn_MakePipePlane(letter, planJoint, piece, host::WtoF(jointHeight), top,
                                   &made) != 0)
            made = {};
    } else {
        made = PlanPieceAlong(piece, jointAt, planJoint, letter, flags.s, jointHeight);
    }
    if (made.IsNull())
        return {};
    LinkAddToGroup(before.group, made);
    PipeComn_UpdateSelv(made);
    LastLinkedPart() = {made, planJoint};
    if (jointKind != kLinkPieceKind && !jointPlan.IsNull()) {
        host::ObjectIdList joined;
        PipeComn_SectionJoinPredecessor(jointPlan, before.plan, before.part, letter, joined);
        if (mirror.made != nullptr)
            mirror.made->insert(mirror.made->end(), joined.begin(), joined.end());
    }
    return made;
}

// Section to plan: the last piece and its joint fitting get plan counterparts placed from the
// predecessor's. 1 when no plan part was made.
int MirrorSectionToPlan(const SectionMirror& mirror, host::Document& plan)
{
    const host::ObjectIdList& parts = *mirror.routeParts;
    const std::size_t count = parts.size();
    if (count <= 2 || PipeComn_GetPartKind(parts.back()) != kLinkPieceKind)
        return 1;
    if (count > 4 && PipeComn_GetPartKind(parts[count - 3]) != kLinkPieceKind)
        return 1;
    const host::ObjectId piece = parts.back();
    const host::ObjectId joint = parts[count - 2];
    const host::ObjectId predecessor = parts[count - 3];
    const std::wstring letter = LinkLetterOf(mirror, plan);

    PartnerDocumentScope scope(plan);
    if (!scope.IsOpen())
        return -1;
    host::Point3d predecessorPoint;
    host::ObjectId predecessorPlan;
    const bool hasPredecessor =
        KxceComn_GetPlaneLink(predecessor, plan, &predecessorPoint, &predecessorPlan) == 0 &&
        !predecessorPlan.IsNull();
    host::ObjectId group;
    if (hasPredecessor)
        group = RuleComn_getGroupID(predecessorPlan, kLinkPieceKind);

    host::ObjectId made;
    if (PipeComn_GetPartKind(joint) == kLinkEquipmentKind) {
        made = PlanPieceAtEquipment(piece, joint, letter, plan, group);
        if (!made.IsNull()) {
            PipeComn_SectionPlanHeights({&parts, mirror.committed, MirrorOuterDiameter(mirror),
                                         MirrorAtCentre(mirror)},
                                        plan);
            host::ObjectId equipmentPlan;
            (void)KxceComn_GetPlaneLink(joint, plan, nullptr, &equipmentPlan);
            host::ObjectIdList joined;
            made = PipeComn_SectionJoinNeighbours(made, piece, equipmentPlan, letter, joined);
            if (mirror.made != nullptr)
                mirror.made->insert(mirror.made->end(), joined.begin(), joined.end());
        }
    } else if (hasPredecessor) {
        SectionMirror into = mirror;
        into.target = &plan;
        made = PlanPieceAtJoint(into, {predecessor, predecessorPlan, predecessorPoint, group},
                                joint, piece, letter);
    }
    if (made.IsNull())
        return 1;
    // A plan piece of no length stands for nothing: it goes again.
    if (const std::wstring length = SectionRowValue(SectionRowsOf(made), kxcomn::kLengthId);
        !length.empty() && host::WtoF(length) == 0.0) {
        (void)RuleComn_eraseAll(made);
        if (mirror.made != nullptr)
            mirror.made->erase(std::remove(mirror.made->begin(), mirror.made->end(), made),
                               mirror.made->end());
        LastLinkedPart() = {};
        return 1;
    }
    LastLinkedPart() = {made, LinkRouteEndOf(made)};
    (void)host::CentreCurrentViewOn(LastLinkedPart().point);
    if (mirror.made != nullptr &&
        std::find(mirror.made->begin(), mirror.made->end(), made) == mirror.made->end())
        mirror.made->push_back(made);
    // A hidden predecessor stands for nothing in the plan either.
    PipeComn_ErasePlanCounterpart(predecessor, plan);
    return 0;
}

constexpr int kPlanPartsMode = 2;
constexpr int kJoinHeightsMode = 3;

// Mode 2 in a section: the plan parts of a run drawn through a riser symbol.
int MakePlanPartsInPlan(const SectionMirror& mirror, host::Document& plan)
{
    PartnerDocumentScope scope(plan);
    if (!scope.IsOpen())
        return -1;
    host::ObjectIdList made;
    PipeComn_SectionMakePlanParts(*mirror.routeParts, plan, LinkLetterOf(mirror, plan),
                                  mirror.made != nullptr ? *mirror.made : made,
                                  mirror.dragPoint ? &*mirror.dragPoint : nullptr);
    return 0;
}

// The plan piece of the section piece joined between first and third, made between their plan
// counterparts: a piece running across the section through their nearest connection points, a
// vertical one as a riser at the first counterpart between the two insertion heights. It joins
// the first counterpart's route group. Nothing when the piece has a plan counterpart already or
// either counterpart is missing.
host::ObjectId JoinPieceBetween(host::ObjectId first, host::ObjectId piece, host::ObjectId third,
                                host::Document& plan, const std::wstring& letter)
{
    host::ObjectId existing;
    host::ObjectId firstPlan;
    host::ObjectId thirdPlan;
    host::Point3d firstPoint;
    host::Point3d thirdPoint;
    if ((KxceComn_GetPlaneLink(piece, plan, nullptr, &existing) == 0 && !existing.IsNull()) ||
        KxceComn_GetPlaneLink(first, plan, &firstPoint, &firstPlan) != 0 || firstPlan.IsNull() ||
        KxceComn_GetPlaneLink(third, plan, &thirdPoint, &thirdPlan) != 0 || thirdPlan.IsNull())
        return {};
    host::ObjectId made;
    if (KxceComn_RouteEndsDiffer(piece, true)) {
        host::Point3d from = firstPoint;
        host::Point3d to = thirdPoint;
        host::Point3d port;
        if (KxComn_GetNearConnectPoint(firstPlan, thirdPoint, port, nullptr) == 0)
            from = port;
        if (KxComn_GetNearConnectPoint(thirdPlan, firstPoint, port, nullptr) == 0)
            to = port;
        if (PipeComn_MakeRouteFromPoints(piece, from, to, letter, &made) != 0)
            return {};
    } else {
        const double a = RuleComn_getInsertPos(first).y;
        const double b = RuleComn_getInsertPos(third).y;
        if (KxceComn_MakePipePlane(letter, firstPoint, piece, std::min(a, b), std::max(a, b),
                                   &made) != 0)
            return {};
    }
    LinkAddToGroup(RuleComn_getGroupID(firstPlan, kLinkPieceKind), made);
    return made;
}

// Mode 3 in a section: the heights at the join of the route's first three parts set in the plan.
int JoinHeightsInPlan(const SectionMirror& mirror, host::Document& plan)
{
    const host::ObjectIdList& parts = *mirror.routeParts;
    if (parts.size() < 2)
        return 0;
    PartnerDocumentScope scope(plan);
    if (!scope.IsOpen())
        return -1;
    host::ObjectIdList made;
    host::ObjectIdList& out = mirror.made != nullptr ? *mirror.made : made;
    const std::wstring letter = LinkLetterOf(mirror, plan);
    const host::ObjectId third = parts.size() > 2 ? parts[2] : host::ObjectId();
    (void)PipeComn_SectionJoinHeights(parts[0], parts[1], third, plan, letter, out);
    if (!third.IsNull() && PipeComn_GetPartKind(parts[1]) == kLinkPieceKind &&
        !JoinPieceBetween(parts[0], parts[1], third, plan, letter).IsNull())
        (void)PipeComn_SectionJoinHeights(parts[0], parts[1], third, plan, letter, out);
    return 0;
}

// The object of the target the route's last part names with its KX_PLANE; null without one.
host::ObjectId NamedCounterpart(const host::ObjectIdList& parts, host::Document& target)
{
    if (parts.empty())
        return {};
    const auto record = hostutil::XDataStrings(parts.back(), kPlaneLinkApp);
    if (!record || record->empty())
        return {};
    return IdOfHandleText(target.GetDatabase(), record->front());
}

// The counterpart a redrawn section piece names, refitted instead of made again.
bool RefitNamedCounterpart(const SectionMirror& mirror, host::Document& target)
{
    const host::ObjectIdList& parts = *mirror.routeParts;
    const host::ObjectId named = NamedCounterpart(parts, target);
    if (named.IsNull())
        return false;
    PartnerDocumentScope scope(target);
    return scope.IsOpen() && PipeComn_SectionRefitPlanPiece(named, parts.back());
}

LastLinked& LastLinkedStore()
{
    static LastLinked last;
    return last;
}

}  // namespace

LastLinked& LastLinkedPart()
{
    return LastLinkedStore();
}

int MirrorIntoNamedDocument(const std::wstring& sectionName, const SecPlanRecord& record,
                            const host::ObjectIdList& ids, host::ObjectIdList* planIds)
{
    SectionMirror mirror;
    mirror.routeParts = &ids;
    if (const PipePaletteReads* reads = PaletteReads())
        mirror.palette = reads->LivePalette();
    if (planIds != nullptr) {
        mirror.target = record.plan;
        mirror.made = planIds;
        return PipeComn_SectionMirrorParts(mirror);
    }
    const auto named = std::find(record.sectionNames.begin(), record.sectionNames.end(),
                                 sectionName);
    if (named == record.sectionNames.end())
        return -1;
    const auto index = static_cast<std::size_t>(named - record.sectionNames.begin());
    if (index >= record.sections.size())
        return -1;
    mirror.target = record.sections[index];
    mirror.partList = &ids;
    mirror.letter = sectionName;
    return PipeComn_SectionMirrorParts(mirror);
}

void InstallSectionMirroring()
{
    SetSectionMirrorParts(&MirrorIntoNamedDocument);
}

}  // namespace tarvo::pipe

int PipeComn_SectionMirrorParts(const tarvo::pipe::SectionMirror& mirror)
{
    using namespace tarvo::pipe;
    LastLinkedPart() = {};
    host::Document* target = mirror.target;
    if (target == nullptr && !CSecCtrl::GetPlanRecord(LinkCurrentDoc(), target))
        return -1;
    if (target == nullptr || target == LinkCurrentDoc() || mirror.routeParts == nullptr)
        return -1;
    // A section target: the plan parts are drawn there; the plan as target takes section parts.
    if (CSecCtrl::IsSectionDocument(target)) {
        if (RefitNamedCounterpart(mirror, *target))
            return 0;
        return MirrorPlanToSection(mirror, *target);
    }
    if (mirror.mode == kJoinHeightsMode)
        return JoinHeightsInPlan(mirror, *target);
    if (mirror.mode == kPlanPartsMode)
        return MakePlanPartsInPlan(mirror, *target);
    if (RefitNamedCounterpart(mirror, *target))
        return 0;
    // The counterpart the redrawn piece named goes once the new plan parts exist; a failed make
    // leaves it and its links as they were.
    const host::ObjectId former = NamedCounterpart(*mirror.routeParts, *target);
    host::ObjectIdList made;
    SectionMirror withMade = mirror;
    if (withMade.made == nullptr)
        withMade.made = &made;
    const int result = MirrorSectionToPlan(withMade, *target);
    if (result == 0 && !former.IsNull() &&
        std::find(withMade.made->begin(), withMade.made->end(), former) == withMade.made->end()) {
        tarvo::PartnerDocumentScope scope(*target);
        if (scope.IsOpen())
            EraseReplacedCounterpart(former, LinkLetterOf(mirror, *target));
    }
    return result;
}

bool PipeComn_SectionRefitPlanPiece(host::ObjectId planObject, host::ObjectId sectionPiece)
{
    using namespace tarvo::pipe;
    if (PipeComn_GetPartKind(sectionPiece) != kLinkPieceKind)
        return false;
    const auto [sectionFirst, sectionSecond] = LinkLengthPointsOf(sectionPiece);
    const int planKind = PipeComn_GetPartKind(planObject);
    host::StringList rows = SectionRowsOf(planObject);
    if (planKind == kLinkRiserKind) {
        SetSectionRowValue(rows, kxcomn::kHeightId,
                           PipeComn_FormatNumber2(std::min(sectionFirst.y, sectionSecond.y)));
        SetSectionRowValue(rows, kxcomn::kLengthId,
                           PipeComn_FormatNumber2(sectionSecond.y - sectionFirst.y));
        return WriteSectionRows(planObject, rows);
    }
    if (planKind != kLinkPieceKind)
        return false;
    auto [planFirst, planSecond] = LinkLengthPointsOf(planObject);
    const auto record = hostutil::XDataStrings(sectionPiece, tarvo::kPlaneLinkApp);
    const std::wstring letter = record && record->size() > 1 ? (*record)[1] : L"A";
    const bool sloped = host::WtoF(SectionRowValue(rows, L"S402")) != 0.0;
    if (!sloped) {
        const double planDeg = PipeComn_SectionToPlanAngle(
            letter, LinkSectionDirectionDeg(sectionFirst, sectionSecond));
        const host::Point3d ahead = LinkPointAlong(planFirst, planDeg, 1.0);
        if ((ahead - planFirst).DotProduct(planSecond - planFirst) < 0)
            std::swap(planFirst, planSecond);
    }
    const host::StringList extras{letter};
    (void)KxceComn_SetPlane(planObject, sectionPiece, &extras, tarvo::kPlaneLinkApp);
    const host::Vector3d along = planSecond - planFirst;
    const host::Vector3d unit = along.IsZeroLength() ? host::Vector3d(1, 0, 0) : along.Normal();
    host::Point3d end;
    if (sloped) {
        const int horizontal = static_cast<int>(std::abs(sectionSecond.x - sectionFirst.x) + 0.5);
        SetSectionRowValue(rows, kxcomn::kLengthId, host::Format(L"%d", horizontal));
        SetSectionRowValue(rows, kxcomn::kHeightId,
                           PipeComn_FormatNumber2((sectionFirst.y + sectionSecond.y) / 2));
        end = planFirst + unit * horizontal;
    } else {
        const double difference = sectionFirst.DistanceTo(sectionSecond) - along.Length();
        end = planSecond + unit * difference;
    }
    double length = 0.0;
    if (PipeComn_rootReplaceBlock(planObject, planFirst, end, planFirst, end, &length) != 0)
        return false;
    if (!sloped)
        SetSectionRowValue(rows, kxcomn::kLengthId, host::Format(L"%.*g", 15, length));
    (void)PipeComn_FixElevationList(rows);
    (void)WriteSectionRows(planObject, rows);
    host::UpdateDisplay();
    return true;
}

void PipeComn_SectionRiserHeights(const host::ObjectIdList& routeParts, host::ObjectId riser,
                                  bool centre, std::wstring& heightText, double& height)
{
    using namespace tarvo::pipe;
    if (centre || routeParts.size() < 2)
        return;
    const double before = RuleComn_getInsertPos(routeParts[routeParts.size() - 2]).y;
    if (!ReworkRiserToHeight(riser, before, &heightText))
        height = before;
}

void PipeComn_SectionUpdateOne(host::ObjectId sectionPart)
{
    using namespace tarvo::pipe;
    host::Document* current = LinkCurrentDoc();
    host::Document* plan = nullptr;
    if (CSecCtrl::GetDocumentRole(current) != CSecCtrl::kSectionDrawingRole ||
        !CSecCtrl::GetPlanRecord(current, plan) || plan == nullptr)
        return;
    host::ObjectId counterpart;
    if (KxceComn_GetPlaneLink(sectionPart, *plan, nullptr, &counterpart) != 0 ||
        counterpart.IsNull() || PipeComn_GetPartKind(counterpart) != kLinkPieceKind)
        return;
    tarvo::PartnerDocumentScope scope(*plan);
    if (scope.IsOpen())
        (void)PipeComn_SectionRefitPlanPiece(counterpart, sectionPart);
}

int PipeComn_MakeRouteFromPoints(host::ObjectId sectionPart, const host::Point3d& start,
                                 const host::Point3d& end, const std::wstring& letter,
                                 host::ObjectId* made)
{
    return KxceComn_MakePlanePiece(sectionPart, {start, end, start, end}, letter, made);
}

namespace {

// The live record of the document, looked up again for each write: the mirroring in between may
// change what the section controller holds.
SecPlanRecord* LinkLiveRecord(host::Document* document)
{
    SecPlanRecord* record = nullptr;
    return CSecCtrl::FindLivePlanOfDocument(record, document) != 0 ? record : nullptr;
}

void StoreSectionSlot(host::Document* document, std::size_t index, const tarvo::pipe::LastLinked& last)
{
    SecPlanRecord* record = LinkLiveRecord(document);
    if (record == nullptr)
        return;
    if (record->objectIds.size() <= index)
        record->objectIds.resize(index + 1);
    if (record->origins.size() <= index)
        record->origins.resize(index + 1);
    record->objectIds[index] = last.id;
    record->origins[index] = last.point;
}

void StorePlanLast(host::Document* document, host::ObjectId id, const host::Point3d& point)
{
    if (SecPlanRecord* record = LinkLiveRecord(document)) {
        record->lastObjectId = id;
        record->lastPoint = point;
    }
}

}  // namespace

void PipeComn_SectionLinkAfterCommit(const host::ObjectIdList& parts, CPipeView* palette, int mode,
                                     const host::Point3d* dragPoint, std::size_t committed,
                                     double outerDiameter)
{
    using namespace tarvo::pipe;
    host::Document* current = LinkCurrentDoc();
    SecPlanRecord record;
    int sectionIndex = -1;
    const int role = CSecCtrl::FindPlanOfDocument(&record, current, &sectionIndex);
    if (role == 0 || parts.empty())
        return;
    SectionMirror mirror;
    mirror.routeParts = &parts;
    mirror.palette = palette;
    mirror.mode = mode;
    if (dragPoint != nullptr)
        mirror.dragPoint = *dragPoint;
    mirror.committed = committed;
    mirror.outerDiameter = outerDiameter;
    if (!tarvo::SeparateSectionDocuments()) {
        if (PipeComn_SectionMirrorParts(mirror) != 0)
            return;
        if (role == CSecCtrl::kSectionDrawingRole)
            StorePlanLast(current, LastLinkedPart().id, LastLinkedPart().point);
        else
            StorePlanLast(current, parts.back(), LinkRouteEndOf(parts.back()));
        return;
    }
    if (role == CSecCtrl::kSectionDrawingRole) {
        // Into the plan first; the other sections are drawn from the plan parts made.
        host::ObjectIdList planParts;
        mirror.target = record.plan;
        mirror.made = &planParts;
        if (PipeComn_SectionMirrorParts(mirror) != 0)
            return;
        const LastLinked planLast = LastLinkedPart();
        StorePlanLast(current, planLast.id, planLast.point);
        const auto own = static_cast<std::size_t>(sectionIndex);
        StoreSectionSlot(current, own, {parts.back(), LinkRouteEndOf(parts.back())});
        if (record.sections.size() < 2 || planParts.empty() || record.plan == nullptr)
            return;
        tarvo::PartnerDocumentScope planScope(*record.plan);
        if (!planScope.IsOpen())
            return;
        for (std::size_t i = 0; i < record.sections.size(); ++i) {
            if (i == own || record.sections[i] == nullptr)
                continue;
            SectionMirror other;
            other.routeParts = &planParts;
            other.partList = &planParts;
            other.palette = palette;
            other.target = record.sections[i];
            other.letter = i < record.sectionNames.size() ? record.sectionNames[i] : L"";
            if (PipeComn_SectionMirrorParts(other) == 0)
                StoreSectionSlot(record.plan, i, LastLinkedPart());
        }
        LastLinkedPart() = planLast;
        return;
    }
    for (std::size_t i = 0; i < record.sections.size(); ++i) {
        if (record.sections[i] == nullptr)
            continue;
        mirror.target = record.sections[i];
        mirror.letter = i < record.sectionNames.size() ? record.sectionNames[i] : L"";
        if (PipeComn_SectionMirrorParts(mirror) == 0)
            StoreSectionSlot(current, i, LastLinkedPart());
    }
    StorePlanLast(current, parts.back(), LinkRouteEndOf(parts.back()));
}
