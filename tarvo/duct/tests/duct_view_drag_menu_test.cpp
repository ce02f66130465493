// The menu a right click shows during a duct route drag: what it offers for the route drawn so
// far, the section drawing and the option switches, and what its items do to the palette, the
// settings and the command line.
#include "tarvo/duct/palette/duct_view_drag_menu.h"

#include "duct_route_builder.h"
#include "hostutil/drag/drag.h"
#include "tarvo/common/windows/context_menus.h"
#include "tarvo/common/plugin_settings.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/windows/command_menu.h"
#include "tarvo/app/tests/duct_palette_fixture.h"
#include "tarvo/duct/palette/duct_view_buttons_common.h"
#include "tarvo/duct/palette/duct_view_options.h"
#include "tarvo/duct/parts/duct_adjust_dialog.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/common/section/section_control.h"

#include "host/base/file_cache.h"
#include "host/db/database.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/ui/input_queue.h"
#include "host/ui/menu.h"
#include "host/ui/pump.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

namespace menu_ids = duct::drag_menu;

// The menu as lines: "text id" per item ("*" after a checked one), "text[...]" for a sub-menu.
std::wstring Describe(const host::Menu& menu)
{
    // Positions, ids, check marks and nesting all go into one string, so a single comparison
    // catches a missing, extra or reordered item. A sub-menu recurses into the brackets, as in
    // 竪管止[下向 100|上向 101|中 102].
    std::wstring out;
    for (int i = 0; i < menu.Count(); ++i) {
        if (!out.empty())
            out += L"|";
        // A sub-menu entry is written by its text alone, so it is handled before any id is asked
        // for.
        if (const host::Menu* sub = menu.SubMenu(i)) {
            out += menu.ItemText(i) + L"[" + Describe(*sub) + L"]";
            continue;
        }
        const int id = menu.ItemId(i);
        // The check mark is queried by command id, not by position.
        out += menu.ItemText(i) + L" " + std::to_wstring(id) + (menu.IsChecked(id) ? L"*" : L"");
    }
    return out;
}

// Each test starts with a running drag, an empty input queue and a document holding three pieces
// to build routes from: a straight duct, an elbow at its far end and a stand symbol at its start.
// Rows 0 of the two lists make the rectangular duct with the direct shape the default.
class DuctDragMenuTest : public DuctPaletteTest {
protected:
    void SetUp() override
    {
        // A fatal failure inside the base SetUp only leaves that function. The macro makes this
        // one stop as well, instead of going on with a half-built palette.
        ASSERT_NO_FATAL_FAILURE(DuctPaletteTest::SetUp());
        doc = host::DocumentManager::Get().Adopt(host::Database::CreateDefault());
        ASSERT_NE(doc, nullptr);
        ASSERT_EQ(host::DocumentManager::Get().SetCurrent(*doc), host::Status::Ok);
        host::SetWorkingDatabase(&doc->GetDatabase());
        builder = std::make_unique<tarvo_test::DuctRouteBuilder>(doc->GetDatabase());
        piece = builder->DuctPiece(L"RT-001", {0, 0, 0}, {3000, 0, 0}, 400, 300, 2700);
        elbow = builder->Fitting(L"RBL-001", {3000, 0, 0}, {{3000, 0, 0}}, {}, 400, 300, 2700);
        stand = builder->Fitting(L"RBS-001", {0, 0, 0}, {{0, 0, 0}}, {}, 400, 300, 2700);
        AddRunTimeList(ids::kDivisionList, {L"角ダクト", L"丸ダクト"});
        AddRunTimeList(ids::kConnectShapeList, {L"Shape1", L"Shape3"});
        Choose(ids::kDivisionList, 0);
        Choose(ids::kConnectShapeList, 0);
        // The menu builder and the item handler both depend on this pointer being set. With null
        // they offer and do nothing.
        Palette().m_pDrag = &drag;
        // Answers left over from an earlier test would otherwise be fed to the next dialog.
        host::InputQueue::Get().Clear();
    }
    void TearDown() override
    {
        // The hook keeps the palette's address outside the fixture, so it is cleared before the
        // base takes the palette down. The section registration and the system mode switch are
        // shared state too and would change the menus of later tests.
        SetCmdMenuHook(nullptr, nullptr, nullptr);
        CSecCtrl::Clear();
        Settings().keitouMode = false;
        // The builder was made on the document's database, so it goes before the working database
        // is reset.
        builder.reset();
        host::SetWorkingDatabase(nullptr);
        DuctPaletteTest::TearDown();
    }

