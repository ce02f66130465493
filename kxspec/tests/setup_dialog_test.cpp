// KxSpecRegister's dialog run in this process on a copy of the sample spec folders: the result
// and message of each start failure, the dialog as it starts in either mode (caption, button
// text, name field, the size labels without the B-size switch), copying another spec, and a
// material editor that cannot start.
#include "kxspec/app/spec_register.h"
#include "kxspec/dialogs/setup_dlg.h"
#include "kxspec/tests/spec_test_support.h"

#include "host/ui/dialog.h"
#include "host/ui/input_queue.h"
#include "host/ui/messages.h"
#include "host/ui/transcript.h"

#include <functional>

namespace kxspec::testing {
namespace {

namespace setupIds = kxspec::setup_dialog;

// Runs the registration dialog in the test process on a scratch copy of the sample folders and
// judges it by its result, the recorded message boxes and the bytes of the spec. SetUp builds the
// copy and points the shared settings at it; a test then damages a file or queues clicks, installs
// a wait hook and starts the registration, which returns once the dialog has ended. Live controls
// are read inside the hook, which copies them into locals checked afterwards. Input queue,
// transcript and hook outlive a single run, so they have to be reset between tests.
class SetUpDialogTest : public SpecTest {
protected:
    void SetUp() override
    {
        SpecTest::SetUp();
        m_root = FreshFolder("setup");
        const fs::path data(KX_SAMPLE_DATA_DIR);
        fs::create_directories(m_root / "System");
        // Without an overwrite option fs::copy fails on a file that already exists, so the scratch
        // folder has to be empty here, also when a test calls SetUp again for each of its cases.
        fs::copy(data / "System" / "スペック", m_root / "System" / "スペック",
                 fs::copy_options::recursive);
        fs::create_directories(m_root / "Parts");
        fs::copy(data / "Parts" / "属性IDパラメータ.csv", m_root / "Parts");
        m_info = m_root / "System" / "スペック" / "Info";
        const fs::path ini = m_root / "main.ini";
        // Both folder settings point into the copy, so a test may damage or delete definitions
        // without touching the sample data.
        WriteCp932(ini, L"[環境設定]\r\nｼｽﾃﾑ=" + Text(m_root / "System") + L"\r\n標準部品=" +
                            Text(m_root / "Parts") + L"\r\n");
        State().settingsFile = Text(ini);
        host::InputQueue::Get().Clear();
        host::Transcript::Get().Clear();
    }
    void TearDown() override
    {
        host::InputQueue::Get().Clear();
        // The hook refers to locals of a test or of Register that are gone by now; a later dialog
        // that still found it installed would use dead variables.
        host::SetModalDialogWaitHook({});
        SpecTest::TearDown();
    }
    // Runs the registration; look sees the dialog once it waits for input.
    int Register(int mode, const wchar_t* name, std::function<void(host::Dialog&)> look = {})
    {
        // Lets look run at the first wait only, and only if the setup dialog is the one waiting:
        // when another dialog waits first, seen is set all the same and look is not called.
        bool seen = false;
        host::SetModalDialogWaitHook([&](host::Dialog& dialog) {
            if (!seen && look && dialog.Template().id == setupIds::kResource)
                look(dialog);
            seen = true;
        });
        return RunRegistration(mode, name, {});
    }
    std::wstring LastBox() const
    {
        // The transcript grows until it is cleared, so this is the newest box since SetUp. With no
        // box the text is empty, and back() is not called on an empty list.
        const auto& boxes = host::Transcript::Get().MessageBoxes();
        return boxes.empty() ? L"" : boxes.back().text;
    }
    fs::path m_root, m_info;
};

TEST_F(SetUpDialogTest, EachStartFailureGivesItsResultAndMessage)
{
    struct Case {
        const char* what;
        std::function<void(const fs::path& info)> spoil;
        int result;
        const wchar_t* message;
    };
    const Case cases[] = {
        {"no size list", [](const fs::path& info) { fs::remove(info / "FromTo.csv"); }, -1,
         L"サイズ情報が取得出来ません。"},
        {"an empty material list",
         [](const fs::path& info) { WriteCp932(info / "Material.csv", L"# none\r\n"); }, -2,
         L"材質情報が取得出来ません。"},
        {"three row and two column definitions",
         [](const fs::path& info) { WriteCp932(info / "PipeRow.odr", L"1\r\n配管|配管|1\r\n"); },
         -3, L"表の行情報または列情報が取得出来ません。"},
        {"eleven tables",
         [](const fs::path& info) {
             // The sample brings two tables of its own; nine more, t0 to t8, make eleven. Each
             // gets its row and its column file, so those counts agree and the number of tables
             // alone causes the -3.
             for (int n = 0; n < 9; ++n) {
                 WriteCp932(info / ("t" + std::to_string(n) + ".odr"), L"1\r\n");
                 WriteCp932(info / ("t" + std::to_string(n) + "Row.odr"), L"1\r\n");
             }
         },
         -3, L"表の行情報または列情報が取得出来ません。"},
        {"three header rows whose spans do not fit",
         [](const fs::path& info) {
             // Asks for three header rows while the first group spans only 1. The definitions
             // still come in pairs, so the start gets past -3 and fails with -4 when the grid is
             // built.
             WriteCp932(info / "Elbow.odr", L"3\r\n品目||1\r\nサイズ||2|0|FromTo\r\n");
         },
         -4, L"表の作成に失敗しました。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The framework has already run SetUp once; running it again replaces the folder spoiled
        // by the previous case and clears the transcript, so LastBox cannot return an older case's
        // message.
        SetUp();
        c.spoil(m_info);
        const std::string spec = ReadBytes(m_info.parent_path() / "STD.spec");
        EXPECT_EQ(Register(1, L"STD"), c.result);
        EXPECT_EQ(LastBox(), c.message);
        EXPECT_EQ(ReadBytes(m_info.parent_path() / "STD.spec"), spec);
    }
}

TEST_F(SetUpDialogTest, EditModeStartsWithTheSpecLoadedAndItsNameLocked)
{
    std::wstring caption, button, name, sizeChoices, lower;
    bool nameEnabled = true;
    EXPECT_EQ(Register(1, L"STD",
                       [&](host::Dialog& dialog) {
                           caption = dialog.Handle().Text();
                           button = dialog.Item(setupIds::kRegister).Text();
                           name = dialog.Item(setupIds::kName).Text();
                           nameEnabled = dialog.Item(setupIds::kName).IsEnabled();
                           auto* grid = dynamic_cast<CObjGridCtrl*>(
                               host::Window::FromHandle(dialog.Item(setupIds::kFirstGrid)));
                           // A failed ASSERT in a lambda leaves the lambda, not the test: the
                           // dialog runs on, and the size checks below then fail on texts that are
                           // still empty.
                           ASSERT_NE(grid, nullptr);
                           sizeChoices = grid->CellOf(1, 1).choiceList;
                           lower = grid->ValueOf(1, 1);
                       }),
              kCancelled);
    EXPECT_EQ(caption, L"スペック登録");
    EXPECT_EQ(button, L"登録");
    EXPECT_EQ(name, L"STD");
    EXPECT_FALSE(nameEnabled);
    // No main plug-in here: the B-size switch is 0 and the first label column is shown.
    EXPECT_EQ(State().bSizeSwitch, 0);
    // Each choice stands between line breaks, so searching with them finds 15A as a whole entry
    // and not inside a longer one. The search for 1/2B omits them and so rules out a partial match
    // too.
    EXPECT_NE(sizeChoices.find(L"\r\n15A\r\n"), std::wstring::npos);
    EXPECT_EQ(sizeChoices.find(L"1/2B"), std::wstring::npos);
    // The spec stores the bare number, FROMTO=15-50; the cell shows the size list's label for 15.
    EXPECT_EQ(lower, L"15A");
}

TEST_F(SetUpDialogTest, ACallersNameReachingAnotherFolderIsNotRead)
{
    // Seen from the spec folder, ../STD leads to System/STD.spec. A readable spec is put exactly
    // there, since otherwise the grid would stay empty merely for want of a file.
    fs::copy(m_info.parent_path() / "STD.spec", m_root / "System" / "STD.spec");
    // Starts as a text the test does not expect, so the empty value checked below proves that the
    // hook did read the grid.
    std::wstring lower = L"?";
    EXPECT_EQ(Register(1, L"../STD",
                       [&](host::Dialog& dialog) {
                           auto* grid = dynamic_cast<CObjGridCtrl*>(
                               host::Window::FromHandle(dialog.Item(setupIds::kFirstGrid)));
                           ASSERT_NE(grid, nullptr);
                           lower = grid->ValueOf(1, 1);
                       }),
              kCancelled);
    EXPECT_EQ(lower, L"");  // the spec beside the spec folder stayed unread
}

TEST_F(SetUpDialogTest, CopyingASpecFillsTheGridsAndLocksTheName)
{
    const std::wstring std = Text(m_info.parent_path() / "STD.spec");
    // The order matters: each click on the copy button is followed by the answer for the file
    // dialog it opens. The first answer, STD.specx, names no existing file and gives a message;
    // the second must still work in the same dialog.
    host::InputQueue::Get().Push(
        host::UiAction{L"", setupIds::kResource, setupIds::kCopy, L"", host::UiVerb::Click, {}});
    host::InputQueue::Get().Push(host::FileDialogAnswer{{std + L"x"}, false});
    host::InputQueue::Get().Push(
        host::UiAction{L"", setupIds::kResource, setupIds::kCopy, L"", host::UiVerb::Click, {}});
    host::InputQueue::Get().Push(host::FileDialogAnswer{{std}, false});
    std::wstring lower, name;
    bool nameEnabled = true;
    // Unlike the hook in Register, this one takes the values anew at every wait, so those of the
    // last wait remain, after both copies.
    host::SetModalDialogWaitHook([&](host::Dialog& dialog) {
        auto* grid = dynamic_cast<CObjGridCtrl*>(
            host::Window::FromHandle(dialog.Item(setupIds::kFirstGrid)));
        if (grid != nullptr)
            lower = grid->ValueOf(1, 1);
        name = dialog.Item(setupIds::kName).Text();
        nameEnabled = dialog.Item(setupIds::kName).IsEnabled();
    });
    EXPECT_EQ(RunRegistration(0, L"NEW", {}), kCancelled);
    const auto& boxes = host::Transcript::Get().MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, L"選択したファイルは存在しません。");
    EXPECT_EQ(lower, L"15A");
    EXPECT_EQ(name, L"NEW");
    EXPECT_FALSE(nameEnabled);
}

// A spec that was not read whole is never written back: registering it is refused, naming the
// file and the line, and the file stays as it was.
TEST_F(SetUpDialogTest, ADamagedSpecIsWarnedOfAndNeverRegisteredOver)
{
    const fs::path spec = m_info.parent_path() / "STD.spec";
    std::string bytes = ReadBytes(spec);
    // Exactly the 12 characters of FROMTO=15-50 are replaced. If the sample no longer held them,
    // find would give npos and replace would throw.
    bytes.replace(bytes.find("FROMTO=15-50"), 12, "FROMTO=nan-50");
    // The temporary stream closes at the end of this statement, so the damaged bytes are on disk
    // before the dialog reads them.
    std::ofstream(spec, std::ios::binary) << bytes;
    host::InputQueue::Get().Push(host::UiAction{
        L"", setupIds::kResource, setupIds::kRegister, L"", host::UiVerb::Click, {}});
    EXPECT_EQ(RunRegistration(1, L"STD", {}), kCancelled);
    const auto& boxes = host::Transcript::Get().MessageBoxes();
    ASSERT_GE(boxes.size(), 2u);
    // The file as the dialog names it, from the spec folder's setting.
    const std::wstring refusal = L"STD.spec: line 4: FROMTO size \"nan\" is no finite number";
    EXPECT_TRUE(boxes.front().text.ends_with(refusal)) << host::ToUtf8(boxes.front().text);
    EXPECT_EQ(host::NormalizePath(boxes.front().text.substr(0, boxes.front().text.find(L": line"))),
              spec);  // on opening
    // Registering repeats the warning given on opening and adds the refusal as a further line; the
    // dialog then stays open until it is cancelled.
    EXPECT_EQ(boxes.back().text,
              boxes.front().text + L"\nスペックを読み込めなかったため、登録できません。");
    EXPECT_EQ(ReadBytes(spec), bytes);
}

TEST_F(SetUpDialogTest, AMaterialEditorThatCannotStartIsReported)
{
    struct Case {
        const char* what;
        std::function<void(const fs::path& info)> spoil;
        const wchar_t* message;
    };
    // Only the material editor stumbles over these files: the setup dialog still opens, and the
    // run ends in kCancelled instead of a negative start result.
    const Case cases[] = {
        {"no attribute defaults",
         [](const fs::path& info) { WriteCp932(info / "AttrDef.csv", L"# none\r\n"); },
         L"属性項目情報が取得出来ません。"},
        {"no route-table template", [](const fs::path& info) { fs::remove(info / "PIPE-RB.csv"); },
         L"配管情報定義ファイルが見つかりません。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        c.spoil(m_info);
        host::InputQueue::Get().Push(host::UiAction{L"", setupIds::kResource,
                                                    setupIds::kEditMaterial, L"",
                                                    host::UiVerb::Click, {}});
        EXPECT_EQ(RunRegistration(1, L"STD", {}), kCancelled);
        EXPECT_EQ(LastBox(), c.message);
    }
}

}  // namespace
}  // namespace kxspec::testing
