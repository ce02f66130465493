// The route start by the kind of the located object: equipment, elbow, tee, cross, riser and
// hopper symbols and other parts; the sloped straight piece, the initial angle and the
// relocation attributes.
#include "tarvo/duct/route/route_start_steps.h"

#include "tarvo/common/resources.h"
#include "tarvo/common/section/direction_code.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/routines/connection_queries.h"
#include "tarvo/common/routines/palette_routines.h"
#include "tarvo/common/windows/drawing_aid_dialog.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/duct/core/connection_points.h"
#include "tarvo/duct/core/duct_record_readers.h"
#include "tarvo/duct/core/linked_doc_ops.h"
#include "tarvo/duct/core/para_readers.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/core/part_record_readers.h"
#include "tarvo/duct/core/plane_document_frame.h"
#include "tarvo/duct/drag/drag_piece_pair.h"
#include "tarvo/duct/fitting/fitting_connect_geometry.h"
#include "tarvo/duct/linked/section_link_helpers.h"
#include "tarvo/duct/core/branch_take_over.h"
#include "tarvo/duct/state/duct_palette_model.h"
#include "tarvo/duct/state/duct_route_height.h"
#include "tarvo/duct/piece/route_start_attrs.h"
#include "tarvo/duct/preview/route_preview.h"
#include "tarvo/duct/route/route_start.h"
#include "tarvo/duct/route/route_start_links.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/state/duct_palette_state.h"
#include "tarvo/duct/core/fitting_para_reads.h"

#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/points_angles.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/route_line_blocks.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/editor/command_line.h"
#include "host/ui/message.h"

#include <cmath>
#include <string>
#include <vector>

