// The joined snapshot of two adjacent route pieces.
#include "tarvo/routeedit/edit/rebuild/run_merge.h"

#include "kxcomn/data/layer_names.h"
#include "tarvo/duct/state/duct_palette_state.h"
#include "tarvo/routeedit/edit/rebuild/piece_snapshot.h"

#include "host/base/text.h"
#include "host/db/entity.h"
#include "host/geom/matrix.h"

#include <array>
#include <cstddef>

namespace {

// Whether the point at the back of list is the list's end nearer to p (ties: the front).
bool MergeJointAtBack(const std::vector<host::Point3d>& list, const host::Point3d& p)
{
    // Both ends are read without a test, so the list must not be empty; the merge calls this only
    // for lists of at least two points.
    return list.back().DistanceTo(p) < list.front().DistanceTo(p);
}

// Takes count points off the joint end of list.
void MergeDropAtJoint(std::vector<host::Point3d>& list, bool atBack, std::size_t count)
{
    // count must not exceed the length of the list, since the iterators are moved without a check.
    if (atBack)
        list.erase(list.end() - static_cast<std::ptrdiff_t>(count), list.end());
    else
        list.erase(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(count));
}

// A two-point list that keeps only its far point, twice.
void MergeKeepFarTwice(std::vector<host::Point3d>& list, bool atBack)
{
    // Held by value, because the assignment below replaces the very elements it was read from.
    const host::Point3d far = atBack ? list.front() : list.back();
    list = {far, far};
}

}  // namespace

void MergeRouteRunStates(host::ObjectId a, host::ObjectId b,
                         tarvo::routeedit::EntityCopies& copies,
                         std::vector<host::Point3d>& linePoints,
                         std::vector<host::Point3d>& gapPoints)
{
    using tarvo::routeedit::RoutePieceSnapshot;
    copies.clear();
    linePoints.clear();
    gapPoints.clear();
    const tarvo::duct::DuctOptionSwitches& options = tarvo::duct::DuctOptions();
    // Either switch is enough to go on; with both off the caller gets the three lists empty.
    if (!options.keepRouteSymbols && !options.routeSuccession)
        return;
    RoutePieceSnapshot first, second;
    (void)CollectRouteRun(a, first, nullptr);
    (void)CollectRouteRun(b, second, nullptr);
    // Takes b's block coordinates to a's: with a at (100, 0) and b at (300, 0) the offset is (200,
    // 0), so b's local (20, 0) becomes (220, 0).
    const host::Vector3d offset = second.origin - first.origin;
    const host::Matrix3d toFirst = host::Matrix3d::Translation(offset);

    // Of the size, height and use notes only the first on each layer is kept.
    const std::array<const std::wstring*, 3> single{&KXANNOSIZE_LAYER, &KXANNOFL_LAYER,
                                                    &KXANNOVARIOUS_LAYER};
    // Shared by both passes below. As a's copies go first, a's note wins over b's on the same
    // layer.
    std::array<bool, 3> taken{};
    const auto keep = [&](std::unique_ptr<host::Entity>& copy) {
        for (std::size_t i = 0; i < single.size(); ++i)
            if (host::EqualCaseless(copy->Layer(), *single[i])) {
                // A copy turned away here still belongs to its snapshot and is deleted with it on
                // return.
                if (taken[i])
                    return;
                taken[i] = true;
            }
        copies.push_back(std::move(copy));
    };
    for (std::unique_ptr<host::Entity>& copy : first.copies)
        if (copy)
            keep(copy);
    for (std::unique_ptr<host::Entity>& copy : second.copies)
        if (copy) {
            // The move must come before keep, which may hand the copy over and leave this pointer
            // null.
            copy->TransformBy(toFirst);
            keep(copy);
        }

    std::vector<host::Point3d>& pointsA = first.linePoints;
    std::vector<host::Point3d> pointsB;
    for (const host::Point3d& p : second.linePoints)
        pointsB.push_back(p + offset);
    host::Point3d reference = pointsA.empty() ? host::Point3d() : pointsA.front();
    if (pointsA.size() >= 2 && pointsB.size() >= 2) {
        // Both joint ends are settled before any trimming, which would remove the points being
        // compared.
        const bool jointAtBackA = MergeJointAtBack(pointsA, pointsB.back());
        const bool jointAtBackB = MergeJointAtBack(pointsB, pointsA.front());
        reference = jointAtBackA ? pointsA.front() : pointsA.back();
        const bool shortA = pointsA.size() == 2, shortB = pointsB.size() == 2;
        // Two plain pieces: 0, 100 and 100, 200 lose one point each at the joint and leave 0, 200.
        if (shortA && shortB) {
            MergeDropAtJoint(pointsA, jointAtBackA, 1);
            MergeDropAtJoint(pointsB, jointAtBackB, 1);
        } else {
            // With a as 0, 100 and b as 100, 120, 130, 200, a becomes 0, 0 and b becomes 130, 200.
            // The joined list thus keeps an even count when both lists had one.
            if (shortA)
                MergeKeepFarTwice(pointsA, jointAtBackA);
            else
                MergeDropAtJoint(pointsA, jointAtBackA, 2);
            if (shortB)
                MergeKeepFarTwice(pointsB, jointAtBackB);
            else
                MergeDropAtJoint(pointsB, jointAtBackB, 2);
        }
    }
    linePoints = pointsA;
    linePoints.insert(linePoints.end(), pointsB.begin(), pointsB.end());
    // Sorting from a's far end puts the points in order along the joined piece, whichever way each
    // list ran.
    tarvo::routeedit::SortPointsByDistance(reference, linePoints);

    // These are drawing coordinates already, so b's points are joined without the offset.
    gapPoints = first.gapPoints;
    gapPoints.insert(gapPoints.end(), second.gapPoints.begin(), second.gapPoints.end());
}
