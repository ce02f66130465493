// The flexible-pipe route engine's callbacks: the start, the move/commit step with its line and
// bend previews, and the undo of the last step.
#include "tarvo/flexduct/pipe/kpipe_route_engine.h"

#include "tarvo/common/hide/auto_hide.h"
#include "tarvo/common/hide/hide_cutting.h"
#include "tarvo/common/hide/layer_locks.h"
#include "tarvo/common/change_queue_3d.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/flexduct/pipe/kpipe_engine_state.h"
#include "tarvo/flexduct/pipe/kpipe_previews.h"
#include "tarvo/flexduct/pipe/kpipe_route_values.h"
#include "tarvo/flexduct/pipe/kpipe_tees.h"
#include "tarvo/flexduct/pipe/kpipe_view.h"

#include "hostutil/drag/drag.h"
#include "kxcomn/data/esg_geometry.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/part_groups.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "kxcomn/data/route/route_upkeep.h"

#include "host/base/numbers.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/intersections.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/editor/document_manager.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

using namespace tarvo::flexpipe;

// Runs the route as a chain of steps held in the callback list: set-up installs the start step, a
// successful start replaces it with tracking, and an end proposed at equipment puts the
// corrected-end step in front of tracking for one accepted point. KPipeCore_SetUp must come first,
// because the start step overwrites the front entry of that list. Between calls the steps share
// KPipeEngine(), which holds the pending start, the end entity, the branch base and the corrected
// corner, while the drawn list supplies the piece that the next bend or branch joins. Tracking
// with flag 1 turns the previews into parts; its other calls only reshape them.
constexpr double kKPipePointTolerance = 0.5;
constexpr int kKPipeRouteKind = 1;
constexpr double kKPipeProbeLength = 100.0;

double KPipeRadians(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}

// Compared in plan only, so a difference in z never matters. The limit itself still counts as the
// same point: offsets of 0.3 and 0.4 give a distance of 0.5 and match.
bool KPipeSamePoint(const host::Point3d& a, const host::Point3d& b)
{
    return std::hypot(a.x - b.x, a.y - b.y) <= kKPipePointTolerance;
}

// The point at distance from origin in the direction of degrees (plan plane).
host::Point3d KPipeAlong(const host::Point3d& origin, double degrees, double distance)
{
    const double r = KPipeRadians(degrees);
    return {origin.x + distance * std::cos(r), origin.y + distance * std::sin(r), 0.0};
}

// Where the line through a and b crosses the line through c and d (both extended); nullopt for
// parallel lines.
std::optional<host::Point3d> KPipeCrossing(const host::Point3d& a, const host::Point3d& b,
                                           const host::Point3d& c, const host::Point3d& d)
{
    const double rx = b.x - a.x, ry = b.y - a.y, sx = d.x - c.x, sy = d.y - c.y;
    const double denominator = rx * sy - ry * sx;
    // The cross product of the two directions is zero for parallel lines and also when either pair
    // of points coincides, so both cases end here before the division.
    if (std::abs(denominator) < 1e-12)
        return std::nullopt;
    // t is the position along a-b. For a (0,0), b (10,0), c (4,5), d (4,6) the denominator is 10
    // and t is 4 / 10 = 0.4, which gives (4,0), although c-d itself never reaches that point.
    const double t = ((c.x - a.x) * sy - (c.y - a.y) * sx) / denominator;
    return host::Point3d(a.x + t * rx, a.y + t * ry, 0.0);
}

// The connection point of the part nearest to point; point itself without one.
host::Point3d KPipeNearConnection(host::ObjectId part, const host::Point3d& point)
{
    host::ObjectId id = part;
    host::Point3d at = point;
    host::Point3d found = point;
    int number = 0;
    if (KxComn_GetNearConnectPoint(id, at, found, &number) != 0)
        return point;
    return found;
}

// The located entity's route group of the flexible pipe's route kind joins the palette's list.
void KPipeRememberGroup(CKPipeView& palette, host::ObjectId part)
{
    // A part without a group adds nothing, and a group already listed is not added again, so two
    // picks on one route leave one entry.
    const host::ObjectId group = RootComn_GetRootGroups2(part, kKPipeRouteKind);
    if (!group.IsNull() &&
        std::find(palette.m_routeGroups.begin(), palette.m_routeGroups.end(), group) ==
            palette.m_routeGroups.end())
        palette.m_routeGroups.push_back(group);
}

