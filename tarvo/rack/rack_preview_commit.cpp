// The commit of the rack drag's preview.
#include "tarvo/rack/rack_preview_commit.h"

#include "hostutil/drag/drag.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/block_extents.h"
#include "kxcomn/data/current_properties.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/part_groups.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "kxcomn/data/route/route_replacement.h"
#include "kxcomn/data/route/route_texts.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "kxcomn/data/route_block_display.h"
#include "kxcomn/data/string_utils.h"
#include "kxcomn/data/tables.h"
#include "tarvo/common/hide/auto_hide.h"
#include "tarvo/common/change_queue_3d.h"
#include "tarvo/common/addin_values.h"
#include "tarvo/rack/palette/rack_palette_choices.h"
#include "tarvo/rack/palette/rack_palette_reads.h"
#include "tarvo/rack/palette/rack_slope_buttons.h"
#include "tarvo/rack/rack_block_routines.h"
#include "tarvo/rack/rack_drag_preview.h"
#include "tarvo/rack/rack_fitting_generators.h"
#include "tarvo/rack/rack_fitting_state.h"
#include "tarvo/rack/rack_linked_commit.h"
#include "tarvo/rack/rack_linked_erase.h"
#include "tarvo/rack/rack_palette_height.h"
#include "tarvo/rack/rack_palette_view.h"
#include "tarvo/rack/rack_part_3d_record.h"
#include "tarvo/rack/rack_part_queries.h"
#include "tarvo/rack/rack_part_records.h"
#include "tarvo/rack/rack_piece_block.h"
#include "tarvo/rack/rack_piece_drawers.h"
#include "tarvo/rack/rack_piece_rebuild.h"
#include "tarvo/rack/rack_route_kinds.h"
#include "tarvo/rack/rack_route_queries.h"
#include "tarvo/rack/rack_size_texts.h"
#include "tarvo/rack/rack_utilities.h"
#include "tarvo/common/section/section_control.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/editor/document_manager.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

