// Finding parts again: the design manager's search bar through KX_DRAW_MANAGER, favourites and
// KX_PARTS_SPECIAL, the recent-parts bar with its list files, and the main dialog bar's menu.
#include "tarvo/app/history_bar_hooks.h"

#include "route_drawing_fixture.h"
#include "tarvo/app/command_handlers.h"
#include "tarvo/app/document_activation.h"
#include "tarvo/common/chosen_part.h"
#include "tarvo/common/routines/route_part_selection.h"
#include "tarvo/common/windows/design_manager.h"
#include "tarvo/common/windows/palette_registry.h"
#include "tarvo/equipment/drag/placement_history.h"
#include "tarvo/ui/controls/history_bar.h"
#include "tarvo/ui/designmgr/bar_menu.h"
#include "tarvo/ui/designmgr/favourites.h"
#include "tarvo/ui/designmgr/find_bar.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/settings.h"

#include "host/base/modules.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/ui/input_queue.h"
#include "host/ui/menu_kit.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

// The rows have the same shape as the KX_ATTR records that PlacePart writes, with one name in
// both.
constexpr char kPumpTable[] = "SSNM|PUMP-A|1|0|1|1|\nSDNM|PUMP-A|1|0|1|1|\n";

// A small parts library with one favourites category, shared by the tests of the search bar, the
// favourites, the recent parts and the bar menu. The two derived fixtures below rely on these
// folders and settings.
class FindingPartsTest : public RouteDrawingTest {
protected:
    void SetUp() override
    {
        RouteDrawingTest::SetUp();
        // 部品箱=ON is the option that makes the recent-parts bar; the history tests below depend on
        // it.
        UseSettingsText("ﾒﾆｭｰ=C:\\kx\\Menu", "部品箱=ON");
        KxComn_SetIniFile(L"QZMEAEEEE2017.ini");
        // The same word stands here in full-width ポンプ and half-width ﾎﾟﾝﾌﾟ, so one keyword has to
        // find two folders, while 送風機 is there to give a single result.
        for (const char* folder : {"機器/ポンプ", "機器/ﾎﾟﾝﾌﾟ予備", "機器/送風機"})
            fs::create_directories(Installation() / "Parts" / fs::u8path(folder));
        WriteBytes(Installation() / "Parts" / fs::u8path("機器/ポンプ/PUMP-A.csv"), kPumpTable);
        // Favourites are added only to a category whose folder exists, so the test's category is
        // created here.
        fs::create_directories(SystemDir() / fs::u8path("お気に入り/ポンプ類"));
    }
    void TearDown() override
    {
        // Palettes are registered outside the fixture. They go before the base fixture is torn
        // down, so that the next test finds none, and a count of registered palettes starts from
        // nothing.
        DestroyAllPalettes();
        KxComn_SetIniFile(nullptr);
        RouteDrawingTest::TearDown();
    }
    // Calls the command's handler directly, so the command has finished when this returns and its
    // results can be checked at once.
    static void Run(const wchar_t* command) { HandlerOf(command)(); }
    static std::string Bytes(const fs::path& file)
    {
        // Opened as binary so that line ends are compared as they are in the file. A missing file
        // reads as empty text.
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // An equipment block reference of the part, with its link and attribute records.
    host::ObjectId PlacePart(const std::wstring& block, const std::wstring& link,
                             const std::wstring& name, const std::wstring& drawingName)
    {
        host::ObjectId definition;
        {
            auto table = host::OpenForWrite<host::BlockTable>(Db().BlockTableId());
            // A block that exists already is used again, so two placements of one part refer to
            // one definition. The inner scope closes the block table before the model space is
            // opened.
            definition = table->Has(block) ? table->GetId(block).value()
                                           : table->Add(std::make_unique<host::BlockRecord>(block)).value();
        }
        host::ObjectId id;
        {
            auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
            id = space
                     ->AppendEntity(std::make_unique<host::BlockReference>(host::Point3d{0, 0, 0},
                                                                           definition))
                     .value();
        }
        (void)hostutil::WriteXDataStrings(id, L"KX_LINK", {link}, false);
        (void)hostutil::WriteXDataStrings(
            id, L"KX_ATTR",
            {L"2|" + name + L"|1|", L"SSNM|" + name + L"|1|0|1|1|",
             L"SDNM|" + drawingName + L"|1|0|1|1|"},
            false);
        return id;
    }
    CFindBar* FindBar()
    {
        // There is no search bar until a command has opened the design manager's frame; the
        // callers check for null.
        CKFrameWnd* frame = DesignManagerFrame();
        return frame != nullptr ? frame->OwnFindBar() : nullptr;
    }
};

TEST_F(FindingPartsTest, TheSearchBarSearchesTheTabsLibraryAndKeepsItsHistory)
{
    WriteBytes(SystemDir() / "DrawManager.csv", "機器|機器|0\n");
    WriteBytes(SystemDir() / fs::u8path("検索結果/履歴.csv"), "");
    fs::create_directories(SystemDir() / fs::u8path("検索結果"));
    WriteBytes(SystemDir() / fs::u8path("検索結果/履歴.csv"), "ﾎﾟﾝﾌﾟ|1\n");
    // The history file is written before this command, so that the bar finds the entry when it is
    // made.
    Run(L"KX_DRAW_MANAGER");
    CFindBar* bar = FindBar();
    ASSERT_NE(bar, nullptr);
    const host::WindowHandle window = bar->Handle();
    // The states of the four step buttons in the order of their ids: the first two step back, the
    // last two step forward.
    const auto enabled = [&] {
        std::vector<bool> states;
        for (int id = find_bar::kFirstButton; id <= find_bar::kLastButton; ++id)
            states.push_back(window.Child(id).IsEnabled());
        return states;
    };
    // Asks the radio button itself for its check state, so that the tests see what is displayed
    // and not only the bar's stored mode.
    const auto checked = [&](int id) {
        return host::Send(window.Child(id), host::msg::kButtonGetCheck, 0, 0) != 0;
    };
    EXPECT_TRUE(checked(find_bar::kFolderRadio));

    // A history entry saved in mode 1 switches to 部品名 without searching.
    ASSERT_TRUE(bar->ApplyAction({.controlId = find_bar::kKeywordCombo,
                                  .verb = host::UiVerb::Select, .value = std::wstring(L"ﾎﾟﾝﾌﾟ")}));
    // The number after the keyword in the history file is the search mode: ﾎﾟﾝﾌﾟ|1 brings back the
    // part-name search along with the word.
    EXPECT_TRUE(checked(find_bar::kPartNameRadio));
    EXPECT_FALSE(checked(find_bar::kFolderRadio));
    EXPECT_EQ(bar->Mode(), ui::kPartNameSearch);
    EXPECT_TRUE(DesignManagerFrame()->SearchResults().empty()) << "nothing was searched";

    // A folder search for 送風機 has one result: all four buttons are disabled.
    ASSERT_TRUE(bar->ApplyAction({.controlId = find_bar::kFolderRadio, .verb = host::UiVerb::Click}));
    // The history entry left the bar in part-name mode, so the folder mode has to be chosen again
    // before a folder is searched.
    ASSERT_TRUE(bar->ApplyAction({.controlId = find_bar::kKeywordCombo,
                                  .verb = host::UiVerb::Set, .value = std::wstring(L"送風機")}));
    ASSERT_TRUE(bar->ApplyAction({.controlId = find_bar::kSearchButton, .verb = host::UiVerb::Click}));
    ASSERT_EQ(DesignManagerFrame()->SearchResults().size(), 1u);
    EXPECT_EQ(enabled(), (std::vector<bool>{false, false, false, false}));
    EXPECT_EQ(window.Child(find_bar::kPositionLabel).Text(), L"1/1");
    // The new keyword goes to the front with the mode it was searched in, here 0 for folders. The
    // older entry moves down and keeps its own mode.
    EXPECT_EQ(Bytes(SystemDir() / fs::u8path("検索結果/履歴.csv")), "送風機|0\nﾎﾟﾝﾌﾟ|1\n");

    // ポンプ finds both widths; the steps go to the last and back.
    ASSERT_TRUE(bar->ApplyAction({.controlId = find_bar::kKeywordCombo,
                                  .verb = host::UiVerb::Set, .value = std::wstring(L"ポンプ")}));
    ASSERT_TRUE(bar->ApplyAction({.controlId = find_bar::kSearchButton, .verb = host::UiVerb::Click}));
    // 機器/ポンプ and 機器/ﾎﾟﾝﾌﾟ予備 both count: the comparison ignores the character width and accepts a
    // folder that holds more than the keyword.
    EXPECT_EQ(DesignManagerFrame()->SearchResults().size(), 2u);
    // The first of two results is shown, so only the forward buttons can be used.
    EXPECT_EQ(enabled(), (std::vector<bool>{false, false, true, true}));
    // Besides ending the range of button ids, this button jumps to the last result, after which
    // only the backward buttons are enabled.
    ASSERT_TRUE(bar->ApplyAction({.controlId = find_bar::kLastButton, .verb = host::UiVerb::Click}));
    EXPECT_EQ(window.Child(find_bar::kPositionLabel).Text(), L"2/2");
    EXPECT_EQ(enabled(), (std::vector<bool>{true, true, false, false}));
    // The same keyword again leaves the history as it is.
    const std::string history = Bytes(SystemDir() / fs::u8path("検索結果/履歴.csv"));
    ASSERT_TRUE(bar->ApplyAction({.controlId = find_bar::kSearchButton, .verb = host::UiVerb::Click}));
    EXPECT_EQ(Bytes(SystemDir() / fs::u8path("検索結果/履歴.csv")), history);
}

TEST_F(FindingPartsTest, FavouritesTakeOneLinePerPartAndOnlyAnExistingCategory)
{
    // Counting from 0, field 4 of the link holds the part's folder below the library and field 1
    // is blank. The parametric parts further down have it the other way round.
    const std::wstring link = L"0|||01|機器\\ポンプ|0|";
    const host::ObjectId first = PlacePart(L"KK-PUMP-A", link, L"PUMP-A", L"PUMP-A");
    const host::ObjectId second = PlacePart(L"KK-PUMP-A", link, L"PUMP-A", L"PUMP-A");
    const fs::path list = SystemDir() / fs::u8path("お気に入り/ポンプ類/機器一覧.csv");
    doc->SetPickFirst({first, second});
    // The command asks for the category while it runs, so the answer has to be waiting in the
    // queue beforehand.
    host::InputQueue::Get().Push(host::TypedText{L"ポンプ類"});
    Run(L"KX_FAVORITE");
    // The table's path is put together from the link's folder and the part's name, with a leading
    // backslash and the ending .csv.
    EXPECT_EQ(ui::FavouriteTablePath(first), std::wstring(L"\\機器\\ポンプ\\PUMP-A.csv"));
    EXPECT_EQ(Bytes(list), "\\機器\\ポンプ\\PUMP-A.csv\r\n") << "two placements, one line";

    struct Case {
        const char* what;
        const wchar_t* category;
    };
    const Case refused[] = {
        {"a path out of the favourites folder", L"..\\x"},
        {"two components", L"a\\b"},
        {"a category that does not exist", L"配管類"},
        {"the favourites folder itself", L"."},
    };
    // With this folder made, a\b does exist. Its refusal therefore comes from the two components
    // and not from a missing folder.
    fs::create_directories(SystemDir() / fs::u8path("お気に入り/a/b"));
    for (const Case& c : refused) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(ui::AddToFavourites(first, c.category));
    }
    // A false result alone could hide a file written on the way, so the places that a\b and ..\x
    // lead to are checked as well.
    EXPECT_FALSE(fs::exists(SystemDir() / fs::u8path("お気に入り/a/b/機器一覧.csv")));
    EXPECT_FALSE(fs::exists(SystemDir() / fs::u8path("x/機器一覧.csv")));