// Must run once a pick has been dealt with: the callbacks branch on locate.ids, so ids left here
// would make the next call handle the same entity again.
void KPipeForgetLocated(dragdata& drag)
{
    drag.locate.ids.clear();
    drag.locate.points.clear();
    drag.locate.id = host::ObjectId{};
}

// The bend preview at the corner of the last drawn piece and the line preview: the fillet of
// radius r on the side of the midpoint between the piece's far end and the line's end, drawn when
// both tangent points lie on their segments; switched off otherwise.
void KPipeFollowBend(CDrag& drag, host::Line& line, const host::ObjectIdList& drawn,
                     const CKPipeView& palette)
{
    // No bend preview is normal after a start at a riser, which adds only a line; an empty drawn
    // list means there is no piece to bend from.
    const std::optional<int> arcIndex = FindArcPreview(drag, 0);
    if (!arcIndex || drawn.empty())
        return;
    host::Point3d g, f;
    if (RuleComn_rootPoint(drawn.back(), g, f, false) != 0) {
        drag.SetEntEnable(*arcIndex, 0);
        return;
    }
    // From here on f is the corner shared with the line preview and g the far end of the piece,
    // whichever way round the piece was stored.
    if (KPipeSamePoint(line.Start(), g))
        std::swap(g, f);
    const double r = host::WtoF(palette.m_strRadius.c_str());
    const host::Point3d end = line.End();
    using kxcomn::esg::Arcs;
    using kxcomn::esg::Line;
    using kxcomn::esg::Point;
    // The midpoint lies inside the angle and so selects the fillet wanted. With g (0,0), corner
    // (1000,0), line end (1000,1000) and r 100, the pick is (500,500), the arc centre (900,100)
    // and the tangent points (900,0) and (1000,100).
    Point pick{(g.x + end.x) / 2.0, (g.y + end.y) / 2.0};
    Line first{{g.x, g.y}, {f.x, f.y}};
    Line second{{line.Start().x, line.Start().y}, {end.x, end.y}};
    Arcs arc{};
    Line firstTrimmed{}, secondTrimmed{};
    bool shown = false;
    if (r > 0.0 && Esg_fillet_l2l(&pick, &first, &second, r, &arc, &firstTrimmed,
                                  &secondTrimmed) == 0) {
        // The fillet reports its angles in degrees, so they are converted both for these two
        // tangent points and for the preview arc below.
        Point a{arc.center.x + r * std::cos(KPipeRadians(arc.startAngle)),
                arc.center.y + r * std::sin(KPipeRadians(arc.startAngle))};
        Point b{arc.center.x + r * std::cos(KPipeRadians(arc.endAngle)),
                arc.center.y + r * std::sin(KPipeRadians(arc.endAngle))};
        const bool aOnFirst = Esg_check_onPnt(&first, &a, kKPipePointTolerance) == 1;
        const bool aOnSecond = Esg_check_onPnt(&second, &a, kKPipePointTolerance) == 1;
        const bool bOnFirst = Esg_check_onPnt(&first, &b, kKPipePointTolerance) == 1;
        const bool bOnSecond = Esg_check_onPnt(&second, &b, kKPipePointTolerance) == 1;
        // Either end of the arc may belong to either segment, so both pairings are tried. In a
        // right-angled corner with r 100 the tangent points lie 100 from the corner; a line
        // preview only 50 long fails the test and no bend is shown.
        if ((aOnFirst && bOnSecond) || (aOnSecond && bOnFirst)) {
            if (auto* preview = dynamic_cast<host::Arc*>(drag.At(*arcIndex))) {
                (void)preview->SetCenter(host::Point3d(arc.center.x, arc.center.y, 0.0));
                (void)preview->SetRadius(r);
                (void)preview->SetStartAngleRad(KPipeRadians(arc.startAngle));
                (void)preview->SetEndAngleRad(KPipeRadians(arc.endAngle));
                shown = true;
            }
        }
    }
    // The flag decides more than the display: the commit copies enabled previews only, so a bend
    // switched off here is not made into a part.
    drag.SetEntEnable(*arcIndex, shown ? 1 : 0);
}

