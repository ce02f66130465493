// _AttrEdit loaded as the host loads it: Enter or Escape at the selection ends the command, 決定
// brings the selection prompt back and 終了 ends it; beside the real Tarvo.arx the tables are read
// from its settings, without it the editor opens with its warning and finds nothing.
#include "AddIn/KXRVMAttrEdit/dialogs/attr_edit_template.h"
#include "AddIn/KXRVMAttrEdit/tests/attr_edit_fixture.h"

#include "host/ui/input_queue.h"

namespace {

namespace ids = kxattredit::edit_ids;
using kxattredit_test::Item;

class AttrEditCommand : public kxattredit_test::AttrEditFixture {
protected:
    void LoadEditor() { ASSERT_TRUE(LoadAddIn(kxaddin_test::AddInModule("KXRVMAttrEdit"))); }
    // Runs the command on the queued input; the number of selections it took, each of which
    // opens the editor.
    int RunEditor()
    {
        const std::string printed = Run(L"KXRVM_AttrEdit");
        int selections = 0;
        for (std::size_t at = printed.find(" picked"); at != std::string::npos;
             at = printed.find(" picked", at + 1))
            ++selections;
        return selections;
    }
    static void Push(host::InputEvent event) { host::InputQueue::Get().Push(std::move(event)); }
    static host::InputEvent Pick(host::ObjectId id)
    {
        return host::PickByHandle{{id.GetHandle().ToText()}};
    }
    static host::InputEvent Ui(int control, host::UiVerb verb,
                               std::variant<std::monostate, int, std::wstring> value = {})
    {
        return host::UiAction{.windowCaption = L"属性編集",
                              .controlId = control,
                              .verb = verb,
                              .value = std::move(value)};
    }
};

TEST_F(AttrEditCommand, EnterOrEscapeAtTheSelectionEndsTheCommand)
{
    LoadEditor();
    (void)Block({Item(L"S120")});
    for (host::InputEvent end :
         {host::InputEvent(host::EnterKey{}), host::InputEvent(host::EscapeKey{})}) {
        Push(end);
        EXPECT_EQ(RunEditor(), 0);
        EXPECT_TRUE(host::InputQueue::Get().IsEmpty());
    }
}

TEST_F(AttrEditCommand, AfterDecidingThePromptReturnsAndQuittingEndsIt)
{
    LoadTarvo();
    LoadEditor();
    const host::ObjectId block = Block({Item(L"S120", L"200")});
    Push(Pick(block));
    Push(host::EnterKey{});
    Push(Ui(ids::kRowValueEdit, host::UiVerb::Set, std::wstring(L"300")));
    Push(Ui(host::kIdOk, host::UiVerb::Click));
    Push(host::MessageBoxAnswer{host::kIdOk});
    Push(Pick(block));
    Push(host::EnterKey{});
    Push(Ui(ids::kRowValueEdit, host::UiVerb::Set, std::wstring(L"400")));
    Push(Ui(host::kIdCancel, host::UiVerb::Click));
    EXPECT_EQ(RunEditor(), 2);
    EXPECT_TRUE(host::InputQueue::Get().IsEmpty());
    EXPECT_EQ(Record(block)[1], Item(L"S120", L"300"));
    EXPECT_TRUE(host::Transcript::Get().MessageBoxes().size() == 1) << "the question only";
}

TEST_F(AttrEditCommand, WithoutTarvoTheEditorWarnsThatTheTablesAreMissing)
{
    LoadEditor();
    const host::ObjectId block = Block({Item(L"S120", L"200")});
    Push(Pick(block));
    Push(host::EnterKey{});
    Push(host::MessageBoxAnswer{host::kIdOk});
    Push(Ui(host::kIdCancel, host::UiVerb::Click));
    EXPECT_EQ(RunEditor(), 1);
    const auto& boxes = host::Transcript::Get().MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, L"属性IDﾀｲﾄﾙ・ﾊﾟﾗﾒｰﾀ情報を正しく読み込めませんでした。　");
    EXPECT_EQ(boxes[0].icon, host::MessageBoxIcon::Warning);
}

}  // namespace
