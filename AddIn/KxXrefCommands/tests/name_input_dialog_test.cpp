// The name-input dialog run as the user runs it: taken names refused with the message, names
// the layer-set file could not give back refused, the initial text and Enter accepted.
#include "AddIn/KxXrefCommands/ui/name_input_dialog.h"

#include "AddIn/KxXrefCommands/tests/xref_fixture.h"

#include "host/ui/input_queue.h"
#include "host/ui/window_render.h"

namespace {

using kxxref_test::XrefFixture;
namespace name_ids = kxxref::input_ids;

// RunModal does not return until the dialog is closed, so each case queues its typing, clicks and
// message box answers first, in the order the dialog will use them. Run then gives the answer and
// the text, and the transcript shows which messages came up.
class NameInputDialog : public XrefFixture {
protected:
    static void Queue(host::InputEvent event) { host::InputQueue::Get().Push(std::move(event)); }
    static void Type(const std::wstring& text)
    {
        // The target is given by ids instead of a window handle, so the action can be queued
        // before the dialog exists. Set replaces the whole text.
        Queue(host::UiAction{.windowId = name_ids::kResource,
                             .controlId = name_ids::kName,
                             .verb = host::UiVerb::Set,
                             .value = text});
    }
    static void Click(int control)
    {
        Queue(host::UiAction{.windowId = name_ids::kResource, .controlId = control});
    }
    static std::vector<std::wstring> MessageTexts()
    {
        std::vector<std::wstring> texts;
        for (const auto& box : host::Transcript::Get().MessageBoxes())
            texts.push_back(box.text);
        return texts;
    }
    // Runs a dialog with taken names "A" and "B"; its answer and result.
    static std::pair<int, std::wstring> Run(const std::wstring& initial = L"")
    {
        XrefInputDlg dialog;
        dialog.SetCaption(L"グループ名入力");
        dialog.SetInitialText(initial);
        // The caption, initial text and taken names have to be in place before RunModal starts.
        dialog.AddTakenNames({L"A", L"B"});
        const int answer = dialog.RunModal();
        return {answer, dialog.Result()};
    }
};

TEST_F(NameInputDialog, ATakenNameIsRefusedWithTheMessageAndAnotherCaseIsAccepted)
{
    const std::wstring picture = host::PathToText(Folder() / "name_input.png");
    // Called while the dialog waits for input, here once the queued "A", OK and message box answer
    // are used up. It checks the state after the refusal and queues the second attempt.
    host::SetModalDialogWaitHook([&picture](host::Dialog& dialog) {
        host::SetModalDialogWaitHook({});
        EXPECT_EQ(host::RenderWindowToPng(dialog.Handle(), picture), host::Status::Ok);
        EXPECT_EQ(dialog.Handle().Text(), L"グループ名入力");
        EXPECT_EQ(dialog.Item(name_ids::kName).Text(), L"A") << "the refused text stays";
        // Differs from the taken "A" in case alone and is accepted, so names are compared
        // case-sensitively.
        Type(L"a");
        Click(name_ids::kOk);
    });
    Type(L"A");
    Click(name_ids::kOk);
    // Answers the message box that the refused OK opens; it must follow that click in the queue.
    Queue(host::MessageBoxAnswer{host::kIdOk});
    const auto [answer, result] = Run();
    // Takes the hook out even if the dialog never waited, so it cannot run in a later case.
    host::SetModalDialogWaitHook({});
    EXPECT_EQ(answer, host::kIdOk);
    EXPECT_EQ(result, L"a");
    EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{kxxref::kNameTakenMessage});
    EXPECT_TRUE(fs::file_size(Folder() / "name_input.png") > 0);
}

TEST_F(NameInputDialog, NamesTheFileCannotGiveBackAreRefused)
{
    // The bar separates fields in the file and outer spaces are trimmed on reading, so such names
    // would come back changed. A tab and a leading quote are refused as well.
    for (const wchar_t* name : {L"a|b", L"x\ty", L"\"q", L" e "}) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(name)));
        // Cleared for each name, so exactly one message per name can be checked.
        host::Transcript::Get().Clear();
        Type(name);
        Click(name_ids::kOk);
        Queue(host::MessageBoxAnswer{host::kIdOk});
        // A refusal leaves the dialog open, so this click is what ends the run.
        Click(name_ids::kCancel);
        const auto [answer, result] = Run();
        EXPECT_EQ(answer, host::kIdCancel);
        EXPECT_EQ(result, L"");
        EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{kxxref::kNameUnusableMessage});
    }
}

TEST_F(NameInputDialog, TheUnchangedInitialTextAndEnterConfirm)
{
    Click(name_ids::kOk);
    EXPECT_EQ(Run(L"建築"), std::make_pair(host::kIdOk, std::wstring(L"建築")));
    Type(L"設備");
    Queue(host::KeyPress{.virtualKey = 0x0D});  // Enter
    EXPECT_EQ(Run(), std::make_pair(host::kIdOk, std::wstring(L"設備")));
    Queue(host::KeyPress{.virtualKey = 0x1B});  // Escape
    // Cancelling gives an empty result, not the initial "x".
    EXPECT_EQ(Run(L"x"), std::make_pair(host::kIdCancel, std::wstring()));
    Click(name_ids::kOk);
    EXPECT_EQ(Run(L""), std::make_pair(host::kIdOk, std::wstring())) << "empty is the caller's";
    // Covers all four runs above: none of them, not even the empty name, brought up a message.
    EXPECT_TRUE(MessageTexts().empty());
}

}  // namespace
