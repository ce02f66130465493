// The stamp palette's text registration: rows deleted by the button or the Delete key, moves that
// need exactly one row, and the prompt that refuses an empty text and adds nothing on cancel.
#include "AddIn/WireMark/stamp/text_dialogs.h"

#include "AddIn/WireMark/tests/wire_mark_fixture.h"

#include "host/ui/input_queue.h"
#include "host/ui/messages.h"
#include "host/ui/pump.h"
#include "host/ui/transcript.h"

namespace {

using namespace wiremark::text_dialogs;

// The cases share one modeless dialog with five texts and either call its commands directly or
// send the messages that trigger them. After a change both the dialog's texts and the rows of its
// list are checked, since the two have to agree. Commands that open the prompt read their input
// from the queue, so the actions must be pushed before the command is called. The transcript is
// emptied only in SetUp, so the warning counts add up over a case.
constexpr wchar_t kOneRowWarning[] = L"１つだけ選択をしてから、ボタンを押してください。";
constexpr int kKeyDelete = 0x2E;

class TextDialogsTest : public wiremark_test::WireMarkFixture {
protected:
    void SetUp() override
    {
        WireMarkFixture::SetUp();
        host::Transcript::Get().Clear();
        // The texts are set before the window is created, and the list is expected to show them
        // from the start. If creation fails, the ASSERT in SetUp keeps the test body from running.
        m_dialog.SetTexts({L"t0", L"t1", L"t2", L"t3", L"t4"});
        ASSERT_TRUE(m_dialog.CreateModeless());
    }
    void TearDown() override
    {
        // The dialog is a member and outlives TearDown, so its window is destroyed here, while the
        // host's process state has not yet been reset. A window that was never created or is
        // already gone is skipped.
        if (m_dialog.Handle().Exists())
            (void)m_dialog.Handle().Destroy();
        host::InputQueue::Get().Clear();
        WireMarkFixture::TearDown();
    }
    // Replaces the selection rather than adding to it: index -1 addresses every row, so all are
    // cleared first, and Select({}) leaves nothing selected.
    void Select(std::initializer_list<int> rows)
    {
        CListCtrlExt& list = m_dialog.List();
        (void)list.SetItemState(-1, 0, host::kListStateSelected);
        for (const int row : rows)
            (void)list.SetItemState(row, host::kListStateSelected, host::kListStateSelected);
    }
    host::StringList Shown()
    {
        host::StringList rows;
        for (int row = 0; row < m_dialog.List().Count(); ++row)
            rows.push_back(m_dialog.List().ItemText(row, 0));
        return rows;
    }
    static std::size_t Warnings(const wchar_t* text)
    {
        std::size_t count = 0;
        // A comparison adds 0 or 1, so only boxes with exactly this text are counted.
        for (const host::MessageBoxRecord& box : host::Transcript::Get().MessageBoxes())
            count += box.text == text;
        return count;
    }
    CCharDlg m_dialog;
};

TEST_F(TextDialogsTest, TheDeleteButtonRemovesTheSelectedTexts)
{
    EXPECT_EQ(Shown(), (host::StringList{L"t0", L"t1", L"t2", L"t3", L"t4"}));
    // The rows are not adjacent on purpose: once row 1 is gone, t3 has moved from row 3 to row 2,
    // and a deletion still using the old index 3 would remove t4 instead.
    Select({1, 3});
    m_dialog.DeleteSelected();
    EXPECT_EQ(m_dialog.Texts(), (host::StringList{L"t0", L"t2", L"t4"}));
    EXPECT_EQ(Shown(), m_dialog.Texts());
    Select({});
    m_dialog.DeleteSelected();
    EXPECT_EQ(m_dialog.Texts().size(), 3u) << "nothing selected, nothing removed";
}

TEST_F(TextDialogsTest, TheDeleteKeyLeavesTheTextsTheListShows)
{
    Select({0, 4});
    (void)host::Send(m_dialog.List().Handle(), host::msg::kKeyDown, kKeyDelete);
    EXPECT_EQ(m_dialog.Texts(), (host::StringList{L"t1", L"t2", L"t3"}));
    EXPECT_EQ(Shown(), m_dialog.Texts());
}

TEST_F(TextDialogsTest, MovesNeedExactlyOneRowAndStopAtTheEnds)
{
    // Two selected rows give the first warning and leave the order untouched.
    Select({1, 2});
    m_dialog.Move(-1);
    EXPECT_EQ(Warnings(kOneRowWarning), 1u);
    EXPECT_EQ(m_dialog.Texts(), (host::StringList{L"t0", L"t1", L"t2", L"t3", L"t4"}));
    Select({2});
    m_dialog.Move(-1);
    EXPECT_EQ(m_dialog.Texts(), (host::StringList{L"t0", L"t2", L"t1", L"t3", L"t4"}));
    EXPECT_EQ(Shown(), m_dialog.Texts());
    // Row 2 has moved up to row 1, and the selection must go with the text, so that a repeated
    // move takes the same text further.
    std::vector<int> selected;
    EXPECT_EQ(m_dialog.List().GetSelected(selected), 1);
    EXPECT_EQ(selected.front(), 1) << "the moved row stays selected";
    // Moving the last row down changes nothing and gives no warning either: the count of 2 at the
    // end is made up of the two-row move and the edit without a selection.
    Select({4});
    m_dialog.Move(1);
    EXPECT_EQ(m_dialog.Texts().back(), L"t4") << "the last row goes no further down";
    Select({});
    m_dialog.EditSelected();
    EXPECT_EQ(Warnings(kOneRowWarning), 2u) << "editing needs one row too";
}

TEST_F(TextDialogsTest, ThePromptRefusesAnEmptyTextAndACancelAddsNothing)
{
    auto& queue = host::InputQueue::Get();
    // A single AddText call uses up both actions: OK on the empty field brings the warning and
    // leaves the prompt open, and Cancel then closes it.
    queue.Push(host::UiAction{.windowId = kPromptResource, .controlId = host::kIdOk});
    queue.Push(host::UiAction{.windowId = kPromptResource, .controlId = host::kIdCancel});
    m_dialog.AddText();
    EXPECT_EQ(Warnings(L"入力してから「OK」ボタンを押してください。"), 1u);
    EXPECT_EQ(m_dialog.Texts().size(), 5u);
    queue.Push(host::UiAction{.windowId = kPromptResource,
                              .controlId = kPromptEdit,
                              .verb = host::UiVerb::Set,
                              .value = std::wstring(L"EM")});
    queue.Push(host::UiAction{.windowId = kPromptResource, .controlId = host::kIdOk});
    m_dialog.AddText();
    EXPECT_EQ(m_dialog.Texts().back(), L"EM");
    EXPECT_EQ(Shown().back(), L"EM");
}

TEST_F(TextDialogsTest, ADoubleClickEditsTheSelectedTextInPlace)
{
    Select({2});
    auto& queue = host::InputQueue::Get();
    queue.Push(host::UiAction{.windowId = kPromptResource,
                              .controlId = kPromptEdit,
                              .verb = host::UiVerb::Set,
                              .value = std::wstring(L"照明")});
    queue.Push(host::UiAction{.windowId = kPromptResource, .controlId = host::kIdOk});
    // Send returns only after the message has been handled, so the prompt has already run and the
    // new text can be checked at once.
    EXPECT_EQ(host::Send(m_dialog.Handle(), kxcomn::kListDoubleClickMessage, 0, 0), 1);
    EXPECT_EQ(m_dialog.Texts()[2], L"照明");
    EXPECT_EQ(Shown()[2], L"照明");
}

}  // namespace
