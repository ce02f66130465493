/*
 * Draws one leader across several routes, with the annotation text of each, from a selection, a
 * start point and a drag. RunLeaderAnnotation collects the routes and their texts, puts the start
 * on the nearest route and lets the drag callbacks grow the point list; BuildLeaders then lays out
 * the result, adds the entities and groups them. The callbacks receive just the drag data, so the
 * steps share one static LeaderRun. Its state must be back at 0 with at least two points left
 * before anything is built.
 */
#include "AddIn/KxAinAnnotation/leaders/leader_entry.h"

#include "AddIn/KxAinAnnotation/app/strings.h"
#include "AddIn/KxAinAnnotation/commands/annotation_picks.h"
#include "AddIn/KxAinAnnotation/leaders/half_arrow_blocks.h"
#include "AddIn/KxAinAnnotation/leaders/leader_layout.h"
#include "AddIn/KxAinAnnotation/text/annotation_state.h"
#include "AddIn/KxAinAnnotation/text/palette_values.h"
#include "AddIn/KxAinAnnotation/text/route_geometry.h"
#include "AddIn/KxAinAnnotation/text/text_composition.h"
#include "AddIn/shared/main_plugin_binder.h"
#include "AddIn/shared/main_plugin_text.h"
#include "hostutil/annotation.h"
#include "hostutil/drag/drag.h"
#include "hostutil/entities.h"
#include "hostutil/entities_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/current_properties.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/link_kinds.h"
#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/route/route_line_blocks.h"

#include "host/db/entities/block_reference.h"
#include "host/db/entities/leader.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/editor/command_line.h"
#include "host/editor/prompts.h"
#include "host/editor/selection.h"
#include "host/editor/view.h"
#include "host/ui/dialogs.h"
#include "host/ui/frame_window.h"

#include <cmath>
#include <memory>
#include <numbers>