// An end at equipment after a straight piece: the corner on the piece's line from which the last
// segment reaches the equipment's connection point at a multiple of the drag's snap angle. When
// there is one, the corrected-end callback waits for the accepted point and the previews run from
// the corner to the connection point.
void KPipeProposeCorrectedEnd(CDrag& drag, const host::Line& line, const host::ObjectIdList& drawn,
                              const CKPipeView& palette, const host::Point3d& connection)
{
    if (drawn.empty() || KPipeCore_GetPartKind(drawn.back()) != kPartRouteLine)
        return;
    host::Point3d s, e;
    if (RuleComn_rootPoint(drawn.back(), s, e, false) != 0)
        return;
    host::Point3d freePoint = e, connected = s;
    const int free = RuleComn_isRootParts(drawn.back(), 0, &freePoint, &connected, kKPipeRouteKind,
                                          nullptr, nullptr, nullptr);
    // Without a free end the piece's own ends are used again, since the query may have written to
    // both points.
    if (free <= 0) {
        freePoint = e;
        connected = s;
    }
    const int step = static_cast<int>(std::lround(drag.GetSnapAngle()));
    host::Point3d corner;
    // Only a piece with a free end allows both lines to be extended to find the corner.
    if (RuleComn_getCorrectPoint(step, {connected, freePoint, line.Start(), connection},
                                 line.Start(), 3,
                                 free > 0 ? host::Intersect::ExtendBoth
                                          : host::Intersect::ExtendArgument,
                                 corner) != 0)
        return;
    KPipeEngineState& state = KPipeEngine();
    state.correctedCorner = host::Point3d(corner.x, corner.y, 0.0);
    state.equipmentPoint = connection;
    KPipeRouteCallbacks().assign({&KPipeCore_CorrectedEndCallback});
    // This removes the preview that line refers to, so line must not be read below; the tracking
    // step does not use its own pointer again after this call either.
    RemoveAllPreviews(drag);
    AddArcPreview(drag, palette);
    (void)AddLinePreview(drag, state.correctedCorner, connection, palette);
}

}  // namespace

std::vector<KPipeRouteCallback>& KPipeCore_RouteCallbacks()
{
    static std::vector<KPipeRouteCallback> callbacks;  // main thread only
    return callbacks;
}

void KPipeCore_SetUp()
{
    // The state is replaced as a whole before the scale goes in; the other order would lose the
    // scale. The value 100 stands if the scale query leaves its argument untouched.
    KPipeRouteCallbacks().assign({&KPipeCore_StartCallback});
    KPipeEngine() = KPipeEngineState{};
    double scale = 100.0;
    (void)KxComn_GetScale(&scale);
    KPipeEngine().drawingScale = scale;
    RuleComn_SetScale(DisplayFactor(scale));
}

// A null id or a part without a block name gives kPartNone, so callers can ask about a previous
// part that does not exist.
int KPipeCore_GetPartKind(host::ObjectId part)
{
    wchar_t name[260] = {};
    if (part.IsNull() || KxComn_GetIDByBlockName(part, name) != 0)
        return kPartNone;
    return PartKindOfName(name);
}

// Drops a perpendicular from point onto the piece and accepts it only between the ends. On a piece
// from (0,0) to (1000,0) the point (300,40) has its foot at (300,0), while (1200,40) is refused.
// On refusal foot keeps the caller's value.
int KPipeCore_FootOnRouteLine(host::ObjectId routeLine, const host::Point3d& point,
                              host::Point3d& foot)
{
    host::Point3d s, e;
    if (RuleComn_rootPoint(routeLine, s, e, false) != 0)
        return 1;
    const double angle = RuleComn_getIntAngle(s, e);
    // The probe length only gives the second line a direction; the crossing treats both lines as
    // endless, so its size does not limit how far away point may be.
    const host::Point3d across = KPipeAlong(point, angle + 90.0, kKPipeProbeLength);
    const std::optional<host::Point3d> hit = KPipeCrossing(s, e, point, across);
    if (!hit)
        return 1;
    const double length = std::hypot(e.x - s.x, e.y - s.y);
    const double t = ((hit->x - s.x) * (e.x - s.x) + (hit->y - s.y) * (e.y - s.y)) /
                     (length * length);
    if (length <= 0.0 || t < 0.0 || t > 1.0)
        return 1;
    foot = *hit;
    return 0;
}

