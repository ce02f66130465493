// A riser's connected parts judged by where their section pieces stand: pieces off both ends go,
// one piece per end stays, and more than two parts lose their equipment.
#include "tarvo/routeedit/section/riser_pair_filter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvo::section {
namespace {

using Candidate = RiserPairCandidate;

// Neither equipment nor paired with a section piece, so there is no position to judge it by and
// the end check leaves it in.
Candidate Fitting()
{
    return {};
}

// Unless a position is given, the piece stands at y = -5000, far from both ends, so that only its
// connection points can place it at the riser.
Candidate Piece(std::vector<host::Point3d> connects, bool equipment = false,
                std::optional<host::Point3d> position = std::nullopt)
{
    Candidate candidate;
    candidate.equipment = equipment;
    candidate.paired = true;
    candidate.pieceConnects = std::move(connects);
    candidate.piecePosition = position.value_or(host::Point3d(0, -5000, 0));
    return candidate;
}

TEST(RiserPartsAtEnds, PiecesAreKeptByWhereTheyStandAtTheRisersEnds)
{
    // The ends are 800 apart and the tolerance is 2: a point at 1790 misses the top by 10, while
    // 1798 and 1001.5 still count.
    const host::Point3d bottom(0, 1000, 0), top(0, 1800, 0);
    struct Case {
        const char* name;
        std::vector<Candidate> candidates;
        std::vector<std::size_t> kept;
    };
    // Equipment without a section piece: its place can't rule it out, only the equipment rule for
    // more than two parts can.
    Candidate unpairedEquipment;
    unpairedEquipment.equipment = true;
    // The kept lists hold indices into the candidates, in input order. Of two pieces at the top,
    // the one reaching 1500 is 500 from the bottom and beats the one 800 away. A point 30 or 50
    // beside the axis doesn't count, though the position can still hold such a piece at an end. In
    // the four-part case, dropping one equipment would still leave three parts, so both go and 1
    // and 3 remain.
    const Case cases[] = {
        {"a piece 10 below the top goes, a fitting without a piece stays",
         {Fitting(), Piece({{0, 1790, 0}})},
         {0}},
        {"within 2 of the top it stays", {Fitting(), Piece({{0, 1798, 0}})}, {0, 1}},
        {"its position at the bottom is enough", {Piece({}, false, host::Point3d(0, 1001.5, 0))},
         {0}},
        {"of two pieces at the top the one reaching nearer the bottom stays",
         {Piece({{0, 1800, 0}, {0, 1500, 0}}), Piece({{0, 1800, 0}})},
         {0}},
        {"in the other order the same piece stays",
         {Piece({{0, 1800, 0}}), Piece({{0, 1800, 0}, {0, 1500, 0}})},
         {1}},
        {"a piece with no connection point on the axis loses (listed second)",
         {Piece({{0, 1800, 0}}), Piece({{50, 1800, 0}}, false, host::Point3d(0, 1800, 0))},
         {0}},
        {"a piece with no connection point on the axis loses (listed first)",
         {Piece({{50, 1800, 0}}, false, host::Point3d(0, 1800, 0)), Piece({{0, 1800, 0}})},
         {1}},
        {"more than two: the first equipment touching an end drops the second",
         {Piece({{0, 1000, 0}}, true), Piece({{30, 1800, 0}}, true, host::Point3d(0, 1800, 0)),
          Fitting()},
         {0, 2}},
        {"more than two: only the second touches, the first goes",
         {Piece({{30, 1000, 0}}, true, host::Point3d(0, 1000, 0)), Piece({{0, 1800, 0}}, true),
          Fitting()},
         {1, 2}},
        {"still more than two: every equipment goes",
         {Piece({{0, 1000, 0}}, true), Fitting(), unpairedEquipment, Fitting()},
         {1, 3}},
        {"two parts keep their equipment", {Piece({{0, 1000, 0}}, true), unpairedEquipment},
         {0, 1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RiserPartsAtEnds(c.candidates, bottom, top), c.kept) << c.name;
}

TEST(ConnectPointOnAxis, ThePointOnTheSegmentNearestItsStart)
{
    const host::Point3d p(0, 1000, 0), q(0, 1800, 0);
    struct Case {
        const char* name;
        std::vector<host::Point3d> points;
        std::optional<host::Point3d> expected;
    };
    // The point comes back as given, not moved onto the axis: (1,1200) keeps its x of 1 and wins
    // at 200 from the start. The tolerance of 2 also holds past the ends, so 998.5 passes by 1.5,
    // while 1803 is 3 too far.
    const Case cases[] = {
        {"none", {}, std::nullopt},
        {"nearest the start", {{0, 1700, 0}, {1, 1200, 0}, {0, 1500, 0}}, host::Point3d(1, 1200, 0)},
        {"more than 2 beside the axis", {{2.5, 1200, 0}}, std::nullopt},
        {"beyond the end by more than 2", {{0, 1803, 0}}, std::nullopt},
        {"beyond the start within 2", {{0, 998.5, 0}}, host::Point3d(0, 998.5, 0)},
    };
    for (const Case& c : cases) {
        const auto point = ConnectPointOnAxis(c.points, p, q);
        // Stops at a mismatch, so that the comparison below never reads an empty expected value.
        ASSERT_EQ(point.has_value(), c.expected.has_value()) << c.name;
        if (point)
            EXPECT_TRUE(point->IsEqualTo(*c.expected)) << c.name;
    }
}

}  // namespace
}  // namespace tarvo::section
