// The start call-back of the rack drag: how a cable-rack route begins.
#include "tarvo/rack/rack_route_callbacks.h"

#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "kxcomn/data/string_utils.h"
#include "tarvo/common/windows/main_bar_port.h"
#include "tarvo/common/hide/layer_locks.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/routines/connection_queries.h"
#include "tarvo/common/routines/display_routines.h"
#include "tarvo/common/routines/palette_routines.h"
#include "tarvo/common/addin_values.h"
#include "tarvo/common/windows/drawing_aid_dialog.h"
#include "tarvo/duct/core/piece_end_points.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/rack/palette/rack_palette_choices.h"
#include "tarvo/rack/palette/rack_palette_reads.h"
#include "tarvo/rack/palette/rack_slope_buttons.h"
#include "tarvo/rack/palette/rack_view_ids.h"
#include "tarvo/rack/palette/rack_view_parts.h"
#include "tarvo/rack/rack_drag_callbacks.h"
#include "tarvo/rack/rack_drag_preview.h"
#include "tarvo/rack/rack_drag_updates.h"
#include "tarvo/rack/rack_fitting_generators.h"
#include "tarvo/rack/rack_fitting_state.h"
#include "tarvo/rack/rack_link_fields.h"
#include "tarvo/rack/rack_palette_height.h"
#include "tarvo/rack/rack_palette_notify.h"
#include "tarvo/rack/rack_palette_view.h"
#include "tarvo/rack/rack_part_queries.h"
#include "tarvo/rack/rack_preview_services.h"
#include "tarvo/rack/rack_record_readers.h"
#include "tarvo/rack/rack_riser_part_search.h"
#include "tarvo/rack/rack_riser_start_sizes.h"
#include "tarvo/rack/rack_route_kinds.h"
#include "tarvo/rack/rack_route_queries.h"
#include "tarvo/rack/rack_slope_state.h"
#include "tarvo/rack/rack_start_linked.h"
#include "tarvo/rack/rack_utilities.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/entities/line.h"
#include "host/editor/command_line.h"
#include "host/ui/dialogs.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

