// The numeric edit box on a window: a text its kind refuses shows the message and undoes the last
// edit, or quietly goes back to the minimum; a taken value reaches the bound variable when the
// box loses the focus.
#include "AddIn/KXToolAddIn/controls/me_edit_box.h"

#include "AddIn/KXToolAddIn/tests/control_window.h"

#include "host/ui/input_queue.h"
#include "host/ui/transcript.h"

#include <memory>

namespace {

using kxtool::NumberKind;
using kxtool_test::ControlParent;

// The box is bound to a real edit child, and Edit gives it a starting text, the focus and then a
// new text, in that order, so that there is an edit to undo. Tests call Validate directly or move
// the focus away, then read the text, the message record and the bound variable.
class MeEditBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_parent.Create({.text = L"entry",
                                     .style = host::style::kPopup | host::style::kVisible,
                                     .rect = {0, 0, 200, 60}}));
        ASSERT_TRUE(
            m_box.Bind(kxtool_test::MakeChild(m_parent, L"Edit", 1001, 0, {5, 5, 150, 25})));
        // Messages recorded by earlier tests would spoil the counts below.
        host::Transcript::Get().Clear();
    }
    void TearDown() override
    {
        m_parent.Handle().Destroy();
        host::PumpUntilIdle();
    }
    // Focuses the box with text, then types over it.
    void Edit(const wchar_t* before, const wchar_t* typed)
    {
        (void)m_box.Handle().SetText(before);
        (void)m_box.Handle().TakeFocus();
        (void)m_box.Handle().SetText(typed);
    }
    ControlParent m_parent;
    CMeEditBox m_box;
};

TEST_F(MeEditBoxTest, ARefusedTextShowsItsMessageAndTheLastEditIsUndone)
{
    m_box.SetIntegerRange(10, 10);
    Edit(L"12", L"9");
    // The answer has to be queued first, because the message box opens and waits inside Validate.
    host::InputQueue::Get().Push(host::MessageBoxAnswer{host::kIdOk});
    EXPECT_FALSE(m_box.Validate(true));
    const auto& boxes = host::Transcript::Get().MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, L"10 以上を入力してください。");
    EXPECT_EQ(boxes[0].caption, L"ｴﾗｰ");
    EXPECT_EQ(boxes[0].icon, host::MessageBoxIcon::Error);
    // Undoing the last edit takes 9 back to 12, the text before the typing, not to the minimum of
    // 10.
    EXPECT_EQ(m_box.Handle().Text(), L"12");
    EXPECT_EQ(host::FocusedWindow(), m_box.Handle());
}

TEST_F(MeEditBoxTest, WithoutMessagesARefusedTextGoesBackToTheMinimum)
{
    struct Case {
        const char* why;
        bool real;
        const wchar_t* typed;
        const wchar_t* after;
    };
    // 3 lies below 20 and becomes 20. In the second row 2.5 would fit 1.5 to 9.5, so it is the
    // letter that gets the text refused, and 1.5 comes back.
    const Case cases[] = {
        {"an integer below its range", false, L"3", L"20"},
        {"a real with a letter", true, L"2.5a", L"1.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        if (c.real)
            m_box.SetRealRange(1.5, 9.5);
        else
            m_box.SetIntegerRange(20, 40);
        Edit(L"", c.typed);
        EXPECT_FALSE(m_box.Validate(false));
        EXPECT_EQ(m_box.Handle().Text(), c.after);
    }
    EXPECT_TRUE(host::Transcript::Get().MessageBoxes().empty());
}

TEST_F(MeEditBoxTest, TheKindsTakeTheirTextsAndTheBoundValueArrivesAtFocusLoss)
{
    m_box.SetKind(NumberKind::Real);
    // With x allowed as an extra character, 300x200 passes as a text of the real kind.
    m_box.SetExtraChar(L'x');
    Edit(L"", L"300x200");
    EXPECT_TRUE(m_box.Validate(false));
    m_box.SetKind(NumberKind::Integer);
    // The decimal point is enough to have this refused as an integer.
    Edit(L"", L"1.5");
    EXPECT_FALSE(m_box.Validate(false));

    int bound = 0;
    // The third argument binds the variable, which the box writes to later, so it must still exist
    // when the focus leaves.
    m_box.SetIntegerRange(0, 100, &bound);
    Edit(L"", L"42");
    EXPECT_EQ(bound, 0) << "not before the focus leaves";
    (void)m_parent.Handle().TakeFocus();
    EXPECT_EQ(bound, 42);
}

}  // namespace
