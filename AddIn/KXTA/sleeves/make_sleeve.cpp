/*
 * Places sleeves on a picked beam, one per cycle, until the user cancels or a step fails. A cycle
 * takes its position either from a route piece, which also fills the dialog, or from a reference
 * line and a distance; after the first sleeve from a line, later distances are measured onward
 * from the last sleeve. Both ways cross a plan line with the beam's edges and end in the same
 * drawing step, which reads the dialog again so that the user's latest values count. The beam is
 * chosen once and shared by the cycles.
 */
#include "AddIn/KXTA/sleeves/make_sleeve.h"

#include "AddIn/KXTA/app/main_plugin.h"
#include "AddIn/KXTA/app/module_state.h"
#include "AddIn/KXTA/app/strings.h"
#include "AddIn/KXTA/checks/beam_pick.h"
#include "AddIn/KXTA/geom/plan_geometry.h"
#include "AddIn/KXTA/records/main_plugin_queries.h"
#include "AddIn/KXTA/records/route_geometry.h"
#include "AddIn/KXTA/records/route_piece.h"
#include "AddIn/KXTA/sleeves/sleeve_block.h"
#include "AddIn/KXTA/sleeves/sleeve_tag.h"
#include "AddIn/KXTA/ui/sleeve_info_dialog.h"
#include "AddIn/KXTA/util/drawing_utilities.h"
#include "AddIn/KXTA/util/sleeve_drawing.h"
#include "aecutil/aec_objects.h"
#include "kxcomn/data/settings.h"

#include "host/base/format.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/polyline.h"
#include "host/db/entities/xline.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/editor/command_line.h"
#include "host/editor/prompts.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace kxta {