    // Parametric parts: their link's field 1 names the pattern file.
    const struct {
        const char* what;
        const wchar_t* field;
        const wchar_t* table;
    } parametric[] = {
        {"below the library", L"\\機器\\可変\\P100.pat", L"\\機器\\可変\\P100.csv"},
        {"from another machine", L"D:\\kx\\機器\\可変\\P200.pat", L"\\機器\\可変\\P200.csv"},
    };
    for (const auto& c : parametric) {
        SCOPED_TRACE(c.what);
        // The folder field is left blank, so the path can come only from the pattern file in field
        // 1.
        const host::ObjectId part =
            PlacePart(L"KK-P1", std::wstring(L"0|") + c.field + L"||01||0|", L"P100", L"P100");
        // The ending .pat becomes .csv, and a path from another machine loses what stands before
        // the library's folders: D:\kx\機器\可変\P200.pat gives \機器\可変\P200.csv.
        EXPECT_EQ(ui::FavouriteTablePath(part), std::wstring(c.table));
    }
}

TEST_F(FindingPartsTest, PartsSpecialEmptiesTheSetPartAndStartsThePlacement)
{
    // A part left over from an earlier choice, so that the emptying below has something to clear.
    gblRoutePart_withPartPath = L"C:\\kx\\Parts\\GV.dxf";
    (void)TakeSentCommands();
    Run(L"KX_PARTS_SPECIAL");
    EXPECT_TRUE(gblRoutePart_withPartPath.empty());
    const std::vector<std::wstring> sent = TakeSentCommands();
    // Commands sent earlier were taken out of the list just before the run, so the one counted
    // here comes from KX_PARTS_SPECIAL.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].find(L"KX_PIPE_OTHER"), std::wstring::npos);
}

}  // namespace
}  // namespace tarvo::testing

