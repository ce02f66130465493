/*
 * Turns the items of the numbered systems into rows, then writes them as list text, keeps them for
 * the per-layout lists, or draws them for debugging. WriteWiringPickupRows drives the work: it
 * fills the shared row vector, lets JoinRowRun join straight runs on a copy, and puts the joined
 * ends back before it asks for the shifted ends. The shift and the corner search read that same
 * vector, so a joined run changes what later rows find as their neighbour. Rows are appended, so
 * ClearWiringRows has to run before each new write.
 */
#include "AddIn/KXPlotImage/wiring/wire_pickup_rows.h"

#include "AddIn/KXPlotImage/legend/legend_state.h"
#include "AddIn/KXPlotImage/pickup/left_out_parts.h"
#include "AddIn/KXPlotImage/pickup/list_files.h"
#include "AddIn/KXPlotImage/pickup/pickup_geometry.h"
#include "AddIn/KXPlotImage/pickup/pickup_records.h"
#include "AddIn/KXPlotImage/pickup/row_runs.h"
#include "AddIn/KXPlotImage/pickup/sheet_frame.h"
#include "AddIn/KXPlotImage/util/library_calls.h"
#include "AddIn/KXPlotImage/util/pickup_utilities.h"
#include "AddIn/KXPlotImage/wiring/wire_pickup_items.h"
#include "AddIn/KXPlotImage/wiring/wiring_walk.h"

#include "hostutil/entities_core.h"

#include "host/base/format.h"
#include "host/db/entities/polyline.h"

#include <cmath>
#include <memory>
#include <numbers>

namespace kxplot {

namespace wire_pickup_rows_local {

constexpr wchar_t kDebugLayer[] = L"_KX_PLOTDEBUG";

// Drops the heights of the point and of both row ends, so a branch meets a run in plan even where
// their levels differ.
bool OnRowSegment(const host::Point3d& p, const WirePickupRow& row)
{
    const host::Point3d a(row.start.x, row.start.y, 0.0), b(row.end.x, row.end.y, 0.0);
    const host::Point3d q(p.x, p.y, 0.0);
    return OnSegment(q, a, b);
}

// Counts the height difference too, so a sloping piece gets its true length: from (0,0,0) to
// (3000,0,4000) gives 5000, where the plan alone would give 3000.
double Distance3d(const host::Point3d& a, const host::Point3d& b)
{
    return std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y) +
                     (b.z - a.z) * (b.z - a.z));
}

// The ends of a row after the side-by-side shift, mitred against its neighbours.
void ShiftedEnds(int position, double step, host::Point3d& start, host::Point3d& end)
{
    const std::vector<WirePickupRow>& rows = WiringRows();
    const WirePickupRow& row = rows[static_cast<std::size_t>(position)];
    host::Point3d s, e;
    // The first spec has index 0 and stays on the drawn line; with a step of 200 the third spec
    // lies 400 beside it.
    ShiftedRowLine(row, step * row.specIndex, s, e);
    start = s;
    end = e;
    for (int which = 0; which < 2; ++which) {
        int other = -1, otherIndex = 0;
        // An end with no neighbour of the same spec keeps its plain shifted point.
        if (!FindAdjacentRow(which, position, other, otherIndex))
            continue;
        host::Point3d os, oe;
        ShiftedRowLine(rows[static_cast<std::size_t>(other)], step * otherIndex, os, oe);
        // The corner is where the two shifted lines cross when extended. With a shift of 100, a
        // row (0,0)-(1000,0) moves to y = -100 and its neighbour (1000,0)-(1000,1000) to x = 1100,
        // so both end at (1100,-100) with no gap or overlap. Without a crossing the shifted end
        // stays.
        if (const auto corner = CrossInfiniteLines(s, e, os, oe)) {
            host::Point3d& target = which == 0 ? start : end;
            // Only the plan position is mitred; the height stays that of this row's own end.
            target = {corner->x, corner->y, which == 0 ? s.z : e.z};
        }
    }
}

