// Text leaders.
#include "AddIn/GuideLine/leader/text_leader.h"

#include "AddIn/GuideLine/area/guide_layers.h"
#include "AddIn/GuideLine/area/guide_output.h"
#include "hostutil/annotation.h"
#include "hostutil/entities.h"
#include "kxcomn/data/esg_geometry.h"

#include "host/db/block_record.h"
#include "host/db/color.h"
#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/db/entities/mtext.h"
#include "host/db/entities/mtext_corners.h"
#include "host/db/entities/polyline.h"
#include "host/db/entities/text.h"
#include "host/editor/command_line.h"
#include "host/editor/prompts.h"
#include "host/editor/sysvars.h"
#include "host/geom/extents.h"
#include "host/ui/key_state.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

namespace guideline {

namespace {

constexpr double kDegPerRad = 180.0 / std::numbers::pi;
// In drawing units; a polyline segment at this distance or more is not a candidate in LineAt.
constexpr double kLeaderSegmentLimit = 100.0;

// Turns p about centre, counterclockwise for a positive angle, in the xy plane; z becomes 0. For
// example (1, 0) about the origin by pi/2 gives (0, 1).
host::Point3d Rotated(const host::Point3d& p, const host::Point3d& centre, double rad)
{
    const double c = std::cos(rad), s = std::sin(rad);
    const double dx = p.x - centre.x, dy = p.y - centre.y;
    return host::Point3d(centre.x + dx * c - dy * s, centre.y + dx * s + dy * c, 0);
}

// Distance in plan to the segment itself, not to its extension. With a = (0, 0), b = (10, 0) and p
// = (15, 0), t is 150 / 100 = 1.5, is clamped to 1, and the result is 5.
double SegmentDistance(const host::Point3d& p, const host::Point3d& a, const host::Point3d& b)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double len2 = dx * dx + dy * dy;
    // A segment of zero length would divide by zero; t = 0 measures to its point a instead.
    double t = len2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(a.x + t * dx - p.x, a.y + t * dy - p.y);
}

// The line a click lands on: a line, or the straight segment of a polyline nearest to it.
struct LineUnderClick {
    // Left at their defaults when arcs is set, so test arcs before using them.
    host::Point3d a, b;
    bool arcs = false;  // a polyline with arcs: the leader ends where it is
};

// Goes through model space in its stored order and returns the first line or polyline within the
// tolerance, not the nearest of several. Nothing there gives none, which the tool takes as a free
// click.
std::optional<LineUnderClick> LineAt(const host::Point3d& click)
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return std::nullopt;
    auto space = db->OpenForRead<host::BlockRecord>(db->ModelSpaceId());
    if (!space)
        return std::nullopt;
    // The pick box: a hundredth of the view's height.
    const double tolerance = std::max(host::GetVarReal(L"VIEWSIZE") / 100.0, 1e-6);
    for (host::ObjectId id : space->EntityIds()) {
        if (auto line = db->OpenForRead<host::Line>(id)) {
            if (SegmentDistance(click, line->Start(), line->End()) <= tolerance)
                return LineUnderClick{line->Start(), line->End()};
            // A line that was missed cannot be a polyline, so the second open is spared.
            continue;
        }
        auto polyline = db->OpenForRead<host::Polyline>(id);
        if (!polyline)
            continue;
        std::optional<LineUnderClick> nearest;
        double best = kLeaderSegmentLimit;
        // onIt decides whether the polyline was clicked at all, nearest which of its segments is
        // meant. Both are gathered over the whole loop because an arc may come after the segment
        // that was hit.
        bool onIt = false, arcs = false;
        for (int i = 0; i + 1 < polyline->NumVerts(); ++i) {
            auto a = polyline->PointAt(i), b = polyline->PointAt(i + 1);
            if (!a || !b)
                continue;
            if (polyline->SegmentType(i) == host::Polyline::SegType::Arc)
                arcs = true;
            if (SegmentDistance(click, *a, *b) <= tolerance)
                onIt = true;
            kxcomn::esg::Line seg{{a->x, a->y}, {b->x, b->y}};
            kxcomn::esg::Point p{click.x, click.y}, foot{};
            Esg_project_p2l(&p, &seg, &foot);
            const double d = std::hypot(foot.x - p.x, foot.y - p.y);
            // The strict comparison keeps the first of equally near segments.
            if (d < best) {
                best = d;
                nearest = LineUnderClick{*a, *b};
            }
        }
        if (!onIt)
            continue;
        // Comes before nearest: one arc rules out the straight segments of the same polyline too.
        if (arcs)
            return LineUnderClick{{}, {}, true};
        if (nearest)
            return nearest;
    }
    return std::nullopt;
}

}  // namespace

