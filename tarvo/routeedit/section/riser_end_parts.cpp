// Reduction of a riser's connected parts to one per end.
#include "tarvo/routeedit/section/riser_end_parts.h"

#include <cmath>
#include <limits>
#include <optional>

namespace tarvo::section {

namespace {

// The group's part whose piece reaches nearest otherEndY; the last part when none has a piece.
std::optional<std::size_t> RiserGroupKeeper(const std::vector<RiserEndCandidate>& candidates,
                                            const std::vector<std::size_t>& group,
                                            double otherEndY)
{
    if (group.empty())
        return std::nullopt;
    // A lone part stays without any measuring, even when it has no section piece.
    if (group.size() == 1)
        return group.front();
    std::optional<std::size_t> best;
    double bestDistance = std::numeric_limits<double>::infinity();
    for (std::size_t index : group) {
        for (double height : candidates[index].pieceConnectHeights) {
            const double distance = std::fabs(height - otherEndY);
            // Strictly nearer, so of two equally near parts the one earlier in the list stays.
            if (distance < bestDistance) {
                bestDistance = distance;
                best = index;
            }
        }
    }
    return best ? best : std::optional<std::size_t>(group.back());
}

}  // namespace

// Splits the parts by level into two groups and keeps one of each. An end without parts adds
// nothing, so the result holds zero, one or two indexes.
std::vector<std::size_t> RiserPartsOnePerEnd(const std::vector<RiserEndCandidate>& candidates,
                                             double bottom, double top, double bottomY,
                                             double topY)
{
    std::vector<std::size_t> bottomGroup, topGroup;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const double level = candidates[i].level;
        // With bottom 0 and top 3000, level 1000 goes to the bottom group, while 1500 is a tie and
        // goes to the top one.
        if (std::fabs(level - bottom) < std::fabs(level - top))
            bottomGroup.push_back(i);
        else
            topGroup.push_back(i);
    }
    std::vector<std::size_t> kept;
    // Each group is measured against the opposite end: the bottom group against topY, the top
    // group against bottomY.
    if (const auto part = RiserGroupKeeper(candidates, bottomGroup, topY))
        kept.push_back(*part);
    if (const auto part = RiserGroupKeeper(candidates, topGroup, bottomY))
        kept.push_back(*part);
    return kept;
}

}  // namespace tarvo::section
