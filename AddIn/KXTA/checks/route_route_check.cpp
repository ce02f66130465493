#include "AddIn/KXTA/checks/route_route_check.h"

#include "AddIn/KXTA/checks/interference_marks.h"
#include "AddIn/KXTA/checks/route_pair_tests.h"
#include "AddIn/KXTA/checks/route_selection.h"
#include "AddIn/KXTA/geom/plan_geometry.h"
#include "AddIn/KXTA/records/main_plugin_queries.h"
#include "AddIn/KXTA/records/route_geometry.h"
#include "AddIn/KXTA/records/route_piece.h"
#include "AddIn/KXTA/settings/ta_settings.h"
#include "AddIn/KXTA/util/block_and_style.h"
#include "AddIn/KXTA/util/drawing_utilities.h"
#include "AddIn/KXTA/util/sleeve_drawing.h"

#include "kxcomn/data/data_warnings.h"

#include "host/base/paths.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/circle.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <unordered_map>

namespace kxta {

namespace {

constexpr double kRouteRouteDefaultFloor = 4000.0;
constexpr double kDefaultMarkRadius = 300.0;
constexpr double kMarkNearDistance = 0.5;
// The mark drawing is one small symbol; one past this size is a damaged or wrong file, and
// reading it (a drawing of millions of entities) would hold the check for minutes.
constexpr std::uintmax_t kMaxMarkDrawingBytes = 1024 * 1024;
constexpr int kPairPipeRoot = 1;
constexpr int kPairDuctRoot = 2;
constexpr int kWiringRouteRoot = 3;
constexpr double kGridMargin = 1e-3;  // beyond the pair tests' 1e-5 tolerances

double FloorHeight()
{
    FloorInfo floor;
    return GetFloorInfo(floor) ? floor.height : kRouteRouteDefaultFloor;
}

// What every mark of one run shares: the layer, the block made from the mark drawing on its
// first insertion, and the circle that stands in when that fails.
struct MarkSetup {
    host::ObjectId layer;
    std::filesystem::path markFile;
    std::wstring blockName;
    double radius = kDefaultMarkRadius;
};

// Whether the drawing read for the mark file is no larger than a mark drawing can be; one that
// is larger is said once, and circles mark the interferences.
bool MarkDrawingFitsItsSize(const std::filesystem::path& markFile)
{
    const auto drawing = host::dxf::DrawingFileToRead(markFile);
    if (!drawing)
        return true;  // missing: said where its read fails
    std::error_code error;
    const std::uintmax_t bytes = std::filesystem::file_size(*drawing, error);
    if (error || bytes <= kMaxMarkDrawingBytes)
        return true;
    kxcomn::WarnDataOnce(host::PathToText(*drawing) + L": " + std::to_wstring(bytes) +
                         L" bytes, more than the " + std::to_wstring(kMaxMarkDrawingBytes) +
                         L" a mark drawing is read to; a circle marks each interference");
    return false;
}

MarkSetup PrepareMarks()
{
    MarkSetup setup;
    (void)GetOrMakeLayer(kInterferenceLayer, setup.layer);
    setup.radius = CheckSettingOr(L"干渉図形半径", kDefaultMarkRadius);
    if (const std::wstring file = AddInFilePath(GetSystemFolder(), L"干渉マーク.dwg");
        !file.empty())
        setup.markFile = host::NormalizePath(file);
    if (!setup.markFile.empty() && !MarkDrawingFitsItsSize(setup.markFile))
        setup.markFile.clear();
    setup.blockName = FreeBlockName(L"BIN");
    return setup;
}

void InsertMark(const host::Point3d& point, const MarkSetup& setup)
{
    const host::Point3d at{point.x, point.y, 0.0};
    host::ObjectId block;
    if (!setup.markFile.empty() &&
        KxTa_InsertBlockFromDwg(setup.markFile, setup.blockName, at, kInterferenceLayer, block,
                                0.0))
        return;
    // Said once: the mark drawing (read from the DXF of its name) could not be placed.
    if (!setup.markFile.empty()) {
        std::filesystem::path drawing = setup.markFile;
        drawing.replace_extension(".dxf");
        kxcomn::WarnDataOnce(host::PathToText(drawing) +
                             L": the interference mark cannot be read; a circle marks each "
                             L"interference");
    }
    (void)DrawCircleMark(at, setup.radius, setup.layer, kMarkColour);  // a failure: unmarked
}

// The circles and block references on the interference layer, in one pass over model space
// (the pair check runs after every route drawn, in drawings of many entities).
host::ObjectIdList CollectMarks()
{
    host::ObjectIdList marks;
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return marks;
    auto space = host::OpenForRead<host::BlockRecord>(db->ModelSpaceId());
    if (!space)
        return marks;
    for (const host::ObjectId id : space->EntityIds()) {
        auto entity = host::OpenForRead<host::Entity>(id);
        if (!entity || entity->Layer() != kInterferenceLayer)
            continue;
        const std::wstring_view kind = entity->Class().Name();
        if (kind == L"AcDbCircle" || kind == L"AcDbBlockReference")
            marks.push_back(id);
    }
    return marks;
}

enum class PieceRecord { Ready, Part, NotGathered };

// The record of one piece for the checks, made afresh for every id: nothing of the record of
// an earlier id is kept.
PieceRecord PieceForCheck(host::ObjectId id, double floorHeight, RoutePieceInfo& piece)
{
    piece = RoutePieceInfo{};
    if (!GatherRoutePiece(id, piece))
        return PieceRecord::NotGathered;
    if (piece.verticalLength == 0.0)
        piece.verticalLength = floorHeight;
    if (piece.shapeKind == shape::kPart)
        return PieceRecord::Part;
    (void)DeriveRouteGeometry(piece);
    return PieceRecord::Ready;
}

struct PlanBox {
    double minX, minY, maxX, maxY;
};

PlanBox OutlineBox(const RoutePieceInfo& piece)
{
    const OuterHalfSize half = OuterHalfSizeOf(piece);
    const double margin = std::max(half.width, half.height) + kGridMargin;
    return {std::min(piece.start.x, piece.end.x) - margin,
            std::min(piece.start.y, piece.end.y) - margin,
            std::max(piece.start.x, piece.end.x) + margin,
            std::max(piece.start.y, piece.end.y) + margin};
}

bool BoxesMeet(const PlanBox& a, const PlanBox& b)
{
    return a.minX <= b.maxX && b.minX <= a.maxX && a.minY <= b.maxY && b.minY <= a.maxY;
}

}  // namespace

std::vector<std::pair<std::size_t, std::size_t>> CandidatePairs(
    const std::vector<RoutePieceInfo>& pieces)
{
    std::vector<std::pair<std::size_t, std::size_t>> pairs;
    if (pieces.size() < 2)
        return pairs;
    std::vector<PlanBox> boxes;
    boxes.reserve(pieces.size());
    // A piece whose outline is not finite (a size table's damage, said where it was read) lies
    // in no cell: it meets nothing, and the grid is laid over the others.
    const auto finite = [](const PlanBox& b) {
        return std::isfinite(b.minX) && std::isfinite(b.minY) && std::isfinite(b.maxX) &&
               std::isfinite(b.maxY);
    };
    double sumSize = 0.0;
    std::size_t placed = 0;
    PlanBox all{};
    for (const RoutePieceInfo& piece : pieces) {
        const PlanBox box = OutlineBox(piece);
        boxes.push_back(box);
        if (!finite(box))
            continue;
        sumSize += std::max(box.maxX - box.minX, box.maxY - box.minY);
        all = placed++ == 0 ? box
                            : PlanBox{std::min(all.minX, box.minX), std::min(all.minY, box.minY),
                                      std::max(all.maxX, box.maxX), std::max(all.maxY, box.maxY)};
    }
    if (placed < 2)
        return pairs;
    // Cells about the size of an average outline box, and never more than a few per piece.
    const double extent = std::max(all.maxX - all.minX, all.maxY - all.minY);
    const double limit = extent / std::sqrt(4.0 * static_cast<double>(placed));
    const double cell = std::max({sumSize / static_cast<double>(placed), limit, 1.0});
    const auto cellOf = [&](double v, double origin) {
        return static_cast<long long>(std::floor((v - origin) / cell));
    };
    std::unordered_map<long long, std::vector<std::size_t>> grid;
    const long long columns = cellOf(all.maxX, all.minX) + 1;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const PlanBox& box = boxes[i];
        if (!finite(box))
            continue;
        for (long long y = cellOf(box.minY, all.minY); y <= cellOf(box.maxY, all.minY); ++y)
            for (long long x = cellOf(box.minX, all.minX); x <= cellOf(box.maxX, all.minX); ++x)
                grid[y * columns + x].push_back(i);
    }
    for (const auto& [key, members] : grid)
        for (std::size_t m = 0; m < members.size(); ++m)
            for (std::size_t n = m + 1; n < members.size(); ++n)
                if (BoxesMeet(boxes[members[m]], boxes[members[n]]))
                    pairs.emplace_back(members[m], members[n]);  // members ascend: i < j
    std::sort(pairs.begin(), pairs.end());
    pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
    return pairs;
}

