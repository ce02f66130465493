// The commit of a fitting or symbol block: it goes into the drawing and joins the route drawn so
// far, cutting the route line it lands on or taking the place of the fitting it supersedes.
#include "tarvo/duct/symbols/group_styles.h"
#include "tarvo/duct/route/route_commit_steps.h"

#include "tarvo/duct/route/route_commit_reducer.h"
#include "tarvo/duct/route/route_commit_rise.h"
#include "tarvo/duct/route/route_tee_line_numbers.h"
#include "tarvo/duct/state/route_commit_state.h"

#include "tarvo/duct/core/attr_items.h"
#include "tarvo/duct/core/block_anno_texts.h"
#include "tarvo/duct/core/duct_number_text.h"
#include "tarvo/duct/core/duct_record_readers.h"
#include "tarvo/duct/core/para_lists.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/core/route_3d_links.h"
#include "tarvo/duct/core/route_group_ops.h"
#include "tarvo/duct/linked/linked_records.h"
#include "tarvo/duct/linked/route_carry.h"
#include "tarvo/duct/piece/piece_rebuild.h"
#include "tarvo/duct/piece/route_piece_links.h"
#include "tarvo/duct/rework/piece_texts.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/core/connect_blocks.h"
#include "tarvo/duct/state/duct_palette_model.h"

#include "hostutil/drag/drag.h"
#include "hostutil/xdata_core.h"

#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "kxcomn/data/route/route_replacement.h"
#include "kxcomn/data/route/route_texts.h"
#include "kxcomn/data/route/route_upkeep.h"

#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvo::duct {

