// The owner-drawn button family: a check box repaints only when its state changes, a click
// toggles it and tells the parent, a radio button unchecks the rest of its group, space works as
// a click, and the face carries the box with its tick or cross.
#include "AddIn/KXToolAddIn/controls/mac_button.h"

#include "AddIn/KXToolAddIn/tests/control_window.h"

#include "host/ui/button.h"
#include "host/ui/controls.h"
#include "host/ui/canvas.h"
#include "host/ui/draw_op.h"
#include "host/ui/message.h"

#include <algorithm>
#include <memory>

namespace {

using kxtool_test::ControlParent;
using kxtool_test::MakeChild;

// The tests bind the button classes to real child windows of one popup, then drive them with sent
// messages and direct calls, or draw them on a canvas. The parent gathers the ids of the commands
// it is told in m_parent.commands, which is how a test counts clicks. Sent messages are handled
// before Send returns, so a state can be checked on the next line.
class MacButtonTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_parent.Create({.text = L"buttons",
                                     .style = host::style::kPopup | host::style::kVisible,
                                     .rect = {0, 0, 300, 100}}));
    }
    void TearDown() override
    {
        // The test body owns its button objects, so they are gone before the parent window is
        // destroyed. The pump then works off what is still queued.
        m_parent.Handle().Destroy();
        host::PumpUntilIdle();
    }
    // Makes a child 90 wide and 14 high (top 4, bottom 18) and binds a new Button to it. Mouse
    // positions in the tests are relative to this child, so (10, 7) is inside and (200, 7) is
    // outside. The style is added to the owner-draw bit; a failed bind is noted, but the test goes
    // on.
    template <class Button>
    std::unique_ptr<Button> Make(int id, int left, unsigned style = 0)
    {
        auto button = std::make_unique<Button>();
        EXPECT_TRUE(button->Bind(MakeChild(m_parent, host::kButtonClass.data(), id,
                                           host::style::kButtonOwnerDraw | style,
                                           {left, 4, left + 90, 18})));
        return button;
    }
    ControlParent m_parent;
};

TEST_F(MacButtonTest, ACheckBoxSetToItsOwnStateIsNotRepainted)
{
    auto box = Make<CMacCheckBox>(3000, 5);
    struct Case {
        const char* why;
        int state;
        bool repainted;
    };
    // The rows form a chain: each starts from the state the row before it left. State 7 therefore
    // meets a box already at 1, counts as 1 and needs no repaint.
    const Case cases[] = {
        {"unchecked to unchecked", 0, false},
        {"unchecked to checked", 1, true},
        {"checked to checked", 1, false},
        {"a state past 2 counts as checked", 7, false},
        {"checked to indeterminate", 2, true},
        {"indeterminate to unchecked", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Clears any paint still due, so that NeedsPaint answers for this one message.
        box->Handle().Validate();
        host::Send(box->Handle(), host::msg::kButtonSetCheck, static_cast<host::WParam>(c.state));
        EXPECT_EQ(box->Handle().NeedsPaint(), c.repainted);
    }
}

TEST_F(MacButtonTest, AClickInsideTogglesTheBoxAndTellsTheParentOnce)
{
    auto box = Make<CMacCheckBox>(2009, 5);
    host::Send(box->Handle(), host::msg::kLeftButtonDown, 1, host::MakeLParam(10, 7));
    EXPECT_EQ(box->GetCheck(), 0) << "a press alone changes nothing";
    host::Send(box->Handle(), host::msg::kLeftButtonUp, 0, host::MakeLParam(10, 7));
    EXPECT_EQ(box->GetCheck(), 1);
    // The press is inside but the release is at x 200, past the width of 90, so the box keeps its
    // check.
    host::Send(box->Handle(), host::msg::kLeftButtonDown, 1, host::MakeLParam(10, 7));
    host::Send(box->Handle(), host::msg::kLeftButtonUp, 0, host::MakeLParam(200, 7));
    EXPECT_EQ(box->GetCheck(), 1) << "released outside: no click";
    host::Send(box->Handle(), host::msg::kKeyDown, 0x20);
    host::Send(box->Handle(), host::msg::kKeyUp, 0x20);
    EXPECT_EQ(box->GetCheck(), 0) << "space toggles on release";
    // Two entries for three gestures: one from the mouse click, one from space, none from the
    // release outside.
    EXPECT_EQ(m_parent.commands, (std::vector<int>{2009, 2009}));
}

TEST_F(MacButtonTest, ARadioButtonChecksItselfAndUnchecksTheRestOfItsGroup)
{
    // The group style opens a group and later buttons without it join in, so 11 and 12 belong
    // together while 13 starts a group of its own.
    auto first = Make<CMacRadioButton>(11, 5, host::style::kGroup);
    auto second = Make<CMacRadioButton>(12, 100);
    auto nextGroup = Make<CMacRadioButton>(13, 200, host::style::kGroup);
    first->SetCheck(1);
    nextGroup->SetCheck(1);
    // The click goes to a button that is not yet checked, while both groups already have a choice;
    // only the choice in its own group may move.
    host::Send(second->Handle(), host::msg::kUserClick);
    EXPECT_EQ(first->GetCheck(), 0);
    EXPECT_EQ(second->GetCheck(), 1);
    EXPECT_EQ(nextGroup->GetCheck(), 1) << "another group keeps its choice";
}

TEST_F(MacButtonTest, ArrowKeysMoveTheChoiceRoundTheGroup)
{
    auto first = Make<CMacRadioButton>(11, 5, host::style::kGroup);
    auto second = Make<CMacRadioButton>(12, 100);
    auto third = Make<CMacRadioButton>(13, 200);
    first->SetCheck(1);
    struct Case {
        CMacButton* from;
        host::WParam key;
        CMacButton* chosen;
    };
    // Each key goes to the button chosen by the row before, so the order of the rows matters. The
    // first row relies on the SetCheck above.
    const Case cases[] = {
        {first.get(), 0x27, second.get()},  // right
        {second.get(), 0x28, third.get()},  // down
        {third.get(), 0x27, first.get()},   // round the end
        {first.get(), 0x25, third.get()},   // left, round the start
        {third.get(), 0x26, second.get()},  // up
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen->Handle().Id());
        host::Send(c.from->Handle(), host::msg::kKeyDown, c.key);
        // Looks at all three buttons, so a choice left behind on the old one would fail too.
        for (CMacButton* radio : {first.get(), second.get(), third.get()})
            EXPECT_EQ(radio->GetCheck(), radio == c.chosen ? 1 : 0);
        // The focus moves with the choice, which is what lets the next arrow key reach the newly
        // chosen button.
        EXPECT_EQ(host::FocusedWindow(), c.chosen->Handle());
    }
    // Five keys give five commands, one for each move; the SetCheck at the start adds none.
    EXPECT_EQ(m_parent.commands.size(), 5u);
}