int KPipeCore_StartCallback(dragdata* data, host::ObjectIdList& drawn, CKPipeView& palette,
                            int flag)
{
    if (data == nullptr || data->drag == nullptr)
        return 1;
    CDrag& drag = *data->drag;
    host::Line* line = LastLinePreview(drag);
    if (line == nullptr)
        return 1;
    KPipeEngineState& state = KPipeEngine();
    // Cleared on each attempt, so an earlier route cannot leave a branch, group or end entity
    // behind for this one.
    state.teeStart = false;
    state.teeFolder.clear();
    state.endEntity = state.runGroup = state.pendingStart = host::ObjectId{};
    const bool located = !data->locate.ids.empty();
    // A mere move with nothing located cannot start a route; an accepted point can, and then the
    // start is that free point.
    if (flag == 0 && !located)
        return 1;
    // Tested before the previews or the drawn list are touched.
    if (KxceComn_CheckLayerLock(nullptr, false) != 0)
        return 1;
    host::Point3d start = data->point;
    if (located) {
        const host::ObjectId e = data->locate.ids.front();
        // When the settings cannot be taken over, the pick is dropped and the start callback stays
        // installed, so another part can be picked.
        if (KPipeCore_TakeOverPartSettings(e, palette) != 0) {
            KPipeForgetLocated(*data);
            return 0;
        }
        switch (KPipeCore_GetPartKind(e)) {
            case kPartRouteLine: {
                host::Point3d freePoint, connected;
                // A positive result means the line has a free end, and the route goes on from
                // there. Otherwise both ends are taken and the route has to branch off.
                if (RuleComn_isRootParts(e, 0, &freePoint, &connected, kKPipeRouteKind, nullptr,
                                         &start, nullptr) > 0) {
                    RemoveAllPreviews(drag);
                    start = host::Point3d(freePoint.x, freePoint.y, 0.0);
                    AddArcPreview(drag, palette);
                    // line is assigned again because the preview it pointed to has just been
                    // removed. The bend preview is added as well, since the existing piece can
                    // form a corner with the new one.
                    line = AddLinePreview(drag, start, start, palette);
                } else {
                    state.teeStart = true;
                    host::Point3d s, t;
                    if (RuleComn_rootPoint(e, s, t, false) == 0) {
                        const double angle = RuleComn_getIntAngle(s, t) + 90.0;
                        const host::Point3d across =
                            KPipeAlong(data->point, angle, kKPipeProbeLength);
                        // The branch starts square to the picked point on the line's axis; if no
                        // crossing is found, start keeps the picked point.
                        if (const auto hit = KPipeCrossing(s, t, data->point, across))
                            start = *hit;
                    }
                    line = KPipeCore_MakeTeePreviews(start, palette);
                    state.teeBase = start;
                }
                // The existing line becomes the last drawn piece, which is what the bend preview,
                // the branch orientation and the commit read as the part before the new one.
                drawn.push_back(e);
                break;
            }
            case kPartRiser:
                RemoveAllPreviews(drag);
                start = tarvo::InsertionPointOf(e);
                start.z = 0.0;
                line = AddLinePreview(drag, start, start, palette);
                drawn.push_back(e);
                break;
            case kPartEquipment:
                start = KPipeNearConnection(e, data->point);
                start.z = 0.0;
                // Equipment waits here and not in drawn; the first commit moves it there ahead of
                // the new pieces, so the first piece finds it as its predecessor.
                state.pendingStart = e;
                break;
            default:
                state.pendingStart = e;
                break;
        }
        KPipeForgetLocated(*data);
        KPipeRememberGroup(palette, e);
    }
    // Guards the branch case, where line comes from KPipeCore_MakeTeePreviews.
    if (line == nullptr)
        return 1;
    line->SetStart(start);
    line->SetEnd(start);
    KPipeRouteCallbacks().front() = &KPipeCore_TrackCallback;
    drag.SetBasePoint(start);
    // No other drawing is switched to while the route is drawn; the editor reactor enables
    // switching again when the command ends.
    host::DocumentManager& documents = host::DocumentManager::Get();
    if (documents.IsActivationEnabled())
        (void)documents.DisableActivation();
    return 0;
}