namespace {

constexpr int kElbow = 2;
constexpr int kTee = 3;
constexpr int kCross = 4;
constexpr int kReducer = 10;
constexpr int kRiserTee = 52;
constexpr int kRoutePieceClass = 1;  // "RT" parts of a route group
constexpr double kApartMargin = 1.0;

void Remove(host::ObjectIdList& list, host::ObjectId id)
{
    list.erase(std::remove(list.begin(), list.end(), id), list.end());
}

std::optional<host::Point3d> InsertionPoint(host::ObjectId part)
{
    auto reference = host::OpenForRead<host::BlockReference>(part);
    if (!reference)
        return std::nullopt;
    return reference->Position();
}

// The farthest of the part's connection points from its insertion point.
double Reach(host::ObjectId part, const host::Point3d& insertion)
{
    double reach = 0.0;
    for (const host::Point3d& point : ConnectPointsOf(part))
        reach = std::max(reach, insertion.DistanceTo(point));
    return reach;
}

// Whether the two parts stand apart: their insertion points are farther apart than the sum of
// their reaches plus 1. Parts that cannot be read stand apart.
bool ArePartsApart(host::ObjectId first, host::ObjectId second)
{
    const std::optional<host::Point3d> a = InsertionPoint(first);
    const std::optional<host::Point3d> b = InsertionPoint(second);
    if (!a || !b)
        return true;
    return a->DistanceTo(*b) > Reach(first, *a) + Reach(second, *b) + kApartMargin;
}

bool RiseAnglesZero(const tarvo::duct::DuctPaletteModel& palette)
{
    return palette.m_stored3dRotation[0] == 0.0 && palette.m_stored3dRotation[1] == 0.0;
}

// The rubber line: the drag's last preview entity, when it is a line.
host::Line* RubberLine(CDrag& drag)
{
    return host::Cast<host::Line>(drag.At(drag.Length() - 1));
}

// The index of the route line the new part is joined to: the last part, or in a mode-4 join the
// third (with the mode-4 riser join and no reducer, the fourth) from the end. A count that would
// reach before the first part falls back to the last part.
std::size_t ReferenceIndex(const RouteCommitRun& run)
{
    const host::ObjectIdList& route = *run.route;
    const std::size_t last = route.size() - 1;
    const DuctRouteState& state = DuctEngine().route;
    if (state.JoinedPreviewKind != 4 || state.JoinCommit == 0 || run.summary.riserCount != 0 ||
        route.size() <= 1)
        return last;
    const std::size_t back = run.mode4Join && run.summary.reducerState == 0 ? 4 : 3;
    return route.size() >= back ? route.size() - back : last;
}

// A rectangular reducer ("RBHP", not the "RBHPRR" hopper) of a 角ダクト route: the rubber line
// moves by the shift that brings it onto the reducer's outlet.
bool ShiftsRubberLine(const RouteCommitRun& run, const std::wstring& name)
{
    return NameBegins(name, L"RBHP") && !NameBegins(name, L"RBHPRR") &&
           ChoicesOf(*run.palette).shape == L"角ダクト";
}

void MoveRubberLineOntoReducer(RouteCommitRun& run, host::ObjectId reducer)
{
    host::Line* rubber = RubberLine(*run.drag);
    host::Vector3d shift;
    if (rubber == nullptr ||
        DuctCore_GetReducerShift(reducer, rubber->Start(), rubber->End(), shift) != 0)
        return;
    (void)rubber->SetStart(rubber->Start() + shift);
    (void)rubber->SetEnd(rubber->End() + shift);
}

// The last part is an elbow, tee or reducer of a route group and the new part an elbow, tee or
// cross: the new part takes its place, the pieces that met it rebuilt against the new part.
bool SupersedeLastPart(RouteCommitRun& run, host::ObjectId part)
{
    host::ObjectIdList& route = *run.route;
    const host::ObjectId last = route.back();
    const int lastKind = DuctCore_GetPartKind(last);
    const int newKind = DuctCore_GetPartKind(part);
    const bool supersedable = lastKind == kElbow || lastKind == kTee || lastKind == kReducer;
    const bool superseding = newKind == kElbow || newKind == kTee || newKind == kCross;
    const host::ObjectId group = RuleComn_getGroupID(last, kCommitRouteKind);
    if (!supersedable || !superseding || group.IsNull()) {
        if (lastKind == kElbow && newKind == kReducer && DuctCore_IsRoundShape(part) == 0 &&
            ShiftsRubberLine(run, PartNameOf(part)))
            MoveRubberLineOntoReducer(run, part);
        return false;
    }
    IdArray_AddUnique(run.palette->m_routeGroupIds, group);
    host::ObjectIdList joined;
    (void)RuleComn_getGroupRootIDs(last, joined, kRoutePieceClass, kCommitRouteKind);
    DuctCore_EraseLinkedCounterpart(last);
    (void)RuleComn_eraseAll(last);
    Remove(route, last);
    Remove(CommittedParts(*run.palette), last);
    for (const host::ObjectId piece : joined) {
        host::ObjectIdList rebuilt;
        if (RuleComn_rootReplace(&DuctCore_RebuildPieceAlongLine, piece, part, rebuilt, nullptr,
                                 kCommitRouteKind, false, false, false) != 0)
            continue;
        Remove(route, piece);
        route.insert(route.end(), rebuilt.begin(), rebuilt.end());
        DuctCore_Draw3DListInPlan(rebuilt, k3DChangedObject, 0);
    }
    return true;
}

// The new part sits on the fitting before the reference line: the line goes and the part moves
// onto the line's start (unless the route rises in 3D).
void DropLineBetweenFittings(RouteCommitRun& run, host::ObjectId part, host::ObjectId line,
                             const host::Point3d& lineStart)
{
    host::Point3d near = lineStart;
    host::Point3d probe = lineStart;
    host::ObjectId target = part;
    (void)KxComn_GetNearConnectPoint(target, probe, near, nullptr);
    Remove(CommittedParts(*run.palette), line);
    DuctCore_EraseLinkedCounterpart(line);
    (void)RuleComn_eraseAll(line);
    if (RiseAnglesZero(*run.palette)) {
        const host::Vector3d shift = lineStart - near;
        (void)DuctCore_MoveBlockReference(part, shift);
        if (host::Line* rubber = RubberLine(*run.drag)) {
            (void)rubber->SetStart(rubber->Start() + shift);
            (void)rubber->SetEnd(rubber->End() + shift);
        }
    }
    run.route->pop_back();
}

// Whether the part's first two connection points run along start-end (either way), in whole
// degrees.
bool RunsAlong(host::ObjectId part, const host::Point3d& start, const host::Point3d& end)
{
    const std::vector<host::Point3d> points = ConnectPointsOf(part);
    if (points.size() < 2)
        return false;
    const int along = RuleComn_getIntAngle(start, end);
    const int partAngle = RuleComn_getIntAngle(points[0], points[1]);
    return partAngle == along || (partAngle + 180) % 360 == along;
}

// The signed number at the end of a rebuilt line's height note becomes level.
void RewriteHeightNote(host::ObjectId line, const std::wstring& level)
{
    std::wstring size;
    std::wstring height;
    std::wstring use;
    DuctCore_AccessBlockAnnoTexts(0, line, size, height, use);
    height = DuctCore_ReplaceSignedValue(height, level);
    DuctCore_AccessBlockAnnoTexts(1, line, size, height, use);
}

// The route line rebuilt at the new part: cut back to it, or split around it. The new lines take
// the old one's place in the route piece list and in the committed-part list.
void ReplaceRouteLine(RouteCommitRun& run, host::ObjectId part, int position,
                      std::size_t referenceIndex, bool mode4)
{
    host::ObjectIdList& route = *run.route;
    const host::ObjectId reference = route[referenceIndex];
    const int detail = DuctCore_GetPartKindDetail(part);
    const bool tee = detail == kTee || detail == kRiserTee;
    const bool notesShowElevation = HeightTextShowsElevation();
    std::wstring level;
    if (notesShowElevation)
        DuctCore_GetAttrValue(reference, L"S401", level);
    host::ObjectIdList lines;
    {
        const TCollarHidesKept kept(route);
        if (RuleComn_rootReplace(&DuctCore_RebuildPieceAlongLine, reference, part, lines,
                                 &run.palette->m_routeGroupIds, kCommitRouteKind, tee, false,
                                 false) != 0)
            return;
    }
    if (notesShowElevation && !level.empty())
        for (const host::ObjectId line : lines)
            RewriteHeightNote(line, level);
    if (lines.size() == 2 && !mode4)
        for (const host::ObjectId line : lines)
            DuctCore_RefreshFittingBlock(line);
    const DuctRouteState& state = DuctEngine().route;
    if (state.RiserFlag != 0 && lines.size() == 2 && state.RiseActive == 2) {
        (void)RuleComn_eraseAll(lines[1]);
        lines.pop_back();
    }
    const bool atFront = mode4 && route.size() == 3;
    const std::size_t replaced = atFront ? 0 : route.size() - 1;
    const host::ObjectId replacedId = route[replaced];
    host::ObjectIdList& committed = CommittedParts(*run.palette);
    const auto found = std::find(committed.begin(), committed.end(), replacedId);
    const std::optional<std::size_t> committedAt =
        found == committed.end() ? std::nullopt
                                 : std::optional<std::size_t>(found - committed.begin());
    if (committedAt)
        committed.erase(found);
    route.erase(route.begin() + static_cast<std::ptrdiff_t>(replaced));
    for (std::size_t n = 0; n < lines.size(); ++n) {
        if (run.singlePlacement != 0)
            (void)hostutil::WriteXDataStrings(lines[n], L"KX_DUCTPARA", run.singlePlacementPara);
        if (atFront)
            route.insert(route.begin() + static_cast<std::ptrdiff_t>(n), lines[n]);
        else
            route.push_back(lines[n]);
        if (committedAt)
            committed.insert(committed.begin() +
                                 static_cast<std::ptrdiff_t>(std::min(*committedAt + n,
                                                                      committed.size())),
                             lines[n]);
    }
    if (tee && lines.size() == 2) {
        run.teeOnRun = part;
        run.teeLineNumber = NumberRunBeyondTee(
            part, DuctEngine().ductParaLists[static_cast<std::size_t>(ParaListIndex(position))],
            lines);
    }
    DuctCore_Draw3DListInPlan(lines, k3DChangedObject, 0);
}

// The new part lands on the route line at referenceIndex (its ends start, end).
void JoinToRouteLine(RouteCommitRun& run, host::ObjectId part, const std::wstring& name,
                     int position, std::size_t referenceIndex, bool mode4,
                     const host::Point3d& start, const host::Point3d& end)
{
    host::ObjectIdList& route = *run.route;
    bool replace = true;
    if (referenceIndex >= 1 && DuctCore_GetPartKind(route[referenceIndex - 1]) >= kElbow) {
        if (!ArePartsApart(part, route[referenceIndex - 1])) {
            DropLineBetweenFittings(run, part, route[referenceIndex], start);
            return;
        }
    } else if (referenceIndex == 0 && run.atEntry.leadingTransition && NameBegins(name, L"RBV")) {
        replace = RunsAlong(part, start, end);
    } else if (NameBegins(name, L"RBV") && position == run.drag->Length() - 1) {
        replace = false;
    } else if (NameBegins(name, L"RBTH") || NameBegins(name, L"RBTD")) {
        IdArray_AddUnique(run.palette->m_routeGroupIds, DuctEngine().routeCommit.routeGroup);
        replace = false;
    }
    if (ShiftsRubberLine(run, name))
        MoveRubberLineOntoReducer(run, part);
    if ((NameBegins(name, L"RBSTD") || NameBegins(name, L"RBSTU"))) {
        const host::StringList& para = DuctEngine().ductParaLists[static_cast<std::size_t>(
            ParaListIndex(position))];
        for (const std::wstring& item : para)
            if (item == L"複線PG:LJD461" || item == L"複線PG:LJD141")
                replace = false;
    }
    if (ClosesEquipmentRise(run, part, name, position))
        replace = false;
    if (replace)
        ReplaceRouteLine(run, part, position, referenceIndex, mode4);
}

}  // namespace

