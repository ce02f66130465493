// The start callback of the flexible-duct route drag: the drag state reset from the palette, the
// restart of KX_MAKE_KATOU when the palette's choice changed before the first point, the refusals
// (locked layers, a free start in a linked section drawing, a sloped route there), and the start
// at a located part by its kind.
#include "hostutil/commands.h"
#include "hostutil/drag/drag.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/link_kinds.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "tarvo/common/hide/layer_locks.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/section/plan_links.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/routines/connection_queries.h"
#include "tarvo/common/routines/display_routines.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/duct/core/view_numbers.h"
#include "tarvo/duct/drag/piece_end_section.h"
#include "tarvo/flexduct/kduct/kduct_connect_geometry.h"
#include "tarvo/flexduct/route/kduct_drag_preview.h"
#include "tarvo/flexduct/route/kduct_drag_readout.h"
#include "tarvo/flexduct/route/kduct_drag_setup.h"
#include "tarvo/flexduct/kduct/kduct_engine_values.h"
#include "tarvo/flexduct/kduct/kduct_params.h"
#include "tarvo/flexduct/kduct/kduct_state.h"
#include "tarvo/flexduct/route/kduct_segment_drag.h"
#include "tarvo/flexduct/kduct/kduct_view.h"
#include "tarvo/flexduct/flex_drag_forms.h"
#include "tarvo/flexduct/flex_picked_start.h"
#include "tarvo/flexduct/flex_preview_builders.h"
#include "tarvo/flexduct/kduct/flex_route_forms.h"
#include "tarvo/flexduct/flex_route_values.h"
#include "tarvo/flexduct/flex_start_forms.h"
#include "tarvo/flexduct/preview/flex_route_preview.h"
#include "tarvo/common/section/section_control.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/editor/command_line.h"
#include "host/editor/document_manager.h"
#include "host/editor/sysvars.h"
#include "host/geom/angles.h"
#include "host/ui/key_state.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace tarvo::duct::flex::route_start {
namespace {

constexpr int kStartTaken = 0;
constexpr int kStartNotTaken = 1;
using kxcomn::route::kEquipmentKind;
constexpr int kPieceKind = 1;
constexpr int kElbowKind = 2;
constexpr int kTeeKind = 3;
constexpr int kSymbolArmKind = 4;
constexpr int kRiserKind = 5;
constexpr int kRouteGroupKind = 2;
constexpr int kEquipmentPreviewKind = 16;
constexpr int kRiserPreviewKind = 18;
constexpr int kSlopeUpPreviewKind = 13;
constexpr int kSlopeDownPreviewKind = 12;
constexpr int kElbowPreviewKind = 2;
constexpr int kTeePreviewKind = 3;

double TextNumber(const std::wstring& text)
{
    return host::WtoF(text.c_str());
}

// The engine's shown and current sizes: the palette's W, H and D for a route started in the
// open; none for a start at a part, which takes the part's own (StartAtPart), so that a route
// drawn before leaves nothing to the branch fittings made there.
void TakeStartSizes(const CKDuctView& palette, bool atPart)
{
    const KDuctPaletteValues values = KDuctCore_ReadPaletteValues(palette);
    KDuctEngineState& engine = KDuctEngine();
    engine.shown = engine.current =
        atPart ? FlexSize{} : FlexSize{values.width, values.depth, values.diameter};
}

// The drag state from the palette at every call of the start callback.
void ResetFromPalette(KDuctDragState& state, CKDuctView& palette)
{
    state.routeStarted = false;
    state.locatedStart = false;
    state.locatedTarget = {};
    state.routeGroup = {};
    state.referenceSelection = palette.m_heightReference.selection;
    state.reducerOffset = 0.0;
    state.reducerNarrows = false;
    state.lastPartKind = -1;
    state.startHeight = state.previousHeight = TextNumber(KDuctCore_GetCenterHeightText(palette));
    state.startWidth = TextNumber(palette.m_strSizeW);
    state.startDepth = TextNumber(palette.m_strSizeH);
    state.startDiameter = TextNumber(palette.m_strSizeD);
    state.levelOffset = state.heightDifference = 0.0;
    state.startTopHeight = state.startTopHeight2 = 0.0;
    state.equipmentStart = state.endRiser = false;
    KDuctCore_ClearPartTables();
    // The route starts with the palette's material: only a later change of it is a change.
    state.currentMaterialNumber = KDuctCore_ReadPaletteValues(palette).materialNumber;
    state.previousMaterialNumber = state.currentMaterialNumber;
    (void)KDuctCore_ResetSymbolLength();
    state.refreshCount = -1;
    state.shapeKind = 0;
    state.sectionMode = state.sectionDirectionFlip = false;
    state.singlePlacement = 0;
    CKDuctView_EnableControls(palette, 1, 2);
    state.riserSelection = palette.m_equipmentRiser.selection;
    state.kindNumber = state.kindNumber2 = 2;
    state.typeName = palette.UseFolder();
    state.typeText = palette.m_type.SelectedText();
    state.riserText = palette.m_material.SelectedText();
    if (state.lastTypeName.empty())
        state.lastTypeName = state.typeName;
    if (state.lastTypeText.empty())
        state.lastTypeText = state.typeText;
    if (state.lastRiserText.empty())
        state.lastRiserText = state.riserText;
    if (state.rememberedShapeKind == -1) {
        (void)DuctCore_LoadViewDirTable();
        state.rememberedShapeKind = state.shapeKind;
    }
}

// A pointer move before the first point. A changed shape or type restarts the command
// once, so that its drag is made anew for the new choice.
int BeforeFirstPoint(KDuctDragState& state, CKDuctView& palette)
{
    palette.m_sideAlignMode = 2;
    state.rememberedSideMode = 2;
    if (state.rememberedShapeKind != state.shapeKind || state.typeName != state.lastTypeName ||
        state.typeText != state.lastTypeText) {
        (void)ApiComn_sendCommand(L"KX_MAKE_KATOU", true, false, true);
        state.rememberedShapeKind = state.shapeKind;
        state.lastTypeName = state.typeName;
        state.lastTypeText = state.typeText;
        state.lastRiserText = state.riserText;
    }
    return kStartNotTaken;
}

// The rubber band from a point: a new piece block and line from point to point.
void RubberBandFrom(dragdata& data, CKDuctView& palette, const host::Point3d& point)
{
    (void)KDuctCore_AppendRubberBand(point, point, &data, palette);
}

// A route piece started from in a drawing with a linked document: its linked object there and
// that object's point become the palette's pending linked-plan object and point, one coordinate
// of the point taken from the start point by the direction letter - the linked object's letter
// on a plan (first coordinate x, y, -x, -y for A to D), the piece's own in a section (x into the
// first coordinate, the second, negated into the first, negated into the second).
void TakeLinkedPendingPoint(CKDuctView& palette, host::ObjectId piece, const host::Point3d& start)
{
    host::Document* linked = KDuctCore_LinkedDocumentOfCurrent();
    if (linked == nullptr)
        return;
    const bool onPlan =
        CSecCtrl::FindPlanOfDocument(nullptr, host::DocumentManager::Get().Current()) == 1;
    const host::DocumentLock lock(*linked);
    host::Point3d point;
    host::ObjectId object;
    if (KxceComn_GetPlaneLink(piece, *linked, &point, &object) != 0 || object.IsNull())
        return;
    const wchar_t letter = KDuctCore_PlaneLetterOf(onPlan ? object : piece);
    if (onPlan) {
        point.x = letter == L'B'   ? start.y
                  : letter == L'C' ? -start.x
                  : letter == L'D' ? -start.y
                                   : start.x;
    } else if (letter == L'B') {
        point.y = start.x;
    } else if (letter == L'C') {
        point.x = -start.x;
    } else if (letter == L'D') {
        point.y = -start.x;
    } else {
        point.x = start.x;
    }
    palette.m_planEndId = object;
    palette.m_planEndPoint = point;
}

// A sloped piece started from in a plan drawing: the section start point is the connection
// point, in the linked section, of the partner of the part joined at the piece's far end.
void RememberPartnerSectionPoint(host::ObjectId piece, const host::Point3d& farEnd)
{
    host::ObjectIdList atFar;
    int count = 0;
    const host::ObjectId group = RuleComn_getGroupID(piece, kRouteGroupKind);
    if (group.IsNull() ||
        RootComn_GetConnectBlock5(group, piece, farEnd, atFar, &count, 2, 2) != 0)
        return;
    for (const host::ObjectId part : atFar) {
        host::ObjectId partner;
        if (part == piece || KDuctCore_GetPartner(part, partner) != 0 || partner.IsNull())
            continue;
        CSecCtrl::RememberSectionPoint(KDuctCore_PreparePartnerConnection(partner, farEnd));
        return;
    }
}

// Start on a route piece.
void StartOnPiece(dragdata& data, CKDuctView& palette, KDuctDragState& state, host::ObjectId piece,
                  const host::Point3d& pick, host::Point3d& start)
{
    const std::vector<host::Point3d> connect = KDuctCore_ConnectPointsOf(piece);
    if (state.sectionMode && connect.size() >= 2) {
        const int direction = segment_drag::SegWholeDegrees(host::AngleOf(connect[0], connect[1]));
        if (direction == 90 || direction == 270) {
            const std::wstring arrow = palette.m_direction.SelectedText();
            state.sectionLetter = arrow == L"←"   ? 'B'
                                  : arrow == L"↓" ? 'C'
                                  : arrow == L"→" ? 'D'
                                                  : 'A';
            std::wstring single;
            KDuctCore_GetPartParaValue(piece, tarvo::LoadText(tarvo::res::kSinglePlacedKey),
                                       single);
            state.singlePlacement = host::WtoI(single.c_str());
            double angle = 0.0;
            (void)KDuctCore_GetDoubleLineAngle(piece, angle);
            angle += 90.0 * (state.sectionLetter - 'A');
            const int normal = static_cast<int>(std::lround(angle)) % 360;
            const bool upright = normal == 90 || normal == 270;
            state.sectionDirectionFlip = state.singlePlacement != 0 ? !upright : upright;
        }
    }
    host::Point3d nearEnd = pick;
    const bool freeEnd = KxceComn_GetRoutePartEnds(piece, &nearEnd, nullptr, &pick, 0) > 0;
    if (freeEnd) {
        state.locatedStart = false;
        start = nearEnd;
    } else {
        start = KDuctCore_NearestConnectPoint(piece, pick);
        // The piece's side picked with Shift held: the route branches off it where its
        // neighbours say, a tee at the foot of the pick on a joined piece.
        if (host::KeyState(host::kVirtualKeyShift) < 0) {
            host::Point3d base;
            if (data.drag != nullptr)
                data.drag->SetBasePoint(pick);
            (void)KDuctCore_StartFromPiece(0, &data, start, data.drag, palette, base, pick);
        }
    }
    state.sideCentre = state.sideLeft = state.sideRight = start;
    const double slope = KDuctCore_AttrNumber(piece, L"S402");
    if (slope != 0.0 && connect.size() >= 2) {
        double length = KDuctCore_AttrNumber(piece, L"S304");
        host::Point3d a;
        host::Point3d b;
        if (length == 0.0 && RuleComn_rootPoint(piece, a, b, false) == 0)
            length = a.DistanceTo(b);
        // O: the connection point farther from the start end.
        const bool farIsSecond = connect[1].DistanceTo(start) >= connect[0].DistanceTo(start);
        if (!state.sectionMode)
            RememberPartnerSectionPoint(piece, farIsSecond ? connect[1] : connect[0]);
        const bool rising = (farIsSecond && slope > 0.0) || (!farIsSecond && slope <= 0.0);
        state.pendingPreviewKind = rising ? kSlopeUpPreviewKind : kSlopeDownPreviewKind;
        state.levelChangeDirection = rising ? 2 : 1;
        palette.m_levelChangeRequest = rising ? 2 : 1;
        const int height =
            static_cast<int>(length * 0.5 * slope + KDuctCore_AttrNumber(piece, L"S401"));
        state.startHeight = height;
        state.levelChangeCountdown = 1;
        const std::wstring text = host::Format(L"%d", height);
        palette.m_strFL = text;
        palette.m_levelChangeBaseText = text;
        palette.m_levelChangeBaseValue = height;
    }
    RubberBandFrom(data, palette, start);
    TakeLinkedPendingPoint(palette, piece, start);
    if (tarvo::ReadOption(L"ROUTE_INITANGLE") == L"ON" && data.drag != nullptr) {
        host::Point3d a;
        host::Point3d b;
        if (RuleComn_rootPoint(piece, a, b, false) == 0)
            data.drag->SetBaseAngle(host::RadToDeg(host::AngleOf(a, b)));
    }
}

// Start at a riser symbol (the palette's sizes from the symbol).
void StartOnRiser(dragdata& data, CKDuctView& palette, KDuctDragState& state, host::ObjectId symbol,
                  const host::Point3d& pick, host::Point3d& start)
{
    // A symbol no route member joins yet has no height of its own and no length.
    host::ObjectIdList joined;
    int joinedCount = 0;
    const host::ObjectId group = RuleComn_getGroupID(symbol, kRouteGroupKind);
    if (group.IsNull() ||
        RootComn_GetConnectBlock3(group, symbol, joined, &joinedCount, 0, 0) != 0 ||
        joined.empty()) {
        std::wstring height;
        DuctCore_GetAttrValue(symbol, L"S401", height);
        if (!height.empty())
            DuctCore_SetAttrValue(symbol, L"S401", L"");
        DuctCore_SetAttrValue(symbol, L"S304", L"-");
    }
    palette.m_sideAlignCounter = 0;
    palette.m_lastSideAlign = -1;
    state.riserSymbolStart = true;
    std::wstring text;
    DuctCore_GetAttrValue(symbol, L"S120", text);
    const int diameter = host::WtoI(text.c_str());
    DuctCore_GetAttrValue(symbol, L"S121", text);
    const int width = host::WtoI(text.c_str());
    DuctCore_GetAttrValue(symbol, L"S122", text);
    const int depth = host::WtoI(text.c_str());
    state.currentDiameter = diameter;
    state.currentWidth = width;
    state.currentDepth = depth;
    if (diameter != 0) {
        palette.m_strSizeD = host::Format(L"%d", diameter);
        CKDuctView_SelectDiameterText(palette, 0);
    }
    if (width != 0)
        palette.m_strSizeW = host::Format(L"%d", width);
    if (depth != 0)
        palette.m_strSizeH = host::Format(L"%d", depth);
    state.startTopHeight = state.startTopHeight2 = depth;
    if (auto reference = host::OpenForRead<host::BlockReference>(symbol))
        state.symbolRotationDeg = segment_drag::SegWholeDegrees(reference->RotationRad());
    start = KDuctCore_NearestConnectPoint(symbol, pick);
    state.startPartCount = static_cast<int>(palette.m_routePartIds.size());
    bool sectionPointApplies = false;
    if (state.sectionMode) {
        sectionPointApplies = KDuctCore_ReadRiserSectionData(symbol, palette) != 0;
        palette.m_sizeListsEnabled = false;
    } else {
        KDuctCore_ReadRiserPlanData(symbol, palette);
    }
    const host::Point3d points[] = {pick, start};
    (void)KDuctCore_DrawRoutePreview(kRiserPreviewKind, &data, points, 2, palette);
    RubberBandFrom(data, palette, start);
    // A riser linked to a route piece of the linked document continues that piece there.
    if (host::Document* linked = KDuctCore_LinkedDocumentOfCurrent()) {
        const host::DocumentLock lock(*linked);
        host::Point3d point;
        host::ObjectId object;
        if (KxceComn_GetPlaneLink(symbol, *linked, &point, &object) == 0 &&
            KDuctCore_GetPartKind(object) == kPieceKind) {
            palette.m_planEndId = object;
            if (sectionPointApplies) {
                palette.m_planEndPoint = CSecCtrl::RememberedSectionPoint();
            } else {
                point.x = start.x;
                palette.m_planEndPoint = point;
            }
        }
    }
}

// Start at an elbow or a tee symbol: a free symbol of a plan drawing gets the preview between
// its arms and the route leaves from its position; a joined one, one without arms, or any in a
// section drawing starts at its free point.
void StartOnArmedSymbol(dragdata& data, CKDuctView& palette, const KDuctDragState& state,
                        host::ObjectId symbol, int detail, const host::Point3d& pick,
                        host::Point3d& start)
{
    std::vector<host::Point3d> arms;
    bool joined = false;
    host::Point3d freePoint = pick;
    (void)KDuctCore_GetSymbolArms(symbol, pick, arms, joined, freePoint);
    if (detail == kElbowKind)
        KDuctCore_FillPaletteFromSymbol(symbol, palette, pick);
    host::Point3d position = freePoint;
    if (auto reference = host::OpenForRead<host::BlockReference>(symbol))
        position = reference->Position();
    if (detail == kTeeKind) {
        // The tee's arms come from its block, in block coordinates: shifted to the symbol.
        double a1 = 0.0, a2 = 0.0, a3 = 0.0, a4 = 0.0;
        int otherLines = 0;
        host::Point3d p1, p2, p3;
        arms.clear();
        if (KDuctCore_ReadFittingConnectGeometry(symbol, a1, a2, a3, a4, otherLines, p1, p2, p3,
                                                 0) >= 0) {
            for (const host::Point3d& p : {p1, p2})
                arms.emplace_back(p.x + position.x, p.y + position.y, 0.0);
        }
    }
    if (state.sectionMode || arms.size() < 2 || joined) {
        start = freePoint;
        RubberBandFrom(data, palette, start);
        return;
    }
    const host::Point3d points[] = {arms[0], arms[1]};
    (void)KDuctCore_DrawRoutePreview(detail == kTeeKind ? kTeePreviewKind : kElbowPreviewKind,
                                     &data, points, 2, palette);
    start = position;
    RubberBandFrom(data, palette, start);
}

// In a linked section drawing the part's S401 is the palette height, and the direction text of
// its KX_PLANE record (second item) is chosen in list 265, added when missing; its position gives
// the section letter (1 B, 2 C, 3 D, otherwise A).
void TakeSectionLevelAndDirection(CKDuctView& palette, KDuctDragState& state, host::ObjectId part)
{
    palette.m_strFL = host::Format(L"%d", static_cast<int>(KDuctCore_AttrNumber(part, L"S401")));
    host::StringList plane;
    if (hostutil::ReadXDataStrings(part, L"KX_PLANE", plane) != hostutil::XDataRead::Found ||
        plane.size() < 2)
        return;
    host::StringList& items = palette.m_direction.items;
    auto found = std::find(items.begin(), items.end(), plane[1]);
    if (found == items.end())
        found = items.insert(items.end(), plane[1]);
    palette.m_direction.selection = static_cast<int>(found - items.begin());
    constexpr char kLetters[] = {'A', 'B', 'C', 'D'};
    const int position = palette.m_direction.selection;
    state.sectionLetter = position >= 1 && position <= 3 ? kLetters[position] : 'A';
}

// The start at a located part. kStartTaken with start set, or the refusal's result.
int StartAtPart(dragdata& data, CKDuctView& palette, KDuctDragState& state, host::ObjectId part,
                const host::Point3d& pick, host::Point3d& start)
{
    CDrag& drag = *data.drag;
    palette.m_planEndId = {};
    const int detail = KDuctCore_GetPartKindDetail(part);
    if (state.sectionMode) {
        double snapDeg = 45.0;
        int controlMode = 2;
        if (detail == kPieceKind) {
            const std::vector<host::Point3d> connect = KDuctCore_ConnectPointsOf(part);
            if (connect.size() < 2) {
                drag.locateClear();
                return kStartTaken;
            }
            const int direction =
                segment_drag::SegWholeDegrees(host::AngleOf(connect[0], connect[1]));
            const bool freeEnd = KxceComn_GetRoutePartEnds(part, nullptr, nullptr, &pick, 0) > 0;
            if (direction == 90 || direction == 270 || direction == 0 || direction == 180) {
                const bool vertical = direction == 90 || direction == 270;
                CKDuctView_EnableShapeList(palette, vertical ? 1 : 2);
                snapDeg = freeEnd ? 45.0 : 90.0;
                controlMode = freeEnd ? 2 : 1;
            } else if (!freeEnd) {
                host::Print(tarvo::LoadText(tarvo::res::kLocateVerticalRoute));
                drag.locateClear();
                return kStartTaken;
            }
        }
        if (detail == kEquipmentKind) {
            palette.m_equipmentRiser.selection = 0;  // "無"
            (void)CKDuctView_RelayDragMessage(palette, kKDuctRiserListReset, &data);
        }
        CKDuctView_EnableControls(palette, 0, controlMode);
        drag.DistEnabled(1, snapDeg, 1, 0.0, 0.0, 0, nullptr, 1);
    } else {
        CKDuctView_EnableShapeList(palette, 0);
        KDuctCore_EnableRouteReadout(drag);
        CKDuctView_EnableControls(palette, 0, 0);
    }
    if (palette.m_levelChangeRequest != 0) {
        palette.m_levelChangeRequest = 0;
        state.levelChangeCountdown = state.levelChangeDirection = 0;
    }
    drag.RemoveAll(1);
    state.routeGroup = RuleComn_getGroupID(part, kRouteGroupKind);
    if (!state.sectionMode)
        state.sectionStartPoint = pick;
    state.lastPartKind = KDuctCore_GetPartKind(part);
    if (detail == kEquipmentKind) {
        (void)KDuctCore_FillPaletteFromEquipment(part, palette, data);
        (void)KDuctCore_ReloadPaletteLists(palette);
    } else {
        KDuctCore_FillPaletteFromPart(part, palette, 0, pick);
        KxceComn_SetCurrentFromRoute(part);
        if (detail == kRiserKind)
            (void)KDuctCore_ReloadPaletteSizeLists(palette, 3);
    }
    if (state.sectionMode)
        TakeSectionLevelAndDirection(palette, state, part);
    switch (detail) {
        case kEquipmentKind: {
            state.riserMode = 0;
            state.riserFlag = palette.m_equipmentRiser.selection == 1 ? 1 : 0;
            if (palette.m_equipmentRiser.selection == 2)
                palette.m_equipmentRiser.selection = 0;
            start = KDuctCore_NearestConnectPoint(part, pick);
            state.pendingPreviewKind = kEquipmentPreviewKind;
            state.equipmentStart = true;
            state.equipmentHeight = KDuctCore_AttrNumber(part, L"S401");
            const host::Point3d points[] = {start, pick};
            (void)KDuctCore_DrawRoutePreview(kEquipmentPreviewKind, &data, points, 2, palette);
            RubberBandFrom(data, palette, start);
            break;
        }
        case kPieceKind:
            StartOnPiece(data, palette, state, part, pick, start);
            break;
        case kRiserKind:
            StartOnRiser(data, palette, state, part, pick, start);
            break;
        case kElbowKind:
        case kTeeKind:
            StartOnArmedSymbol(data, palette, state, part, detail, pick, start);
            break;
        case kSymbolArmKind: {
            std::vector<host::Point3d> arms;
            bool joined = false;
            (void)KDuctCore_GetSymbolArms(part, pick, arms, joined, start);
            RubberBandFrom(data, palette, start);
            break;
        }
        default:
            start = KDuctCore_NearestConnectPoint(part, pick);
            RubberBandFrom(data, palette, start);
            break;
    }
    if (detail != kPieceKind)
        state.sideCentre = state.sideLeft = state.sideRight = start;
    palette.m_routePartIds.push_back(part);
    drag.locateClear();
    if (const host::ObjectId group =
            RuleComn_getGroupID(palette.m_routePartIds.back(), kRouteGroupKind);
        !group.IsNull())
        palette.m_routeGroupIds.push_back(group);
    return kStartTaken;
}

// The hand-over to the segment callback.
int CompleteStart(dragdata& data, CKDuctView& palette, KDuctDragState& state,
                  const host::Point3d& start)
{
    state.previousDiameter = state.startDiameter = TextNumber(palette.m_strSizeD);
    state.previousWidth = state.startWidth = TextNumber(palette.m_strSizeW);
    state.previousDepth = state.startDepth = TextNumber(palette.m_strSizeH);
    KDuctCore_TakeShapeSelection(palette);
    ReplaceFirstKDuctRouteCallback(&KDuctCore_RouteSegmentCallback);
    palette.m_dragBasePoint = start;
    data.drag->SetBasePoint(start);
    return kStartTaken;
}

}  // namespace