int ArrowIndexOf(int arrowKind)
{
    switch (arrowKind) {
        case 1:
            return 4;  // _ORIGIN
        case 2:
            return 8;  // _OPEN30
        case 3:
            return 12;  // _OBLIQUE
        case 4:
            return 11;  // _NONE
        default:
            return 1;  // _DOT
    }
}

// Expects a step above 0 and an angle at most one turn outside 0 to 360, since only one turn is
// added or taken off. With step 15, 50 gives 45, 53 gives 60, and the exact half 52.5 goes down to
// 45. The result can be 360, as for 359, which is the same direction as 0.
double SnapAngle(double angleDeg, double stepDeg)
{
    double a = angleDeg;
    if (a > 360.0)
        a -= 360.0;
    if (a < 0.0)
        a += 360.0;
    // The 0.01 keeps a quotient such as 2.9999999, which rounding error left just below a whole
    // number, from being cut to 2.
    int q = static_cast<int>(a / stepDeg + 0.01);
    if (a - q * stepDeg > stepDeg / 2)
        ++q;
    return q * stepDeg;
}

// Works in the text's unrotated frame, where the underline is horizontal and the gap is a plain
// shift in y. Both ends are then turned about the insertion point s by the text's rotation.
std::optional<Underline> UnderlineOf(host::ObjectId text, const host::Point3d& pick, double gap)
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return std::nullopt;
    host::Point3d s, left, right;
    double rotation = 0.0, width = 0.0;
    if (auto single = db->OpenForRead<host::Text>(text)) {
        s = single->Position();
        rotation = single->RotationRad();
        // The extents are an axis-parallel box, which for a turned text is not the text's length.
        // So a copy is set to rotation 0 and measured; it never enters the drawing and is freed at
        // the end of this branch.
        auto copy =
            std::unique_ptr<host::Text>(static_cast<host::Text*>(single->Clone().release()));
        (void)copy->SetRotationRad(0.0);
        // Without extents the width stays 0.
        if (auto box = copy->GeomExtents())
            width = std::abs(box->Max().x - box->Min().x);
        const auto count = single->TextString().size();
        // Half a character each side; a text without characters has none.
        const double k = count > 0 ? width / static_cast<double>(count) * 0.5 : 0.0;
        left = host::Point3d(s.x - k, s.y - gap, 0);
        right = host::Point3d(s.x + width + 2 * k, s.y - gap, 0);
    } else if (auto multi = db->OpenForRead<host::MText>(text)) {
        s = multi->Location();
        rotation = multi->RotationRad();
        width = multi->ActualWidth();
        const double h = multi->TextHeight();
        // The corner is reported as the text lies in the drawing, so it is turned back by
        // -rotation to match the unrotated frame. Without corners the insertion point stands in
        // for it.
        auto corners = host::BoundingCorners(*multi);
        host::Point3d b = s;
        if (corners)
            b = Rotated(corners->bottomLeft, s, -rotation);
        // Half a text height of overhang on each side: with h = 4, b.x = 100 and width 30 the
        // underline runs from 98 to 132.
        left = host::Point3d(b.x - h / 2, b.y - gap, 0);
        right = host::Point3d(b.x + width + h / 2, b.y - gap, 0);
    } else {
        return std::nullopt;
    }
    // The other end of the text, measured from s along its rotation. The end closer to the pick
    // becomes the near end, from which the leader starts; at equal distance it is the right one.
    const host::Point3d e(s.x + width * std::cos(rotation), s.y + width * std::sin(rotation), 0);
    const bool rightIsNear = e.DistanceTo(pick) <= s.DistanceTo(pick);
    left = Rotated(left, s, rotation);
    right = Rotated(right, s, rotation);
    return rightIsNear ? Underline{right, left} : Underline{left, right};
}

