// The probe's route searches and reworks on the open drawing, each called through the export
// bound by name: the connection search from a pipe route's free end, the parts linked to a pipe
// piece, the foot of a perpendicular on a piece, and the rectangular duct's size change by an
// unnamed route type. The drawing's parts are found as an add-in finds them without the plug-in's
// headers: the model space's block references read through the host, their part names and route
// kinds asked through the interface's queries, their connection points read from the marks on the
// connection layer of their blocks.
#include "probe_commands.h"
#include "probe_support.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/point_entity.h"
#include "host/db/ids.h"
#include "host/db/open.h"
#include "host/geom/matrix.h"
#include "host/geom/point_vector.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace probe {

namespace {

using host::ObjectId;
using host::ObjectIdList;
using host::Point3d;

// The types of the exports these calls bind.
using GetRtKindFn = void (*)(ObjectId, std::wstring&) noexcept;
using GetRootKindFn = int (*)(ObjectId) noexcept;
using GetAttDataFn = void (*)(ObjectId, const wchar_t*, std::wstring&) noexcept;
using RootSearchFn = int (*)(int, int, int, ObjectId, ObjectId, Point3d, int, ObjectIdList*,
                             ObjectIdList*) noexcept;
using RootConnectionFn = int (*)(int, int, int, ObjectId, ObjectId, const Point3d*, int,
                                 ObjectIdList*, ObjectIdList*) noexcept;
using GetLinkRootFn = void (*)(int, ObjectId, ObjectIdList*) noexcept;
using PerpendicularFn = int (*)(Point3d, Point3d, Point3d, Point3d*) noexcept;
using SizeChangeFn = void (*)(int, const wchar_t*, const wchar_t*, ObjectIdList*,
                              std::vector<Point3d>*, ObjectIdList*, ObjectIdList*, int) noexcept;

// The route kinds of the link record; the searches' rework mode (1) and no further option.
constexpr int kPipeRoute = 1;
constexpr int kDuctRoute = 2;
constexpr int kReworkMode = 1;
// The layer of the connection marks in a part's block.
constexpr wchar_t kConnectLayer[] = L"_KX_CONNECT";
// Points closer than this are one joint.
constexpr double kJoint = 1.0;
// A route type without a kind of its own: the size change takes it for a rectangular duct.
constexpr int kUnnamedRouteType = 7;
constexpr wchar_t kNewWidth[] = L"600";
constexpr wchar_t kNewHeight[] = L"200";
// How far beside a piece the perpendicular's points lie.
constexpr double kBeside = 300.0;

struct Part {
    ObjectId id;
    std::wstring name;
    int kind = -1;
    std::vector<Point3d> ends;  // the connection points, in the drawing
};

std::vector<Point3d> ConnectPoints(const host::BlockReference& reference)
{
    std::vector<Point3d> points;
    const auto block = host::OpenForRead<host::BlockRecord>(reference.ReferencedBlockId());
    if (!block)
        return points;
    for (const ObjectId id : block->EntityIds())
        if (const auto mark = host::OpenForRead<host::PointEntity>(id);
            mark && mark->Layer() == kConnectLayer)
            points.push_back(reference.BlockTransform() * mark->Position());
    return points;
}

// The route parts of model space: block references whose link record names a route kind.
std::vector<Part> RouteParts(GetRtKindFn partName, GetRootKindFn routeKind)
{
    std::vector<Part> parts;
    const host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return parts;
    const auto space = host::OpenForRead<host::BlockRecord>(db->ModelSpaceId());
    if (!space)
        return parts;
    for (const ObjectId id : space->EntityIds()) {
        const auto reference = host::OpenForRead<host::BlockReference>(id);
        if (!reference)
            continue;
        Part part{id, {}, routeKind(id), ConnectPoints(*reference)};
        partName(id, part.name);
        if (part.kind > 0)
            parts.push_back(std::move(part));
    }
    return parts;
}

bool IsPiece(const Part& part)
{
    return part.name.starts_with(L"RT");
}

// The part's class: its name before the number the drawing gives it ("RBL9-4": "RBL9").
std::wstring PartClass(const std::wstring& name)
{
    return name.substr(0, name.find(L'-'));
}

std::wstring PointText(const Point3d& p)
{
    return Number(p.x) + L"," + Number(p.y);
}

// A connection point of the piece that no other part of its route kind shares.
std::optional<Point3d> FreeEnd(const Part& piece, const std::vector<Part>& parts)
{
    for (const Point3d& end : piece.ends) {
        const bool shared = std::any_of(parts.begin(), parts.end(), [&](const Part& other) {
            return other.id != piece.id && other.kind == piece.kind &&
                   std::any_of(other.ends.begin(), other.ends.end(),
                               [&](const Point3d& p) { return p.DistanceTo(end) < kJoint; });
        });
        if (!shared)
            return end;
    }
    return std::nullopt;
}

// The pipe route's two end pieces with their free ends, the one farther right first (the end
// the drawing's route was drawn to); none unless there are exactly two.
struct RouteEnds {
    const Part* start = nullptr;
    Point3d startEnd;
    const Part* end = nullptr;
};
std::optional<RouteEnds> PipeRouteEnds(const std::vector<Part>& parts)
{
    std::vector<std::pair<const Part*, Point3d>> ends;
    for (const Part& part : parts)
        if (part.kind == kPipeRoute && IsPiece(part))
            if (const std::optional<Point3d> free = FreeEnd(part, parts))
                ends.emplace_back(&part, *free);
    if (ends.size() != 2)
        return std::nullopt;
    if (ends[0].second.x < ends[1].second.x)
        std::swap(ends[0], ends[1]);
    return RouteEnds{ends[0].first, ends[0].second, ends[1].first};
}

bool Lists(const ObjectIdList& ids, ObjectId id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// "<result> <members> reached|missed": the search's result, how many members it found and
// whether the end part is among them.
std::wstring SearchText(int result, const ObjectIdList& members, ObjectId end)
{
    return Text(result) + L" " + Text(static_cast<int>(members.size())) +
           (Lists(members, end) ? L" reached" : L" missed");
}

void ReportConnectionSearch(Report& report, const std::optional<RouteEnds>& ends,
                            const Part* otherRoute)
{
    const auto search = Bind<RootSearchFn>("KXAddinRootSearch");
    const auto connection = Bind<RootConnectionFn>("KXAddinRootConnection");
    if (search == nullptr || connection == nullptr || !ends || otherRoute == nullptr) {
        for (const wchar_t* name :
             {L"KXAddinRootSearch", L"KXAddinRootConnection", L"KXAddinRootConnection-other-route"})
            report.Line(name, kNotDone);
        return;
    }
    // From the free end the walk takes in the whole run, the far end piece with it. A part of
    // another route is reached neither from the free end nor from the piece's other end.
    const ObjectId start = ends->start->id;
    const Point3d& pick = ends->startEnd;
    ObjectIdList members, further;
    int result =
        search(kReworkMode, 0, kPipeRoute, start, ends->end->id, pick, 0, &members, &further);
    report.Line(L"KXAddinRootSearch", SearchText(result, members, ends->end->id));
    for (const auto& [name, end] :
         {std::pair{L"KXAddinRootConnection", ends->end->id},
          std::pair{L"KXAddinRootConnection-other-route", otherRoute->id}}) {
        members.clear();
        further.clear();
        result = connection(kReworkMode, 0, kPipeRoute, start, end, &pick, 0, &members, &further);
        report.Line(name, SearchText(result, members, end));
    }
}

// The pipe piece between two others: both its ends meet elbows.
const Part* MiddlePipePiece(const std::vector<Part>& parts)
{
    for (const Part& part : parts)
        if (part.kind == kPipeRoute && IsPiece(part) && part.ends.size() == 2 &&
            !FreeEnd(part, parts))
            return &part;
    return nullptr;
}

void ReportLinkedParts(Report& report, const Part* piece, const std::vector<Part>& parts)
{
    const auto linkRoot = Bind<GetLinkRootFn>("KXAddinGetLinkRoot");
    if (linkRoot == nullptr || piece == nullptr) {
        report.Line(L"KXAddinGetLinkRoot", kNotDone);
        return;
    }
    ObjectIdList linked;
    linkRoot(0, piece->id, &linked);
    std::vector<std::wstring> names;
    for (const ObjectId id : linked) {
        const auto part =
            std::find_if(parts.begin(), parts.end(), [&](const Part& p) { return p.id == id; });
        names.push_back(part == parts.end() ? L"?" : PartClass(part->name));
    }
    std::sort(names.begin(), names.end());
    std::wstring text = Text(static_cast<int>(linked.size()));
    for (const std::wstring& name : names)
        text += L" " + name;
    report.Line(L"KXAddinGetLinkRoot", text);
}

void ReportPerpendicular(Report& report, const Part* piece)
{
    const auto perpendicular = Bind<PerpendicularFn>("KXAddin_perpendicular");
    if (perpendicular == nullptr || piece == nullptr || piece->ends.size() != 2) {
        report.Line(L"KXAddin_perpendicular-beside", kNotDone);
        report.Line(L"KXAddin_perpendicular-past", kNotDone);
        return;
    }
    const Point3d& start = piece->ends[0];
    const Point3d& end = piece->ends[1];
    const host::Vector3d along = (end - start).Normal();
    const host::Vector3d side{-along.y, along.x, 0.0};
    const Point3d beside = start + (end - start) * 0.5 + side * kBeside;
    const Point3d past = end + along * kBeside + side * kBeside;
    for (const auto& [name, point] : {std::pair{L"KXAddin_perpendicular-beside", beside},
                                      std::pair{L"KXAddin_perpendicular-past", past}}) {
        Point3d foot{-1, -1, -1};
        const int result = perpendicular(start, end, point, &foot);
        report.Line(name, Text(result) + L" " + PointText(foot));
    }
}

const Part* DuctPiece(const std::vector<Part>& parts)
{
    const auto duct = std::find_if(parts.begin(), parts.end(), [](const Part& part) {
        return part.kind == kDuctRoute && IsPiece(part) && part.ends.size() == 2;
    });
    return duct == parts.end() ? nullptr : &*duct;
}

void ReportDuctSizeChange(Report& report, const Part* duct)
{
    const auto change = Bind<SizeChangeFn>("KXAddinSizeChange");
    const auto attribute = Bind<GetAttDataFn>("KXAddinGetAttData");
    if (change == nullptr || attribute == nullptr || duct == nullptr) {
        report.Line(L"KXAddinSizeChange-7", kNotDone);
        return;
    }
    ObjectIdList picked{duct->id}, members{duct->id}, further;
    std::vector<Point3d> points{duct->ends[0] + (duct->ends[1] - duct->ends[0]) * 0.5};
    change(kUnnamedRouteType, kNewWidth, kNewHeight, &picked, &points, &members, &further, 0);
    // The changed piece is the first member the change hands back.
    std::wstring width = L"-", height = L"-";
    if (!members.empty()) {
        attribute(members.front(), L"S121", width);
        attribute(members.front(), L"S122", height);
    }
    report.Line(L"KXAddinSizeChange-7",
                Text(static_cast<int>(members.size())) + L" " + width + L"x" + height);
}

}  // namespace

void Search()
{
    Report report;
    const auto partName = Bind<GetRtKindFn>("KXAddinGetRtKind");
    const auto routeKind = Bind<GetRootKindFn>("KXAddinGetRootKind");
    const std::vector<Part> parts = partName != nullptr && routeKind != nullptr
                                        ? RouteParts(partName, routeKind)
                                        : std::vector<Part>{};
    const Part* duct = DuctPiece(parts);
    ReportConnectionSearch(report, PipeRouteEnds(parts), duct);
    const Part* middle = MiddlePipePiece(parts);
    ReportLinkedParts(report, middle, parts);
    ReportPerpendicular(report, middle);
    ReportDuctSizeChange(report, duct);
}

}  // namespace probe