std::vector<host::Point3d> RouteRouteMarkPoints(const std::vector<RoutePieceInfo>& pieces)
{
    std::vector<host::Point3d> marks;
    std::vector<host::Point3d> points;
    for (const auto& [i, j] : CandidatePairs(pieces)) {
        if (ArePiecesLinked(pieces[i], pieces[j]) || ArePiecesTouching(pieces[i], pieces[j]))
            continue;
        points.clear();
        if (CheckPiecePair(pieces[i], pieces[j], points) == 1)
            marks.insert(marks.end(), points.begin(), points.end());
    }
    return marks;
}

bool CheckRouteRoute()
{
    host::ObjectIdList routes, beamLines;
    SideDrawings sides;
    if (!SelectRoutePieces(routes, beamLines, sides) || routes.empty())
        return false;
    const double floorHeight = FloorHeight();
    const bool kindQuery = HasRootKindQuery();
    std::vector<RoutePieceInfo> pieces;
    const LinkQueryMemo links;  // each piece's neighbours are asked about by their neighbours too
    for (const host::ObjectId id : routes) {
        if (IsSkippedInsert(id))
            continue;
        if (kindQuery && GetRootKind(id) == kWiringRouteRoot)
            continue;
        RoutePieceInfo piece;
        if (PieceForCheck(id, floorHeight, piece) != PieceRecord::Ready)
            continue;
        if (host::Point3d offset; SideInsertionOf(id, sides, offset)) {
            piece.start.x += offset.x;
            piece.start.y += offset.y;
            piece.end.x += offset.x;
            piece.end.y += offset.y;
        }
        pieces.push_back(std::move(piece));
    }
    if (pieces.size() < 2)
        return true;
    (void)EraseObjects(CollectMarks());
    const MarkSetup setup = PrepareMarks();
    for (const host::Point3d& point : RouteRouteMarkPoints(pieces))
        InsertMark(point, setup);
    return true;
}

