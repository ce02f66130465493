// The sleeve spacing rule and the spreading of sleeves away from an anchor, run on sleeves of a
// new drawing: the required spacing of two sizes, the pairs that are too close with the arrows
// they get, the sorted item list of a beam, and the pushes of the auto-correction.
#include "AddIn/KXTA/sleeves/sleeve_spacing.h"

#include "AddIn/KXTA/sleeves/sleeve_auto_correct.h"
#include "AddIn/KXTA/tests/sleeve_plan_doc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

using host::Point3d;
using kxta::SleeveCheckItem;

// Tests the spacing code first on check items made by hand, then on real sleeve references in a
// drawing. The first group needs no document: RequiredSpacing, MarkTooClosePairs and
// SortItemsByDistance work on plain SleeveCheckItem values. The second group places sleeves on a
// fixed beam, lets CheckSleevesOfBeam collect the items, has KxTa_SplitAtAnchor move them, and
// checks again. Most cases use size 100, for which two sleeves need 300 between them and a sleeve
// needs 150 to a beam end.
constexpr double kSpacingPi = std::numbers::pi;

SleeveCheckItem SpacingSleeve(double x, double size)
{
    SleeveCheckItem item;
    item.kind = kxta::check_item::kSleeve;
    item.position = {x, 0, 0};
    item.size = size;
    return item;
}

// Leaves the size at its default. In the cases below an end behaves like size 0: beside a sleeve
// of 100 it asks for 150.
SleeveCheckItem SpacingEnd(double x)
{
    SleeveCheckItem item;
    item.kind = kxta::check_item::kBeamEnd;
    item.position = {x, 0, 0};
    return item;
}

// The rule is 1.5 times the sum of both sizes, so 100 and 65 give 247.5. Whether to round is
// decided on the whole part: 247 is no multiple of 5 and the result goes up to 250.
TEST(KxtaSleeveSpacing, RequiredSpacingIsOneAndAHalfSizesRoundedUpToFive)
{
    struct Case {
        double a, b, required;
    };
    const Case cases[] = {
        {100, 65, 250},                        // 247.5 -> 250
        {100, 50, 225},                        // already a multiple of 5
        {100, 0, 150},                         // next to a beam end
        {0, 0, 0},      {100, 0.000001, 150},  // a size below 1e-5 counts as 0
        {33, 33, 100},                         // 99 -> 100
        {10, 10.1, 35},                        // 30.15: whole part 30 is a multiple of 5, v itself
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " and " << c.b);
        const double r = kxta::RequiredSpacing(SpacingSleeve(0, c.a), SpacingSleeve(0, c.b));
        // The sizes 10 and 10.1 give 30.15, which is returned unrounded because its whole part is
        // 30. It is compared with a tolerance since 10.1 has no exact binary form.
        if (c.a == 10)
            EXPECT_NEAR(r, 30.15, 1e-9);
        else
            EXPECT_DOUBLE_EQ(r, c.required);
        EXPECT_DOUBLE_EQ(kxta::RequiredSpacing(SpacingSleeve(0, c.b), SpacingSleeve(0, c.a)), r)
            << "symmetric";
    }
}

