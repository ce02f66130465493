/*
 * Collects the pick-up items for image mode and writes them as one comma-separated list per
 * layout. KeepImageItemRows must run first: it fills imageItemRows in the shared pick-up state,
 * which WriteLayoutLists copies, merges at the risers and turns into text layout by layout. For a
 * layout, the viewports are read and sorted, then the items and after them the wiring rows are
 * clipped to each viewport's model rectangle, moved into the sheet frame and formatted. An item
 * seen in two viewports therefore gives two rows.
 */
#include "AddIn/KXPlotImage/pickup/layout_lists.h"

#include "AddIn/KXPlotImage/pickup/layout_utilities.h"
#include "AddIn/KXPlotImage/pickup/list_files.h"
#include "AddIn/KXPlotImage/wiring/wire_pickup_items.h"
#include "AddIn/KXPlotImage/wiring/wire_pickup_rows.h"

#include "host/base/format.h"

#include <algorithm>
#include <cmath>

namespace kxplot {

namespace layout_lists_local {

constexpr double kRiserJoin = 0.1;       // risers this close in x and y stand at one point
constexpr double kMaxMergedRiserM = 3.9995;
constexpr double kSameCrossing = 0.1;

struct ViewBox {
    double left, right, bottom, top;
    bool Contains(double x, double y) const
    {
        return x >= left && x <= right && y >= bottom && y <= top;
    }
};

// The points where the segment crosses the box's sides, in the segment's own direction.
std::vector<host::Point3d> Crossings(const host::Point3d& a, const host::Point3d& b,
                                     const ViewBox& box)
{
    std::vector<std::pair<double, host::Point3d>> found;
    const double dx = b.x - a.x, dy = b.y - a.y;
    // t is the position along the segment, 0 at a and 1 at b. For a (-5,5), b (15,5) and a box
    // from 0 to 10, the left side gives t 0.25 and the right side 0.75, so the points are (0,5)
    // and (10,5).
    auto add = [&](double t) {
        if (t < 0.0 || t > 1.0)
            return;
        const host::Point3d p(a.x + dx * t, a.y + dy * t, 0.0);
        // The hit was computed for one side's endless line, so it must also lie between the other
        // sides; the 1e-9 margin keeps a point that rounding puts just outside.
        if (p.x >= box.left - 1e-9 && p.x <= box.right + 1e-9 && p.y >= box.bottom - 1e-9 &&
            p.y <= box.top + 1e-9)
            found.emplace_back(t, p);
    };
    if (dx != 0.0) {
        add((box.left - a.x) / dx);
        add((box.right - a.x) / dx);
    }
    if (dy != 0.0) {
        add((box.bottom - a.y) / dy);
        add((box.top - a.y) / dy);
    }
    std::sort(found.begin(), found.end(),
              [](const auto& p, const auto& q) { return p.first < q.first; });
    // A line that only touches a corner yields two equal hits, which collapse here to one, and
    // ClipSegment then takes the segment as outside.
    std::vector<host::Point3d> points;
    for (const auto& [t, p] : found)
        if (points.empty() || std::fabs(points.back().x - p.x) >= kSameCrossing ||
            std::fabs(points.back().y - p.y) >= kSameCrossing)
            points.push_back(p);
    return points;
}

bool IsRiser(const PickupItem& item)
{
    return item.riserMark > 0;
}

std::wstring ListHead(const PickupState& state, const std::wstring& layout)
{
    return L"図面名,図番,,倍数,コメント\r\n" +
           host::Format(L"%s,%s,,%s,%s\r\n", PickupBaseName(state.outputPath) + L"-" + layout,
                        state.drawingNumber, state.multiple, state.comment);
}

// The viewports top first; centres within 0.5 of each other's height from the left.
void SortViews(std::vector<SheetView>& views)
{
    // The 0.5 tolerance makes this order non-transitive: 0 and 0.4 count as level, so do 0.4 and
    // 0.8, but 0 and 0.8 do not. std::sort requires a strict weak ordering and must not be given
    // this test; the exchange loops below end whatever it answers.
    auto before = [](const SheetView& a, const SheetView& b) {
        if (std::fabs(a.centre.y - b.centre.y) < 0.5)
            return a.centre.x < b.centre.x;
        return a.centre.y > b.centre.y;
    };
    for (std::size_t i = 0; i < views.size(); ++i)
        for (std::size_t j = i + 1; j < views.size(); ++j)
            if (before(views[j], views[i]))
                std::swap(views[i], views[j]);
}

// Takes the corners in either order, since a twisted view can put its top-left corner to the right
// of or below the other in the model.
ViewBox BoxOf(const host::Point3d& topLeft, const host::Point3d& bottomRight)
{
    return {std::min(topLeft.x, bottomRight.x), std::max(topLeft.x, bottomRight.x),
            std::min(topLeft.y, bottomRight.y), std::max(topLeft.y, bottomRight.y)};
}

std::optional<ClippedItem> ClipSegment(const host::Point3d& start, const host::Point3d& end,
                                       const ViewBox& box)
{
    const bool startIn = box.Contains(start.x, start.y), endIn = box.Contains(end.x, end.y);
    if (startIn && endIn)
        return ClippedItem{start, end};
    const std::vector<host::Point3d> crossings = Crossings(start, end, box);
    // With the start inside, the last crossing is the way out; the first could be the start itself
    // when it lies on the border. An inside end mirrors this with the first crossing. Without a
    // crossing the piece shrinks to the inside point.
    if (startIn)
        return crossings.empty() ? ClippedItem{start, start} : ClippedItem{start, crossings.back()};
    if (endIn)
        return crossings.empty() ? ClippedItem{end, end} : ClippedItem{crossings.front(), end};
    if (crossings.size() < 2)
        return std::nullopt;
    return ClippedItem{crossings.front(), crossings.back()};
}

// The sheet frame of a viewport: from the sheet's top-left corner, y downwards, in model units;
// model coordinates unchanged with the debug switch.
host::Point3d SheetPoint(const host::Point3d& p, const SheetView& view, const PickupSettings& settings)
{
    if (settings.debugDrawing == 1)
        return p;
    // The offsets are paper lengths, so they are scaled to model units before the model distance
    // from the view's corner is added. With no correction, leftOffset 20, scale 50 and a point 300
    // right of the corner, x is 20 * 50 + 300 = 1300.
    const double scale = view.scaleDenominator;
    return host::Point3d((settings.correctionX + view.leftOffset) * scale + (p.x - view.topLeft.x),
                         (settings.correctionY + view.topOffset) * scale + (view.topLeft.y - p.y),
                         0.0);
}

std::wstring ScaleText(const SheetView& view)
{
    return host::Format(L"1/%d", static_cast<int>(view.scaleDenominator + 0.01));
}

}  // namespace layout_lists_local
using namespace layout_lists_local;

void KeepImageItemRows()
{
    PickupState& state = Pickup();
    state.imageItemRows.clear();
    const int riserFlag = state.settings.riserFlag;
    for (const std::vector<int>& system : state.outputOrder)
        for (int index : system) {
            const PickupItem& item = state.items[static_cast<std::size_t>(index)];
            // riserMark 1 needs riserFlag 1 or 2 and a set outputMark; riserMark 2 needs riserFlag
            // 2 and is kept whatever its outputMark. Items that are no risers are kept even with
            // outputMark 0, which LayoutListText checks later.
            if (item.riserMark == 1 && !((riserFlag == 1 || riserFlag == 2) && item.outputMark != 0))
                continue;
            if (item.riserMark == 2 && riserFlag != 2)
                continue;
            state.imageItemRows.push_back(item);
        }
}


std::optional<ClippedItem> ClipToView(const PickupItem& item, const host::Point3d& topLeft,
                                      const host::Point3d& bottomRight)
{
    const ViewBox box = BoxOf(topLeft, bottomRight);
    const host::Point3d start(item.startX, item.startY, 0.0), end(item.endX, item.endY, 0.0);
    // The end of a riser or point item plays no part: the result holds the start twice, and
    // LayoutListRow writes it once.
    if (IsRiser(item) || item.IsPointItem()) {
        if (!box.Contains(start.x, start.y))
            return std::nullopt;
        return ClippedItem{start, start};
    }
    return ClipSegment(start, end, box);
}

// A riser with a set outputMark absorbs the others at its point: it takes their summed length and
// lowest level, and they get outputMark 0 so that no row is written for them. Lengths are in
// metres, levels in millimetres. Risers of 1.2 and 1.5 m with lowest level 500 become one of 2.7 m
// from 500 to 3200.
void MergeRisers(std::vector<PickupItem>& rows)
{
    for (std::size_t i = 0; i < rows.size(); ++i) {
        PickupItem& riser = rows[i];
        if (!IsRiser(riser) || riser.outputMark == 0)
            continue;
        double total = riser.lengthM;
        double lowest = riser.lowerLevel;
        bool joined = false;
        for (std::size_t j = 0; j < rows.size(); ++j) {
            PickupItem& other = rows[j];
            if (j == i || !IsRiser(other) || std::fabs(other.startX - riser.startX) >= kRiserJoin ||
                std::fabs(other.startY - riser.startY) >= kRiserJoin)
                continue;
            total += other.lengthM;
            lowest = std::min(lowest, other.lowerLevel);
            other.outputMark = 0;
            joined = true;
        }
        // A lone riser that was already capped takes the fixed form even when it is short; a
        // joined one is judged by its total alone. Three risers of 1.5 m make 4.5 m and so become
        // 0 to 4000 mm, capped.
        if (total <= kMaxMergedRiserM && (joined || riser.cappedMark == 0)) {
            riser.lowerLevel = lowest;
            riser.upperLevel = lowest + total * 1000.0;
            riser.lengthM = total;
            riser.cappedMark = 0;
        } else {
            riser.lowerLevel = 0.0;
            riser.upperLevel = 4000.0;
            riser.lengthM = 4.0;
            riser.cappedMark = 1;
        }
    }
}

std::wstring LayoutListRow(const PickupItem& item, const ClippedItem& clipped,
                           const SheetView& view, const PickupSettings& settings)
{
    // riserFlag 2 lets every riser through, 1 only those not capped, other values none. cappedMark
    // must be final by now, so MergeRisers runs before this.
    if (IsRiser(item) && !(settings.riserFlag == 2 || (settings.riserFlag == 1 && item.cappedMark == 0)))
        return {};
    const host::Point3d start = SheetPoint(clipped.start, view, settings);
    const host::Point3d end = SheetPoint(clipped.end, view, settings);
    // Both forms fill four columns; a riser or point leaves the end's two empty so that the later
    // columns keep their place.
    const bool pointForm = IsRiser(item) || item.IsPointItem();
    const std::wstring ends =
        pointForm ? host::Format(L"%.3lf,%.3lf,,", start.x, start.y)
                  : host::Format(L"%.3lf,%.3lf,%.3lf,%.3lf", start.x, start.y, end.x, end.y);
    const std::wstring scaleText = ScaleText(view);
    // lengthM is the length of the whole item, not of the clipped piece.
    return host::Format(L"000,%s,,%s,,%s,%s,%s,,%.3lf,%d,%d,%d,%s,,%d,%s,", item.className,
                        item.constructionClass, item.size1, item.size2, item.size3, item.lengthM,
                        item.quantity, item.riserMark, item.spareInt, item.spareText1,
                        item.routeCode, item.spareText2) +
           ends +
           host::Format(L",%s,%s,%s,%s,%.3lf,%.3lf,%s,%s,%s,%s\r\n", item.spareTexts3To6[0],
                        item.spareTexts3To6[1], item.spareTexts3To6[2], item.spareTexts3To6[3],
                        item.lowerLevel, item.upperLevel, item.typeCode, item.spareText7,
                        item.spareText8, scaleText);
}

std::wstring WiringLayoutListRow(const ImageWiringRow& row, const WirePickupItem& item,
                                 const ClippedItem& clipped, const SheetView& view,
                                 const PickupSettings& settings)
{
    if (row.spec.empty())
        return {};
    const host::Point3d start = SheetPoint(clipped.start, view, settings);
    const host::Point3d end = SheetPoint(clipped.end, view, settings);
    return host::Format(L"000,%s,,%s,%s,%s,%s,%s,%s,%.3lf,%d,%d,%d,%s,%s,%d,%s,", item.columns1To3[0],
                        item.columns1To3[2], row.spec, item.columns5To8[0], item.columns5To8[1],
                        item.columns5To8[2], item.columns5To8[3], row.lengthM,
                        item.columns10To12[0], item.columns10To12[1], item.columns10To12[2],
                        item.columns13To14[0], item.columns13To14[1], item.column15,
                        item.column16) +
           host::Format(L"%.3lf,%.3lf,%.3lf,%.3lf,%s,%s,%s,%s,0.000,0.000,%s,%s,%s,%s\r\n", start.x,
                        start.y, end.x, end.y, item.columns21To24[0], item.columns21To24[1],
                        item.columns21To24[2], item.columns21To24[3], item.columns27To29[0],
                        item.columns27To29[1], item.columns27To29[2], ScaleText(view));
}

namespace layout_lists_local {

std::wstring LayoutListText(const PickupState& state, const std::wstring& layout,
                            const std::vector<PickupItem>& rows)
{
    std::wstring text = ListHead(state, layout);
    SheetViewTable table;
    // When the views cannot be read, the list is still written, with its two heading lines only.
    // The upper limit matches ReadLayoutViews, which counts the paper viewport among its 100 and
    // so returns at most 99 views.
    if (ReadLayoutViews(layout, table) != 0 || table.views.empty() ||
        table.views.size() > kMaxSheetViews - 1)
        return text;
    SortViews(table.views);
    for (const SheetView& view : table.views) {
        for (const PickupItem& item : rows) {
            if (item.outputMark == 0)
                continue;
            if (const auto clipped = ClipToView(item, view.topLeft, view.bottomRight))
                text += LayoutListRow(item, *clipped, view, state.settings);
        }
        const std::vector<WirePickupItem>& wiringItems = WirePickup().items;
        for (const ImageWiringRow& row : ImageWiringRows()) {
            if (row.spec.empty() || row.item < 0 ||
                static_cast<std::size_t>(row.item) >= wiringItems.size())
                continue;
            if (const auto clipped = ClipSegment(row.start, row.end, BoxOf(view.topLeft, view.bottomRight)))
                text += WiringLayoutListRow(row, wiringItems[static_cast<std::size_t>(row.item)],
                                            *clipped, view, state.settings);
        }
    }
    return text;
}

}  // namespace layout_lists_local

int WriteLayoutLists(const std::wstring& listPath, const host::StringList& layouts)
{
    PickupState& state = Pickup();
    if (PickupBaseName(state.outputPath).empty())
        return -1;  // an output path without an extension names no list
    // The merge works on a copy, so the kept rows stay unmerged and a further call starts from the
    // same state. It runs once, before the loop, because it does not depend on the viewport.
    std::vector<PickupItem> rows = state.imageItemRows;
    MergeRisers(rows);
    const std::wstring base = PickupBasePath(listPath);
    for (const std::wstring& layout : layouts) {
        const auto path = PerLayoutListPath(base, layout);
        if (!path)
            continue;  // refused on the command line: that layout gets no list
        // A failed write ends the run; lists already written for earlier layouts are not removed
        // here.
        if (WriteListText(*path, LayoutListText(state, layout, rows)) != 0)
            return -1;
    }
    return 0;
}

}  // namespace kxplot