namespace tarvo::rack {
namespace {

constexpr int kNoCommit = -1, kEquipmentCommit = 0, kStraightCommit = 1, kBendCommit = 2,
              kTeeCommit = 3, kCrossCommit = 4, kSlopeSymbolCommit = 5, kRiserCommit = 6,
              kFortyFiveBendCommit = 8, kReducerCommit = 10;

bool IsRackFittingType(int type)
{
    return type >= kBendCommit;
}

host::Point3d FlatPoint(const host::Point3d& p)
{
    return {p.x, p.y, 0.0};
}

void DropFromRackList(host::ObjectIdList& list, host::ObjectId id)
{
    list.erase(std::remove(list.begin(), list.end(), id), list.end());
}

void SwapInRackList(host::ObjectIdList& list, host::ObjectId old, host::ObjectId made)
{
    std::replace(list.begin(), list.end(), old, made);
}

// What one commit reads once and carries from part to part.
struct RackCommitRun {
    dragdata& data;
    CDrag& drag;
    host::ObjectIdList& pieces;
    CCRackView& palette;
    bool inSection = false;
    int beam = 0, width = 0, height = 0;
    double level = 0.0;
    std::wstring category{}, division{}, s501{};
    std::size_t slot = 0;
    bool bendWritten = false;       // the commit's first bend or slope symbol has its records
    std::wstring lengthText{};      // the last piece length worked out after a fitting
    double pieceLength = 0.0;       // the length of the straight piece committed last
    int nextEntityType = kNoCommit;  // the part type of the preview entity after the one at hand
    host::ObjectIdList touched{};   // committed, re-made or lengthened: their end lines follow
    host::StringList planeElements{};  // the KX_PLANE elements of the parts the commit replaced
    host::ObjectId startEquipment{};   // the equipment a first-slot riser section rose from
    host::Point3d* endPoint = nullptr;
};

// The replaced part's counterpart in the linked drawing, for the linked drawing's update.
void CollectPlaneElement(RackCommitRun& run, host::ObjectId replaced)
{
    std::wstring element = FirstRackPlaneElement(replaced);
    if (!element.empty())
        run.planeElements.push_back(std::move(element));
}

// The linked drawing follows a piece just lengthened or drawn on from a fitting, with 3D updates
// running for the call.
void MirrorRackPiece(RackCommitRun& run, host::ObjectId piece)
{
    const std::wstring element = FirstRackPlaneElement(piece);
    KxceComn_Suspend3D(0, false);
    (void)RackCore_MirrorCommitted(run.data, {piece}, run.palette, &element, nullptr);
    KxceComn_Suspend3D(1, false);
}

host::ObjectId RouteGroupOf(host::ObjectId part)
{
    return part.IsNull() ? host::ObjectId{} : RuleComn_getGroupID(part, kRackRouteKind);
}

std::wstring RackLevelFormat(double level)
{
    return host::Format(L"%g", level);
}

// The committed part in the route group of the route being drawn, the group made from it when
// the route has none yet (its own rack route group when it is in one).
void JoinRackRouteGroup(RackCommitRun& run, host::ObjectId part)
{
    host::ObjectId& group = RackState().routeGroup;
    if (group.IsNull()) {
        group = RootComn_GetRootGroups2(part, kRackRouteKind);
        if (group.IsNull()) {
            std::wstring name;
            (void)RootComn_GetNewGroupName(name);
            host::ObjectId made;
            if (RootComn_CreateNewGroup(name, part, made, false) == 0 && !made.IsNull()) {
                group = made;
                run.palette.m_groupIds.push_back(made);
            }
            return;
        }
    }
    if (RouteGroupOf(part) != group) {
        std::wstring name;
        (void)RootComn_AddGroupMember(group, part, name);
    }
}

// The pieces of the route that met the old fitting re-made against the new one.
void RemakeAgainstFitting(RackCommitRun& run, const host::ObjectIdList& around,
                          host::ObjectId fitting)
{
    for (const host::ObjectId piece : around) {
        if (GetRackPartType(piece) != kStraightCommit)
            continue;
        host::ObjectIdList made;
        if (RuleComn_rootReplace(&RackCore_MakePieceOwnSize, piece, fitting, made,
                                 &run.palette.m_groupIds, kRackRouteKind, false, false,
                                 false) != 0 ||
            made.empty())
            continue;
        DropFromRackList(run.pieces, piece);
        for (const host::ObjectId id : made) {
            run.pieces.push_back(id);
            run.touched.push_back(id);
            RecordRackPartFor3D(id);
        }
        SwapInRackList(run.palette.m_madeIds, piece, made.front());
    }
}

// The straight piece before the fitting cut at it, or dropped when the fitting swallowed it
// (the fitting then moves onto the previous fitting's connection point).
void CutPieceAtFitting(RackCommitRun& run, host::ObjectId piece, host::ObjectId fitting,
                       int fittingType)
{
    host::Point3d start, end;
    const bool ends = RuleComn_rootPoint(piece, start, end, false) == 0;
    if (ends && run.pieces.size() >= 2) {
        const host::ObjectId before = run.pieces[run.pieces.size() - 2];
        host::Point3d port;
        double distance = 0.0;
        host::Extents3d extents;
        if (IsRackFittingType(GetRackPartType(before)) &&
            RootComn_GetNearConnectPoint(fitting, start, port, distance) == 0 &&
            KxComn_getBlockRefGeomExtents(before, extents, host::Matrix3d::Identity(), 0) == 0 &&
            RuleComn_PtInRect(extents, port) != 0) {
            DropFromRackList(run.palette.m_madeIds, piece);
            DropFromRackList(run.pieces, piece);
            (void)RuleComn_eraseAll(piece);
            const host::Vector3d shift = start - port;
            (void)RackCore_MoveBlockBy(fitting, shift);
            if (run.drag.Length() > 0)
                if (auto* line = dynamic_cast<host::Line*>(run.drag.At(run.drag.Length() - 1))) {
                    line->SetStart(line->Start() + shift);
                    line->SetEnd(line->End() + shift);
                }
            return;
        }
    }
    const std::wstring element = FirstRackPlaneElement(piece);
    host::ObjectIdList made;
    if (RuleComn_rootReplace(&RackCore_MakePieceOwnSize, piece, fitting, made,
                             &run.palette.m_groupIds, 0, fittingType == kTeeCommit, false,
                             false) != 0 ||
        made.empty())
        return;  // the piece stays as it was
    if (!element.empty())
        run.planeElements.push_back(element);
    host::ObjectIdList& undo = run.palette.m_madeIds;
    const auto at = std::find(undo.begin(), undo.end(), piece);
    const std::ptrdiff_t where = at - undo.begin();
    const bool listed = at != undo.end();
    DropFromRackList(undo, piece);
    DropFromRackList(run.pieces, piece);
    for (std::size_t i = 0; i < made.size(); ++i) {
        run.pieces.push_back(made[i]);
        if (listed)
            undo.insert(undo.begin() + where + static_cast<std::ptrdiff_t>(i), made[i]);
        run.touched.push_back(made[i]);
        RecordRackPartFor3D(made[i]);
    }
}

// A committed fitting ends the palette's slope mode, unless it is the free-connection elbow of
// the slope: that one advances the slope step, and the mode ends once the step passes 2.
void FollowRackSlopeStep(CCRackView& palette, const std::wstring& table)
{
    if (!IsRackSlopeMode(palette))
        return;
    const bool freeElbow = table.ends_with(L"自在接続エルボ.csv");
    if (!freeElbow || NextRackSlopeStep(palette) > 2)
        ResetRackSlopeMode(palette);
}

// A preview fitting added to model space and joined to the last part of the route.
host::ObjectId CommitRackFitting(RackCommitRun& run, host::BlockReference& preview)
{
    std::unique_ptr<host::DbObject> copy = preview.Clone();
    auto* reference = dynamic_cast<host::BlockReference*>(copy.get());
    if (reference == nullptr)
        return {};
    host::ObjectId fitting;
    if (RuleComn_addEntity(reference, &fitting) != 0 || fitting.IsNull())
        return {};
    (void)copy.release();
    KxComn_ExChangeProperties(fitting, 0);
    const int fittingType = GetRackPartType(fitting);
    if (run.pieces.empty())
        return fitting;
    const host::ObjectId last = run.pieces.back();
    const int lastType = GetRackPartType(last);
    const host::ObjectId group = RouteGroupOf(last);
    if ((lastType == kBendCommit || lastType == kTeeCommit) &&
        (fittingType == kBendCommit || fittingType == kTeeCommit || fittingType == kCrossCommit) &&
        !group.IsNull()) {
        // The new fitting takes the old one's place; what met the old one meets the new one.
        host::ObjectIdList around;
        (void)RuleComn_getGroupRootIDs(last, around, 0, kRackRouteKind);
        CollectPlaneElement(run, last);
        DropFromRackList(run.pieces, last);
        DropFromRackList(run.palette.m_madeIds, last);
        (void)RuleComn_eraseAll(last);
        RemakeAgainstFitting(run, around, fitting);
    } else if (lastType == kStraightCommit) {
        CutPieceAtFitting(run, last, fitting, fittingType);
    }
    if (!group.IsNull() && RouteGroupOf(fitting) != group) {
        std::wstring name;
        (void)RootComn_AddGroupMember(group, fitting, name);
    }
    return fitting;
}

// A piece after a reducer runs on the reducer's axis: its axis becomes the feet, on the line
// through the reducer's connection point toward the drag point in the reducer's direction, of the
// perpendiculars from the reducer's position and from the drag point. Unchanged when that
// connection point lies 5 or less from the position (or the reducer cannot be read).
void AlignOnCommittedReducer(host::ObjectId reducer, const host::Point3d& dragPoint,
                             host::Point3d& a, host::Point3d& b)
{
    host::Point3d w;
    double rotation = 0.0;
    {
        auto reference = host::OpenForRead<host::BlockReference>(reducer);
        if (!reference)
            return;
        w = FlatPoint(reference->Position());
        rotation = reference->RotationRad();
    }
    const host::Point3d toward = FlatPoint(dragPoint);
    std::vector<host::Point3d> ports;
    host::ObjectId part = reducer;
    (void)KxComn_GetConnectPoint(part, ports, KXCONECT_LAYER.c_str(), nullptr);
    if (ports.empty())
        return;
    host::Point3d c = FlatPoint(ports.front());
    for (const host::Point3d& port : ports)
        if (FlatPoint(port).DistanceTo(toward) < c.DistanceTo(toward))
            c = FlatPoint(port);
    if (c.DistanceTo(w) <= 5.0)
        return;
    const host::Point3d along(c.x + std::cos(rotation), c.y + std::sin(rotation), 0.0);
    (void)RackCore_PerpendicularFoot(c, along, w, a);
    (void)RackCore_PerpendicularFoot(c, along, toward, b);
}

// A preview straight piece (route mark and axis) as a new piece, or as the lengthening of the
// last piece; null when nothing new was added.
host::ObjectId CommitRackStraight(RackCommitRun& run, host::BlockReference& mark,
                                  const host::Line& axis, bool& lengthened)
{
    host::Point3d a = FlatPoint(axis.Start());
    host::Point3d b = FlatPoint(axis.End());
    const host::ObjectId last = run.pieces.empty() ? host::ObjectId{} : run.pieces.back();
    const int lastType = last.IsNull() ? kEquipmentCommit : GetRackPartType(last);
    if (lastType == kNoCommit)
        return {};
    if (lastType == kReducerCommit)
        AlignOnCommittedReducer(last, run.data.point, a, b);
    host::Point3d lengthStart = a, lengthEnd = b;
    bool afterFitting = false;
    if (lastType == kStraightCommit) {
        host::Point3d s, e;
        if (RuleComn_rootPoint(last, s, e, false) == 0 && RuleComn_isDirection(s, e, a, b, true)) {
            RackCurrentWidth = run.width;
            RackCurrentHeight = run.height;
            // The end that goes on moves to the new end; the other end stays.
            const host::Point3d going = a.DistanceTo(e) <= a.DistanceTo(s) ? e : s;
            const std::wstring element = FirstRackPlaneElement(last);
            const host::ObjectId longer = RuleComn_rootMerge(&RackCore_MakePieceCurrentSize, last,
                                                             going, b, 1, kRackRouteKind);
            if (!longer.IsNull()) {
                SwapInRackList(run.pieces, last, longer);
                SwapInRackList(run.palette.m_madeIds, last, longer);
                run.touched.push_back(longer);
                RecordRackPartFor3D(longer);
                MirrorRackPiece(run, longer);
                if (!element.empty())
                    run.planeElements.push_back(element);
            }
            lengthened = true;
            if (run.endPoint != nullptr)
                *run.endPoint = b;
            return {};
        }
    } else if (lastType != kEquipmentCommit) {
        afterFitting = true;
        host::Point3d port = a;
        if (RuleComn_rootReplace3({a, b}, last, port) == 0)
            a = FlatPoint(port);
        host::Extents3d extents;
        if (KxComn_getBlockRefGeomExtents(last, extents, host::Matrix3d::Identity(), 0) == 0 &&
            RuleComn_PtInRect(extents, b) != 0)
            b = host::Point3d(2 * a.x - b.x, 2 * a.y - b.y, 0.0);
        run.lengthText = host::Format(L"%g", lengthStart.DistanceTo(lengthEnd));
    }
    run.pieceLength = afterFitting ? lengthStart.DistanceTo(lengthEnd) : a.DistanceTo(b);
    if (a.DistanceTo(b) < 1e-6)
        return {};
    const host::Line drawn(a, b);
    // The piece after the slope's first elbow is drawn at the slope angle.
    const double inclination = IsRackSlopeMode(run.palette) && GetRackSlopeStep(run.palette) == 2
                                   ? GetRackSlopeAngle(run.palette)
                                   : 0.0;
    if (afterFitting)
        (void)RackCore_RedrawPieceBlock(&drawn, lengthStart, lengthEnd, &mark, run.width,
                                        run.height, false, L"", 0, inclination);
    else
        (void)RackCore_DrawPieceBlock(&drawn, a, b, &mark, run.width, false, L"", 0);
    std::unique_ptr<host::DbObject> copy = mark.Clone();
    auto* reference = dynamic_cast<host::BlockReference*>(copy.get());
    if (reference == nullptr)
        return {};
    host::ObjectId piece;
    if (RuleComn_addEntity(reference, &piece) != 0 || piece.IsNull())
        return {};
    (void)copy.release();
    KxComn_ExChangeProperties(piece, 0);
    if (run.endPoint != nullptr)
        *run.endPoint = b;
    // The texts go along the piece's length points, as a re-made piece's do: after a fitting
    // they run from the fitting's centre, which its length counts from, not from its arm's end.
    (void)AddRackSizeTextsById(piece, run.width, run.height, run.level);
    const std::wstring levelText = RackLevelFormat(run.level);
    (void)KxceComn_AutoHideEntity(piece, levelText.c_str());
    if (const host::ObjectId group = RouteGroupOf(last); !group.IsNull()) {
        std::wstring name;
        (void)RootComn_AddGroupMember(group, piece, name);
    }
    if (afterFitting)
        MirrorRackPiece(run, piece);
    return piece;
}

// The KX_ATTR, KX_LINK and KX_REPORT records of a committed part. False when its part table
// gives no records (empty, refused or missing path).
// A piece after a 45-degree bend while the palette's slope mode is on rises (or falls) by its
// length at the slope angle: its level is the middle of the rise, and the end's level becomes
// the palette's and the route's.
struct RackRiserRise {
    bool rising = false;
    double level = 0.0, angle = 0.0;
    int direction = 0;
};

RackRiserRise RiserRiseOf(const RackCommitRun& run, int previousType)
{
    RackRiserRise rise;
    if (previousType != kFortyFiveBendCommit || !run.palette.slopeFlag)
        return rise;
    const double degrees = GetRackSlopeAngle(run.palette);
    const double g = degrees * std::numbers::pi / 180.0;
    const double height = run.pieceLength / std::cos(g) * std::cos(std::numbers::pi / 2 - g);
    const bool up = run.palette.slopeDirection == 1;
    rise.rising = true;
    rise.angle = degrees;
    rise.direction = run.palette.slopeDirection;
    rise.level = up ? run.level + height / 2 : run.level - height / 2;
    const double next = up ? run.level + height : run.level - height;
    SetRackMountingLevel(run.palette, next);
    RackRouteLevel = next;
    return rise;
}

// The whole-number text of a level difference, or "%.2f" of a plain level.
std::wstring RiserNumber(double value)
{
    return host::Format(L"%d", static_cast<int>(value));
}

// S401 and S304 of a committed riser section by its place in the preview: on the first slot the
// riser meets the vertical elbow of slot 1 (level e), its span a..b (both 0: 4000 down to -1200)
// giving the elbow's side by the elbow's family; on later slots the levels of the slots around it.
void WriteRiserSpan(const RackCommitRun& run, host::StringList& record, int previousType)
{
    const std::size_t k = std::min<std::size_t>(run.slot, 3);
    if (k > 0) {
        const double above = RackPieceTable[std::min<std::size_t>(k + 1, 3)].level;
        SetRackRecordItem(record, L"S304",
                          host::Format(L"%.2f", above - RackPieceTable[k - 1].level));
        return;
    }
    const RackPieceSlot& elbow = RackPieceTable[1];
    if (previousType == kEquipmentCommit) {
        if (run.nextEntityType == kFortyFiveBendCommit)
            SetRackRecordItem(record, L"S304",
                              host::Format(L"%.2f", elbow.level - RackPieceTable[0].level));
        return;
    }
    double a = RackPieceTable[0].level;
    double x = RackPieceTable[0].count;
    double b = a + x;
    if (a == 0.0 && b == 0.0) {
        a = 4000.0;
        b = -1200.0;
        x = b - a;
    }
    const double e = elbow.level;
    const std::wstring& code = elbow.code;
    const bool outside = code == L"LJDF2B" || code == L"LJDF21";
    const bool inside = code == L"LJDF2C" || code == L"LJDF22";
    std::wstring span;
    if (outside) {
        span = x > 0 ? RiserNumber(a - e) : x < 0 ? RiserNumber(b - e) : std::wstring(L"-");
    } else if (inside) {
        span = x != 0 ? RiserNumber(b - e) : std::wstring(L"+");
    } else if (code == L"LJDF30") {
        if (a < e || b < e)
            span = x > 0 ? RiserNumber(a - e) : x < 0 ? RiserNumber(b - e) : std::wstring(L"-");
        else if (a == e)
            span = x != 0 ? RiserNumber(b - e) : std::wstring(L"-");
        else if (b != e)
            span = x > 0 ? RiserNumber(b - e) : x < 0 ? RiserNumber(a - e) : std::wstring(L"+");
        else
            span = x != 0 ? RiserNumber(a - e) : std::wstring(L"+");
    } else {
        // Another elbow: S304 keeps the slot's level text, S401 the elbow's level.
        SetRackRecordItem(record, L"S304", host::Format(L"%.2f", RackPieceTable[0].level));
        SetRackRecordItem(record, L"S401", KxComn_RealFormat(e, AddInSettings().realDecimals, 1));
        return;
    }
    SetRackRecordItem(record, L"S304", span);
    const bool realLevel = x == 0.0 && (outside || inside);
    SetRackRecordItem(record, L"S401",
                      realLevel ? KxComn_RealFormat(e, AddInSettings().realDecimals, 1)
                                : RiserNumber(e));
}

// A straight piece whose level is not the palette's (a piece on a slope sits at its middle): its size and
// level texts are laid out again at its own level and S402 becomes the slope ratio of its
// KX_LINK angle.
void RewriteSlopedPart(RackCommitRun& run, host::ObjectId part, host::StringList& record)
{
    const auto item = std::find_if(record.begin(), record.end(), [](const std::wstring& entry) {
        return entry.starts_with(L"S401|");
    });
    if (item == record.end())
        return;
    const std::wstring levelText =
        KxComn_RealFormat(host::WtoF(item->substr(5)), AddInSettings().realDecimals, 1);
    const double level = host::WtoF(levelText);
    double paletteLevel = 0.0;
    GetRackPanelValues(run.palette, {.level = &paletteLevel});
    if (std::abs(paletteLevel - level) <= 0.1)
        return;
    (void)RemoveRackSizeTexts(part);
    (void)AddRackSizeTextsById(part, run.width, run.height, level);
    double angle = 0.0;
    int direction = 0;
    (void)RackCore_GetPieceSlope(part, angle, direction);
    SetRackRecordItem(record, L"S402", host::Format(L"%.17f", SlopeRatioOfAngle(angle)), true);
}

// A route begun on a riser section goes on from the riser just committed: the first one goes,
// with its counterpart in the linked section drawing when the current drawing is a plan with
// sections, and the up/down button's caption is reset.
void RemoveStartingRiserSection(RackCommitRun& run)
{
    if (run.pieces.empty())
        return;
    const host::ObjectId first = run.pieces.front();
    if (GetRackPartType(first) != kRiserCommit)
        return;
    if (CSecCtrl::GetDocumentRole(host::DocumentManager::Get().Current()) ==
        CSecCtrl::kPlanWithSectionsRole)
        (void)EraseLinkedPlaneObject(first);
    (void)RuleComn_eraseAll(first);
    DropFromRackList(run.pieces, first);
    DropFromRackList(run.palette.m_madeIds, first);
    run.palette.upDownCaption = L"<<";
}

bool WriteRackPartRecords(RackCommitRun& run, host::ObjectId part, const std::wstring& table,
                          int previousType)
{
    host::StringList record;
    const int type = GetRackPartType(part);
    const RackRiserRise rise =
        type == kStraightCommit ? RiserRiseOf(run, previousType) : RackRiserRise{};
    if (!ReadRackTableRecord(table, run.level, record))
        return false;
    std::wstring link;
    if (type == kStraightCommit) {
        SetRackRecordItem(record, L"S401", RackLevelFormat(rise.rising ? rise.level : run.level));
        SetRackRecordItem(record, L"S121", host::Format(L"%d", run.width));
        SetRackRecordItem(record, L"S122", host::Format(L"%d", run.height));
        SetRackRecordItem(record, L"S014", KxComn_GetCurLineWeight());
        SetRackRecordItem(record, L"S013", KxComn_GetCurCeltype());
        SetRackRecordItem(record, L"S304", run.lengthText);
        link = RackStraightLinkRecord(run.beam, run.inSection, run.category, run.division,
                                      rise.angle, rise.direction);
    } else {
        const RackPieceSlot& slot = RackPieceTable[std::min<std::size_t>(run.slot, 3)];
        SetRackRecordItem(record, L"S401", host::Format(L"%.2f", slot.level));
        SetRackRecordItem(record, L"S304", host::Format(L"%.2f", slot.count));
        const bool bendLike =
            type == kBendCommit || type == kSlopeSymbolCommit || type == kFortyFiveBendCommit;
        const RackSizeTexts sizes = RackFittingSizeTexts(type, slot.params, !run.bendWritten);
        if (type == kBendCommit || type == kSlopeSymbolCommit)
            run.bendWritten = true;
        if (type == kRiserCommit) {
            SetRackRecordItem(record, L"SSP1", L"");
            SetRackRecordItem(record, L"SSP2", L"");
            SetRackRecordItem(record, L"S121", host::Format(L"%d", run.width));
            SetRackRecordItem(record, L"S122", host::Format(L"%d", run.height));
            SetRackRecordItem(record, L"S014", KxComn_GetCurLineWeight());
            SetRackRecordItem(record, L"S013", KxComn_GetCurCeltype());
            WriteRiserSpan(run, record, previousType);
            if (run.slot == 0 && previousType == kEquipmentCommit && !run.pieces.empty() &&
                GetRackPartType(run.pieces.back()) == kEquipmentCommit)
                run.startEquipment = run.pieces.back();
            RemoveStartingRiserSection(run);
        } else if (!sizes.ssp1.empty()) {
            SetRackRecordItem(record, L"SSP1", sizes.ssp1);
            SetRackRecordItem(record, L"SSP2", sizes.ssp2, bendLike);
        }
        if (!run.s501.empty())
            SetRackRecordItem(record, L"S501", run.s501);
        link = RackFittingLinkRecord(run.beam, static_cast<int>(slot.params[10]), slot.code,
                                     run.category, run.division);
        ++run.slot;
    }
    std::wstring kind, material, pair;
    if (GetRackSizeSelection(run.palette, kind, material, pair)) {
        if (!kind.empty())
            SetRackRecordItem(record, L"S016", kind);
        if (!material.empty())
            SetRackRecordItem(record, L"S041", material);
        if (!pair.empty())
            SetRackRecordItem(record, L"SNET", pair);
    }
    (void)hostutil::WriteXDataStrings(part, kxcomn::kLinkApp, {link});
    if (type == kStraightCommit)
        RewriteSlopedPart(run, part, record);
    if (!record.empty())
        (void)hostutil::WriteXDataStrings(part, kxcomn::kAttributeApp, record);
    if (type == kFortyFiveBendCommit)
        (void)hostutil::WriteXDataStrings(part, L"KX_REPORT", {L"0"});
    return true;
}

// The committed part in the lists: the route-piece list, and the undo list once it holds
// anything or the part is a straight piece. A shorter riser at the place of a longer one of the
// route goes instead.
void ListCommittedPart(RackCommitRun& run, host::ObjectId part)
{
    const host::ObjectId last = run.pieces.empty() ? host::ObjectId{} : run.pieces.back();
    JoinRackRouteGroup(run, part);
    if (!last.IsNull() && GetRackPartType(last) == kEquipmentCommit && RouteGroupOf(last).IsNull()) {
        std::wstring name;
        (void)RootComn_AddGroupMember(RackState().routeGroup, last, name);
    }
    if (GetRackPartType(part) == kRiserCommit && RackState().startPartFound &&
        RackCore_IsShorterDuplicateRiser(RackState().routeGroup, part)) {
        (void)RuleComn_eraseAll(part);
        return;
    }
    run.pieces.push_back(part);
    host::ObjectIdList& undo = run.palette.m_madeIds;
    if ((!undo.empty() || GetRackPartType(part) == kStraightCommit) &&
        std::find(undo.begin(), undo.end(), part) == undo.end())
        undo.push_back(part);
    run.touched.push_back(part);
    RecordRackPartFor3D(part);
}

// The parts this commit made, re-made or lengthened that are still there, in drawing order. A
// route of two parts in a section drawing that began on a fitting takes that fitting first, so
// that the plan can be built from it.
host::ObjectIdList CommittedRackParts(const RackCommitRun& run)
{
    host::ObjectIdList committed;
    for (const host::ObjectId id : run.touched)
        if (std::find(committed.begin(), committed.end(), id) == committed.end() &&
            host::OpenForRead<host::BlockReference>(id))
            committed.push_back(id);
    if (run.inSection && run.pieces.size() == 2) {
        const host::ObjectId first = run.pieces.front();
        if (GetRackPartType(first) != kStraightCommit &&
            std::find(committed.begin(), committed.end(), first) == committed.end())
            committed.insert(committed.begin(), first);
    }
    return committed;
}

// The part table of preview entity index: the text after its tag. A drag update leaves the
// fitting's table path alone instead, or its bare table name for a table in the fittings' folder
// of the beam representation.
std::wstring PreviewTableOf(CDrag& drag, int index, int beam)
{
    std::wstring tag, rest;
    if (!RuleComn_getDragAtt(&drag, index, &tag, &rest))
        return {};
    if (!rest.empty())
        return rest;
    if (!tag.ends_with(L".csv"))
        return {};
    if (tag.find_first_of(L"\\/") != std::wstring::npos)
        return tag;
    return RackPreviewFolder(beam) + tag;
}

}  // namespace

int RackCore_CommitPreview(dragdata& data, host::ObjectIdList& pieces, CCRackView& palette,
                           host::Point3d* endPoint, bool commit)
{
    if (data.drag == nullptr)
        return 0;
    CDrag& drag = *data.drag;
    RackCommitRun run{.data = data, .drag = drag, .pieces = pieces, .palette = palette};
    run.endPoint = endPoint;
    run.inSection = CurrentRackDocumentKind() == RackDocumentKind::LinkedSection;
    if (run.inSection && commit) {
        int height = 0;
        GetRackPanelValues(palette, {.height = &height});
        RackCore_SetLevelNumber(data.point.y - height / 2.0, palette);
    }
    GetRackPanelValues(palette,
                       {.beam = &run.beam, .width = &run.width, .height = &run.height,
                        .level = &run.level});
    KxceComn_Suspend3D(1, false);
    if (!palette.partTablePath.empty()) {
        host::StringList flat;
        if (KxComn_ReadConfigFile(palette.partTablePath.c_str(), flat, 0, nullptr, L"|", 0) == 0)
            run.s501 = CAttributeData().GetValueAtt(&flat, L"S501");
    }
    GetRackComboTexts(&palette, run.category, run.division);
    for (int i = 0; i < drag.Length(); ++i) {
        int enabled = 0;
        host::Entity* entity = drag.At(i, &enabled);
        if (entity == nullptr)
            continue;
        auto* reference = dynamic_cast<host::BlockReference*>(entity);
        const bool straight =
            reference == nullptr || GetRackPartTypeOfBlock(*entity) == kStraightCommit;
        if (enabled == 0) {
            if (!straight)
                ++run.slot;
            continue;
        }
        const std::wstring table =
            RackCommittedTablePath(PreviewTableOf(drag, i, run.beam), run.category, run.division);
        const int previousType = pieces.empty() ? kEquipmentCommit : GetRackPartType(pieces.back());
        run.nextEntityType = kNoCommit;
        if (i + 1 < drag.Length())
            if (auto* next = dynamic_cast<host::BlockReference*>(drag.At(i + 1)))
                run.nextEntityType = GetRackPartTypeOfBlock(*next);
        host::ObjectId part;
        if (!straight) {
            part = CommitRackFitting(run, *reference);
            if (!part.IsNull())
                FollowRackSlopeStep(palette, table);
        } else {
            auto* axis = i + 1 < drag.Length() ? dynamic_cast<host::Line*>(drag.At(i + 1)) : nullptr;
            if (reference == nullptr || axis == nullptr)
                continue;  // no route mark with its axis: no geometry to take
            ++i;
            bool lengthened = false;
            part = CommitRackStraight(run, *reference, *axis, lengthened);
            if (lengthened)
                continue;
        }
        if (part.IsNull())
            continue;
        (void)WriteRackPartRecords(run, part, table, previousType);
        ListCommittedPart(run, part);
    }
    // The equipment the route rose from has its 3D model follow the riser built on it.
    if (!run.startEquipment.IsNull() && pieces.size() >= 2)
        RecordRackPartFor3D(run.startEquipment);
    for (const host::ObjectId id : run.touched)
        if (host::OpenForRead<host::BlockReference>(id))
            UpdateRackEndSymbols(id);
    drag.RemoveAll(1);
    if (!run.inSection)
        drag.EnableUndo(1);
    KxceComn_Suspend3D(0, false);
    (void)WriteRiserSlopes(run.touched);
    RackCore_UpdateLinkedSections(data, CommittedRackParts(run), run.planeElements, palette);
    palette.sizeChangeElbowShown = false;
    return 0;
}

}  // namespace tarvo::rack