namespace tarvo::testing {
namespace {

// A placement's entry: the part's drawing and its description.
PartPlaceInfo Placement(const std::wstring& part, const std::wstring& scale,
                        const std::wstring& height, const std::wstring& view = L"正面")
{
    // The extra text has a value of its own, so that a test can see whether an entry is taken over
    // whole or rebuilt from its path and description.
    return {L"C:\\kx\\Parts\\機器\\ポンプ\\" + part + L".dxf",
            ui::DescriptionOf(part, scale, height, view), L"carried", 7};
}

// Adds the recent-parts bar to the small library. The drawing gets its name first, because the
// list file takes its place and base name from the drawing: plan.dxf keeps its parts in plan.box.
class HistoryBarTest : public FindingPartsTest {
protected:
    void SetUp() override
    {
        FindingPartsTest::SetUp();
        doc->SetFileName(host::FromUtf8((Installation() / "plan.dxf").string()));
        MakeHistoryBarWhenWanted();
    }
    CHistoryBar* Bar()
    {
        // Gives null as long as the bar has not been made.
        return dynamic_cast<CHistoryBar*>(FindPalette(PaletteKind::HistoryBar));
    }
    std::vector<std::wstring> Names()
    {
        std::vector<std::wstring> names;
        // Goes through all button places and skips those without a description, so the result
        // holds just the parts on display, from left to right.
        for (int i = 0; i < static_cast<int>(ui::kHistoryEntries); ++i)
            if (CDxfBtn* button = Bar()->Button(i); button != nullptr && !button->Description().empty())
                names.push_back(ui::ParseDescription(button->Description()).name);
        return names;
    }
};

TEST_F(HistoryBarTest, APlacementIsKeptOnceAndAnotherScaleHeightOrViewIsAnotherEntry)
{
    ASSERT_NE(Bar(), nullptr) << "部品箱=ON makes the bar";
    // SetUp made the bar already; a second call has to find it and leave it as the only one.
    MakeHistoryBarWhenWanted();
    EXPECT_EQ(RegisteredPaletteCount(), 1) << "never a second bar";
    CHistoryBar& bar = *Bar();
    EXPECT_EQ(bar.DockedSide(), host::DockSide::Bottom) << "docked along the main window's foot";
    bar.AddHistory(Placement(L"PUMP-A", L"1", L"2400"));
    // Scale and height are compared as numbers and not as text, so 1.00 and 2400.0 match the entry
    // with 1 and 2400.
    bar.AddHistory(Placement(L"PUMP-A", L"1.00", L"2400.0"));  // the same numbers
    EXPECT_EQ(bar.History().size(), 1u);
    // From here each placement differs from the first in a single value: the scale, then the
    // height, then the view. Each of them makes an entry of its own.
    bar.AddHistory(Placement(L"PUMP-A", L"2", L"2400"));
    bar.AddHistory(Placement(L"PUMP-A", L"1", L"1200"));
    bar.AddHistory(Placement(L"PUMP-A", L"1", L"2400", L"側面"));
    EXPECT_EQ(bar.History().size(), 4u);
    EXPECT_EQ(bar.History().front().extraText, L"carried") << "the entry is copied whole";
    EXPECT_EQ(Names().size(), 4u);
    EXPECT_NE(bar.Button(0)->Picture(), host::kNoIcon) << "the part's preview";
    // Four entries fill the buttons 0 to 3, so button 4 is the first one without a picture.
    EXPECT_EQ(bar.Button(4)->Picture(), host::kNoIcon);
}

TEST_F(HistoryBarTest, APlacementAddsTheChosenPartWithItsScaleAndHeight)
{
    ChosenPart().ChosenPartDrawing = L"C:\\kx\\Parts\\機器\\ポンプ\\PUMP-A-01.dxf";
    // The scale and height in this description differ from those of the placement on purpose, to
    // show which of the two the history keeps.
    ChosenPart().ChosenPartToolTip = ui::DescriptionOf(L"PUMP-A", L"1", L"1200", L"正面");
    // The placed values replace those in the description: scale 1 becomes 2.00, written with two
    // decimals, and height 1200 becomes 2400. Name and view direction stay.
    equipment::AddPlacementToHistory(2.0, 2400.0);
    ASSERT_EQ(Bar()->History().size(), 1u);
    EXPECT_EQ(Bar()->History().front().description,
              L"名称：PUMP-A   倍率：2.00   高さ：2400   視方向：正面");
    // A part without a description (none was chosen) leaves the bar alone.
    ChosenPart().ChosenPartToolTip.clear();
    equipment::AddPlacementToHistory(1.0, 0.0);
    EXPECT_EQ(Bar()->History().size(), 1u);
}

TEST_F(HistoryBarTest, TheThirtyFirstPartDropsTheLeftmostAndShowsOnTheLastButton)
{
    CHistoryBar& bar = *Bar();
    // Adds P-0 to P-30, one more than the bar holds. The oldest, P-0, falls out, and the others
    // move one place to the left.
    for (int i = 0; i < 31; ++i)
        bar.AddHistory(Placement(L"P-" + std::to_wstring(i), L"1", L"0"));
    ASSERT_EQ(bar.History().size(), 30u);
    EXPECT_EQ(ui::ParseDescription(bar.History().front().description).name, L"P-1");
    const std::vector<std::wstring> names = Names();
    ASSERT_EQ(names.size(), 30u);
    EXPECT_EQ(names.front(), L"P-1");
    CDxfBtn* last = bar.Button(29);
    // Button ids run on from kFirstButton without a gap, so index 29 is the thirtieth and last
    // button.
    EXPECT_EQ(last->Handle().Id(), history_bar::kFirstButton + 29);
    EXPECT_EQ(ui::ParseDescription(last->Description()).name, L"P-30");
}

TEST_F(HistoryBarTest, TheListFileHasFixedColumnsAndReadsBackIntoDescriptions)
{
    const fs::path box = Installation() / "plan.box";
    SaveHistoryAfterSave(host::FromUtf8((Installation() / "plan.dxf").string()));
    EXPECT_FALSE(fs::exists(box)) << "an empty history writes no file";

    CHistoryBar& bar = *Bar();
    bar.AddHistory(Placement(L"PUMP-A", L"1", L"2400"));
    // One character longer than the name column of 40, to see what happens to a name that does not
    // fit.
    const std::wstring longName(41, L'N');
    bar.AddHistory({L"C:\\long.dxf", ui::DescriptionOf(longName, L"1", L"0", L"正面"), {}, 0});
    SaveHistoryAfterSave(host::FromUtf8((Installation() / "plan.dxf").string()));
    // Names are padded to 40 characters and scales to 9. The 41 characters of the long name are
    // not cut; the scale column after it shrinks to 8, so the later bars still line up (40+1+9 =
    // 41+1+8). The column before the path stays blank, and the entry's extra text is not in the
    // file.
    const std::string expected =
        std::string("PUMP-A") + std::string(34, ' ') + "|1" + std::string(8, ' ') + "|2400" +
        std::string(5, ' ') + "|正面" + std::string(7, ' ') + "| " + std::string(28, ' ') +
        "|C:\\kx\\Parts\\機器\\ポンプ\\PUMP-A.dxf\r\n" + std::string(41, 'N') + "|1" +
        std::string(7, ' ') + "|0" + std::string(8, ' ') + "|正面" + std::string(7, ' ') + "| " +
        std::string(28, ' ') + "|C:\\long.dxf\r\n";
    EXPECT_EQ(Bytes(box), expected);

    // Read back: the trimmed fields make the description a click places the part with.
    const std::vector<PartPlaceInfo> read = ui::ReadHistoryList(host::FromUtf8(box.string()));
    // The row with the overlong name has to come back as well, since the fields are split at the
    // bars and not at fixed positions.
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].description, L"名称：PUMP-A   倍率：1   高さ：2400   視方向：正面");
    EXPECT_EQ(read[0].partPath, L"C:\\kx\\Parts\\機器\\ポンプ\\PUMP-A.dxf");
    (void)TakeSentCommands();
    // A table left from an earlier choice. A part from the history brings only its drawing and
    // description, so the click has to empty this.
    ChosenPart().ChosenPartTable = L"C:\\kx\\Parts\\other.csv";
    ASSERT_TRUE(bar.Button(0)->Handle().Exists());
    bar.Button(0)->Click();
    EXPECT_EQ(ChosenPart().ChosenPartDrawing, read[0].partPath);
    EXPECT_EQ(ChosenPart().ChosenPartToolTip, read[0].description);
    EXPECT_TRUE(ChosenPart().ChosenPartTable.empty());
    const std::vector<std::wstring> sent = TakeSentCommands();
    ASSERT_EQ(sent.size(), 1u);
    // The click sets the chosen part first and then sends the placement command, which finds the
    // part there.
    EXPECT_NE(sent[0].find(L"KX_KIKI_DESIGN"), std::wstring::npos);
    // An empty button does nothing.
    bar.Button(5)->Click();
    EXPECT_TRUE(TakeSentCommands().empty());
}

