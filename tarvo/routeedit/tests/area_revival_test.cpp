// Reviving hidden lines inside an area: the outline pieces of a piece cut under a cover are joined
// again and the marks inside the area erased; a line crossing the area reaches the foot of the one
// connection point inside it; pieces the area misses stay as they are. The route-edit engine's
// one-piece form joins the same way but takes no connection point and erases only marks wholly
// inside.
#include "tarvo/routeedit/hidden/area_revival.h"

#include "tarvo/common/hide/hide_cutting.h"
#include "tarvo/app/tests/hide_fixture.h"
#include "tarvo/routeedit/hidden/hide_marks.h"
#include "tarvo/routeedit/hidden/hide_rectangle.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace tarvo::testing {
namespace {

class AreaRevivalTest : public HideDrawingTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(HideDrawingTest::SetUp());
        ASSERT_TRUE(host::FindOrAddLayer(Db(), L"_KX_HIDEMARK"));
        UseSettingsText("");
    }
    host::ObjectId PieceFrom(const host::Point3d& a, const host::Point3d& b,
                             std::vector<std::pair<host::Point3d, host::Point3d>> lines)
    {
        HidePartSpec spec;
        spec.at = a;
        spec.lines = std::move(lines);
        spec.connects = spec.lengths = {a, b};
        spec.link = L"1|0|0|0|01|0|";
        spec.attributes = {{L"S401", L"2500"}, {L"PMSK", L"1"}};
        return Part(spec);
    }
};

TEST_F(AreaRevivalTest, AnAreaAroundTheCrossingJoinsThePiecesAndErasesTheMarks)
{
    const host::ObjectId lower = PieceFrom({0, 0, 0}, {6000, 0, 0}, {{{0, 0, 0}, {6000, 0, 0}}});
    const host::ObjectId upper =
        PieceFrom({3000, -3000, 0}, {3000, 3000, 0}, {{{3000, -3000, 0}, {3000, 3000, 0}}});
    std::vector<host::Point3d> cut;
    ASSERT_EQ(KxceComn_HideUnderObject(upper, lower, &cut, false), 0);
    DrawHideMarks(1, lower, cut, std::nullopt);
    ASSERT_EQ(On(Lines(lower), L"PIPE").size(), 2u);
    ASSERT_FALSE(On(Lines(lower), L"_KX_HIDEMARK").empty());

    ReviveRoutesInArea(TwoCornerRectangle({2800, -200, 0}, {3200, 200, 0}));
    ExpectRanges(On(Lines(lower), L"PIPE"), {{0, 6000}});
    EXPECT_TRUE(On(Lines(lower), L"_KX_HIDEMARK").empty());
    EXPECT_EQ(On(Lines(upper), L"PIPE").size(), 1u) << "the cover is untouched";
}

TEST_F(AreaRevivalTest, ALineCrossingTheAreaReachesTheFootOfTheOneConnectionPointInIt)
{
    const host::ObjectId piece = PieceFrom({0, 0, 0}, {1000, 0, 0}, {{{0, 0, 0}, {400, 0, 0}}});
    ReviveRoutesInArea(TwoCornerRectangle({300, -100, 0}, {1100, 100, 0}));
    ExpectRanges(On(Lines(piece), L"PIPE"), {{0, 1000}});
}

TEST_F(AreaRevivalTest, APieceTheAreaMissesStaysBroken)
{
    const host::ObjectId piece =
        PieceFrom({0, 0, 0}, {1000, 0, 0}, {{{0, 0, 0}, {400, 0, 0}}, {{600, 0, 0}, {1000, 0, 0}}});
    ReviveRoutesInArea(TwoCornerRectangle({0, 500, 0}, {1000, 700, 0}));
    ExpectRanges(On(Lines(piece), L"PIPE"), {{0, 400}, {600, 1000}});
    ReviveRoutesInArea(TwoCornerRectangle({300, -100, 0}, {700, 100, 0}));
    ExpectRanges(On(Lines(piece), L"PIPE"), {{0, 1000}});
}

TEST_F(AreaRevivalTest, TheOnePieceFormJoinsWithoutConnectionPointsAndSaysWhetherItChanged)
{
    const host::ObjectId piece =
        PieceFrom({0, 0, 0}, {1000, 0, 0}, {{{0, 0, 0}, {400, 0, 0}}, {{600, 0, 0}, {1000, 0, 0}}});
    EXPECT_FALSE(ReviveBlockInArea(piece, TwoCornerRectangle({0, 500, 0}, {1000, 700, 0})));
    ExpectRanges(On(Lines(piece), L"PIPE"), {{0, 400}, {600, 1000}});
    EXPECT_TRUE(ReviveBlockInArea(piece, TwoCornerRectangle({300, -100, 0}, {700, 100, 0})));
    ExpectRanges(On(Lines(piece), L"PIPE"), {{0, 1000}});
    // A broken-off end with its connection point in the area: the area revival reaches the
    // point, the one-piece form has no point to reach.
    const host::ObjectId end =
        PieceFrom({0, 2000, 0}, {1000, 2000, 0}, {{{0, 2000, 0}, {400, 2000, 0}}});
    EXPECT_FALSE(ReviveBlockInArea(end, TwoCornerRectangle({300, 1900, 0}, {1100, 2100, 0})));
    ExpectRanges(On(Lines(end), L"PIPE"), {{0, 400}});
}

}  // namespace
}  // namespace tarvo::testing