int KPipeCore_TrackCallback(dragdata* data, host::ObjectIdList& drawn, CKPipeView& palette,
                            int flag)
{
    if (data == nullptr || data->drag == nullptr)
        return 1;
    CDrag& drag = *data->drag;
    host::Line* line = FirstLinePreview(drag);
    if (line == nullptr)
        return 1;
    KPipeEngineState& state = KPipeEngine();
    const host::Point3d current(data->point.x, data->point.y, 0.0);
    if (flag == 1) {
        // An accepted point on the start would give a piece without length, so the click is
        // ignored and the drag goes on.
        if (KPipeSamePoint(line->Start(), current))
            return 0;
        // The line must end at the accepted point before the commit, which copies the previews as
        // they stand and then removes them; line is not used afterwards.
        line->SetEnd(current);
        (void)KPipeCore_CommitPreviews(drawn, palette);
        // With no end entity the route continues: a fresh bend and line pair starts at the
        // accepted point for the next segment.
        if (state.endEntity.IsNull()) {
            AddArcPreview(drag, palette);
            (void)AddLinePreview(drag, current, current, palette);
            drag.SetBasePoint(current);
            return 0;
        }
        // A route line at the end is forgotten and does not enter drawn. Equipment first hides
        // what it covers of the last piece, which must happen while drawn.back() is still that
        // piece, and is then appended.
        if (KPipeCore_GetPartKind(state.endEntity) == kPartRouteLine)
            state.endEntity = host::ObjectId{};
        else if (KPipeCore_GetPartKind(state.endEntity) == kPartEquipment && !drawn.empty())
            (void)KxceComn_HideUnderObject(drawn.back(), state.endEntity, nullptr, false);
        if (!state.endEntity.IsNull())
            drawn.push_back(state.endEntity);
        state.endEntity = host::ObjectId{};
        // Tells the caller that the route is finished, unlike the 0 given after an ordinary
        // segment.
        return 1;
    }
    if (!data->locate.ids.empty()) {
        if (KPipeSamePoint(line->Start(), current)) {
            KPipeForgetLocated(*data);
            data->locateMode = 0;
            return 0;
        }
        const host::ObjectId e = data->locate.ids.front();
        state.endEntity = e;
        host::Point3d end = current;
        const int kind = KPipeCore_GetPartKind(e);
        if (kind == kPartRouteLine) {
            // A point beside the line's extent has no foot on it, so the nearest connection point
            // is taken.
            if (KPipeCore_FootOnRouteLine(e, current, end) != 0)
                end = KPipeNearConnection(e, current);
            // The route cannot end on the piece it has just come from or started at. Clearing the
            // entity makes the test below skip the termination.
            if ((!drawn.empty() && drawn.back() == e) || state.pendingStart == e)
                state.endEntity = host::ObjectId{};
        } else if (kind == kPartEquipment) {
            end = KPipeNearConnection(e, current);
            end.z = 0.0;
            KPipeProposeCorrectedEnd(drag, *line, drawn, palette, end);
        }
        end.z = 0.0;
        KPipeForgetLocated(*data);
        data->locateMode = 0;
        // endEntity stays set past this call, so that the accepted point which follows closes the
        // route on it. For other kinds it is cleared, and the next accepted point makes an
        // ordinary segment.
        if ((kind == kPartEquipment || kind == kPartRouteLine) && !state.endEntity.IsNull()) {
            drag.Terminate();
            drag.SetTerminatePoint(end);
        } else {
            state.endEntity = host::ObjectId{};
        }
        return 0;
    }
    line->SetEnd(current);
    // The line's end has to be moved first, because the fillet is worked out from it.
    KPipeFollowBend(drag, *line, drawn, palette);
    if (!drawn.empty() && state.teeStart) {
        // A tee folder differing from the one in the state means the previews no longer match the
        // palette. They are made again at the stored base point, and the new line is carried on to
        // the current point.
        if (palette.m_strTeeFolder != state.teeFolder) {
            if (host::Line* remade = KPipeCore_MakeTeePreviews(state.teeBase, palette)) {
                remade->SetEnd(current);
                line = remade;
            }
        }
        KPipeCore_OrientTeePreview(palette, *line, drawn.back());
    }
    return 0;
}

