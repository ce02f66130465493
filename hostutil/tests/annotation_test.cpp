// Texts and the current text style: justification codes, the style adjusted for one call only,
// multiline texts, and the style read and written.
#include "hostutil/annotation.h"

#include "host/db/entities/mtext.h"
#include "host/db/entities/text.h"
#include "host/db/entities/text_metrics.h"
#include "host/geom/angles.h"
#include "hostutil/tests/annotation_fixture.h"

#include <gtest/gtest.h>

namespace hostutil::testing {
namespace {

using host::MTextAttachment;
using host::Point3d;
using host::TextHorzMode;
using host::TextVertMode;

using TextStyle = AnnotationTest;

// Either output may be null when the caller wants just one value or merely the return code.
// Without a working drawing the call returns -1 and leaves the outputs as they were.
TEST_F(TextStyle, ReadsTheCurrentStyleWhereAskedAndFailsWithoutADrawing)
{
    SetCurrentTextStyle(3.5, 0.7);
    double size = 0.0;
    double width = 0.0;
    EXPECT_EQ(ApiComn_GetTextStyle(&size, &width), 0);
    EXPECT_DOUBLE_EQ(size, 3.5);
    EXPECT_DOUBLE_EQ(width, 0.7);
    EXPECT_EQ(ApiComn_GetTextStyle(nullptr, &width), 0);
    EXPECT_EQ(ApiComn_GetTextStyle(nullptr, nullptr), 0);

    host::SetWorkingDatabase(nullptr);
    // A value no style would hold, so that any write by the failing call can be seen.
    size = -9.0;
    EXPECT_EQ(ApiComn_GetTextStyle(&size, nullptr), -1);
    EXPECT_EQ(size, -9.0);  // not written
}

// Size and width factor are handled independently: a value that is skipped or refused does not
// hold back the other one.
TEST_F(TextStyle, WritesOnlyTheValuesGiven)
{
    struct Case {
        double size, width;
        double expectedSize, expectedWidth;
    };
    // In the last row the size becomes 4.0 although the factor 0 is refused and stays at 0.9. Zero
    // is thus a real value for the size, while a negative number means "leave it".
    const Case cases[] = {
        {-1.0, -1.0, 2.0, 0.9},  // both negative: nothing
        {5.0, -1.0, 5.0, 0.9},   // a negative width factor leaves it
        {-1.0, 0.6, 2.0, 0.6},
        {0.0, 1.2, 0.0, 1.2},    // size 0: asked for each text
        {4.0, 0.0, 4.0, 0.9},    // the style refuses a width factor of 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.size << " " << c.width);
        // Set again for each case, so that 2.0 and 0.9 in the expected columns mean "unchanged"
        // and no case depends on the one before.
        SetCurrentTextStyle(2.0, 0.9);
        ApiComn_SetTextStyle(c.size, c.width);
        EXPECT_DOUBLE_EQ(CurrentTextStyle().textSize, c.expectedSize);
        EXPECT_DOUBLE_EQ(CurrentTextStyle().widthFactor, c.expectedWidth);
    }
    host::SetWorkingDatabase(nullptr);
    ApiComn_SetTextStyle(1.0, 1.0);  // no drawing: nothing to change, no crash
}

using CreateText = AnnotationTest;

// The same code is read in two ways. A single-line text takes a horizontal and a vertical mode
// from it, a multiline text an attachment point, and the two readings do not agree.
TEST_F(CreateText, PlacesSingleLineAndMultilineTextsByTheJustificationCode)
{
    struct Case {
        int code;
        TextHorzMode horizontal;
        TextVertMode vertical;
        MTextAttachment attachment;  // TopLeft where the code sets none
    };
    using H = TextHorzMode;
    using V = TextVertMode;
    using A = MTextAttachment;
    const Case cases[] = {
        {0, H::Left, V::Top, A::TopLeft},          {1, H::Left, V::Middle, A::TopLeft},
        {2, H::Left, V::Bottom, A::TopCenter},     {3, H::Left, V::Bottom, A::TopRight},
        {4, H::Left, V::Bottom, A::MiddleLeft},    {5, H::Left, V::Bottom, A::MiddleCenter},
        {6, H::Center, V::Top, A::MiddleRight},    {7, H::Center, V::Middle, A::BottomLeft},
        {8, H::Center, V::Bottom, A::BottomCenter}, {9, H::Left, V::Base, A::BottomRight},
        {10, H::Left, V::Base, A::TopLeft},        {11, H::Left, V::Base, A::TopLeft},
        {12, H::Right, V::Top, A::TopLeft},        {13, H::Right, V::Middle, A::TopLeft},
        {14, H::Right, V::Bottom, A::TopLeft},     {-1, H::Left, V::Bottom, A::BottomLeft},
        {15, H::Left, V::Bottom, A::TopLeft},      {-7, H::Left, V::Bottom, A::TopLeft},
    };
    const Point3d at(10, 20, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        host::Entity* made = nullptr;
        ASSERT_EQ(ApiComn_CreateText(&made, at, L"ABC", 0.5, c.code, 3.0, 0.8, true), 0);
        auto text = Own<host::Text>(made);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->HorizontalMode(), c.horizontal);
        EXPECT_EQ(text->VerticalMode(), c.vertical);
        EXPECT_TRUE(text->Position().IsEqualTo(at));
        // Position and alignment point both get the given point whatever the mode, so a caller may
        // read either one.
        EXPECT_TRUE(text->AlignmentPoint().IsEqualTo(at));
        EXPECT_EQ(text->TextString(), L"ABC");
        EXPECT_DOUBLE_EQ(text->RotationRad(), 0.5);
        EXPECT_DOUBLE_EQ(text->Height(), 3.0);
        EXPECT_DOUBLE_EQ(text->WidthFactor(), 0.8);
        // The text refers to the current style, yet keeps its own height and width factor; it does
        // not depend on the style still holding 3.0 and 0.8.
        EXPECT_EQ(text->TextStyleId(), Db().CurrentTextStyle());

        // The first text already belongs to its owner, so the pointer is cleared to make sure that
        // what is checked next comes from the second call.
        made = nullptr;
        ASSERT_EQ(ApiComn_CreateText(&made, at, L"ABC", 0.5, c.code, 3.0, 0.8, false), 0);
        auto mtext = Own<host::MText>(made);
        ASSERT_NE(mtext, nullptr);
        EXPECT_EQ(mtext->Attachment(), c.attachment);
    }
}

// The asked size and factor are put into the current style for the length of the call and taken
// out again. Both kinds of text are made for every case, since each has to restore the style.
TEST_F(CreateText, UsesTheStyleAsAdjustedAndPutsItBack)
{
    struct Case {
        double styleSize, styleWidth;  // the style before the call
        double size, width;            // asked for
        double expectedHeight, expectedWidth;
    };
    // In the third row the style has 4.0 and 0.9 and the call asks for 3.5 and -1. The text gets
    // height 3.5 and factor 0.9, and afterwards the style reads 4.0 and 0.9 again.
    const Case cases[] = {
        {5.0, 0.8, -1.0, -1.0, 5.0, 0.8},  // negative: the style's own values
        {0.0, 1.0, 3.5, 0.7, 3.5, 0.7},    // a style without fixed size gets one for the call
        {4.0, 0.9, 3.5, -1.0, 3.5, 0.9},
        {0.0, 1.0, -1.0, -1.0, 2.5, 1.0},  // no fixed size at all: the drawing's TEXTSIZE
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.styleSize << " " << c.size);
        SetCurrentTextStyle(c.styleSize, c.styleWidth);
        for (bool singleLine : {true, false}) {
            host::Entity* made = nullptr;
            ASSERT_EQ(ApiComn_CreateText(&made, Point3d(), L"X", 0.0, 0, c.size, c.width,
                                         singleLine),
                      0);
            // Owns the entity under its base type; the casts below merely look at it and must not
            // be wrapped a second time.
            std::unique_ptr<host::Entity> owned(made);
            if (singleLine) {
                const auto* text = host::Cast<host::Text>(made);
                ASSERT_NE(text, nullptr);
                EXPECT_DOUBLE_EQ(text->Height(), c.expectedHeight);
                EXPECT_DOUBLE_EQ(text->WidthFactor(), c.expectedWidth);
            } else {
                const auto* mtext = host::Cast<host::MText>(made);
                ASSERT_NE(mtext, nullptr);
                EXPECT_DOUBLE_EQ(mtext->TextHeight(), c.expectedHeight);
            }
            // Checked inside the inner loop, so the multiline call also starts from an unchanged
            // style.
            EXPECT_DOUBLE_EQ(CurrentTextStyle().textSize, c.styleSize);
            EXPECT_DOUBLE_EQ(CurrentTextStyle().widthFactor, c.styleWidth);
        }
    }
}

