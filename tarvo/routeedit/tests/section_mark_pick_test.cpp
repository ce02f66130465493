// Picking a section mark pair: the line's ends ordered by the mark angle, a mark without a live
// partner refused and asked again, cancel giving no mark.
#include "tarvo/routeedit/section/section_mark_pick.h"

#include "tarvo/routeedit/section/section_marks.h"

#include "tarvo/common/section/plan_links.h"
#include "tarvo/app/tests/hide_fixture.h"

#include "hostutil/xdata_core.h"

#include "host/base/paths.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/ui/input_events.h"
#include "host/ui/input_queue.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

using section::OrderSectionLineEnds;

// Checks how a picked section mark leads to its partner and to the two ends of the section line in
// a fixed order. The ordering rule is tested alone on plain points, then through the pick itself
// with marks made from the shipped drawings and linked by their records. Picks are queued by
// handle before the call, and a queue that runs empty acts as a cancel.
TEST(SectionLineEndsTest, TheMarkAngleOrdersTheEnds)
{
    struct Case {
        int angle;
        host::Point3d picked, partner;
        bool pickedFirst;
    };
    // At 0 the smaller x comes first and at 180 the larger. At 90 the smaller y leads, at 270 the
    // larger; 200 also goes by y, since its two points share the same x. When the deciding
    // coordinate is equal, as with x 10 and 10 at angle 0, the picked mark stays first.
    const Case cases[] = {
        {0, {6000, 0, 0}, {0, 0, 0}, false},     {0, {0, 0, 0}, {6000, 0, 0}, true},
        {180, {0, 0, 0}, {6000, 0, 0}, false},   {180, {6000, 0, 0}, {0, 0, 0}, true},
        {90, {0, 500, 0}, {0, 100, 0}, false},   {45, {0, 100, 0}, {100, 200, 0}, true},
        {270, {0, 100, 0}, {0, 500, 0}, false},  {200, {0, 500, 0}, {0, 100, 0}, true},
        {0, {10, 0, 0}, {10, 50, 0}, true},      {90, {0, 7, 0}, {30, 7, 0}, true},
    };
    for (const Case& c : cases) {
        const auto ends = OrderSectionLineEnds(c.angle, c.picked, c.partner);
        const host::Point3d& first = c.pickedFirst ? c.picked : c.partner;
        const host::Point3d& second = c.pickedFirst ? c.partner : c.picked;
        EXPECT_NEAR(ends[0].DistanceTo(first), 0, 1e-9) << c.angle;
        EXPECT_NEAR(ends[1].DistanceTo(second), 0, 1e-9) << c.angle;
    }
}

// Holds the pair made last in first and second. MakePair asserts, so callers wrap it in
// ASSERT_NO_FATAL_FAILURE to stop when a mark or the link fails.
class SectionMarkPickTest : public HideDrawingTest {
protected:
    void TearDown() override
    {
        host::InputQueue::Get().Clear();
        HideDrawingTest::TearDown();
    }
    static std::wstring Drawing(const char* file)
    {
        return host::PathToText(fs::path(KX_SOURCE_ROOT) / "data" / "System" /
                                fs::u8path("断面生成") / fs::u8path(file));
    }
    void MakePair(const host::Point3d& a, const host::Point3d& b, double angle)
    {
        // A second call overwrites both ids, while the earlier marks stay in the drawing.
        first = MakeSectionMark(Drawing("断面記号左.dxf"), a, L"A", angle, 0, 1);
        second = MakeSectionMark(Drawing("断面記号右.dxf"), b, L"A", angle, 0, 1);
        ASSERT_FALSE(first.IsNull());
        ASSERT_FALSE(second.IsNull());
        ASSERT_EQ(LinkSectionMarks(first, second, angle, L"A", L"50"), 0);
    }
    static void Pick(host::ObjectId id)
    {
        host::InputQueue::Get().Push(host::PickByHandle{{KxceComn_GetHandleStringById(id)}});
    }
    host::ObjectId first, second;
};

TEST_F(SectionMarkPickTest, ThePickedPairGivesBothMarksTheOrderedEndsAndTheRecord)
{
    ASSERT_NO_FATAL_FAILURE(MakePair({-500, -1000, 0}, {6500, -1000, 0}, 0));
    // The right-hand mark is picked on purpose: ids list the picked mark first, whereas points
    // follow the angle and start at the left end.
    Pick(second);
    host::ObjectIdList ids;
    std::vector<host::Point3d> points;
    host::StringList texts;
    EXPECT_EQ(PickSectionMarkPair(&ids, &points, &texts), second);
    EXPECT_EQ(ids, (host::ObjectIdList{second, first}));
    ASSERT_EQ(points.size(), 2u);
    EXPECT_NEAR(points[0].DistanceTo({-500, -1000, 0}), 0, 1e-6) << "angle 0: smaller x first";
    EXPECT_NEAR(points[1].DistanceTo({6500, -1000, 0}), 0, 1e-6);
    // The texts are the picked mark's own record, so the last one is the handle of its partner.
    EXPECT_EQ(texts, (host::StringList{L"0", L"A", L"50", KxceComn_GetHandleStringById(first)}));
}

TEST_F(SectionMarkPickTest, AMarkWithoutAPartnerIsRefusedAndAskedAgain)
{
    ASSERT_NO_FATAL_FAILURE(MakePair({0, 0, 0}, {0, 3000, 0}, 90));
    const host::ObjectId lone = MakeSectionMark(Drawing("断面記号左.dxf"), {100, 100, 0}, L"B",
                                                0, 0, 1);
    // Linking again makes lone and first name each other, while the record of second still names
    // first. Erasing first therefore leaves both without a live partner.
    ASSERT_EQ(LinkSectionMarks(lone, first, 0, L"B", L"50"), 0);
    // The lone mark's partner is then erased: picking it is refused.
    {
        // The inner scope closes the entity before the records are read again.
        auto mark = host::OpenForWrite<host::Entity>(first);
        ASSERT_EQ(mark->Erase(), host::Status::Ok);
    }
    EXPECT_FALSE(section::ReadSectionMarkPair(lone));
    EXPECT_FALSE(section::ReadSectionMarkPair(second)) << "its partner is erased too";
    Pick(lone);
    Pick(second);
    // All three outputs may be null when only the picked id is wanted.
    EXPECT_TRUE(PickSectionMarkPair(nullptr, nullptr, nullptr).IsNull())
        << "both refused, then the empty queue cancels";

    ASSERT_NO_FATAL_FAILURE(MakePair({0, 0, 0}, {0, 3000, 0}, 90));
    // A record of three elements names no partner.
    ASSERT_EQ(hostutil::WriteXDataStrings(lone, section::kSectionMarkApp, {L"0", L"B", L"50"}),
              hostutil::XDataWrite::Written);
    // The refused pick must leave no trace in the outputs: the next pick is accepted and exactly
    // two points come back.
    Pick(lone);
    Pick(first);
    std::vector<host::Point3d> points;
    EXPECT_EQ(PickSectionMarkPair(nullptr, &points, nullptr), first);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_NEAR(points[0].y, 0, 1e-6) << "angle 90: smaller y first";
    EXPECT_NEAR(points[1].y, 3000, 1e-6);
}

}  // namespace
}  // namespace tarvo::testing
