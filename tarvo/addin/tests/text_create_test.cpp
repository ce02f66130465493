// Texts an add-in makes through KXAddinCreateText, called by the probe add-in by name: the
// keypad code places a single-line text and becomes the attachment of a multi-line one.
#include "tarvo/app/tests/addin_fixture.h"

#include "host/base/modules.h"
#include "host/db/entities/mtext.h"
#include "host/db/entities/text.h"

#include <memory>

namespace tarvo::testing {
namespace {

using ProbeCreateText = int(std::unique_ptr<host::Entity>*, const host::Point3d*, const wchar_t*,
                            double, int, double, double, int);

// Makes texts through the probe's exported function and inspects the entities that come back. Load
// must succeed first: it opens a drawing with the plug-in, then loads the probe and stores its
// function in m_create. Create calls that function with a fixed position, rotation, height and
// width factor, so the tests vary just the code, the kind of text and its content.
class TextCreateTest : public AddInTest {
protected:
    bool Load()
    {
        UseSettingsText("");
        host::ModuleHandle tarvo;
        if (NewDrawingWithPlugIn(tarvo) == nullptr)
            return false;
        m_create = LoadTestAddIn<ProbeCreateText>(KX_ADDIN_PROBE_PATH, "probe_create_text");
        return m_create != nullptr;
    }
    // The expected 1 says that the probe carried out the call, not that a text was made: it also
    // holds for a null text. The position goes by address and the kind as 0 or 1, as the probe's
    // signature asks.
    std::unique_ptr<host::Entity> Create(int code, bool singleLine, const wchar_t* text = L"AB")
    {
        std::unique_ptr<host::Entity> made;
        const host::Point3d at{10, 20, 0};
        EXPECT_EQ(m_create(&made, &at, text, 0.5, code, 300.0, 0.7, singleLine ? 1 : 0), 1)
            << "not done";
        return made;
    }

    ProbeCreateText* m_create = nullptr;
};

TEST_F(TextCreateTest, TheKeypadCodePlacesASingleLineText)
{
    ASSERT_TRUE(Load());
    using H = host::TextHorzMode;
    using V = host::TextVertMode;
    struct Case {
        int code;
        H horizontal;
        V vertical;
    };
    // The code's column gives the horizontal mode and its row the vertical one: 6 is third in the
    // second row, so right and middle.
    const Case cases[] = {
        {1, H::Left, V::Top},    {2, H::Center, V::Top},    {3, H::Right, V::Top},
        {4, H::Left, V::Middle}, {5, H::Center, V::Middle}, {6, H::Right, V::Middle},
        {7, H::Left, V::Base},   {8, H::Center, V::Base},   {9, H::Right, V::Base},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const std::unique_ptr<host::Entity> made = Create(c.code, true);
        const auto* text = host::Cast<host::Text>(made.get());
        ASSERT_NE(text, nullptr) << "no single-line text";
        EXPECT_EQ(text->HorizontalMode(), c.horizontal);
        EXPECT_EQ(text->VerticalMode(), c.vertical);
        EXPECT_EQ(text->TextString(), L"AB");
        EXPECT_DOUBLE_EQ(text->Height(), 300.0);
        EXPECT_DOUBLE_EQ(text->WidthFactor(), 0.7);
        // The rotation passed by Create is already in radians and comes back unconverted.
        EXPECT_DOUBLE_EQ(text->RotationRad(), 0.5);
        EXPECT_TRUE(text->AlignmentPoint().IsEqualTo({10, 20, 0}));
    }
}

TEST_F(TextCreateTest, AMultiLineTextTakesTheCodeAsItsAttachment)
{
    ASSERT_TRUE(Load());
    using A = host::MTextAttachment;
    // Code 9 is bottom right here, where a single-line text sits on its baseline. -1 is outside
    // the keypad and gives the bottom left corner.
    for (const auto& [code, attachment] :
         {std::pair{5, A::MiddleCenter}, std::pair{1, A::TopLeft}, std::pair{9, A::BottomRight},
          std::pair{-1, A::BottomLeft}}) {
        SCOPED_TRACE(code);
        const std::unique_ptr<host::Entity> made = Create(code, false);
        const auto* text = host::Cast<host::MText>(made.get());
        ASSERT_NE(text, nullptr) << "no multi-line text";
        EXPECT_EQ(text->Attachment(), attachment);
        EXPECT_EQ(text->Contents(), L"AB");
    }
}

TEST_F(TextCreateTest, ANullTextMakesNone)
{
    ASSERT_TRUE(Load());
    // The result is null although the call itself still reports 1.
    EXPECT_EQ(Create(5, true, nullptr), nullptr);
}

}  // namespace
}  // namespace tarvo::testing
