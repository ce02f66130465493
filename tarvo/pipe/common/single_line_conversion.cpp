// The single-line conversion of program elbows and the arc rule of the end views.
#include "tarvo/pipe/common/single_line_conversion.h"

#include "kxcomn/data/layer_names.h"

#include "host/base/status.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/color.h"
#include "host/db/database.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/ellipse.h"
#include "host/db/entities/intersections.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/entity.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/geom/point_vector.h"

#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

namespace tarvo::progparts {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kQuarterTurnHalfRad = kPi / 4.0;  // the 45 degrees an end-view arc widens by
constexpr double kFullTurnSlackRad = kPi / 180.0;  // an ellipse within 1 degree of a whole turn

bool IsOwnLayer(const std::wstring& layer)
{
    // This prefix test is case-sensitive, unlike OnLayer, which compares whole layer names without
    // regard to case.
    return layer.starts_with(L"_KX_");
}

bool OnLayer(const host::Entity& entity, const std::wstring& layer)
{
    return host::EqualCaseless(entity.Layer(), layer);
}

bool IsEndView(int view)
{
    return view >= 3 && view <= 6;
}

void ToFineLine(host::Entity& entity)
{
    // The layer is looked up or added before the entity is put on it. An entity that belongs to no
    // database skips that step.
    if (host::Database* db = entity.GetDatabase())
        (void)host::FindOrAddLayer(*db, KXSLENDER_LAYER);
    (void)entity.SetLayer(KXSLENDER_LAYER);
    (void)entity.SetLineWeight(host::LineWeight::W015);
}

std::optional<host::Point3d> ConnectPointOf(const host::Entity& entity)
{
    // Two things must hold: the entity is a point, and it lies on the connection layer. Points on
    // other layers are not connection points.
    const auto* point = dynamic_cast<const host::PointEntity*>(&entity);
    if (point == nullptr || !OnLayer(entity, KXCONECT_LAYER))
        return std::nullopt;
    return point->Position();
}

void EraseAll(const std::vector<host::ObjectId>& ids, std::size_t from = 0)
{
    // Entities that cannot be opened for writing are passed over, so one failure does not stop the
    // rest from being erased.
    for (std::size_t i = from; i < ids.size(); ++i)
        if (auto entity = host::OpenForWrite<host::Entity>(ids[i]))
            (void)entity->Erase();
}

// The first line runs between the two connection points; the other collected lines go.
void JoinConnectPoints(const std::vector<host::ObjectId>& lines,
                       const std::vector<host::Point3d>& points)
{
    // Exactly two connection points are required. With one or three it is unclear which run is
    // meant, so every line stays as it was, the surplus ones included.
    if (lines.empty() || points.size() != 2)
        return;
    if (auto line = host::OpenForWrite<host::Line>(lines.front())) {
        (void)line->SetStart(points[0]);
        (void)line->SetEnd(points[1]);
    }
    EraseAll(lines, 1);
}

// The first point where one of the cut ellipses meets the entity; nullopt when none does.
std::optional<host::Point3d> FirstMeeting(const host::Entity& entity,
                                          const std::vector<host::ObjectId>& ellipses)
{
    // "First" follows the order in which the ellipses were collected, then the order of the
    // intersection results; it is not the nearest meeting point. Ellipses that cannot be opened or
    // do not meet the entity are skipped.
    for (const host::ObjectId id : ellipses) {
        auto ellipse = host::OpenForRead<host::Entity>(id);
        if (!ellipse)
            continue;
        std::vector<host::Point3d> points;
        if (host::IntersectWith(entity, *ellipse, host::Intersect::OnBothOperands, points) ==
                host::Status::Ok &&
            !points.empty())
            return points.front();
    }
    return std::nullopt;
}

bool IsFullTurn(const host::Ellipse& ellipse)
{
    double span = ellipse.EndParamRad() - ellipse.StartParamRad();
    // An end parameter at or below the start has passed zero, so one turn is added. From 1.5 pi to
    // 0.5 pi gives -pi, then pi, a half ellipse; equal start and end give 2 pi, a whole one.
    if (span <= 0.0)
        span += 2.0 * kPi;
    return std::abs(span - 2.0 * kPi) <= kFullTurnSlackRad;
}

// Works on one definition in passes that share state: PassEllipses fills m_points and
// m_cutEllipses, PassArcsAndLines uses them and sets m_arcKept and m_rememberedLine, and Run
// settles which of arc and line stays. The record and the switches are held by reference and must
// outlive the object.
class Conversion {
public:
    Conversion(host::BlockRecord& record, const SingleLineSwitches& switches)
        : m_record(record), m_s(switches), m_workingView(switches.foldedView)
    {
    }