TEST_F(HistoryBarTest, ALongerListGivesItsLastThirtyRowsAndShortRowsAreSkipped)
{
    // A row needs six fields, the last one being the drawing's path. This one ends after the view
    // direction.
    std::string text = "PUMP-A|1|0|正面\n";  // four fields: no placement
    for (int i = 0; i < 31; ++i)
        text += "R" + std::to_string(i) + "|1|0|正面| |C:\\r" + std::to_string(i) + ".dxf\n";
    WriteBytes(Installation() / "other.box", text);
    const std::vector<PartPlaceInfo> read =
        ui::ReadHistoryList(host::FromUtf8((Installation() / "other.box").string()));
    // Of the rows R0 to R30 the last thirty are kept, so R0 is missing and the result runs from R1
    // to R30 in the file's order.
    ASSERT_EQ(read.size(), 30u);
    EXPECT_EQ(read.front().partPath, L"C:\\r1.dxf");
    EXPECT_EQ(read.back().partPath, L"C:\\r30.dxf");

    // Loaded with 読込 it is a combo item named by its base name and shows its parts.
    CHistoryBar& bar = *Bar();
    // Goes into the drawing's own list, which is looked at again at the end, after the loaded list
    // has been on display.
    bar.AddHistory(Placement(L"PUMP-A", L"1", L"2400"));
    // The file dialog takes its answer from the queue while the button's click is being handled,
    // so the answer is queued first.
    host::InputQueue::Get().Push(
        host::FileDialogAnswer{{host::FromUtf8((Installation() / "other.box").string())}});
    (void)host::Send(bar.ContentWindow().Child(history_bar::kLoadButton), host::msg::kButtonClick);
    const host::WindowHandle combo = bar.ContentWindow().Child(history_bar::kListCombo);
    EXPECT_EQ(combo.Text(), L"other");
    EXPECT_EQ(Names().front(), L"R1");
    EXPECT_EQ(Names().size(), 30u);
    // A part placed meanwhile shows when the drawing's own list is chosen again.
    bar.AddHistory(Placement(L"PUMP-B", L"1", L"2400"));
    // The new part joins the drawing's own list in the background; the loaded list stays on the
    // buttons as it was.
    EXPECT_EQ(Names().front(), L"R1");
    // The drawing's own list is the combo item whose user value is 0. The message carries a
    // pointer to this variable, so it has to live until the send returns.
    const host::UserValue drawingList = 0;
    ASSERT_EQ(host::Send(combo, host::msg::kUserSelect, 0, host::LParamFromPointer(&drawingList)), 1);
    // Both parts are there: the one placed before the list was loaded and the one placed while it
    // was shown.
    EXPECT_EQ(Names(), (std::vector<std::wstring>{L"PUMP-A", L"PUMP-B"}));
}