int InterfereRoutePair(host::ObjectId first, host::ObjectId second)
{
    constexpr int kAlways = 1;
    const double floorHeight = FloorHeight();
    const bool kindQuery = HasRootKindQuery();
    std::vector<RoutePieceInfo> pieces;
    for (const host::ObjectId id : {first, second}) {
        if (IsSkippedInsert(id))
            return kAlways;
        if (kindQuery) {
            const int kind = GetRootKind(id);
            if (kind != kPairPipeRoot && kind != kPairDuctRoot)
                return kAlways;
        }
        RoutePieceInfo piece;
        const PieceRecord record = PieceForCheck(id, floorHeight, piece);
        if (record == PieceRecord::NotGathered)
            return kAlways;
        if (record == PieceRecord::Ready)
            pieces.push_back(std::move(piece));
    }
    if (pieces.size() == 2)
        MarkRoutePair(pieces[0], pieces[1]);
    return kAlways;
}

void MarkRoutePair(const RoutePieceInfo& first, const RoutePieceInfo& second)
{
    const host::ObjectIdList existing = CollectMarks();
    if (ArePiecesLinked(first, second) || ArePiecesTouching(first, second))
        return;
    std::vector<host::Point3d> points;
    if (CheckPiecePair(first, second, points) != 1)
        return;
    std::optional<MarkSetup> setup;  // the mark block's name only when a mark is drawn
    for (const host::Point3d& point : points) {
        if (HasMarkNear(point, existing))
            continue;
        if (!setup)
            setup = PrepareMarks();
        InsertMark(point, *setup);
    }
}

bool HasMarkNear(const host::Point3d& point, const host::ObjectIdList& marks)
{
    for (const host::ObjectId id : marks) {
        host::Point3d at;
        if (auto reference = host::OpenForRead<host::BlockReference>(id))
            at = reference->Position();
        else if (auto circle = host::OpenForRead<host::Circle>(id))
            at = circle->Center();
        else
            continue;
        if (Distance3D(point, at) < kMarkNearDistance)
            return true;
    }
    return false;
}

}  // namespace kxta
