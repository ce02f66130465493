// Annotation texts by keypad code, single and multi-line, sized through the current text style.
#include "tarvo/annotation/text_entities.h"

#include "tarvo/app/tests/route_drawing_fixture.h"

#include "host/db/entities/mtext.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
#include "host/db/text_style_record.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

// The style gets a height of 3.5 and a width factor of 0.8, values the tests never pass in
// themselves. A result therefore shows whether it came from the arguments or from the style.
class AnnotationTextEntityTest : public tarvo::testing::RouteDrawingTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(RouteDrawingTest::SetUp());
        auto style = Db().OpenForWrite<host::TextStyleRecord>(Db().CurrentTextStyle());
        ASSERT_TRUE(style);
        ASSERT_EQ(style->SetTextSize(3.5), host::Status::Ok);
        ASSERT_EQ(style->SetWidthFactor(0.8), host::Status::Ok);
    }
    // Read back after each text is made, because sizing a text through the current style must not
    // leave the style changed.
    std::pair<double, double> StyleSize()
    {
        auto style = Db().OpenForRead<host::TextStyleRecord>(Db().CurrentTextStyle());
        return {style->TextSize(), style->WidthFactor()};
    }
};

TEST_F(AnnotationTextEntityTest, EveryKeypadCodeAlignsSingleAndMultiLineTexts)
{
    using H = host::TextHorzMode;
    using V = host::TextVertMode;
    using A = host::MTextAttachment;
    struct Case {
        int code;
        H horizontal;
        V vertical;
        std::optional<A> attachment;  // none: the host's default
    };
    // The codes count from the top left like a telephone keypad, so 1 to 3 are the top row. In the
    // bottom row single-line texts sit on the baseline while multiline ones attach at the bottom.
    // Code 0 leaves the attachment alone.
    const Case cases[] = {
        {1, H::Left, V::Top, A::TopLeft},          {2, H::Center, V::Top, A::TopCenter},
        {3, H::Right, V::Top, A::TopRight},        {4, H::Left, V::Middle, A::MiddleLeft},
        {5, H::Center, V::Middle, A::MiddleCenter}, {6, H::Right, V::Middle, A::MiddleRight},
        {7, H::Left, V::Base, A::BottomLeft},      {8, H::Center, V::Base, A::BottomCenter},
        {9, H::Right, V::Base, A::BottomRight},    {-1, H::Left, V::Bottom, A::BottomLeft},
        {0, H::Left, V::Bottom, std::nullopt},
    };
    // Read from a fresh MText and not written out here, so the check for code 0 follows whatever
    // the host starts with.
    const A byDefault = host::MText().Attachment();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        std::unique_ptr<host::Entity> single;
        // Height 2.0 and width factor 0.7 are both given, so neither of the style's values may
        // appear in the text.
        CreateTextEntity(single, {100, 50, 0}, L"300X200", 0.5, c.code, 2.0, 0.7, true);
        auto* text = dynamic_cast<host::Text*>(single.get());
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->HorizontalMode(), c.horizontal);
        EXPECT_EQ(text->VerticalMode(), c.vertical);
        EXPECT_EQ(text->Position().DistanceTo({100, 50, 0}), 0.0);
        // The alignment point has to be set along with the position, since a text that is not
        // left-aligned on its baseline is placed by it.
        EXPECT_EQ(text->AlignmentPoint().DistanceTo({100, 50, 0}), 0.0);
        EXPECT_EQ(text->TextString(), L"300X200");
        EXPECT_DOUBLE_EQ(text->RotationRad(), 0.5);
        EXPECT_DOUBLE_EQ(text->Height(), 2.0);
        EXPECT_DOUBLE_EQ(text->WidthFactor(), 0.7);
        // A null id means that the entity is not in the database yet. It still belongs to the
        // unique_ptr, and adding it is up to the caller.
        EXPECT_TRUE(single->Id().IsNull());

        std::unique_ptr<host::Entity> multi;
        CreateTextEntity(multi, {10, 20, 0}, L"FL+2800\\P100A", 0.25, c.code, 4.0, -1.0, false);
        auto* mtext = dynamic_cast<host::MText*>(multi.get());
        ASSERT_NE(mtext, nullptr);
        EXPECT_EQ(mtext->Attachment(), c.attachment.value_or(byDefault));
        EXPECT_EQ(mtext->Location().DistanceTo({10, 20, 0}), 0.0);
        // \P is the paragraph break in multiline contents and has to arrive unchanged for the text
        // to show two lines.
        EXPECT_EQ(mtext->Contents(), L"FL+2800\\P100A");
        EXPECT_DOUBLE_EQ(mtext->TextHeight(), 4.0);
        // A width of 0 turns word wrap off, so lines break only at \P.
        EXPECT_DOUBLE_EQ(mtext->Width(), 0.0);
        EXPECT_DOUBLE_EQ(mtext->RotationRad(), 0.25);
        EXPECT_EQ(StyleSize(), std::make_pair(3.5, 0.8));
    }
}

// Negative stands for "not given", for the height and the width factor alike: -1.0 yields 3.5 and
// 0.8 from the style.
TEST_F(AnnotationTextEntityTest, ANegativeHeightTakesTheStylesOwnAndLeavesTheStyleAsItWas)
{
    for (const bool singleLine : {true, false}) {
        SCOPED_TRACE(singleLine ? "single-line" : "multi-line");
        std::unique_ptr<host::Entity> made;
        CreateTextEntity(made, {0, 0, 0}, L"FL±0", 0.0, 8, -1.0, -1.0, singleLine);
        ASSERT_NE(made, nullptr);
        if (auto* text = dynamic_cast<host::Text*>(made.get())) {
            EXPECT_DOUBLE_EQ(text->Height(), 3.5);
            EXPECT_DOUBLE_EQ(text->WidthFactor(), 0.8);
        } else {
            auto* mtext = dynamic_cast<host::MText*>(made.get());
            ASSERT_NE(mtext, nullptr);
            EXPECT_DOUBLE_EQ(mtext->TextHeight(), 3.5);
        }
        EXPECT_EQ(StyleSize(), std::make_pair(3.5, 0.8));
    }
}

}  // namespace
