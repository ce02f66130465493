// The risers of one note: duplicates dropped, the base riser chosen and the row ordered.
#include "tarvo/annotation/riser_note_placement.h"

#include "tarvo/annotation/riser_note_state.h"

#include "host/db/entities/block_reference.h"
#include "host/db/open.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Upper limit, in drawing units, for two risers to count as the same one. The comparison includes
// the limit, so risers exactly 1.0 apart are merged and risers 1.01 apart are both kept.
constexpr double kSameRiserDistance = 1.0;

// The failure code is dropped on purpose of the callers: an id that cannot be read still yields a
// point, so lists of positions never fall out of step with lists of ids.
host::Point3d RiserPositionOrOrigin(host::ObjectId id)
{
    host::Point3d point;
    (void)RiserNote_GetRiserPosition(id, point);
    return point;
}

// Gives one point per riser in the same order. The callers rely on this and use the index of a
// point as the index of its riser.
std::vector<host::Point3d> RiserPositions(const std::vector<host::ObjectId>& risers)
{
    std::vector<host::Point3d> points;
    points.reserve(risers.size());
    for (const host::ObjectId id : risers)
        points.push_back(RiserPositionOrOrigin(id));
    return points;
}

}  // namespace

// On failure point keeps whatever the caller put in it.
int RiserNote_GetRiserPosition(host::ObjectId id, host::Point3d& point)
{
    if (id.IsNull())
        return -1;
    auto reference = host::OpenForRead<host::BlockReference>(id);
    if (!reference)
        return -1;
    point = reference->Position();
    return 0;
}

// Replaces the state's riser list. A candidate is compared with the kept risers only, not with
// dropped ones: for x = 0, 0.8 and 1.6 the second is dropped, but the third stays because it is
// 1.6 from the first.
void RiserNote_KeepDistinctRisers(const std::vector<host::ObjectId>& selected)
{
    RiserNoteState& state = RiserNote_State();
    state.risers.clear();
    std::vector<host::Point3d> kept;
    for (const host::ObjectId id : selected) {
        const host::Point3d at = RiserPositionOrOrigin(id);
        const bool seen = std::any_of(kept.begin(), kept.end(), [&](const host::Point3d& p) {
            return p.DistanceTo(at) <= kSameRiserDistance;
        });
        if (seen)
            continue;
        kept.push_back(at);
        state.risers.push_back(id);
    }
    state.riserCount = static_cast<int>(state.risers.size());
}

// Exchanges two entries and does not rotate the list, so the riser that stood in front takes the
// old place of the base riser. For (0,0), (2,10), (1,5) the width 2 is less than the height 10, so
// the second riser moves to the front.
void RiserNote_MoveBaseRiserFirst()
{
    RiserNoteState& state = RiserNote_State();
    if (state.risers.size() < 2)
        return;
    const std::vector<host::Point3d> points = RiserPositions(state.risers);
    const auto [left, right] = std::minmax_element(
        points.begin(), points.end(), [](const auto& a, const auto& b) { return a.x < b.x; });
    const auto [bottom, top] = std::minmax_element(
        points.begin(), points.end(), [](const auto& a, const auto& b) { return a.y < b.y; });
    // Strictly less: a group as wide as it is tall takes its leftmost riser.
    const bool taller = right->x - left->x < top->y - bottom->y;
    // minmax_element gives the last of equal maxima: the top is searched for the first one found.
    const auto first = taller ? std::max_element(points.begin(), points.end(),
                                                 [](const auto& a, const auto& b) {
                                                     return a.y < b.y;
                                                 })
                              : left;
    std::swap(state.risers.front(),
              state.risers[static_cast<std::size_t>(first - points.begin())]);
}

// The spreads are measured from the riser in front, so the order of the list on entry influences
// the arrangement.
void RiserNote_SortRisers()
{
    RiserNoteState& state = RiserNote_State();
    // The values are reset here so that a single riser does not inherit those of an earlier note.
    if (state.risers.size() < 2) {
        state.verticalArrangement = 0;
        state.baseIndex = 0;
        return;
    }
    std::vector<host::Point3d> points = RiserPositions(state.risers);
    double largestDx = 0.0;
    double largestDy = 0.0;
    for (const host::Point3d& p : points) {
        largestDx = std::max(largestDx, std::abs(p.x - points.front().x));
        largestDy = std::max(largestDy, std::abs(p.y - points.front().y));
    }
    state.verticalArrangement = largestDx < largestDy ? 1 : 0;
    const auto before = [&](const host::Point3d& a, const host::Point3d& b) {
        return state.verticalArrangement != 0 ? a.y > b.y : a.x < b.x;
    };
    // Adjacent swaps on strict inequality only: risers that tie keep their selection order.
    for (std::size_t pass = 0; pass + 1 < points.size(); ++pass)
        for (std::size_t i = 0; i + 1 < points.size() - pass; ++i)
            if (before(points[i + 1], points[i])) {
                // Both lists are exchanged together, because points[i] must stay the position of
                // risers[i] for the next comparison.
                std::swap(points[i], points[i + 1]);
                std::swap(state.risers[i], state.risers[i + 1]);
            }
    // The sort may have moved the base riser, so it is found again by id; if it is not in the
    // list, index 0 is used.
    const auto base = std::find(state.risers.begin(), state.risers.end(), state.baseRiser);
    state.baseIndex =
        base == state.risers.end() ? 0 : static_cast<int>(base - state.risers.begin());
}