// The near end is entered twice: [0] is the moving end, which lies on the fixed vertex [1] until
// the first MoveTo. A path therefore has at least three vertices, and the other methods index [0]
// to [2] relying on it.
LeaderPath::LeaderPath(const Underline& underline)
    : m_vertices{underline.nearEnd, underline.nearEnd, underline.farEnd}
{
}

// Measured from vertex 1, the last fixed one, because vertex 0 is what is being placed. SnapAngle
// works in degrees and the result is in radians: 47 degrees with step 15 gives 45, about 0.785.
std::optional<double> LeaderPath::LockedAngleRad(const host::Point3d& cursor,
                                                 const GuideSettings& settings) const
{
    kxcomn::esg::Point from{m_vertices[1].x, m_vertices[1].y}, to{cursor.x, cursor.y};
    double angleDeg = 0.0;
    if (Esg_get_angle(&from, &to, &angleDeg) != 0)
        return std::nullopt;
    return SnapAngle(angleDeg, settings.m_angleStep) / kDegPerRad;
}

void LeaderPath::MoveTo(const host::Point3d& cursor, const GuideSettings& settings)
{
    if (settings.m_angleLock == 0) {
        m_vertices[0] = host::Point3d(cursor.x, cursor.y, 0);
        return;
    }
    const auto theta = LockedAngleRad(cursor, settings);
    // Without a direction the moving end stays where it was.
    if (!theta)
        return;
    // The cursor's distance is kept and only the direction is stepped. From (0, 0) with step 15, a
    // cursor at (10, 1) lies at about 5.7 degrees, so the end goes to about (10.05, 0).
    const double r = m_vertices[1].DistanceTo(host::Point3d(cursor.x, cursor.y, 0));
    m_vertices[0] = host::Point3d(m_vertices[1].x + r * std::cos(*theta),
                                  m_vertices[1].y + r * std::sin(*theta), 0);
}

// Three vertices mean nothing has been clicked yet. Later the leader already hangs on the near
// end, and swapping would pull it off.
bool LeaderPath::SwapEnds()
{
    if (m_vertices.size() != 3)
        return false;
    const host::Point3d nearEnd = m_vertices[1];
    // The far end takes over both front places, so the moving end again lies on the fixed vertex
    // as after construction.
    m_vertices = {m_vertices[2], m_vertices[2], nearEnd};
    return true;
}

// Doubles the front vertex: the copy at [0] moves on with the next click while the original, now
// [1], stays fixed. With 28 vertices one more is accepted; with 29 the path is left unchanged.
bool LeaderPath::AddVertex()
{
    if (static_cast<int>(m_vertices.size()) >= kMostLeaderVertices) {
        host::Print(L"\n指定できる引出点数を超えました。");
        return false;
    }
    m_vertices.insert(m_vertices.begin(), m_vertices[0]);
    return true;
}

// Intersects the line from vertex 1 through the cursor with a-b and puts the arrowhead end on the
// crossing. On false the path is unchanged, so the caller can go on prompting.
bool LeaderPath::EndOnLine(const host::Point3d& a, const host::Point3d& b,
                           const host::Point3d& cursor, const GuideSettings& settings)
{
    host::Point3d through(cursor.x, cursor.y, 0);
    if (settings.m_angleLock != 0) {
        const auto theta = LockedAngleRad(cursor, settings);
        if (!theta)
            return false;
        // The kernel takes a line by two points; this one, 100 units along the stepped direction,
        // serves only to give that direction.
        through = host::Point3d(m_vertices[1].x + 100 * std::cos(*theta),
                                m_vertices[1].y + 100 * std::sin(*theta), 0);
    }
    kxcomn::esg::Line free{{m_vertices[1].x, m_vertices[1].y}, {through.x, through.y}};
    kxcomn::esg::Line taken{{a.x, a.y}, {b.x, b.y}};
    kxcomn::esg::Point at{};
    if (Esg_inter_l2l(&free, &taken, &at) != 1)
        return false;
    m_vertices[0] = host::Point3d(at.x, at.y, 0);
    return true;
}