// An angle of 0 points along +x to the next item and pi back to the previous one. In the case with
// three sleeves the middle one gets pi first and 0 second, so the pair nearer the start end is
// handled first.
TEST(KxtaSleeveSpacing, TooClosePairsGetAnArrowEachTowardTheOther)
{
    struct Case {
        const char* what;
        std::vector<SleeveCheckItem> items;  // sorted from the beam's start end
        bool tooClose;
        std::vector<int> counts;                  // arrows per item
        std::vector<std::vector<double>> angles;  // the arrows' angles per item
    };
    const Case cases[] = {
        {"299.999995 apart: short of 300 by less than 1e-5",
         {SpacingEnd(-1000), SpacingSleeve(0, 100), SpacingSleeve(299.999995, 100),
          SpacingEnd(2000)},
         false,
         {0, 0, 0, 0},
         {{}, {}, {}, {}}},
        {"299.9 apart: both ways",
         {SpacingEnd(-1000), SpacingSleeve(0, 100), SpacingSleeve(299.9, 100), SpacingEnd(2000)},
         true,
         {0, 1, 1, 0},
         {{}, {0.0}, {kSpacingPi}, {}}},
        {"the middle one too close to both",
         {SpacingEnd(-1000), SpacingSleeve(0, 100), SpacingSleeve(200, 100),
          SpacingSleeve(400, 100), SpacingEnd(2000)},
         true,
         {0, 1, 2, 1, 0},
         {{}, {0.0}, {kSpacingPi, 0.0}, {kSpacingPi}, {}}},
        // The end's own arrow is counted but never drawn (DrawArrows marks sleeves only).
        {"120 from the end with size 100: the sleeve toward the end",
         {SpacingEnd(0), SpacingSleeve(120, 100), SpacingEnd(3000)},
         true,
         {1, 1, 0},
         {{0.0}, {kSpacingPi}, {}}},
        {"150 from the end: enough",
         {SpacingEnd(0), SpacingSleeve(150, 100), SpacingEnd(3000)},
         false,
         {0, 0, 0},
         {{}, {}, {}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The marking writes the arrows into the items, so it works on a copy of the constant
        // case.
        std::vector<SleeveCheckItem> items = c.items;
        EXPECT_EQ(kxta::MarkTooClosePairs(items), c.tooClose);
        // The sizes must agree before the loop indexes both lists, hence ASSERT and not EXPECT.
        ASSERT_EQ(items.size(), c.counts.size());
        for (std::size_t i = 0; i < items.size(); ++i) {
            EXPECT_EQ(items[i].arrowCount, c.counts[i]) << "item " << i;
            if (c.counts[i] >= 1)
                EXPECT_NEAR(items[i].firstArrow, c.angles[i][0], 1e-9) << "item " << i;
            if (c.counts[i] == 2)
                EXPECT_NEAR(items[i].secondArrow, c.angles[i][1], 1e-9) << "item " << i;
        }
    }
}

// The distance has no sign: the sleeve at -100 is 100 away and comes before the one at 500. The
// beam ends get no special place; they stand first and last here only because of their distances,
// 0 and 3000.
TEST(KxtaSleeveSpacing, ItemsAreSortedByDistanceFromTheOrigin)
{
    std::vector<SleeveCheckItem> items = {SpacingEnd(0), SpacingEnd(3000), SpacingSleeve(2000, 100),
                                          SpacingSleeve(500, 50), SpacingSleeve(-100, 75)};
    kxta::SortItemsByDistance({0, 0, 0}, items);
    std::vector<double> xs;
    for (const SleeveCheckItem& item : items)
        xs.push_back(item.position.x);
    EXPECT_EQ(xs, (std::vector<double>{0, -100, 500, 2000, 3000}));
}

class KxtaSleeveSpreadTest : public kxta_test::SleevePlanDoc {
protected:
    // A beam along x from 0 to 6000, 300 wide, centred on y 0.
    kxta::BeamInfo Beam() const
    {
        kxta::BeamInfo beam;
        // Both edges run in the same direction, and sleeves placed at y 0 lie midway between them.
        beam.edge1Start = {0, 150, 0};
        beam.edge1End = {6000, 150, 0};
        beam.edge2Start = {0, -150, 0};
        beam.edge2End = {6000, -150, 0};
        beam.edgeKind = 1;
        return beam;
    }
    // The sleeves' x after the spread with the one at anchorIndex kept.
    std::vector<double> Spread(const std::vector<double>& xs, std::size_t anchorIndex,
                               bool& stillTooClose)
    {
        // Kept in the order of xs, so that each result can be matched to its starting x even if
        // the items are ordered differently.
        std::vector<host::ObjectId> ids;
        for (double x : xs)
            ids.push_back(AddSleeve({x, 0, 0}, L"100"));
        std::vector<SleeveCheckItem> items;
        // Fails only if no pair is too close and the item list is empty as well; a beam whose
        // sleeves are far enough apart still passes.
        EXPECT_TRUE(kxta::CheckSleevesOfBeam(Beam(), items) || !items.empty());
        {
            // The move changes references in the drawing and runs under the lock, which is
            // released before the second check.
            host::DocumentLock lock(*m_doc);
            EXPECT_EQ(kxta::KxTa_SplitAtAnchor(items, ids[anchorIndex], 0.0), kxta::kPickNormal);
        }
        // Checks the moved sleeves afresh, so the answer describes the drawing after the spread.
        stillTooClose = kxta::CheckSleevesOfBeam(Beam(), items);
        std::vector<double> after;
        for (const host::ObjectId id : ids)
            after.push_back(PositionOf(id).x);
        return after;
    }
};

TEST_F(KxtaSleeveSpreadTest, NeighboursMoveAwayFromTheAnchorByTheMissingDistance)
{
    struct Case {
        const char* what;
        std::vector<double> xs;
        std::size_t anchor;
        std::vector<double> after;
        bool stillTooClose;
    };
    // Each push adds just what is missing to 300, outward from the anchor. In the second case 2800
    // is 100 short and goes to 2700, and 3100 is 200 short and goes to 3300. In the chain 3200
    // moves to 3300, which leaves 150 to 3450, so that one moves to 3600. In the last two cases a
    // sleeve ends up less than 150 from a beam end, at 6000 and at 100, and the beam stays marked.
    const Case cases[] = {
        {"far enough apart: nothing moves", {1000, 2000, 3000}, 1, {1000, 2000, 3000}, false},
        {"anchor in the middle, one too close on each side",
         {2800, 3000, 3100},
         1,
         {2700, 3000, 3300},
         false},
        {"a chain: the first push makes the next one too close",
         {3000, 3200, 3450},
         0,
         {3000, 3300, 3600},
         false},
        {"pushed onto the far end: not stopped, still marked", {5700, 5850}, 0, {5700, 6000}, true},
        {"the anchor at the start end stays where it is", {100, 200}, 0, {100, 400}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs a new drawing, or the sleeves of the case before would still lie on the
        // same beam. TearDown followed by SetUp keeps the calls paired with those the test
        // framework makes around the test.
        TearDown();
        SetUp();
        bool stillTooClose = false;
        EXPECT_EQ(Spread(c.xs, c.anchor, stillTooClose), c.after);
        EXPECT_EQ(stillTooClose, c.stillTooClose);
    }
}

}  // namespace
