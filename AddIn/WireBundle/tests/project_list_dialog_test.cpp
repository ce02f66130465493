// The customer build's project list as the user runs it: the projects with their dates, OK and
// copy only with one row, a copy onto a taken name re-asking with the name kept, and the deletes,
// the current project asked about twice.
#include "AddIn/WireBundle/common/dialogs/project_list_dialog.h"

#include "AddIn/WireBundle/common/dialogs/new_project_dialog.h"
#include "AddIn/WireBundle/common/files/pattern_project.h"
#include "AddIn/WireBundle/tests/wirebundle_fixture.h"

#include "host/base/profile.h"
#include "host/ui/header_bar.h"
#include "host/ui/list_view.h"
#include "host/ui/message.h"
#include "host/ui/transcript.h"
#include "host/ui/window_render.h"

#include <functional>

namespace {

namespace fs = std::filesystem;
namespace list_ids = wirebundle::project_list_ids;

// The tests drive the real dialog through Run(), which waits until it is up, and through queued
// events that name the window they are meant for. What happened is then read from the files on
// disk and from the recorded message boxes.
class ProjectList : public wirebundle_test::WireBundleFixture {
protected:
    void SetUp() override
    {
        WireBundleFixture::SetUp();
        fs::create_directories(Projects());
        // delta is written after gamma, so the order of creation differs from the name order the
        // list shows. Row numbers in the tests follow the names: 0 alpha, 1 beta, 2 delta, 3
        // gamma.
        for (const wchar_t* name : {L"alpha", L"beta", L"gamma", L"delta"})
            ASSERT_TRUE(wirebundle::WritePatternProject(Projects(), name, {{L"A", true, 0, {}}},
                                                        1'600'000'000)
                            .ok);
    }
    fs::path Projects() const { return Folder() / "projects"; }
    bool Exists(const wchar_t* name) const
    {
        return fs::exists(wirebundle::PatternProjectPath(Projects(), name));
    }
    // Runs the list: once it is up, selects the rows given and does what act says.
    int Run(CProjList& dialog, const std::vector<int>& rows, const std::function<void()>& act)
    {
        bool first = true;
        host::SetModalDialogWaitHook([&](host::Dialog& shown) {
            // The hook is not tied to one dialog, so the address check passes over others, such as
            // the name dialog that a copy opens. The flag keeps the selection and the script from
            // running again on a later call for the list.
            if (!first || &shown != &dialog)
                return;
            first = false;
            // State and mask name just the selected bit, so a row is added to the selection and
            // the rows chosen before it stay selected.
            for (int row : rows)
                (void)dialog.List().SetItemState(row, host::kListStateSelected,
                                                 host::kListStateSelected);
            act();
        });
        const int result = dialog.RunModal();
        // The hook refers to locals and parameters of this call and must not outlive it.
        host::SetModalDialogWaitHook({});
        return result;
    }
    static void Queue(host::InputEvent event) { host::InputQueue::Get().Push(std::move(event)); }
    static host::InputEvent Click(int window, int control)
    {
        return host::UiAction{.windowId = window, .controlId = control};
    }
    // Gives the box texts in the order they are held in the transcript, so a test can compare the
    // whole sequence and notice a box too many.
    static std::vector<std::wstring> Boxes()
    {
        std::vector<std::wstring> texts;
        for (const auto& box : host::Transcript::Get().MessageBoxes())
            texts.push_back(box.text);
        return texts;
    }
};

TEST_F(ProjectList, OkTakesExactlyOneRow)
{
    // The second argument is the name of the current project; empty means that there is none, so
    // no delete would ask twice.
    CProjList dialog(wirebundle::BuildKind::Customer, L"", Projects(), nullptr);
    EXPECT_EQ(Run(dialog, {0, 1},
                  [&] {
                      EXPECT_EQ(dialog.List().Count(), 4);
                      EXPECT_EQ(dialog.List().ItemText(0, 1),
                                wirebundle::ProjectTimeText(1'600'000'000));
                      EXPECT_EQ(host::RenderWindowToPng(dialog.Handle(),
                                                        host::PathToText(Folder() / "list.png")),
                                host::Status::Ok);
                      Queue(Click(list_ids::kResource, host::kIdOk));      // two rows: nothing
                      Queue(Click(list_ids::kResource, list_ids::kCopy));  // two rows: nothing
                      // Cancel ends the run, and its result is what proves the point: had OK been
                      // accepted with two rows selected, RunModal would have returned kIdOk.
                      Queue(Click(list_ids::kResource, host::kIdCancel));
                  }),
              host::kIdCancel);
    // A fresh dialog, since the first one has been closed and its two rows would still be part of
    // that run.
    CProjList one(wirebundle::BuildKind::Customer, L"", Projects(), nullptr);
    EXPECT_EQ(Run(one, {2}, [&] { Queue(Click(list_ids::kResource, host::kIdOk)); }), host::kIdOk);
    EXPECT_EQ(one.Result(), L"delta") << "rows in name order: alpha, beta, delta, gamma";
}

TEST_F(ProjectList, ACopyOntoATakenNameReAsksAndKeepsTheCreationDate)
{
    CProjList dialog(wirebundle::BuildKind::Customer, L"", Projects(), nullptr);
    (void)Run(dialog, {0}, [&] {
        // These events carry the name dialog's ids, not the list's, because the text goes into the
        // window that the copy button opens.
        const auto typed = [](const wchar_t* name) {
            return host::UiAction{.windowId = wirebundle::new_project_ids::kResource,
                                  .controlId = wirebundle::new_project_ids::kName,
                                  .verb = host::UiVerb::Set,
                                  .value = std::wstring(name)};
        };
        // The events follow the windows as they appear: copy opens the name dialog, beta is taken
        // and brings a message box, the answer leads back to the name, "copied" is accepted, and
        // Cancel then closes the list. An event out of turn would name a window that is not up.
        Queue(Click(list_ids::kResource, list_ids::kCopy));
        Queue(typed(L"beta"));
        Queue(Click(wirebundle::new_project_ids::kResource, host::kIdOk));
        Queue(host::MessageBoxAnswer{host::kIdOk});
        Queue(typed(L"copied"));
        Queue(Click(wirebundle::new_project_ids::kResource, host::kIdOk));
        Queue(Click(list_ids::kResource, host::kIdCancel));
    });
    // One box in all: the taken name was refused once and the second name went through without a
    // question.
    EXPECT_EQ(Boxes(), (std::vector<std::wstring>{L"同名のプロジェクトが既に存在します。"}));
    ASSERT_TRUE(Exists(L"copied"));
    const fs::path copy = wirebundle::PatternProjectPath(Projects(), L"copied");
    EXPECT_EQ(host::ReadProfileString(copy, L"PROJECT", L"CREATEDATE", L""),
              wirebundle::ProjectTimeText(1'600'000'000));
    // With "<missing>" as the default, an empty result means that the key is there without a
    // value.
    EXPECT_EQ(host::ReadProfileString(copy, L"PROJECT", L"UPDATEDATE", L"<missing>"), L"");
}

TEST_F(ProjectList, DeletesTakeTheSelectedRowsAndAskTwiceForTheCurrentProject)
{
    // beta is the current project, and the rows 0, 1 and 3 are alpha, beta and gamma.
    CProjList dialog(wirebundle::BuildKind::Customer, L"beta", Projects(), nullptr);
    (void)Run(dialog, {0, 1, 3}, [&] {
        Queue(Click(list_ids::kResource, list_ids::kDelete));
        Queue(host::MessageBoxAnswer{host::kIdYes});  // delete the selected ones
        Queue(host::MessageBoxAnswer{host::kIdNo});   // but keep the current one
        Queue(Click(list_ids::kResource, host::kIdCancel));
    });
    EXPECT_FALSE(Exists(L"alpha"));
    EXPECT_TRUE(Exists(L"beta"));
    EXPECT_TRUE(Exists(L"delta")) << "not selected";
    // gamma comes after beta in the list, so the No spares beta alone and does not break off the
    // remaining deletes.
    EXPECT_FALSE(Exists(L"gamma"));
    // One question covers the whole selection and a second one covers the current project; alpha
    // and gamma are not asked about singly. The count must hold before the second text is indexed.
    ASSERT_EQ(Boxes().size(), 2u);
    EXPECT_EQ(Boxes()[1], L"[beta]は現在表示中のプロジェクトです。\n本当に削除しますか？");
}

TEST_F(ProjectList, HeaderClicksSortDescendingThenAscending)
{
    CProjList dialog(wirebundle::BuildKind::Customer, L"", Projects(), nullptr);
    std::vector<std::wstring> first, second;
    // Reads the name column from top to bottom as the list holds it at that moment, so it has to
    // be called right after a click.
    const auto names = [&] {
        std::vector<std::wstring> column;
        for (int row = 0; row < dialog.List().Count(); ++row)
            column.push_back(dialog.List().ItemText(row, 0));
        return column;
    };
    (void)Run(dialog, {}, [&] {
        // The header click is sent as a notification and not queued. Send returns once the dialog
        // has handled it, so the order can be read on the next line, and the structure on the
        // stack lives long enough.
        host::ListViewNotify note{};
        note.header.from = dialog.List().Handle();
        note.header.code = host::notify::kListColumnClick;
        note.subItem = 0;
        (void)host::Send(dialog.Handle(), host::msg::kNotify, list_ids::kList,
                         host::LParamFromPointer(&note));
        first = names();
        (void)host::Send(dialog.Handle(), host::msg::kNotify, list_ids::kList,
                         host::LParamFromPointer(&note));
        second = names();
    });
    // The list opens in ascending order, so the first click on the name column already reverses it
    // and the second one restores it.
    EXPECT_EQ(first, (std::vector<std::wstring>{L"gamma", L"delta", L"beta", L"alpha"}));
    EXPECT_EQ(second, (std::vector<std::wstring>{L"alpha", L"beta", L"delta", L"gamma"}));
}

TEST_F(ProjectList, AFolderWithoutProjectsSaysSo)
{
    // The folder "none" is never created, so the four projects from SetUp stay out of view and the
    // list has nothing to show.
    CProjList dialog(wirebundle::BuildKind::Customer, L"", Folder() / "none", nullptr);
    (void)Run(dialog, {}, [&] { Queue(Click(list_ids::kResource, host::kIdCancel)); });
    EXPECT_EQ(Boxes(), (std::vector<std::wstring>{L"プロジェクトは存在しません。"}));
}

}  // namespace