namespace tarvo::duct {

host::StringList& RouteStartAttrRows()
{
    static host::StringList rows;
    return rows;
}

namespace {

constexpr int kStartPaletteKind = 2;
constexpr int kEquipmentPreview = 16;
constexpr int kElbowBranchPreview = 2;
constexpr int kTeeCrossPreview = 3;
constexpr int kRiserSymbolPreview = 18;
constexpr int kHopperBranchPreview = 25;
constexpr int kRisingSlopePreview = 12;
constexpr int kFallingSlopePreview = 13;

double StartNumber(const std::wstring& text)
{
    return host::WtoF(text.c_str());
}

std::wstring StartAttr(host::ObjectId id, const wchar_t* item)
{
    std::wstring value;
    DuctCore_GetAttrValue(id, item, value);
    return value;
}

host::Point3d StartPositionOf(host::ObjectId id)
{
    if (auto reference = host::OpenForRead<host::BlockReference>(id))
        return reference->Position();
    return {};
}

std::vector<host::Point3d> StartMarksOf(host::ObjectId part, const std::wstring& layer)
{
    std::vector<host::Point3d> points;
    (void)KxComn_GetConnectPoint(part, points, layer.c_str(), nullptr);
    return points;
}

bool RvmVariant()
{
    return ReadSetting(L"CUSTOM", L"CUSTOMNAME") == L"RVM";
}

// How the located part is joined: its connection points, the free ones, the one picked.
struct Joined {
    int pointCount = 0;
    std::vector<host::Point3d> points;
    int freeCount = -1;
    host::Point3d chosen;
    bool grouped() const { return freeCount >= 0; }
};

Joined JoinedOf(const RouteStartCall& call)
{
    Joined joined;
    (void)DuctCore_GetConnectedGroups(call.object, call.point, joined.pointCount, joined.points,
                                      joined.freeCount, joined.chosen);
    return joined;
}

void SegmentAt(RouteStartCall& call, const host::Point3d& w)
{
    (void)DuctCore_MakeDragLine(w, w, &call.data, &call.palette);
}

}  // namespace

void TakeRelocationAttrs(RouteStartCall& call, int mode)
{
    host::StringList& rows = RouteStartAttrRows();
    rows.clear();
    DuctCore_BuildRouteRelocateAttrs(kStartPaletteKind, mode, call.object, rows);
    for (const tarvo::duct::DuctPaletteField field :
         {tarvo::duct::DuctPaletteField::Width, tarvo::duct::DuctPaletteField::Height,
          tarvo::duct::DuctPaletteField::Diameter, tarvo::duct::DuctPaletteField::FL})
        call.palette.TakeFieldChange(field);
}

int StartOnEquipment(RouteStartCall& call, host::Point3d& w)
{
    DuctRouteState& route = call.route;
    if (route.RiserChoice == 1)
        route.EquipmentRiserStart = 1;
    else if (route.RiserChoice == 2)
        call.palette.SelectFieldRow(tarvo::duct::DuctPaletteField::Riser, 0);
    host::ObjectId part = call.object;
    host::Point3d cursor = call.point;
    if (KxComn_GetNearConnectPoint(part, cursor, w, nullptr) != 0)
        w = call.point;
    if (StartNumber(StartAttr(call.object, L"SEVN")) != 0.0)
        route.EvenConnectPoint = call.point;
    route.PreviewKind = kEquipmentPreview;
    route.FittingStartHeight = DuctCore_GetLevelS401(call.object);
    (void)DuctCore_DrawRoutePreview(kEquipmentPreview, &call.drag, w, call.point, {}, {}, {},
                                    &call.palette);
    SegmentAt(call, w);
    TakeEquipmentLink(call);
    host::StringList& rows = RouteStartAttrRows();
    rows.clear();
    DuctCore_BuildRouteStartAttrs(kStartPaletteKind, rows);
    return kStartTaken;
}

int StartOnElbow(RouteStartCall& call, host::Point3d& w)
{
    const Joined joined = JoinedOf(call);
    w = StartPositionOf(call.object);
    if (joined.points.size() >= 2)
        DuctCore_TakeArmSizeIntoPalette(&call.palette, w, joined.points[0], joined.points[1],
                                        call.point);
    if (!call.section && joined.grouped() && joined.freeCount == 0 && joined.points.size() >= 2) {
        // A branch from the elbow joined at both ends, which becomes a tee.
        call.route.PreviewKind = kElbowBranchPreview;
        (void)DuctCore_DrawRoutePreview(kElbowBranchPreview, &call.drag, w, joined.points[0],
                                        joined.points[1], call.point, {}, &call.palette);
    } else {
        w = joined.chosen;
    }
    SegmentAt(call, w);
    TakeRelocationAttrs(call, 1);
    return kStartTaken;
}

int StartOnTee(RouteStartCall& call, host::Point3d& w)
{
    const Joined joined = JoinedOf(call);
    w = StartPositionOf(call.object);
    double arm1 = 0.0, arm2 = 0.0, arm3 = 0.0, fourth = 0.0;
    int extraLines = 0;
    host::Point3d p1, p2, p3;
    const bool geometry = DuctCore_ReadFittingConnectGeometry(call.object, arm1, arm2, arm3,
                                                              fourth, extraLines, p1, p2, p3,
                                                              0) >= 0;
    if (!call.section && joined.grouped() && joined.freeCount == 0 && geometry) {
        // A branch from the tee, which becomes a cross.
        call.route.PreviewKind = kTeeCrossPreview;
        (void)DuctCore_DrawRoutePreview(kTeeCrossPreview, &call.drag, w, p1, p2, p3, call.point,
                                        &call.palette);
    } else {
        w = joined.chosen;
    }
    SegmentAt(call, w);
    TakeRelocationAttrs(call, 1);
    return kStartTaken;
}

int StartOnCross(RouteStartCall& call, host::Point3d& w)
{
    w = JoinedOf(call).chosen;
    SegmentAt(call, w);
    TakeRelocationAttrs(call, 1);
    return kStartTaken;
}

int StartOnRiserSymbol(RouteStartCall& call, host::Point3d& w)
{
    DuctRouteState& route = call.route;
    const Joined joined = JoinedOf(call);
    const bool alone = !joined.grouped() || joined.freeCount == joined.pointCount;
    if (alone) {
        // A symbol standing alone takes its level from the route drawn from it.
        DuctCore_SetAttrValue(call.object, L"S401", L"");
        if (RvmVariant() || DuctOptions().elRoute)
            DuctCore_SetAttrValue(call.object, L"SELV", L"");
        DuctCore_SetAttrValue(call.object, L"S304", L"-");
    }
    // A route drawn from a riser symbol runs on its centre, without a fitting guide.
    call.palette.m_nBranchMode = 0;
    DuctPaletteGlobals().guideIndex = -1;
    DuctPaletteGlobals().riserSymbolStart = 1;
    int shape = 0;
    double width = 0.0, depth = 0.0, diameter = 0.0, level = 0.0;
    (void)DuctCore_GetRouteShapeSize(call.object, shape, width, depth, diameter, level);
    const auto whole = [](double value) {
        return std::to_wstring(static_cast<long long>(value));
    };
    if (diameter != 0.0) {
        route.PieceDiameter = diameter;
        call.palette.m_strSizeD = whole(diameter);
        call.palette.SelectSizeCombo(0);
    }
    if (width != 0.0) {
        route.PieceWidth = width;
        call.palette.m_strSizeW = whole(width);
        call.palette.SelectSizeCombo(1);
    }
    if (depth != 0.0) {
        route.PieceDepth = depth;
        call.palette.m_strSizeH = whole(depth);
        call.palette.SelectSizeCombo(2);
    }
    call.palette.SelectHeightCombo();
    route.StartSymbolDepth = StartNumber(StartAttr(call.object, L"S122"));
    route.StartSymbolRotation = std::round(GetBlockRotationDegrees(call.object) * 1000.0) / 1000.0;
    route.StartSymbolCount = static_cast<int>(call.routeObjects.size());
    bool useStoredPoint = false;
    if (call.section) {
        useStoredPoint = DuctCore_TakeRiserSideFromLink(call.object, &call.palette) != 0;
        route.SectionDirection = SectionDirectionOf(call.palette);
        for (const tarvo::duct::DuctPaletteField field :
             {tarvo::duct::DuctPaletteField::Width, tarvo::duct::DuctPaletteField::Height,
              tarvo::duct::DuctPaletteField::Diameter})
            call.palette.EnableField(field, false);
    } else {
        (void)DuctCore_TakeRiserHeightFromLink(call.object, &call.palette);
    }
    route.PreviewKind = kRiserSymbolPreview;
    w = joined.chosen;
    (void)DuctCore_DrawRoutePreview(kRiserSymbolPreview, &call.drag, w, call.point, {}, {}, {},
                                    &call.palette);
    SegmentAt(call, w);
    TakeRiserSymbolLink(call, w, useStoredPoint);
    TakeRelocationAttrs(call, 0);
    return kStartTaken;
}

bool HopperStartsItsOwnWay(const RouteStartCall& call)
{
    const bool enabled = RvmVariant() || ReadOption(L"KATABUNNKIFROMHOPPER") == L"ON";
    return enabled && DuctCore_IsRoundShape(call.object) == 0;
}

int StartOnHopper(RouteStartCall& call, host::Point3d& w)
{
    DuctRouteState& route = call.route;
    const Joined joined = JoinedOf(call);
    w = StartPositionOf(call.object);
    if (joined.points.size() == 2) {
        // Whether anything is joined at each end: an end is free when the nearest-free choice
        // lands on it while other ends are joined.
        const bool bothFree = joined.freeCount == 2;
        const bool bothJoined = joined.grouped() && joined.freeCount == 0;
        const host::Point3d& nearer = joined.points[0].DistanceTo(call.point) <=
                                              joined.points[1].DistanceTo(call.point)
                                          ? joined.points[0]
                                          : joined.points[1];
        if (call.section) {
            w = bothJoined ? w : bothFree ? nearer : joined.chosen;
        } else if (bothJoined) {
            route.JoinedHeight = DuctCore_GetLevelS401(call.object);
            call.palette.SetShapePicture(3);
            route.DragMode = 1;
            route.HopperBranch = 1;
            route.PreviewKind = kHopperBranchPreview;
            (void)DuctCore_DrawRoutePreview(kHopperBranchPreview, &call.drag, call.point,
                                            joined.points[0], joined.points[1], {}, {},
                                            &call.palette);
            route.HopperBranchPoint1 = joined.points[0];
            route.HopperBranchPoint2 = joined.points[1];
        } else {
            w = bothFree ? nearer : joined.chosen;
        }
    }
    SegmentAt(call, w);
    if (call.section)
        TakeRelocationAttrs(call, 1);
    return kStartTaken;
}

int StartOnOtherPart(RouteStartCall& call, host::Point3d& w)
{
    host::ObjectId part = call.object;
    host::Point3d cursor = call.point;
    if (KxComn_GetNearConnectPoint(part, cursor, w, nullptr) != 0)
        w = call.point;
    SegmentAt(call, w);
    TakeRelocationAttrs(call, 1);
    return kStartTaken;
}

namespace {

constexpr double kDefaultSnapAngle = 45.0;
constexpr int kDistanceDisplayMode = 1;
constexpr double kDistanceStep = 50.0;

// The duct entry of the drawing aids' correction angles (pipe, duct, wiring).
double DuctSnapAngle()
{
    return DrawingAidValues().angles[1];
}

double SectionSnapAngle()
{
    if (!RvmVariant())
        return kDefaultSnapAngle;
    if (const double angle = StartNumber(ReadOption(L"SECTIONOPTIONANGLE")); angle != 0.0)
        return angle;
    return DuctSnapAngle();
}

void SetSwitch(tarvo::duct::DuctPaletteModel& palette, tarvo::duct::DuctPaletteField field,
               bool checked, const std::wstring* label, bool enabled)
{
    palette.CheckField(field, checked);
    if (label != nullptr)
        palette.SetFieldText(field, *label);
    palette.EnableField(field, enabled);
}

}  // namespace

int TakeSectionStart(RouteStartCall& call, bool& goOn)
{
    goOn = false;
    DuctRouteState& route = call.route;
    if (const auto plane = hostutil::XDataStrings(call.object, L"KX_PLANE");
        plane && plane->size() >= 3)
        route.BaseAngle = StartNumber((*plane)[2]);
    double snap = kDefaultSnapAngle;
    int mode = 2;
    const int kind = DuctCore_GetPartKind(call.object);
    if (kind == 1) {
        const std::vector<host::Point3d> ends = StartMarksOf(call.object, KXCONECT_LAYER);
        if (ends.size() < 2) {
            call.drag.locateClear();
            return kStartTaken;
        }
        const int direction = static_cast<int>(
            std::lround(KXComn_AngleAptitude(RootComn_Get2PointAngle(ends[1], ends[0])))) % 360;
        const host::Point3d cursor = call.point;
        host::Point3d end;
        const bool endsFound = KxceComn_GetRoutePartEnds(call.object, &end, nullptr, &cursor, 2) > 0;
        if (direction % 90 == 0) {
            call.palette.SetShapePicture(direction % 180 == 90 ? 1 : 2);
            mode = endsFound ? 2 : 1;
            if (!endsFound)
                snap = RvmVariant() ? SectionSnapAngle() : 90.0;
        } else if (!endsFound) {
            host::Print(LoadText(res::kLocateVerticalRoute));
            call.drag.locateClear();
            return kStartTaken;
        }
    } else if (kind == 0) {
        call.palette.SelectFieldRow(tarvo::duct::DuctPaletteField::Riser,
                                    call.palette.FindFieldRow(tarvo::duct::DuctPaletteField::Riser,
                                                              LoadText(res::kRiserNone)));
        call.palette.RequestRouteStyleRefresh();
    }
    if (kind != 1 || mode == 2)
        snap = SectionSnapAngle();
    route.SectionStart = 1;
    call.palette.EnableControls(0, mode);
    call.drag.DistEnabled(1, snap, kDistanceDisplayMode, kDistanceStep, kDistanceStep, 0, nullptr,
                          1);
    const std::wstring hopperElbow = LoadText(res::kSectionHopperElbowLabel);
    const std::wstring elbowKind = LoadText(res::kSectionElbowKindLabel);
    SetSwitch(call.palette, tarvo::duct::DuctPaletteField::HopperElbow, true, &hopperElbow, false);
    SetSwitch(call.palette, tarvo::duct::DuctPaletteField::ElbowKind, true, &elbowKind, false);
    goOn = true;
    return kStartTaken;
}

void TakePlanStart(RouteStartCall& call)
{
    call.drag.DistEnabled(1, DuctSnapAngle(), kDistanceDisplayMode, kDistanceStep, kDistanceStep,
                          0, nullptr, 1);
    call.palette.SetShapePicture(call.route.RectangularShape != 0 ? 1 : 0);
    call.palette.EnableControls(0, 0);
    call.palette.EnableField(tarvo::duct::DuctPaletteField::HopperElbow, true);
    call.palette.EnableField(tarvo::duct::DuctPaletteField::ElbowKind, true);
}

namespace {

constexpr double kAssumedPlanLevel = 4000.0;
constexpr double kAssumedPlanLength = -5200.0;

// The double-line angle turned for the section direction "B", "C" or "D".
double TurnedForDirection(double angleDeg, const std::wstring& direction)
{
    const double turn = direction == L"B" ? 90.0 : direction == L"C" ? 180.0
                        : direction == L"D" ? 270.0 : 0.0;
    return KXComn_AngleAptitude(angleDeg + turn);
}

bool IsQuarter(double angleDeg, double quarter)
{
    return std::fabs(KXComn_AngleAptitude(angleDeg) - quarter) < 1e-6;
}

}  // namespace

void TakeSectionLevelAndDirection(RouteStartCall& call)
{
    std::wstring level;
    (void)DuctCore_GetLevelS401(call.object, &level);
    DuctCore_SetHeightCombo(level, &call.palette);
    if (const auto plane = hostutil::XDataStrings(call.object, L"KX_PLANE");
        plane && plane->size() >= 2)
        SelectSectionDirection(call.palette, (*plane)[1]);
    call.route.SectionDirection = SectionDirectionOf(call.palette);
    if (call.route.SectionDirection == L"F")
        call.palette.ResetBaseAngleText();
}

void TakeSectionVerticalPiece(RouteStartCall& call)
{
    DuctRouteState& route = call.route;
    DuctCore_ClearSlope(call.object);
    std::wstring direction;
    direction = tarvo::DirectionCodeOf(
        call.palette.FieldText(tarvo::duct::DuctPaletteField::ViewDirection));
    route.SectionDirection = direction;
    std::wstring single;
    (void)DuctCore_GetPartParaValue(call.object, L"単独配置:", single);
    route.SectionSingle = static_cast<int>(StartNumber(single));

    host::ObjectId planBlock;
    const bool hasPlan = DuctCore_GetPlaneId(call.object, planBlock) == 0 && !planBlock.IsNull();
    double angle = 0.0;
    bool planWithoutLevel = false;
    double floor = 0.0;
    {
        // The plan block is read under its document's lock, released before the writes, which
        // take the document themselves.
        const PlaneDocumentFrame plan(hasPlan ? LinkedDocumentOfCurrent() : nullptr,
                                      PlaneDocumentFrame::Mode::LockOnly);
        if (DuctCore_GetDoubleLineAngle(call.object, angle) != 0 && plan.IsOpen())
            (void)DuctCore_GetDoubleLineAngle(planBlock, angle);
        if (plan.IsOpen()) {
            planWithoutLevel = StartAttr(planBlock, L"S401").empty();
            floor = StartNumber(StartAttr(planBlock, L"SELV")) -
                    StartNumber(StartAttr(planBlock, L"S401"));
        }
    }
    angle = TurnedForDirection(angle, direction);
    const bool across = IsQuarter(angle, 90.0) || IsQuarter(angle, 270.0);
    route.SectionFlip = route.SectionSingle == 0 ? (across ? 1 : 0) : (across ? 0 : 1);
    if (!planWithoutLevel)
        return;
    // The plan block lies in the plan, which is made current for the writes.
    const PlaneDocumentFrame plan(LinkedDocumentOfCurrent(), PlaneDocumentFrame::Mode::MakeCurrent);
    if (!plan.IsOpen())
        return;
    const auto whole = [](double value) { return std::to_wstring(std::lround(value)); };
    DuctCore_SetAttrValue(planBlock, L"S401", whole(kAssumedPlanLevel));
    if (RvmVariant() || DuctOptions().elRoute)
        DuctCore_SetAttrValue(planBlock, L"SELV", whole(kAssumedPlanLevel + floor));
    DuctCore_SetAttrValue(planBlock, L"S304", whole(kAssumedPlanLength));
}

void TakeSlopedStart(RouteStartCall& call, const host::Point3d& w)
{
    DuctRouteState& route = call.route;
    const double slope = StartNumber(StartAttr(call.object, L"S402"));
    if (slope == 0.0 || route.SectionStart != 0 || hostutil::HasXData(call.object, L"KX_ROTATE3D"))
        return;
    double length = StartNumber(StartAttr(call.object, L"S304"));
    const std::vector<host::Point3d> lengthPoints = StartMarksOf(call.object, KXLENGTH_LAYER);
    if (length == 0.0 && lengthPoints.size() >= 2)
        length = lengthPoints[0].DistanceTo(lengthPoints[1]);
    const std::vector<host::Point3d> ends = StartMarksOf(call.object, KXCONECT_LAYER);
    host::Point3d farEnd;
    bool downward = false;
    if (ends.size() >= 2) {
        const bool firstNearer = ends[0].DistanceTo(w) <= ends[1].DistanceTo(w);
        farEnd = firstNearer ? ends[1] : ends[0];
        downward = firstNearer ? slope > 0.0 : slope <= 0.0;
    }
    route.PreviewKind = downward ? kFallingSlopePreview : kRisingSlopePreview;
    route.RiseMode = downward ? 2 : 1;
    call.palette.m_nLevelChange = route.RiseMode;  // its "45°DOWN" or "45°UP" button
    if (ends.size() >= 2)
        TakeSlopedFarEnd(call, farEnd);
    const double height = DuctCore_GetLevelS401(call.object) + length * 0.5 * slope;
    route.SlopeStartHeight = static_cast<int>(std::trunc(height));
    route.RiseActive = 1;
    (void)DuctCore_DrawRoutePreview(route.PreviewKind, &call.drag, farEnd, call.point, {}, {}, {},
                                    &call.palette);
    const std::wstring text = std::to_wstring(route.SlopeStartHeight);
    DuctCore_SetHeightCombo(text, &call.palette);
    call.palette.m_strFL = text;
    call.palette.m_strRiseHeight = text;
    route.CurrentHeight = route.SlopeStartHeight;
}

void TakeInitialAngle(RouteStartCall& call)
{
    if (ReadOption(L"ROUTE_INITANGLE") != L"ON")
        return;
    host::Point3d start;
    host::Point3d end;
    if (RuleComn_rootPoint(call.object, start, end, false) != 0)
        return;
    call.drag.SetBaseAngle(RootComn_Get2PointAngle(end, start));
}

}  // namespace tarvo::duct
