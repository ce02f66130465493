/*
 * Drives edit boxes through the EditBox wrapper and through raw messages, and checks text,
 * selection and scrolling. Changes are also judged by what the parent hears: Commands() gives the
 * notifications seen so far as pairs of control id and code. Edits by the user or through
 * ReplaceSel notify, while text set from code does not.
 */
#include "host/ui/edit_box.h"

#include "host/ui/canvas.h"
#include "host/ui/font_metrics.h"
#include "host/ui/tests/controls_test_support.h"

namespace host::test {
namespace {

using EditBoxTest = ControlsTest;

TEST_F(EditBoxTest, ReplaceSelRespectsSelectionAndLimitAndNotifies)
{
    EditBox edit;
    ASSERT_TRUE(edit.Bind(Make(kEditClass, 20, 0, L"hello world")));
    // An end of -1 means the end of the text, here 11.
    edit.SetSel(6, -1);
    EXPECT_EQ(edit.Selection(), (TextSelection{6, 11}));
    edit.LimitText(12);
    // The limit counts what stays: 11 characters less the 5 selected leave 6, so 12 - 6 = 6 of the
    // new ones go in and the last "!" is dropped.
    edit.ReplaceSel(L"there!!");  // only 6 characters fit
    EXPECT_EQ(edit.Handle().Text(), L"hello there!");
    EXPECT_EQ(edit.Selection(), (TextSelection{12, 12}));
    EXPECT_EQ(Commands(), (std::vector<CommandSeen>{{20, notify::kEditChange}}));
}

TEST_F(EditBoxTest, SettingTextFromCodeDoesNotNotifyButTheUserDoes)
{
    const WindowHandle edit = Make(kEditClass, 21);
    edit.SetText(L"from code");
    EXPECT_TRUE(Commands().empty());
    // The value holds a number, not text; the box turns it into "250" and answers 1 for a change
    // it accepted.
    UserValue typed = 250;
    EXPECT_EQ(Send(edit, msg::kUserSetValue, 0, LParamFromPointer(&typed)), 1);
    EXPECT_EQ(edit.Text(), L"250");
    EXPECT_EQ(Commands(), (std::vector<CommandSeen>{{21, notify::kEditChange}}));
}

TEST_F(EditBoxTest, TypedCharactersReplaceTheSelectionAndBackspaceErases)
{
    EditBox edit;
    ASSERT_TRUE(edit.Bind(Make(kEditClass, 22, 0, L"duct")));
    edit.SetSel(0, 0);
    for (const wchar_t c : {L'S', L'A', L' ', L'\r', L'\x1b'})  // Enter and Esc are not text
        Send(edit.Handle(), msg::kChar, static_cast<WParam>(c));
    EXPECT_EQ(edit.Handle().Text(), L"SA duct");
    Send(edit.Handle(), msg::kChar, static_cast<WParam>(L'\b'));
    EXPECT_EQ(edit.Handle().Text(), L"SAduct");
    edit.SetSel(2, -1);
    // With a selection, backspace erases just that: characters 2 to 6 of "SAduct" go, and "SA"
    // stays whole.
    Send(edit.Handle(), msg::kChar, static_cast<WParam>(L'\b'));
    EXPECT_EQ(edit.Handle().Text(), L"SA");
    // Three typed characters and two backspaces make 5; Enter and Esc add none.
    EXPECT_EQ(Commands().size(), 5u);  // one change for each edit
    edit.SetReadOnly(true);
    Send(edit.Handle(), msg::kChar, static_cast<WParam>(L'x'));
    EXPECT_EQ(edit.Handle().Text(), L"SA");
}

TEST_F(EditBoxTest, ReadOnlyRefusesUserChanges)
{
    EditBox edit;
    ASSERT_TRUE(edit.Bind(Make(kEditClass, 22, 0, L"fixed")));
    edit.SetReadOnly(true);
    EXPECT_TRUE(edit.IsReadOnly());
    // Read-only stops ReplaceSel as well, although the call comes from code.
    edit.ReplaceSel(L"x");
    UserValue typed = std::wstring(L"other");
    EXPECT_EQ(Send(edit.Handle(), msg::kUserSetValue, 0, LParamFromPointer(&typed)), 0);
    EXPECT_EQ(edit.Handle().Text(), L"fixed");
    EXPECT_TRUE(Commands().empty());
}

TEST_F(EditBoxTest, MultiLineCountsLinesAndSelectionClampsToTheText)
{
    EditBox edit;
    ASSERT_TRUE(edit.Bind(Make(kEditClass, 23, style::kEditMultiLine, L"a\r\nb\r\nc")));
    EXPECT_EQ(edit.LineCount(), 3);
    // Each line break counts as two characters, so the text is 7 long and the end of 99 is cut to
    // 7.
    edit.SetSel(5, 99);
    EXPECT_EQ(edit.Selection(), (TextSelection{5, 7}));
    // Ends given in reverse come back in order, the smaller first.
    edit.SetSel(4, 2);
    EXPECT_EQ(edit.Selection(), (TextSelection{2, 4}));
}

TEST_F(EditBoxTest, AutoScrollKeepsTheCaretInViewAndPaintsFromTheFirstCharacterShown)
{
    const std::wstring longText(60, L'w');
    EditBox scrolling;
    ASSERT_TRUE(
        scrolling.Bind(Make(kEditClass, 24, style::kEditAutoHScroll, longText, {0, 0, 60, 20})));
    EditBox fixed;
    ASSERT_TRUE(fixed.Bind(Make(kEditClass, 25, 0, longText, {0, 30, 60, 50})));
    for (EditBox* edit : {&scrolling, &fixed})
        edit->SetSel(0, -1);
    EXPECT_GT(scrolling.FirstVisibleChar(), 0) << "the caret at the end is scrolled into view";
    EXPECT_EQ(fixed.FirstVisibleChar(), 0) << "no auto-scroll: nothing moves";
    const int first = scrolling.FirstVisibleChar();
    // The text gets 8 pixels less than the width of the box.
    const int room = 60 - 8;
    EXPECT_LE(MeasureTextWidth(Font{}, longText.substr(static_cast<std::size_t>(first))), room);
    // One character earlier would no longer fit, so the view has scrolled by the least that shows
    // the caret.
    EXPECT_GT(MeasureTextWidth(Font{}, longText.substr(static_cast<std::size_t>(first - 1))), room);

    Canvas canvas(60, 20);
    Send(scrolling.Handle(), msg::kPaint, WParamFromPointer(&canvas));
    bool paintedTheTail = false;
    // The box must draw exactly the text from the first visible character on; one that draws the
    // whole string and relies on clipping would fail here.
    for (const DrawOp& op : canvas.Recording())
        paintedTheTail |= op.text == longText.substr(static_cast<std::size_t>(first));
    EXPECT_TRUE(paintedTheTail);

    scrolling.SetSel(2, 2);
    EXPECT_EQ(scrolling.FirstVisibleChar(), 2) << "back to a caret left of the view";
    // Shorter text must reset the scroll position, or the view would start past its end.
    scrolling.Handle().SetText(L"short");
    EXPECT_EQ(scrolling.FirstVisibleChar(), 0);
}

}  // namespace
}  // namespace host::test
