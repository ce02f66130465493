// The pipe drag start: reset, the start on a picked part or a free point, the hand-over.
#include "tarvo/pipe/engine/drag_start.h"

#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "kxcomn/data/water_viewport_record.h"
#include "tarvo/common/hide/layer_locks.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/routines/connection_queries.h"
#include "tarvo/common/section/plan_links.h"
#include "tarvo/common/windows/route_attr_pane.h"
#include "tarvo/duct/core/duct_number_text.h"
#include "tarvo/duct/piece/route_start_attrs.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/common/routines/pipe_root.h"
#include "tarvo/pipe/engine/drag_callbacks.h"
#include "tarvo/pipe/engine/drag_preview_set.h"
#include "tarvo/pipe/engine/drag_segment.h"
#include "tarvo/pipe/engine/drag_step_back.h"
#include "tarvo/pipe/engine/fittings/pipe_drag_state.h"
#include "tarvo/pipe/engine/linked_steps.h"
#include "tarvo/pipe/engine/part_kinds.h"
#include "tarvo/pipe/engine/pipe_palette_reads.h"
#include "tarvo/pipe/engine/preview_moves.h"
#include "tarvo/pipe/engine/three_d_anchor.h"
#include "tarvo/common/section/section_control.h"

#include "host/base/numbers.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/editor/document_manager.h"
#include "host/ui/dialogs.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <utility>
#include <vector>

