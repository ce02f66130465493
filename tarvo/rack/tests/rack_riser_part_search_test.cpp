// The 45-degree bend a route start on equipment, a riser section or a 45-degree bend takes its
// sizes from, on small route groups built in the test.
#include "tarvo/rack/rack_riser_part_search.h"

#include "kxcomn/data/tests/route_drawing_builder.h"
#include "tarvo/app/tests/tarvo_fixture.h"

#include "hostutil/xdata_core.h"

#include <string>
#include <utility>
#include <vector>

namespace tarvo::rack {
namespace {

// Builds small route groups and asks RackCore_FindRiserRackPart for the 45-degree bend joined to a
// start part near a point. Part places each piece with its marks and records, and the test then
// groups them, since the search finds nothing for a part outside a group. The bend's beam, level
// and size come back through output arguments that keep their values when nothing is found.
class RackRiserPartSearchTest : public tarvo::testing::TarvoTest {
protected:
    host::ObjectId Part(const std::wstring& name, host::Point3d at,
                        std::vector<host::Point3d> marks, const std::wstring& link,
                        std::vector<std::pair<std::wstring, std::wstring>> attributes = {})
    {
        const host::ObjectId id = builder.PartAt(name, at, marks, 4, std::move(attributes));
        // An empty link text writes no KX_LINK record at all, which is how the equipment is made.
        if (!link.empty())
            EXPECT_EQ(hostutil::WriteXDataStrings(id, L"KX_LINK", {link}),
                      hostutil::XDataWrite::Written);
        return id;
    }
    kxcomn_test::RouteDrawingBuilder builder;
};

TEST_F(RackRiserPartSearchTest, EquipmentFindsTheFortyFiveBendJoinedAtThePoint)
{
    const host::ObjectId equipment = Part(L"KK-001", {0, 0, 0}, {{0, 0, 0}, {2000, 0, 0}}, L"");
    // The first mark falls on the equipment's mark at (0,0,0). The 1 after the leading 4 of the
    // link is the expected beam, SSP1 starts with width 300 and height 100, and S401 is the level.
    const host::ObjectId near = Part(L"RB45L-001", {0, 0, 0}, {{0, 0, 0}, {300, 300, 0}},
                                     L"4|1|01|LJDF30|強電|幹線設備",
                                     {{L"SSP1", L"300 100 300 100"}, {L"S401", L"2000"}});
    // The second bend sits on the equipment's other mark with beam 0 and sizes of its own, so
    // picking the wrong bend fails on every value.
    const host::ObjectId far = Part(L"RB45L-002", {2000, 0, 0}, {{2000, 0, 0}, {2300, 300, 0}},
                                    L"4|0|01|LJDF30|強電|幹線設備",
                                    {{L"SSP1", L"400 150 400 150"}, {L"S401", L"3000"}});
    // This piece joins the outer end of the near bend and not the equipment, so it must not be
    // returned.
    const host::ObjectId piece = Part(L"RTM-001", {300, 300, 0}, {{300, 300, 0}, {300, 3000, 0}},
                                      L"4|1|1|LRDF1|強電|幹線設備|0.0|0");
    (void)builder.Group(L"*", {equipment, near, far, piece});

    struct Case {
        host::Point3d point;
        host::ObjectId expected;
        int beam, width, height;
        double level;
    };
    // Each point is 10 away from one mark of the equipment and 1990 from the other, so the search
    // has to accept a point off the mark and choose the nearer end.
    const Case cases[] = {{{10, 0, 0}, near, 1, 300, 100, 2000.0},
                          {{1990, 0, 0}, far, 0, 400, 150, 3000.0}};
    for (const Case& c : cases) {
        host::ObjectId found;
        int beam = -1, width = -1, height = -1;
        double level = -1;
        ASSERT_TRUE(RackCore_FindRiserRackPart(equipment, c.point, found, beam, level, width,
                                               height));
        EXPECT_EQ(found, c.expected);
        EXPECT_EQ(beam, c.beam);
        EXPECT_EQ(width, c.width);
        EXPECT_EQ(height, c.height);
        EXPECT_DOUBLE_EQ(level, c.level);
    }
}

TEST_F(RackRiserPartSearchTest, NoBendOtherPartsOrNoGroupFindNothing)
{
    const host::ObjectId equipment = Part(L"KK-001", {0, 0, 0}, {{0, 0, 0}}, L"");
    // A straight piece is joined right at the equipment's mark, which shows that touching the
    // point is not enough: the part must be a bend.
    const host::ObjectId piece =
        Part(L"RTM-001", {0, 0, 0}, {{0, 0, 0}, {3000, 0, 0}}, L"4|0|1|LRDF0|強電|幹線設備|0.0|0");
    // Left out of the group made below, this part has no neighbours to search.
    const host::ObjectId loose = Part(L"KK-002", {9000, 0, 0}, {{9000, 0, 0}}, L"");
    (void)builder.Group(L"*", {equipment, piece});
    host::ObjectId found;
    // 7 is a value that none of the parts carries. The same variables go through all three calls,
    // so a write by one of them would still show at the end.
    int beam = 7, width = 7, height = 7;
    double level = 7;
    EXPECT_FALSE(RackCore_FindRiserRackPart(equipment, {0, 0, 0}, found, beam, level, width,
                                            height));
    // Here the search starts from the straight piece itself, whose only neighbour in the group is
    // the equipment.
    EXPECT_FALSE(RackCore_FindRiserRackPart(piece, {0, 0, 0}, found, beam, level, width, height));
    EXPECT_FALSE(RackCore_FindRiserRackPart(loose, {9000, 0, 0}, found, beam, level, width,
                                            height));
    EXPECT_TRUE(found.IsNull());
    EXPECT_EQ(beam, 7) << "the outputs stay as they were";
}

}  // namespace
}  // namespace tarvo::rack
