// A route part placed on a section route piece, made again in the plan and cut into both routes.
#include "tarvo/equipment/engine/section_placement.h"

#include "tarvo/common/section/partner_document.h"
#include "tarvo/common/section/plan_links.h"
#include "tarvo/common/routines/number_texts.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/duct/core/angle_routines.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/duct/core/elevation_attrs.h"
#include "tarvo/duct/core/piece_record_reads.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/equipment/engine/duct_section_flags.h"
#include "tarvo/equipment/engine/plan_duct_records.h"
#include "tarvo/equipment/engine/plan_riser_cut.h"
#include "tarvo/equipment/engine/plan_slope_values.h"
#include "tarvo/equipment/engine/plan_symbol_placement.h"
#include "tarvo/equipment/engine/route_insertion.h"
#include "tarvo/equipment/engine/section_accompanying_parts.h"
#include "tarvo/equipment/engine/section_piece_handover.h"
#include "tarvo/equipment/engine/section_placement_rules.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/common/routines/pipe_root.h"
#include "tarvo/pipe/engine/elevation_attrs.h"
#include "tarvo/common/section/section_control.h"

#include "hostutil/xdata.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/string_utils.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/link_kinds.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/db/undo_history.h"
#include "host/editor/command_line.h"
#include "host/editor/document_manager.h"
#include "host/ui/dialogs.h"
#include "host/ui/messages.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace tarvo::equipment {
namespace {

bool IsLiveObject(host::ObjectId id)
{
    return !id.IsNull() && !id.IsErased() && static_cast<bool>(host::OpenForRead<host::DbObject>(id));
}

std::vector<host::Point3d> SectionConnectPoints(host::ObjectId part)
{
    std::vector<host::Point3d> points;
    (void)KxComn_GetConnectPoint(part, points, KXCONECT_LAYER.c_str(), nullptr);
    return points;
}

// Each piece of one drawing with the piece of the other drawing at the same place in its cut.
// The plan side's plane elements: the letter, and the plane's angle on a free plane.
host::StringList PlanSideExtras(const std::wstring& letter, double planeAngleDeg)
{
    host::StringList extras{letter};
    if (letter == L"F")
        extras.push_back(KxceComn_FormatReal(planeAngleDeg, 2));
    return extras;
}

void LinkPiecesBothWays(const host::ObjectIdList& planPieces,
                        const host::ObjectIdList& sectionPieces, const std::wstring& letter,
                        double planeAngleDeg)
{
    const host::StringList extras = PlanSideExtras(letter, planeAngleDeg);
    const std::size_t count = std::min(planPieces.size(), sectionPieces.size());
    for (std::size_t i = 0; i < count; ++i) {
        (void)KxceComn_SetPlane(sectionPieces[i], planPieces[i], &extras, kPlaneLinkApp);
        (void)KxceComn_SetPlane(planPieces[i], sectionPieces[i], nullptr, kPlaneLinkApp);
    }
}

// The plan part takes its own link record (the section part's when none is given) and the
// section part's attribute records with the section part's height as its level, and the plan counterpart's system, class and category items where it has
// them.
constexpr int kPipePlanRecordsKind = 1;
constexpr int kDuctPlanRecordsKind = 2;

void CopyRecordsToPlanPart(host::ObjectId sectionPart, host::ObjectId planPart,
                           host::ObjectId counterpart, double level, const std::wstring& link)
{
    for (const wchar_t* app : {L"KX_LINK", L"KX_ATTR"}) {
        host::StringList records;
        const bool attributes = std::wstring_view(app) == L"KX_ATTR";
        if (!attributes && !link.empty())
            records = {link};
        else if (ApiComn_extractAttributesArrayID(sectionPart, app, &records, false) != 0)
            records.clear();
        // The plan part keeps its link without attributes when the part has no table.
        if (attributes && records.empty()) {
            host::Print(L"\nCSVファイルが見つかりません。\n");
            return;
        }
        if (!records.empty())
            (void)ApiComn_appendAttributesArray(planPart, app, &records, false);
    }
    const std::wstring levelText = KxceComn_FormatReal(level, 2);
    (void)DuctCore_SetEntityAttr(planPart, L"S401", levelText);
    // The part's elevation items follow its level (with elevations shown on routes): a pipe
    // part's through the pipe palette, any other part's through the duct palette.
    int routeKind = 0;
    (void)RootComn_GetBlockRootKind(counterpart, routeKind);
    host::StringList attributes;
    if (ApiComn_extractAttributesArrayID(planPart, L"KX_ATTR", &attributes, false) == 0) {
        if (routeKind == kPipePlanRecordsKind)
            PipeComn_SetElevationFromText(attributes, levelText);
        else
            DuctCore_SetElevationAttrsFromHeight(attributes, levelText);
        (void)ApiComn_appendAttributesArray(planPart, L"KX_ATTR", &attributes, true);
    }
    std::vector<std::wstring> items{L"S501", L"S330"};
    for (int i = 1; i <= 6; ++i)
        items.push_back(host::Format(L"SC%02d", i));
    for (const std::wstring& item : items) {
        std::wstring value;
        DuctCore_GetAttrValue(counterpart, item, value);
        if (!value.empty())
            (void)DuctCore_SetEntityAttr(planPart, item, value);
    }
}

constexpr int kSectionPlanPipeKind = 1;
constexpr int kSectionRoutePieceClass = 1;

double RotationDegOf(host::ObjectId id)
{
    if (auto reference = host::OpenForRead<host::BlockReference>(id))
        return reference->RotationRad() * 180.0 / std::numbers::pi;
    return 0;
}

std::wstring SectionPlacementAttribute(host::ObjectId id, const wchar_t* item)
{
    std::wstring value;
    DuctCore_GetAttrValue(id, item, value);
    return value;
}

// Whether the sloped-section option is on (its text holds "ON").
bool SectionSlopedPartsOption()
{
    return tarvo::ReadOption(L"PARTS_SLOPE_SECTION").find(L"ON") != std::wstring::npos;
}

// The plan part on a sloped plan pipe carries the pipe's slope angle, in degrees.
void AppendPlanPartSlopeAngle(host::ObjectId planPart, double slope)
{
    host::StringList attributes;
    if (ApiComn_extractAttributesArrayID(planPart, L"KX_ATTR", &attributes, false) != 0)
        return;
    const double degrees = std::fabs(std::atan(slope) * 180.0 / std::numbers::pi);
    attributes.push_back(host::Format(L"$3SA|%lf|6|1|99|1|", degrees));
    (void)ApiComn_appendAttributesArray(planPart, L"KX_ATTR", &attributes, false);
}

// The section ends in the order the plan pipe's height asks for: the end whose height lies nearer
// the plan pipe's slope height at its first connection point first.
void OrderSectionEndsByPlanHeight(std::vector<host::Point3d>& sectionEnds, host::ObjectId planPipe)
{
    const std::vector<host::Point3d> planEnds = SectionConnectPoints(planPipe);
    if (sectionEnds.size() < 2 || planEnds.empty())
        return;
    double height = 0;
    (void)CPipeRoot().GetSlopeHeight(planPipe, planEnds.front(), height, nullptr);
    if (std::fabs(sectionEnds[1].y - height) < std::fabs(sectionEnds[0].y - height))
        std::swap(sectionEnds[0], sectionEnds[1]);
}

// Whether the current drawing is a plan (with its section views inside it) rather than a
// section drawing of its own.
bool SectionViewInPlan()
{
    return !CSecCtrl::IsSectionDocument(host::DocumentManager::Get().Current());
}

// The heights at the section piece's two ends: the level of the part met there, or, where that
// has none, the length point's height less half the duct's height.
std::pair<double, double> SectionEndHeights(host::ObjectId sectionPiece,
                                            const std::vector<host::Point3d>& lengthPoints)
{
    int kind = 0;
    (void)RootComn_GetBlockRootKind(sectionPiece, kind);
    const double halfHeight = host::WtoF(SectionPlacementAttribute(sectionPiece, L"S122")) / 2;
    double heights[2] = {0, 0};
    for (std::size_t i = 0; i < 2 && i < lengthPoints.size(); ++i) {
        heights[i] = lengthPoints[i].y - halfHeight;
        host::ObjectIdList met;
        (void)RuleComn_getGroupRootIDs(lengthPoints[i], sectionPiece, met, 0, kind);
        for (const host::ObjectId end : met) {
            const std::wstring level = SectionPlacementAttribute(end, L"S401");
            if (end != sectionPiece && !level.empty()) {
                heights[i] = host::WtoF(level);
                break;
            }
        }
    }
    return {heights[0], heights[1]};
}

// The level of a part at height y on a section view inside a plan, from the drawing scale and the
// section piece's lower length point and end heights.
double SectionViewLevel(host::ObjectId sectionPiece, double y)
{
    std::vector<host::Point3d> lengthPoints;
    (void)KxComn_GetConnectPoint(sectionPiece, lengthPoints, KXLENGTH_LAYER.c_str(), nullptr);
    if (lengthPoints.size() < 2)
        return y;
    double scale = 100;
    (void)KxComn_GetScale(&scale);
    const auto [h1, h2] = SectionEndHeights(sectionPiece, lengthPoints);
    return section::SectionViewLevel(y, lengthPoints[0].y, lengthPoints[1].y, h1, h2,
                                     section::DrawingScaleFactor(scale));
}

// The item key of the list replaced by key + value, or appended.
void SetParameterItem(host::StringList& items, const std::wstring& key, const std::wstring& value)
{
    for (std::wstring& item : items)
        if (item.starts_with(key)) {
            item = key + value;
            return;
        }
    items.push_back(key + value);
}

// A duct fitting made in the plan for one that replaced a section symbol takes the section part's
// parameters with its plan turn and view, and the plan symbol's level (and elevation).
void WriteFittingPlanRecords(host::ObjectId planPart, host::ObjectId sectionPart,
                             host::ObjectId counterpart, double rotationDeg,
                             const std::wstring& viewCode)
{
    host::StringList parameters;
    if (ApiComn_extractAttributesArrayID(sectionPart, L"KX_DUCTPARA", &parameters, false) != 0)
        parameters.clear();
    SetParameterItem(parameters, L"複線角度:",
                     KxComn_RealFormat(DuctCore_Round3(rotationDeg), 0, 0));
    SetParameterItem(parameters, L"VsNo:", viewCode);
    (void)ApiComn_appendAttributesArray(planPart, L"KX_DUCTPARA", &parameters, true);
    const std::wstring level = SectionPlacementAttribute(counterpart, L"S401");
    (void)DuctCore_SetEntityAttr(planPart, L"S401", level);
    if (const std::wstring offset = SectionPlacementAttribute(counterpart, L"SELD");
        !offset.empty())
        (void)DuctCore_SetEntityAttr(
            planPart, L"SELV",
            KxComn_RealFormat(host::WtoF(level) + host::WtoF(offset), -1, 1));
}

// What the plan side of a section placement works from.
struct SectionPlanStep {
    const SectionPlacementRequest& request;
    host::ObjectId counterpart;
    std::wstring letter;
    double planeAngleDeg = 0;
    std::vector<host::Point3d> sectionEnds;
    double sectionPipeSlope = 0;
    host::Point3d partPoint;
    const host::Database* sectionDb = nullptr;
    double planLevel = 0;  // the plan part's S401
    std::pair<double, double> endHeights;  // of the section piece, read before it was cut
    bool viewInPlan = false;  // a section view inside the plan: one drawing, no switch
    int sectionRouteKind = 0;  // read before the section piece was cut
};

// The plan part of a split section part is split in the plan too; without accompanying parts it
// stands alone against the section's.
void MakePlanAccompanyingParts(const SectionPlanStep& step, SectionPlacementResult& result)
{
    // Both sides' accompanying parts are kept in step between two drawings only.
    if (!step.request.makeAccompanyingParts || step.viewInPlan)
        return;
    result.planAccompanying = step.request.makeAccompanyingParts(result.planPart);
    if (result.planAccompanying.empty())
        result.planAccompanying = {result.planPart};
}

// The plan side of a section placement, with the plan current and locked: the plan part is made,
// the plan route cut at it and the pieces linked; a part with accompanying parts is split in the
// plan too.
void PlacePlanSide(const SectionPlanStep& step, SectionPlacementResult& result)
{
    // A section view inside a plan has its plan in the same drawing: no switch, and the part's
    // angle is not turned by the plane.
    const bool viewInPlan = step.viewInPlan;
    std::optional<PartnerDocumentScope> plan;
    if (!viewInPlan) {
        plan.emplace();
        if (!plan->IsOpen()) {
            result.outcome = SectionPlacementOutcome::PlanPartMissing;
            return;
        }
    }
    PlanPartSpec spec;
    spec.viewCode = step.request.viewCode;
    spec.rotationDeg =
        viewInPlan ? step.request.planAngleDeg
                   : section::PlanAngleForPlane(step.request.planAngleDeg, step.letter,
                                                step.planeAngleDeg);
    const bool planRiser = IsPlanRiserSymbol(step.counterpart);
    // On a sloped section pipe the section end nearer the plan pipe's height comes first.
    std::vector<host::Point3d> sectionEnds = step.sectionEnds;
    if (step.sectionPipeSlope != 0)
        OrderSectionEndsByPlanHeight(sectionEnds, step.counterpart);
    std::vector<host::Point3d> counterpartPoints = SectionConnectPoints(step.counterpart);
    // A symbol the part replaced is met where it stands.
    if (step.request.locatedKind == kLocatedSectionSymbolReplaced) {
        if (counterpartPoints.empty())
            counterpartPoints.push_back(tarvo::InsertionPointOf(step.counterpart));
        else
            counterpartPoints.front() = tarvo::InsertionPointOf(step.counterpart);
    }
    const bool planPiece = PipeComn_PgetPartsType(step.counterpart) == kSectionRoutePieceClass;
    // A plan riser or symbol is met where it stands; along a plan piece the plane decides.
    spec.position =
        !planPiece || planRiser
            ? (counterpartPoints.empty() ? tarvo::InsertionPointOf(step.counterpart)
                                         : counterpartPoints.front())
            : PlanPartPosition(step.letter, step.partPoint, sectionEnds, counterpartPoints,
                               step.sectionPipeSlope, step.planeAngleDeg);
    result.planPart =
        step.request.makePlanPart ? step.request.makePlanPart(spec) : host::ObjectId{};
    if (result.planPart.IsNull()) {
        result.outcome = SectionPlacementOutcome::PlanPartMissing;
        return;
    }
    CopyRecordsToPlanPart(result.sectionPart, result.planPart, step.counterpart, step.planLevel,
                          step.request.planLinkText);
    // A section part that was not split into accompanying parts takes the same attribute list.
    host::StringList planAttributes;
    if (result.sectionPart == step.request.sectionPart &&
        ApiComn_extractAttributesArrayID(result.planPart, L"KX_ATTR", &planAttributes, false) ==
            0 &&
        !planAttributes.empty())
        (void)ApiComn_appendAttributesArray(result.sectionPart, L"KX_ATTR", &planAttributes,
                                            true);
    if (step.request.ductFitting && step.sectionRouteKind == kDuctPlanRecordsKind &&
        step.request.locatedKind == kLocatedSectionSymbolReplaced)
        WriteFittingPlanRecords(result.planPart, result.sectionPart, step.counterpart,
                                spec.rotationDeg, step.request.viewCode);
    const host::StringList extras = PlanSideExtras(step.letter, step.planeAngleDeg);
    (void)KxceComn_SetPlane(result.sectionPart, result.planPart, &extras, kPlaneLinkApp);
    (void)KxceComn_SetPlane(result.planPart, result.sectionPart, nullptr, kPlaneLinkApp);

    // The riser steps belong to section drawings.
    if (planRiser && !viewInPlan) {
        PlanRiserCutRequest riserCut;
        riserCut.riser = step.counterpart;
        riserCut.planPart = result.planPart;
        riserCut.sectionPart = result.sectionPart;
        riserCut.sectionPieces = result.sectionPieces;
        if (result.sectionPieces.empty() && step.request.locatedKind == kLocatedSectionPiece)
            riserCut.uncutPiece = step.request.sectionPiece;
        riserCut.planeLetter = step.letter;
        riserCut.viewCode = step.request.viewCode;
        riserCut.planAngleDeg = spec.rotationDeg;
        result.newPlanRiser = CutPlanRiserAtPart(riserCut).newRiser;
        MakePlanAccompanyingParts(step, result);
        result.outcome = SectionPlacementOutcome::Placed;
        return;
    }
    const int sectionRouteKind = step.sectionRouteKind;
    if (!planPiece) {
        PlanSymbolPlacementRequest atSymbol;
        atSymbol.counterpart = step.counterpart;
        atSymbol.planPart = result.planPart;
        atSymbol.sectionPart = result.sectionPart;
        atSymbol.located = step.request.sectionPiece;
        atSymbol.replaced = step.request.locatedKind == kLocatedSectionSymbolReplaced;
        atSymbol.routeKind = sectionRouteKind;
        atSymbol.parallel = result.parallel;
        atSymbol.planeLetter = step.letter;
        atSymbol.planeAngleDeg = step.planeAngleDeg;
        atSymbol.viewCode = step.request.viewCode;
        atSymbol.counterpartPoints = counterpartPoints;
        atSymbol.sectionDb = step.sectionDb;
        result.planPieces = PlacePartAtPlanSymbol(atSymbol).planPieces;
        MakePlanAccompanyingParts(step, result);
        result.outcome = SectionPlacementOutcome::Placed;
        return;
    }
    // A sloped plan pipe takes the section's slope values on its two new pieces; a level one is
    // cut even where the plan part already sits at its end.
    int planRouteKind = 0;
    (void)RootComn_GetBlockRootKind(step.counterpart, planRouteKind);
    const bool planPipe = planRouteKind == kSectionPlanPipeKind;
    const double planSlope = host::WtoF(SectionPlacementAttribute(step.counterpart, L"S402"));
    const bool slopedPlanPipe = planPipe && planSlope != 0;
    PlanSlopeHeights heights;
    if (slopedPlanPipe) {
        heights = ReadPlanSlopeHeights(step.counterpart, result.sectionPart);
        if (SectionSlopedPartsOption())
            AppendPlanPartSlopeAngle(result.planPart, planSlope);
    }
    RouteInsertionRequest planCut;
    planCut.located = step.counterpart;
    planCut.part = result.planPart;
    planCut.locatedKind = kLocatedRoutePiece;
    planCut.skipAttachCheck = planPipe && !slopedPlanPipe;
    result.planPieces = InsertPartIntoRoute(planCut).changed;
    if (slopedPlanPipe)
        result.planPieces = WritePlanSlopeValues(result.planPieces, result.sectionPieces,
                                                 result.planPart, result.sectionPart, heights);
    LinkPiecesBothWays(result.planPieces, result.sectionPieces, step.letter, step.planeAngleDeg);
    // A duct part on a section drawing takes its records from the plan duct beside it.
    if (!step.viewInPlan && sectionRouteKind == kDuctPlanRecordsKind && plan) {
        const host::ObjectId firstSection = result.sectionPieces.empty()
                                                ? step.request.sectionPiece
                                                : result.sectionPieces.front();
        PlanDuctRecordsRequest records;
        records.planDuct =
            IdOfHandleText(plan->Partner()->GetDatabase(), PlaneHandleOf(firstSection));
        records.planPart = result.planPart;
        records.sectionPart = result.sectionPart;
        records.sectionPiece = firstSection;
        records.planPieces = result.planPieces;
        records.categories = step.request.categories;
        records.doubleLine = step.request.doubleLine;
        records.viewType = step.request.viewType;
        records.viewCode = step.request.viewCode;
        records.planAngleDeg = spec.rotationDeg;
        records.planeLetter = step.letter;
        records.endHeight1 = step.endHeights.first;
        records.endHeight2 = step.endHeights.second;
        if (IsLiveObject(records.planDuct) && !IsPlanRiserSymbol(records.planDuct))
            WritePlanDuctRecords(records);
    }
    MakePlanAccompanyingParts(step, result);
    result.outcome = SectionPlacementOutcome::Placed;
}


void EraseSectionMarker(host::ObjectId marker)
{
    if (auto reference = host::OpenForWrite<host::DbObject>(marker))
        (void)reference->Erase();
}

}  // namespace

