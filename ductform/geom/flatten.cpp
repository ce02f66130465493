// Curve flattening (flatten.h).
#include "ductform/geom/flatten.h"

#include "ductform/geom/detail/item_geometry.h"
#include "ductform/model/groups.h"

#include <array>
#include <vector>

namespace ductform::geom {
namespace {

enum class Sampled { CirclesArcsEllipses, EllipsesOnly };

// The elliptic arc a curve item is sampled over; false for an item that is copied or dropped.
bool SampledArc(const KXEntity& item, Sampled which, EllipseArc& arc)
{
    const Point center{item.value[0], item.value[1]};
    const double radius = item.value[3];
    if (which == Sampled::CirclesArcsEllipses && item.kind == kKindCircle) {
        arc = {center, radius, radius, 0.0, 0.0, 360.0};
        return true;
    }
    if (which == Sampled::CirclesArcsEllipses && item.kind == kKindArc) {
        const double start = item.value[4];
        const double sweep = item.value[5];
        // No normalisation: a sweep of 0 has equal ends and is sampled as a full turn.
        arc = sweep >= 0.0 ? EllipseArc{center, radius, radius, 0.0, start, start + sweep}
                           : EllipseArc{center, radius, radius, 0.0, start + sweep, start};
        return true;
    }
    if (item.kind == kKindEllipse) {
        arc = EllipseOf(item);
        return true;
    }
    return false;
}

bool IsCopied(const KXEntity& item, Sampled which)
{
    if (which == Sampled::CirclesArcsEllipses)
        return item.kind == kKindLine;
    return item.kind == kKindLine || item.kind == kKindCircle || item.kind == kKindArc;
}

// Appends item to the result list (kept by its last node) and counts it; false on a shortage.
// The list's last node is at hand, so no walk from its head is needed.
bool Append(KXGroup*& result, KXGroup*& last, const KXEntity& item, int& count)
{
    KXGroup* node = ductform::AppendAfterLast(last, item);
    if (node == nullptr)
        return false;
    if (result == nullptr)
        result = node;
    last = node;
    ++count;
    return true;
}

// Walks the group's items from its head as the flattening emits them: lines (and, sampling
// ellipses only, circles and arcs) as they are, curves as n segments each. emit(item) returns
// false to stop the walk; then so does this.
template <class Emit>
bool ForFlattened(int n, const KXGroup* group, Sampled which, Emit&& emit)
{
    // A fixed buffer: sampling takes no memory.
    std::array<Point, kMaxSegments + 1> samples{};
    for (const KXGroup* node = group->head; node != nullptr; node = node->next) {
        if (node->item == nullptr)
            continue;
        const KXEntity& item = *node->item;
        EllipseArc arc{};
        if (IsCopied(item, which)) {
            if (!emit(item))
                return false;
        } else if (SampledArc(item, which, arc)) {
            SampleEllipse(samples, arc, n);
            for (int i = 0; i < n; ++i) {
                KXEntity segment{};
                segment.kind = kKindLine;
                segment.value[0] = samples[static_cast<std::size_t>(i)].x;
                segment.value[1] = samples[static_cast<std::size_t>(i)].y;
                segment.value[3] = samples[static_cast<std::size_t>(i) + 1].x;
                segment.value[4] = samples[static_cast<std::size_t>(i) + 1].y;
                if (!emit(segment))
                    return false;
            }
        }
    }
    return true;
}

int Flatten(int n, const KXGroup* group, KXGroup** result, int* count, Sampled which)
{
    if (result != nullptr)
        *result = nullptr;
    if (n < 2 || n > kMaxSegments || group == nullptr || result == nullptr)
        return -1;
    KXGroup* first = nullptr;
    KXGroup* last = nullptr;
    int appended = 0;
    if (!ForFlattened(n, group, which, [&](const KXEntity& item) {
            return Append(first, last, item, appended);
        })) {
        *result = first;
        return -1;
    }
    KXSetLineType(first, L"R");
    KXSetLineWidth(first, L"N");
    KXSetMean(first, kMeanOutline);
    *result = first;
    if (count != nullptr)
        *count = appended;
    return 0;
}

}  // namespace

extern "C" {

DUCTFORM_API int KXA2L(int n, const KXGroup* group, KXGroup** result, int* count) noexcept
{
    return Flatten(n, group, result, count, Sampled::CirclesArcsEllipses);
}

DUCTFORM_API int KXE2L(int n, const KXGroup* group, KXGroup** result, int* count) noexcept
{
    return Flatten(n, group, result, count, Sampled::EllipsesOnly);
}

}  // extern "C"

bool FlattenCurves(int n, const KXGroup* group, std::vector<KXEntity>& items)
{
    items.clear();
    if (n < 2 || n > kMaxSegments || group == nullptr)
        return false;
    // Room for every item at once: a curve gives n segments, anything else at most one item.
    std::size_t most = 0;
    for (const KXGroup* node = group->head; node != nullptr; node = node->next) {
        const KXEntity* item = node->item;
        if (item != nullptr)
            most += item->kind == kKindCircle || item->kind == kKindArc ||
                            item->kind == kKindEllipse
                        ? static_cast<std::size_t>(n)
                        : 1;
    }
    items.reserve(most);
    ForFlattened(n, group, Sampled::CirclesArcsEllipses, [&](const KXEntity& item) {
        items.push_back(item);
        return true;
    });
    return true;
}

}  // namespace ductform::geom