TEST_F(HistoryBarTest, EachDrawingSavesItsOwnHistory)
{
    CHistoryBar& bar = *Bar();
    bar.AddHistory(Placement(L"PUMP-A", L"1", L"2400"));
    // Saved before the switch, so that plan.box exists when its content is compared at the end.
    SaveHistoryAfterSave(doc->FileName());
    host::Document* other = host::DocumentManager::Get().Adopt(host::Database::CreateDefault());
    ASSERT_NE(other, nullptr);
    other->SetFileName(host::FromUtf8((Installation() / "other.dxf").string()));
    (void)host::DocumentManager::Get().Activate(*other);
    // Told by hand after the activation, so that the bar changes over to the history of the new
    // current drawing.
    DocumentBecameCurrent(other);
    EXPECT_TRUE(bar.History().empty()) << "the other drawing has no list yet";
    bar.AddHistory(Placement(L"FAN-A", L"1", L"3000"));
    SaveHistoryAfterSave(other->FileName());
    EXPECT_NE(Bytes(Installation() / "other.box").find("FAN-A"), std::string::npos);
    // Checked in both directions: the part placed in one drawing must not appear in the list file
    // of the other.
    EXPECT_EQ(Bytes(Installation() / "other.box").find("PUMP-A"), std::string::npos);
    EXPECT_EQ(Bytes(Installation() / "plan.box").find("FAN-A"), std::string::npos);
    (void)host::DocumentManager::Get().Activate(*doc);
    DocumentBecameCurrent(doc);
    // Going back brings the first drawing's list with its single entry, untouched by the part
    // placed in the other drawing.
    ASSERT_EQ(bar.History().size(), 1u);
    EXPECT_EQ(ui::ParseDescription(bar.History().front().description).name, L"PUMP-A");
}

}  // namespace
}  // namespace tarvo::testing