// Formats the columns that debug and list rows share; the caller puts the leading text in front.
// The points a and b supply plan coordinates only, while the heights come from the row, so neither
// the shift nor the sheet conversion alters them. The first part ends in a comma and the second in
// a line break, so rows can simply be appended.
std::wstring RowColumns(const WirePickupItem& item, const WirePickupRow& row, double length,
                        const host::Point3d& a, const host::Point3d& b)
{
    return host::Format(L"%s,%s,%s,%s,%s,%s,%s,%s,%.3lf,%d,%d,%d,%s,%s,%d,%s,", item.columns1To3[0],
                        item.columns1To3[1], item.columns1To3[2], row.spec, item.columns5To8[0],
                        item.columns5To8[1], item.columns5To8[2], item.columns5To8[3], length,
                        item.columns10To12[0], item.columns10To12[1], item.columns10To12[2],
                        item.columns13To14[0], item.columns13To14[1], item.column15,
                        item.column16) +
           host::Format(L"%.3lf,%.3lf,%.3lf,%.3lf,%s,%s,%s,%s,%.3lf,%.3lf,%s,%s,%s\r\n", a.x, a.y,
                        b.x, b.y, item.columns21To24[0], item.columns21To24[1],
                        item.columns21To24[2], item.columns21To24[3], row.start.z, row.end.z,
                        item.columns27To29[0], item.columns27To29[1], item.columns27To29[2]);
}

void DrawDebugPolyline(const std::vector<host::Point3d>& starts,
                       const std::vector<host::Point3d>& ends, const std::vector<int>& exits)
{
    // A system number may have no rows, and front() below needs at least one.
    if (starts.empty())
        return;
    const PickupSettings& settings = Pickup().settings;
    std::vector<host::Point2d> vertices;
    const auto add = [&](const host::Point3d& p) {
        vertices.emplace_back(p.x + settings.debugOffsetX, p.y + settings.debugOffsetY);
    };
    // The first row is drawn towards its exit end: exit end 0 means the walk leaves by the start,
    // so the line begins at the end point.
    if (exits.front() == 0) {
        add(ends.front());
        add(starts.front());
    } else {
        add(starts.front());
        add(ends.front());
    }
    for (std::size_t n = 1; n < starts.size(); ++n) {
        const host::Point3d last(vertices.back().x, vertices.back().y, 0.0);
        add(SamePlanPoint(starts[n], last) ? ends[n] : starts[n]);
    }
    auto polyline = std::make_unique<host::Polyline>();
    for (std::size_t i = 0; i < vertices.size(); ++i)
        (void)polyline->AddVertexAt(static_cast<int>(i), vertices[i]);
    (void)polyline->SetColorIndex(5);
    (void)polyline->SetLineWeight(host::LineWeight::W050);
    std::unique_ptr<host::Entity> entity = std::move(polyline);
    host::ObjectId id;
    const hostutil::EntityAdding added = hostutil::AddToModelSpace(entity, id);
    // The layer is set through the object id, so this has to wait until the entity is in the model
    // space; both accepted results count as added.
    if (added == hostutil::EntityAdding::Added || added == hostutil::EntityAdding::NotRedrawn)
        (void)PutOnLayer(id, kDebugLayer, 0);
}

}  // namespace wire_pickup_rows_local
using namespace wire_pickup_rows_local;

std::vector<WirePickupRow>& WiringRows()  // main thread only
{
    // Made on first use and kept for the life of the program. Callers get a reference to this one
    // vector, so a reference to a single row must not be held across a push_back.
    static std::vector<WirePickupRow> rows;
    return rows;
}

void ClearWiringRows()
{
    // WriteWiringPickupRows empties only the image rows itself. Rows left here from an earlier run
    // would be written again, with item numbers that index the new items.
    WiringRows().clear();
    ImageWiringRows().clear();
}

std::vector<ImageWiringRow>& ImageWiringRows()  // main thread only
{
    static std::vector<ImageWiringRow> rows;
    return rows;
}

void DiscardOpenList()
{
    PickupState& state = Pickup();
    // The flag decides whether the stored text is used, so both are reset together; the next list
    // then begins with its own header.
    state.routeRowsWritten = false;
    state.openListText.clear();
}