namespace {

// Distances below this leave the route at its crossings with the beam instead of building a new
// one beside the line.
constexpr double kSmallDistance = 0.5;
// Stands in for the floor height when no floor information is found.
constexpr double kDefaultFloorHeight = 4000.0;

// What a reference-or-route pick took.
struct PickedReference {
    // Either the picked entity itself or, for a route piece hit through a member, the block that
    // contains it.
    host::ObjectId id;
    host::Point3d point;
    host::Matrix3d nested;    // the nested pick's transform
    host::Matrix3d external;  // the external reference's block transform
    bool inExternal = false;
};

enum class PickedKind { Line, Route, Other };

bool IsReferenceLine(const host::Entity& entity)
{
    return dynamic_cast<const host::Line*>(&entity) != nullptr ||
           dynamic_cast<const host::Polyline*>(&entity) != nullptr ||
           dynamic_cast<const host::Xline*>(&entity) != nullptr;
}

// The acceptance rule of a pick: a reference line, or a route piece of a pipe, duct or rack that
// is not a raceway.
bool Acceptable(host::ObjectId id)
{
    {
        auto entity = host::OpenForRead<host::Entity>(id);
        if (!entity)
            return false;
        if (IsReferenceLine(*entity))
            return true;
        if (!host::OpenForRead<host::BlockReference>(id))
            return false;
    }
    // The entity opened above is closed by now, as its scope has ended. The root kind is looked up
    // by id, and kinds other than 1, 2 and 4 are refused.
    const int kind = GetRootKind(id);
    if (kind != 1 && kind != 2 && kind != 4)
        return false;
    std::wstring name;
    (void)GetRouteKindName(id, name);
    // A route kind name beginning with "RBS-" marks a raceway; rfind from position 0 tests just
    // the start of the name.
    return name.rfind(L"RBS-", 0) != 0;
}

// A pick that hits nothing is asked again; the loop ends on a pick or a cancel. What was hit is
// not judged here, so the caller checks the kind.
int PickReferenceOrRoute(PickedReference& picked)
{
    for (;;) {
        const host::Answer<host::NestedPick> pick =
            host::PickNested({.prompt = LoadText(res::kPickReferenceOrRoute)});
        if (pick.status == host::Status::Cancel)
            return kPickCancel;
        if (pick.status != host::Status::Normal)
            continue;
        // Clears the external flag and transform of an earlier pick, which would otherwise be
        // applied to a piece in the current drawing.
        picked = PickedReference{};
        picked.point = pick.value.point;
        picked.nested = pick.value.xform;
        picked.id = pick.value.entity;
        if (!pick.value.containers.empty()) {
            // The last container is the outermost one, the reference that stands directly in the
            // current drawing.
            const host::ObjectId outer = pick.value.containers.back();
            if (auto reference = host::OpenForRead<host::BlockReference>(outer)) {
                auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
                if (block && block->IsFromExternalReference()) {
                    picked.inExternal = true;
                    picked.external = reference->BlockTransform();
                }
            }
            if (Acceptable(outer))
                picked.id = outer;  // a route piece picked through one of its members
        }
        return kPickNormal;
    }
}

// Route here means just a block reference; the caller has to add the acceptance test before
// treating it as a route piece.
PickedKind KindOf(host::ObjectId id)
{
    auto entity = host::OpenForRead<host::Entity>(id);
    if (!entity)
        return PickedKind::Other;
    if (IsReferenceLine(*entity))
        return PickedKind::Line;
    return host::OpenForRead<host::BlockReference>(id) ? PickedKind::Route : PickedKind::Other;
}

// The crossings of the route's or reference line's plan line with the beam: P1 with the first
// edge, P2 with the second; an AEC beam answers through its object.
struct BeamCrossings {
    host::Point3d p1, p2;
    bool found1 = false, found2 = false;
    int returned = 0;
};

// For an AEC beam the edges in the record are overwritten by the sides the object reports, so the
// beam's edges must be read after this call, not before. Other beams keep their edges and are
// crossed as segments.
BeamCrossings CrossBeam(BeamInfo& beam, const host::Point3d& start, const host::Point3d& end)
{
    BeamCrossings c;
    if (beam.aec == 1) {
        host::Point3d s = start, e = end;
        std::vector<host::Point3d> crossings, side1, side2;
        if (ADTObjApi_GetIntersectPoint(beam.id, &beam.placement, &s, &e, &crossings, &side1,
                                        &side2) != 0) {
            host::Print(L"\nERROR:ＡＤＴオブジェクト交点取得関数エラー\n");
            c.found1 = c.found2 = true;  // both at the origin, counted as found
            return c;
        }
        c.returned = static_cast<int>(crossings.size());
        if (!crossings.empty()) {
            c.p1 = crossings[0];
            // A crossing counts as found when its side also came back with two points; otherwise
            // the point is set but the flag stays false.
            if (side1.size() == 2) {
                beam.edge1Start = side1[0];
                beam.edge1End = side1[1];
                c.found1 = true;
            }
        }
        if (crossings.size() >= 2) {
            c.p2 = crossings[1];
            if (side2.size() == 2) {
                beam.edge2Start = side2[0];
                beam.edge2End = side2[1];
                c.found2 = true;
            }
        }
        return c;
    }
    c.found1 = IntersectSegments(start, end, beam.edge1Start, beam.edge1End, c.p1) != 0;
    c.found2 = IntersectSegments(start, end, beam.edge2Start, beam.edge2End, c.p2) != 0;
    return c;
}

// The route piece fills the dialog; the user may change it before answering the prompt.
bool TakeRoutePiece(const PickedReference& picked, cKXta_SleeveInfoDlg& dialog, BeamInfo& beam,
                    RoutePieceInfo& route, host::Point3d& position)
{
    RoutePieceInfo piece;
    if (!GatherRoutePiece(picked.id, piece))
        return false;
    // The record holds coordinates of the external drawing; the block transform brings them into
    // the current one, where the beam is.
    if (picked.inExternal) {
        piece.start = picked.external * piece.start;
        piece.end = picked.external * piece.end;
    }
    // Reads the dialog's present values first, so settings the piece does not supply, such as the
    // tag options, survive the write back.
    KXSleeveParam param;
    (void)dialog.GetSleeveInfo(param);
    param.useSymbol = piece.usageSymbol;
    param.routeSymbol = piece.s011;
    param.mountHeight = SleeveBottomLevel(piece.shapeKind, piece.levelMode, piece.centreHeight,
                                          piece.height, piece.sleeveSizeY);
    param.size1 = piece.sleeveSizeX;
    param.size2 = piece.sleeveSizeY;
    // Pipes and round ducts make a round sleeve, kinds from rectangular duct up a rectangular one;
    // for the remaining kinds the dialog's choice stands.
    if (piece.shapeKind == shape::kPipe || piece.shapeKind == shape::kRoundDuct)
        param.round = 1;
    else if (piece.shapeKind >= shape::kRectDuct)
        param.round = 0;
    (void)dialog.SetSleeveInfo(param);
    route = piece;
    const BeamCrossings c = CrossBeam(beam, route.start, route.end);
    // Without a crossing on both edges the sleeve goes to the middle of the route piece.
    if (c.found1 && c.found2)
        PlanMidpoint(c.p1, c.p2, position);
    else
        PlanMidpoint(route.start, route.end, position);
    return true;
}

// The dialog's values replace those gathered from the route, so an edit made after the pick takes
// effect. The route is changed in place.
void DrawSleeveFromDialog(cKXta_SleeveInfoDlg& dialog, const BeamInfo& beam, double floorHeight,
                          RoutePieceInfo& route, const host::Point3d& position)
{
    KXSleeveParam param;
    (void)dialog.GetSleeveInfo(param);
    route.usageSymbol = param.useSymbol;
    route.s011 = param.routeSymbol;
    route.sleeveSizeX = param.size1;
    route.sleeveSizeY = param.size2;
    route.centreHeight = param.mountHeight;
    route.hitFlag = 0;
    // A negative length means none was given: -1 with a floor of 4000 becomes 4000.
    if (route.verticalLength < 0.0)
        route.verticalLength = floorHeight;
    route.shapeKind = param.round != 0 ? shape::kPipe : shape::kRectDuct;
    const double beamAngle = PlanDirection(beam.edge1Start, beam.edge1End);
    SleeveRecord sleeve;
    (void)MakeSleeveRecord(1, route, beam, beamAngle, sleeve);
    host::ObjectId sleeveId;
    (void)CreateSleeve(route, beam, false, position, beamAngle, route.sleeveSizeX, sleeve.angle,
                       sleeve, sleeveId);
    KXTagParam tags;
    tags.writeElevation = param.writeElevation;
    tags.textHeight = param.textHeight;
    (void)CreateSleeveTag(position, sleeve, tags, route, beam.width, sleeveId);
}

void SetDecimalsFromConfig()
{
    std::wstring text;
    (void)KxComn_readEnvConfig(text, L"取付高注記精度桁数");
    // Text that is no valid digit count gives 0 decimals. The value is kept in the module state,
    // beyond this command.
    int decimals = 0;
    ModuleState().realDecimals = DecimalsFromText(text, decimals) ? decimals : 0;
}

}  // namespace

