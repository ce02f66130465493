// The symbol registration through its dialog and the name input: the drawing saved under the
// confirmed name, the sort-order file appended in its own encoding unless the name is there,
// nothing saved for an empty or cancelled name, the maintenance opened from its button; and an
// independent reader's look at what a registration wrote.
#include "AddIn/WireMark/symbols/registration_dialog.h"

#include "AddIn/WireMark/symbols/maintenance_dialog.h"
#include "AddIn/WireMark/symbols/symbol_name_dialog.h"
#include "AddIn/WireMark/tests/wire_mark_fixture.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/ui/input_queue.h"
#include "host/ui/transcript.h"

#include <cstdlib>
#include <vector>

namespace {

namespace fs = std::filesystem;
namespace reg = wiremark::registration;

// Runs the registration dialog on a small drawing held in memory and then looks at the files in
// the symbol folder and at the message boxes shown. Input is queued before the dialog starts, and
// the dialogs take it from one shared queue, so the order of the pushes is the order of the user's
// steps. When the queue runs dry, an open dialog ends as cancelled. The last test hands the
// written files to an external script instead of reading them with the program's own code.
class RegistrationDialogTest : public wiremark_test::WireMarkFixture {
protected:
    void SetUp() override
    {
        WireMarkFixture::SetUp();
        auto space = symbol.OpenForWrite<host::BlockRecord>(symbol.ModelSpaceId());
        ASSERT_TRUE(space);
        // Three slanted lines, from (0,-3)-(3,3) to (4,-3)-(7,3). The external check at the end
        // counts them in the saved drawing.
        for (int i = 0; i < 3; ++i)
            ASSERT_TRUE(space->AppendEntity(std::make_unique<host::Line>(
                host::Point3d{2.0 * i, -3, 0}, host::Point3d{2.0 * i + 3, 3, 0})));
        host::Transcript::Get().Clear();
    }
    void TearDown() override
    {
        // The maintenance test's hook refers to a local variable of that test, so it has to be
        // gone before any other dialog runs.
        host::SetModalDialogWaitHook({});
        host::InputQueue::Get().Clear();
        WireMarkFixture::TearDown();
    }
    fs::path SortFile() const { return SymbolFolder() / host::ToPath(L"ソート順定義.csv"); }

    // 登録 pressed, the name typed into the name input and its OK (or Cancel) pressed.
    // The name input opens only for a generated name; answers go to the message boxes after it.
    int Register(const std::wstring& generated, const std::wstring& typed, bool confirm = true,
                 std::vector<int> answers = {})
    {
        // Starting from an empty queue lets a test call this twice without old input reaching the
        // second dialog.
        auto& queue = host::InputQueue::Get();
        queue.Clear();
        queue.Push(host::UiAction{.windowId = reg::kResource, .controlId = reg::kRegister});
        cUserEntoryDlg dialog;
        dialog.SetSymbol(&symbol, generated);
        // Without a generated name the name input does not open, so its events are not queued; the
        // typed name and the confirm flag then play no part.
        if (generated.empty())
            return dialog.RunModal();
        queue.Push(host::UiAction{.windowId = wiremark::kSymbolNameDialogId,
                                  .controlId = wiremark::kSymbolNameEdit,
                                  .verb = host::UiVerb::Set,
                                  .value = typed});
        queue.Push(host::UiAction{.windowId = wiremark::kSymbolNameDialogId,
                                  .controlId = confirm ? host::kIdOk : host::kIdCancel});
        // Pushed last, because a question such as the one about overwriting appears only after the
        // name is confirmed.
        for (int answer : answers)
            queue.Push(host::MessageBoxAnswer{answer});
        return dialog.RunModal();
    }
    std::vector<std::wstring> BoxTexts() const
    {
        std::vector<std::wstring> texts;
        for (const host::MessageBoxRecord& box : host::Transcript::Get().MessageBoxes())
            texts.push_back(box.text);
        return texts;
    }

