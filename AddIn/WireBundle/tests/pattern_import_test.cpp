// The customer build's pattern import as the user runs it: the rows of the chosen project's
// pattern listed (a row of ONRACK 0 alone still a row), the chosen rows handed over last first or
// all in order, and a project without patterns emptying the combo and the list.
#include "AddIn/WireBundle/common/dialogs/pattern_import_dialog.h"
#include "AddIn/WireBundle/tests/wirebundle_fixture.h"

#include "host/ui/combo_box.h"
#include "host/ui/message.h"
#include "host/ui/window_render.h"

#include <fstream>
#include <functional>

namespace {

namespace fs = std::filesystem;
namespace import_ids = wirebundle::import_ids;

// Writes two project files for each test and drives the modal dialog from inside its wait for
// input, since RunModal does not return until the dialog ends.
class PatternImport : public wirebundle_test::WireBundleFixture {
protected:
    void SetUp() override
    {
        // The base set-up goes first because Projects() is built on the base fixture's Folder().
        WireBundleFixture::SetUp();
        fs::create_directories(Projects());
        // The temporary stream closes at the end of this statement, so the file is complete before
        // a test reads it. The name P occurs twice, and the tests expect the rows of PATTERN-001.
        // Row 6 has only HSIZE4, which does not count as content, so reading stops there and P has
        // five rows.
        std::ofstream(Projects() / "a.tpr")
            << "[PROJECT]\nNAME=a\nPATTERN-001=P\nPATTERN-002=Q\nPATTERN-003=P\n"
               "[PATTERN-001]\nKOUJI-001=k1\nKEITOU-001=s1\nONRACK-001=1\n"
               "ONRACK-002=0\n"
               "KOUJI-003=k3\nONRACK-003=2\nMEMO-003=m3\n"
               "KOUJI-004=k4\nKOUJI-005=k5\n"
               "HSIZE4-006=only the fourth size\n"
               "KOUJI-007=never reached\n"
               "[PATTERN-002]\nKOUJI-001=q1\n"
               "[PATTERN-003]\nKOUJI-001=the second P\n";
        std::ofstream(Projects() / "b.tpr") << "[PROJECT]\nNAME=b\n";
    }
    fs::path Projects() const { return Folder() / "projects"; }
    // Runs the dialog, taking one step each time it waits for input.
    int Run(CInsDataDlg& dialog, std::vector<std::function<void()>> steps)
    {
        // The hook captures next and steps by reference, so both must outlive RunModal. Waits
        // after the last step do nothing, which is why the last step of a test queues the OK that
        // closes the dialog.
        std::size_t next = 0;
        host::SetModalDialogWaitHook([&](host::Dialog&) {
            // The index moves on before the step's body runs, so a wait caused by the step itself
            // would not start the same step again.
            if (next < steps.size())
                steps[next++]();
        });
        const int result = dialog.RunModal();
        // The hook refers to locals of this method and has to be removed before they go out of
        // scope.
        host::SetModalDialogWaitHook({});
        return result;
    }
    static void Queue(host::InputEvent event) { host::InputQueue::Get().Push(std::move(event)); }
    static host::InputEvent Ok()
    {
        return host::UiAction{.windowId = import_ids::kResource, .controlId = host::kIdOk};
    }
    // Reduces rows to their first cells, which are enough to tell the order. Each row needs at
    // least one cell, as row[0] is not checked.
    static host::StringList Firsts(const std::vector<host::StringList>& rows)
    {
        host::StringList firsts;
        for (const host::StringList& row : rows)
            firsts.push_back(row[0]);
        return firsts;
    }
};

TEST_F(PatternImport, ThePatternsRowsAreListedAsStored)
{
    const auto rows = wirebundle::PatternRowsForImport(Projects(), L"a", L"P");
    ASSERT_EQ(rows.size(), 5u) << "a row of the fourth size alone ends the pattern";
    // Each row has eight cells: KOUJI comes first, KEITOU second, the ONRACK mark at index 6 and
    // MEMO at index 7.
    EXPECT_EQ(rows[0], (host::StringList{L"k1", L"s1", L"", L"", L"", L"", L"○", L""}));
    EXPECT_EQ(rows[1], (host::StringList{L"", L"", L"", L"", L"", L"", L"", L""}))
        << "ONRACK 0 alone is a row, with an empty cell";
    // Of the values in this file only 1 gives the circle; 0 and 2 both leave the cell blank.
    EXPECT_EQ(rows[2][6], L"") << "ONRACK 2 shows nothing";
    EXPECT_EQ(rows[2][7], L"m3");
    // An unknown pattern name gives an empty list, not the rows of another pattern.
    EXPECT_TRUE(wirebundle::PatternRowsForImport(Projects(), L"a", L"none").empty());
}

TEST_F(PatternImport, ChosenRowsGoLastFirstAndNoChoiceTakesAll)
{
    CInsDataDlg chosen(Projects(), nullptr);
    EXPECT_EQ(Run(chosen, {[&] {
                      EXPECT_EQ(chosen.List().Count(), 5);
                      EXPECT_EQ(host::RenderWindowToPng(chosen.Handle(),
                                                        host::PathToText(Folder() / "import.png")),
                                host::Status::Ok);
                      // Rows count from 0, so this selects the row with only ONRACK 0 and the row
                      // of k5.
                      for (int row : {1, 4})
                          (void)chosen.List().SetItemState(row, host::kListStateSelected,
                                                           host::kListStateSelected);
                      Queue(Ok());
                  }}),
              host::kIdOk);
    // The selection 1, 4 comes back as 4, 1: k5 first, then the row whose first cell is blank.
    EXPECT_EQ(Firsts(chosen.Result()), (host::StringList{L"k5", L""}));
    CInsDataDlg all(Projects(), nullptr);
    // Nothing is selected before OK, so all five rows are handed over, this time from top to
    // bottom.
    EXPECT_EQ(Run(all, {[&] { Queue(Ok()); }}), host::kIdOk);
    EXPECT_EQ(Firsts(all.Result()), (host::StringList{L"k1", L"", L"k3", L"k4", L"k5"}));
    // The result outlives the closed dialog until it is emptied explicitly.
    all.EmptyResult();
    EXPECT_TRUE(all.Result().empty());
}

TEST_F(PatternImport, AProjectWithoutPatternsEmptiesTheComboAndTheList)
{
    CInsDataDlg dialog(Projects(), nullptr);
    (void)Run(dialog,
              {[&] {
                   // The dialog opens with the first project and its first pattern already listed,
                   // before any input.
                   EXPECT_EQ(dialog.List().Count(), 5) << "project a, pattern P";
                   // The value is a zero-based index: a is 0 and b is 1. The selection is only
                   // queued here and takes effect after this step returns.
                   Queue(host::UiAction{.windowId = import_ids::kResource,
                                        .controlId = import_ids::kProject,
                                        .verb = host::UiVerb::Select,
                                        .value = 1});
               },
               [&] {
                   // This runs at the next wait, when the project change has been handled, so it
                   // sees the refreshed combo and list.
                   EXPECT_EQ(
                       host::Send(dialog.Item(import_ids::kPattern), host::msg::kComboGetCount), 0);
                   EXPECT_EQ(dialog.List().Count(), 0);
                   EXPECT_EQ(host::RenderWindowToPng(
                                 dialog.Handle(), host::PathToText(Folder() / "import-empty.png")),
                             host::Status::Ok);
                   Queue(Ok());
               }});
    EXPECT_TRUE(dialog.Result().empty()) << "取込 hands over nothing";
}

}  // namespace
