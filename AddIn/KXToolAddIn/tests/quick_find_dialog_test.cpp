// The quick-find dialog: a sample's candidate rows with check boxes, the ticked rows becoming
// condition records on "検索" (a coded attribute by its stored code), and cancel giving none.
#include "AddIn/KXToolAddIn/quickfind/quick_find_dialog.h"

#include "AddIn/KXToolAddIn/tests/tool_fixture.h"
#include "kxcomn/data/settings.h"

#include "host/base/paths.h"
#include "host/base/profile.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"
#include "host/ui/button.h"
#include "host/ui/input_events.h"
#include "host/ui/input_queue.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/window_render.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <utility>

namespace {

namespace fs = std::filesystem;
using kxtool::FindCondition;

// Code and text pairs for S200. The sample in Open carries code 2, and the search test switches
// its row to the text of code 1.
const kxtool::TableRows kFindParameters = {{L"S200", L"1", L"給水"}, {L"S200", L"2", L"排水"}};

// Runs the real dialog modally on one fixed sample. Open installs a wait hook that works on the
// dialog from inside its loop, while Press and Tick queue the input that the loop then takes.
class QuickFindDialogTest : public kxtool_test::ToolFixture {
protected:
    void TearDown() override
    {
        // The hook and the input queue are shared by the whole process, so both are reset before
        // the base fixture is torn down, even when a test ended early.
        host::SetModalDialogWaitHook({});
        host::InputQueue::Get().Clear();
        ToolFixture::TearDown();
    }

