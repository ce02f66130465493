// Finding parts again: the design manager's search bar through KX_DRAW_MANAGER, favourites and
// KX_PARTS_SPECIAL, the recent-parts bar with its list files, and the main dialog bar's menu.
#include "tarvo/app/history_bar_hooks.h"

#include "route_drawing_fixture.h"
#include "tarvo/app/command_handlers.h"
#include "tarvo/common/chosen_part.h"
#include "tarvo/common/routines/route_part_selection.h"
#include "tarvo/common/windows/design_manager.h"
#include "tarvo/common/windows/palette_registry.h"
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

constexpr char kPumpTable[] = "SSNM|PUMP-A|1|0|1|1|\nSDNM|PUMP-A|1|0|1|1|\n";

class FindingPartsTest : public RouteDrawingTest {
protected:
    void SetUp() override
    {
        RouteDrawingTest::SetUp();
        UseSettingsText("ﾒﾆｭｰ=C:\\kx\\Menu", "部品箱=ON");
        KxComn_SetIniFile(L"QZMEAEEEE2017.ini");
        for (const char* folder : {"機器/ポンプ", "機器/ﾎﾟﾝﾌﾟ予備", "機器/送風機"})
            fs::create_directories(Installation() / "Parts" / fs::u8path(folder));
        WriteBytes(Installation() / "Parts" / fs::u8path("機器/ポンプ/PUMP-A.csv"), kPumpTable);
        fs::create_directories(SystemDir() / fs::u8path("お気に入り/ポンプ類"));
    }
    void TearDown() override
    {
        DestroyAllPalettes();
        KxComn_SetIniFile(nullptr);
        RouteDrawingTest::TearDown();
    }
    static void Run(const wchar_t* command) { HandlerOf(command)(); }
    static std::string Bytes(const fs::path& file)
    {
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
    Run(L"KX_DRAW_MANAGER");
    CFindBar* bar = FindBar();
    ASSERT_NE(bar, nullptr);
    const host::WindowHandle window = bar->Handle();
    const auto enabled = [&] {
        std::vector<bool> states;
        for (int id = find_bar::kFirstButton; id <= find_bar::kLastButton; ++id)
            states.push_back(window.Child(id).IsEnabled());
        return states;
    };
    const auto checked = [&](int id) {
        return host::Send(window.Child(id), host::msg::kButtonGetCheck, 0, 0) != 0;
    };
    EXPECT_TRUE(checked(find_bar::kFolderRadio));

    // A history entry saved in mode 1 switches to 部品名 without searching.
    ASSERT_TRUE(bar->ApplyAction({.controlId = find_bar::kKeywordCombo,
                                  .verb = host::UiVerb::Select, .value = std::wstring(L"ﾎﾟﾝﾌﾟ")}));
    EXPECT_TRUE(checked(find_bar::kPartNameRadio));
    EXPECT_FALSE(checked(find_bar::kFolderRadio));
    EXPECT_EQ(bar->Mode(), ui::kPartNameSearch);
    EXPECT_TRUE(DesignManagerFrame()->SearchResults().empty()) << "nothing was searched";

    // A folder search for 送風機 has one result: all four buttons are disabled.
    ASSERT_TRUE(bar->ApplyAction({.controlId = find_bar::kFolderRadio, .verb = host::UiVerb::Click}));
    ASSERT_TRUE(bar->ApplyAction({.controlId = find_bar::kKeywordCombo,
                                  .verb = host::UiVerb::Set, .value = std::wstring(L"送風機")}));
    ASSERT_TRUE(bar->ApplyAction({.controlId = find_bar::kSearchButton, .verb = host::UiVerb::Click}));
    ASSERT_EQ(DesignManagerFrame()->SearchResults().size(), 1u);
    EXPECT_EQ(enabled(), (std::vector<bool>{false, false, false, false}));
    EXPECT_EQ(window.Child(find_bar::kPositionLabel).Text(), L"1/1");
    EXPECT_EQ(Bytes(SystemDir() / fs::u8path("検索結果/履歴.csv")), "送風機|0\nﾎﾟﾝﾌﾟ|1\n");

    // ポンプ finds both widths; the steps go to the last and back.
    ASSERT_TRUE(bar->ApplyAction({.controlId = find_bar::kKeywordCombo,
                                  .verb = host::UiVerb::Set, .value = std::wstring(L"ポンプ")}));
    ASSERT_TRUE(bar->ApplyAction({.controlId = find_bar::kSearchButton, .verb = host::UiVerb::Click}));
    EXPECT_EQ(DesignManagerFrame()->SearchResults().size(), 2u);
    EXPECT_EQ(enabled(), (std::vector<bool>{false, false, true, true}));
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
    const std::wstring link = L"0|||01|機器\\ポンプ|0|";
    const host::ObjectId first = PlacePart(L"KK-PUMP-A", link, L"PUMP-A", L"PUMP-A");
    const host::ObjectId second = PlacePart(L"KK-PUMP-A", link, L"PUMP-A", L"PUMP-A");
    const fs::path list = SystemDir() / fs::u8path("お気に入り/ポンプ類/機器一覧.csv");
    doc->SetPickFirst({first, second});
    host::InputQueue::Get().Push(host::TypedText{L"ポンプ類"});
    Run(L"KX_FAVORITE");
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
    fs::create_directories(SystemDir() / fs::u8path("お気に入り/a/b"));
    for (const Case& c : refused) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(ui::AddToFavourites(first, c.category));
    }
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
        const host::ObjectId part =
            PlacePart(L"KK-P1", std::wstring(L"0|") + c.field + L"||01||0|", L"P100", L"P100");
        EXPECT_EQ(ui::FavouriteTablePath(part), std::wstring(c.table));
    }
}

TEST_F(FindingPartsTest, PartsSpecialEmptiesTheSetPartAndStartsThePlacement)
{
    gblRoutePart_withPartPath = L"C:\\kx\\Parts\\GV.dxf";
    (void)TakeSentCommands();
    Run(L"KX_PARTS_SPECIAL");
    EXPECT_TRUE(gblRoutePart_withPartPath.empty());
    const std::vector<std::wstring> sent = TakeSentCommands();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].find(L"KX_PIPE_OTHER"), std::wstring::npos);
}

}  // namespace
}  // namespace tarvo::testing