// After one click P the path is P, P, near, far, and this leaves P, near, far. With three vertices
// nothing was clicked and nothing is removed, which keeps the minimum that Vertices()[1] needs.
void LeaderPath::DropMovingEnd()
{
    if (m_vertices.size() > 3)
        m_vertices.erase(m_vertices.begin());
}

host::ObjectId CreateTextLeader(const std::vector<host::Point3d>& vertices,
                                const GuideSettings& settings)
{
    // Palette sizes are multiplied by the drawing scale, as the gap is in RunTextLeader, so the
    // leader and the underline computed there agree.
    const double scale = DrawingScale();
    dimdata description{};
    description.kind = 3;
    description.arrowSize = settings.m_dotSize * scale;
    description.arrow1 = ArrowIndexOf(settings.m_arrowKind);
    description.arrow2 = 1;
    description.textGap = settings.m_gap * scale;
    description.textAbove = 1;
    description.text = nullptr;
    std::vector<host::Entity*> made;
    if (ApiComn_CreateLeader(made, vertices, &description) != 0 || made.empty())
        return {};
    host::ObjectId leaderId;
    // The call hands over raw pointers, and each is owned for one round of the loop. One that the
    // drawing does not take is deleted at the end of its round, and the rest are still tried.
    for (host::Entity* raw : made) {
        std::unique_ptr<host::Entity> entity(raw);
        (void)AssignLayer(*entity, kLeaderLayer, 0);
        (void)entity->SetColor(host::Color::ByLayer());
        (void)entity->SetLinetype(L"ByLayer");
        (void)entity->SetLineWeight(host::LineWeight::ByLayer);
        host::ObjectId id;
        const int added = ApiComn_AddEntity(entity.get(), &id);
        if (!id.IsNull() || added == 3)
            (void)entity.release();
        // Keeps the first id that is not null, even if earlier entities could not be added.
        if (leaderId.IsNull())
            leaderId = id;
    }
    return leaderId;
}

// Nothing is written to the drawing until the leader is complete: clicks change only the path, and
// CreateTextLeader runs once, just before returning.
void RunTextLeader(const GuideSettings& settings)
{
    const double gap = settings.m_gap * DrawingScale();
    std::optional<Underline> underline;
    while (!underline) {
        const auto pick = host::PickEntity({L"\n引出線を作図する文字を選択　"});
        if (pick.status == host::Status::Cancel || pick.status == host::Status::None)
            return;
        // Other results, such as a miss, ask again without a message; the message below is for an
        // entity that is not a text.
        if (pick.status != host::Status::Normal)
            continue;
        underline = UnderlineOf(pick.value.entity, pick.value.point, gap);
        if (!underline)
            host::Print(L"\n文字を選択して下さい");
    }
    LeaderPath path(*underline);
    while (true) {
        host::PromptOptions options{L"\n引出し位置指定"};
        // The rubber band starts at the last fixed vertex, the one MoveTo and EndOnLine also
        // measure from.
        options.basePoint = path.Vertices()[1];
        const auto answer = host::PromptPoint(options);
        if (answer.status == host::Status::None) {
            path.DropMovingEnd();
            // Enter before the first click leaves both front vertices on the near end, so the
            // distance is 0 and no leader is made.
            if (path.Vertices()[0].DistanceTo(path.Vertices()[1]) > 0.0)
                (void)CreateTextLeader(path.Vertices(), settings);
            return;
        }
        if (answer.status != host::Status::Normal)
            return;  // Esc leaves the drawing unchanged
        // A Shift click that swaps is used up by it and places no vertex. Once a vertex exists
        // SwapEnds returns false, and the click is treated like one without Shift.
        if (host::HeldModifiers().shift && path.SwapEnds())
            continue;
        // Has to be asked before a vertex is placed, since a click on a line ends the leader
        // instead of extending it.
        if (auto line = LineAt(answer.value)) {
            if (line->arcs || path.EndOnLine(line->a, line->b, answer.value, settings)) {
                (void)CreateTextLeader(path.Vertices(), settings);
                return;
            }
            continue;  // parallel: nothing happens
        }
        // The order matters: AddVertex copies the front vertex, so it must already be at the
        // clicked position.
        path.MoveTo(answer.value, settings);
        (void)path.AddVertex();
    }
}

}  // namespace guideline
