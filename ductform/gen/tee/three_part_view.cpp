// The passes of the three-part view: visible pieces, masking candidates, connection points.
#include "ductform/gen/tee/detail/three_part_view.h"

#include "ductform/model/entity_model.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace ductform::gen::tee {
namespace {

// The candidates meet where the offsets of their clippings parted the shared edges: every end of
// a line within the chain tolerance of another piece's end is moved onto the nearest such end,
// so that the chained silhouette closes.
void JoinNearEnds(KXGroup* chain)
{
    struct End {
        KXEntity* item;
        int index;  // 0 a line's start, 3 its end; -1 an arc's end (arcs are not moved)
        double x, y;
    };
    std::vector<End> ends;
    for (KXGroup* node = chain->head; node != nullptr; node = node->next) {
        KXEntity* e = node->item;
        if (e == nullptr)
            continue;
        if (e->kind == kKindLine) {
            ends.push_back({e, 0, e->value[0], e->value[1]});
            ends.push_back({e, 3, e->value[3], e->value[4]});
        } else if (e->kind == kKindArc) {
            for (double deg : {e->value[4], e->value[4] + e->value[5]}) {
                const double a = deg * std::numbers::pi / 180.0;
                ends.push_back({e, -1, e->value[0] + e->value[3] * std::cos(a),
                                e->value[1] + e->value[3] * std::sin(a)});
            }
        }
    }
    const double tolerance = State().chainTolerance;
    for (End& end : ends) {
        if (end.index < 0)
            continue;
        const End* nearest = nullptr;
        double best = tolerance;
        for (const End& other : ends) {
            const double d = std::hypot(other.x - end.x, other.y - end.y);
            if (other.item != end.item && d < best) {
                best = d;
                nearest = &other;
            }
        }
        if (nearest != nullptr && best > 0.0) {
            end.x = nearest->x;
            end.y = nearest->y;
            end.item->value[end.index] = end.x;
            end.item->value[end.index + 1] = end.y;
        }
    }
}

}  // namespace

KXGroup* VisiblePass(const PlacedParts& placed, const ClipOrder& order, GroupPool& groups)
{
    KXGroup* visible = nullptr;
    for (const ClipStep& step : order.steps) {
        const auto part = static_cast<std::size_t>(step.part);
        KXGroup* pieces = placed.drawn[part] != nullptr ? KXCopyGroup(placed.drawn[part]) : nullptr;
        for (int front = 0; front < kViewParts && pieces != nullptr; ++front) {
            const auto f = static_cast<std::size_t>(front);
            if ((step.against & Bit(static_cast<ViewPart>(front))) == 0 ||
                placed.outline[f] == nullptr)
                continue;
            KXGroup* cut = nullptr;
            int count = 0;
            KXCLPC(0.0, 0, 0, 0, placed.outline[f], pieces, &cut, &count);
            if (cut != nullptr) {
                KXFreeGroupAll(&pieces);
                pieces = cut;
            }
        }
        if (pieces == nullptr)
            continue;
        if (visible == nullptr)
            visible = groups.Keep(pieces);
        else
            KXJoinGroups(visible, pieces);
    }
    if (visible != nullptr)
        KXSetMean(visible, kMeanOutline);
    KXSetDrawStyle(L"R", L"M");
    return visible;
}

KXGroup* MaskPass(const PlacedParts& placed, const MaskRule& rule, bool chain, GroupPool& groups)
{
    const double f = ProjectFactor();
    KXGroup* mask = nullptr;
    for (const MaskCandidate& c : rule.candidates) {
        const KXGroup* kept = placed.outline[static_cast<std::size_t>(c.kept)];
        const KXGroup* first = placed.outline[static_cast<std::size_t>(c.first)];
        const KXGroup* second = placed.outline[static_cast<std::size_t>(c.second)];
        if (kept == nullptr || first == nullptr || second == nullptr)
            continue;
        KXGroup* outside = nullptr;
        int count = 0;
        KXCLPC(c.firstOffset * f, 1, 0, 0, first, kept, &outside, &count);
        if (outside == nullptr)
            continue;
        KXGroup* candidate = nullptr;
        count = 0;
        KXCLPC(c.secondOffset * f, 1, 0, 0, second, outside, &candidate, &count);
        KXFreeGroupAll(&outside);
        if (count < 1 || candidate == nullptr) {
            KXFreeGroupAll(&candidate);
            continue;
        }
        if (mask == nullptr)
            mask = groups.Keep(candidate);
        else
            KXJoinGroups(mask, candidate);
    }
    if (mask == nullptr)
        return nullptr;
    if (chain) {
        KXGroup* chained = KXChainGroup(mask);
        if (chained != nullptr) {
            groups.Keep(chained);
            mask = chained;
        }
    }
    JoinNearEnds(mask);
    KXSetMean(mask, kMeanHiding);
    return mask;
}

KXGroup* PointGroups(std::span<const std::array<double, 2>> points, ItemPool& items,
                     GroupPool& groups)
{
    KXGroup* first = nullptr;
    for (const auto& p : points) {
        KXGroup* node = KXNewGroup(NewXY(items, p[0], p[1]));
        if (node == nullptr)
            return nullptr;
        if (first == nullptr)
            first = groups.Keep(node);
        else
            KXJoinGroups(first, node);
    }
    if (first != nullptr)
        KXSetMean(first, kMeanConnection);
    return first;
}

}  // namespace ductform::gen::tee