std::wstring SectionPlaneLetter(host::ObjectId sectionPiece)
{
    const auto strings = hostutil::XDataStrings(sectionPiece, kPlaneLinkApp);
    if (strings && strings->size() > 1 && !(*strings)[1].empty())
        return (*strings)[1];
    return L"A";
}

host::Point3d PlanPartPosition(const std::wstring& planeLetter,
                               const host::Point3d& sectionPartPoint,
                               const std::vector<host::Point3d>& sectionEnds,
                               const std::vector<host::Point3d>& counterpartPoints, double slope,
                               double planeAngleDeg)
{
    if (counterpartPoints.empty())
        return sectionPartPoint;
    host::Point3d point = counterpartPoints.front();
    if (planeLetter == L"A") {
        point.x = sectionPartPoint.x;
    } else if (planeLetter == L"C") {
        point.x = -sectionPartPoint.x;
    } else if (planeLetter == L"B" || planeLetter == L"D") {
        if (counterpartPoints.size() < 2)
            return point;
        const host::Point3d& first = counterpartPoints[0];
        const host::Point3d& second = counterpartPoints[1];
        const bool fromSecond = second.y < first.y;
        point = fromSecond ? second : first;
        const host::Point3d& sectionEnd =
            sectionEnds.empty() ? sectionPartPoint
                                : (fromSecond && sectionEnds.size() >= 2 ? sectionEnds[1]
                                                                         : sectionEnds[0]);
        double along = sectionEnd.DistanceTo(sectionPartPoint);
        if (slope != 0)
            along *= std::fabs(std::cos(std::atan(slope)));
        point.y += along;
    } else {
        point = section::PointOnFreePlane(counterpartPoints.front(), planeAngleDeg,
                                          sectionPartPoint.x);
    }
    return point;
}