namespace kxannotation {

namespace {

// The same code as the _None rows below; used for the preview and for the stacked leaders, which
// carry no arrow.
constexpr int kNoArrow = 11;

struct ArrowKind {
    int code;
    const wchar_t* markBlock;  // null: the half arrow, by direction
};

// The arrow of the leader details' type index; the half arrow is offered only with its option.
ArrowKind ArrowOf(int index, bool halfArrow)
{
    // Rows follow the list order of ArrowTypeNames, so both must change together. Index 3 gives
    // _Oblique here but the half arrow in the second table. An index outside the table falls back
    // to row 0, _Dot.
    static constexpr ArrowKind kWithout[] = {
        {1, L"_Dot"}, {4, L"_Origin"}, {8, L"_Open30"}, {12, L"_Oblique"}, {11, L"_None"}};
    static constexpr ArrowKind kWith[] = {{1, L"_Dot"},     {4, L"_Origin"}, {8, L"_Open30"},
                                          {18, nullptr},    {12, L"_Oblique"}, {11, L"_None"}};
    if (halfArrow)
        return index >= 0 && index < 6 ? kWith[index] : kWith[0];
    return index >= 0 && index < 5 ? kWithout[index] : kWithout[0];
}

// The state of one leader command, kept between the drag callbacks. ids, routes and feet run in
// parallel: entry i of each belongs to the same route. While the drag runs and full is false, the
// last of points is provisional and the ones before it are fixed.
struct LeaderRun {
    std::vector<host::ObjectId> ids;
    std::vector<LeaderRoute> routes;
    std::vector<host::Point3d> feet;
    std::vector<host::Point3d> points;  // the last one moves with the cursor
    int state = 0;                      // 1 first segment, 2 further segments
    bool full = false;  // the thirtieth point is fixed: no point moves any more
    bool tooManyTold = false;
    double correction = 30.0;
};

LeaderRun& Run()
{
    static LeaderRun run;
    return run;
}

double Dist(const host::Point3d& a, const host::Point3d& b)
{
    // Measured in plan, without z: a route that runs straight up has length 0 here and is left out
    // by SelectLeaderRoutes.
    return std::hypot(a.x - b.x, a.y - b.y);
}

// The foot of p on the segment, or its nearer end when the perpendicular misses it.
host::Point3d FootOn(const LeaderRoute& route, const host::Point3d& p)
{
    const double dx = route.second.x - route.first.x, dy = route.second.y - route.first.y;
    const double squared = dx * dx + dy * dy;
    if (squared > 0) {
        // t is the position along the route, 0 at first and 1 at second. On a route from (0,0) to
        // (10,0), the point (4,3) gives t = 40 / 100 = 0.4 and the foot (4,0); the point (12,3)
        // gives 1.2, so the nearer end (10,0) is taken. The foot keeps the z of the first end.
        const double t = ((p.x - route.first.x) * dx + (p.y - route.first.y) * dy) / squared;
        if (t >= 0 && t <= 1)
            return {route.first.x + t * dx, route.first.y + t * dy, route.first.z};
    }
    return Dist(p, route.first) <= Dist(p, route.second) ? route.first : route.second;
}

// 0 collected, 1 none acceptable, -1 cancelled.
int SelectLeaderRoutes(const PaletteValues& values)
{
    LeaderRun& run = Run();
    run.ids.clear();
    run.routes.clear();
    // Lets through block references that carry extended data of the application KX_LINK or
    // KX_ATTR; the name and kind tests below narrow them to routes.
    const host::CodedList filter{{0, std::wstring(L"INSERT")},
                                 {-3, host::Value{}},
                                 {1001, std::wstring(L"KX_LINK,KX_ATTR")}};
    host::SelectionSetName name{};
    const host::Status status = host::SelectionGet(L"", nullptr, nullptr, &filter, name);
    if (status == host::Status::Cancel)
        return -1;
    if (status != host::Status::Normal)
        return 1;
    const host::SelectionSet set(name);
    AnnotationState& state = State();
    CAttributeData data;
    for (const host::ObjectId id : set.Ids()) {
        // The limit counts accepted routes, so rejected objects in the selection do not use it up.
        if (run.routes.size() == kMaxLeaderRoutes)
            break;
        wchar_t part[256] = {};
        int kind = -1;
        if (KxComn_GetIDByBlockName(id, part) != 0 || !std::wstring_view(part).starts_with(L"RT"))
            continue;
        (void)RootComn_GetBlockRootKind(id, kind);
        if (kind == kxcomn::route::kPipeRouteKind) {
            const PipeKindAnswer pipe = PipeKindOf(data.GetValueAttID(id, L"$P02"));
            if (!pipe.accepted)
                continue;
            if (pipe.noFiller)
                state.noFiller = 1;
        } else if (kind == kxcomn::route::kDuctRouteKind) {
            // Ducts have their own exclusion, by $P0K instead of $P02.
            if (data.GetValueAttID(id, L"$P0K") == L"1")
                continue;
        } else {
            continue;
        }
        // A route whose ends cannot be read gives no foot and no crossing: not acceptable.
        host::Point3d a, b;
        if (RuleComn_rootPoint(id, a, b, false) != 0 || Dist(a, b) <= 0)
            continue;
        // The geometry goes into the shared state and must be ready before the text is composed,
        // as composing is not told which route it is for. A route that fails here or gives an
        // empty text is skipped without a message.
        if (!PrepareRouteGeometry(state, id, values.settings.distance))
            continue;
        std::wstring text;
        if (!ComposeAnnotationText(values, text) || text.empty())
            continue;
        run.ids.push_back(id);
        run.routes.push_back({a, b, text});
    }
    return run.routes.empty() ? 1 : 0;
}

// The width a text takes: that of a single-line text in the current style, one character more.
double LeaderWidth(const std::wstring& text, double height, double widthFactor)
{
    if (text.empty())
        return 0;
    // The text is made just to be measured and is freed on return without being added to the
    // drawing. If it cannot be made or has no extents, the width counts as 0.
    const std::unique_ptr<host::Entity> scratch =
        kxaddin::MainPlugInText(host::Point3d{}, text + L"A", 0, 7, height, widthFactor);
    if (!scratch)
        return 0;
    const auto extents = scratch->GeomExtents();
    return extents ? extents->Max().x - extents->Min().x : 0;
}

void OnAnnotationLayer(host::Entity& entity)
{
    (void)KxComn_createLayer(kAnnotationLayer, nullptr);
    (void)entity.SetLayer(kAnnotationLayer);
    (void)entity.SetColor(host::Color::ByLayer());
    (void)entity.SetLinetype(L"ByLayer");
    (void)entity.SetLineWeight(host::LineWeight::ByLayer);
}

void AddKept(host::Entity* entity, host::ObjectIdList& kept)
{
    // MainPlugInText may give no text, so null is accepted. Layer and properties are set before
    // the entity is added, and just the ids that were added reach kept, from which BuildLeaders
    // makes the group.
    if (entity == nullptr)
        return;
    OnAnnotationLayer(*entity);
    host::ObjectId id;
    if (ApiComn_AddEntity(entity, &id) == 0)
        kept.push_back(id);
}

// One leader through the points and, when there is one, its text along the last segment.
void MakeLeaderWithText(const std::vector<host::Point3d>& points, int arrowCode,
                        const std::wstring& text, const LeaderSizes& sizes, double arrowSize,
                        host::ObjectIdList& kept)
{
    const double s = sizes.scale;
    dimdata description{};
    // 18 is the code ArrowOf gives the half arrow; the leader itself is made with 8, the code
    // paired with _Open30.
    description.arrow1 = arrowCode == 18 ? 8 : arrowCode;
    description.arrowSize = arrowSize * s;
    description.textGap = sizes.distance * s;
    description.textAbove = 3;
    std::vector<host::Entity*> made;
    if (ApiComn_CreateLeader(made, points, &description) != 0)
        return;
    for (host::Entity* entity : made)
        AddKept(entity, kept);
    if (text.empty())
        return;
    // Without the text maker the leader stays in the drawing with no text.
    if (!kxaddin::MainPlugInMakesTexts())
        return;
    const std::size_t m = points.size();
    // The text starts from the far end of a leader with two points, but from the start of the last
    // segment of a longer one. The sign further down moves it 0.8 of a character width along the
    // segment, back from that end or forward from that start.
    const host::Point3d& r = m == 2 ? points[1] : points[m - 2];
    const double phi = std::atan2(points[m - 1].y - points[m - 2].y, points[m - 1].x - points[m - 2].x);
    double deg = phi * 180.0 / std::numbers::pi;
    if (deg < 0)
        deg += 360.0;
    bool right = m == 2;
    // Turns text that would read upside down: 180° becomes 0° and 270° becomes 90°, while 90°
    // itself stays. Turning the text swaps the end it is anchored at, so right flips as well.
    if (deg > 90 && deg <= 270) {
        deg -= 180;
        right = m != 2;
    }
    const double wd = sizes.charWidth * s;
    const double g = sizes.distance * s;
    const double sign = m == 2 ? -1.0 : 1.0;
    const host::Point3d base{r.x + sign * 0.8 * wd * std::cos(phi), r.y + sign * 0.8 * wd * std::sin(phi), r.z};
    // Chooses the perpendicular that keeps the text on its upper side. With three points and phi
    // 0°, right is false and the side is 0 + 90 = 90°; with phi 180°, right is true and the side
    // is 180 - 90 = 90° again. The two-point case gives the same result with right reversed.
    const double side = phi + ((m == 2) == right ? 1.0 : -1.0) * std::numbers::pi / 2;
    const host::Point3d anchor{base.x + g * std::cos(side), base.y + g * std::sin(side), base.z};
    const double height = sizes.height * s;
    // The ratio gives back the width factor of the settings; 0.8 stands in when the height is 0,
    // which would otherwise divide by zero.
    AddKept(kxaddin::MainPlugInText(anchor, text, deg * std::numbers::pi / 180.0, right ? 9 : 7,
                                    height, height > 0 ? wd / height : 0.8)
                .release(),
            kept);
}

void BuildLeaders(const PaletteValues& values)
{
    LeaderRun& run = Run();
    const AnnotationSettings& settings = values.settings;
    const AnnotationState& state = State();
    // For a route kind other than 1 or 2 the text height, character width and distance are 0. The
    // kind is read from the shared state, not from each route of the run.
    const bool knownKind = state.routeKind == 1 || state.routeKind == 2;
    const LeaderSizes sizes{.height = knownKind ? settings.textHeight : 0,
                            .charWidth = knownKind ? settings.textHeight * settings.widthFactor : 0,
                            .distance = knownKind ? settings.distance : 0,
                            .spacing = settings.leaderDetails.spacing,
                            .scale = state.drawingScale};
    const double height = sizes.height * sizes.scale;
    const double factor = settings.widthFactor;
    // The layout asks for text widths through the callback, measured at the scaled height so that
    // they match the texts drawn later.
    const auto result = LayOutLeaders(run.routes, run.points, sizes, [&](const std::wstring& text) {
        return LeaderWidth(text, height, factor);
    });
    if (std::holds_alternative<LeaderRefusal>(result)) {
        // Of the refusals just the parallel one is explained on the command line. Returning here
        // leaves the routes in the run, and the next selection clears them.
        if (std::get<LeaderRefusal>(result) == LeaderRefusal::ParallelToRoute)
            host::Print(LoadAnnotationText(res::kLeaderParallel));
        return;
    }
    const LeaderLayout& layout = std::get<LeaderLayout>(result);
    const bool halfArrow = HalfArrowOption();
    const ArrowKind arrow = ArrowOf(settings.leaderDetails.arrowType, halfArrow);
    host::ObjectIdList kept;
    MakeLeaderWithText(layout.points, arrow.code, layout.text, sizes,
                       settings.leaderDetails.arrowSize, kept);
    // Direction of the leader's first segment, brought into 0 to 360 so that one range test covers
    // the left half.
    const double first = std::atan2(layout.points[1].y - layout.points[0].y,
                                    layout.points[1].x - layout.points[0].x) * 180 / std::numbers::pi;
    const double firstDeg = first < 0 ? first + 360 : first;
    // A null markBlock means the half arrow, whose variant follows the direction: a first segment
    // at 135° takes _KX_Open30H and one at 45° takes _KX_Open30HM.
    const wchar_t* markBlock = arrow.markBlock != nullptr ? arrow.markBlock
                               : firstDeg > 90 && firstDeg <= 270 ? L"_KX_Open30H"
                                                                 : L"_KX_Open30HM";
    // The half-arrow blocks are drawn with unit length, so the scale is the arrow length in the
    // drawing: size 2.5 at scale 50 gives 125.
    const double markScale = settings.leaderDetails.arrowSize * sizes.scale;
    for (const CrossingMark& mark : layout.marks) {
        std::unique_ptr<host::BlockReference> reference;
        if (hostutil::MakeInsert(reference, markBlock, mark.at, mark.rotationDeg * std::numbers::pi / 180,
                                 host::Scale3d(markScale, markScale, markScale)) ==
            hostutil::InsertMaking::Made)
            AddKept(reference.release(), kept);
    }
    // The stacked leaders carry the further texts, each through its own three points.
    for (const StackedLeader& extra : layout.stacked)
        MakeLeaderWithText({extra.points[0], extra.points[1], extra.points[2]}, kNoArrow,
                           extra.text, sizes, settings.leaderDetails.arrowSize, kept);
    std::wstring group;
    host::ObjectId groupId;
    // No group name is requested when nothing was added. Otherwise the leader, texts and marks
    // together become one group.
    if (!kept.empty() && RootComn_GetNewGroupName(group) == 0)
        (void)RootComn_CreateNewGroup(group, kept, groupId, true);
    run.routes.clear();
    run.ids.clear();
}

std::unique_ptr<host::Entity> PreviewLeader(const std::vector<host::Point3d>& points)
{
    dimdata description{};
    description.arrow1 = kNoArrow;
    std::vector<host::Entity*> made;
    if (ApiComn_CreateLeader(made, points, &description) != 0 || made.empty())
        return nullptr;
    // The drag moves one entity, the first. The others were allocated by the call and belong to
    // this function, so they are deleted here.
    for (std::size_t i = 1; i < made.size(); ++i)
        delete made[i];
    std::unique_ptr<host::Entity> leader(made.front());
    (void)leader->SetColor(host::Color::ByBlock());
    return leader;
}

void OnLeaderSample(dragdata* drag)
{
    LeaderRun& run = Run();
    if (drag == nullptr || run.points.size() < 2 || run.full)
        return;
    // During the first segment the start jumps to the foot farthest from the cursor, so that the
    // leader runs across the other routes. With feet at (0,0) and (0,5) and the cursor at (0,12)
    // the distances are 12 and 7, so it starts at (0,0) and passes (0,5). Once the first segment
    // is fixed, the start stays.
    if (run.state == 1 && run.feet.size() >= 2) {
        std::size_t far = 0;
        for (std::size_t i = 1; i < run.feet.size(); ++i)
            if (Dist(run.feet[i], drag->point) > Dist(run.feet[far], drag->point))
                far = i;
        run.points[0] = run.feet[far];
    }
    const std::size_t n = run.points.size();
    // The last point is snapped relative to the one before it, using the correction angle. Without
    // a result the previous position stays.
    const auto moved = SnappedLeaderPoint(run.points[n - 2], drag->point, run.correction);
    if (!moved)
        return;
    run.points[n - 1] = *moved;
    if (drag->entities.empty())
        return;
    if (auto* leader = host::Cast<host::Leader>(drag->entities.front())) {
        // Brings the preview to the same number of vertices as points: surplus ones go, existing
        // ones move, and the one added by the latest pick is appended.
        while (leader->NumVertices() > static_cast<int>(n))
            (void)leader->RemoveLastVertex();
        for (std::size_t i = 0; i < n; ++i)
            if (static_cast<int>(i) < leader->NumVertices())
                (void)leader->SetVertexAt(static_cast<int>(i), run.points[i]);
            else
                (void)leader->AppendVertex(run.points[i]);
    }
}

int OnLeaderPick(dragdata* drag)
{
    LeaderRun& run = Run();
    if (drag == nullptr)
        return 0;
    // The first pick fixes the end of the first segment. Doubling the last point provides the next
    // one to move: {s, p} becomes {s, p, p}, and the samples then change the third.
    if (run.state == 1) {
        run.state = 2;
        run.points.push_back(run.points.back());
        return 1;
    }
    if (drag->status == static_cast<int>(host::DragStatus::Null)) {
        // A Null answer finishes the leader, so the point still following the cursor is dropped:
        // {s, p, q} becomes {s, p}, which is enough to build. When full, the last point was
        // already fixed and has to stay.
        if (!run.full)
            run.points.pop_back();  // the point that moved with the cursor
        run.state = 0;
        return 0;
    }
    if (run.full) {
        // The message appears once per run; later picks are ignored until the drag ends.
        if (!run.tooManyTold)
            host::Print(LoadAnnotationText(res::kLeaderFull));
        run.tooManyTold = true;
        return 1;
    }
    // At the limit no further point is added, so the last one becomes fixed instead of
    // provisional.
    if (run.points.size() >= kMaxLeaderPoints)
        run.full = true;
    else
        run.points.push_back(run.points.back());
    return 1;
}

int OnLeaderCancel(dragdata*)
{
    // The state becomes 0 as after a normal end, so it is the emptied point list that keeps
    // RunLeaderAnnotation from building.
    Run().state = 0;
    Run().points.clear();
    return 0;
}

}  // namespace

bool RunLeaderAnnotation()
{
    // Taken once, so the texts composed now and the sizes used after the drag come from the same
    // values.
    const PaletteValues values = CurrentPaletteValues();
    LeaderRun& run = Run();
    const int selected = SelectLeaderRoutes(values);
    // False reports a cancelled selection or a missing start point; the other ways out, including
    // a selection without usable routes, return true.
    if (selected < 0)
        return false;
    if (selected > 0) {
        (void)host::ShowMessageBox(host::MainWindow(), LoadAnnotationText(res::kNoLeaderRoutes),
                                   L"", host::MessageBoxButtons::Ok, host::MessageBoxIcon::Warning);
        return true;
    }
    const host::Answer<host::Point3d> start =
        host::PromptPoint({.prompt = LoadAnnotationText(res::kLeaderStartPrompt)});
    if (start.status != host::Status::Normal)
        return false;
    run.feet.clear();
    for (const LeaderRoute& route : run.routes)
        run.feet.push_back(FootOn(route, start.value));
    // The leader begins on the route nearest to the given point; at equal distances the earlier
    // route wins.
    std::size_t nearest = 0;
    for (std::size_t i = 1; i < run.feet.size(); ++i)
        if (Dist(run.feet[i], start.value) < Dist(run.feet[nearest], start.value))
            nearest = i;
    const host::Point3d s = run.feet[nearest];
    // The first entry is the start, the second the point that will follow the cursor; the sample
    // callback needs both.
    run.points = {s, s};
    run.state = 1;
    run.tooManyTold = false;
    run.full = false;
    run.correction = values.settings.leaderDetails.correctionAngle;
    // The tiny offset in x gives the preview leader a length, since both points of the run still
    // coincide.
    std::unique_ptr<host::Entity> preview = PreviewLeader({s, {s.x + 1e-3, s.y, s.z}});
    if (!preview)
        return true;
    CDrag drag(0);
    drag.Data().drag = &drag;
    (void)drag.Append(preview.release(), nullptr, 1);
    drag.DistEnabled(0, 0.0, 0, 0.0, 0.0, 0, nullptr, 0);
    drag.SetPoint(s);
    const std::wstring prompt = LoadAnnotationText(res::kLeaderNextPrompt);
    (void)drag.Dynamic(prompt.c_str(), &OnLeaderPick, &OnLeaderCancel, &OnLeaderSample, nullptr,
                       nullptr, nullptr, true);
    drag.RemoveAll(1);
    // Builds after a finished drag alone: if the drag ended without the pick or cancel callback,
    // state is still 1 or 2.
    if (run.state == 0 && run.points.size() >= 2)
        BuildLeaders(values);
    run.points.clear();
    host::UpdateDisplay();
    return true;
}

}  // namespace kxannotation