namespace tarvo::rack {
namespace {

constexpr int kStartCrossType = 4;
constexpr int kTeePreview = 1, kBendPreview = 0, kBendToTeePreview = 2, kTeeToCrossPreview = 3,
              kRiserPreview = 6, kEquipmentPreview = 7;
constexpr int kBranchShapeChange = 1, kRiserShapeChange = 3;
// The attribute pane shows the part table of the route being drawn.
constexpr int kRoutePartAttributes = 5;
constexpr wchar_t kLockedLayerMessage[] = L"\n現在画層がロックされています。";

host::Point3d StartFlat(const host::Point3d& p)
{
    return {p.x, p.y, 0.0};
}

host::Line* LastPreviewLine(CDrag& drag)
{
    return drag.Length() > 0 ? dynamic_cast<host::Line*>(drag.At(drag.Length() - 1)) : nullptr;
}

void ClearStartLocate(dragdata& drag)
{
    if (drag.drag != nullptr)
        drag.drag->locateClear();
    drag.locate.ids.clear();
    drag.locate.points.clear();
}

host::Point3d PickPointOf(const dragdata& drag)
{
    return drag.locate.points.empty() ? drag.point : drag.locate.points.front();
}

std::vector<host::Point3d> ConnectPointsOf(host::ObjectId part)
{
    std::vector<host::Point3d> points;
    host::ObjectId id = part;
    (void)KxComn_GetConnectPoint(id, points, KXCONECT_LAYER.c_str(), nullptr);
    return points;
}

host::Point3d NearestConnectPoint(host::ObjectId part, const host::Point3d& p)
{
    host::Point3d nearest = p;
    double distance = 0.0;
    (void)RootComn_GetNearConnectPoint(part, p, nearest, distance);
    return StartFlat(nearest);
}

// The part's sizes, level, representation, wiring system, kind and material into the engine
// and the palette. A tee gives the palette its arm that differs from the run, a cross at its
// arm 1 or 3 its second pair; every other part (and a cross at any other arm) its first pair.
void TakePartValues(host::ObjectId part, int type, const host::Point3d& pick, CCRackView& palette)
{
    int beam = 0;
    std::array<int, 4> widths{}, heights{};
    double level = 0.0;
    std::wstring category = RackState().startCategory, division = RackState().startDivision;
    (void)GetRackRouteData(part, type, {&beam, &widths, &heights, &level});
    std::wstring kind, materialCode, material;
    (void)GetShapeAttributes(part, &kind, &materialCode);
    (void)MaterialCodeToText(palette, materialCode, material);
    RackBranchLevel = level;
    RackRouteLevel = level;
    RackTakenRepresentation = beam;
    int shownWidth = widths[0], shownHeight = heights[0];
    if (type == kTeeType) {
        std::array<int, 3> order{0, 1, 2};
        if (widths[0] == widths[1])
            order = {0, 1, 2};
        else if (widths[0] == widths[2])
            order = {0, 2, 1};
        else
            order = {1, 2, 0};
        RackCore_SetSizeState(widths[order[0]], heights[order[0]], widths[order[1]],
                              heights[order[1]]);
        shownWidth = widths[order[2]];
        shownHeight = heights[order[2]];
    } else if (type == kStartCrossType) {
        int count = 0;
        const int number = RootComn_GetConnectPointNo(part, NearestConnectPoint(part, pick), count);
        const bool second = number == 1 || number == 3;
        shownWidth = second ? widths[1] : widths[0];
        shownHeight = second ? heights[1] : heights[0];
        RackCore_SetSizeState(widths[0], heights[0], shownWidth, shownHeight);
    } else {
        RackCore_SetSizeState(widths[0], heights[0], widths[0], heights[0]);
    }
    double oldLevel = 0.0;
    int oldWidth = 0, oldHeight = 0;
    GetRackPanelValues(palette, {.width = &oldWidth, .height = &oldHeight, .level = &oldLevel});
    SetRackPanelValuesAll(palette, beam, shownWidth, shownHeight,
                          type == kRiserType ? oldLevel : level, &category, &division);
    (void)SelectRackKindMaterial(palette, kind, material);
    // The level list shows the part's level (a riser keeps the palette's own).
    if (type != kRiserType && level != oldLevel)
        ShowRackStartLevel(level, AddInSettings().realDecimals, palette);
    // The width and height lists settle on the part's size. (The kind, material and beam lists
    // are not told: their handlers refill the materials and refresh the part table, level and
    // current layer, which would undo what was just taken from the part.)
    if (shownWidth != oldWidth)
        NotifyRackPaletteSelections(palette, {view_ids::kWidthList});
    if (shownHeight != oldHeight)
        NotifyRackPaletteSelections(palette, {view_ids::kHeightList});
    // 601, 602, 606, 607, 603, 604, 605, 609, 610, 403, 266: a set flag disables.
    RackSizeControlFlags flags{{1, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1}};
    if (type == kStraightType || type == kRiserType)
        flags = {{1, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1}};
    else if (type == kBendType)
        flags = {{1, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1}};
    else if (type == kStartCrossType)
        flags = {{1, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1}};
    EnableRouteSizeControls(palette, flags);
    if (type != kRiserType)
        KxceComn_SetCurrentFromRoute(part);
}

// A sloped piece (S402 not 0) goes on in slope mode at its angle, from the level its free end
// reaches: S401 + S304 x 0.5 x S402 (the length points' distance without S304), down when that
// end is its first connection point of a rising piece or its second of a falling one. The
// section route starts where the far end's neighbour is drawn in the linked section.
void ContinueSlope(CCRackView& palette, host::ObjectId piece, const std::vector<host::Point3d>& ends,
                   const host::Point3d& start)
{
    CAttributeData attributes;
    const double slope = host::WtoF(attributes.GetValueAttID(piece, L"S402"));
    if (slope == 0.0)
        return;
    double length = host::WtoF(attributes.GetValueAttID(piece, L"S304"));
    if (length == 0.0) {
        std::vector<host::Point3d> marks;
        host::ObjectId id = piece;
        (void)KxComn_GetConnectPoint(id, marks, KXLENGTH_LAYER.c_str(), nullptr);
        if (marks.size() >= 2)
            length = marks[0].DistanceTo(marks[1]);
    }
    const double level = host::WtoF(attributes.GetValueAttID(piece, L"S401")) + length * 0.5 * slope;
    ResetRackSlopeMode(palette);
    BeginRackSlopeMode(palette);
    (void)NextRackSlopeStep(palette);
    palette::SetRackSlopeAngleText(palette, std::abs(std::atan(slope)) * 180.0 / std::acos(-1.0));
    const bool nearFirst = start.DistanceTo(ends[0]) < start.DistanceTo(ends[1]);
    StoreSlopeFarEndSectionStart(piece, StartFlat(nearFirst ? ends[1] : ends[0]));
    const bool down = (nearFirst && slope > 0) || (!nearFirst && slope <= 0);
    if (down) {
        SetRackSlopeStep(2);
        SetRackSlopeDown(palette);
    } else {
        SetRackSlopeStep(1);
        SetRackSlopeUp(palette);
    }
    SetRackSlopeMode(1);
    RackCore_SetLevelText(KxComn_RealFormat(level, AddInSettings().realDecimals, 1), palette);
    RackRouteLevel = level;
}

// A start on a straight piece: a tee into its middle, or a bend at its free end. False when the
// branch is refused (a section drawing).
bool StartOnPiece(dragdata& drag, CCRackView& palette, host::ObjectId piece,
                  const host::Point3d& pick, host::Point3d& start)
{
    CDrag& set = *drag.drag;
    const std::vector<host::Point3d> ends = ConnectPointsOf(piece);
    if (ends.size() < 2)
        return true;
    (void)DuctCore_GetCornerIntersection(start, &drag, ends[0], ends[1]);
    start = StartFlat(start);
    const host::ObjectId group = RuleComn_getGroupID(piece, kRackRouteKind);
    int mode = kBendPreview;
    if (!group.IsNull()) {
        host::ObjectIdList touching;
        int count = 0;
        const int status = RootComn_GetConnectBlock3(group, piece, touching, &count, 0,
                                                     kRackRouteKind);
        const int test = KxceComn_GetRoutePartEnds(piece, nullptr, nullptr, &pick, kRackRouteKind);
        if (status == 0 && (count >= 2 || test == 0)) {
            std::array<bool, 2> connected{};
            for (std::size_t e = 0; e < 2; ++e) {
                host::ObjectIdList at;
                int n = 0;
                (void)RootComn_GetConnectBlock5(group, piece, ends[e], at, &n, 0, kRackRouteKind);
                connected[e] = n > 0;
            }
            if ((connected[0] && connected[1]) || test == 0) {
                if (CurrentRackDocumentKind() == RackDocumentKind::LinkedSection) {
                    ClearStartLocate(drag);
                    (void)host::ShowMessageBox(palette.Handle(), LoadText(res::kNoTeeFromSection),
                                               L"", host::MessageBoxButtons::Ok,
                                               host::MessageBoxIcon::Error);
                    set.RemoveAll(1);
                    (void)AppendRackStraightPreview({}, {}, set, palette);
                    return false;
                }
                mode = kTeePreview;
                (void)RackCore_BuildPreview(kTeePreview, set, start, ends[0], ends[1],
                                            StartFlat(drag.point), {}, palette);
                palette.shapeChangeMode = kBranchShapeChange;
            } else if (connected[0] != connected[1]) {
                start = StartFlat(connected[0] ? ends[1] : ends[0]);
            }
        } else if (status == 0 && count == 1) {
            // Joined at one end: the route goes on from the other, free one.
            int points = 0, freeCount = 0;
            std::vector<host::Point3d> all;
            host::Point3d free = start;
            (void)FindFreeConnectPoint(piece, pick, points, all, freeCount, free, kRackRouteKind);
            if (freeCount > 0)
                start = StartFlat(free);
            ContinueSlope(palette, piece, ends, start);
        }
    }
    if (mode == kBendPreview) {
        const host::Point3d other = start.DistanceTo(ends[0]) < start.DistanceTo(ends[1]) ? ends[1]
                                                                                          : ends[0];
        (void)RackCore_BuildPreview(kBendPreview, set, start, StartFlat(other), start, {}, {},
                                    palette);
    }
    (void)AppendRackStraightPreview(start, start, set, palette);
    return true;
}

// A start on a bend or tee: a plain piece at its free connection point nearest the pick, or,
// with every point taken, the tee (cross) it becomes.
void StartOnFitting(CDrag& set, CCRackView& palette, host::ObjectId part, int type,
                    const host::Point3d& pick, host::Point3d& start)
{
    int count = 0, freeCount = 0;
    std::vector<host::Point3d> points;
    host::Point3d free = pick;
    (void)FindFreeConnectPoint(part, pick, count, points, freeCount, free, kRackRouteKind);
    start = StartFlat(RuleComn_getInsertPos(part));
    if (freeCount > 0 || points.size() < 2) {
        start = StartFlat(free);
    } else if (type == kBendType) {
        (void)RackCore_BuildPreview(kBendToTeePreview, set, start, points[0], points[1], pick, {},
                                    palette);
        palette.shapeChangeMode = kBranchShapeChange;
    } else if (points.size() >= 3) {
        (void)RackCore_BuildPreview(kTeeToCrossPreview, set, start, points[0], points[1],
                                    points[2], {}, palette);
        palette.shapeChangeMode = kBranchShapeChange;
    }
    (void)AppendRackStraightPreview(start, start, set, palette);
}

// The 45-degree bend found at the part the route starts on, with its beam representation,
// sizes and level.
struct FoundRackPart {
    host::ObjectId id;
    int beam = 0, width = 0, height = 0;
    double level = 0.0;
};

// The equipment slope start at the connection point s: the port record there gives the wiring
// system, kind and material, the level (S401 and the port's offset) and the riser choice; the
// level change at the port is previewed, hidden unless the riser choice is on. A 45-degree bend
// found at the part gives the palette and the drawing its representation, size and level, turns
// the riser choice on and leaves only W, H and FL of the size panel disabled.
void StartOnEquipmentPort(CDrag& set, CCRackView& palette, host::ObjectId equipment,
                          const host::Point3d& pick, const host::Point3d& start,
                          const std::optional<FoundRackPart>& found)
{
    int width = 0, height = 0;
    double level = 0.0;
    GetRackPanelValues(palette, {.width = &width, .height = &height, .level = &level});
    std::array<std::wstring, 4> port;
    int endFlag = -1;
    double portLevel = 0.0;
    const bool read = GetRackPortRecord(equipment, start, port, portLevel, endFlag);
    if (read) {
        RackPanelSettings wiringSystem;
        wiringSystem.category = port[0];
        wiringSystem.division = port[1];
        SetRackPanelValues(palette, wiringSystem);
        (void)SelectRackKindMaterial(palette, port[2], port[3]);
    }
    RackBranchLevel = portLevel;
    RackRouteLevel = level;
    bool riserOn = read && endFlag == 1;
    if (found) {
        SetRackPanelValues(palette, {.beam = found->beam,
                                     .width = found->width,
                                     .height = found->height,
                                     .level = found->level,
                                     .category = std::nullopt,
                                     .division = std::nullopt});
        width = found->width;
        height = found->height;
        RackRouteLevel = found->level;
        riserOn = true;
        SetEquipmentRiser(palette, true);
    } else if (read) {
        SetEquipmentRiser(palette, riserOn);
    }
    RackCore_SetSizeState(width, height, width, height);
    if (found)
        EnableRouteSizeControls(palette, {{0, 0, 0, 0, 1, 1, 1, 0, 0, 0, 0}});
    (void)RackCore_BuildPreview(kEquipmentPreview, set, start, pick, start, {}, {}, palette);
    const int fittings = set.Length();
    (void)AppendRackStraightPreview(start, start, set, palette);
    if (!riserOn)
        for (int i = 0; i < fittings && i < 2; ++i)
            set.SetEntEnable(i, 0);
}

// The part start: false when nothing was begun.
bool StartOnPart(dragdata& drag, host::ObjectIdList& pieces, CCRackView& palette,
                 host::ObjectId part, host::Point3d& start)
{
    CDrag& set = *drag.drag;
    const host::Point3d pick = StartFlat(PickPointOf(drag));
    set.RemoveAll(1);
    RackEngineState& state = RackState();
    std::vector<std::wstring> fields;
    (void)ReadRackLinkFields(part, fields);
    state.startCategory = fields.size() > 4 ? fields[4] : std::wstring();
    state.startDivision = fields.size() > 5 ? fields[5] : std::wstring();
    const host::ObjectId group = RuleComn_getGroupID(part, kRackRouteKind);
    int type = GetRackPartType(part);
    // A start on equipment, a riser section or a 45-degree bend with its 45-degree bend found:
    // a riser section or 45-degree bend hands the start to the bend found, as on equipment.
    std::optional<FoundRackPart> found;
    {
        FoundRackPart rack;
        if (RackCore_FindRiserRackPart(part, pick, rack.id, rack.beam, rack.level, rack.width,
                                       rack.height))
            found = rack;
    }
    state.startPartFound = found.has_value();
    if (found && (type == kRiserType || type == kFortyFiveType)) {
        part = found->id;
        type = kEquipmentType;
        if (!drag.locate.ids.empty())
            drag.locate.ids.front() = part;
    }
    palette.shapeChangeMode = 0;
    if (type == kEquipmentType) {
        start = NearestConnectPoint(part, pick);
        const std::wstring slopeRoute = ReadOption(L"CABLERACK_SLOPEROUTE");
        if (slopeRoute == L"ON" || slopeRoute == L"on")
            StartOnEquipmentPort(set, palette, part, pick, start, found);
        else
            (void)AppendRackStraightPreview(start, start, set, palette);
    } else {
        TakePartValues(part, type, pick, palette);
        if (type == kStraightType) {
            if (!StartOnPiece(drag, palette, part, pick, start))
                return false;
            FollowRackStartInLinkedDrawing(part, start, palette);
            if (ReadOption(L"ROUTE_INITANGLE") == L"ON") {
                host::Point3d a, b;
                if (RuleComn_rootPoint(part, a, b, false) == 0) {
                    double degrees = std::atan2(b.y - a.y, b.x - a.x) * 180.0 / std::acos(-1.0);
                    if (degrees < 0)
                        degrees += 360.0;
                    set.SetBaseAngle(degrees);
                }
            }
        } else if (type == kBendType || type == kTeeType) {
            StartOnFitting(set, palette, part, type, pick, start);
        } else if (type == kRiserType) {
            // Drawn on in the other drawing: the riser's counterpart there gives the sizes.
            std::optional<host::Point3d> linkedPoint;
            if (palette.planSectionSwitch) {
                host::Point3d point;
                if (TakeRiserStartSizesFromLink(part, pick, palette, point) == 1)
                    linkedPoint = point;
                duct::controls::Enable(palette.Item(view_ids::kWidthList), false);
                duct::controls::Enable(palette.Item(view_ids::kHeightList), false);
            }
            start = NearestConnectPoint(part, pick);
            (void)RackCore_BuildPreview(kRiserPreview, set, start, pick, start, {}, {}, palette);
            (void)AppendRackStraightPreview(start, start, set, palette);
            palette.shapeChangeMode = kRiserShapeChange;
            FollowRackRiserStartInLinkedSection(part, start, palette,
                                                linkedPoint ? &*linkedPoint : nullptr);
            NotifyRackPaletteSelections(
                palette, {view_ids::kLevelList, view_ids::kWidthList, view_ids::kHeightList});
        } else {
            start = NearestConnectPoint(part, pick);
            (void)AppendRackStraightPreview(start, start, set, palette);
        }
    }
    pieces.push_back(part);
    ClearStartLocate(drag);
    if (!group.IsNull() &&
        std::find(palette.m_groupIds.begin(), palette.m_groupIds.end(), group) ==
            palette.m_groupIds.end())
        palette.m_groupIds.push_back(group);
    return true;
}

}  // namespace

int RackCore_StartCallback(dragdata& drag, host::ObjectIdList& pieces, CCRackView& palette,
                           int accept)
{
    if (drag.drag == nullptr)
        return 1;
    CDrag& set = *drag.drag;
    RackEngineState& state = RackState();
    // The main dialog bar's rack lists follow the drawing: a section drawing's route takes its
    // values from the plan.
    if (tarvo::bar::MainBarPort* bar = tarvo::bar::ExistingMainBar())
        bar->EnableRackCombos(CurrentRackDocumentKind() != RackDocumentKind::LinkedSection);
    state.colourIndex = CurrentRackColourIndex();
    if (set.Length() > 0 && LastPreviewLine(set) == nullptr)
        return 1;
    state.routeGroup = {};
    state.endPart = {};
    const bool located = !drag.locate.ids.empty();
    if (!located && accept == 0)
        return 0;
    host::Point3d start = StartFlat(drag.point);
    if (!located) {
        if (KxceComn_CheckLayerLock(nullptr, false) != 0) {
            host::Print(kLockedLayerMessage);
            return 1;
        }
        if (CurrentRackDocumentKind() == RackDocumentKind::LinkedSection) {
            host::Print(LoadText(res::kNoNewRouteInSection));
            return 0;
        }
        if (host::Line* line = LastPreviewLine(set)) {
            (void)line->SetStart(start);
            (void)line->SetEnd(start);
        } else {
            (void)AppendRackStraightPreview(start, start, set, palette);
        }
        double level = 0.0;
        GetRackPanelValues(palette, {.level = &level});
        RackRouteLevel = std::trunc(level);
        RackBranchLevel = RackRouteLevel;
    } else {
        const host::ObjectId part = drag.locate.ids.front();
        if (KxceComn_CheckEntityLayerLock(part, false) != 0 ||
            (GetRackPartType(part) == kEquipmentType &&
             KxceComn_CheckLayerLock(nullptr, false) != 0)) {
            host::Print(kLockedLayerMessage);
            ClearStartLocate(drag);
            return 1;
        }
        if (!StartOnPart(drag, pieces, palette, part, start))
            return 1;
    }
    state.rightAngleFromOption = palette.rightAngleConnection;
    // The point call-back takes over; the list is the palette's copy while it runs.
    RackDragCallbacks().assign(1, &RackCore_PointCallback);
    set.SetBasePoint(start);
    set.SetDispMode(DrawingAidValues().dispMode);
    if (!palette.window.IsNull())
        (void)KxceComn_ShowPartAttributes(palette.partTablePath, kRoutePartAttributes);
    return 0;
}

}  // namespace tarvo::rack
