// The text-size dialog from the button 詳: the stored values as shown, writing both keys as typed
// only when a number changed, Cancel, a text that is not a number refused with the field's range,
// a settings file that cannot be written told, and the written file read back by Python.
#include "AddIn/KXOKikiNo/ui/detail_dialog.h"

#include "AddIn/KXOKikiNo/tests/panel_fixture.h"

#include "host/base/profile.h"
#include "host/ui/transcript.h"

#include <cstdlib>
#include <fstream>

namespace {

namespace ids = okikino::main_ids;
namespace did = okikino::detail_ids;
namespace fs = std::filesystem;

// Drives the modal dialog from inside its own wait: the actions are queued by a hook once the
// dialog is up, because the click that opens it returns only after it has closed.
class DetailDialog : public okikino_test::PanelFixture {
protected:
    // One queued action, addressed to the text-size dialog by its caption; a click leaves the
    // value empty.
    static host::UiAction OnDetail(int id, host::UiVerb verb,
                                   std::variant<std::monostate, int, std::wstring> value = {})
    {
        return {.windowCaption = L"文字サイズ設定", .controlId = id, .verb = verb,
                .value = std::move(value)};
    }
    // 詳 with the actions queued for the modal dialog; the texts it showed first.
    std::pair<std::wstring, std::wstring> RunDetail(std::vector<host::UiAction> actions)
    {
        std::pair<std::wstring, std::wstring> shown;
        // The hook must be set before the click. It captures the two locals by reference, so it is
        // also taken off again before they go out of scope.
        host::SetModalDialogWaitHook([&shown, &actions](host::Dialog& dialog) {
            // Taken before any action is queued, so the pair holds the texts as opened; a later
            // wait finds it filled and leaves it alone.
            if (shown.first.empty())
                shown = {dialog.Item(did::kHeight).Text(), dialog.Item(did::kWidth).Text()};
            for (auto& action : actions)
                host::InputQueue::Get().Push(action);
            // The hook can run more than once for one dialog; an emptied list keeps the actions
            // from being queued twice.
            actions.clear();
        });
        Act(ids::kDetail, host::UiVerb::Click);
        host::SetModalDialogWaitHook({});
        return shown;
    }
    // The default "<missing>" tells an absent key from one stored with an empty value.
    std::wstring Stored(const wchar_t* key) const
    {
        return host::ReadProfileString(ConfigFile(), L"機器番号設定", key, L"<missing>");
    }
};

TEST(ShownSizeText, ShortestGeneralForm)
{
    EXPECT_EQ(okikino::ShownSizeText(L"3.50", L"3"), L"3.5");
    EXPECT_EQ(okikino::ShownSizeText(L"2", L"3"), L"2");
    // With nothing stored the default is taken, and it is shortened as well: "1.0" becomes "1".
    EXPECT_EQ(okikino::ShownSizeText(L"", L"1.0"), L"1");
    // Blanks around the number are accepted, while an empty text or a letter after the digits is
    // not.
    EXPECT_TRUE(okikino::IsNumberText(L" 4.0 "));
    EXPECT_FALSE(okikino::IsNumberText(L"abc"));
    EXPECT_FALSE(okikino::IsNumberText(L"4x"));
    EXPECT_FALSE(okikino::IsNumberText(L""));
}

TEST_F(DetailDialog, ShowsTheStoredValuesAndAnEmptyWidthAsOne)
{
    WriteConfig(L"3.50", L"");
    EXPECT_DOUBLE_EQ(Dialog().m_widthFactor, 0.8) << "the panel-number dialog's empty width";
    const auto shown = RunDetail({OnDetail(host::kIdCancel, host::UiVerb::Click)});
    EXPECT_EQ(shown.first, L"3.5");
    EXPECT_EQ(shown.second, L"1") << "while this dialog shows 1";
}

// The comparison is by number, not by text. 3.0 against the stored 3 leaves the file as it was, so
// the width keeps its "0.80"; 4.00 is a real change and writes both keys from the boxes, which
// turns the width into "0.8".
TEST_F(DetailDialog, EqualNumbersWriteNothingAChangeWritesBothAsTyped)
{
    WriteConfig(L"3", L"0.80");
    (void)RunDetail({OnDetail(did::kHeight, host::UiVerb::Set, std::wstring(L"3.0")),
                     OnDetail(host::kIdOk, host::UiVerb::Click)});
    EXPECT_EQ(Stored(L"文字高さ"), L"3") << "3 and 3.0 are equal";
    EXPECT_EQ(Stored(L"縦横比"), L"0.80");
    (void)RunDetail({OnDetail(did::kHeight, host::UiVerb::Set, std::wstring(L"4.00")),
                     OnDetail(host::kIdOk, host::UiVerb::Click)});
    EXPECT_EQ(Stored(L"文字高さ"), L"4.00");
    EXPECT_EQ(Stored(L"縦横比"), L"0.8") << "the width factor as the dialog showed it";
    EXPECT_DOUBLE_EQ(Dialog().m_textHeight, 4.0);
    // Both keys read back by an independent reader.
    const std::string script =
        "import configparser,sys\n"
        "c=configparser.ConfigParser()\n"
        "c.read(sys.argv[1],encoding='cp932')\n"
        "s=c['機器番号設定']\n"
        "sys.exit(0 if (s['文字高さ'],s['縦横比'])==('4.00','0.8') else 1)\n";
    // The script exits with 0 only when both values match as text, so "4.0" in place of "4.00"
    // would fail.
    const fs::path scriptFile = Folder() / "read_config.py";
    std::ofstream(scriptFile, std::ios::binary) << script;
    const std::string command =
        "/usr/bin/python3 '" + scriptFile.string() + "' '" + ConfigFile().string() + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
}

// The typed 9 reaches neither place: the file and the panel-number dialog both stay at 3.5.
TEST_F(DetailDialog, CancelChangesNeitherTheFileNorTheDialog)
{
    (void)RunDetail({OnDetail(did::kHeight, host::UiVerb::Set, std::wstring(L"9")),
                     OnDetail(host::kIdCancel, host::UiVerb::Click)});
    EXPECT_EQ(Stored(L"文字高さ"), L"3.5");
    EXPECT_DOUBLE_EQ(Dialog().m_textHeight, 3.5);
}

// All four actions go to one dialog: the first OK is refused with a box, the corrected 5 is typed
// into the same field, and the second OK closes it.
TEST_F(DetailDialog, ATextThatIsNotANumberIsRefusedAndTheDialogStaysOpen)
{
    // Cleared so that the count below holds only the boxes of this run.
    host::Transcript::Get().Clear();
    (void)RunDetail({OnDetail(did::kHeight, host::UiVerb::Set, std::wstring(L"abc")),
                     OnDetail(host::kIdOk, host::UiVerb::Click),
                     OnDetail(did::kHeight, host::UiVerb::Set, std::wstring(L"5")),
                     OnDetail(host::kIdOk, host::UiVerb::Click)});
    const auto& boxes = host::Transcript::Get().MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, L"0.01 から 10000 の数値を入力してください。");
    EXPECT_EQ(Stored(L"文字高さ"), L"5") << "the second OK of the same dialog wrote";
    EXPECT_DOUBLE_EQ(Dialog().m_textHeight, 5.0);
}

TEST_F(DetailDialog, ASettingsFileThatCannotBeWrittenIsToldAndTheValuesStillCount)
{
    // The file has to go first, since a folder cannot be created at a path where a file stands;
    // with the folder there the write fails.
    fs::remove(ConfigFile());
    fs::create_directories(ConfigFile());  // a folder where the file should be
    host::Transcript::Get().Clear();
    const auto shown = RunDetail({OnDetail(did::kHeight, host::UiVerb::Set, std::wstring(L"6")),
                                  OnDetail(host::kIdOk, host::UiVerb::Click)});
    EXPECT_EQ(shown.first, L"3") << "nothing stored: the default";
    const auto& boxes = host::Transcript::Get().MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, L"設定ファイルに書き込めません。\nC:\\kx\\System\\KxConfig.ini");
    // The failed write does not undo the input: the panel-number dialog goes on with 6.
    EXPECT_DOUBLE_EQ(Dialog().m_textHeight, 6.0);
}

}  // namespace