namespace {

using tarvo::pipe::PartAttribute;

constexpr int kStartHandled = 0;
constexpr int kStartNotHere = 1;
// A refused pick after which the start point is asked again: 0 to the palette, no hand-over.
constexpr int kStartAskAgain = 2;
constexpr int kStartEquipment = 0;
constexpr int kStartRoutePiece = 1;
constexpr int kStartElbow = 2;
constexpr int kStartTee = 3;
constexpr int kStartRiser = 7;
constexpr int kPipeAttrKind = 1;

constexpr wchar_t kNoConnectionPoint[] = L"部品に接続点がありません。";
constexpr wchar_t kNoNewRouteInSection[] = L"断面から新規経路は作成できません。";
constexpr wchar_t kNoRouteFromSection[] = L"断面からは作図することはできません。《経路、立管》";
constexpr wchar_t kNoTeeFromSection[] = L"断面からは作図することはできません。《チーズ》";

void StartErrorBox(const wchar_t* text)
{
    (void)host::ShowMessageBox({}, text, tarvo::LoadText(tarvo::res::kCaption),
                               host::MessageBoxButtons::Ok, host::MessageBoxIcon::Error);
}

// Step 1: the shared state back to a new route, the palette's switches taken over.
void ResetForNewRoute(CPipeView* palette)
{
    PipeDragState& state = PipeDrag();
    state.m_sectionStartKind = -1;
    state.m_slopeSteps = state.m_slopeDir = 0;
    state.m_previewDirty = 0;
    state.m_committedCount = 0;
    state.m_heightRefText.clear();
    state.m_pending3DText.clear();
    state.m_firstCommit = 1;
    state.m_endPartID = state.m_routeGroupID = state.m_joinPartID = state.m_startPartID =
        host::ObjectId{};
    const auto* reads = tarvo::pipe::PaletteReads();
    if (palette != nullptr && reads != nullptr) {
        state.m_radiusBend = reads->RadiusBend(*palette) ? 1 : 0;
        state.m_plantMode = reads->PlantMode(*palette) ? 1 : 0;
        state.m_doubleLine = reads->DoubleLine(*palette) ? 1 : 0;
        state.m_linkText = reads->ProductKey(*palette);
        state.m_shapeIndex = reads->ShapeIndex(*palette);
        state.m_cornerKind = reads->CornerKind(*palette);
    }
    PipeComn_SetDisplayScale(state.m_doubleLine != 0 || state.m_plantMode != 0
                                 ? 1.0
                                 : state.m_symbolScale);
    if (palette != nullptr && reads != nullptr)
        reads->SetSlopePieceState(*palette, 0);
    if (palette != nullptr && reads != nullptr && tarvo::ReadOption(L"ATTRTRANSFER") == L"ON" &&
        !PipeComn_InLinkedSection())
        reads->EnableAttributeButton(*palette);
}

std::vector<host::Point3d> ConnectionPoints(host::ObjectId part)
{
    std::vector<host::Point3d> points;
    (void)KxComn_GetConnectPoint(part, points, KXCONECT_LAYER.c_str(), nullptr);
    return points;
}

host::Point3d NearestConnection(host::ObjectId part, host::Point3d point)
{
    host::Point3d nearest = point;
    (void)KxComn_GetNearConnectPoint(part, point, nearest, nullptr);
    return nearest;
}

// The foot of the perpendicular from point onto the piece's line (extended); point itself when
// the piece cannot be read.
host::Point3d FootOnPiece(host::ObjectId piece, const host::Point3d& point)
{
    const std::vector<host::Point3d> ends = ConnectionPoints(piece);
    if (ends.size() < 2)
        return point;
    const host::Line axis(ends[0], ends[1]);
    const auto foot = axis.ClosestPointTo(point, true);
    return foot ? host::Point3d(foot->x, foot->y, point.z) : point;
}

// Whether point is at an end of the piece (within its size, at least 1): that end in end.
bool AtPieceEnd(host::ObjectId piece, const host::Point3d& point, host::Point3d& end)
{
    return KxceComn_GetRoutePartEnds(piece, &end, nullptr, &point, 0) > 0 &&
           end.DistanceTo(point) <= std::max(1.0, host::WtoF(PartAttribute(piece, L"S120")));
}

// The fitting mode of a start on a sloped piece: 3 rising, 4 falling from the start. With both
// length points the slope heights there decide: falling when the height at the length point
// nearer the start is not above the other's.
int SlopeModeAt(host::ObjectId piece, const host::Point3d& start, double slope)
{
    std::vector<host::Point3d> lengths;
    (void)KxComn_GetConnectPoint(piece, lengths, KXLENGTH_LAYER.c_str(), nullptr);
    if (lengths.size() < 2)
        return slope > 0.0 ? 3 : 4;
    const bool firstNearer = lengths[0].DistanceTo(start) <= lengths[1].DistanceTo(start);
    const CPipeRoot root{};
    double nearHeight = 0.0;
    double farHeight = 0.0;
    (void)root.GetSlopeHeight(piece, firstNearer ? lengths[0] : lengths[1], nearHeight, nullptr);
    (void)root.GetSlopeHeight(piece, firstNearer ? lengths[1] : lengths[0], farHeight, nullptr);
    return nearHeight <= farHeight ? 4 : 3;
}

// Step 5 for a route piece: the start at its end or on its side, a sloped piece's direction.
host::Point3d StartOnPiece(host::ObjectId piece, const host::Point3d& at, dragdata* drag,
                           host::ObjectIdList& routeParts, CPipeView* palette)
{
    PipeDragState& state = PipeDrag();
    host::Point3d end;
    const bool atEnd = AtPieceEnd(piece, at, end);
    const host::Point3d start = atEnd ? end : FootOnPiece(piece, at);
    int mode = atEnd ? 0 : 1;
    const double slope = host::WtoF(PartAttribute(piece, L"S402"));
    const auto* reads = tarvo::pipe::PaletteReads();
    if (slope != 0.0 && !PipeComn_InLinkedSection()) {
        // A piece sloped other than by one keeps its heights: the palette's are locked.
        if (std::fabs(slope) != 1.0 && palette != nullptr && reads != nullptr) {
            reads->SetSlopePieceState(*palette, 2);
            reads->EnableHeightControls(*palette, false);
        }
        host::ObjectIdList roots;
        (void)RuleComn_getGroupRootIDs(piece, roots, 0, 2);
        if (roots.size() == 1) {
            if (palette != nullptr && reads != nullptr)
                reads->SetStartHeight(*palette, PartAttribute(roots.front(), L"S401"));
            routeParts.push_back(roots.front());
            mode = SlopeModeAt(piece, start, slope);
            state.m_slopeDir = mode == 3 ? 1 : 2;
            if (palette != nullptr && reads != nullptr)
                reads->SetSlopeDirection(*palette, state.m_slopeDir);
            state.m_slopeSteps = 1;
        }
    }
    (void)PipeComn_DragFittings(state.m_shapeIndex, mode, 0, drag, start, palette, piece, 0,
                                nullptr);
    return start;
}

// The route group of the route's last part joins the palette's list.
void RememberLastGroup(const host::ObjectIdList& routeParts, CPipeView* palette)
{
    const auto* reads = tarvo::pipe::PaletteReads();
    if (routeParts.empty() || palette == nullptr || reads == nullptr)
        return;
    int count = 0;
    host::ObjectIdList groups;
    host::StringList names;
    std::vector<int> kinds;
    if (RootComn_GetRootGroups5(routeParts.back(), count, groups, names, kinds, 0, 0) != 0 ||
        groups.empty())
        return;
    host::ObjectIdList& list = reads->RouteGroups(*palette);
    if (std::find(list.begin(), list.end(), groups.front()) == list.end())
        list.push_back(groups.front());
}

// The route's attribute rows: built for a new route (start), or taken over from the part the
// route starts from.
void RebuildRouteAttrs(CPipeView* palette, int parts, host::ObjectId part, bool start)
{
    const auto* reads = tarvo::pipe::PaletteReads();
    if (palette == nullptr || reads == nullptr)
        return;
    host::StringList& rows = reads->RouteAttrRows(*palette);
    rows.clear();
    if (start)
        DuctCore_BuildRouteStartAttrs(kPipeAttrKind, rows);
    else
        DuctCore_BuildRouteRelocateAttrs(kPipeAttrKind, parts, part, rows);
}

// The insertion point of a block reference; point when it is none.
host::Point3d InsertionPoint(host::ObjectId part, const host::Point3d& point)
{
    if (auto reference = host::OpenForRead<host::BlockReference>(part))
        return reference->Position();
    return point;
}

double RotationDegrees(host::ObjectId part)
{
    if (auto reference = host::OpenForRead<host::BlockReference>(part))
        return reference->RotationRad() * 180.0 / std::numbers::pi;
    return 0.0;
}

// The angle in degrees of a route piece from its first to its second route point.
double PieceAngleDegrees(host::ObjectId piece)
{
    host::Point3d a;
    host::Point3d b;
    if (RuleComn_rootPoint(piece, a, b, false) != 0)
        return 0.0;
    double angle = std::atan2(b.y - a.y, b.x - a.x) * 180.0 / std::numbers::pi;
    return angle < 0.0 ? angle + 360.0 : angle;
}

// Step 5.6 for elbow and tee symbols: a symbol with a free end is joined there (its free end
// nearest the drag point); one joined all round starts at its insertion point with its fittings
// (a tee other than a 90-degree one at its connection point nearest the drag point, joined).
host::Point3d StartAtSymbol(host::ObjectId part, int kind, const host::Point3d& at, dragdata* drag,
                            host::ObjectIdList& routeParts, CPipeView* palette)
{
    PipeDragState& state = PipeDrag();
    host::Point3d start = InsertionPoint(part, at);
    host::Point3d free;
    host::Point3d near = at;
    if (RuleComn_isRootParts(part, 0, &free, nullptr, 0, nullptr, &near, nullptr) > 0) {
        state.m_joinPartID = part;
        return free;
    }
    std::array<wchar_t, 1024> buffer{};
    const std::wstring name =
        KxComn_GetIDByBlockName(part, buffer.data()) == 0 ? buffer.data() : L"";
    if (kind == kStartElbow || (name.size() > 3 && name[3] == L'9')) {
        (void)PipeComn_DragFittings(state.m_shapeIndex, kind == kStartElbow ? 1 : 2, 0, drag,
                                    start, palette, part, 0, nullptr);
        routeParts.push_back(part);
    } else {
        start = NearestConnection(part, at);
        state.m_joinPartID = part;
    }
    return start;
}

// Step 7: a part other than a route piece gives the drag its rotation when the options ask so.
void TakeInitialAngle(dragdata* drag, host::ObjectId part, int kind)
{
    if (PipeComn_InLinkedSection())
        return;
    if (kind == kStartRoutePiece) {
        const auto* reads = tarvo::pipe::PaletteReads();
        CPipeView* palette = reads != nullptr ? reads->LivePalette() : nullptr;
        const bool locked = palette != nullptr && reads->SlopePieceState(*palette) == 2;
        if (tarvo::ReadOption(L"ROUTE_INITANGLE") == L"ON" && !locked)
            drag->drag->SetAngle(PieceAngleDegrees(part));
        return;
    }
    if (tarvo::ReadOption(L"PARTS_INITANGLE") == L"ON")
        drag->drag->SetAngle(RotationDegrees(part));
}

// Step 5.3: the height of the part's plan counterpart when that is a sloped piece: the slope
// height at its first length point, or at its second when the piece's end at the point is not
// nearer the first. nullopt without such a counterpart.
std::optional<double> PlanSlopeHeight(host::ObjectId part, const host::Point3d& at)
{
    SecPlanRecord record;
    host::Document* plan = nullptr;
    if (!CSecCtrl::GetPlanRecord(host::DocumentManager::Get().Current(), plan, &record) ||
        plan == nullptr)
        return std::nullopt;
    host::ObjectId counterpart;
    if (KxceComn_GetPlaneLink(part, *plan, nullptr, &counterpart) != 0 ||
        PipeComn_GetPartKind(counterpart) != kStartRoutePiece ||
        host::WtoF(PartAttribute(counterpart, L"S402")) == 0.0)
        return std::nullopt;
    std::vector<host::Point3d> lengths;
    (void)KxComn_GetConnectPoint(counterpart, lengths, KXLENGTH_LAYER.c_str(), nullptr);
    if (lengths.size() < 2)
        return std::nullopt;
    host::Point3d end = lengths[0];
    (void)KxceComn_GetRoutePartEnds(counterpart, &end, nullptr, &at, 0);
    const bool first = end.DistanceTo(lengths[0]) < end.DistanceTo(lengths[1]);
    const CPipeRoot root{};
    double height = 0.0;
    (void)root.GetSlopeHeight(counterpart, first ? lengths[0] : lengths[1], height, nullptr);
    return height;
}

// The direction of a piece in whole degrees, in [0, 180).
int PieceDirection(host::ObjectId piece)
{
    host::Point3d u;
    host::Point3d v;
    if (RuleComn_rootPoint(piece, u, v, false) != 0)
        return 0;
    double degrees = std::atan2(v.y - u.y, v.x - u.x) * 180.0 / std::numbers::pi;
    int whole = static_cast<int>(degrees);
    whole %= 180;
    return whole < 0 ? whole + 180 : whole;
}

// Step 5.1: a route in a section drawing starts only from a part whose plan piece runs square to
// the section: with the free direction ("F") against the reference angle (a right angle counts
// as 0, anything else as 45), else by its whole-degree angle.
// The angular distance of two directions in degrees, in [0, 180].
double DegreesApart(double a, double b)
{
    const double apart = std::fmod(std::fabs(a - b), 360.0);
    return apart > 180.0 ? 360.0 - apart : apart;
}

// Step 5.1 for a riser symbol whose plan piece runs square to the section: the section slope
// orientation from where the symbol's plan point o lies against the piece's route points m and t
// (ends: the link's end flag and the parts joined at the piece's start and end); for a lone piece
// the nearer of m and t becomes the section base point, also the plan record's point.
void TakeSectionRiserSlope(host::ObjectId counterpart, const host::Point3d& o,
                           const std::vector<int>& ends, host::Document& plan,
                           CPipeView& palette)
{
    const auto* reads = tarvo::pipe::PaletteReads();
    host::Point3d m;
    host::Point3d t;
    if (reads == nullptr || ends.size() < 3 || RuleComn_rootPoint(counterpart, m, t, false) != 0)
        return;
    const int f1 = ends[0];
    const int f2 = ends[1];
    const int f3 = ends[2];
    if (f2 == 0 || f3 == 0)
        reads->SetSectionSlope(palette, o.y < (f1 != 0 ? m.y : t.y) ? 1 : 2);
    if (f2 != 0 || f3 != 0)
        return;
    double v = std::atan2(t.y - m.y, t.x - m.x) * 180.0 / std::numbers::pi;
    if (v < 0.0)
        v += 360.0;
    const std::wstring code = reads->SectionDirection(palette);
    const bool aOrC = code == L"A" || code == L"C";
    if (aOrC ? DegreesApart(v, 90.0) < DegreesApart(v, 270.0)
             : DegreesApart(v, 180.0) < DegreesApart(v, 0.0))
        std::swap(m, t);
    const bool nearM = o.DistanceTo(m) < o.DistanceTo(t);
    const bool aOrB = code == L"A" || code == L"B";
    reads->SetSectionSlope(palette, nearM == aOrB ? 2 : 1);
    const host::Point3d base = nearM ? m : t;
    reads->SetSectionBasePoint(palette, base);
    SecPlanRecord* record = nullptr;
    if (CSecCtrl::FindLivePlanOfDocument(record, &plan) == CSecCtrl::kPlanWithSectionsRole &&
        record != nullptr)
        record->lastPoint = base;
}

bool PlanPieceIsSquare(host::ObjectId part, CPipeView* palette)
{
    host::Document* plan = nullptr;
    host::ObjectId counterpart;
    host::Point3d planPoint;
    std::vector<int> ends;
    if (!CSecCtrl::GetPlanRecord(host::DocumentManager::Get().Current(), plan, nullptr) ||
        plan == nullptr ||
        KxceComn_GetPlaneLink(part, *plan, &planPoint, &counterpart, nullptr, &ends) != 0 ||
        PipeComn_GetPartKind(counterpart) != kStartRoutePiece)
        return true;
    const auto* reads = tarvo::pipe::PaletteReads();
    int angle = PieceDirection(counterpart);
    if (palette != nullptr && reads != nullptr && reads->SectionDirection(*palette) == L"F") {
        host::Point3d u;
        host::Point3d v;
        (void)RuleComn_rootPoint(counterpart, u, v, false);
        std::wstring base;
        DuctCore_GetBaseAngleText(base);
        double free = std::atan2(v.y - u.y, v.x - u.x) * 180.0 / std::numbers::pi -
                      host::WtoF(base);
        free = std::fmod(free, 180.0);
        if (free < 0.0)
            free += 180.0;
        const bool square = std::fabs(free) < 0.1 || std::fabs(free - 90.0) < 0.1 ||
                            std::fabs(free - 180.0) < 0.1;
        angle = square ? 0 : 45;
    }
    if (angle % 180 != 0 && angle % 180 != 90)
        return false;
    if (palette != nullptr && PipeComn_GetPartKind(part) == kStartRiser)
        TakeSectionRiserSlope(counterpart, planPoint, ends, *plan, *palette);
    return true;
}

// Step 5.3 in a linked section drawing: the route goes on at the picked part's height (less its
// offset to the reference), locked; the part's section direction is chosen in the direction box.
void TakeSectionHeight(host::ObjectId part, const host::Point3d& at, CPipeView* palette)
{
    if (!PipeComn_InLinkedSection())
        return;
    const std::optional<double> slope = PlanSlopeHeight(part, at);
    const double height = (slope ? *slope : host::WtoF(PartAttribute(part, L"S401"))) -
                          host::WtoF(PartAttribute(part, L"$P04"));
    PipeComn_LockSectionHeight(height, palette);
    host::StringList plane;
    const auto* reads = tarvo::pipe::PaletteReads();
    if (palette == nullptr || reads == nullptr ||
        hostutil::ReadXDataStrings(part, tarvo::kPlaneLinkApp, plane) != hostutil::XDataRead::Found ||
        plane.size() < 2)
        return;
    reads->SelectSectionDirection(*palette, plane[1]);
}

// Step 5: the route starts from the picked part. 0 started, 1 refused, kStartAskAgain refused
// with the start point asked again.
int StartFromPart(dragdata* drag, host::ObjectIdList& routeParts, CPipeView* palette)
{
    PipeDragState& state = PipeDrag();
    CDrag& set = *drag->drag;
    const host::ObjectId part = drag->locate.ids.front();
    const host::Point3d at =
        drag->locate.points.empty() ? drag->point : drag->locate.points.front();
    state.m_startPartID = part;
    if (ConnectionPoints(part).empty()) {
        set.locateClear();
        StartErrorBox(kNoConnectionPoint);
        return kStartAskAgain;
    }
    if (PipeComn_InLinkedSection() && !PlanPieceIsSquare(part, palette)) {
        set.locateClear();
        StartErrorBox(kNoRouteFromSection);
        return kStartNotHere;
    }
    if (PipeComn_ContinueFromPickedAtPoint(part, at, palette) != 0) {
        set.locateClear();
        return kStartHandled;
    }
    TakeSectionHeight(part, at, palette);
    set.RemoveAll(1);
    int kind = PipeComn_GetPartKind(part);
    // In a linked section drawing only elbow symbols start a route, with the section option; a
    // level-change or slope symbol (kinds 5 and 11) becomes one.
    if (PipeComn_InLinkedSection() && kind > kStartRoutePiece && kind != kStartRiser) {
        const bool sectionOption = tarvo::ReadOption(L"PIPESECTION") == L"ON";
        if (sectionOption && (kind == 5 || kind == 11) && PipeComn_TurnIntoElbowSymbol(part))
            kind = kStartElbow;
        if (sectionOption && kind == kStartElbow)
            state.m_sectionStartKind = kStartElbow;
        else
            kind = -1;
    }
    host::Point3d start = NearestConnection(part, at);
    switch (kind) {
        case kStartEquipment:
            (void)PipeComn_DragFittings(state.m_shapeIndex, 0, 1, drag, start, palette, part, 0,
                                        nullptr);
            (void)PipeComn_DragStartSet(start, start, drag, palette, 0);
            routeParts.push_back(part);
            RebuildRouteAttrs(palette, 0, part, true);
            break;
        case kStartRoutePiece:
            if (PipeComn_InLinkedSection() && !AtPieceEnd(part, at, start) &&
                PieceDirection(part) % 90 != 0) {
                // A branch from the side of an oblique piece cannot be drawn in a section.
                set.locateClear();
                StartErrorBox(kNoTeeFromSection);
                const auto* reads = tarvo::pipe::PaletteReads();
                const std::wstring tag =
                    L"RT " + (palette != nullptr && reads != nullptr ? reads->ProductKey(*palette)
                                                                     : std::wstring());
                (void)set.Append(new host::Line(at, at), tag.c_str(), 1);
                return kStartNotHere;
            }
            start = StartOnPiece(part, at, drag, routeParts, palette);
            (void)PipeComn_DragStartSet(start, start, drag, palette, 0);
            routeParts.push_back(part);
            RebuildRouteAttrs(palette, 0, part, false);
            break;
        case kStartElbow:
        case kStartTee:
            start = StartAtSymbol(part, kind, at, drag, routeParts, palette);
            (void)PipeComn_DragStartSet(start, start, drag, palette, 0);
            RebuildRouteAttrs(palette, 1, part, false);
            break;
        case kStartRiser:
            start = InsertionPoint(part, at);
            (void)PipeComn_DragFittings(state.m_shapeIndex, 7, 0, drag, start, palette, part, 0,
                                        nullptr);
            routeParts.push_back(part);
            (void)PipeComn_DragStartSet(start, start, drag, palette, 0);
            RebuildRouteAttrs(palette, 0, part, false);
            break;
        default:
            (void)PipeComn_DragStartSet(start, start, drag, palette, 0);
            if (kind != -1)
                state.m_joinPartID = part;
            RebuildRouteAttrs(palette, 1, part, false);
            break;
    }
    set.locateClear();
    if (!state.m_joinPartID.IsNull()) {
        routeParts.push_back(state.m_joinPartID);
        state.m_joinPartID = host::ObjectId{};
    }
    RememberLastGroup(routeParts, palette);
    TakeInitialAngle(drag, part, kind);
    set.SetBasePoint(start);
    return kStartHandled;
}

// Step 6: a free start at the drag point. 0 started, 1 refused.
int StartFree(dragdata* drag, CPipeView* palette)
{
    if (PipeComn_InLinkedSection()) {
        StartErrorBox(kNoNewRouteInSection);
        return kStartNotHere;
    }
    PipeDragState& state = PipeDrag();
    CDrag& set = *drag->drag;
    set.RemoveAll(1);
    host::Point3d point = drag->point;
    point.z = 0.0;
    host::Line* line = PipeComn_DragStartSet(point, point, drag, palette, 0);
    if (line != nullptr)
        (void)line->SetStart(point);
    const auto* access = tarvo::pipe::PaletteReads();
    const auto* reads = tarvo::pipe::PaletteReads();
    if (palette != nullptr && access != nullptr && reads != nullptr) {
        state.m_height = host::WtoF(access->HeightText(*palette));
        state.m_sizeText = reads->SizeText(*palette);
        state.m_sizeNo = host::WtoI(state.m_sizeText);
    }
    set.SetBasePoint(point);
    return kStartHandled;
}

// A water viewport shows the model turned by its frame rotation r (display = turn(r) x world), and
// its marks and dimensions are turned by -r to lie along the sheet: the drag snaps the same way,
// along the viewport's axes, world angle -r. Elsewhere the base angle stays as the drag set it.
void FollowWaterViewport(CDrag& set)
{
    const std::optional<double> rotation = kxcomn::CurrentWaterViewportRotation();
    if (!rotation)
        return;
    double base = std::fmod(-*rotation, 360.0);
    if (base < 0.0)
        base += 360.0;
    set.SetBaseAngle(base);
}

void HandOver()
{
    std::vector<PipeDragCallback>& list = PipeDragCallbackList();
    std::replace(list.begin(), list.end(), static_cast<PipeDragCallback>(&PipeComn_DragStart),
                 static_cast<PipeDragCallback>(&PipeComn_DragSegment));
}

}  // namespace