double SectionPlaneAngle(host::ObjectId sectionObject)
{
    std::wstring letter;
    double angle = 0;
    DuctCore_GetPlaneItemAngle(sectionObject, letter, &angle);
    return angle;
}

bool PlacedAlongLocated(int locatedKind, host::ObjectId located, host::ObjectId part)
{
    return section::PlacedAlongSectionPiece(locatedKind, RotationDegOf(located),
                                            RotationDegOf(part));
}

// The plan object the section object is linked with handed to read: in the plan drawing (current
// and locked for the call) from a section drawing, in the drawing itself for a section view
// inside a plan. fallback without a live one.
template <class T, class Read>
static T ReadPlanCounterpart(host::ObjectId sectionObject, T fallback, Read read)
{
    const std::wstring planHandle = PlaneHandleOf(sectionObject);
    if (planHandle.empty())
        return fallback;
    std::optional<PartnerDocumentScope> plan;
    const host::Database* planDb = nullptr;
    if (SectionViewInPlan()) {
        if (auto object = host::OpenForRead<host::DbObject>(sectionObject))
            planDb = object->GetDatabase();
    } else {
        plan.emplace();
        if (plan->IsOpen())
            planDb = &plan->Partner()->GetDatabase();
    }
    if (planDb == nullptr)
        return fallback;
    const host::ObjectId counterpart = IdOfHandleText(*planDb, planHandle);
    return IsLiveObject(counterpart) ? read(counterpart) : fallback;
}

