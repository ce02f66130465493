// The customer build's name dialog in its modes and the project list's folder and copy, as the
// user meets them: a refused name re-asks with the mode's prompt, a copy keeps the creation date
// and never overwrites.
#include "AddIn/WireBundle/common/dialogs/new_project_dialog.h"
#include "AddIn/WireBundle/common/files/pattern_project.h"
#include "AddIn/WireBundle/common/files/project_list.h"
#include "AddIn/WireBundle/tests/wirebundle_fixture.h"

#include "host/base/profile.h"
#include "host/ui/transcript.h"
#include "host/ui/window_render.h"

#include <fstream>

namespace {

namespace fs = std::filesystem;
namespace ids = wirebundle::new_project_ids;

// The static helpers build the input events that the tests push for the name dialog, so a test
// reads as what a user types and clicks. Projects() is a path alone; a test that needs the folder
// on disk creates it first.
class ProjectDialogs : public wirebundle_test::WireBundleFixture {
protected:
    static host::InputEvent Typed(std::wstring name)
    {
        return host::UiAction{.windowId = ids::kResource,
                              .controlId = ids::kName,
                              .verb = host::UiVerb::Set,
                              .value = std::move(name)};
    }
    static host::InputEvent Ok()
    {
        return host::UiAction{.windowId = ids::kResource, .controlId = host::kIdOk};
    }
    fs::path Projects() const { return Folder() / "projects"; }
};

TEST_F(ProjectDialogs, EachModeHasItsCaptionAndANameOutsideTheFolderIsRefused)
{
    struct Case {
        int mode;
        const wchar_t* caption;
        const wchar_t* prompt;
    };
    const Case cases[] = {
        {0, L"新規プロジェクト", L"プロジェクト名を入力して下さい。"},
        {1, L"新規パターン", L"パターン名を入力して下さい。"},
        {2, L"プロジェクトのコピー", L"プロジェクト名を入力して下さい。"},
        {5, L"パターンの別名保存", L"パターン名を入力して下さい。"},
    };
    // All modes run the same script, and only the caption and the prompt differ.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // The box count below is per mode. Without the clear, boxes kept from the mode before
        // would be counted again, giving 6 for the second mode instead of 3.
        host::Transcript::Get().Clear();
        std::wstring caption;
        const fs::path picture = Folder() / ("name-" + std::to_string(c.mode) + ".png");
        host::SetModalDialogWaitHook([&](host::Dialog& dialog) {
            // The caption doubles as the mark that the script is queued. A further call of the
            // hook for this dialog returns here and does not push the events a second time.
            if (!caption.empty())
                return;
            caption = dialog.Handle().Text();
            EXPECT_EQ(host::RenderWindowToPng(dialog.Handle(), host::PathToText(picture)),
                      host::Status::Ok);
            host::InputQueue& queue = host::InputQueue::Get();
            // Three events per refused name: the text, OK, and the answer that closes the message
            // box. With three names that is nine events, and the good name and its OK make eleven.
            // The order has to follow the dialog's own steps.
            for (const wchar_t* bad : {L"", L"..", L"a\\b"}) {
                queue.Push(Typed(bad));
                queue.Push(Ok());
                queue.Push(host::MessageBoxAnswer{host::kIdOk});
            }
            queue.Push(Typed(L"現場A"));
            queue.Push(Ok());
        });
        CNewProjDlg dialog(c.mode, nullptr);
        EXPECT_EQ(dialog.RunModal(), host::kIdOk);
        // The hook captures caption, picture and c by reference, which end with this loop pass, so
        // it is taken out before they go.
        host::SetModalDialogWaitHook({});
        EXPECT_EQ(caption, c.caption);
        EXPECT_EQ(dialog.Name(), L"現場A");
        const auto& boxes = host::Transcript::Get().MessageBoxes();
        ASSERT_EQ(boxes.size(), 3u) << "each refused name re-asks";
        // The first box belongs to the empty name, the first in the list of refused ones.
        EXPECT_EQ(boxes[0].text, c.prompt);
    }
}

TEST_F(ProjectDialogs, ProjectNamesRunToTheLastDot)
{
    fs::create_directories(Projects());
    // Only the last extension counts: a.b.c.pr2 gives "a.b.c", while x.pr2.bak ends in .bak and is
    // left out like the .tpr file.
    for (const char* file : {"a.b.c.pr2", "plain.pr2", "other.tpr", "x.pr2.bak"})
        std::ofstream(Projects() / file) << "1|IV|||\r\n";
    EXPECT_EQ(wirebundle::ProjectNames(Projects(), L".pr2"),
              (host::StringList{L"a.b.c", L"plain"}));
    EXPECT_TRUE(wirebundle::ProjectNames(Folder() / "missing", L".tpr").empty());
}

TEST_F(ProjectDialogs, ACopyKeepsTheCreationDateAndNeverOverwrites)
{
    fs::create_directories(Projects());
    std::vector<wirebundle::Pattern> patterns = {{L"A", true, 0, {}}};
    ASSERT_TRUE(wirebundle::WritePatternProject(Projects(), L"src", patterns, 1'600'000'000).ok);
    // The second write, 3600 seconds later, gives the source an update date. The empty UPDATEDATE
    // expected in the copy below therefore cannot simply come from a source that never had one.
    ASSERT_TRUE(wirebundle::WritePatternProject(Projects(), L"src", patterns, 1'600'003'600).ok);
    ASSERT_TRUE(wirebundle::CopyPatternProject(Projects(), L"src", L"copy").ok);
    // The default text tells an absent key from an empty one: the copy must hold UPDATEDATE with
    // no value, not lack it.
    const auto read = [&](const wchar_t* project, const wchar_t* key) {
        return host::ReadProfileString(Projects() / (std::wstring(project) + L".tpr"), L"PROJECT",
                                       key, L"<missing>");
    };
    EXPECT_EQ(read(L"copy", L"CREATEDATE"), read(L"src", L"CREATEDATE"));
    EXPECT_EQ(read(L"copy", L"UPDATEDATE"), L"");
    // The target is written by hand with its own NAME, so an overwrite would show in that key as
    // well as in the result.
    std::ofstream(Projects() / "taken.tpr") << "[PROJECT]\nNAME=taken\n";
    const auto refused = wirebundle::CopyPatternProject(Projects(), L"src", L"taken");
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.error, L"プロジェクトのコピーに失敗しました(コード = 80)");
    EXPECT_EQ(read(L"taken", L"NAME"), L"taken") << "not overwritten";
}

}  // namespace