int PipeComn_DragStart(dragdata* drag, host::ObjectIdList* routeParts, CPipeView* palette,
                       int phase)
{
    if (drag == nullptr || drag->drag == nullptr || routeParts == nullptr)
        return kStartNotHere;
    ResetForNewRoute(palette);
    CDrag& set = *drag->drag;
    const std::size_t picked = drag->locate.ids.size();
    if (picked == 0) {
        if (phase == 0)
            return kStartNotHere;
        if (KxceComn_CheckLayerLock(nullptr, false) == 1) {
            StartErrorBox(tarvo::LockedLayerText(host::ObjectId{}).c_str());
            return kStartNotHere;
        }
    } else {
        const host::ObjectId first = drag->locate.ids.front();
        if (KxceComn_CheckEntityLayerLock(first, false) == 1 ||
            (PipeComn_GetPartKind(first) == kStartEquipment &&
             KxceComn_CheckLayerLock(nullptr, false) == 1)) {
            set.locateClear();
            StartErrorBox(tarvo::LockedLayerText(first).c_str());
            return kStartNotHere;
        }
    }
    HideRouteAttrPane();
    // Step 4: on a 3D solid or surface with the 3D-drawing option the route starts from an anchor
    // made there, as from equipment.
    if (picked == 0 && !PipeComn_InLinkedSection() &&
        tarvo::ReadOption(L"3DDWG").starts_with(L"ON")) {
        const host::ObjectId anchor = PipeComn_MakeThreeDAnchor(drag->point);
        drag->point.z = 0.0;
        if (!anchor.IsNull()) {
            drag->locate.ids.push_back(anchor);
            drag->locate.points.push_back(drag->point);
        }
    }
    const std::size_t starting = drag->locate.ids.size();
    const int result =
        starting > 0 ? StartFromPart(drag, *routeParts, palette) : StartFree(drag, palette);
    if (result == kStartAskAgain)
        return kStartHandled;
    // A start that found its place hands the drag to the segment callback.
    if (result == kStartHandled && set.Length() > 0) {
        FollowWaterViewport(set);
        HandOver();
    }
    return result;
}

bool PipeComn_TurnIntoElbowSymbol(host::ObjectId symbol)
{
    const std::wstring name = tarvo::pipe::PartNameOfId(symbol);
    if (name.empty())
        return false;
    const auto dash = name.rfind(L'-');
    const std::wstring element = L"RBL9" + (dash == std::wstring::npos ? L"-99" : name.substr(dash));
    host::ObjectId block;
    if (auto reference = host::OpenForRead<host::BlockReference>(symbol))
        block = reference->BlockRecordId();
    return !block.IsNull() &&
           hostutil::WriteXDataStrings(block, kKxElementApp, host::StringList{element}) ==
               hostutil::XDataWrite::Written;
}

void PipeComn_InstallRouteDrawing()
{
    tarvo::pipe::SetRouteDrawingCallback(PipeComn_EngineDragCallback);
    tarvo::pipe::SetDragStepBack(&PipeComn_EngineUndoStep);
}
