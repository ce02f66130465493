/*
 * Runs the file output dialog against a private folder and checks what it shows, what it returns
 * and what it keeps for the next time. Run installs a hook that, at the dialog's first wait, notes
 * the marked options and queues the given clicks, then copies the choice once the dialog has
 * ended. The kept values are a small file of three lines: kind, separator and output class. OK
 * writes it and Cancel leaves it alone, so a second Run in a test starts from what the first one
 * left.
 */
#include "AddIn/KXOStdInfo/ui/file_out_dialog.h"

#include "AddIn/KXOStdInfo/tests/stdinfo_fixture.h"

#include "host/ui/button.h"
#include "host/ui/combo_box.h"

#include <fstream>
#include <sstream>

namespace kxostd_test {
namespace {

namespace ids = kxostd::fileout_ids;

// What the dialog showed as it opened: the marked options and the selected class.
struct Shown {
    std::vector<int> marked;
    std::wstring selectedClass;
};

class FileOutDialogTest : public StdInfoFixture {
protected:
    void SetUp() override
    {
        StdInfoFixture::SetUp();
        fs::create_directories(StdFolder());
        // The class list is copied out of the test data so that the kept values are written next
        // to the copy and not into the shared data.
        fs::copy_file(fs::path(KX_TEST_DATA_DIR) / "stdinfo" / "Addin" / fs::u8path("標準図") /
                          fs::u8path("出力区分.txt"),
                      StdFolder() / fs::u8path("出力区分.txt"));
    }
    fs::path StdFolder() const { return Folder() / "sys" / "Addin" / fs::u8path("標準図"); }
    fs::path LastValues() const { return StdFolder() / fs::u8path("ファイル出力前回値.dat"); }
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // dialog reads it.
    void WriteLastValues(const char* text) const { std::ofstream(LastValues()) << text; }
    std::string LastValuesText() const
    {
        // Binary, so that line ends and the two bytes of 材 are compared as they are stored.
        std::ifstream in(LastValues(), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Runs the dialog; once it waits, notes what it shows and clicks the controls in order.
    int Run(std::vector<int> clicks, Shown* shown = nullptr)
    {
        bool first = true;
        host::SetModalDialogWaitHook([&](host::Dialog& dialog) {
            if (!first)
                return;
            first = false;
            if (shown) {
                for (int id : {ids::kKindTakeoff, ids::kKindSummary, ids::kKindCodes, ids::kComma,
                               ids::kBar, ids::kTab}) {
                    auto* b =
                        dynamic_cast<host::Button*>(host::Window::FromHandle(dialog.Item(id)));
                    // An option must be visible as well as checked to count as shown.
                    if (b && b->Check() == host::kChecked && dialog.Item(id).IsVisible())
                        shown->marked.push_back(id);
                }
                auto* list = dynamic_cast<host::ComboBox*>(
                    host::Window::FromHandle(dialog.Item(ids::kOutputClass)));
                ASSERT_NE(list, nullptr);
                shown->selectedClass = list->ItemText(list->Selection());
            }
            // Queued, not applied at once; the list must end with OK or Cancel or the dialog would
            // keep waiting.
            for (int id : clicks)
                host::InputQueue::Get().Push(
                    host::UiAction{.windowId = ids::kResource, .controlId = id});
        });
        CFileOutDlg dialog(host::PathToText(StdFolder()), nullptr);
        const int result = dialog.RunModal();
        // The hook refers to locals of Run and must not outlive them.
        host::SetModalDialogWaitHook({});
        choice = dialog.m_choice;
        return result;
    }
    kxostd::OutputChoice choice;
};

TEST_F(FileOutDialogTest, FirstUseMarksTakeoffAndTabAndTheFirstClass)
{
    Shown shown;
    ASSERT_EQ(Run({host::kIdOk}, &shown), host::kIdOk);
    EXPECT_EQ(shown.marked, (std::vector<int>{ids::kKindTakeoff, ids::kTab}));
    EXPECT_EQ(shown.selectedClass, L"A材");
    EXPECT_EQ(choice.kind, 0);
    EXPECT_EQ(choice.separator, 2);
    EXPECT_EQ(choice.outputClass, L"A材");
    // Kind 0 is takeoff and separator 2 the tab, written together with the first class.
    EXPECT_EQ(LastValuesText(), "0\n2\nA\x8d\xde\n");
}

TEST_F(FileOutDialogTest, KeptValuesAreMarkedAndKindsOutsideTheShownOptionsReturnAsTheyAre)
{
    struct Case {
        const char* file;
        std::vector<int> marked;
        int kind;
        int separator;
    };
    const Case cases[] = {
        {"1\n0\nB\x8d\xde\n", {ids::kKindSummary, ids::kComma}, 1, 0},
        {"2\n1\nB\x8d\xde\n", {ids::kBar}, 2, 1},
        {"7\n2\nB\x8d\xde\n", {ids::kTab}, 7, 2},
        {"1\n", {ids::kKindSummary, ids::kTab}, 1, 2},  // a missing separator line: tab
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        WriteLastValues(c.file);
        Shown shown;
        ASSERT_EQ(Run({host::kIdOk}, &shown), host::kIdOk);
        EXPECT_EQ(shown.marked, c.marked);
        EXPECT_EQ(choice.kind, c.kind);
        EXPECT_EQ(choice.separator, c.separator);
    }
}

TEST_F(FileOutDialogTest, KeptClassIsSelectedAndAnUnknownOneShowsTheFirst)
{
    // The small b still finds B材, so case does not matter in the comparison.
    WriteLastValues("1\n0\nb\x8d\xde\n");
    Shown shown;
    ASSERT_EQ(Run({host::kIdCancel}, &shown), host::kIdCancel);
    EXPECT_EQ(shown.selectedClass, L"B材");
    WriteLastValues("1\n0\nC\n");
    Shown other;
    ASSERT_EQ(Run({host::kIdCancel}, &other), host::kIdCancel);
    EXPECT_EQ(other.selectedClass, L"A材");
}

TEST_F(FileOutDialogTest, ASeparatorClickKeepsTheKindAndCancelLeavesTheFile)
{
    WriteLastValues("1\n2\nB\x8d\xde\n");
    ASSERT_EQ(Run({ids::kComma, host::kIdCancel}), host::kIdCancel);
    EXPECT_EQ(LastValuesText(), "1\n2\nB\x8d\xde\n");

    // Starts from the unchanged file: only the separator goes from 2 to 0, while kind 1 and the
    // class stay.
    ASSERT_EQ(Run({ids::kComma, host::kIdOk}), host::kIdOk);
    EXPECT_EQ(choice.kind, 1);
    EXPECT_EQ(choice.separator, 0);
    EXPECT_EQ(LastValuesText(), "1\n0\nB\x8d\xde\n");
}

}  // namespace
}  // namespace kxostd_test
