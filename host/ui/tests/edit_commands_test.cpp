// The editing commands of edit boxes: cut, copy, paste and clear through the clipboard, the one
// step of undo (and its redo), and what a read-only box refuses.
#include "host/ui/edit_commands.h"

#include "host/ui/clipboard_text.h"
#include "host/ui/edit_box.h"
#include "host/ui/tests/controls_test_support.h"

namespace host::test {
namespace {

// Reads and fills the clipboard for the tests. Both helpers close it again after use, because the
// edit commands under test have to open it themselves.
class EditCommandsTest : public ControlsTest {
protected:
    // Returns nothing both when the clipboard cannot be opened and when it holds no text, so a
    // comparison with a string fails in either case.
    static std::optional<std::wstring> Clipboard()
    {
        if (!OpenClipboard({}))
            return std::nullopt;
        auto text = ClipboardUnicodeText();
        CloseClipboard();
        return text;
    }
    static void PutOnClipboard(std::wstring_view text)
    {
        ASSERT_TRUE(OpenClipboard({}));
        // The clipboard is emptied first so that nothing from an earlier copy remains beside the
        // new text.
        ASSERT_TRUE(EmptyClipboard() && SetClipboardUnicodeText(text));
        CloseClipboard();
    }
};

TEST_F(EditCommandsTest, CutCopyPasteAndClearActOnTheSelectionAndNotify)
{
    EditBox edit;
    ASSERT_TRUE(edit.Bind(Make(kEditClass, 30, 0, L"IV2.0 E1.6")));
    edit.SetSel(0, 5);
    Send(edit.Handle(), msg::kCopy);
    EXPECT_EQ(Clipboard(), L"IV2.0");
    EXPECT_EQ(edit.Handle().Text(), L"IV2.0 E1.6");
    EXPECT_TRUE(Commands().empty()) << "copying changes nothing";

    edit.SetSel(5, -1);
    Send(edit.Handle(), msg::kCut);
    EXPECT_EQ(Clipboard(), L" E1.6");
    EXPECT_EQ(edit.Handle().Text(), L"IV2.0");
    // Pasting over "IV" in "IV2.0" puts " E1.6" before the remaining "2.0", and the caret lands
    // behind the 5 pasted characters.
    edit.SetSel(0, 2);
    Send(edit.Handle(), msg::kPaste);
    EXPECT_EQ(edit.Handle().Text(), L" E1.62.0");
    EXPECT_EQ(edit.Selection(), (TextSelection{5, 5}));
    // Selects the "2.0" left over from the paste, so clearing it brings back " E1.6".
    edit.SetSel(5, -1);
    Send(edit.Handle(), msg::kClear);
    EXPECT_EQ(edit.Handle().Text(), L" E1.6");
    EXPECT_EQ(Clipboard(), L" E1.6") << "clear leaves the clipboard alone";
    EXPECT_EQ(Commands().size(), 3u);  // one change each for cut, paste and clear

    edit.SetSel(0, 0);
    // The clipboard must keep its old text here: a copy that emptied it before looking at the
    // selection would lose it.
    Send(edit.Handle(), msg::kCopy);  // an empty selection copies nothing
    Send(edit.Handle(), msg::kClear);
    EXPECT_EQ(Clipboard(), L" E1.6");
    EXPECT_EQ(Commands().size(), 3u);
}

TEST_F(EditCommandsTest, UndoGoesBackOneStepAndASecondUndoRedoes)
{
    EditBox edit;
    ASSERT_TRUE(edit.Bind(Make(kEditClass, 31, 0, L"CV")));
    EXPECT_EQ(Send(edit.Handle(), msg::kEditCanUndo), 0) << "text set from code is no step";
    // The caret goes to the end first, so the replacement appends, and the undo has a known
    // selection to restore.
    edit.SetSel(2, 2);
    edit.ReplaceSel(L"5.5sq");
    EXPECT_EQ(Send(edit.Handle(), msg::kEditCanUndo), 1);
    EXPECT_EQ(Send(edit.Handle(), msg::kEditUndo), 1);
    EXPECT_EQ(edit.Handle().Text(), L"CV");
    EXPECT_EQ(edit.Selection(), (TextSelection{2, 2}));
    // The general undo message and the edit box's own one share the same single step: undoing
    // swaps it for its reverse, so the second undo brings "5.5sq" back.
    EXPECT_EQ(Send(edit.Handle(), msg::kUndo), 1);
    EXPECT_EQ(edit.Handle().Text(), L"CV5.5sq");
    EXPECT_EQ(Commands().size(), 3u);  // the change, the undo and the redo

    // Setting the text from code drops the stored step. Undoing it afterwards would apply a change
    // to text it was not made for.
    edit.Handle().SetText(L"from code");
    EXPECT_EQ(Send(edit.Handle(), msg::kEditCanUndo), 0);
    EXPECT_EQ(Send(edit.Handle(), msg::kEditUndo), 0);
    EXPECT_EQ(edit.Handle().Text(), L"from code");
    edit.ReplaceSel(L"x");
    // Forgets the step but keeps the text, unlike an undo.
    Send(edit.Handle(), msg::kEditEmptyUndoBuffer);
    EXPECT_EQ(Send(edit.Handle(), msg::kEditCanUndo), 0);
}

TEST_F(EditCommandsTest, AReadOnlyBoxCopiesButRefusesTheChanges)
{
    EditBox edit;
    ASSERT_TRUE(edit.Bind(Make(kEditClass, 32, 0, L"fixed")));
    edit.SetSel(0, 2);
    // Removing "fi" leaves "xed". Without this step the undo below would have nothing to do, and
    // its refusal would prove nothing.
    edit.ReplaceSel(L"");  // a step to undo, before it turns read-only
    edit.SetReadOnly(true);
    PutOnClipboard(L"pasted");
    // Selects all of the text, so that a cut or clear that was wrongly let through would show.
    edit.SetSel(0, -1);
    for (const MessageId command : {msg::kCut, msg::kPaste, msg::kClear, msg::kUndo})
        Send(edit.Handle(), command);
    EXPECT_EQ(edit.Handle().Text(), L"xed");
    EXPECT_EQ(Clipboard(), L"pasted") << "cut refused: nothing copied either";
    Send(edit.Handle(), msg::kCopy);
    EXPECT_EQ(Clipboard(), L"xed");
}

TEST_F(EditCommandsTest, AClipboardHeldByAnotherWindowLeavesTheTextAsItIs)
{
    EditBox edit;
    ASSERT_TRUE(edit.Bind(Make(kEditClass, 33, 0, L"keep")));
    // The parent holds the clipboard open, so neither command can open it. Cut must then keep the
    // selection: erasing text it could not copy would lose it.
    ASSERT_TRUE(OpenClipboard(m_parent));
    edit.SetSel(0, -1);
    Send(edit.Handle(), msg::kCut);
    Send(edit.Handle(), msg::kPaste);
    CloseClipboard();
    EXPECT_EQ(edit.Handle().Text(), L"keep");
    EXPECT_TRUE(Commands().empty());
}

}  // namespace
}  // namespace host::test