// Finds where the line crosses both edges, takes the midpoint and moves it along the beam by d to
// the chosen side. On false, route and position are untouched, though an AEC beam's edges may have
// been refreshed.
bool PlaceFromReferenceLine(const host::Point3d& s, const host::Point3d& e,
                            const host::Point3d& directionPoint, double d, BeamInfo& beam,
                            RoutePieceInfo& route, host::Point3d& position)
{
    const BeamCrossings c = CrossBeam(beam, s, e);
    if (beam.aec == 1 && c.returned == 1)
        return false;
    if (!c.found1 || !c.found2)
        return false;
    host::Point3d centre;
    PlanMidpoint(c.p1, c.p2, centre);
    const double a = PlanDirection(beam.edge1Start, beam.edge1End);
    host::Point3d ca, cb;
    // The two candidates, one each way along edge 1: with the beam along x, centre (5000,150) and
    // d = 300, ca is (5300,150) and cb is (4700,150).
    PolarPoint(centre, a, d, ca);
    PolarPoint(centre, a, -d, cb);
    const double quarter = std::numbers::pi / 2.0;
    // The direction point is not consulted here, which lets the caller skip that question for
    // distance 0. The route keeps the real crossings.
    if (d < kSmallDistance) {
        route.start = c.p1;
        route.end = c.p2;
        position = ca;
    } else if (ClassifyPointToSegment(s, e, directionPoint) == ClassifyPointToSegment(s, e, ca)) {
        // The route is built square to the beam and reaches d to either side: around ca =
        // (5300,150) with d = 300 it runs from (5300,450) to (5300,-150).
        PolarPoint(ca, a + quarter, d, route.start);
        PolarPoint(ca, a - quarter, d, route.end);
        position = ca;
    } else {
        // The negative d turns the route round: around cb = (4700,150) it runs from (4700,-150) to
        // (4700,450), opposite to the ca case.
        PolarPoint(cb, a + quarter, -d, route.start);
        PolarPoint(cb, a - quarter, -d, route.end);
        position = cb;
    }
    position.z = 0.0;
    return true;
}