int KDuctCore_RouteStartCallbackIn(dragdata* drag, host::ObjectIdList& /*routeParts*/,
                                   CKDuctView* palette, int accepted)
{
    if (drag == nullptr || drag->drag == nullptr || palette == nullptr)
        return kStartNotTaken;
    KDuctDragState& state = KDuctDragSetupState().drag;
    state.colourIndex = host::GetVarInt(L"CECOLOR");
    CDrag& dragObject = *drag->drag;
    const int last = dragObject.Length() - 1;
    if (last < 0 || dynamic_cast<host::Line*>(dragObject.At(last)) == nullptr)
        return kStartNotTaken;
    ResetFromPalette(state, *palette);
    const bool located = !drag->locate.ids.empty();
    if (!located && accepted == 0)
        return BeforeFirstPoint(state, *palette);

    state.routeStarted = true;
    const bool section = InLinkedSection();
    host::Point3d point = drag->point;
    if (section && point.y != std::floor(point.y)) {
        point.y = segment_drag::SegRoundHalfAway(point.y);
        drag->point.y = point.y;
    }
    host::Point3d start = point;
    if (located) {
        state.locatedStart = true;
        const host::ObjectId part = drag->locate.ids.front();
        if (KxceComn_CheckEntityLayerLock(part, false) == 1 ||
            (KDuctCore_GetPartKind(part) == kEquipmentKind &&
             KxceComn_CheckLayerLock(nullptr, false) == 1)) {
            dragObject.locateClear();
            return kStartNotTaken;
        }
        state.sectionMode = section;
        TakeStartSizes(*palette, true);
        if (StartAtPart(*drag, *palette, state, part, point, start) != kStartTaken ||
            palette->m_routePartIds.empty() || palette->m_routePartIds.back() != part)
            return kStartTaken;
    } else {
        if (KxceComn_CheckLayerLock(nullptr, false) == 1)
            return kStartNotTaken;
        palette->m_planEndId = {};
        if (section) {
            host::Print(tarvo::LoadText(tarvo::res::kNoNewRouteInSection));
            return kStartTaken;
        }
        CKDuctView_EnableControls(*palette, 0, 0);
        if (auto* band = dynamic_cast<host::Line*>(dragObject.At(last)); band != nullptr) {
            (void)band->SetStart(point);
            (void)band->SetEnd(point);
        }
        state.currentHeight = TextNumber(KDuctCore_GetCenterHeightText(*palette));
        state.sideCentre = state.sideLeft = state.sideRight = point;
        // Its elbows and rises are sized from the palette's sizes.
        TakeStartSizes(*palette, false);
    }
    return CompleteStart(*drag, *palette, state, start);
}

}  // namespace tarvo::duct::flex::route_start

int KDuctCore_RouteStartCallback(dragdata* drag, host::ObjectIdList& routeParts,
                                 CKDuctView* palette, int accepted)
{
    return tarvo::duct::flex::route_start::KDuctCore_RouteStartCallbackIn(drag, routeParts, palette,
                                                                          accepted);
}
