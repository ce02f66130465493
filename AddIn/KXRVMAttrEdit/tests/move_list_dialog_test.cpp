// The item move dialog on its own (pictured) and opened from the editor: OK without a row and the
// marked item itself are refused with the dialog left open, a double click on "末尾に移動" closes
// it with an empty target, and the editor moves the item where the dialog says.
#include "AddIn/KXRVMAttrEdit/dialogs/move_list_dialog.h"

#include "AddIn/KXRVMAttrEdit/dialogs/attr_edit_dialog.h"
#include "AddIn/KXRVMAttrEdit/dialogs/attr_edit_template.h"
#include "AddIn/KXRVMAttrEdit/tests/attr_edit_fixture.h"

#include "host/ui/input_queue.h"
#include "host/ui/list_view.h"
#include "host/ui/window_render.h"

namespace {

using kxattredit::CMoveList;
using kxattredit_test::IdsOf;
using kxattredit_test::Item;
namespace move_ids = kxattredit::move_ids;

// Keeps the dialog under test in a member, so a test can still read its results, such as
// m_targetId, after the window itself has gone.
class MoveList : public kxattredit_test::AttrEditFixture {
protected:
    void TearDown() override
    {
        // The dialog goes first, while whatever the base fixture set up is still there; the base
        // teardown follows.
        m_dialog.reset();
        AttrEditFixture::TearDown();
    }
    CMoveList& Open()
    {
        m_dialog = std::make_unique<CMoveList>(nullptr);
        // The three vectors are parallel: one index describes one row. Index 1, ordinal 2 with
        // "S401", is the marked item because m_sourceId names the same id.
        m_dialog->m_ordinals = {1, 2, 3};
        m_dialog->m_ids = {L"S120", L"S401", L"SZAI"};
        m_dialog->m_titles = {L"口径", L"取付高さ", L"材質"};
        m_dialog->m_sourceId = L"S401";
        EXPECT_TRUE(m_dialog->CreateModeless());
        return *m_dialog;
    }
    // Carries out the action; the message boxes it showed.
    std::vector<std::wstring> Act(host::UiVerb verb,
                                  std::variant<std::monostate, int, std::wstring> value = {},
                                  int control = move_ids::kList)
    {
        // Clearing the transcript first means that the returned texts belong to this action alone,
        // so an empty result proves that it raised no message.
        host::Transcript::Get().Clear();
        EXPECT_TRUE(m_dialog->ApplyAction({.controlId = control, .verb = verb, .value = value}));
        std::vector<std::wstring> texts;
        for (const auto& box : host::Transcript::Get().MessageBoxes())
            texts.push_back(box.text);
        return texts;
    }
    // Looks at the window, not at m_dialog, which stays set after the dialog has closed.
    bool Ended() const { return !m_dialog->Handle().Exists(); }

