/*
 * Draws the handrails of a set of decks in two passes. The first turns each deck's four corners
 * into a DeckRun, which splits side A into a closed part and an opening at the end nearer the
 * pick; the second draws rails and posts from those runs. One handrail table supplies the heights,
 * the opening width and the post counts for all decks. The settings are saved only after the
 * drawing pass, so a refused deck leaves both the drawing and the saved values alone.
 */
#include "AddIn/3DDeck/handrail/stage_handrails.h"

#include "AddIn/3DDeck/settings/handrail_settings.h"
#include "AddIn/3DDeck/settings/stage_settings.h"
#include "AddIn/Steel3D/stage/stage_members.h"

#include <cmath>
#include <span>

namespace deck {

namespace handrail_detail {

// The handrail table's rows the generator reads.
constexpr int kRailHeightRow = 0;
constexpr int kMidRailHeightRow = 1;
constexpr int kOpeningWidthRow = 2;
// Rows 3 to 6 hold the intermediate post counts of sides 0 to 3, read as kFirstSidePostsRow +
// side, so the four rows must stay consecutive and in side order.
constexpr int kFirstSidePostsRow = 3;

double PlanDistance(const host::Point3d& a, const host::Point3d& b)
{
    return std::hypot(b.x - a.x, b.y - a.y);
}

// The point the fraction t of the way from a to b, at a's z.
host::Point3d Along(const host::Point3d& a, const host::Point3d& b, double t)
{
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z};
}

struct DeckRun {
    std::array<host::Point3d, 4> corners;
    host::Point3d closedStart;  // side A's closed part
    host::Point3d closedEnd;
    host::Point3d openingEdge;
};

// Side A's closed part and opening edge; false when the opening does not fit on side A.
bool PlanDeckRun(std::span<const host::Point3d> c, const host::Point3d& pick, double opening,
                 DeckRun& run)
{
    const double sideA = PlanDistance(c[0], c[1]);
    // A side A of zero length is refused because sideA is the divisor below. An opening exactly as
    // wide as side A passes and leaves a closed part of zero length.
    if (sideA <= 0 || opening > sideA) {
        return false;
    }
    run.corners = {c[0], c[1], c[2], c[3]};
    // The whole run is levelled to corner 0's z, so rails and posts can share one base height.
    for (auto& corner : run.corners) {
        corner.z = c[0].z;
    }
    // With a side A of 4000, an opening of 900 and a pick nearer corner 1, the opening edge lies
    // at (4000 - 900) / 4000 = 0.775 of the side and the closed part runs from corner 0 to there.
    // A tie in distance puts the opening at corner 0.
    const bool nearerCorner1 = PlanDistance(pick, c[0]) > PlanDistance(pick, c[1]);
    if (nearerCorner1) {
        run.openingEdge = Along(run.corners[0], run.corners[1], (sideA - opening) / sideA);
        run.closedStart = run.corners[0];
        run.closedEnd = run.openingEdge;
    } else {
        run.openingEdge = Along(run.corners[0], run.corners[1], opening / sideA);
        run.closedStart = run.openingEdge;
        run.closedEnd = run.corners[1];
    }
    return true;
}

void DrawDeckRun(const DeckRun& run, const HandrailSettings& values, int transparency)
{
    const double z0 = run.corners[0].z;
    const double railHeight = values.rows[kRailHeightRow].realValue;
    for (const double height : {railHeight, values.rows[kMidRailHeightRow].realValue}) {
        (void)Steel3D_MakeHandrailRail(run.closedStart, run.closedEnd, 0, z0 + height,
                                       transparency);
        // Sides 1 to 3 are railed over their full length; the modulo closes side 3 back to corner
        // 0.
        for (int side = 1; side < 4; ++side) {
            (void)Steel3D_MakeHandrailRail(run.corners[side], run.corners[(side + 1) % 4], 0,
                                           z0 + height, transparency);
        }
    }
    for (int side = 0; side < 4; ++side) {
        (void)Steel3D_MakeHandrailPost(run.corners[side], 0, z0, railHeight, transparency);
        const int posts = values.rows[kFirstSidePostsRow + side].intValue;
        if (posts <= 0) {
            continue;
        }
        host::Point3d from = run.corners[side];
        host::Point3d to = run.corners[(side + 1) % 4];
        if (side == 0) {
            (void)Steel3D_MakeHandrailPost(run.openingEdge, 0, z0, railHeight, transparency);
            from = run.closedStart;
            to = run.closedEnd;
        }
        // Dividing by posts + 1 keeps the posts off both ends: 3 posts stand at 1/4, 1/2 and 3/4
        // of the stretch.
        for (int j = 1; j <= posts; ++j) {
            (void)Steel3D_MakeHandrailPost(Along(from, to, double(j) / (posts + 1)), 0, z0,
                                           railHeight, transparency);
        }
    }
}

}  // namespace handrail_detail

int DrawStageHandrails(int decks, std::vector<host::Point3d> corners, const host::Point3d& pick)
{
    // The exact match of count and corners keeps every subspan(d * 4, 4) below within the vector.
    if (decks <= 0 || corners.size() < 4 || corners.size() != std::size_t(decks) * 4) {
        return -1;
    }
    const HandrailSettings& values = Handrail();
    const double opening = values.rows[handrail_detail::kOpeningWidthRow].realValue;
    // Every deck is planned before any is drawn: a refused deck leaves the drawing as it was.
    std::vector<handrail_detail::DeckRun> runs(static_cast<std::size_t>(decks));
    for (std::size_t d = 0; d < runs.size(); ++d) {
        if (!handrail_detail::PlanDeckRun(std::span(corners).subspan(d * 4, 4), pick, opening,
                                          runs[d])) {
            return -1;
        }
    }
    for (const auto& run : runs) {
        handrail_detail::DrawDeckRun(run, values, Stage().steelTransparency);
    }
    SaveStageSettings(StageGroup::handrail);
    return 0;
}

}  // namespace deck