namespace tarvo::testing {
namespace {

// Loads the add-ins as real modules and plays the right-click menu through queued answers. The
// menu depends on the 3D view add-in, so each test says whether it is loaded.
class BarMenuTest : public FindingPartsTest {
protected:
    void TearDown() override
    {
        // Unloaded while the base fixture still stands. A module left loaded would be seen by the
        // next test, and the one without the 3D view add-in would then get a menu.
        for (host::ModuleHandle& module : m_modules)
            (void)host::UnloadModule(module);
        // The last shown menu is remembered outside the fixture, and a later test could mistake it
        // for its own.
        host::ForgetShownMenu();
        FindingPartsTest::TearDown();
    }
    void LoadAddIns(bool view3d)
    {
        // The 3D view add-in comes first, so m_modules.front() is that module whenever it is
        // loaded. Without it the path is null and is skipped, and only the tool add-in is loaded.
        for (const char* path : {view3d ? KX_3DVIEW_ADDIN_PATH : nullptr, KX_TOOL_ADDIN_PATH}) {
            if (path == nullptr)
                continue;
            auto loaded = host::LoadModule(path);
            ASSERT_TRUE(loaded);
            m_modules.push_back(*loaded);
        }
    }
    // Right-clicks the main dialog bar with the design manager open and answers its menu.
    std::vector<std::wstring> RightClickChoosing(const std::wstring& item)
    {
        WriteBytes(SystemDir() / "DrawManager.csv", "機器|機器|0\n");
        Run(L"KX_DRAW_MANAGER");
        CTarvoDlgBar* bar = bar::MainDialogBar();
        EXPECT_NE(bar, nullptr);
        // Forgets the menu of an earlier click, so that the texts read afterwards belong to this
        // one or are empty when no menu came up.
        host::ForgetShownMenu();
        // The menu waits for its answer while the message is being handled, so the answer is
        // queued before the click is sent.
        host::InputQueue::Get().Push(host::MenuAnswer{.itemText = item});
        (void)TakeSentCommands();
        (void)host::Send(bar->PageWindow(), host::msg::kContextMenu, 0, host::MakeLParam(40, 10));
        // When no menu comes up, nobody takes the answer. It is removed here so that a later
        // question does not receive it.
        host::InputQueue::Get().Clear();
        // Opening the design manager may send commands too. The list was emptied after that, so
        // just those of the menu choice are returned.
        return TakeSentCommands();
    }
    static std::vector<std::wstring> ShownTexts()
    {
        // A checked item gets a mark behind its text, so one comparison covers both the wording
        // and the state. Without a shown menu the list is empty.
        std::vector<std::wstring> texts;
        if (const auto shown = host::LastShownMenu())
            for (const host::ShownMenuEntry& entry : shown->entries)
                texts.push_back(entry.text + (entry.checked ? L" ✓" : L""));
        return texts;
    }
    std::vector<host::ModuleHandle> m_modules;
};

TEST_F(BarMenuTest, WithoutTheThreeDViewAddInThereIsNoMenu)
{
    LoadAddIns(false);
    EXPECT_TRUE(RightClickChoosing(L"高さ変更").empty());
    // An empty command list could also mean that the item was not found; this shows that no menu
    // came up at all.
    EXPECT_FALSE(host::LastShownMenu().has_value());
}

TEST_F(BarMenuTest, AMenuFileRowBecomesAnItemThatSendsItsCommand)
{
    LoadAddIns(true);
    // A row holds the command first and the item's text after the bar.
    WriteBytes(Installation() / "Menu" / "BarMenu.mni", "KX_TEST_CMD|テスト\n");
    const std::vector<std::wstring> sent = RightClickChoosing(L"テスト");
    // The file's items follow four fixed ones. Two of those start checked, and the choices below
    // switch them or act on their state.
    EXPECT_EQ(ShownTexts(), (std::vector<std::wstring>{L"3Dﾘｱﾙﾀｲﾑ", L"ｼﾝｸﾞﾙｸﾘｯｸ ✓", L"属性表記 ✓",
                                                       L"ｸｲｯｸ選択", L"テスト"}));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].find(L"KX_TEST_CMD"), std::wstring::npos);

