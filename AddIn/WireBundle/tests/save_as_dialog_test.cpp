// The general build's project list and save-as dialog as the user runs them: the .pr2 projects
// by name (up to the last dot) under the default prompt, "未設定" without a drawing frame, a name
// picked from the list, and empty or outside names refused.
#include "AddIn/WireBundle/common/dialogs/save_as_dialog.h"

#include "AddIn/WireBundle/common/dialogs/project_list_dialog.h"
#include "AddIn/WireBundle/tests/wirebundle_fixture.h"

#include "host/ui/transcript.h"
#include "host/ui/window_render.h"

#include <fstream>
#include <functional>

namespace {

namespace fs = std::filesystem;
namespace list_ids = wirebundle::project_list_ids;
namespace save_ids = wirebundle::save_as_ids;

class SaveAs : public wirebundle_test::WireBundleFixture {
protected:
    void SetUp() override
    {
        // The base goes first, since Storage() lies under the folder it provides.
        WireBundleFixture::SetUp();
        fs::create_directories(Storage());
        // The name a.b.c.pr2 tells cutting at the last dot (a.b.c) from cutting at the first (a).
        for (const char* file : {"a.b.c.pr2", "plain.pr2"})
            std::ofstream(Storage() / file) << "1|IV|||\r\n";
    }
    fs::path Storage() const { return Folder() / "storage"; }
    // Runs a modal dialog, taking one step each time a dialog waits for input.
    static int Run(host::Dialog& dialog, std::vector<std::function<void(host::Dialog&)>> steps)
    {
        // Shared by nested dialogs: when one dialog opens another, the inner one's wait takes the
        // next step. Steps are therefore listed in the order in which the dialogs come to wait,
        // whichever dialog that is.
        std::size_t next = 0;
        host::SetModalDialogWaitHook([&](host::Dialog& shown) {
            // The index moves on before the step's body runs, so a wait that arises inside a step
            // can't run the same step again. Once the steps are used up, further waits do nothing.
            if (next < steps.size())
                steps[next++](shown);
        });
        const int result = dialog.RunModal();
        // The hook holds references to this function's locals, so it has to be removed before they
        // go out of scope.
        host::SetModalDialogWaitHook({});
        return result;
    }
    // Events are taken from the queue in the order pushed, so a step can queue a click together
    // with the answer to the message box that the click brings up.
    static void Queue(host::InputEvent event) { host::InputQueue::Get().Push(std::move(event)); }
    static host::InputEvent Click(int window, int control)
    {
        return host::UiAction{.windowId = window, .controlId = control};
    }
};

TEST_F(SaveAs, TheGeneralListShowsTheProjectsUnderTheDefaultPrompt)
{
    CProjList list(wirebundle::BuildKind::General, L"", Storage(), nullptr);
    EXPECT_EQ(Run(list, {[&](host::Dialog&) {
                      EXPECT_EQ(list.Item(list_ids::kGeneralPrompt).Text(),
                                wirebundle::kPickProjectPrompt);
                      // The rows are indexed next, so a wrong count ends the step here.
                      ASSERT_EQ(list.List().Count(), 2);
                      EXPECT_EQ(list.List().ItemText(0, 0), L"a.b.c");
                      EXPECT_EQ(host::RenderWindowToPng(
                                    list.Handle(), host::PathToText(Folder() / "general-list.png")),
                                host::Status::Ok);
                      // OK without a selection must leave the list open. Had it closed the dialog,
                      // RunModal would return kIdOk and not the kIdCancel expected below.
                      Queue(Click(list_ids::kGeneralResource, host::kIdOk));  // nothing chosen
                      Queue(Click(list_ids::kGeneralResource, host::kIdCancel));
                  }}),
              host::kIdCancel);
    // Both arguments differ from the first list: a given prompt replaces the default one, and an
    // empty storage path has to give an empty list.
    CProjList unset(wirebundle::BuildKind::General,
                    L"削除するプロジェクトを選択し［OK］ボタンを押して下さい。", L"", nullptr);
    (void)Run(unset, {[&](host::Dialog&) {
                  EXPECT_EQ(unset.List().Count(), 0) << "no storage folder: an empty list";
                  EXPECT_EQ(unset.Item(list_ids::kGeneralPrompt).Text(),
                            L"削除するプロジェクトを選択し［OK］ボタンを押して下さい。");
              }});
}

TEST_F(SaveAs, WithoutAFrameTheDrawingProjectIsUnsetAndANameIsPickedFromTheList)
{
    CSaveAsDlg dialog(L"", host::PathToText(Storage()), nullptr);
    // Three waits are scripted: the save-as dialog, the project list that its browse button opens,
    // and the save-as dialog again with the picked name.
    const int result = Run(
        dialog, {[&](host::Dialog&) {
                     EXPECT_EQ(dialog.Item(save_ids::kDrawingProject).Text(), L"未設定");
                     EXPECT_EQ(host::RenderWindowToPng(dialog.Handle(),
                                                       host::PathToText(Folder() / "save-as.png")),
                               host::Status::Ok);
                     // The name is still empty, so this OK raises the first message box; the
                     // answer queued after it closes that box.
                     Queue(Click(save_ids::kResource, host::kIdOk));  // empty: refused
                     Queue(host::MessageBoxAnswer{host::kIdOk});
                     Queue(host::UiAction{.windowId = save_ids::kResource,
                                          .controlId = save_ids::kName,
                                          .verb = host::UiVerb::Set,
                                          .value = std::wstring(L"..")});
                     // The name \"..\" would lead to the parent of the storage folder. Its refusal
                     // raises the second box.
                     Queue(Click(save_ids::kResource, host::kIdOk));  // outside the folder: refused
                     Queue(host::MessageBoxAnswer{host::kIdOk});
                     Queue(Click(save_ids::kResource, save_ids::kBrowse));
                 },
                 [&](host::Dialog& list) {
                     // The wait hook hands over a plain Dialog, so the cast also proves that
                     // browse opened the project list.
                     auto* projects = dynamic_cast<CProjList*>(&list);
                     // A failed ASSERT leaves just this lambda; the test body goes on.
                     ASSERT_NE(projects, nullptr);
                     (void)projects->List().SetItemState(1, host::kListStateSelected,
                                                         host::kListStateSelected);
                     // Row 1 was selected above. The list holds a.b.c at 0 and plain at 1, which
                     // is where the final name comes from.
                     Queue(Click(list_ids::kGeneralResource, host::kIdOk));
                 },
                 [&](host::Dialog&) { Queue(Click(save_ids::kResource, host::kIdOk)); }});
    EXPECT_EQ(result, host::kIdOk);
    EXPECT_EQ(dialog.Name(), L"plain");
    const auto& boxes = host::Transcript::Get().MessageBoxes();
    // One box for the empty name and one for \"..\"; a third would mean that the picked name was
    // refused too.
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, L"ﾌﾟﾛｼﾞｪｸﾄ名を入力して下さい。");
}

}  // namespace