TEST_F(CreateText, MakesAnUnderlinedMultilineTextInTheCurrentStyle)
{
    SetCurrentTextStyle(0.0, 1.0);
    host::Entity* made = nullptr;
    // Code 8 is the bottom center attachment in the multiline reading.
    ASSERT_EQ(ApiComn_CreateText(&made, Point3d(1, 2, 0), L"配管 A", host::kHalfPi, 8, 2.0, 0.75,
                                 false),
              0);
    auto mtext = Own<host::MText>(made);
    ASSERT_NE(mtext, nullptr);
    // "\\L" is the formatting code that switches underlining on in a multiline text. It is part of
    // the contents but not of the plain text, so code comparing with the original string has to
    // use PlainText().
    EXPECT_EQ(mtext->Contents(), L"\\L配管 A");
    EXPECT_EQ(mtext->PlainText(), L"配管 A");
    EXPECT_TRUE(mtext->Location().IsEqualTo(Point3d(1, 2, 0)));
    EXPECT_DOUBLE_EQ(mtext->TextHeight(), 2.0);
    // The reference width carries the width factor's value.
    EXPECT_DOUBLE_EQ(mtext->Width(), 0.75);
    EXPECT_NEAR(mtext->RotationRad(), host::kHalfPi, 1e-12);
    EXPECT_EQ(mtext->Attachment(), MTextAttachment::BottomCenter);
    EXPECT_EQ(mtext->TextStyleId(), Db().CurrentTextStyle());
}

