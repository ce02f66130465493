/*
 * Turns the entities of a block into a wire count: lines become strokes sorted into two direction
 * groups, a circle or an arc replaces the counts by a marker, and a text is carried along.
 * AnalyseWireCountSymbol does the reading for both callers: a symbol drawing is read against a
 * fixed horizontal route, while a route piece supplies its two length points as the route and its
 * insertion point as the offset. Directions are compared as undirected lines, so it does not
 * matter from which end a stroke was drawn.
 */
#include "AddIn/KXToolAddIn/quickfind/wire_count.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/ellipse.h"
#include "host/db/entities/line.h"
#include "host/db/entities/mtext.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace kxtool {

namespace {

constexpr double kRadToDeg = 180.0 / std::numbers::pi;
// Strokes at 45.0 and 45.3 degrees therefore share a group, while 45.0 and 45.6 do not.
constexpr double kParallelDeg = 0.5;
constexpr double kTurnedDeg = 0.05;
// Strokes on this layer frame a symbol's preview; they are no part of the mark.
constexpr wchar_t kFrameLayer[] = L"15";

struct Stroke {
    host::Point3d from, to;
};

double DirectionDeg(const host::Point3d& from, const host::Point3d& to)
{
    // atan2 answers between -180 and 180 degrees, and the negative half is moved up by a full
    // turn: a stroke pointing straight down gives -90 and so 270. Two identical points give 0.
    double angleDeg = std::atan2(to.y - from.y, to.x - from.x) * kRadToDeg;
    if (angleDeg < 0)
        angleDeg += 360.0;
    return angleDeg;
}

// How far apart two line directions lie, a turn by 180 degrees counting as none: 0 to 90.
double DirectionGapDeg(const Stroke& a, const Stroke& b)
{
    // For directions of 359.8 and 0.1 degrees the difference is 359.7, fmod leaves 179.7, and the
    // smaller of 179.7 and 0.3 is the gap. Without that last step two nearly equal lines would
    // look far apart.
    const double gap =
        std::fmod(std::fabs(DirectionDeg(a.from, a.to) - DirectionDeg(b.from, b.to)), 180.0);
    return std::min(gap, 180.0 - gap);
}

bool Parallel(const Stroke& a, const Stroke& b)
{
    return DirectionGapDeg(a, b) < kParallelDeg;
}

// Where the stroke's line crosses the route's line; none when they run parallel.
std::optional<host::Point3d> Crossing(const Stroke& stroke, const host::Point3d& p,
                                      const host::Point3d& q)
{
    const double ax = stroke.to.x - stroke.from.x, ay = stroke.to.y - stroke.from.y;
    const double bx = q.x - p.x, by = q.y - p.y;
    // The cross product of the two directions. It is zero for parallel lines and also when the
    // stroke or the route has no length, so the test below guards the division.
    const double denominator = ax * by - ay * bx;
    if (std::fabs(denominator) < 1e-12)
        return std::nullopt;
    // The position along the stroke, 0 at its start and 1 at its end. It is not limited to that
    // range, so a stroke that stops short of the route still gets a crossing on its extension.
    const double t = ((p.x - stroke.from.x) * by - (p.y - stroke.from.y) * bx) / denominator;
    return host::Point3d{stroke.from.x + t * ax, stroke.from.y + t * ay, 0.0};
}

double Distance2d(const host::Point3d& a, const host::Point3d& b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

// The counts of the strokes: group A holds the first stroke and those parallel to it, group B
// the first stroke not parallel to it and those parallel to that one. The group of the stroke
// crossing the route nearest its start comes first.
void CountStrokes(const std::vector<Stroke>& strokes, const host::Point3d& start,
                  const host::Point3d& end, WireCount& count)
{
    if (strokes.size() == 1) {
        count.first = 1;
        return;
    }
    const Stroke& first = strokes.front();
    const Stroke* other = nullptr;
    int groupA = 0, groupB = 0;
    // Strokes at 60, 60.2, 120 and 90 degrees give two in group A and one in group B; the one at
    // 90 is parallel to neither leading stroke and is not counted.
    for (const Stroke& stroke : strokes) {
        if (Parallel(stroke, first)) {
            ++groupA;
        } else if (other == nullptr || Parallel(stroke, *other)) {
            other = other == nullptr ? &stroke : other;
            ++groupB;
        }
    }
    // A route drawn leftwards starts at its end, as its marks read.
    const double routeDeg = DirectionDeg(start, end);
    // A route from (1000,0) to (0,0) runs at 180 degrees, so distances are measured from its end.
    // The hundredth of a degree at either limit keeps a vertical route from being swapped by
    // rounding.
    const host::Point3d& routeStart = routeDeg > 90.01 && routeDeg < 270.01 ? end : start;
    const Stroke* reference = nullptr;
    double nearest = 0.0;
    // Strokes parallel to the route have no crossing and cannot become the reference. If none
    // crosses, the reference stays null and group A comes first; at equal distances the earlier
    // stroke wins.
    for (const Stroke& stroke : strokes) {
        const std::optional<host::Point3d> crossing = Crossing(stroke, start, end);
        if (!crossing)
            continue;
        const double distance = Distance2d(*crossing, routeStart);
        if (reference == nullptr || distance < nearest) {
            reference = &stroke;
            nearest = distance;
        }
    }
    // Say group A has two strokes at 60 degrees, the nearer crossing 30 from the start, and group
    // B one at 120 crossing 10 from it. The reference is then turned, and the result is first 1,
    // second 2.
    const bool referenceTurned =
        reference != nullptr && DirectionGapDeg(*reference, first) >= kTurnedDeg;
    count.first = referenceTurned ? groupB : groupA;
    count.second = referenceTurned ? groupA : groupB;
}

}  // namespace

std::optional<WireCount> AnalyseWireCountSymbol(host::ObjectId definition,
                                                const host::Point3d& start,
                                                const host::Point3d& end,
                                                const host::Vector3d& offset,
                                                const std::optional<std::wstring>& layer)
{
    host::ObjectIdList ids;
    {
        auto block = host::OpenForRead<host::BlockRecord>(definition);
        if (!block)
            return std::nullopt;
        // The ids are copied out so that the block record is closed again before its entities are
        // opened one by one.
        ids = block->EntityIds();
    }
    WireCount count;
    int marker = 0;
    std::vector<Stroke> strokes;
    // Where a block holds several marker shapes or several texts, the last one read decides.
    for (host::ObjectId id : ids) {
        auto entity = host::OpenForRead<host::Entity>(id);
        if (!entity || entity->Layer() == kFrameLayer || (layer && entity->Layer() != *layer))
            continue;
        if (const auto* line = host::Cast<host::Line>(&*entity)) {
            const auto from = line->StartPoint();
            const auto to = line->EndPoint();
            if (from && to)
                strokes.push_back({*from + offset, *to + offset});
        } else if (host::Cast<host::Circle>(&*entity) != nullptr) {
            marker = kWireCountCircle;
        } else if (host::Cast<host::Arc>(&*entity) != nullptr ||
                   host::Cast<host::Ellipse>(&*entity) != nullptr) {
            marker = kWireCountArc;
        } else if (const auto* text = host::Cast<host::Text>(&*entity)) {
            count.text = text->TextString();
        } else if (const auto* mtext = host::Cast<host::MText>(&*entity)) {
            count.text = mtext->Contents();
        }
    }
    // A marker outranks the strokes: a circle with three lines gives first -2 and second 0.
    if (marker != 0)
        count.first = marker;
    else if (!strokes.empty())
        CountStrokes(strokes, start, end, count);
    return count;
}

bool IsWireCountSymbol(const std::filesystem::path& file)
{
    auto read = host::dxf::Read(file);
    if (!read)
        return false;
    const std::optional<WireCount> count = AnalyseWireCountSymbol(
        read->db.ModelSpaceId(), {0, 0, 0}, {1000, 0, 0}, {0, 0, 0}, std::wstring(L"1"));
    // Markers are negative, hence the comparison with 0 rather than a test for a positive count.
    return count && (count->first != 0 || count->second != 0 || !count->text.empty());
}

int ReadWireCountMark(host::ObjectId piece, WireCountMark& mark)
{
    std::vector<host::Point3d> lengths;
    host::ObjectId id = piece;
    if (KxComn_GetConnectPoint(id, lengths, KXLENGTH_LAYER.c_str(), nullptr) != 0 ||
        lengths.size() != 2)
        return -8;
    host::StringList elements;
    // A piece without any KX_WIREJOSU data passes with an empty list; only data that is found but
    // holds no elements is refused.
    if (hostutil::ReadXDataStrings(piece, L"KX_WIREJOSU", elements) == hostutil::XDataRead::Found &&
        elements.empty())
        return -9;
    host::ObjectId definition;
    host::Vector3d offset;
    if (auto reference = host::OpenForRead<host::BlockReference>(piece)) {
        definition = reference->BlockRecordId();
        // The insertion point is added to the block's own coordinates, so that its strokes can be
        // crossed with the route between the length points.
        const host::Point3d& at = reference->Position();
        offset = {at.x, at.y, at.z};
    }
    const std::optional<WireCount> count =
        AnalyseWireCountSymbol(definition, lengths[0], lengths[1], offset, KXANNO_LAYER);
    if (!count)
        return -1;
    // The mark is written only after every check has passed, so a failed read leaves the caller's
    // values as they were.
    mark.elements = std::move(elements);
    mark.count = *count;
    return 0;
}

}  // namespace kxtool
