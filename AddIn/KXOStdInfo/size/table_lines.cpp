/*
 * Recognises the parts of a size table by the direction and position of lines inside a frame, and
 * reads or erases texts in a cell outline. The searches share one pattern: select the lines in the
 * frame, read their ends, filter by folded angle, then test a distance or a crossing. Column and
 * row lines are sorted afterwards, because callers treat neighbouring list entries as neighbouring
 * lines. Erasing goes through WriteOnAnyLayer, which copes with locked layers.
 */
#include "AddIn/KXOStdInfo/size/table_lines.h"

#include "AddIn/KXOStdInfo/frames/frame_selection.h"

#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/entities/text.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/geom/lines.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <utility>

namespace kxostd {

namespace {

constexpr double kPlacementReach = 3.0;
constexpr double kProbeOverhang = 10.0;
constexpr int kSteepness = 2;  // degrees off vertical or level a table line may lie

struct LineEnds {
    host::Point3d start;
    host::Point3d end;
};

// The ends are copied out, so the line is not held open after the call and can be opened for
// writing later. Callers skip an id that gives nullopt.
std::optional<LineEnds> EndsOf(host::ObjectId id)
{
    const auto line = host::OpenForRead<host::Line>(id);
    if (!line)
        return std::nullopt;
    return LineEnds{line->Start(), line->End()};
}

// An outline with fewer than four points gives an empty list, which the searches then report as
// nothing found.
host::ObjectIdList LinesInFrame(const std::vector<host::Point3d>& outline)
{
    host::ObjectIdList ids;
    if (outline.size() >= 4)
        (void)StdDwg_SelectInFrame(FrameSelectKind::Line, outline[3], outline[1], ids);
    return ids;
}

// z is ignored, so a line at another elevation can still match the placement point.
double Distance2d(const host::Point3d& a, const host::Point3d& b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

bool Crosses(const LineEnds& line, const host::Point3d& from, const host::Point3d& to)
{
    return host::IntersectLines2d(line.start, line.end, from, to, false).has_value();
}

// Ordered by a start coordinate in tenths, cut to an integer, as the table's readers order it.
void OrderBy(host::ObjectIdList& ids, bool byY)
{
    std::vector<std::pair<long long, host::ObjectId>> keyed;
    for (const host::ObjectId id : ids) {
        const auto ends = EndsOf(id);
        const double value = ends ? (byY ? ends->start.y : ends->start.x) : 0.0;
        // Start values 12.34 and 12.39 both become 123 and count as equal. A line that cannot be
        // read gets the key 0 and stays in the list.
        keyed.emplace_back(static_cast<long long>(value * 10.0), id);
    }
    // The sort is stable, so lines with equal keys keep the order in which they were selected.
    std::stable_sort(keyed.begin(), keyed.end(), [byY](const auto& a, const auto& b) {
        return byY ? a.first > b.first : a.first < b.first;
    });
    ids.clear();
    for (const auto& [key, id] : keyed)
        ids.push_back(id);
}

// Runs change on the entity open for writing; a locked layer is unlocked for it and locked again.
template <class Change>
bool WriteOnAnyLayer(host::ObjectId id, Change change)
{
    if (auto entity = host::OpenForWrite<host::Entity>(id)) {
        change(*entity);
        return true;
    }
    // The direct attempt failed, so the layer is looked up through a read-only open, which is
    // closed again before the second attempt to write.
    host::ObjectId layerId;
    if (const auto entity = host::OpenForRead<host::Entity>(id))
        layerId = entity->LayerId();
    auto layer = host::OpenForWrite<host::LayerRecord>(layerId);
    // If the layer is not locked, the lock was not what stopped the write; nothing is changed and
    // the caller gets false.
    if (!layer || !layer->IsLocked())
        return false;
    (void)layer->SetLocked(false);
    bool done = false;
    // The entity's handle goes out of scope with this block, before the layer is locked again. The
    // layer is locked again whether or not the second open succeeded.
    if (auto entity = host::OpenForWrite<host::Entity>(id)) {
        change(*entity);
        done = true;
    }
    (void)layer->SetLocked(true);
    return done;
}

}  // namespace

// Folding makes the result independent of the drawing direction: a line drawn straight down has
// 270 degrees and gives 90, like one drawn straight up.
int FoldedAngleDeg(const host::Point3d& start, const host::Point3d& end)
{
    double angleRad = std::atan2(end.y - start.y, end.x - start.x);
    if (angleRad < 0.0)
        angleRad += 2.0 * std::numbers::pi;
    // Adding 0.5 rounds to the nearest degree, so 359.7 becomes 360; the next test turns that into
    // 0 and keeps the result below 180.
    int degrees = static_cast<int>(angleRad * 180.0 / std::numbers::pi + 0.5);
    if (degrees >= 360)
        degrees -= 360;
    return degrees >= 180 ? degrees - 180 : degrees;
}

bool SizeTable_FindPlacementPoint(const std::vector<host::Point3d>& outline,
                                  const std::wstring& layer, host::Point3d& point)
{
    host::ObjectIdList ids;
    // Two points on the layer are refused just like none, because there would be no telling which
    // one marks the table. point is left untouched on failure.
    if (outline.size() < 4 ||
        !StdDwg_SelectInFrame(FrameSelectKind::PointOnLayer, outline[3], outline[1], ids, layer) ||
        ids.size() != 1)
        return false;
    const auto entity = host::OpenForRead<host::PointEntity>(ids.front());
    if (!entity)
        return false;
    point = entity->Position();
    return true;
}

bool SizeTable_FindTopLine(const std::vector<host::Point3d>& outline, const host::Point3d& point,
                           host::ObjectId& topLine)
{
    for (const host::ObjectId id : LinesInFrame(outline)) {
        const auto ends = EndsOf(id);
        if (!ends || FoldedAngleDeg(ends->start, ends->end) != 0)
            continue;
        // Both ends are tested because the line may have been drawn from either side. The search
        // stops at the first match in selection order.
        if (Distance2d(ends->start, point) < kPlacementReach ||
            Distance2d(ends->end, point) <= kPlacementReach) {
            topLine = id;
            return true;
        }
    }
    return false;
}

// Found ids are appended, so the caller passes an empty list.
bool SizeTable_FindColumnLines(const std::vector<host::Point3d>& outline, host::ObjectId topLine,
                               host::ObjectIdList& columnLines)
{
    const auto top = EndsOf(topLine);
    if (!top)
        return false;
    // The ends are put in left-to-right order first; otherwise the overhang below would shorten
    // the probe of a line drawn from right to left.
    const auto [left, right] = top->start.x <= top->end.x ? std::pair(top->start, top->end)
                                                          : std::pair(top->end, top->start);
    // The probe is longer than the top line so that outer column lines standing at its very ends,
    // or slightly beyond them, are crossed too. A top line from x 0 to 2000 is probed from -10 to
    // 2010.
    const host::Point3d from(left.x - kProbeOverhang, left.y, left.z);
    const host::Point3d to(right.x + kProbeOverhang, right.y, right.z);
    for (const host::ObjectId id : LinesInFrame(outline)) {
        const auto ends = EndsOf(id);
        // The angle is a whole number, so a limit of 2 accepts 89, 90 and 91.
        if (ends && std::abs(FoldedAngleDeg(ends->start, ends->end) - 90) < kSteepness &&
            Crosses(*ends, from, to))
            columnLines.push_back(id);
    }
    OrderBy(columnLines, false);
    return !columnLines.empty();
}

// The diagonal runs from the top-left corner of the data area to its bottom-right one, so it meets
// the lines between rows but passes below the heading. Like the column search, this appends to the
// list it is given.
bool SizeTable_FindRowLines(const std::vector<host::Point3d>& outline, const host::Point3d& point,
                            const host::ObjectIdList& columnLines, host::ObjectIdList& rowLines)
{
    host::Point3d foot;
    if (!SizeTable_RightmostLineBottom(columnLines, foot))
        return false;
    for (const host::ObjectId id : LinesInFrame(outline)) {
        const auto ends = EndsOf(id);
        if (ends && FoldedAngleDeg(ends->start, ends->end) < kSteepness &&
            Crosses(*ends, point, foot))
            rowLines.push_back(id);
    }
    OrderBy(rowLines, true);
    return !rowLines.empty();
}

bool SizeTable_RightmostLineBottom(const host::ObjectIdList& columnLines, host::Point3d& bottom)
{
    std::optional<LineEnds> rightmost;
    for (const host::ObjectId id : columnLines) {
        const auto ends = EndsOf(id);
        // Only start points are compared, and of two lines with the same start x the first in the
        // list wins.
        if (ends && (!rightmost || ends->start.x > rightmost->start.x))
            rightmost = ends;
    }
    if (!rightmost)
        return false;
    bottom = rightmost->end.y < rightmost->start.y ? rightmost->end : rightmost->start;
    return true;
}

// The corner order matters: SizeTable_CellTexts takes point 3 as the top-left and point 1 as the
// bottom-right corner, as with a frame outline.
std::vector<host::Point3d> SizeTable_CellOutline(double left, double right, double top,
                                                 double bottom)
{
    return {host::Point3d(left, bottom, 0), host::Point3d(right, bottom, 0),
            host::Point3d(right, top, 0), host::Point3d(left, top, 0),
            host::Point3d(left, bottom, 0)};
}

bool SizeTable_CellTexts(const std::vector<host::Point3d>& outline, CellTextMode mode,
                         std::wstring& text)
{
    host::ObjectIdList ids;
    if (outline.size() < 4 ||
        !StdDwg_SelectInFrame(FrameSelectKind::SingleLineText, outline[3], outline[1], ids))
        return false;
    // text is written in First mode only; EraseAll leaves it as it was.
    if (mode == CellTextMode::First) {
        const auto first = host::OpenForRead<host::Text>(ids.front());
        if (!first)
            return false;
        text = first->TextString();
        return true;
    }
    // The result of a single erase is not passed on, so true means that texts were found, not that
    // all of them are gone.
    for (const host::ObjectId id : ids)
        (void)EraseOnAnyLayer(id);
    return true;
}

// x keeps its old value when the line cannot be read, so the result must be checked before x is
// used.
bool SizeTable_LineStartX(host::ObjectId line, double& x)
{
    const auto ends = EndsOf(line);
    if (ends)
        x = ends->start.x;
    return ends.has_value();
}

bool SizeTable_LineStartY(host::ObjectId line, double& y)
{
    const auto ends = EndsOf(line);
    if (ends)
        y = ends->start.y;
    return ends.has_value();
}

bool EraseOnAnyLayer(host::ObjectId entity)
{
    return WriteOnAnyLayer(entity, [](host::Entity& e) { (void)e.Erase(); });
}

}  // namespace kxostd