    // The switches: the real-time flag turns on, the single-click mode off.
    host::Transcript::Get().Clear();
    (void)RightClickChoosing(L"3Dﾘｱﾙﾀｲﾑ");
    (void)RightClickChoosing(L"ｼﾝｸﾞﾙｸﾘｯｸ");
    // This is the menu of the second right-click, built after the first one had turned the
    // real-time flag on, so the mark is already there.
    EXPECT_EQ(ShownTexts().front(), L"3Dﾘｱﾙﾀｲﾑ ✓");
    const std::wstring said = host::Transcript::Get().Text();
    // Asks the add-in itself through its exported function, so the flag is seen to have reached
    // the module and not just the menu's mark.
    const auto realTime = host::FindExportAs<bool (*)()>(m_modules.front(), "kx3DRealTime");
    ASSERT_NE(realTime, nullptr);
    EXPECT_TRUE(realTime()) << "set through setkx3DRealTime";
    // The single-click item was checked, so choosing it switches the mode off, and the tool
    // add-in's call is recorded with 0.
    EXPECT_NE(said.find(L"setToolAddInDClick 0"), std::wstring::npos) << host::ToUtf8(said);
    const std::vector<std::wstring> tips = RightClickChoosing(L"属性表記");
    // The item was checked, so the choice sends the command for switching off.
    ASSERT_EQ(tips.size(), 1u);
    EXPECT_NE(tips[0].find(L"KX_TOLL_TIP_OFF"), std::wstring::npos) << "the tooltips are shown";
}

TEST_F(BarMenuTest, AnEmptyMenuFileGivesTheBuiltInItems)
{
    LoadAddIns(true);
    WriteBytes(Installation() / "Menu" / "BarMenu.mni", "");
    const std::vector<std::wstring> sent = RightClickChoosing(L"一括移動");
    const std::vector<std::wstring> texts = ShownTexts();
    // An empty file is not the same as a file with rows: the whole built-in menu appears, with
    // 高さ変更 at index 3, where the menu above had ｸｲｯｸ選択.
    ASSERT_EQ(texts.size(), 13u);
    EXPECT_EQ(texts[3], L"高さ変更");
    EXPECT_EQ(texts[12], L"注記、経路記号削除");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].find(L"KX_LUMP_MOVE"), std::wstring::npos);
    host::Transcript::Get().Clear();
    // This item sends no command and calls the tool add-in directly. The empty list is therefore
    // expected, and the transcript, cleared just before, has to show the call.
    EXPECT_TRUE(RightClickChoosing(L"ｸｲｯｸ選択").empty()) << "the quick selection is called";
    EXPECT_NE(host::Transcript::Get().Text().find(L"ToolQuickSelect"), std::wstring::npos);
}

}  // namespace
}  // namespace tarvo::testing
