// How a flexible-duct route part lies in the linked plan or section drawing: the axis test with
// the route's sense, the level and height-reference mode from the counterpart, and the end mode
// in the section; the other drawing is unlocked and the caller's current again on every path.
#include "tarvo/flexduct/flex_section_levels.h"

#include "hostutil/xdata_core.h"
#include "kduct_drag_fixture.h"
#include "kxcomn/data/tests/route_drawing_builder.h"
#include "tarvo/common/resources.h"
#include "tarvo/flexduct/kduct/kduct_state.h"
#include "tarvo/common/section/section_control.h"

#include "host/db/database.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace tarvo::testing {
namespace {

using Items = std::vector<std::pair<std::wstring, std::wstring>>;

// Each test calls Link first to pair the current drawing with a second one, places counterparts
// there with OtherPart or OtherPiece, then ties a part of the current drawing to them with
// LinkedPart. A test that wants no linked drawing leaves Link out.
class FlexSectionLevels : public KDuctDragTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(KDuctDragTest::SetUp());
        // The engine state is reached through a function and outlives a single test. Without this
        // reset the shown height or current level set by one test would change the levels the next
        // one computes.
        duct::flex::KDuctEngine() = {};
    }
    void Link(bool currentIsSection)
    {
        // Any link left by an earlier test goes before the new one is made.
        CSecCtrl::Clear();
        ASSERT_NO_FATAL_FAILURE(LinkOtherDocument(currentIsSection));
        // Taken after the linking, so it is the lock state that the tested calls start from and
        // must restore.
        lockBefore = other->CurrentLock();
    }
    host::ObjectId OtherPart(const wchar_t* name, host::Point3d at)
    {
        // The lock lasts only for this helper. It is released on return, so the other drawing is
        // back at lockBefore when the tested function runs.
        const host::DocumentLock lock(*other);
        return otherBuilder->PartAt(name, at, {at}, 2);
    }
    host::ObjectId OtherPiece(host::Point3d a, host::Point3d b)
    {
        const host::DocumentLock lock(*other);
        return otherBuilder->Piece(L"RT-0101", a, b, 2, {{L"S016", L"MARU"}});
    }
    // The part sits at the origin in every test, so a direction or level that differs between
    // cases can come only from the counterpart. The tie is the counterpart's handle as text in the
    // KX_PLANE record, since the two parts lie in different drawings.
    host::ObjectId LinkedPart(const wchar_t* name, host::ObjectId counterpart, Items items = {})
    {
        const host::ObjectId part = builder->PartAt(name, {0, 0, 0}, {{0, 0, 0}}, 2, items);
        EXPECT_EQ(
            hostutil::WriteXDataStrings(part, L"KX_PLANE", {counterpart.GetHandle().ToText()}),
            hostutil::XDataWrite::Written);
        return part;
    }
    // Call this only while the test itself holds no lock on the other drawing, or the lock mode
    // would differ from lockBefore for a reason that has nothing to do with the tested call.
    void ExpectFramesGivenBack()
    {
        EXPECT_EQ(host::DocumentManager::Get().Current(), doc);
        EXPECT_EQ(other->CurrentLock(), lockBefore);
    }
    host::LockMode lockBefore = host::LockMode::NotLocked;
};

TEST_F(FlexSectionLevels, InAPlanTheDirectionTestChangesNothing)
{
    ASSERT_NO_FATAL_FAILURE(Link(false));
    const host::ObjectId a = LinkedPart(L"RBS-0001", OtherPart(L"RBS-0101", {0, 500, 0}));
    const host::ObjectId b = LinkedPart(L"RBS-0002", OtherPart(L"RBS-0102", {0, 900, 0}));
    // 7 is not among the values the function writes in these tests (0 and 1), so finding it
    // afterwards shows that the flag was not touched.
    int flag = 7;
    EXPECT_FALSE(KDuctCore_GetSectionDirection(a, b, &palette, flag));
    EXPECT_EQ(flag, 7);
    ExpectFramesGivenBack();
}