    // What is left once the dialog has closed: its result, the recorded conditions and the row
    // titles seen while it was open.
    struct Run {
        int result = 0;
        std::vector<FindCondition> conditions;
        std::vector<std::wstring> titles;
    };
    // Opens the dialog on a pump's rows; once it waits, notes its titles and lets act work on it.
    Run Open(const std::function<void(CQuickFind&)>& act, kxtool::WiringStart wiring = {})
    {
        // Declared before the dialog because the dialog fills run.conditions and the hook writes
        // run.titles.
        Run run;
        // The hook can be called more than once while the dialog waits; this flag lets act run a
        // single time, so its clicks are not queued twice.
        bool acted = false;
        host::SetModalDialogWaitHook([&](host::Dialog& dialog) {
            // A dialog of another type is passed over without setting the flag, so the quick-find
            // dialog still gets its turn.
            auto* find = dynamic_cast<CQuickFind*>(&dialog);
            if (find == nullptr || acted)
                return;
            acted = true;
            // The titles are read before act, so they show the rows as the dialog first filled
            // them.
            for (int i = 0; i < find->List().Count(); ++i)
                run.titles.push_back(find->List().ItemText(i));
            act(*find);
        });
        // Gives four rows: 0 the area, 1 the colour number, 2 S120 and 3 S200. The tests address
        // the rows by these numbers.
        const std::vector<kxtool::FindRow> rows =
            kxtool::FindRows(100.4, 3, {L"S120|40A|0|||1", L"S200|2|9|||1"},
                             {{L"S120", L"口径"}, {L"S200", L"用途"}}, kFindParameters);
        CQuickFind dialog(rows, kFindParameters, run.conditions, std::move(wiring));
        // Returns after the dialog is closed, so act must queue or cause an OK or a Cancel;
        // otherwise the loop goes on waiting.
        run.result = dialog.RunModal();
        // The hook refers to locals of this function and must be gone before they are.
        host::SetModalDialogWaitHook({});
        return run;
    }
    // Queues the click and returns at once; the dialog handles it later, in the order of pushing.
    static void Press(int id)
    {
        host::InputQueue::Get().Push(host::UiAction{
            .windowId = kxtool::kQuickFindDialogId, .controlId = id, .verb = host::UiVerb::Click});
    }
    // Like Press, but sets a check box, with 1 for ticked.
    static void Tick(int id)
    {
        host::InputQueue::Get().Push(host::UiAction{.windowId = kxtool::kQuickFindDialogId,
                                                    .controlId = id,
                                                    .verb = host::UiVerb::Check,
                                                    .value = 1});
    }
};

TEST_F(QuickFindDialogTest, SearchRecordsTheTickedRowsACodedOneByItsCode)
{
    const fs::path picture = m_root / "quick_find.png";
    const Run run = Open([&](CQuickFind& find) {
        CExListCtrl& list = find.List();
        // Rows 0 and 3 are ticked while 1 and 2 stay clear, so the records must skip rows and keep
        // the row order.
        ASSERT_TRUE(list.SetCheck(0, true));
        ASSERT_TRUE(list.SetCheck(3, true));
        ASSERT_TRUE(list.SetItemText(0, kxtool::kFindOp, L"＞"));
        // The cell gets the text the user sees, not a code; the dialog has to find the code for it
        // in kFindParameters.
        ASSERT_TRUE(list.SetItemText(3, kxtool::kFindValue, L"給水"));
        EXPECT_EQ(host::RenderWindowToPng(find.Handle(), host::PathToText(picture)),
                  host::Status::Ok);
        Press(host::kIdOk);
    });
    EXPECT_EQ(run.result, host::kIdOk);
    EXPECT_EQ(run.titles,
              (std::vector<std::wstring>{L"領域、面積", L"■ 色番号", L"口径", L"用途"}));
    // One record for each ticked row. The area 100.4 is compared as 100, and the operator is the
    // one set in the list.
    ASSERT_EQ(run.conditions.size(), 2u);
    EXPECT_EQ(run.conditions[0].id, L"$999");
    EXPECT_EQ(run.conditions[0].value, L"100");
    EXPECT_EQ(run.conditions[0].op, L"＞");
    EXPECT_EQ(run.conditions[1].id, L"S200");
    // 給水 has the code 1 in the table, so value holds 1 for the comparison while shown keeps the
    // text.
    EXPECT_EQ(run.conditions[1].value, L"1");
    EXPECT_EQ(run.conditions[1].shown, L"給水");
    EXPECT_TRUE(fs::is_regular_file(picture));
}

TEST_F(QuickFindDialogTest, CancelAndSearchWithNothingTickedRecordNothing)
{
    // A row is ticked before Cancel, so the empty result comes from the cancel and not from a lack
    // of ticks.
    const Run cancelled = Open([](CQuickFind& find) {
        (void)find.List().SetCheck(2, true);
        Press(host::kIdCancel);
    });
    EXPECT_EQ(cancelled.result, host::kIdCancel);
    EXPECT_TRUE(cancelled.conditions.empty());
    // OK with no tick still closes the dialog with kIdOk; callers cannot take that result to mean
    // there are conditions.
    const Run none = Open([](CQuickFind&) { Press(host::kIdOk); });
    EXPECT_EQ(none.result, host::kIdOk);
    EXPECT_TRUE(none.conditions.empty());
}

// With the pick-up option a sample's wire-count mark opens the lower part with its text and
// symbol; the ticked wiring conditions follow the rows' records, the text in upper case.
TEST_F(QuickFindDialogTest, PickUpAddsTheTickedWiringConditions)
{
    namespace ids = kxtool::find_ids;
    const fs::path picture = m_root / "quick_find_pickup.png";
    bool expanded = false;
    // Pick-up is on, followed by the sample's text, its symbol, the line types on offer and the
    // sample's own line type.
    const kxtool::WiringStart wiring{true, L"2.0sq", L"3本", {L"CONTINUOUS", L"HIDDEN"}, L"HIDDEN"};
    const Run run = Open(
        [&](CQuickFind& find) {
            // Read inside the hook, while the dialog exists, and checked after it has closed.
            expanded = find.Expanded();
            EXPECT_EQ(host::RenderWindowToPng(find.Handle(), host::PathToText(picture)),
                      host::Status::Ok);
            // The symbol box is left unticked, so two conditions are expected although the sample
            // has a symbol as well. The ticks are queued before OK and so are handled first.
            Tick(ids::kUseText);
            Tick(ids::kUseLineType);
            Press(host::kIdOk);
        },
        wiring);
    EXPECT_TRUE(expanded);
    EXPECT_EQ(run.result, host::kIdOk);
    // No list row is ticked, so the wiring conditions stand alone. The text 2.0sq is recorded as
    // 2.0SQ with 含む, a partial match, and the line type with ＝.
    ASSERT_EQ(run.conditions.size(), 2u);
    EXPECT_EQ(run.conditions[0].id, L"$996");
    EXPECT_EQ(run.conditions[0].value, L"2.0SQ");
    EXPECT_EQ(run.conditions[0].op, L"含む");
    EXPECT_EQ(run.conditions[1].id, L"$995");
    EXPECT_EQ(run.conditions[1].value, L"HIDDEN");
    EXPECT_EQ(run.conditions[1].op, L"＝");
    EXPECT_TRUE(fs::is_regular_file(picture));
}

TEST_F(QuickFindDialogTest, TheArrowFoldsTheLowerPartAndWithoutPickUpItIsHidden)
{
    namespace ids = kxtool::find_ids;
    // Holds the state before and after the arrow is pressed.
    std::vector<bool> states;
    const Run folded = Open(
        [&](CQuickFind& find) {
            // The lower part starts open because the sample has the symbol 3本, even with an empty
            // text. The arrow's command is then sent directly, not queued, so its effect can be
            // read on the next line.
            states.push_back(find.Expanded());
            (void)host::Send(find.Item(ids::kToggle).Parent(), host::msg::kCommand,
                             host::MakeWParam(ids::kToggle, 0),
                             static_cast<host::LParam>(find.Item(ids::kToggle).Value()));
            states.push_back(find.Expanded());
            Press(host::kIdCancel);
        },
        {true, L"", L"3本", {}, L""});
    EXPECT_EQ(states, (std::vector<bool>{true, false}));
    EXPECT_TRUE(folded.conditions.empty());

    bool hidden = false;
    // No wiring start is given, so the default applies: the text box must be hidden as well as the
    // part folded.
    const Run plain = Open([&](CQuickFind& find) {
        hidden = !find.Item(ids::kUseText).IsVisible() && !find.Expanded();
        Press(host::kIdOk);
    });
    EXPECT_TRUE(hidden);
    EXPECT_TRUE(plain.conditions.empty());
}

// A sample's symbol found in the symbol folder shows as its picture on the symbol button; one
// the folder lacks leaves the button with its name only.
TEST_F(QuickFindDialogTest, TheSymbolButtonShowsTheSymbolsPicture)
{
    namespace ids = kxtool::find_ids;
    // The symbol folder is 配線条数 below the system folder, which main.ini names. The folder, the
    // setting and the drawing must all be in place before the dialog opens.
    const fs::path folder = m_root / "System" / host::ToPath(L"配線条数");
    fs::create_directories(folder);
    const fs::path mainFile = m_root / "main.ini";
    ASSERT_TRUE(host::WriteProfileString(mainFile, L"環境設定", L"ｼｽﾃﾑ",
                                         host::PathToText(m_root / "System")));
    KxComn_SetIniFile(host::PathToText(mainFile).c_str());
    {
        // A database of its own, so the symbol is drawn without touching the current document; the
        // scope ends it before the dialogs run.
        host::Database db = host::Database::CreateDefault();
        auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
        // A single diagonal stroke, 150 wide and 260 high, is enough to make a picture.
        auto stroke =
            std::make_unique<host::Line>(host::Point3d(-75, -130, 0), host::Point3d(75, 130, 0));
        (void)stroke->SetLayer(L"1");
        ASSERT_TRUE(space->AppendEntity(std::move(stroke)));
        // Model space is closed before the write, so the file is made from a database with nothing
        // open for write.
        space.Close();
        ASSERT_TRUE(host::dxf::Write(db, folder / "J3.dxf"));
    }
    const fs::path picture = m_root / "quick_find_symbol.png";
    // For each symbol, the button's text and whether it has a picture.
    std::vector<std::pair<std::wstring, bool>> shown;
    // J3 has the drawing written above and J9 has none, so the two runs differ by the file alone.
    for (const wchar_t* symbol : {L"J3", L"J9"}) {
        (void)Open(
            [&](CQuickFind& find) {
                host::Button button;
                // The local wrapper is attached to the dialog's existing button and released again
                // by Unbind before the dialog goes on.
                ASSERT_TRUE(button.Bind(find.Item(ids::kSymbol)));
                shown.emplace_back(button.Handle().Text(), button.Image() != host::kNoIcon);
                button.Unbind();
                // True in the first run, so the rendered picture is the one with J3's symbol.
                if (shown.size() == 1)
                    EXPECT_EQ(host::RenderWindowToPng(find.Handle(), host::PathToText(picture)),
                              host::Status::Ok);
                Press(host::kIdCancel);
            },
            {true, L"EM", symbol, {}, L""});
    }
    // The setting is global and names a file below this test's folder, so it is cleared for the
    // tests that follow.
    KxComn_SetIniFile(L"");
    EXPECT_EQ(shown, (std::vector<std::pair<std::wstring, bool>>{{L"J3", true}, {L"J9", false}}));
    // Making the picture must leave no temporary drawing in the symbol folder.
    EXPECT_FALSE(fs::exists(folder / "tmp.dxf"));
}

}  // namespace
