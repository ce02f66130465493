// Section marks: where the two marks of a section line go and how they face, the mark blocks read
// from the shipped mark drawings, and the pair records and group that tie them together.
#include "tarvo/routeedit/section/section_marks.h"

#include "tarvo/common/section/plan_links.h"
#include "tarvo/app/tests/hide_fixture.h"

#include "hostutil/xdata_core.h"

#include "host/db/block_record.h"
#include "host/db/dictionary.h"
#include "host/db/entities/point_entity.h"
#include "host/db/entities/text.h"
#include "host/db/group.h"
#include "host/base/paths.h"
#include "host/db/open.h"
#include "host/geom/angles.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

using section::PlanSectionMarks;

// Covers section marks from geometry to database. The plan turns two points and a viewing point
// into ordered ends, angles and a choice of drawings; a mark is then built from a drawing file as
// a block reference, and linking writes the partner handles and the group. The plan is checked
// without a drawing, the rest in a temporary one, where marks must exist before they can be
// linked.
TEST(SectionMarkPlanTest, TheLineIsReversedAndTheMarksFaceTheViewingSide)
{
    struct Case {
        const char* name;
        host::Point3d p1, p2, side;
        bool freeAngle;
        host::Point3d first, second;
        // The line angle is the direction after any reversal, plus 180 when the viewing point lies
        // on its right: upwards is 90, so viewed from the right it becomes 270. The text angle is
        // 180 for that side and 0 for the other, unless a free angle keeps it at 0.
        double lineAngle, textAngle;
        // True when the viewing point lies to the right of the reversed line; a free angle does
        // not affect it.
        bool swapped;
    };
    const Case cases[] = {
        {"left to right, viewed from above", {-500, -1000, 0}, {6500, -1000, 0}, {3000, 0, 0},
         false, {-500, -1000, 0}, {6500, -1000, 0}, 0, 0, false},
        {"right to left is reversed", {6500, -1000, 0}, {-500, -1000, 0}, {3000, 0, 0}, false,
         {-500, -1000, 0}, {6500, -1000, 0}, 0, 0, false},
        {"viewed from below swaps and turns", {-500, -1000, 0}, {6500, -1000, 0},
         {3000, -2000, 0}, false, {-500, -1000, 0}, {6500, -1000, 0}, 180, 180, true},
        {"a free angle keeps the letters upright", {-500, -1000, 0}, {6500, -1000, 0},
         {3000, -2000, 0}, true, {-500, -1000, 0}, {6500, -1000, 0}, 180, 0, true},
        {"upwards, viewed from the right", {0, 0, 0}, {0, 1000, 0}, {500, 500, 0}, false,
         {0, 0, 0}, {0, 1000, 0}, 270, 180, true},
        {"downwards is reversed, viewed from the left", {0, 1000, 0}, {0, 0, 0},
         {-500, 500, 0}, false, {0, 0, 0}, {0, 1000, 0}, 90, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const section::SectionMarkPlan plan = PlanSectionMarks(c.p1, c.p2, c.side, c.freeAngle);
        EXPECT_NEAR(plan.first.DistanceTo(c.first), 0, 1e-9);
        EXPECT_NEAR(plan.second.DistanceTo(c.second), 0, 1e-9);
        EXPECT_NEAR(plan.lineAngleDeg, c.lineAngle, 1e-9);
        EXPECT_NEAR(plan.textAngleDeg, c.textAngle, 1e-9);
        EXPECT_EQ(plan.drawingsSwapped, c.swapped);
    }
}

// Reads marks back through their block definition and extended data, since a reference itself
// holds neither the letter nor the drawn parts.
class SectionMarksTest : public HideDrawingTest {
protected:
    static std::wstring ShippedMark(const char* file)
    {
        return host::PathToText(fs::path(KX_SOURCE_ROOT) / "data" / "System" /
                                fs::u8path("断面生成") / fs::u8path(file));
    }
    static host::ObjectIdList Members(host::ObjectId reference)
    {
        // An id that is not a block reference gives an empty list, so a caller's loop finds no
        // members and its counts stay at zero.
        auto mark = host::OpenForRead<host::BlockReference>(reference);
        if (!mark)
            return {};
        auto block = host::OpenForRead<host::BlockRecord>(mark->BlockRecordId());
        return block ? block->EntityIds() : host::ObjectIdList{};
    }
    static host::StringList Record(host::ObjectId id)
    {
        return hostutil::XDataStrings(id, section::kSectionMarkApp).value_or(host::StringList{});
    }
};

TEST_F(SectionMarksTest, AMarkIsReadFromItsDrawingWithTheLetterAndPlacedOnTheMarkLayer)
{
    // The dialog names the mark drawings ".dwg"; the ".dxf" beside them is read.
    std::wstring path = ShippedMark("断面記号左.dxf");
    // Swaps the last four characters, the extension, so the path given is the one the dialog would
    // hold.
    path.replace(path.size() - 4, 4, L".dwg");
    const host::ObjectId mark = MakeSectionMark(path, {-500, -1000, 0}, L"B", 180, 180, 2);
    ASSERT_FALSE(mark.IsNull());
    auto reference = host::OpenForRead<host::BlockReference>(mark);
    ASSERT_TRUE(reference);
    EXPECT_EQ(reference->Layer(), section::kSectionMarkLayer);
    EXPECT_EQ(reference->Linetype(), L"ByLayer");
    EXPECT_EQ(reference->ColorIndex(), 256);
    EXPECT_EQ(reference->GetLineWeight(), host::LineWeight::ByLayer);
    // Angles are passed in degrees and read back in radians, so 180 is compared with pi.
    EXPECT_NEAR(reference->RotationRad(), host::kPi, 1e-9);
    EXPECT_NEAR(reference->ScaleFactors().sx, 2, 1e-9);
    EXPECT_NEAR(reference->ScaleFactors().sz, 2, 1e-9);
    EXPECT_NEAR(reference->Position().DistanceTo({-500, -1000, 0}), 0, 1e-9);
    int texts = 0, points = 0;
    // The block holds other entities too; opening a member as the wrong type yields nothing, so
    // only texts and points are counted.
    for (host::ObjectId member : Members(mark)) {
        if (auto text = host::OpenForRead<host::Text>(member)) {
            ++texts;
            EXPECT_EQ(text->TextString(), L"B");
            EXPECT_NEAR(text->RotationRad(), host::kPi, 1e-9);
        }
        if (auto point = host::OpenForRead<host::PointEntity>(member)) {
            ++points;
            // The point sits at the block's origin, so the position where the mark is inserted is
            // exactly its end of the section line.
            EXPECT_NEAR(point->Position().DistanceTo({0, 0, 0}), 0, 1e-9);
        }
    }
    EXPECT_EQ(texts, 1);
    EXPECT_EQ(points, 1) << "the mark's end of the section line";
}

TEST_F(SectionMarksTest, AMissingDrawingMakesNoMark)
{
    std::unique_ptr<host::BlockReference> reference;
    // A failed load returns -1 and leaves the pointer empty; MakeSectionMark reports the same
    // failure as a null id, which callers have to test before linking.
    EXPECT_EQ(LoadSectionMarkBlock(reference, ShippedMark("無い.dxf"), {}, L"A", 0), -1);
    EXPECT_FALSE(reference);
    EXPECT_TRUE(MakeSectionMark(ShippedMark("無い.dxf"), {}, L"A", 0, 0, 1).IsNull());
}

TEST_F(SectionMarksTest, TheTwoMarksNameEachOtherAndShareAnAnonymousGroup)
{
    const host::ObjectId first = MakeSectionMark(ShippedMark("断面記号左.dxf"), {0, 0, 0}, L"A",
                                                 0, 0, 1);
    const host::ObjectId second = MakeSectionMark(ShippedMark("断面記号右.dxf"), {6000, 0, 0},
                                                  L"A", 0, 0, 1);
    ASSERT_FALSE(first.IsNull());
    ASSERT_FALSE(second.IsNull());
    host::ObjectIdList groupsBefore;
    {
        // Groups already in the drawing are noted first, so the one made by linking can be told
        // apart. The scope closes the dictionary before the link has to add to it.
        auto dictionary = host::OpenForRead<host::Dictionary>(Db().GroupDictionaryId());
        for (const auto& entry : dictionary->Entries())
            groupsBefore.push_back(entry.second);
    }
    // The angle is stored as text with at most two decimals: 33.3333 becomes 33.33, and 90.0
    // further down becomes 90 without trailing zeros.
    ASSERT_EQ(LinkSectionMarks(first, second, 33.3333, L"A", L"50"), 0);
    EXPECT_EQ(Record(first),
              (host::StringList{L"33.33", L"A", L"50", KxceComn_GetHandleStringById(second)}));
    EXPECT_EQ(Record(second),
              (host::StringList{L"33.33", L"A", L"50", KxceComn_GetHandleStringById(first)}));
    host::ObjectIdList made;
    {
        auto dictionary = host::OpenForRead<host::Dictionary>(Db().GroupDictionaryId());
        for (const auto& entry : dictionary->Entries())
            if (std::find(groupsBefore.begin(), groupsBefore.end(), entry.second) ==
                groupsBefore.end())
                made.push_back(entry.second);
    }
    ASSERT_EQ(made.size(), 1u);
    auto group = host::OpenForRead<host::Group>(made[0]);
    ASSERT_TRUE(group);
    // The group lists the second mark before the first, and the comparison depends on that order.
    EXPECT_EQ(group->AllEntityIds(), (host::ObjectIdList{second, first}));
    EXPECT_TRUE(group->IsAnonymous());

    // Linking an already linked pair replaces the record, so the first element is the new angle
    // and not the old 33.33.
    ASSERT_EQ(LinkSectionMarks(first, second, 90.0, L"B", L"100"), 0);
    EXPECT_EQ(Record(first).at(0), L"90");
}

}  // namespace
}  // namespace tarvo::testing
