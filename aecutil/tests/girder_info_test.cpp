// The girder measurement: section types from the exploded lines, top elevations by
// justification, the body length and the justification set back after the call.
#include "member_fixture.h"

#include "aecutil/aec_objects.h"
#include "aecutil/aec_objects_core.h"

#include <string>

namespace aecutil {
namespace {

using testing::MakeMember;
using testing::MemberDrawing;
using testing::MemberSpec;

// Builds a list straight from pairs of end points, so the measurement can be tested without a
// drawing or an explosion.
EntityList Lines(std::initializer_list<std::pair<host::Point3d, host::Point3d>> ends)
{
    EntityList list;
    for (const auto& [from, to] : ends)
        list.push_back(std::make_unique<host::Line>(from, to));
    return list;
}

// Adds the same line count times. The copies serve to reach a line count, which decides the
// section type.
void AddLines(EntityList& list, std::size_t count, const host::Point3d& from, const host::Point3d& to)
{
    for (std::size_t i = 0; i < count; ++i)
        list.push_back(std::make_unique<host::Line>(from, to));
}

// Runs through the export, so it also covers the handing over of the four separate outputs. The
// member has justification 2, so its top is the axis height of 2700 and the depth of 300 is not
// added.
TEST(AecGirderInfo, AThirteenLineMemberIsTypeOneWithItsVerticalDepthAndItsEndCrossingWidth)
{
    MemberDrawing drawing;
    const host::ObjectId id = drawing.Add(MakeMember({{0, 0, 2700}, {5000, 0, 2700}, 2, 150, 300}));
    double width = 0, depth = 0, top = 0;
    int type = 0;
    EXPECT_EQ(ADTObjApi_GetGirderInfo(id, &width, &depth, &top, &type), 0);
    EXPECT_EQ(type, 1);
    EXPECT_NEAR(depth, 300.0, 1e-9);
    EXPECT_NEAR(width, 150.0, 1e-9);
    EXPECT_NEAR(top, 2700.0, 1e-9);
    drawing.ExpectNothingOpen();
}

TEST(AecGirderInfo, TheTopElevationFollowsTheJustificationTheMemberHadWhichItHasAgainAfterwards)
{
    struct {
        int justification;
        host::Point3d start, end;
        // The depth is 600 throughout, so the axis at 2700 gives 2700, 2700 + 300 = 3000 or 2700 +
        // 600 = 3300. The sloped case averages 2700 and 2900 to 2800.
        double top;
    } const cases[] = {
        {8, {0, 0, 2700}, {6000, 0, 2700}, 3300},   // bottom centre: the axis is the bottom
        {2, {0, 0, 2700}, {6000, 0, 2700}, 2700},   // top centre
        {5, {0, 0, 2700}, {6000, 0, 2700}, 3000},   // middle
        {1, {0, 0, 2700}, {0, 6000, 2700}, 2700},
        {9, {0, 0, 2700}, {4000, 3000, 2700}, 3300},
        {2, {0, 0, 2700}, {6000, 0, 2900}, 2800},   // a sloped axis at its mean height
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("justification " + std::to_string(c.justification));
        MemberDrawing drawing;
        const host::ObjectId id = drawing.Add(MakeMember({c.start, c.end, c.justification, 200, 600}));
        GirderInfo info;
        EXPECT_EQ(MeasureGirder(id, info), 0);
        EXPECT_NEAR(info.topElevation, c.top, 1e-6);
        // For the sloped axis only the top and the restored justification are checked; its type
        // and sizes are not.
        if (c.start.z == c.end.z) {
            EXPECT_EQ(info.type, 1);
            EXPECT_NEAR(info.depth, 600.0, 1e-6);
            EXPECT_NEAR(info.width, 200.0, 1e-6);
        }
        auto member = host::OpenForRead<host::AecStructuralMember>(id);
        EXPECT_EQ(member->Justification(), c.justification);
        // Closes the test's own reader, which ExpectNothingOpen would otherwise count.
        member = {};
        drawing.ExpectNothingOpen();
    }
}

TEST(AecGirderInfo, AMemberThatCannotBeOpenedForWriteIsMeasuredUnchangedAndAnotherObjectIsTypeEight)
{
    MemberDrawing drawing;
    const host::ObjectId id = drawing.Add(MakeMember({{0, 0, 2700}, {5000, 0, 2700}, 8}));
    {
        // The open reader keeps MeasureGirder from opening the member for write, so nothing is
        // changed and there is nothing to restore. The call still returns 0.
        auto reader = host::OpenForRead<host::AecStructuralMember>(id);  // held by another reader
        GirderInfo info;
        EXPECT_EQ(MeasureGirder(id, info), 0);
        EXPECT_EQ(reader->Justification(), 8);
    }
    const host::ObjectId line =
        drawing.Add(std::make_unique<host::Line>(host::Point3d(0, 0, 0), host::Point3d(10, 0, 0)));
    // Starts with ones, so the zeros expected below must have been written by the call.
    GirderInfo info{1, 1, 1, 1};
    EXPECT_EQ(MeasureGirder(line, info), 0);
    EXPECT_EQ(info.type, 8);
    EXPECT_EQ(info.width, 0.0);
    EXPECT_EQ(info.depth, 0.0);
    drawing.ExpectNothingOpen();
}

TEST(AecGirderInfo, ExactlyOneLevelLineOfTheReportedLengthMakesTheLongestOtherTheBodyLength)
{
    const host::Point3d o(0, 0, 100);
    // 5000 occurs once, so the longest of the remaining level lines, 4800 against 300, is the body
    // length.
    EXPECT_EQ(BodyLength(Lines({{o, {5000, 0, 100}}, {o, {4800, 0, 100}}, {o, {300, 0, 100}}}), 5000),
              4800.0);
    // Two of the reported length keep it, whatever else is longer.
    EXPECT_EQ(BodyLength(Lines({{o, {5000, 0, 100}}, {o, {0, 5000, 100}}, {o, {7000, 0, 100}}}), 5000),
              5000.0);
    // None of it keeps it too; lines that are not level do not count.
    EXPECT_EQ(BodyLength(Lines({{o, {4000, 0, 100}}, {o, {0, 0, 5100}}}), 5000), 5000.0);
    // The vertical line of 5000 does not count, so the reference occurs once and no other level
    // line is left: the result is 0.
    EXPECT_EQ(BodyLength(Lines({{o, {5000, 0, 100}}, {o, {0, 0, 5000}}}), 5000), 0.0);
}

// 37 lines: four vertical ones of 300 (the shortest four, neither 7 nor 8), level lines along the
// axis, and the width lines given.
EntityList TypeSevenSection(const std::vector<std::pair<host::Point3d, host::Point3d>>& widthLines)
{
    EntityList list;
    for (double x : {0.0, 5000.0})
        for (double y : {-75.0, 75.0})
            list.push_back(std::make_unique<host::Line>(host::Point3d(x, y, 0), host::Point3d(x, y, -300)));
    for (const auto& [from, to] : widthLines)
        list.push_back(std::make_unique<host::Line>(from, to));
    // Fills the list up to 37, the count that leads to types 6 and 7. These lines run parallel to
    // the axis, so they are neither vertical nor width lines and leave the measured sizes alone.
    AddLines(list, 37 - list.size(), {0, 75, 0}, {5000, 75, 0});
    return list;
}

TEST(AecGirderInfo, ATypeSevenSectionAddsTheGapOfItsWidthLinesAndKeepsTheOldWidthWithoutAPair)
{
    const GirderAxis axis{5000.0, {0, 0, 0}, {5000, 0, 0}};
    // One width line has no partner, so the gap keeps its starting value and goes into the width
    // unchanged.
    const GirderInfo alone = MeasureSection(TypeSevenSection({{{5000, -75, 0}, {5000, 75, 0}}}), axis);
    EXPECT_EQ(alone.type, 7);
    EXPECT_EQ(alone.depth, 300.0);
    EXPECT_EQ(alone.width, 2 * 150.0 + 9999999999.0);  // kept as the measurement always gave it

    // The second width line stands at the other end of the axis. Its nearest ends at the same
    // height are 5000 away, which gives 300 + 5000 = 5300.
    const GirderInfo paired = MeasureSection(
        TypeSevenSection({{{5000, -75, 0}, {5000, 75, 0}}, {{0, -75, 0}, {0, 75, 0}}}), axis);
    EXPECT_EQ(paired.type, 7);
    EXPECT_EQ(paired.width, 2 * 150.0 + 5000.0);
}

TEST(AecGirderInfo, TheNumberOfLinesGivesTheTypeAndAnotherNumberGivesNinetyNine)
{
    const GirderAxis axis{5000.0, {0, 0, 0}, {5000, 0, 0}};
    struct {
        std::size_t lines;
        // Type 5 and not 4 for 25 lines, because only one vertical line has the greatest length;
        // type 4 needs two.
        int type;
    } const cases[] = {{13, 1}, {19, 2}, {27, 3}, {25, 5}, {14, 99}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        EntityList list;
        // One vertical line of 300 and one of 20, so the longest and the shortest differ and the
        // sum for type 5 can be told from the plain depth.
        list.push_back(std::make_unique<host::Line>(host::Point3d(0, 75, 0), host::Point3d(0, 75, -300)));
        list.push_back(std::make_unique<host::Line>(host::Point3d(0, 75, 0), host::Point3d(0, 75, -20)));
        list.push_back(std::make_unique<host::Line>(host::Point3d(5000, -75, 0), host::Point3d(5000, 75, 0)));
        // Three lines are already in the list, so 13 needs ten more. The repeated line lies along
        // the axis and changes only the count.
        AddLines(list, c.lines - list.size(), {0, 75, 0}, {5000, 75, 0});
        const GirderInfo info = MeasureSection(list, axis);
        EXPECT_EQ(info.type, c.type);
        // The list for 14 lines holds the same vertical and width lines as the others, yet type 99
        // must report no sizes.
        if (c.type == 99) {
            EXPECT_EQ(info.width, 0.0);
            EXPECT_EQ(info.depth, 0.0);
        } else {
            EXPECT_EQ(info.width, 150.0);
            EXPECT_EQ(info.depth, c.type == 5 ? 320.0 : 300.0);  // type 5: shortest + longest
        }
    }
}

}  // namespace
}  // namespace aecutil