TEST_F(FlexSectionLevels, TheDirectionComparesWholeNumbersOnTheCodesAxis)
{
    ASSERT_NO_FATAL_FAILURE(Link(true));
    struct Case {
        const char* why;
        int directionSelection;  // 0 A, 1 B, 2 C
        host::Point3d first, second;
        bool differ;
        int flag;
    };
    // A and C compare y, B compares x. With the first part below the second, A and B set the flag
    // to 1 and C, which looks the opposite way, sets 0. In the first row 1000.7 and 1000.2 are
    // both cut to 1000, so the parts count as level: the result is false and the flag keeps its 7.
    const Case cases[] = {
        {"B: x 1000.7 and 1000.2 are both 1000", 1, {1000.7, 0, 0}, {1000.2, 0, 0}, false, 7},
        {"C: 500 below 900", 2, {0, 500, 0}, {0, 900, 0}, true, 0},
        {"A: 500 below 900", 0, {0, 500, 0}, {0, 900, 0}, true, 1},
        {"B: x 300 below 800", 1, {300, 0, 0}, {800, 0, 0}, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        palette.m_direction.selection = c.directionSelection;
        const host::ObjectId a = LinkedPart(L"RBS-0001", OtherPart(L"RBS-0101", c.first));
        const host::ObjectId b = LinkedPart(L"RBS-0002", OtherPart(L"RBS-0102", c.second));
        int flag = 7;
        EXPECT_EQ(KDuctCore_GetSectionDirection(a, b, &palette, flag), c.differ);
        EXPECT_EQ(flag, c.flag);
        ExpectFramesGivenBack();
    }
}

TEST_F(FlexSectionLevels, AnElbowCounterpartInThePlanIsErasedARiserStays)
{
    ASSERT_NO_FATAL_FAILURE(Link(true));
    // The elbow is passed once as the second part and once as the first, so the erasing does not
    // hang on the argument's place. The results are thrown away, as only what is left in the plan
    // matters here.
    const host::ObjectId elbow = OtherPart(L"RBL-0101", {0, 500, 0});
    const host::ObjectId riser = OtherPart(L"RBS-0101", {0, 900, 0});
    int flag = 0;
    (void)KDuctCore_GetSectionDirection(LinkedPart(L"RBS-0001", riser),
                                        LinkedPart(L"RBS-0002", elbow), &palette, flag);
    (void)KDuctCore_GetSectionDirection(LinkedPart(L"RBS-0003", elbow),
                                        LinkedPart(L"RBS-0004", riser), &palette, flag);
    // The tested calls have given their lock back, so the test takes its own before it opens
    // entities of the other drawing.
    const host::DocumentLock lock(*other);
    EXPECT_TRUE(host::OpenForRead<host::Entity>(riser));
    EXPECT_FALSE(host::OpenForRead<host::Entity>(elbow));
}

TEST_F(FlexSectionLevels, TheLevelComesFromTheCounterpartsFreeEnd)
{
    ASSERT_NO_FATAL_FAILURE(Link(false));
    duct::flex::KDuctEngine().shown.height = 300;
    palette.m_heightMode = 9;
    // Both ends have x 1000, so the level can come only from y, and the two ends give different
    // answers: 2400 - 150 is 2250, while the near end would give 1000 - 150, which is 850.
    const host::ObjectId part =
        LinkedPart(L"RBS-0001", OtherPiece({1000, 1000, 0}, {1000, 2400, 0}), {{L"S016", L"MARU"}});
    EXPECT_EQ(KDuctCore_SetLevelFromSection(part, palette), 0);
    EXPECT_DOUBLE_EQ(duct::flex::KDuctEngine().currentLevel, 2250) << "2400 - 300 / 2";
    // The level goes to three places that must agree: the engine as a number, the palette's text
    // and the selected entry of its level list.
    EXPECT_EQ(palette.m_strFL, L"2250");
    EXPECT_EQ(palette.m_flList.SelectedText(), L"2250");
    EXPECT_EQ(palette.m_heightMode, 0) << "90 degrees, round, a free end";
    EXPECT_EQ(palette.m_heightModeCaption, LoadText(res::kLevelCaptionUp));
    ExpectFramesGivenBack();
}

TEST_F(FlexSectionLevels, FortyFiveDegreesLeavesTheMode)
{
    ASSERT_NO_FATAL_FAILURE(Link(false));
    palette.m_heightMode = 9;
    palette.m_heightModeCaption = L"x";
    const host::ObjectId part =
        LinkedPart(L"RBS-0001", OtherPiece({0, 0, 0}, {1000, 1000, 0}), {{L"S016", L"KAKU"}});
    EXPECT_EQ(KDuctCore_SetLevelFromSection(part, palette), 0);
    // The level is still set at 45 degrees; only the mode and its caption are left alone. No shown
    // height is set in this test, so nothing is taken off the end's y of 1000.
    EXPECT_DOUBLE_EQ(duct::flex::KDuctEngine().currentLevel, 1000);
    EXPECT_EQ(palette.m_heightMode, 9);
    EXPECT_EQ(palette.m_heightModeCaption, L"x");
    EXPECT_EQ(KDuctCore_GetSectionEndMode(part, palette), 0);
    EXPECT_EQ(palette.m_heightMode, 9);
    ExpectFramesGivenBack();
}

TEST_F(FlexSectionLevels, CodeAAtNinetyDegreesGivesTheTwoRulesModes)
{
    ASSERT_NO_FATAL_FAILURE(Link(false));
    palette.m_direction.selection = 0;  // A
    const host::ObjectId part =
        LinkedPart(L"RBS-0001", OtherPiece({1000, 1000, 0}, {1000, 2400, 0}), {{L"S016", L"KAKU"}});
    // The mode goes from 9 to 0 to 2 without a reset in between. Each call changes the value, so
    // each write shows, and the second rule has the last word when both run in this order.
    palette.m_heightMode = 9;
    EXPECT_EQ(KDuctCore_SetLevelFromSection(part, palette), 0);
    EXPECT_EQ(palette.m_heightMode, 0);
    EXPECT_EQ(KDuctCore_GetSectionEndMode(part, palette), 0) << "a free end";
    EXPECT_EQ(palette.m_heightMode, 2) << "rule J, rectangular";
    ExpectFramesGivenBack();
}

TEST_F(FlexSectionLevels, WithoutALinkedDrawingNothingChanges)
{
    // Link is not called and the part has no KX_PLANE record. Both functions still return 0, so a
    // missing counterpart is not reported as an error, and 1234 and 9 must survive.
    CSecCtrl::Clear();
    const host::ObjectId part = builder->PartAt(L"RBS-0001", {0, 0, 0}, {{0, 0, 0}}, 2);
    duct::flex::KDuctEngine().currentLevel = 1234;
    palette.m_heightMode = 9;
    EXPECT_EQ(KDuctCore_SetLevelFromSection(part, palette), 0);
    EXPECT_EQ(KDuctCore_GetSectionEndMode(part, palette), 0);
    EXPECT_DOUBLE_EQ(duct::flex::KDuctEngine().currentLevel, 1234);
    EXPECT_EQ(palette.m_heightMode, 9);
}

TEST_F(FlexSectionLevels, TheEndDirectionCodeReadsTheCounterpartFromThePlanEnd)
{
    ASSERT_NO_FATAL_FAILURE(Link(false));
    struct Case {
        int directionSelection;  // 0 A, 1 B, 2 C, 3 D
        host::Point3d a, b;      // the counterpart's ends; the plan end point lies at a
        int code;
    };
    // The code tells which way the counterpart runs from a to b. Under A a rising y gives 1 and a
    // falling y gives 2, and C swaps the two. Under B a falling x gives 1 and a rising x gives 2,
    // and D swaps those. A piece across the axis, or at 45 degrees, gives 0.
    const Case cases[] = {
        {0, {0, 0, 0}, {0, 1000, 0}, 1},     {0, {0, 1000, 0}, {0, 0, 0}, 2},
        {1, {1000, 0, 0}, {0, 0, 0}, 1},     {1, {0, 0, 0}, {1000, 0, 0}, 2},
        {2, {0, 0, 0}, {0, 1000, 0}, 2},     {2, {0, 1000, 0}, {0, 0, 0}, 1},
        {3, {1000, 0, 0}, {0, 0, 0}, 2},     {3, {0, 0, 0}, {1000, 0, 0}, 1},
        {0, {0, 0, 0}, {1000, 0, 0}, 0},     {0, {0, 0, 0}, {1000, 1000, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.directionSelection << " to " << c.b.x << ","
                                          << c.b.y);
        palette.m_direction.selection = c.directionSelection;
        // The piece is drawn from b so that the nearer end, not the first, decides.
        const host::ObjectId part = LinkedPart(L"RT-0001", OtherPiece(c.b, c.a));
        // The end point is put 1 off in x and in y from a, so the match has to go by distance; a
        // test for equal points would find no end at all.
        palette.m_planEndPoint = c.a + host::Vector3d(1, 1, 0);
        EXPECT_EQ(KDuctCore_GetEndDirectionCode(part, palette), c.code);
        ExpectFramesGivenBack();
    }
    // The same 0 stands for a part without a counterpart and for a counterpart off the axis, so a
    // caller cannot tell the two apart from the code alone.
    EXPECT_EQ(KDuctCore_GetEndDirectionCode(builder->PartAt(L"RBS-1", {}, {{0, 0, 0}}, 2), palette),
              0)
        << "no counterpart";
}

}  // namespace
}  // namespace tarvo::testing