host::ObjectId CommitFittingBlock(RouteCommitRun& run, int position, host::Entity* entity,
                                  const std::wstring& partName)
{
    DuctEngineState& engine = DuctEngine();
    engine.EndLineSkipCounter = 0;
    host::ObjectId part;
    if (entity != nullptr)
        DuctCore_PutOnRouteLayer(*entity);
    if (RuleComn_addEntity(entity, &part) != 0 || part.IsNull())
        return {};
    const RouteCommitSummary& summary = run.summary;
    if (!(summary.teeDSeen && summary.teeH) && (summary.teeDSeen || summary.teeH) &&
        (NameBegins(partName, L"RBTD") || NameBegins(partName, L"RBTH")))
        engine.EndLineSkipCounter = 1;
    host::ObjectIdList& route = *run.route;
    if (!route.empty()) {
        if (const host::ObjectId group = RuleComn_getGroupID(route.back(), kCommitRouteKind);
            !group.IsNull())
            engine.routeCommit.routeGroup = group;
        const std::size_t referenceIndex = ReferenceIndex(run);
        const bool mode4 = referenceIndex != route.size() - 1;
        host::Point3d start;
        host::Point3d end;
        if (RuleComn_rootPoint(route[referenceIndex], start, end, false) != 0)
            (void)SupersedeLastPart(run, part);
        else
            JoinToRouteLine(run, part, partName, position, referenceIndex, mode4, start, end);
        if (!engine.routeCommit.routeGroup.IsNull()) {
            std::wstring groupName;
            (void)RootComn_AddGroupMember(engine.routeCommit.routeGroup, part, groupName);
        }
    }
    engine.EndLineSkipCounter = 0;
    return part;
}

}  // namespace tarvo::duct