// An empty string is still a valid text: the call returns 0 and makes the entity, and the lack of
// a size appears when its extents are asked for.
TEST_F(CreateText, HasExtentsFromItsCharactersAndNoneWhenEmpty)
{
    host::Entity* made = nullptr;
    // Code 9 means left on the baseline. With height 2.0 and factor 0.5 the width is (0.8 + 0.8 +
    // 1.6) x 2.0 x 0.5 = 3.2.
    ASSERT_EQ(ApiComn_CreateText(&made, Point3d(0, 0, 0), L"AB配", 0.0, 9, 2.0, 0.5, true), 0);
    auto text = Own<host::Text>(made);
    const auto box = text->GeomExtents();
    ASSERT_TRUE(box);
    // Two half-width characters and one full-width one at 0.8 x height x width factor each.
    EXPECT_NEAR(box->Max().x - box->Min().x, (0.8 + 0.8 + 1.6) * 2.0 * 0.5, 1e-9);
    // The same width is compared with the metrics function, so the extents and ApproxWidth cannot
    // drift apart.
    EXPECT_NEAR(box->Max().x - box->Min().x,
                host::textmetrics::ApproxWidth(L"AB配", 2.0, 0.5), 1e-9);

    made = nullptr;
    ASSERT_EQ(ApiComn_CreateText(&made, Point3d(0, 0, 0), L"", 0.0, 9, 2.0, 0.5, true), 0);
    EXPECT_EQ(Own<host::Text>(made)->GeomExtents().status(), host::Status::NullExtents);
}

TEST_F(CreateText, RefusesANullOutputAndAMissingDrawing)
{
    // The drawing is still there at this point, so the null output is the only cause of the -1.
    EXPECT_EQ(ApiComn_CreateText(nullptr, Point3d(), L"X", 0.0, 0, 1.0, 1.0, true), -1);
    host::SetWorkingDatabase(nullptr);
    // The address is never followed. It only has to differ from null, so that the clearing can be
    // seen.
    host::Entity* made = reinterpret_cast<host::Entity*>(0x1);  // a stale value is cleared
    EXPECT_EQ(ApiComn_CreateText(&made, Point3d(), L"X", 0.0, 0, 1.0, 1.0, true), -1);
    EXPECT_EQ(made, nullptr);
}

}  // namespace
}  // namespace hostutil::testing
