// The polyline to pipe route conversion.
#include "tarvo/app/route_convert.h"

#include "hostutil/commands.h"
#include "hostutil/drag/drag.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "tarvo/common/windows/palette_registry.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/pipe/commands/pipe_make_route.h"
#include "tarvo/pipe/commands/pipe_palette_host.h"
#include "tarvo/pipe/palette/pipe_palette_owner.h"
#include "tarvo/pipe/palette/pipe_view.h"

#include "host/db/block_record.h"
#include "host/db/curve.h"
#include "host/db/database.h"
#include "host/db/entities/polyline.h"
#include "host/db/open.h"
#include "host/editor/selection.h"
#include "host/geom/lines.h"
#include "host/geom/tolerance.h"
#include "host/ui/input_queue.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <algorithm>
#include <optional>

namespace tarvo {
namespace {

constexpr wchar_t kStepCommand[] = L"KX_RTSTD_STEP";
// How near a point must lie to a route piece's length segment to count as on it.
constexpr double kOnPieceTolerance = 0.1;

std::optional<int> PolylineIndexIn(const host::ObjectIdList& ids, host::ObjectId id)
{
    const auto it = std::find(ids.begin(), ids.end(), id);
    if (id.IsNull() || it == ids.end())
        return std::nullopt;
    return static_cast<int>(it - ids.begin());
}

bool PointOnSegment(const host::Point3d& p, const host::Point3d& a, const host::Point3d& b,
                    double tolerance)
{
    return host::ClosestPointOnSegment(p, a, b).DistanceTo(p) <= tolerance;
}

// The polyline's vertices with Z 0, the first repeated at the end when it is closed, so that
// each two successive points make one segment.
std::optional<std::vector<host::Point3d>> PolylineSegmentPoints(host::ObjectId id)
{
    auto polyline = host::OpenForRead<host::Polyline>(id);
    if (!polyline)
        return std::nullopt;
    std::vector<host::Point3d> points;
    for (int i = 0; i < polyline->NumVerts(); ++i)
        if (auto p = polyline->Point2dAt(i))
            points.emplace_back(p->x, p->y, 0.0);
    if (polyline->Closed() && points.size() > 2)
        points.push_back(points.front());
    return points;
}

void StartDrawingNotifications(int automaticCount)
{
    RouteConversion& state = RouteConversionState();
    state.automaticCount = automaticCount;
    state.samples = 0;
    state.endSent = false;
    CDrag::notifyFunc(nullptr, &RouteConvertSample, nullptr, nullptr);
}

// Runs the pipe drawing with the palette's interactive flag cleared, whatever happens in it.
void RunAutomaticPipeDrawing()
{
    struct InteractiveOff {
        bool saved = pipePaletteInteractive;
        InteractiveOff() { pipePaletteInteractive = false; }
        ~InteractiveOff() { pipePaletteInteractive = saved; }
    } off;
    PipeView_MakePipe();
}

bool IsLiveConvertedPiece(host::ObjectId id)
{
    auto object = host::OpenForRead<host::Entity>(id, true);
    return object && !object->IsErased();
}

std::vector<host::Point3d> ConvertedPieceMarks(host::ObjectId piece, const std::wstring& layer)
{
    std::vector<host::Point3d> marks;
    (void)KxComn_GetConnectPoint(piece, marks, layer.c_str(), nullptr);
    return marks;
}

// The first program route piece of model space whose length segment holds the point; null when
// none does.
host::ObjectId RoutePieceThrough(const host::Point3d& point)
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return {};
    auto space = host::OpenForRead<host::BlockRecord>(db->ModelSpaceId());
    if (!space)
        return {};
    for (const host::ObjectId id : space->EntityIds()) {
        if (PipeComn_PgetPartsType(id) != 1 || !hostutil::HasXData(id, kxcomn::kLinkApp))
            continue;
        const auto lengths = ConvertedPieceMarks(id, KXLENGTH_LAYER);
        if (lengths.size() >= 2 && PointOnSegment(point, lengths[0], lengths[1], kOnPieceTolerance))
            return id;
    }
    return {};
}

// One connecting pipe: from the route end of polyline `from` to `point` on the route of
// polyline `to` (the piece drawn for its segment, or the piece of model space through the point
// that replaced it). atStart picks the first piece of `from` and its first connection point,
// else the last piece and its last connection point.
// Counts an accepted point of an automatic drawing; true once, at its last automatic point.
bool LastAutomaticPointReached()
{
    RouteConversion& state = RouteConversionState();
    ++state.samples;
    if (state.endSent || state.samples < state.automaticCount)
        return false;
    state.endSent = true;
    return true;
}

// The Esc key as the drag's next answer: it ends the drawing without queuing any text, so what
// the conversion queues next runs before anything else. (Typed on the command line, an Esc that
// comes while the drag handles an accepted point stops the running commands instead, which
// leaves the drag of a route with a bend open.)
void EndAutomaticDrawing()
{
    host::InputQueue::Get().PushFront({host::InputEvent{host::EscapeKey{}}}, host::SourceLine{});
}

// A connecting pipe ends at its second point as a converted run does, without being recorded
// as a run.
void RouteConnectionSample(dragdata*)
{
    if (LastAutomaticPointReached())
        EndAutomaticDrawing();
}

void DrawConnection(int from, bool atStart, const host::Point3d& point, int to, int segment)
{
    const RouteConversion& state = RouteConversionState();
    if (from >= static_cast<int>(state.drawn.size()) || state.drawn[from].empty())
        return;
    const host::ObjectId piece = atStart ? state.drawn[from].front() : state.drawn[from].back();
    if (!IsLiveConvertedPiece(piece))
        return;
    const auto connections = ConvertedPieceMarks(piece, KXCONECT_LAYER);
    if (connections.empty())
        return;
    host::ObjectId target;
    if (to < static_cast<int>(state.drawn.size()) && segment >= 0 &&
        segment < static_cast<int>(state.drawn[to].size()))
        target = state.drawn[to][segment];
    if (const host::ObjectId through = RoutePieceThrough(point); !through.IsNull())
        target = through;
    CDrag::AddAuto(atStart ? connections.front() : connections.back(), piece);
    CDrag::AddAuto(point, target);
    // The pipe drawing types its automatic points, and a typed point picks nothing: the target
    // waits as a pick for the end point, so that the pipe joins it with its tee.
    if (!target.IsNull())
        CDrag::AddAutoPick(point, target);
    StartDrawingNotifications(2);
    CDrag::notifyFunc(nullptr, &RouteConnectionSample, nullptr, nullptr);
    RunAutomaticPipeDrawing();
    // A drawing that never ran its drag leaves no pick behind for a later one.
    CDrag::ClearAutoPicks();
    CDrag::notifyFunc(nullptr, nullptr, nullptr, nullptr);
}

void DrawFinalConnections()
{
    const RouteConversion& state = RouteConversionState();
    const std::vector<StConvConnect> records = state.connections;
    for (const StConvConnect& record : records) {
        const auto i = PolylineIndexIn(state.polylines, record.polyline);
        if (!i)
            continue;
        if (const auto j = PolylineIndexIn(state.polylines, record.startOther))
            DrawConnection(*i, true, record.startPoint, *j, record.startSegment);
        if (const auto j = PolylineIndexIn(state.polylines, record.endOther))
            DrawConnection(*i, false, record.endPoint, *j, record.endSegment);
    }
}

void EraseConvertedPolylines()
{
    for (const host::ObjectId id : RouteConversionState().polylines)
        if (auto polyline = host::OpenForWrite<host::Polyline>(id))
            (void)polyline->Erase();
}

void QueueConvertStep()
{
    (void)ApiComn_sendCommand(kStepCommand, false, true, false);
}

}  // namespace