    // The same menu object is passed on every call, and the tables compare the whole text each
    // time, so the builder has to start from an empty menu. A null result is told apart from an
    // empty menu by the text (none).
    std::wstring MenuNow()
    {
        const host::Menu* shown =
            DuctView_BuildDragMenu(nullptr, nullptr, &menu, nullptr, &Palette());
        return shown != nullptr ? Describe(*shown) : L"(none)";
    }
    void Run(int id) { DuctView_OnDragMenuCommand(static_cast<unsigned>(id), nullptr, &Palette()); }
    // The command messages posted to the palette: their wParams, oldest first.
    std::vector<host::WParam> TakePostedCommands()
    {
        std::vector<host::WParam> posted;
        host::Message m;
        while (
            host::PeekNext(m, Palette().Handle(), host::msg::kCommand, host::msg::kCommand, true))
            posted.push_back(m.wParam);
        return posted;
    }

    host::Document* doc = nullptr;
    std::unique_ptr<tarvo_test::DuctRouteBuilder> builder;
    host::ObjectId piece, elbow, stand;
    CDrag drag;
    host::Menu menu;
};

// The stand ends appear only while the route ends in a straight piece. Their ids count up from 100
// in the order offered, so one id means different things: 102 is 中 for a round duct, 中下端 for the
// direct shape and 中立下り for the forked one. Once the route is a single stand symbol, the styles
// from 1201 replace 竪管配置 1200 and are numbered the same way, so 1203 is 上向 for round and 中中心 for
// rectangular.
TEST_F(DuctDragMenuTest, TheMenuFollowsTheRouteItsShapeAndTheSwitches)
{
    struct Case {
        const char* what;
        host::ObjectIdList route;
        int division;      // row of list 401: 0 角ダクト, 1 丸ダクト
        int connectShape;  // row of list 404
        std::string options;
        int rightAngle;
        bool systemMode;
        const wchar_t* expected;
    };
    const Case cases[] = {
        {"nothing drawn yet", {}, 0, 0, "", 0, false, L"ｻｲｽﾞ 1000|高さ選択 200|竪管配置 1200"},
        {"round route: three ends",
         {piece},
         1,
         0,
         "",
         0,
         false,
         L"竪管止[下向 100|上向 101|中 102]|ｻｲｽﾞ 1000|高さ選択 200|竪管配置 1200"},
        {"rectangular, direct shape: five ends",
         {piece},
         0,
         0,
         "",
         0,
         false,
         L"竪管止[下向 100|上向 101|中下端 102|中中心 103|中上端 104]|ｻｲｽﾞ 1000|高さ選択 200|"
         L"竪管配置 1200"},
        {"rectangular, forked shape: four ends",
         {piece},
         0,
         1,
         "",
         0,
         false,
         L"竪管止[下向 100|上向 101|中立下り 102|中立上り 103]|ｻｲｽﾞ 1000|高さ選択 200|"
         L"竪管配置 1200"},
        {"route ending at a fitting",
         {piece, elbow},
         0,
         0,
         "",
         0,
         false,
         L"ｻｲｽﾞ 1000|高さ選択 200|竪管配置 1200"},
        {"one stand symbol drawn, direct shape",
         {stand},
         0,
         0,
         "",
         0,
         false,
         L"ｻｲｽﾞ 1000|高さ選択 200|下向 1201|中下端 1202|中中心 1203|中上端 1204|上向 1205"},
        {"one stand symbol drawn, round",
         {stand},
         1,
         0,
         "",
         0,
         false,
         L"ｻｲｽﾞ 1000|高さ選択 200|下向 1201|中 1202|上向 1203"},
        {"right angle on and set",
         {},
         0,
         0,
         "CRANGLE=ON",
         1,
         false,
         L"ｻｲｽﾞ 1000|高さ選択 200|直角接続 300*|竪管配置 1200"},
        {"right angle on, clear",
         {},
         0,
         0,
         "CRANGLE=ON",
         0,
         false,
         L"ｻｲｽﾞ 1000|高さ選択 200|直角接続 300|竪管配置 1200"},
        {"right angle not exactly ON",
         {},
         0,
         0,
         "CRANGLE=ON,90",
         1,
         false,
         L"ｻｲｽﾞ 1000|高さ選択 200|竪管配置 1200"},
        {"system mode: no height pick", {}, 0, 0, "", 0, true, L"ｻｲｽﾞ 1000|竪管配置 1200"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The options text changes with each case, so the file cache is dropped before the menu is
        // built. Otherwise the options of the previous case could still be in force.
        UseSettingsText("", c.options);
        host::ClearFileCache();
        Settings().keitouMode = c.systemMode;
        Palette().m_routePieceIds = c.route;
        // This value decides only the check mark. Whether 直角接続 is offered at all depends on the
        // option being exactly ON, which is why CRANGLE=ON,90 hides it even with the value set.
        Palette().m_bRightAngle = c.rightAngle;
        Choose(ids::kDivisionList, c.division);
        Choose(ids::kConnectShapeList, c.connectShape);
        EXPECT_EQ(MenuNow(), c.expected);
    }
}

// The route is one straight piece, which in a plain drawing would bring the stand ends, the height
// pick and 竪管配置. In a section drawing all of these go and the size remains.
TEST_F(DuctDragMenuTest, InASectionDrawingOnlyTheSizeIsOffered)
{
    host::Document* plan = host::DocumentManager::Get().Adopt(host::Database::CreateDefault());
    ASSERT_NE(plan, nullptr);
    CSecCtrl::RegisterPlan({plan, {L"A"}, {doc}});
    // The section document, not the newly adopted plan, has to be current when the menu is built.
    ASSERT_EQ(host::DocumentManager::Get().SetCurrent(*doc), host::Status::Ok);
    ASSERT_TRUE(CSecCtrl::IsSectionDocument(doc));
    Palette().m_routePieceIds = {piece};
    EXPECT_EQ(MenuNow(), L"ｻｲｽﾞ 1000");
}

TEST_F(DuctDragMenuTest, WithoutARunningDragTheHooksAreRemoved)
{
    // The hooks are installed first so that their removal can be seen. Building the menu without a
    // drag returns null and also unhooks itself, so the command menu no longer calls into the
    // palette.
    SetCmdMenuHook(&DuctView_BuildDragMenu, &DuctView_OnDragMenuCommand, &Palette());
    ASSERT_NE(KxGetCmdMenu(), nullptr);
    Palette().m_pDrag = nullptr;
    EXPECT_EQ(MenuNow(), L"(none)");
    EXPECT_EQ(KxGetCmdMenu(), nullptr);
    // Nor does an item run without the drag.
    Run(menu_ids::kStandDown);
    Run(menu_ids::kStandPlacement);
    EXPECT_EQ(Palette().m_nStandKind, 0);
    EXPECT_TRUE(TakePostedCommands().empty());
}

// This goes the whole way through the shared command menu instead of calling the builder and
// handler directly.
TEST_F(DuctDragMenuTest, TheCommandMenuShowsTheDragMenuOnceTheDrawingCommandInstallsIt)
{
    SetCmdMenuHook(&DuctView_BuildDragMenu, &DuctView_OnDragMenuCommand, &Palette());
    Palette().m_routePieceIds = {piece};
    CCmdsContextMenu commandMenu;
    host::Menu* shown = commandMenu.GetMenu();
    ASSERT_NE(shown, nullptr);
    // The id is looked up by text and handed back through OnCommand, so the test does not rely on
    // the command menu keeping the id 100.
    const std::optional<int> down = shown->FindCommandByText(L"下向");
    ASSERT_TRUE(down.has_value());
    commandMenu.OnCommand(static_cast<unsigned>(*down));
    EXPECT_EQ(Palette().m_nStandKind, 1);
}

// Ids from 100 set the stand kind to id - 99, so 104 gives 5. Ids from 1201 set the riser style to
// id - 1201, so 1205 gives 4. Each group must leave the other value alone.
TEST_F(DuctDragMenuTest, StandEndsAndStylesSetThePalette)
{
    struct Case {
        int id;
        int standKind;
        int riserStyle;
    };
    const Case cases[] = {{100, 1, 1},  {101, 2, 1},  {102, 3, 1}, {104, 5, 1},
                          {1201, 0, 0}, {1203, 0, 2}, {1205, 0, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // The starting values differ from every value the items write: kinds begin at 1, and the
        // styles tried are 0, 2 and 4. An item that did nothing would therefore fail.
        Palette().m_nStandKind = 0;
        Palette().m_nRiserStyle = 1;
        Run(c.id);
        EXPECT_EQ(Palette().m_nStandKind, c.standKind);
        EXPECT_EQ(Palette().m_nRiserStyle, c.riserStyle);
    }
}

// The item does not place anything itself. It posts the button's command to the palette, which
// handles it when its messages are next read, after the menu handler has returned. The stand kind
// stays as it was.
TEST_F(DuctDragMenuTest, TheStandPlacementPressesTheVerticalDuctButtonAfterTheDrag)
{
    Run(menu_ids::kStandPlacement);
    EXPECT_EQ(TakePostedCommands(),
              std::vector<host::WParam>{static_cast<host::WParam>(duct::buttons::kStandButton)});
    EXPECT_EQ(Palette().m_nStandKind, 0);
}

TEST_F(DuctDragMenuTest, TheRightAngleItemTogglesTheSwitchAndWritesItIntoTheSettings)
{
    // The common library writes KxConfig.ini of the system folder its settings file names.
    KxComn_SetIniFile(Settings().settingsFile.c_str());
    // The file and the palette both start switched on. The first run must turn both off and the
    // second must turn both on again, which shows that the item toggles and does not just write a
    // fixed value.
    WriteBytes(SystemDir() / "KxConfig.ini", "[ROUTE]\nDCRANGLE=ON\n");
    host::ClearFileCache();
    Palette().m_bRightAngle = 1;
    Run(menu_ids::kRightAngle);
    EXPECT_EQ(Palette().m_bRightAngle, 0);
    // Without this the read could return the cached text from before the item wrote the file.
    host::ClearFileCache();
    EXPECT_EQ(ReadKey(ConfigFile(), L"ROUTE", L"DCRANGLE"), std::optional<std::wstring>(L"OFF"));
    Run(menu_ids::kRightAngle);
    EXPECT_EQ(Palette().m_bRightAngle, 1);
    host::ClearFileCache();
    EXPECT_EQ(ReadKey(ConfigFile(), L"ROUTE", L"DCRANGLE"), std::optional<std::wstring>(L"ON"));
}

// Builds one scripted answer for the size dialog, matched by its caption. Set carries the text for
// an edit field, while Close uses control 0 and carries the id of the closing button.
host::UiAction SizeAction(int control, host::UiVerb verb,
                          std::variant<std::monostate, int, std::wstring> value = {})
{
    return host::UiAction{.windowCaption = L"ダクトサイズ",
                          .controlId = control,
                          .verb = verb,
                          .value = std::move(value)};
}

// Only the sizes that fit the duct shape are taken over: width and height for rectangular,
// diameter for round, with the others keeping their old values. Cancelling discards the typed 900
// and posts nothing.
TEST_F(DuctDragMenuTest, TheSizeItemTakesTheDialogsSizesAndPostsTheEditedListsFocusLoss)
{
    namespace size_ids = duct::duct_size;
    struct Case {
        const char* what;
        int division;
        std::vector<host::UiAction> answers;
        std::wstring w, h, d;
        std::vector<int> killFocus;  // the lists whose focus loss is posted, in order
    };
    const std::vector<Case> cases = {
        {"rectangular, OK",
         0,
         {SizeAction(size_ids::kWidthEdit, host::UiVerb::Set, std::wstring(L"650")),
          SizeAction(size_ids::kHeightEdit, host::UiVerb::Set, std::wstring(L"250")),
          SizeAction(0, host::UiVerb::Close, host::kIdOk)},
         L"650",
         L"250",
         L"150",
         {ids::kWidthList, ids::kHeightList}},
        {"round, OK",
         1,
         {SizeAction(size_ids::kDiameterEdit, host::UiVerb::Set, std::wstring(L"350")),
          SizeAction(0, host::UiVerb::Close, host::kIdOk)},
         L"400",
         L"300",
         L"350",
         {ids::kDiameterList}},
        {"cancelled",
         0,
         {SizeAction(size_ids::kWidthEdit, host::UiVerb::Set, std::wstring(L"900")),
          SizeAction(0, host::UiVerb::Close, host::kIdCancel)},
         L"400",
         L"300",
         L"150",
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Choose(ids::kDivisionList, c.division);
        // Members and list texts start out equal, since OK has to update both. Commands posted
        // while seeding are drained before the run, so that only those of the size item are
        // compared.
        Palette().m_strSizeW = L"400";
        Palette().m_strSizeH = L"300";
        Palette().m_strSizeD = L"150";
        (void)Control(ids::kWidthList).SetText(L"400");
        (void)Control(ids::kHeightList).SetText(L"300");
        (void)Control(ids::kDiameterList).SetText(L"150");
        (void)TakePostedCommands();
        // The answers are queued before the item runs, because the dialog takes them while it is
        // open and Run returns only after it has closed.
        for (const host::UiAction& action : c.answers)
            host::InputQueue::Get().Push(action);
        Run(menu_ids::kSize);
        // An empty queue shows that the dialog really opened and used every answer.
        EXPECT_TRUE(host::InputQueue::Get().IsEmpty());
        EXPECT_EQ(Palette().m_strSizeW, c.w);
        EXPECT_EQ(Palette().m_strSizeH, c.h);
        EXPECT_EQ(Palette().m_strSizeD, c.d);
        EXPECT_EQ(Control(ids::kWidthList).Text(), c.w);
        EXPECT_EQ(Control(ids::kDiameterList).Text(), c.d);
        std::vector<host::WParam> expected;
        // Each message packs the list's id with the focus-loss code, as if the user had left that
        // list after typing. The order counts: width comes before height.
        for (const int list : c.killFocus)
            expected.push_back(
                host::MakeWParam(static_cast<unsigned>(list), host::notify::kComboKillFocus));
        EXPECT_EQ(TakePostedCommands(), expected);
    }
}

}  // namespace
}  // namespace tarvo::testing

namespace tarvo::testing {
namespace {

// The typed text reaches the engine as a signed number, so -150 becomes -150.0. The flag records
// that a value was confirmed; after a cancel both the flag and the earlier offset stay unchanged.
TEST_F(DuctDragMenuTest, TheSideAdjustmentHandsTheDialogsOffsetToTheEngine)
{
    struct Case {
        const char* what;
        std::vector<host::UiAction> answers;
        double offset;
        bool set;
    };
    // The caption differs from that of the size dialog, so these answers need their own builder.
    const auto action = [](int control, host::UiVerb verb,
                           std::variant<std::monostate, int, std::wstring> value) {
        return host::UiAction{.windowCaption = L"上下引出配置位置調整",
                              .controlId = control,
                              .verb = verb,
                              .value = std::move(value)};
    };
    const std::vector<Case> cases = {
        {"OK",
         {action(duct::duct_adjust::kValueEdit, host::UiVerb::Set, std::wstring(L"-150")),
          action(0, host::UiVerb::Close, host::kIdOk)},
         -150.0,
         true},
        {"cancelled",
         {action(duct::duct_adjust::kValueEdit, host::UiVerb::Set, std::wstring(L"300")),
          action(0, host::UiVerb::Close, host::kIdCancel)},
         25.0,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A non-zero start value makes a cancel that reset the offset to 0 visible.
        duct::DuctEngine().adjustValue = 25.0;
        duct::DuctEngine().adjustValueSet = false;
        for (const host::UiAction& a : c.answers)
            host::InputQueue::Get().Push(a);
        Run(menu_ids::kSideAdjust);
        EXPECT_TRUE(host::InputQueue::Get().IsEmpty());
        EXPECT_DOUBLE_EQ(duct::DuctEngine().adjustValue, c.offset);
        EXPECT_EQ(duct::DuctEngine().adjustValueSet, c.set);
    }
}

// Two conditions must hold: the engine reports the adjustment as available and the option is set.
// ON gives the height item alone at the top level, while 2 groups height and side adjustment in a
// sub-menu. Either condition missing removes the entry, as with option 2 while the engine says no.
TEST_F(DuctDragMenuTest, PositionAdjustmentIsOfferedOnlyWhenTheEngineAllowsIt)
{
    struct Case {
        const char* what;
        bool available;
        std::string options;
        const wchar_t* expected;
    };
    const Case cases[] = {
        {"height adjustment", true, "DUCTPOSADJUST=ON",
         L"ｻｲｽﾞ 1000|高さ選択 200|高さ調整 400|竪管配置 1200"},
        {"both adjustments", true, "DUCTPOSADJUST=2",
         L"ｻｲｽﾞ 1000|高さ選択 200|位置調整[高さ調整 400|左右調整 401]|竪管配置 1200"},
        {"not available", false, "DUCTPOSADJUST=2", L"ｻｲｽﾞ 1000|高さ選択 200|竪管配置 1200"},
        {"option missing", true, "", L"ｻｲｽﾞ 1000|高さ選択 200|竪管配置 1200"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UseSettingsText("", c.options);
        host::ClearFileCache();
        // Loading comes after the new text is written and the cache is cleared, so that it picks
        // up the options of this case.
        DuctView_LoadOptions();
        duct::DuctEngine().positionAdjustAvailable = c.available;
        EXPECT_EQ(MenuNow(), c.expected);
    }
    // Unlike the side adjustment, this item needs no dialog answers. It only raises the engine's
    // flag for the height step.
    duct::DuctEngine().heightAdjustStep = false;
    Run(menu_ids::kHeightAdjust);
    EXPECT_TRUE(duct::DuctEngine().heightAdjustStep);
}

}  // namespace
}  // namespace tarvo::testing
