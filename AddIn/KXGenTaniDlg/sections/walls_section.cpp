/*
 * Finds the closed loop of wall lines round a picked block reference and turns it into a hatched
 * section block. Candidates come from the whole drawing or from one container's block; the wall
 * with its midpoint nearest the seed starts the walk, and FindNextWall supplies each following
 * one. The candidate list is the state they share: a used wall leaves it, which stops the walk
 * from turning back and makes it end. The block is added once the loop has closed, and the section
 * measures and angle are written last, after the reference exists.
 */
#include "AddIn/KXGenTaniDlg/sections/walls_section.h"

#include "AddIn/KXGenTaniDlg/records/decimal_text.h"
#include "AddIn/KXGenTaniDlg/records/gentani_bar.h"
#include "AddIn/KXGenTaniDlg/records/section_records.h"
#include "AddIn/KXGenTaniDlg/rooms/xref_drawings.h"
#include "AddIn/KXGenTaniDlg/sections/section_blocks.h"

#include "hostutil/blocks_core.h"
#include "hostutil/xdata_core.h"

#include "host/base/format.h"
#include "host/db/block_record.h"
#include "host/db/coded_value.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/polyline.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/selection.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>

namespace gentani {

namespace {

// The layers that make an entity a candidate. The selection filter in TopLevelWalls spells out the
// same three names, so the two have to change together.
constexpr std::array<std::wstring_view, 3> kWallLayers = {L"A31", L"A41_31", L"A42"};
// Applied to the lines inside a candidate block reference: a reference on A42 is a candidate, but
// its member lines on A42 do not count as walls.
constexpr std::array<std::wstring_view, 2> kBlockWallLayers = {L"A31", L"A41_31"};
// The largest gap between two wall ends that still joins them, in drawing units; the measures
// below are scaled by 0.001 to metres, so this is one millimetre.
constexpr double kWallTolerance = 1.0;

// Layers of an external reference are named with the drawing in front: nested, "PLAN|A31" gives
// "A31". The last bar is the one that counts. At the top level the name stays whole, so "PLAN|A31"
// does not match there.
std::wstring_view WallLayerPart(std::wstring_view layer, bool nested)
{
    if (!nested)
        return layer;
    const auto bar = layer.rfind(L'|');
    return bar == std::wstring_view::npos ? layer : layer.substr(bar + 1);
}

template <std::size_t N>
bool IsOneOf(std::wstring_view layer, const std::array<std::wstring_view, N>& names)
{
    return std::find(names.begin(), names.end(), layer) != names.end();
}

struct WallLine {
    host::Point3d start;
    host::Point3d end;
};

// The wall lines a candidate stands for, in the drawing's coordinates: a line itself, a block
// reference its member lines on the block wall layers; nothing for other kinds.
std::vector<WallLine> WallLinesOf(host::ObjectId candidate, bool nested,
                                  const host::Matrix3d& transform)
{
    std::vector<WallLine> lines;
    if (auto line = host::OpenForRead<host::Line>(candidate)) {
        lines.push_back({transform * line->StartPoint().value(), transform * line->EndPoint().value()});
        return lines;
    }
    auto ref = host::OpenForRead<host::BlockReference>(candidate);
    if (!ref)
        return lines;
    // The rightmost matrix acts first: member lines go from the block's coordinates to those
    // around the reference, and from there to the drawing.
    const host::Matrix3d toDrawing = transform * ref->BlockTransform();
    for (const host::ObjectId member : EntitiesShownByBlock(ref->BlockRecordId())) {
        auto line = host::OpenForRead<host::Line>(member);
        if (line && IsOneOf(WallLayerPart(line->Layer(), nested), kBlockWallLayers))
            lines.push_back({toDrawing * line->StartPoint().value(),
                             toDrawing * line->EndPoint().value()});
    }
    return lines;
}

// The distance includes z, so walls that meet in plan but differ in height by more than the
// tolerance do not join.
bool SameWallPoint(const host::Point3d& a, const host::Point3d& b, double tolerance)
{
    return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z) <= tolerance;
}

std::optional<host::ObjectIdList> TopLevelWalls(int& failure)
{
    // Group code 8 is the layer name, and the commas separate alternatives.
    const host::CodedList filter{{8, std::wstring(L"A31,A41_31,A42")}};
    host::SelectionSetName name{};
    if (host::SelectionGet(L"X", nullptr, nullptr, &filter, name) != host::Status::Normal) {
        failure = walls_result::kSelectionFailed;
        return std::nullopt;
    }
    host::ObjectIdList ids = host::SelectionSet(name).Ids();
    if (ids.empty()) {
        failure = walls_result::kSelectionEmpty;
        return std::nullopt;
    }
    return ids;
}

// Finding no wall here is not a failure: the list comes back empty and the caller reports kNoWall,
// whereas TopLevelWalls reports kSelectionEmpty. When nothing is returned, failure holds the
// reason.
std::optional<host::ObjectIdList> NestedWalls(host::ObjectId containerId, double& rotation,
                                              int& failure)
{
    auto container = host::OpenForRead<host::BlockReference>(containerId);
    if (!container) {
        failure = walls_result::kContainerUnreadable;
        return std::nullopt;
    }
    rotation = container->RotationRad();
    if (!host::OpenForRead<host::BlockRecord>(container->BlockRecordId())) {
        failure = walls_result::kContainerBlockUnreadable;
        return std::nullopt;
    }
    host::ObjectIdList ids;
    for (const host::ObjectId member : EntitiesShownByBlock(container->BlockRecordId()))
        if (auto entity = host::OpenForRead<host::Entity>(member))
            if (IsOneOf(WallLayerPart(entity->Layer(), true), kWallLayers))
                ids.push_back(member);
    return ids;
}

}  // namespace

