// The storey dialog's element buttons: the checks, the extrusion and base level of each kind, the
// appearance read from the material settings; and where a storey-height text lands in the list.
#include "AddIn/3DStorey/storey/element_button.h"
#include "AddIn/3DStorey/storey/storey_height.h"
#include "AddIn/Steel3D/tests/steel_test_support.h"

#include <gtest/gtest.h>

namespace storey {
namespace {

// One row of the table below. The inputs are in StoreyInputs order: storey height, drop, beam
// depth, slab thickness, looking down. Height and base are not compared when a message is
// expected.
struct ExtentCase {
    ElementKind kind;
    StoreyInputs in;
    double height;
    double base;
    const wchar_t* message;  // null: accepted
};

TEST(ElementExtentTest, EachKindGivesItsHeightAndLevelOrItsMessage)
{
    // The refused rows each break one check: 3000 against drop 3000 leaves 3000 - 3000 = 0, and
    // the beam with storey -1 fails on the storey although its depth of 600 is fine.
    const ExtentCase cases[] = {
        {ElementKind::Column, {4000, -400, 400, 12, false}, 3600, 0, nullptr},
        {ElementKind::Wall, {4000, -400, 400, 12, false}, 3600, 0, nullptr},
        {ElementKind::Beam, {3200, 0, 600, 150, false}, 600, 2600, nullptr},
        {ElementKind::Beam, {3200, -100, 600, 150, true}, 600, -700, nullptr},
        {ElementKind::Slab, {3200, 0, 600, 150, false}, -150, 0, nullptr},
        {ElementKind::Column, {3000, 3000, 600, 150, false}, 0, 0, L"設定値が不正です。"},
        {ElementKind::Column, {0, -400, 600, 150, false}, 0, 0, L"階高が不正です。"},
        {ElementKind::Beam, {-1, 0, 600, 150, false}, 0, 0, L"階高が不正です。"},
        {ElementKind::Beam, {3200, 0, 0, 150, false}, 0, 0, L"梁成が不正です。"},
        {ElementKind::Slab, {3200, 0, 600, 0, false}, 0, 0, L"床厚が不正です。"},
    };
    for (const ExtentCase& c : cases) {
        const auto got = ComputeElementExtent(c.kind, c.in);
        if (c.message != nullptr) {
            // Has to stop the test on a mismatch, since std::get throws when the variant holds the
            // other alternative.
            ASSERT_TRUE(std::holds_alternative<std::wstring>(got)) << static_cast<int>(c.kind);
            EXPECT_EQ(std::get<std::wstring>(got), c.message);
            continue;
        }
        ASSERT_TRUE(std::holds_alternative<ElementExtent>(got)) << static_cast<int>(c.kind);
        // Exact comparison is fine here: the inputs are whole numbers, and their sums and
        // differences are exact in a double.
        EXPECT_EQ(std::get<ElementExtent>(got).height, c.height);
        EXPECT_EQ(std::get<ElementExtent>(got).baseLevel, c.base);
    }
}

TEST(StoreyHeightPlaceTest, PrefixSelectsOrderInsertsEmptyTakesTheFifth)
{
    const host::StringList items = {L"2000", L"2500", L"3000", L"3500", L"4000",
                                    L"4500", L"5000", L"5500", L"6000"};
    struct Case {
        const wchar_t* text;
        int index;
        bool insert;
    };
    // "4000" matches as a prefix, whereas "4000.0" is longer than the items and is found by value.
    // "1500" goes in front at 0, and "7000" goes past the last item at 9, the list's size.
    const Case cases[] = {
        {L"", 4, false},    {L"300", 2, false}, {L"3200", 3, true},  {L"3300", 3, true},
        {L"1500", 0, true}, {L"7000", 9, true}, {L"4000", 4, false}, {L"4000.0", 4, false},
    };
    for (const Case& c : cases) {
        const HeightPlace got = PlaceStoreyHeight(items, c.text);
        EXPECT_EQ(got.index, c.index) << std::wstring(c.text).size();
        EXPECT_EQ(got.insert, c.insert) << got.index;
    }
}

// Does not reset CurrentElement(), so a test that depends on its earlier content has to set that
// up itself.
class ElementButtonTest : public steel3d::test::SteelTest {};

TEST_F(ElementButtonTest, AcceptedButtonSetsTheElementWithItsKindsAppearance)
{
    // Only the beam's keys are given, each with a different value. Reading another kind's row
    // would give zeros, and mixing up two fields would show as well.
    WriteConfig(
        L"[3D躯体生成]\r\n梁透過率=0.25\r\n梁RGB-R=0.50\r\n梁RGB-G=1.00\r\n梁RGB-B=0.33\r\n");
    const auto message = SetUpElement(ElementKind::Beam, {3200, 0, 600, 150, false}, 30,
                                      steel3d::Steel3D_State().mainSettingsFile);
    ASSERT_FALSE(message.has_value());
    const ElementParams& p = CurrentElement();
    EXPECT_EQ(p.kind, ElementKind::Beam);
    EXPECT_EQ(p.height, 600);
    // 3200 + 0 - 600 = 2600.
    EXPECT_EQ(p.baseLevel, 2600);
    EXPECT_EQ(p.angleDeg, 30);
    EXPECT_DOUBLE_EQ(p.transparency, 0.25);
    EXPECT_DOUBLE_EQ(p.red, 0.5);
    EXPECT_DOUBLE_EQ(p.green, 1.0);
    EXPECT_DOUBLE_EQ(p.blue, 0.33);
}

TEST_F(ElementButtonTest, RefusedButtonLeavesTheElementAsItWas)
{
    ResetCurrentElement();
    // A value the refused press could not have computed, so finding 123 afterwards shows that the
    // parameters were left alone.
    CurrentElement().height = 123;
    const auto message = SetUpElement(ElementKind::Column, {3000, 3000, 600, 150, false}, 0,
                                      steel3d::Steel3D_State().mainSettingsFile);
    ASSERT_TRUE(message.has_value());
    EXPECT_EQ(*message, L"設定値が不正です。");
    EXPECT_EQ(CurrentElement().height, 123);
}

TEST_F(ElementButtonTest, FrameStoreyTextIsElementOneElseKeptFromBefore)
{
    ResetFrameStoreyHeight();
    // After the reset there is neither a frame nor a remembered text, so the result is empty.
    EXPECT_EQ(FrameStoreyHeight(), L"");
    const host::ObjectId frame = AppendFrame(L"P1", L"");
    {
        // The block ends the write access to the frame before FrameStoreyHeight looks at it.
        auto reference = host::OpenForWrite<host::BlockReference>(frame);
        ASSERT_TRUE(reference);
        ASSERT_EQ(reference->SetXData({{1001, std::wstring(L"KX_FLOOR")},
                                       {1000, std::wstring(L"2F")},
                                       {1000, std::wstring(L"3200")}}),
                  host::Status::Ok);
    }
    EXPECT_EQ(FrameStoreyHeight(), L"3200");
    // Empties the project text but keeps the frame, which exercises the second early return of
    // FrameStoreyHeight, not the one for a missing frame.
    SetFrameTexts(frame, L"", L"2F");
    EXPECT_EQ(FrameStoreyHeight(), L"3200");  // no project text: the one found before
}

}  // namespace
}  // namespace storey
