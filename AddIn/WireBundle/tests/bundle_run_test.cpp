// The run of a bundle on a wiring drawing built in code: five pieces between two tees, a box
// marked ETAT 3 passed through, a panel stopping the run, and a branch fitting that takes none.
#include "AddIn/WireBundle/common/bundle_run.h"

#include "AddIn/WireBundle/tests/wirebundle_fixture.h"

#include <algorithm>

namespace {

class BundleRun : public wirebundle_test::WireBundleFixture {
protected:
    // Three connection points, at x, x + 10 and a side branch at x + 5, are what make this part
    // end a run.
    host::ObjectId Tee(double x)
    {
        return m_builder->PartAt(L"RBT-1", {x, 0, 0}, {{x, 0, 0}, {x + 10, 0, 0}, {x + 5, 10, 0}},
                                 3);
    }
    // The number of marks decides how the box can be joined: two let a run enter and leave, one is
    // only an end. The first mark is also its insertion point.
    host::ObjectId Box(const wchar_t* etat, std::vector<host::Point3d> marks)
    {
        return m_builder->PartAt(L"KK-1", marks.front(), marks, 0, {{L"ETAT", etat}});
    }
    host::ObjectId Run(double x0)
    {
        return Piece(L"RT-1", x0, 0, wirebundle_test::WiringItems(L"1"));
    }
    // Used where only membership counts, because the order after the picked piece is not part of
    // what is tested.
    static host::ObjectIdList Sorted(host::ObjectIdList ids)
    {
        std::sort(ids.begin(), ids.end());
        return ids;
    }
};

// Lays the parts end to end: a run from -110, a tee over -10 to 0, five runs starting at 0 to 400,
// a tee over 500 to 510 and one more run. All share a group, so only the tees can keep the outer
// two out.
TEST_F(BundleRun, TheMiddlePieceOfFiveBetweenTwoTeesTakesAllFiveAndNoneBeyond)
{
    const host::ObjectId before = Run(-110);
    const host::ObjectId left = Tee(-10);
    host::ObjectIdList five;
    for (int i = 0; i < 5; ++i)
        five.push_back(Run(100.0 * i));
    const host::ObjectId right = Tee(500);
    const host::ObjectId after = Run(510);
    m_builder->Group(L"*",
                     {before, left, five[0], five[1], five[2], five[3], five[4], right, after});
    host::ObjectIdList pieces;
    EXPECT_NE(wirebundle::CollectBundlePieces(five[2], pieces), 0);
    EXPECT_EQ(pieces.front(), five[2]) << "the picked piece first";
    EXPECT_EQ(Sorted(pieces), Sorted(five));

    // The list still holds the five pieces from the call above, so this also shows that a refused
    // start empties it.
    EXPECT_EQ(wirebundle::CollectBundlePieces(right, pieces), 0) << "a tee has three points";
    EXPECT_TRUE(pieces.empty());
}

TEST_F(BundleRun, ARunPassesABoxMarkedEtat3AndStopsAtAPanel)
{
    const host::ObjectId first = Run(0);
    const host::ObjectId box = Box(L"3", {{100, 0, 0}, {110, 0, 0}});
    const host::ObjectId second = Run(110);
    // The panel's only mark, at 210, is also where the next run starts, so touching it is not
    // enough to carry the run across.
    const host::ObjectId panel = Box(L"1", {{210, 0, 0}});
    const host::ObjectId beyond = Run(210);
    m_builder->Group(L"*", {first, box, second, panel, beyond});
    host::ObjectIdList pieces;
    EXPECT_NE(wirebundle::CollectBundlePieces(first, pieces), 0);
    EXPECT_EQ(Sorted(pieces), Sorted({first, box, second}));
}

// Without a group there are no neighbours to follow, yet the call still succeeds with the picked
// piece alone.
TEST_F(BundleRun, APieceWithoutARouteGroupIsItsOwnRun)
{
    const host::ObjectId alone = Run(0);
    host::ObjectIdList pieces;
    EXPECT_NE(wirebundle::CollectBundlePieces(alone, pieces), 0);
    EXPECT_EQ(pieces, host::ObjectIdList{alone});
}

}  // namespace