    // The test framework builds a new fixture object for each test, so each starts with a fresh
    // drawing.
    host::Database symbol = host::Database::CreateDefault();
};

TEST_F(RegistrationDialogTest, SavesTheDrawingAndAppendsTheNameOnce)
{
    WriteBytes(SortFile(), "J2|1\r\nJ3|0\r\n");
    // The generated name is only a proposal: the drawing and the new entry both take the typed
    // "My6".
    EXPECT_EQ(Register(L"J6", L"My6"), host::kIdOk);
    EXPECT_TRUE(fs::is_regular_file(SymbolFolder() / "My6.dxf"));
    // The entry is appended as a line feed, the name and "|1", whatever the file ends with. After
    // a file that already ends in a line break this leaves an empty line in between.
    EXPECT_EQ(ReadBytes(SortFile()), "J2|1\r\nJ3|0\r\n\nMy6|1");

    host::Transcript::Get().Clear();
    // My6.dxf now exists, so the overwrite question comes up. Yes saves the drawing again, but the
    // sort file must stay as it was.
    EXPECT_EQ(Register(L"J6", L"My6", true, {host::kIdYes}), host::kIdOk)
        << "answered Yes to the overwrite question";
    EXPECT_EQ(ReadBytes(SortFile()), "J2|1\r\nJ3|0\r\n\nMy6|1") << "a registered name once";
}

TEST_F(RegistrationDialogTest, AppendsInTheFilesOwnEncodingAndCreatesAMissingFile)
{
    // "記号" in CP932, bytes that are not UTF-8.
    const std::string cp932 = "\x8b\x4c\x8d\x86|1";
    // This content has no final line break, so the leading line feed is what keeps "J6|1" off the
    // existing line. The old bytes must come through unconverted.
    WriteBytes(SortFile(), cp932);
    EXPECT_EQ(Register(L"J6", L"J6"), host::kIdOk);
    EXPECT_EQ(ReadBytes(SortFile()), cp932 + "\nJ6|1");

    fs::remove(SortFile());
    host::Transcript::Get().Clear();
    EXPECT_EQ(Register(L"J7", L"配線7"), host::kIdOk);
    // A newly created file is UTF-8 without a byte order mark, and it too starts with the line
    // feed. The literal is split because "7" directly after \x9a would be read as another hex
    // digit.
    EXPECT_EQ(ReadBytes(SortFile()),
              "\n\xe9\x85\x8d\xe7\xb7\x9a"
              "7|1");
}

TEST_F(RegistrationDialogTest, SavesNothingWithoutAName)
{
    WriteBytes(SortFile(), "J2|1\n");
    struct Case {
        const char* sentence;
        const wchar_t* generated;
        const wchar_t* typed;
        bool confirm;
        std::vector<std::wstring> boxes;
    };
    // Only the missing generated name shows a message. Confirming an empty name and cancelling
    // both end without one.
    const Case cases[] = {
        {"an empty generated name",
         L"",
         L"X",
         true,
         {L"DXF出力用ファイル名の取得に失敗しました。"}},
        {"an empty confirmed name", L"J6", L"", true, {}},
        {"the name input cancelled", L"J6", L"X", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sentence);
        host::Transcript::Get().Clear();
        EXPECT_EQ(Register(c.generated, c.typed, c.confirm), host::kIdCancel);
        EXPECT_EQ(BoxTexts(), c.boxes);
        EXPECT_EQ(ReadBytes(SortFile()), "J2|1\n");
        // The one entry is the sort file itself, so neither a drawing nor a leftover file was
        // created.
        EXPECT_EQ(std::distance(fs::directory_iterator(SymbolFolder()), fs::directory_iterator()),
                  1);
    }
}

TEST_F(RegistrationDialogTest, AnUnwritableSortFileSaysSo)
{
    // A directory under the sort file's name cannot be opened as a file, so saving the order fails
    // whatever rights the test runs with.
    fs::create_directory(SortFile());
    EXPECT_EQ(Register(L"J6", L"J6"), host::kIdCancel);
    const std::vector<std::wstring> boxes = BoxTexts();
    // Calling back() on an empty vector is undefined, so the test stops here if no box was shown.
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back(), L"ソート順定義の保存に失敗しました。");
}

TEST_F(RegistrationDialogTest, TheMaintenanceButtonRunsTheMaintenance)
{
    WriteBytes(SortFile(), "J2|1\n");
    bool shown = false;
    // The hook is called for whichever dialog is waiting. The "or" keeps the flag set once the
    // maintenance dialog has been seen, even when the registration dialog waits again afterwards.
    host::SetModalDialogWaitHook([&](host::Dialog& dialog) {
        shown = shown || dynamic_cast<cMaintenanceDlg*>(&dialog) != nullptr;
    });
    host::InputQueue::Get().Push(
        host::UiAction{.windowId = reg::kResource, .controlId = reg::kMaintenance});
    cUserEntoryDlg dialog;
    dialog.SetSymbol(&symbol, L"J6");
    // Nothing is queued after the button, so both dialogs end by Cancel.
    EXPECT_EQ(dialog.RunModal(), host::kIdCancel);
    EXPECT_TRUE(shown);
}

TEST_F(RegistrationDialogTest, AnIndependentReaderFindsTheDrawingCleanAndTheLastLineRegistered)
{
    // The old last line is CP932 with no line break. The new name therefore has to be written in
    // CP932 and on a line of its own for the script to find it.
    WriteBytes(SortFile(), "J2|1\r\n\x8b\x4c\x8d\x86|0");
    ASSERT_EQ(Register(L"J6", L"新記号"), host::kIdOk);
    const fs::path script = Folder() / "check.py";
    // The stream is a temporary, so the script is flushed and closed at the end of this statement,
    // before Python reads it. The script tries UTF-8 first; the byte 8B cannot start a UTF-8
    // character, so this file is decoded as CP932.
    std::ofstream(script) << R"(import sys, ezdxf
from ezdxf.audit import Auditor
doc = ezdxf.readfile(sys.argv[1])
auditor = doc.audit()
lines = len(doc.modelspace().query('LINE'))
raw = open(sys.argv[2], 'rb').read()
try:
    text = raw.decode('utf-8')
except UnicodeDecodeError:
    text = raw.decode('cp932')
last = text.splitlines()[-1]
print('errors', len(auditor.errors), 'lines', lines, 'last', last == '新記号|1')
)";
    const fs::path out = Folder() / "check.txt";
    // Needs Python at this path with the ezdxf package. The error output goes into the same file,
    // so a failed run shows its traceback in the assertion below.
    const std::string command = "/usr/bin/python3 '" + script.string() + "' '" +
                                (SymbolFolder() / host::ToPath(L"新記号.dxf")).string() + "' '" +
                                SortFile().string() + "' > '" + out.string() + "' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << ReadBytes(out);
    EXPECT_EQ(ReadBytes(out), "errors 0 lines 3 last True\n");
}

}  // namespace