    std::unique_ptr<CMoveList> m_dialog;
};

TEST_F(MoveList, OkWithoutARowOrOnTheMarkedItemWarnsAndStaysOpen)
{
    Open();
    host::ListView list;
    ASSERT_TRUE(list.Bind(m_dialog->Item(move_ids::kList)));
    // Three items were given, yet four rows are expected: the dialog adds the end row itself, at
    // index 3.
    EXPECT_EQ(list.Count(), 4);
    EXPECT_EQ(list.ItemText(3, 2), L"末尾に移動");
    EXPECT_EQ(list.ItemText(1, 1), L"S401");
    (void)list.Unbind();
    EXPECT_EQ(
        Act(host::UiVerb::Click, {}, host::kIdOk),
        std::vector<std::wstring>{L"移動先が選択されていません。\n\r移動先を選択してください。"});
    EXPECT_FALSE(Ended());
    (void)Act(host::UiVerb::Select, 1);
    EXPECT_EQ(
        host::RenderWindowToPng(m_dialog->Handle(), host::PathToText(Folder() / "move_list.png")),
        host::Status::Ok);
    // Row 1 is "S401", equal to m_sourceId, so a selection exists but is refused with a different
    // text.
    EXPECT_EQ(Act(host::UiVerb::Click, {}, host::kIdOk),
              std::vector<std::wstring>{L"移動元と同じ項目が選択されています。"});
    EXPECT_FALSE(Ended());
    (void)Act(host::UiVerb::Select, 2);
    EXPECT_TRUE(Act(host::UiVerb::Click, {}, host::kIdOk).empty());
    EXPECT_TRUE(Ended());
    // Row 2 is the third item, and its id is the result.
    EXPECT_EQ(m_dialog->m_targetId, L"SZAI");
}

TEST_F(MoveList, ADoubleClickOnTheEndRowClosesWithAnEmptyTarget)
{
    Open();
    // A value set beforehand shows that the dialog itself writes the empty target; without it an
    // untouched member would pass too.
    m_dialog->m_targetId = L"stale";
    EXPECT_TRUE(Act(host::UiVerb::DoubleClick, 3).empty());
    EXPECT_TRUE(Ended());
    EXPECT_EQ(m_dialog->m_targetId, L"");
}

TEST_F(MoveList, TheEditorMovesTheMarkedItemWhereTheDialogSays)
{
    namespace ids = kxattredit::edit_ids;
    const host::ObjectId block =
        Block({Item(L"A"), Item(L"B"), Item(L"C"), Item(L"D"), Item(L"E")});
    kxattredit::CAttrEditDlg editor({block}, host::PathToText(MainFile()), nullptr);
    ASSERT_TRUE(editor.CreateModeless());
    // Row controls are numbered from a base id, so kRowCheck + 1 is the second row, item B.
    ASSERT_TRUE(editor.ApplyAction(
        {.controlId = ids::kRowCheck + 1, .verb = host::UiVerb::Check, .value = 1}));
    // The move dialog runs modally on the queued choice: the row of ordinal 5, then OK.
    auto& queue = host::InputQueue::Get();
    // Both inputs have to be queued before the click on kMove, because the modal dialog consumes
    // them inside that ApplyAction call. Value 4 is zero-based and selects the fifth row, E.
    queue.Push(host::UiAction{.windowCaption = L"項目移動",
                              .controlId = move_ids::kList,
                              .verb = host::UiVerb::Select,
                              .value = 4});
    queue.Push(host::UiAction{
        .windowCaption = L"項目移動", .controlId = host::kIdOk, .verb = host::UiVerb::Click});
    ASSERT_TRUE(editor.ApplyAction({.controlId = ids::kMove, .verb = host::UiVerb::Click}));
    // B lands in front of the chosen E: A B C D E becomes A C D B E, so B is at index 3 and shows
    // ordinal 4.
    EXPECT_EQ(editor.Item(ids::kRowId + 3).Text(), L"B");
    EXPECT_EQ(editor.Item(ids::kRowOrdinal + 3).Text(), L"4");
    // The check mark must not be set on the row the item has moved to.
    EXPECT_FALSE(host::Send(editor.Item(ids::kRowCheck + 3), host::msg::kButtonGetCheck) == 1);
    // Cancel leaves the order.
    ASSERT_TRUE(
        editor.ApplyAction({.controlId = ids::kRowCheck, .verb = host::UiVerb::Check, .value = 1}));
    // Only a Cancel is queued this time, so the move started for the checked first row must leave
    // A in place.
    queue.Push(host::UiAction{
        .windowCaption = L"項目移動", .controlId = host::kIdCancel, .verb = host::UiVerb::Click});
    ASSERT_TRUE(editor.ApplyAction({.controlId = ids::kMove, .verb = host::UiVerb::Click}));
    EXPECT_EQ(editor.Item(ids::kRowId).Text(), L"A");
    editor.End(host::kIdCancel);
}

}  // namespace