TEST_F(MacButtonTest, TheCheckedBoxIsDrawnWithItsCrossOrTick)
{
    auto box = Make<CMacCheckBox>(3000, 5);
    box->SetCheck(1);
    // Draws the box on a fresh canvas for each style, so the strokes of one drawing are not
    // counted in the next.
    auto lineCount = [&](int style) {
        box->SetCheckStyle(style);
        host::Canvas canvas(90, 14);
        box->Draw(canvas, {0, 0, 90, 14}, false);
        const auto& ops = canvas.Recording();
        return std::count_if(ops.begin(), ops.end(), [](const host::DrawOp& op) {
            return op.kind == host::DrawOpKind::Line;
        });
    };
    // Exactly two also means that the frame and the caption add no Line operations; otherwise the
    // count would not be down to the mark alone.
    EXPECT_EQ(lineCount(CMacButton::kCross), 2) << "two strokes cross";
    EXPECT_EQ(lineCount(CMacButton::kTick), 0) << "a tick is one polyline";
}

TEST_F(MacButtonTest, APushLikeCheckBoxHasTheRoundedFaceAndNoBox)
{
    auto plain = Make<CMacCheckBox>(1, 5);
    auto pushLike = Make<CMacCheckBox>(2, 100, host::style::kButtonPushLike);
    // Lists the kinds of drawing operations in the order they were recorded. The checks below ask
    // only whether a kind occurs, so further operations in the face do not disturb them.
    auto kinds = [](const CMacButton& button) {
        host::Canvas canvas(90, 14);
        button.Draw(canvas, {0, 0, 90, 14}, false);
        std::vector<host::DrawOpKind> found;
        for (const host::DrawOp& op : canvas.Recording())
            found.push_back(op.kind);
        return found;
    };
    const auto has = [](const std::vector<host::DrawOpKind>& ops, host::DrawOpKind kind) {
        return std::find(ops.begin(), ops.end(), kind) != ops.end();
    };
    // The plain box must have a Rect and no RoundRect, the push-like one the reverse, so neither
    // can pass by drawing both.
    EXPECT_TRUE(has(kinds(*plain), host::DrawOpKind::Rect));
    EXPECT_FALSE(has(kinds(*plain), host::DrawOpKind::RoundRect));
    EXPECT_TRUE(has(kinds(*pushLike), host::DrawOpKind::RoundRect));
    EXPECT_FALSE(has(kinds(*pushLike), host::DrawOpKind::Rect));
}

}  // namespace