void KPipeCore_UndoLastStep(dragdata* data, CKPipeView& palette)
{
    if (data == nullptr || data->drag == nullptr)
        return;
    CDrag& drag = *data->drag;
    host::ObjectIdList& run = palette.m_currentRun;
    host::ObjectIdList& drawn = palette.m_drawnPieces;
    host::Point3d corner = data->point;
    // Erases the last part of the run and takes it out of both lists, so neither keeps the id of
    // an erased part. corner is overwritten each time and ends as the insertion point of the part
    // erased last. The rehide comes before the erase, while the part still exists.
    auto eraseLast = [&] {
        const host::ObjectId q = run.back();
        corner = tarvo::InsertionPointOf(q);
        KxceComn_RehideRoutes(q, &drawn);
        (void)RuleComn_eraseAll(q);
        run.pop_back();
        drawn.erase(std::remove(drawn.begin(), drawn.end(), q), drawn.end());
    };
    // One step is the last route line with the bends and fittings before it. For a run of line A,
    // bend, line B, this erases B and then the bend, and stops at A.
    if (!run.empty() && KPipeCore_GetPartKind(run.back()) == kPartRouteLine) {
        eraseLast();
        while (!run.empty() && KPipeCore_GetPartKind(run.back()) != kPartRouteLine)
            eraseLast();
        if (!run.empty()) {
            // The piece before the bend goes back to the corner.
            const host::ObjectId r = run.back();
            host::Point3d s, e;
            if (RuleComn_rootPoint(r, s, e, false) == 0) {
                // The bend had cut A back to its tangent point. The end e is moved to corner,
                // which closes that gap and lets a new bend be tried from the full length.
                const host::ObjectId longer =
                    RuleComn_rootMerge(&KPipeCore_MakeRouteLine, r, e, corner, 1, kKPipeRouteKind);
                if (!longer.IsNull()) {
                    // The merge returns a new part, so its id takes the old one's place in both
                    // lists; a null result leaves the old piece listed.
                    std::replace(run.begin(), run.end(), r, longer);
                    std::replace(drawn.begin(), drawn.end(), r, longer);
                    KxceComn_Draw3D(longer, 0, 0);
                }
            }
            RemoveAllPreviews(drag);
            AddArcPreview(drag, palette);
        } else {
            // With no piece left there is nothing to bend from, so only the line preview is added
            // below.
            RemoveAllPreviews(drag);
        }
    } else {
        // Nothing is erased when the run is empty or ends in something other than a route line;
        // the preview simply restarts at the drag's current point.
        RemoveAllPreviews(drag);
    }
    corner.z = 0.0;
    (void)AddLinePreview(drag, corner, corner, palette);
    drag.SetBasePoint(corner);
}

int KPipeCore_CorrectedEndCallback(dragdata* data, host::ObjectIdList& drawn, CKPipeView& palette,
                                   int flag)
{
    // Moves are ignored, so the proposed corner and line stay as they are until a point is
    // accepted.
    if (flag != 1)
        return 0;
    KPipeEngineState& state = KPipeEngine();
    if (!drawn.empty()) {
        // The last piece runs from its connected end to the corrected corner.
        host::Point3d freePoint, connected;
        host::Point3d s, e;
        if (RuleComn_rootPoint(drawn.back(), s, e, false) == 0) {
            // Without a free end the stored start counts as the connected end, the same choice as
            // when the corner was proposed.
            if (RuleComn_isRootParts(drawn.back(), 0, &freePoint, &connected, kKPipeRouteKind,
                                     nullptr, nullptr, nullptr) <= 0)
                connected = s;
            host::Point3d start(connected.x, connected.y, 0.0);
            // The final argument true makes this call set the ends where the call above read them.
            // The piece is changed in place and keeps its id, so the lists need no update.
            host::Point3d corner = state.correctedCorner;
            (void)RuleComn_rootPoint(drawn.back(), start, corner, true);
        }
    }
    // Tracking is put back before it is called, so later points go to it again. The call then
    // commits the line from the corner and, with endEntity still set from the pick, ends the route
    // at the equipment.
    KPipeRouteCallbacks().assign({&KPipeCore_TrackCallback});
    return KPipeCore_TrackCallback(data, drawn, palette, flag);
}