bool FindAdjacentRow(int end, int position, int& found, int& foundSpecIndex)
{
    // Set before the first return, so a failed search leaves -1 and 0 behind.
    found = -1;
    foundSpecIndex = 0;
    const std::vector<WirePickupRow>& rows = WiringRows();
    if (position < 0 || static_cast<std::size_t>(position) >= rows.size())
        return false;
    const WirePickupRow& row = rows[static_cast<std::size_t>(position)];
    const host::Point3d& point = end == 0 ? row.start : row.end;
    // These two values mark a piece that turned off at a junction. Its trunk may have been joined
    // into one long row by now: a branch at (1000,0) touches neither end of a trunk
    // (0,0)-(2000,0), so any point on the other row has to count.
    const bool branchStart = row.memberMarker == 2 && row.straight == 0;
    for (std::size_t n = 0; n < rows.size(); ++n) {
        const WirePickupRow& other = rows[n];
        // The first match in row order wins. Specs are compared as text, so rows without a spec
        // are neighbours of each other.
        if (static_cast<int>(n) == position || other.spec != row.spec)
            continue;
        const bool meets = branchStart ? OnRowSegment(point, other)
                                       : SamePlanPoint(point, other.start) ||
                                             SamePlanPoint(point, other.end);
        if (meets) {
            found = static_cast<int>(n);
            foundSpecIndex = other.specIndex;
            return true;
        }
    }
    return false;
}

void ShiftedRowLine(const WirePickupRow& row, double distance, host::Point3d& start,
                    host::Point3d& end)
{
    start = row.start;
    end = row.end;
    const auto angle = PlanAngleDeg(row.start, row.end);
    // Without a plan angle there is no side to shift to, and distance 0 is the first spec's case;
    // both keep the row's own ends.
    if (!angle || distance <= 0.0)
        return;
    // A row heading along 0 degrees is shifted at -90, so a distance of 100 gives y = -100; with
    // the direction flag set it is +90 and y = +100. Turning the side this way makes up for a run
    // joined backwards.
    const double side = (*angle + (row.direction != 0 ? 90.0 : -90.0)) * std::numbers::pi / 180.0;
    const double dx = distance * std::cos(side), dy = distance * std::sin(side);
    start = {row.start.x + dx, row.start.y + dy, row.start.z};
    end = {row.end.x + dx, row.end.y + dy, row.end.z};
}

namespace wire_pickup_rows_local {

// A piece whose row has no wire spec is left out of the list unless the setting asks for such
// rows (the per-layout lists never hold them); the debug list shows every row.
void NoteUnnamedWiring(host::ObjectId piece)
{
    const PickupState& pickup = Pickup();
    const PickupSettings& settings = pickup.settings;
    if (settings.debugDrawing == 1 || (!pickup.imageMode && settings.wiringNoSpecFlag == 1))
        return;
    // The reason given depends on whether the legend holds any elements at all.
    NoteLeftOut(piece, LegendState().legendElements.empty() ? kNoWireSpecNoLegend : kNoWireSpec);
}

}  // namespace wire_pickup_rows_local
using namespace wire_pickup_rows_local;