    void Run()
    {
        if (m_s.plain && !m_s.whiskerMode)
            PassCollapseLines();
        // The ellipses go first because the arc and line pass ends its shapes at the connection
        // points and cut ellipses found here.
        PassEllipses();
        PassArcsAndLines();
        // The symbol is either an arc or a line. The two can come in any order in the definition,
        // so the line is dropped only after the whole pass has shown that an arc was kept.
        if (m_arcKept && m_rememberedLine)
            EraseAll({*m_rememberedLine});
    }

private:
    bool IsCode(const wchar_t* code) const { return host::EqualCaseless(m_s.doubleLineCode, code); }
    // The code must match in full, so LJD420X and LJD420Y do not count here. The view tested is
    // the working view, not the requested one.
    bool KeepsEndViewArcs() const { return IsCode(L"LJD420") && IsEndView(m_workingView); }
    bool WorkingInPlan() const { return m_workingView == 1 || m_workingView == 2; }

    // The plain symbol's first pass: bends dropped, hidden lines of the end views dropped, and
    // the first line run between the connection points.
    void PassCollapseLines()
    {
        std::vector<host::ObjectId> lines;
        std::vector<host::Point3d> points;
        for (const host::ObjectId id : m_record.EntityIds()) {
            auto entity = host::OpenForWrite<host::Entity>(id);
            if (!entity)
                continue;
            const bool isArc = dynamic_cast<const host::Arc*>(&*entity) != nullptr;
            const bool isLine = dynamic_cast<const host::Line*>(&*entity) != nullptr;
            if (!IsOwnLayer(entity->Layer())) {
                // These two codes are treated as a plan view from the first entity off the
                // program's own layers. From then on a bend ends the pass, and entities on the
                // hidden layer are no longer erased by it.
                if ((IsCode(L"LJD420X") || IsCode(L"LJD420Y")) && !WorkingInPlan())
                    m_workingView = 1;
                if (KeepsEndViewArcs()) {
                    if (isArc) {
                        ToFineLine(*entity);
                        continue;
                    }
                } else if (isArc) {
                    (void)entity->Erase();
                    // Only this first bend is erased. JoinConnectPoints is not reached, so lines
                    // and further arcs stay as they are for PassArcsAndLines.
                    if (WorkingInPlan())
                        return;  // a plan bend ends the pass with nothing collected
                    continue;
                }
                if (isLine)
                    lines.push_back(id);
            }
            // Outside the plan views the hidden layer is cleared. The continue keeps an erased
            // entity from being read as a connection point.
            if (!WorkingInPlan() && OnLayer(*entity, KXHIDE_LAYER)) {
                (void)entity->Erase();
                continue;
            }
            if (auto point = ConnectPointOf(*entity))
                points.push_back(*point);
        }
        JoinConnectPoints(lines, points);
    }