RouteConversion& RouteConversionState()
{
    static RouteConversion state;
    return state;
}

void ResetRouteConversion()
{
    RouteConversionState() = RouteConversion{};
    pipePaletteInteractive = true;
    CDrag::ClearAuto();
    CDrag::ClearAutoPicks();
    CDrag::notifyFunc(nullptr, nullptr, nullptr, nullptr);
}

bool IsRouteConverting()
{
    return RouteConversionState().converting;
}

int AnalyseConvertConnections(host::ObjectId polyline, const host::ObjectIdList& list,
                              std::vector<StConvConnect>& records)
{
    std::optional<host::Point3d> first;
    std::optional<host::Point3d> last;
    if (auto own = host::OpenForRead<host::Polyline>(polyline); own && own->NumVerts() > 0) {
        const auto a = own->Point2dAt(0);
        const auto b = own->Point2dAt(own->NumVerts() - 1);
        if (a && b) {
            first = host::Point3d(a->x, a->y, 0.0);
            last = host::Point3d(b->x, b->y, 0.0);
        }
    }
    if (!first)
        return 0;
    const double tolerance = host::GetTolerance().equalPoint;
    int flags = 0;
    for (const host::ObjectId other : list) {
        if (other == polyline)
            continue;
        const auto points = PolylineSegmentPoints(other);
        if (!points)
            continue;
        for (std::size_t k = 0; k + 1 < points->size(); ++k) {
            const bool startOn = PointOnSegment(*first, (*points)[k], (*points)[k + 1], tolerance);
            const bool endOn = PointOnSegment(*last, (*points)[k], (*points)[k + 1], tolerance);
            if (!startOn && !endOn)
                continue;
            auto record = std::find_if(records.begin(), records.end(), [&](const StConvConnect& r) {
                return r.polyline == polyline;
            });
            if (record == records.end()) {
                StConvConnect fresh;
                fresh.polyline = polyline;
                records.push_back(fresh);
                record = records.end() - 1;
            }
            const int segment = static_cast<int>(k);
            if (startOn) {
                record->startOther = other;
                record->startSegment = segment;
                record->startPoint = *first;
                flags |= kConvertStartTouches;
            }
            if (endOn) {
                record->endOther = other;
                record->endSegment = segment;
                record->endPoint = *last;
                flags |= kConvertEndTouches;
            }
            break;
        }
    }
    return flags;
}

