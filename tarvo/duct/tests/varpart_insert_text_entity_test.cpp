// Texts made for symbols along duct pieces: alignment by keypad code, the size lent by the current
// text style and the style left as it was.
#include "tarvo/annotation/text_entities.h"

#include "tarvo/app/tests/route_drawing_fixture.h"

#include "host/db/database.h"
#include "host/db/entities/mtext.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
#include "host/db/text_style_record.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace tarvo::testing::text_entity {
namespace {

// Builds single-line and multi-line texts with CreateTextEntity and reads the result back through
// the host's own text classes. The fixture gives the current text style a height of 3.5 and a
// width factor of 0.8, which differ from the sizes passed in, so a checked value shows whether it
// came from the argument or from the style. Each test ends by reading the style again, because
// lending its size to a text must not alter it.
class VarPartInsertTextEntityTest : public tarvo::testing::RouteDrawingTest {
protected:
    void SetUp() override
    {
        // A fatal assertion leaves only the function it stands in, so the macro is needed to stop
        // here when the base set-up failed and before Db() is used.
        ASSERT_NO_FATAL_FAILURE(RouteDrawingTest::SetUp());
        auto style = Db().OpenForWrite<host::TextStyleRecord>(Db().CurrentTextStyle());
        ASSERT_TRUE(style);
        ASSERT_EQ(style->SetTextSize(3.5), host::Status::Ok);
        ASSERT_EQ(style->SetWidthFactor(0.8), host::Status::Ok);
    }
    std::pair<double, double> StyleSize()
    {
        auto style = Db().OpenForRead<host::TextStyleRecord>(Db().CurrentTextStyle());
        return {style->TextSize(), style->WidthFactor()};
    }
};

TEST_F(VarPartInsertTextEntityTest, SingleLineTextsAlignByTheKeypadCode)
{
    using H = host::TextHorzMode;
    using V = host::TextVertMode;
    struct Case {
        int code;
        H horizontal;
        V vertical;
    };
    // Codes 1 to 9 go in rows of three: (code - 1) % 3 picks left, center or right, (code - 1) / 3
    // picks top, middle or base. Code 6 gives 5 % 3 = 2, right, and 5 / 3 = 1, middle. The values
    // outside 1 to 9 fall back to left and bottom, which is not the base of code 7.
    const Case cases[] = {{1, H::Left, V::Top},      {2, H::Center, V::Top},
                          {3, H::Right, V::Top},     {4, H::Left, V::Middle},
                          {5, H::Center, V::Middle}, {6, H::Right, V::Middle},
                          {7, H::Left, V::Base},     {8, H::Center, V::Base},
                          {9, H::Right, V::Base},    {-1, H::Left, V::Bottom},
                          {0, H::Left, V::Bottom},   {12, H::Left, V::Bottom}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        std::unique_ptr<host::Entity> made;
        CreateTextEntity(made, {100, 50, 0}, L"SA-1", 0.5, c.code, 2.0, 0.7, true);
        // The cast gives null for another entity class, so this also checks that a last argument
        // of true makes a single-line text. The unique_ptr keeps ownership.
        auto* text = dynamic_cast<host::Text*>(made.get());
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->HorizontalMode(), c.horizontal);
        EXPECT_EQ(text->VerticalMode(), c.vertical);
        EXPECT_EQ(text->Position().DistanceTo({100, 50, 0}), 0.0);
        EXPECT_EQ(text->TextString(), L"SA-1");
        EXPECT_DOUBLE_EQ(text->RotationRad(), 0.5);
        EXPECT_DOUBLE_EQ(text->Height(), 2.0);
        EXPECT_DOUBLE_EQ(text->WidthFactor(), 0.7);
        EXPECT_TRUE(made->Id().IsNull());  // not in the drawing yet
    }
    EXPECT_EQ(StyleSize(), std::make_pair(3.5, 0.8));
}

TEST_F(VarPartInsertTextEntityTest, ANegativeSizeTakesTheStylesOwnAndChangesNothing)
{
    std::unique_ptr<host::Entity> made;
    CreateTextEntity(made, {0, 0, 0}, L"EA", 0.0, 5, -1.0, -1.0, true);
    auto* text = dynamic_cast<host::Text*>(made.get());
    ASSERT_NE(text, nullptr);
    EXPECT_DOUBLE_EQ(text->Height(), 3.5);
    EXPECT_DOUBLE_EQ(text->WidthFactor(), 0.8);
    EXPECT_EQ(StyleSize(), std::make_pair(3.5, 0.8));

    // Height given, width factor the style's.
    CreateTextEntity(made, {0, 0, 0}, L"EA", 0.0, 5, 5.0, -1.0, true);
    // The text must be fetched again, since the earlier pointer belongs to the entity that the
    // first call made.
    text = dynamic_cast<host::Text*>(made.get());
    ASSERT_NE(text, nullptr);
    EXPECT_DOUBLE_EQ(text->Height(), 5.0);
    EXPECT_DOUBLE_EQ(text->WidthFactor(), 0.8);
    EXPECT_EQ(StyleSize(), std::make_pair(3.5, 0.8));
}

TEST_F(VarPartInsertTextEntityTest, MultiLineTextsTakeTheAttachmentOfTheCode)
{
    struct Case {
        int code;
        std::optional<host::MTextAttachment> attachment;  // none: the host's default
    };
    const Case cases[] = {{5, host::MTextAttachment::MiddleCenter},
                          {9, host::MTextAttachment::BottomRight},
                          {-1, host::MTextAttachment::BottomLeft},
                          {0, std::nullopt}};
    // Read from a fresh MText, so the test for code 0 does not tie itself to a particular default
    // of the host.
    const host::MTextAttachment byDefault = host::MText().Attachment();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        std::unique_ptr<host::Entity> made;
        // The C++ literal stands for the characters A\PB, and Contents() must return the break
        // code unexpanded.
        CreateTextEntity(made, {10, 20, 0}, L"A\\PB", 0.25, c.code, 4.0, -1.0, false);
        auto* text = dynamic_cast<host::MText*>(made.get());
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->Attachment(), c.attachment.value_or(byDefault));
        EXPECT_EQ(text->Location().DistanceTo({10, 20, 0}), 0.0);
        EXPECT_EQ(text->Contents(), L"A\\PB");
        EXPECT_DOUBLE_EQ(text->TextHeight(), 4.0);
        EXPECT_DOUBLE_EQ(text->Width(), 0.0);
        EXPECT_DOUBLE_EQ(text->RotationRad(), 0.25);
    }
    EXPECT_EQ(StyleSize(), std::make_pair(3.5, 0.8));
}

}  // namespace
}  // namespace tarvo::testing::text_entity