    // Pipe ends: cut ellipses remembered and halved, every ellipse on the fine-line layer.
    void PassEllipses()
    {
        m_points.clear();
        // A symbol that is not plain has its ellipses cut in every view; a plain one only under
        // the arc rule in requested views 7 and 11.
        const bool cuts =
            !m_s.plain || (m_s.arcRuleOn && (m_s.requestedView == 7 || m_s.requestedView == 11));
        for (const host::ObjectId id : m_record.EntityIds()) {
            auto entity = host::OpenForWrite<host::Entity>(id);
            if (!entity)
                continue;
            auto* ellipse = dynamic_cast<host::Ellipse*>(&*entity);
            if (ellipse != nullptr && !IsOwnLayer(entity->Layer())) {
                // Erased before it could be remembered, so no later intersection is tried against
                // an ellipse that is gone.
                if (m_s.eraseEllipses && m_s.plain) {
                    (void)entity->Erase();
                    continue;
                }
                if (cuts) {
                    // Remembered even when it is not halved below, since arcs and lines must end
                    // at partial ellipses too.
                    m_cutEllipses.push_back(id);
                    // Only a whole ellipse is halved; one that is already partial keeps its range.
                    // Views 5 and 7 keep parameters 0 to pi, view 11 keeps pi to 2 pi, and in
                    // other views the ellipse stays whole.
                    if (IsFullTurn(*ellipse)) {
                        if (m_s.requestedView == 5 || m_s.requestedView == 7)
                            (void)ellipse->SetParams(0.0, kPi);
                        else if (m_s.requestedView == 11)
                            (void)ellipse->SetParams(kPi, 2.0 * kPi);
                    }
                }
                ToFineLine(*entity);
            }
            // With the arc rule off, a plain symbol loses its hidden-layer entities in this pass,
            // whatever the view.
            if (m_s.plain && !m_s.arcRuleOn && OnLayer(*entity, KXHIDE_LAYER)) {
                (void)entity->Erase();
                continue;
            }
            if (auto point = ConnectPointOf(*entity))
                m_points.push_back(*point);
        }
    }

    // The bend becomes one arc of the bend radius, or the first line the straight run between
    // the connection points; the ends meet the cut ellipses.
    void PassArcsAndLines()
    {
        // Doubles as a flag: nonzero means the bend arc is still to be made. With a radius of 100
        // and two arcs, the first gets radius 100 and the second is erased. With a radius of 0 all
        // arcs go, unless end-view arcs are kept, and the line remains.
        double radius = m_s.bendRadius;
        bool lineSeen = false;
        for (const host::ObjectId id : m_record.EntityIds()) {
            auto entity = host::OpenForWrite<host::Entity>(id);
            if (!entity || IsOwnLayer(entity->Layer()))
                continue;
            if (auto* arc = dynamic_cast<host::Arc*>(&*entity)) {
                // Arcs kept this way do not set m_arcKept, so the straight line between the
                // connection points stays beside them.
                if (KeepsEndViewArcs()) {
                    ToFineLine(*entity);
                } else if (radius != 0.0) {
                    (void)arc->SetRadius(radius);
                    // The radius has to be set first, because the meeting point with the ellipse
                    // depends on the arc's final size.
                    MeetEllipseWithArc(*arc);
                    radius = 0.0;
                    m_arcKept = true;
                } else {
                    (void)entity->Erase();
                }
            } else if (auto* line = dynamic_cast<host::Line*>(&*entity)) {
                // Only the first line can become the straight run. If fewer than two connection
                // points were found it is erased as well, and no later line takes its place. With
                // more than two, the first two in definition order are used.
                if (!lineSeen && m_points.size() >= 2) {
                    (void)line->SetStart(m_points[0]);
                    (void)line->SetEnd(m_points[1]);
                    m_rememberedLine = id;
                    MeetEllipseWithLine(*line);
                } else {
                    (void)entity->Erase();
                }
                lineSeen = true;
            }
        }
    }

    void MeetEllipseWithArc(host::Arc& arc)
    {
        const std::optional<host::Point3d> meeting = FirstMeeting(arc, m_cutEllipses);
        const auto start = arc.StartPoint();
        const auto end = arc.EndPoint();
        // Without a meeting point, or without both end points to compare, the arc keeps the angles
        // it had.
        if (!meeting || !start || !end)
            return;
        // The angle is taken from the arc's centre: a meeting point straight above it gives
        // atan2(r, 0), or pi / 2.
        const double angleRad =
            std::atan2(meeting->y - arc.Center().y, meeting->x - arc.Center().x);
        // The end nearer to the meeting point is moved there, so the longer part of the arc
        // normally survives. Equal distances move the start.
        if (start->DistanceTo(*meeting) <= end->DistanceTo(*meeting))
            (void)arc.SetStartAngleRad(angleRad);
        else
            (void)arc.SetEndAngleRad(angleRad);
    }