std::vector<host::Point3d> ConvertInputPoints(host::ObjectId polyline, int flags)
{
    std::vector<host::Point3d> points;
    {
        auto opened = host::OpenForWrite<host::Polyline>(polyline);
        if (!opened)
            return points;
        std::vector<std::unique_ptr<host::Entity>> lines;
        if (opened->Explode(lines) != host::Status::Ok)
            return points;
        for (const auto& line : lines) {
            const auto* curve = dynamic_cast<const host::Curve*>(line.get());
            if (curve == nullptr)
                continue;
            const auto start = curve->StartPoint();
            const auto end = curve->EndPoint();
            if (start && end) {
                points.push_back(*start);
                points.push_back(*end);
            }
        }
    }  // the temporary lines go here
    const auto pullBack = [](host::Point3d& point, const host::Point3d& towards) {
        const host::Vector3d along = towards - point;
        const double length = along.Length();
        if (length > 0.0)
            point = point + along * (kConvertPullBack / length);
    };
    if (points.size() >= 2 && (flags & kConvertStartTouches) != 0)
        pullBack(points.front(), points[1]);
    if (points.size() >= 2 && (flags & kConvertEndTouches) != 0)
        pullBack(points.back(), points[points.size() - 2]);
    return points;
}

void RouteConvertSample(dragdata* data)
{
    if (!LastAutomaticPointReached())
        return;
    RouteConvertDrawn(data);
    EndAutomaticDrawing();
}

void RouteConvertDrawn(dragdata*)
{
    host::ObjectIdList pieces;
    if (const CPipeView* palette = pipe::LivePipePalette())
        for (const host::ObjectId id : palette->m_routeParts)
            if (PipeComn_PgetPartsType(id) == 1)
                pieces.push_back(id);
    RouteConversionState().drawn.push_back(std::move(pieces));
}

void RouteConvert()
{
    const host::CodedList filter{{0, std::wstring(L"LWPOLYLINE")}};
    auto set = host::SelectionSet::Select(L"", &filter);
    if (!set)
        return;
    host::ObjectIdList picked = set->Ids();
    if (picked.empty())
        return;
    RouteConversion& state = RouteConversionState();
    state.polylines = std::move(picked);
    state.position = 0;
    state.connections.clear();
    state.drawn.clear();
    QueueConvertStep();
}

void RouteStandardStep()
{
    RouteConversion& state = RouteConversionState();
    if (state.polylines.empty())
        return;
    const int index = state.position++;
    if (index >= static_cast<int>(state.polylines.size()))
        return;
    const host::ObjectId polyline = state.polylines[index];
    if (!host::OpenForWrite<host::Polyline>(polyline))
        return;  // the chain stops here; the next KX_ROUTE_CONVERT starts over
    const int flags = AnalyseConvertConnections(polyline, state.polylines, state.connections);
    const std::vector<host::Point3d> points = ConvertInputPoints(polyline, flags);
    if (!points.empty()) {
        for (const host::Point3d& point : points)
            CDrag::AddAuto(point, host::ObjectId());
        StartDrawingNotifications(static_cast<int>(points.size()));
        if (PaletteWindow(PaletteKind::Pipe).IsNull())
            (void)ShowPipeViewOnce();
        RunAutomaticPipeDrawing();
    }
    if (state.position < static_cast<int>(state.polylines.size())) {
        QueueConvertStep();
        return;
    }
    CDrag::notifyFunc(nullptr, nullptr, nullptr, nullptr);
    state.converting = true;
    DrawFinalConnections();
    state.connections.clear();
    state.drawn.clear();
    EraseConvertedPolylines();
    state.polylines.clear();
    state.converting = false;
}

}  // namespace tarvo