// The first match in list order wins, not the closest. When none touches, outOtherEnd and the list
// stay as they were.
bool FindNextWall(host::ObjectIdList& candidates, const host::Point3d& point, bool nested,
                  double tolerance, const host::Matrix3d& transform, host::Point3d& outOtherEnd)
{
    for (auto it = candidates.begin(); it != candidates.end(); ++it) {
        for (const WallLine& line : WallLinesOf(*it, nested, transform)) {
            // A line with both ends within tolerance counts as touched at its start, so its end is
            // handed out.
            const bool atStart = SameWallPoint(line.start, point, tolerance);
            if (!atStart && !SameWallPoint(line.end, point, tolerance))
                continue;
            outOtherEnd = atStart ? line.end : line.start;
            // Erasing invalidates the iterator, so the loop has to be left at once.
            candidates.erase(it);  // a block reference leaves with all its walls
            return true;
        }
    }
    return false;
}

int CreateSectionFromWalls(host::ObjectId seedId, bool nested, host::ObjectId containerId,
                           const host::Matrix3d& transform, host::ObjectId& outSectionId)
{
    outSectionId = {};
    auto seedEntity = host::OpenForRead<host::Entity>(seedId);
    if (!seedEntity)
        return walls_result::kSeedUnreadable;
    auto seed = host::OpenForRead<host::BlockReference>(seedId);
    if (!seed)
        return walls_result::kSeedNoBlock;
    // The seed goes through the same transform as the walls, so the distances below compare points
    // in one coordinate system.
    const host::Point3d seedPoint = transform * seed->Position();
    // Stays 0 at the top level, which gives the angle text "0.0"; a container turned by a quarter
    // gives "90.0".
    double rotation = 0.0;
    int failure = 0;
    std::optional<host::ObjectIdList> found =
        nested ? NestedWalls(containerId, rotation, failure) : TopLevelWalls(failure);
    if (!found)
        return failure;
    host::ObjectIdList& candidates = *found;

    // The wall nearest the seed by its midpoint; ties keep the earlier.
    std::optional<WallLine> best;
    std::size_t bestIndex = 0;
    double bestDistance = std::numeric_limits<double>::max();
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        for (const WallLine& line : WallLinesOf(candidates[i], nested, transform)) {
            const double distance =
                std::hypot((line.start.x + line.end.x) / 2 - seedPoint.x,
                           (line.start.y + line.end.y) / 2 - seedPoint.y,
                           (line.start.z + line.end.z) / 2 - seedPoint.z);
            if (!best || distance < bestDistance) {
                best = line;
                bestIndex = i;
                bestDistance = distance;
            }
        }
    }
    if (!best)
        return walls_result::kNoWall;
    // The starting wall has to go before the walk; otherwise it would touch its own end and lead
    // straight back to the first point.
    candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(bestIndex));

    const host::Point3d first = best->start;
    host::Point3d reach = best->end;
    std::vector<host::Point3d> points{first};
    // Each round uses up a candidate or returns, so the loop ends. For walls round a square of
    // side 1000 starting (0, 0) to (1000, 0), the rounds add (1000, 0), (1000, 1000) and (0,
    // 1000); the last wall's other end is the first point again, which is not added twice.
    for (;;) {
        host::Point3d otherEnd;
        if (!FindNextWall(candidates, reach, nested, kWallTolerance, transform, otherEnd))
            return walls_result::kNotClosed;
        points.push_back(reach);
        if (SameWallPoint(otherEnd, first, kWallTolerance))
            break;
        reach = otherEnd;
    }

    // The insertion point is the lowest vertex, and the leftmost of those equally low. It is
    // picked before collinear points are dropped; the local coordinates and the reference both use
    // it, so the section stays in place whichever points go.
    host::Point3d base = points.front();
    for (const host::Point3d& p : points)
        // Rotated containers leave rounding noise in y: equal within a micro-unit.
        if (p.y < base.y - 1e-6 || (std::abs(p.y - base.y) <= 1e-6 && p.x < base.x))
            base = p;
    points = RemoveCollinearVertices(points);

    auto outline = std::make_unique<host::Polyline>();
    std::vector<host::Point2d> loop;
    // The extents run along the drawing's axes, not the room's: a room of 4000 by 3000 turned by
    // 45 degrees measures about 4950 both ways.
    double minX = points.front().x, maxX = minX, minY = points.front().y, maxY = minY;
    for (const host::Point3d& p : points) {
        const host::Point2d local(p.x - base.x, p.y - base.y);
        (void)outline->AddVertexAt(outline->NumVerts(), local);
        loop.push_back(local);
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    // The hatch loop closes by repeating its first point, while the outline closes by the flag
    // StyleSectionOutline sets.
    loop.push_back(loop.front());
    StyleSectionOutline(*outline);

    // Up to this check nothing has been added to the drawing, so the earlier failures leave no
    // trace in it.
    const auto name = hostutil::FreeBlockName(kSectionBlockPrefix, kSectionBlockWidth);
    if (!name)
        return walls_result::kNoBlockName;
    host::Database* db = host::WorkingDatabase();
    host::ObjectId blockId;
    {
        // Without a working database an empty handle of the same type is made, so the one test
        // below covers both failures.
        auto table = db != nullptr ? host::OpenForWrite<host::SymbolTable>(db->BlockTableId())
                                   : decltype(host::OpenForWrite<host::SymbolTable>({})){};
        if (!table)
            return walls_result::kNoBlockTable;
        const auto added = table->Add(std::make_unique<host::BlockRecord>(*name));
        if (!added)
            return walls_result::kNoBlockTable;
        blockId = *added;
    }
    // Read while the outline is still held here, as it is moved into the block next, and after it
    // was closed, so the last edge counts.
    const double area = outline->Area().ValueOr(0.0);
    if (auto block = host::OpenForWrite<host::BlockRecord>(blockId)) {
        (void)block->SetOrigin(host::Point3d::kOrigin);
        (void)block->AppendEntity(std::move(outline));
        (void)AddSectionHatch(*block, loop, std::vector<double>(loop.size(), 0.0), kSectionPattern,
                              kSectionHatchScale);
    }
    // On failure AddSectionReference has already erased the definition, so returning is enough.
    outSectionId = AddSectionReference(blockId, base);
    if (outSectionId.IsNull())
        return walls_result::kNoReference;

    // Written after the reference exists, so a failed run keeps the previous measures. Lengths are
    // scaled to metres and the area to square metres, each rounded to hundredths: extents of 3456
    // by 3000 give 3.46 and 3.0.
    SectionState& section = Section();
    section.widthM = RoundByStep(std::abs(maxX - minX) * 0.001, 0.001);
    section.depthM = RoundByStep(std::abs(maxY - minY) * 0.001, 0.001);
    section.areaM2 = RoundByStep(area * 0.000001, 0.001);
    (void)hostutil::WriteXDataStrings(
        outSectionId, kAutoCreateApp,
        {host::Format(L"%.1f", static_cast<double>(WholeDegrees(rotation)))});
    return walls_result::kCreated;
}

}  // namespace gentani