bool PlanCounterpartIsPipePiece(host::ObjectId sectionObject)
{
    return ReadPlanCounterpart(sectionObject, false, [](host::ObjectId counterpart) {
    int routeKind = 0;
    (void)RootComn_GetBlockRootKind(counterpart, routeKind);
    return routeKind == kSectionPlanPipeKind &&
           PipeComn_PgetPartsType(counterpart) == kSectionRoutePieceClass;
    });
}

double PlanCounterpartSlope(host::ObjectId sectionPiece)
{
    return ReadPlanCounterpart(sectionPiece, 0.0, [](host::ObjectId counterpart) {
        int routeKind = 0;
        (void)RootComn_GetBlockRootKind(counterpart, routeKind);
        const bool pipePiece =
            routeKind == kSectionPlanPipeKind && !IsPlanRiserSymbol(counterpart);
        return host::WtoF(SectionPlacementAttribute(counterpart, pipePiece ? L"S402" : L"$3SA"));
    });
}

// The section part and its plan twin placed and linked (without the marker's upkeep).
static SectionPlacementResult PlaceSectionPartOnBothSides(const SectionPlacementRequest& request)
{
    SectionPlacementResult result;
    if (request.sectionPiece.IsNull() || request.sectionPart.IsNull())
        return result;
    const std::wstring planHandle = PlaneHandleOf(request.sectionPiece);
    if (planHandle.empty())
        return result;
    const host::ObjectId counterpart = ReadPlanCounterpart(
        request.sectionPiece, host::ObjectId{}, [](host::ObjectId found) { return found; });
    if (counterpart.IsNull())
        return result;
    const std::wstring letter = SectionPlaneLetter(request.sectionPiece);
    std::vector<host::Point3d> sectionEnds = SectionConnectPoints(request.sectionPiece);
    int sectionRouteKind = 0;
    (void)RootComn_GetBlockRootKind(request.sectionPiece, sectionRouteKind);
    const double sectionPipeSlope =
        sectionRouteKind == kSectionPlanPipeKind
            ? host::WtoF(SectionPlacementAttribute(request.sectionPiece, L"S402"))
            : 0.0;
    const host::Point3d partPoint = tarvo::InsertionPointOf(request.sectionPart);

    const double planeAngle = SectionPlaneAngle(request.sectionPiece);
    // The section piece's heights are read before it is cut.
    const bool viewInPlan = SectionViewInPlan();
    // Read while the section piece is whole: the accompanying parts sit on a sloped plan route.
    const bool onSlope =
        SectionSlopedPartsOption() && PlanCounterpartSlope(request.sectionPiece) != 0;
    const double planLevel =
        viewInPlan ? SectionViewLevel(request.sectionPiece, partPoint.y) : partPoint.y;
    std::vector<host::Point3d> lengthPoints;
    host::ObjectId measuredPiece = request.sectionPiece;
    (void)KxComn_GetConnectPoint(measuredPiece, lengthPoints, KXLENGTH_LAYER.c_str(), nullptr);
    const std::pair<double, double> endHeights =
        SectionEndHeights(request.sectionPiece, lengthPoints);
    result.parallel =
        PlacedAlongLocated(request.locatedKind, request.sectionPiece, request.sectionPart);
    // A route symbol of the section was kept or replaced by the route-symbol steps already; a
    // section piece is cut here.
    if (request.locatedKind == kLocatedSectionPiece) {
        const SectionPieceHandover handover = ReadSectionPieceHandover(request.sectionPiece);
        RouteInsertionRequest sectionCut;
        sectionCut.located = request.sectionPiece;
        sectionCut.part = request.sectionPart;
        sectionCut.locatedKind = kLocatedRoutePiece;
        sectionCut.inSectionDrawing = true;
        // A section duct is rebuilt as the section shows it.
        const DuctSectionFlagsScope sectionView(true, true);
        result.sectionPieces = InsertPartIntoRoute(sectionCut).changed;
        HandOverToNewSectionPieces(handover, result.sectionPieces, request.sectionPart);
    }
    // A part with accompanying parts is split; the first of them stands for it from here on.
    result.sectionPart = request.sectionPart;
    if (request.makeAccompanyingParts) {
        result.sectionAccompanying = request.makeAccompanyingParts(request.sectionPart);
        if (!result.sectionAccompanying.empty())
            result.sectionPart = result.sectionAccompanying.front();
    }
    host::Database* sectionDb = nullptr;
    if (auto piece = host::OpenForRead<host::DbObject>(request.sectionPiece))
        sectionDb = piece->GetDatabase();
    SectionPlanStep step{request,          counterpart, letter,   planeAngle, sectionEnds,
                         sectionPipeSlope, partPoint,   sectionDb,  planLevel,
                         endHeights,       viewInPlan,  sectionRouteKind};
    PlacePlanSide(step, result);
    if (result.outcome != SectionPlacementOutcome::Placed || !request.makeAccompanyingParts ||
        viewInPlan)
        return result;
    // Both sides' accompanying parts are paired and linked once the section is current again.
    AccompanyingPartsPairing pairing;
    pairing.sectionItems = result.sectionAccompanying.empty()
                               ? host::ObjectIdList{result.sectionPart}
                               : result.sectionAccompanying;
    pairing.planItems = result.planAccompanying;
    pairing.planeLetter = letter;
    pairing.planeAngleDeg = planeAngle;
    pairing.onSlope = onSlope;
    const AccompanyingPartsPaired paired = PairAccompanyingParts(pairing);
    if (!paired.pairs.empty()) {
        result.sectionAccompanying.clear();
        result.planAccompanying.clear();
        for (const auto& [sectionItem, planItem] : paired.pairs) {
            result.sectionAccompanying.push_back(sectionItem);
            result.planAccompanying.push_back(planItem);
        }
        AccompanyingRiserFit fit;
        fit.sectionItems = result.sectionAccompanying;
        fit.sectionPiece =
            result.sectionPieces.empty() ? request.sectionPiece : result.sectionPieces.front();
        fit.sectionPart = result.sectionPart;
        fit.partSplit = result.sectionPart != request.sectionPart;
        FitPlanRiserToAccompanyingParts(fit);
    }
    return result;
}

SectionPlacementResult PlaceRoutePartOnSection(const SectionPlacementRequest& request)
{
    SectionPlacementResult result = PlaceSectionPartOnBothSides(request);
    // The empty marker of a replaced section symbol only carried its records this far; a
    // placement taken back to its mark brings the symbol back itself.
    if (request.locatedKind == kLocatedSectionSymbolReplaced &&
        result.outcome != SectionPlacementOutcome::PlanPartMissing)
        EraseSectionMarker(request.sectionPiece);
    return result;
}

void TakeBackPlacementWithoutPlanView(host::Database& sectionDb, const std::wstring& viewCode)
{
    (void)host::ShowMessageBox(host::WindowHandle{},
                               host::Format(L"視方向:%sの部品が見つかりません。", viewCode.c_str()),
                               L"", host::MessageBoxButtons::Ok, host::MessageBoxIcon::Error);
    (void)host::UndoBackToMark(sectionDb);
}

}  // namespace tarvo::equipment