    void MeetEllipseWithLine(host::Line& line)
    {
        const std::optional<host::Point3d> meeting = FirstMeeting(line, m_cutEllipses);
        if (!meeting)
            return;
        // As with the arc, the nearer end is pulled to the ellipse and the other stays on its
        // connection point; a tie moves the start.
        if (line.Start().DistanceTo(*meeting) <= line.End().DistanceTo(*meeting))
            (void)line.SetStart(*meeting);
        else
            (void)line.SetEnd(*meeting);
    }

    host::BlockRecord& m_record;
    const SingleLineSwitches& m_s;
    // Starts as the folded view and may be changed to 1 by PassCollapseLines; the requested view
    // in m_s is never altered.
    int m_workingView;
    std::vector<host::Point3d> m_points;
    std::vector<host::ObjectId> m_cutEllipses;
    std::optional<host::ObjectId> m_rememberedLine;
    bool m_arcKept = false;
};

}  // namespace

void ConvertToSingleLine(host::BlockRecord& record, const SingleLineSwitches& switches)
{
    Conversion(record, switches).Run();
}

}  // namespace tarvo::progparts

int KxceComn_ApplyArcViewRule(host::BlockRecord& record, int foldedView, int requestedView)
{
    using namespace tarvo::progparts;
    (void)foldedView;  // the rule follows the view asked for, which is already one of 3 to 6
    if (!IsEndView(requestedView))
        return -1;
    std::vector<host::ObjectId> lines;
    std::vector<host::Point3d> points;
    // Both loops run over this one list. The first only reads, because the second needs the
    // complete set of lines and both connection points when it reaches an ellipse.
    const host::ObjectIdList ids = record.EntityIds();
    for (const host::ObjectId id : ids) {
        auto entity = host::OpenForRead<host::Entity>(id);
        if (!entity)
            continue;
        if (!IsOwnLayer(entity->Layer()) && dynamic_cast<const host::Line*>(&*entity) != nullptr)
            lines.push_back(id);
        if (auto point = ConnectPointOf(*entity))
            points.push_back(*point);
    }
    for (const host::ObjectId id : ids) {
        auto entity = host::OpenForWrite<host::Entity>(id);
        if (!entity || IsOwnLayer(entity->Layer()))
            continue;
        if (auto* arc = dynamic_cast<host::Arc*>(&*entity)) {
            if (requestedView == 3 || requestedView == 6) {
                // An arc from 90 to 180 degrees becomes one from 45 to 225, so its sweep grows by
                // 90 degrees in all. Both new angles are worked out before either is set.
                const double startRad = arc->StartAngleRad() - kQuarterTurnHalfRad;
                const double endRad = arc->EndAngleRad() + kQuarterTurnHalfRad;
                (void)arc->SetStartAngleRad(startRad);
                (void)arc->SetEndAngleRad(endRad);
            }
            ToFineLine(*entity);
        } else if (auto* ellipse = dynamic_cast<host::Ellipse*>(&*entity)) {
            // The ellipse is halved before the intersection, so only the half that stays can be
            // met. Here the second connection point always moves, not the nearer one, and only in
            // the local list; the point entity keeps its place.
            if (requestedView == 5) {
                (void)ellipse->SetParams(0.0, kPi);
                if (!lines.empty() && points.size() == 2) {
                    // A temporary line used only for the intersection; it is not added to the
                    // definition.
                    const host::Line between(points[0], points[1]);
                    std::vector<host::Point3d> meetings;
                    if (host::IntersectWith(*ellipse, between, host::Intersect::OnBothOperands,
                                            meetings) == host::Status::Ok &&
                        !meetings.empty())
                        points[1] = meetings.front();
                }
            }
            ToFineLine(*entity);
        }
    }
    // Must follow the loop, since view 5 may have moved points[1]. The return value stays 0 even
    // when there was nothing to join.
    JoinConnectPoints(lines, points);
    return 0;
}
