// The scale split of a mirrored reference and the readable form of its texts.
#include "AddIn/KxAinNoteModify/picking/mirror_split.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace kxnotemodify {
namespace {

// SplitMirroredScale takes a mirroring scale apart into an explode half, with factors of size 1 in
// X and Y that carry the signs, and a restored half with positive X and Y. Multiplied per axis the
// halves give the original: (-1.5,-2,1) splits into -1 * 1.5 and -1 * 2. The later cases cover the
// text side, first as a plain calculation and then on a host::Text.
TEST(MirrorSplit, TheTwoHalvesMultiplyToTheOriginalScale)
{
    const ScaleFactors cases[] = {{-1, 1, 1}, {-2, 1, 1}, {-2, 3, 1}, {-1.5, -2, 1}, {-1, 1, -1}};
    for (const ScaleFactors& scale : cases) {
        const auto split = SplitMirroredScale(scale);
        ASSERT_TRUE(split.has_value()) << scale.x << "," << scale.y;
        EXPECT_DOUBLE_EQ(split->explode.x, -1.0);
        EXPECT_DOUBLE_EQ(std::fabs(split->explode.y), 1.0);
        EXPECT_DOUBLE_EQ(split->explode.x * split->restored.x, scale.x);
        EXPECT_DOUBLE_EQ(split->explode.y * split->restored.y, scale.y);
        EXPECT_DOUBLE_EQ(split->explode.z * split->restored.z, scale.z);
        EXPECT_GT(split->restored.x, 0.0);
        EXPECT_GT(split->restored.y, 0.0);
    }
}

TEST(MirrorSplit, AnUnmirroredReferenceNeedsNothing)
{
    EXPECT_FALSE(SplitMirroredScale({1, 1, 1}).has_value());
    EXPECT_FALSE(SplitMirroredScale({0, 1, 1}).has_value());
    // Only a negative X factor asks for a split; a negative Y alone or an X of 0 gives nullopt.
    EXPECT_FALSE(SplitMirroredScale({2, -1, 1}).has_value());
}

TEST(MirrorSplit, AMirroredTextTurnsHalfRoundAndSwapsLeftAndRight)
{
    using H = host::TextHorzMode;
    const double deg = std::numbers::pi / 180.0;
    struct Case {
        double rotationDeg;
        H horizontal;
        double expectedDeg;
        H expected;
    };
    // Half a turn is added and the result kept below a full one: 210 + 180 = 390 gives 30, and 180
    // + 180 gives 0. Left and Right swap, while the centred modes have no side to swap.
    const Case cases[] = {
        {0, H::Left, 180, H::Right},
        {210, H::Right, 30, H::Left},
        {90, H::Center, 270, H::Center},
        {180, H::Middle, 0, H::Middle},
    };
    for (const Case& c : cases) {
        const UnmirroredText text = UnmirrorTextProperties(c.rotationDeg * deg, c.horizontal);
        EXPECT_NEAR(text.rotationRad, c.expectedDeg * deg, 1e-12) << c.rotationDeg;
        EXPECT_EQ(text.horizontal, c.expected) << c.rotationDeg;
    }
}

TEST(MirrorSplit, AnExplodedMirroredTextReadsLeftToRightInPlace)
{
    host::Text text;
    (void)text.SetTextString(L"A");
    (void)text.SetPosition({-100.0, 20.0, 0.0});
    (void)text.SetMirroredInX(true);
    (void)text.SetRotationRad(std::numbers::pi + 0.5);
    // Makes sure the flag was really set, as the check after the call would otherwise pass without
    // any work done.
    ASSERT_TRUE(text.IsMirroredInX());
    UnmirrorText(text);
    EXPECT_FALSE(text.IsMirroredInX());
    // Starting at pi + 0.5, the half turn gives 2 pi + 0.5, which comes back as 0.5.
    EXPECT_NEAR(text.RotationRad(), 0.5, 1e-12);
    EXPECT_EQ(text.HorizontalMode(), host::TextHorzMode::Right);
    // A right-aligned text is placed by its alignment point, so that point has to take over the
    // old position of the left-aligned one.
    EXPECT_DOUBLE_EQ(text.AlignmentPoint().x, -100.0) << "the alignment point follows the position";
    EXPECT_DOUBLE_EQ(text.Position().y, 20.0);
}

}  // namespace
}  // namespace kxnotemodify
