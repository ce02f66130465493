// The layout rules of a side note: height, pitch, angle and base positions.
#include "AddIn/KxAinNoteModify/rules/note_layout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace kxnotemodify {
namespace {

TEST(NoteLayout, HeightFollowsSizeScaleAndTheBlocksYScale)
{
    struct Case {
        double sizeMm, scale, scaleY, height, pitch;
    };
    const Case cases[] = {
        {2.0, 100.0, 1.0, 200.0, 250.0},
        {3.0, 50.0, 2.0, 75.0, 93.75},
        {3.0, 100.0, -1.0, 300.0, 375.0},  // a mirrored block keeps upright text size
    };
    for (const Case& c : cases) {
        const auto height = NoteHeight(c.sizeMm, c.scale, c.scaleY);
        ASSERT_TRUE(height.has_value());
        EXPECT_DOUBLE_EQ(*height, c.height);
        EXPECT_DOUBLE_EQ(NoteLinePitch(*height), c.pitch);
    }
}

TEST(NoteLayout, ASizeOrScaleOfZeroOrLessGivesNoHeight)
{
    EXPECT_FALSE(NoteHeight(0.0, 100.0, 1.0).has_value());
    EXPECT_FALSE(NoteHeight(-2.0, 100.0, 1.0).has_value());
    EXPECT_FALSE(NoteHeight(2.0, 0.0, 1.0).has_value());
    EXPECT_FALSE(NoteHeight(2.0, 100.0, 0.0).has_value());
}

TEST(NoteLayout, TheAngleTextIsMadeWholeAndReducedOnce)
{
    struct Case {
        const wchar_t* text;
        int degrees;
    };
    const Case cases[] = {
        {L"44.5", 45}, {L"360", 0}, {L"-10.7", -10}, {L"0", 0}, {L"719.6", 360}, {L"90 ", 90},
    };
    for (const Case& c : cases) {
        const auto degrees = NoteAngleDeg(c.text);
        ASSERT_TRUE(degrees.has_value()) << c.text;
        EXPECT_EQ(*degrees, c.degrees) << c.text;
    }
    EXPECT_FALSE(NoteAngleDeg(L"").has_value());
    EXPECT_FALSE(NoteAngleDeg(L"abc").has_value());
    EXPECT_FALSE(NoteAngleDeg(L"12x").has_value());
}

TEST(NoteLayout, ACommittedRotationIsRelativeToTheBlockAndNeverNegative)
{
    const double deg = std::numbers::pi / 180.0;
    EXPECT_NEAR(CommittedNoteRotationRad(-10 * deg, 0.0), 350 * deg, 1e-12);
    EXPECT_NEAR(CommittedNoteRotationRad(90 * deg, 30 * deg), 60 * deg, 1e-12);
    EXPECT_NEAR(CommittedNoteRotationRad(0.0, 30 * deg), 330 * deg, 1e-12);
}

TEST(NoteLayout, BasePositionsGiveTheirAlignmentWithTheBaselineBelow)
{
    using H = host::TextHorzMode;
    using V = host::TextVertMode;
    struct Case {
        int code;
        H horizontal;
        V vertical;
    };
    const Case cases[] = {
        {1, H::Left, V::Top},    {2, H::Center, V::Top},    {3, H::Right, V::Top},
        {4, H::Left, V::Middle}, {5, H::Center, V::Middle}, {6, H::Right, V::Middle},
        {7, H::Left, V::Base},   {8, H::Center, V::Base},   {9, H::Right, V::Base},
    };
    for (const Case& c : cases) {
        const auto alignment = BasePositionAlignment(c.code);
        ASSERT_TRUE(alignment.has_value()) << c.code;
        EXPECT_EQ(alignment->horizontal, c.horizontal) << c.code;
        EXPECT_EQ(alignment->vertical, c.vertical) << c.code;
    }
    EXPECT_FALSE(BasePositionAlignment(0).has_value());
    EXPECT_FALSE(BasePositionAlignment(10).has_value());
}

}  // namespace
}  // namespace kxnotemodify
