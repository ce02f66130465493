#include "AddIn/kx3dview/interfere/interference_check.h"

#include <algorithm>
#include <numeric>

namespace kx3d::interfere {

namespace {

// Boxes that touch are still compared: the modeller decides whether they share a volume.
constexpr double kBoxSlack = 1e-6;

bool InterfereBoxesOverlap(const host::Extents3d& a, const host::Extents3d& b)
{
    if (!a.IsValid() || !b.IsValid())
        return false;
    return a.Min().x <= b.Max().x + kBoxSlack && b.Min().x <= a.Max().x + kBoxSlack &&
           a.Min().y <= b.Max().y + kBoxSlack && b.Min().y <= a.Max().y + kBoxSlack &&
           a.Min().z <= b.Max().z + kBoxSlack && b.Min().z <= a.Max().z + kBoxSlack;
}

}  // namespace

std::vector<std::pair<int, int>> CandidatePairs(const std::vector<host::Extents3d>& boxes,
                                                PairScan scan)
{
    const int count = static_cast<int>(boxes.size());
    std::vector<std::pair<int, int>> pairs;
    if (scan == PairScan::AllPairs) {
        for (int g = 0; g + 1 < count; ++g)
            for (int i = g + 1; i < count; ++i)
                pairs.emplace_back(g, i);
        return pairs;
    }
    // Sweep along x: each box meets only the boxes that start before it ends.
    std::vector<int> order;
    for (int k = 0; k < count; ++k)
        if (boxes[k].IsValid())
            order.push_back(k);
    std::sort(order.begin(), order.end(), [&boxes](int a, int b) {
        return boxes[a].Min().x < boxes[b].Min().x || (boxes[a].Min().x == boxes[b].Min().x && a < b);
    });
    for (std::size_t k = 0; k < order.size(); ++k) {
        const host::Extents3d& box = boxes[order[k]];
        for (std::size_t n = k + 1; n < order.size(); ++n) {
            const host::Extents3d& other = boxes[order[n]];
            if (other.Min().x > box.Max().x + kBoxSlack)
                break;
            if (InterfereBoxesOverlap(box, other))
                pairs.emplace_back(std::min(order[k], order[n]), std::max(order[k], order[n]));
        }
    }
    // The marks depend on the order (a pair of tags is marked once): the all-pairs order.
    std::sort(pairs.begin(), pairs.end());
    return pairs;
}

}  // namespace kx3d::interfere