// Returns 1 with a distance, 0 on cancel. Enter keeps the value passed in at full precision,
// although the prompt shows one decimal: 12.34 appears as 12.3 and stays 12.34.
int AskSleeveDistance(double& distance)
{
    for (;;) {
        const host::Answer<double> answer =
            host::PromptReal({.prompt = host::Format(
                                  L"\n基準線からスリーブ中心までの距離を入力<%.1f>：", distance)});
        if (answer.status == host::Status::Normal) {
            distance = answer.value;
            return 1;
        }
        if (answer.status == host::Status::None)
            return 1;
        if (answer.status == host::Status::Cancel)
            return 0;
    }
}

int AskDrawingSide(host::Point3d& point)
{
    const host::Answer<host::Point3d> answer =
        host::PromptPoint({.prompt = LoadText(res::kPickDrawingSide)});
    if (answer.status != host::Status::Normal)
        return 0;
    // Flattened to z = 0 like the reference line, since the side test is made in plan.
    point = {answer.value.x, answer.value.y, 0.0};
    return 1;
}

// The loop has no normal end: the function returns when the user cancels or a step fails, and
// sleeves drawn in earlier cycles remain.
int MakeSleeves(cKXta_SleeveInfoDlg* dialog)
{
    if (dialog == nullptr || !dialog->Handle().Exists()) {
        // The values come from the dialog: without one there is nothing to draw.
        host::Print(LoadText(res::kNoSleeveDialog));
        return 0;
    }
    std::wstring customer;
    (void)GetMainSetting(L"Custom", L"CustomName", customer);
    SetDecimalsFromConfig();
    KXSleeveParam param;
    (void)dialog->GetSleeveInfo(param);

    BeamInfo beam;
    // The customer name decides how the beam is chosen: by its lines, or as a beam object.
    if (customer != LoadText(res::kCustomerOrmund)) {
        const int lines = PickBeamLines(beam);
        if (lines != 1)
            return lines == kPickCancel ? kPickCancel : 0;
    } else {
        if (KxTa_PickBeam(beam) != kPickNormal)
            return 0;
        // One edge is not enough to cross the beam twice, so its lines are asked for. An AEC beam
        // is exempt because its object supplies both sides at crossing time.
        if (beam.edgeKind == beam_kind::kSingleEdge && beam.aec == 0) {
            const int lines = PickBeamLines(beam);
            if (lines != 1)
                return lines == kPickCancel ? kPickCancel : 0;
        }
    }

    // Lives outside the loop, so the last distance is offered as the default in the next cycle.
    double lastDistance = 0.0;
    bool referenceInUse = false;
    PlanSegment reference;
    host::Point3d directionPoint;
    FloorInfo floor;
    floor.height = kDefaultFloorHeight;
    for (;;) {
        RoutePieceInfo route;
        host::Point3d position;
        if (!referenceInUse) {
            PickedReference picked;
            PickedKind kind = PickedKind::Other;
            for (;;) {
                if (PickReferenceOrRoute(picked) != kPickNormal)
                    return kPickCancel;
                kind = KindOf(picked.id);
                // Anything but a route piece or a reference line is asked for again: nothing of
                // an earlier cycle is reused.
                if (kind == PickedKind::Line ||
                    (kind == PickedKind::Route && Acceptable(picked.id)))
                    break;
            }
            // The height is set again on failure, or the floor of an earlier cycle would carry
            // over.
            if (!GetFloorInfo(floor))
                floor.height = kDefaultFloorHeight;
            // This way leaves referenceInUse false, so the next cycle asks for a new pick.
            if (kind == PickedKind::Route) {
                if (!TakeRoutePiece(picked, *dialog, beam, route, position))
                    continue;  // a piece whose record cannot be gathered: asked again
                // Holds the command while the user edits the dialog; the sleeve is drawn once the
                // prompt is answered.
                const host::Answer<std::wstring> enter = host::PromptString(
                    {.prompt = LoadText(res::kReturnIfUnchanged), .allowSpaces = true});
                if (enter.status != host::Status::Normal)
                    return 0;  // the text itself is not used
            } else {
                if (AskSleeveDistance(lastDistance) == 0)
                    return 0;
                if (lastDistance != 0.0 && AskDrawingSide(directionPoint) == 0)
                    return 0;
                if (SegmentOfPickedEntity(kPickLines | kPickPolylines, picked.id, picked.point,
                                          picked.nested, reference) != 1) {
                    host::Print(LoadText(res::kNoShapeInfo));
                    return 0;
                }
                reference.start.z = reference.end.z = 0.0;
                if (!PlaceFromReferenceLine(reference.start, reference.end, directionPoint,
                                            lastDistance, beam, route, position)) {
                    host::Print(LoadText(res::kReferenceMissesBeam));
                    return 0;
                }
                // From now on the cycles skip the pick and go on from this line.
                referenceInUse = true;
            }
        } else {
            // The line moves to the last sleeve, toward the side last shown.
            host::Point3d foot;
            (void)FootOnLine(reference.start, reference.end, directionPoint, foot);
            // The vector from the foot to the shown point is square to the line; divided by its
            // length and multiplied by the last distance it gives the shift. For a line at x =
            // 5000, a point at x = 6000 and distance 300, dx = 1000 / 1000 * 300 = 300.
            const double footDistance =
                std::hypot(directionPoint.x - foot.x, directionPoint.y - foot.y);
            // A point on the line shows no side, and dividing by its zero distance would spoil the
            // line, so the command ends.
            if (!(footDistance > 0.0))
                return 0;
            const double dx = (directionPoint.x - foot.x) / footDistance * lastDistance;
            const double dy = (directionPoint.y - foot.y) / footDistance * lastDistance;
            // Both ends move equally, which keeps the line's direction. A line moved from 5000 to
            // 5300 puts the next sleeve at 5600 for another 300.
            for (host::Point3d* p : {&reference.start, &reference.end}) {
                p->x += dx;
                p->y += dy;
            }
            if (AskSleeveDistance(lastDistance) == 0)
                return 0;
            if (lastDistance != 0.0 && AskDrawingSide(directionPoint) == 0)
                return 0;
            if (!PlaceFromReferenceLine(reference.start, reference.end, directionPoint,
                                        lastDistance, beam, route, position)) {
                host::Print(LoadText(res::kReferenceMissesBeam));
                return 0;
            }
        }
        DrawSleeveFromDialog(*dialog, beam, floor.height, route, position);
    }
}

}  // namespace kxta