int WriteWiringPickupRows(const std::wstring& path)
{
    PickupState& pickup = Pickup();
    WirePickupState& state = WirePickup();
    std::vector<WirePickupRow>& rows = WiringRows();
    ImageWiringRows().clear();
    // The text has to be taken before the discard below, which empties openListText.
    std::wstring text = pickup.routeRowsWritten ? pickup.openListText : DrawingListHead();
    DiscardOpenList();

    for (WirePickupItem& item : state.items)
        item.visited = 0;
    for (int s = 0; s < state.systemCount && static_cast<std::size_t>(s) < state.systems.size(); ++s)
        for (int n : state.systems[static_cast<std::size_t>(s)]) {
            WirePickupItem& item = state.items[static_cast<std::size_t>(n)];
            // Riser legs taken over by their symbol carry this mark and get no row.
            if (item.skipped != 0)
                continue;
            // An item without specs still gets one row with an empty spec, so the debug list and
            // the no-spec setting have something to show; two specs give rows with index 0 and 1.
            const std::size_t count = std::max<std::size_t>(1, item.specs.size());
            for (std::size_t k = 0; k < count; ++k) {
                WirePickupRow row;
                row.item = n;
                row.specIndex = static_cast<int>(k);
                row.spec = k < item.specs.size() ? item.specs[k] : std::wstring();
                // A further spec can belong to another system than its item. The item's system is
                // the fallback when no number of 0 or more is stored for the spec.
                row.system = k < item.specSystems.size() && item.specSystems[k] >= 0
                                 ? item.specSystems[k]
                                 : item.system;
                row.start = item.start;
                row.end = item.end;
                row.exitEnd = item.exitEnd;
                row.memberMarker = item.memberMarker;
                row.straight = item.straight;
                rows.push_back(row);
                item.visited = 1;
                if (row.spec.empty())
                    NoteUnnamedWiring(item.block);
            }
        }

    // The run joining works on its own copy of the rows' ends and reports where a run ended.
    std::vector<WiringRunRow> runs(rows.size());
    // Both vectors share one index, so the position JoinRowRun reports is valid in either.
    for (std::size_t n = 0; n < rows.size(); ++n)
        runs[n] = {rows[n].system, rows[n].item, rows[n].spec, rows[n].start, rows[n].end,
                   rows[n].start, rows[n].end, rows[n].exitEnd, 0};
    const PickupSettings& settings = pickup.settings;
    const double scale = pickup.drawingScale;
    // The shift is scaled up to model size: a setting of 2 at scale 100 moves each further spec by
    // 200.
    const double step = settings.wiringShift * scale;
    const bool debug = settings.debugDrawing == 1;
    // Rows written or joined into a written row. The rows of the first item's other specs that
    // lie between a run's rows are written on their own, not lost with the run.
    std::vector<char> done(rows.size(), 0);
    for (int s = 0; s < state.systemCount; ++s) {
        std::vector<host::Point3d> debugStarts, debugEnds;
        std::vector<int> debugExits;
        // Filters on the row's own system, because the rows were added in item order and a spec
        // may point to another system.
        for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
            if (rows[static_cast<std::size_t>(i)].system != s || done[static_cast<std::size_t>(i)])
                continue;
            const int rowItem = rows[static_cast<std::size_t>(i)].item;
            int at = i, last = i, reversed = 0;
            done[static_cast<std::size_t>(i)] = 1;
            if (JoinRowRun(runs, i, last, reversed) == 1) {
                // Rows of other systems lying in between stay open for their own turn.
                for (int n = i + 1; n <= last; ++n)
                    if (runs[static_cast<std::size_t>(n)].circuit == s &&
                        runs[static_cast<std::size_t>(n)].walkRecord != rowItem)
                        done[static_cast<std::size_t>(n)] = 1;
                // The joined run is written through its last row, so the item columns come from
                // that row's item. The ends have to be stored before ShiftedEnds, which reads them
                // from the shared rows.
                WirePickupRow& joined = rows[static_cast<std::size_t>(last)];
                joined.start = runs[static_cast<std::size_t>(last)].start;
                joined.end = runs[static_cast<std::size_t>(last)].end;
                joined.direction = reversed;
                at = last;
            }
            WirePickupRow& row = rows[static_cast<std::size_t>(at)];
            // Measured on the unshifted ends, so rows side by side report the same length whatever
            // their mitred corners; 2500 is written as 2.500.
            const double length = Distance3d(row.start, row.end) / 1000.0;
            host::Point3d a, b;
            ShiftedEnds(at, step, a, b);
            const WirePickupItem& item = state.items[static_cast<std::size_t>(row.item)];
            // Comes first, so the debug list also shows rows without a spec, keeps model
            // coordinates and works in image mode too.
            if (debug) {
                text += host::Format(L"系統No=[%d],部材No=[%d],部材ｲﾝﾃﾞｯｸｽ=[%d] %d,", s, at, rowItem,
                                     item.value0) +
                        RowColumns(item, row, length, a, b);
                debugStarts.push_back(a);
                debugEnds.push_back(b);
                debugExits.push_back(row.exitEnd);
                continue;
            }
            if (pickup.imageMode) {
                // Kept in model coordinates, and before the spec test below, so rows with an empty
                // spec are stored as well.
                ImageWiringRows().push_back({row.item, row.spec, a, b, length});
                continue;
            }
            if (row.spec.empty() && settings.wiringNoSpecFlag != 1)
                continue;
            text += L"000," + RowColumns(item, row, length,
                                         ListSheetPoint(a, settings, scale, pickup.frameOrigin),
                                         ListSheetPoint(b, settings, scale, pickup.frameOrigin));
        }
        // One polyline per system, through the rows in the order they were listed.
        if (debug)
            DrawDebugPolyline(debugStarts, debugEnds, debugExits);
    }
    if (pickup.imageMode && !debug)
        return 0;  // the per-layout lists write the kept rows
    return WriteListText(path, text);
}

}  // namespace kxplot
