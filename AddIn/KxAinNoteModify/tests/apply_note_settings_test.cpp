// The settings routine of a side-note text: additions, individual changes, package changes and
// the drag preview.
#include "AddIn/KxAinNoteModify/rules/apply_note_settings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace kxnotemodify {
namespace {

// The cases load a NoteSettings from a mode's presets, describe the drawing and the reference in a
// NoteApplyContext, run ApplyNoteSettings on a host::Text held in memory and read the text's
// properties back. The index after the context is the line of the list for an addition or its
// preview, and -1 for an individual or package change. The return value tells whether there was a
// line to handle, not whether the text was changed: a blank individual text and a size of 0 both
// return true with the text as it was.
constexpr double kDeg = std::numbers::pi / 180.0;

// Starts from the mode's presets, so the expected values rest on them: an addition's 200 high text
// is its preset size times the drawing scale of 100.
NoteSettings Palette(int mode)
{
    NoteSettings settings;
    ApplyModePresets(settings, mode, L"");
    return settings;
}

NoteApplyContext AtScale100()
{
    // The fields not set here keep their defaults; cases add the angle, the drag flag or the
    // reference's placement on top.
    NoteApplyContext context;
    context.drawingScale = 100.0;
    context.acceptPoint = {1000.0, 500.0, 0.0};
    return context;
}

TEST(ApplyNoteSettings, AnAdditionPutsLineIOnePitchUpFromTheAcceptedPoint)
{
    const NoteSettings palette = Palette(kModeAddition);
    const NoteApplyContext context = AtScale100();
    host::Text first, second, third;
    ASSERT_TRUE(ApplyNoteSettings(palette, L"A, B ", context, 0, first));
    ASSERT_TRUE(ApplyNoteSettings(palette, L"A, B ", context, 1, second));
    // Index 2 is one past the two lines of "A, B ", so the call returns false, which marks the end
    // of the list.
    EXPECT_FALSE(ApplyNoteSettings(palette, L"A, B ", context, 2, third));

    EXPECT_EQ(first.TextString(), L"A");
    EXPECT_EQ(second.TextString(), L"B") << "lines are trimmed";
    EXPECT_DOUBLE_EQ(first.Height(), 200.0);
    EXPECT_DOUBLE_EQ(first.Position().x, 1000.0);
    EXPECT_DOUBLE_EQ(first.Position().y, 500.0);
    EXPECT_DOUBLE_EQ(second.Position().y, 750.0);
    EXPECT_DOUBLE_EQ(second.AlignmentPoint().y, 750.0);
    EXPECT_EQ(first.HorizontalMode(), host::TextHorzMode::Left);  // 左下
    EXPECT_EQ(first.VerticalMode(), host::TextVertMode::Base);
    EXPECT_EQ(first.ColorIndex(), 7);
    EXPECT_EQ(third.TextString(), L"") << "a missing line leaves the text untouched";
}

TEST(ApplyNoteSettings, ANegativeAngleIsCommittedWithAFullTurnAdded)
{
    NoteApplyContext context = AtScale100();
    // The fraction is cut towards zero and a full turn added: -10.7 becomes -10, then 350.
    // Rounding down would give 349.
    context.angleText = L"-10.7";
    host::Text text;
    ASSERT_TRUE(ApplyNoteSettings(Palette(kModeAddition), L"A", context, 0, text));
    EXPECT_NEAR(text.RotationRad(), 350 * kDeg, 1e-12);
}

TEST(ApplyNoteSettings, CentreBelowGivesCentreOnTheBaseline)
{
    NoteSettings palette = Palette(kModeAddition);
    // The base position is a string of the palette, here mapped to Center with Base and not to the
    // similar Middle mode.
    palette.basePosition = L"中下";
    host::Text text;
    ASSERT_TRUE(ApplyNoteSettings(palette, L"A", AtScale100(), 0, text));
    EXPECT_EQ(text.HorizontalMode(), host::TextHorzMode::Center);
    EXPECT_EQ(text.VerticalMode(), host::TextVertMode::Base);
}

TEST(ApplyNoteSettings, AnIndividualChangeWithABlankTextChangesNothing)
{
    host::Text text;
    (void)text.SetTextString(L"B");
    (void)text.SetHeight(50.0);
    // The call still returns true, and the height of 50 shows that the other properties are
    // skipped along with the string.
    ASSERT_TRUE(ApplyNoteSettings(Palette(kModeIndividual), L"  ", AtScale100(), -1, text));
    EXPECT_EQ(text.TextString(), L"B");
    EXPECT_DOUBLE_EQ(text.Height(), 50.0);
}

TEST(ApplyNoteSettings, AnIndividualChangeKeepsTheCapturedPropertiesAndEnterKeepsThePlace)
{
    NoteApplyContext context = AtScale100();
    // These stand for what was read from the note before the change; they win over the palette's
    // own alignment and height.
    context.noteHMode = host::TextHorzMode::Right;
    context.noteVMode = host::TextVertMode::Top;
    context.noteHeight = 120.0;
    context.noteWidthFactor = 0.8;
    // With Enter the note stays at (5,6) although the context also holds an accepted point at
    // (1000,500).
    context.enterPressed = true;
    context.inDatabase = true;
    host::Text text;
    (void)text.SetPosition({5.0, 6.0, 0.0});
    (void)text.SetColorIndex(3);
    ASSERT_TRUE(ApplyNoteSettings(Palette(kModeIndividual), L"D", context, -1, text));
    EXPECT_EQ(text.TextString(), L"D");
    EXPECT_EQ(text.HorizontalMode(), host::TextHorzMode::Right);
    EXPECT_EQ(text.VerticalMode(), host::TextVertMode::Top);
    EXPECT_DOUBLE_EQ(text.Height(), 120.0);
    EXPECT_DOUBLE_EQ(text.WidthFactor(), 0.8);
    EXPECT_EQ(text.ColorIndex(), 3) << "a drawn text keeps its colour without the check";
    EXPECT_DOUBLE_EQ(text.Position().x, 5.0);
    EXPECT_DOUBLE_EQ(text.Position().y, 6.0);
}

TEST(ApplyNoteSettings, APackageChangeAppliesTheTickedPropertiesRelativeToTheReference)
{
    // No accepted point is set, as a package change leaves the text at its own place.
    NoteApplyContext context;
    context.drawingScale = 100.0;
    context.angleText = L"90";
    NoteSettings palette = Palette(kModePackage);
    palette.size = 3.0;
    host::Text text;
    (void)text.SetTextString(L"A");
    (void)text.SetPosition({7.0, 8.0, 0.0});
    // The last argument is the rotation of the reference holding the text. The palette's angle is
    // meant in the world, so the text gets 90 - 30 = 60 degrees inside the block; the height is 3
    // * 100 = 300.
    ASSERT_TRUE(ApplyNoteSettings(palette, L"", context, -1, text, 30 * kDeg));
    EXPECT_EQ(text.TextString(), L"A") << "the string stays in a package change";
    EXPECT_DOUBLE_EQ(text.Height(), 300.0);
    EXPECT_NEAR(text.RotationRad(), 60 * kDeg, 1e-12);
    EXPECT_DOUBLE_EQ(text.Position().x, 7.0);
}

TEST(ApplyNoteSettings, ThePreviewSitsAtTheOriginWithLinesAPitchApart)
{
    NoteApplyContext context = AtScale100();
    context.dragActive = true;
    host::Text second;
    ASSERT_TRUE(ApplyNoteSettings(Palette(kModeAddition), L"A,B", context, 1, second));
    EXPECT_DOUBLE_EQ(second.Position().x, 0.0);
    EXPECT_DOUBLE_EQ(second.Position().y, 250.0);
}

TEST(ApplyNoteSettings, ASizeOfZeroLeavesTheTextAsItIs)
{
    NoteSettings palette = Palette(kModeAddition);
    palette.size = 0.0;
    host::Text text;
    // Even the string is not written when the size is 0, yet the result is true, so a caller
    // cannot tell this from a finished change.
    ASSERT_TRUE(ApplyNoteSettings(palette, L"A", AtScale100(), 0, text));
    EXPECT_EQ(text.TextString(), L"");
}

TEST(ApplyNoteSettings, ACommitInATurnedScaledBlockLandsAtTheAcceptedPoint)
{
    NoteApplyContext context = AtScale100();
    context.refPosition = {1000.0, 0.0, 0.0};
    context.refRotationRad = 90 * kDeg;
    context.refScaleX = context.refScaleY = 2.0;
    context.acceptPoint = {1000.0, 400.0, 0.0};
    host::Text text;
    ASSERT_TRUE(ApplyNoteSettings(Palette(kModeAddition), L"A", context, 0, text));
    // 400 up in the world is 200 along the block's X axis once turned back and unscaled.
    EXPECT_NEAR(text.Position().x, 200.0, 1e-9);
    EXPECT_NEAR(text.Position().y, 0.0, 1e-9);
    // The height is divided by the block's factor as well: 200 in the world is 100 inside a block
    // scaled by 2.
    EXPECT_DOUBLE_EQ(text.Height(), 100.0);
    EXPECT_NEAR(text.RotationRad(), 270 * kDeg, 1e-12) << "0 in the world, less the block's 90";
}

}  // namespace
}  // namespace kxnotemodify
