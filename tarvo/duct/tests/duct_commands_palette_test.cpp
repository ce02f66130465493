// The duct palette's host and the route commands: the palette set made once and then only shown,
// the switch between ducts and bus ducts, the openers for other modules, one drag per route entry,
// the route-continuation rules and the right-angle switch read after the drag.
#include "duct_commands_fixture.h"

#include "tarvo/common/windows/palette_registry.h"
#include "tarvo/duct/commands/duct_command_state.h"
#include "tarvo/duct/commands/duct_make_route.h"
#include "tarvo/duct/commands/duct_palette_host.h"
#include "tarvo/duct/palette/duct_view_ids.h"
#include "tarvo/duct/palette/duct_view_options.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "hostutil/drag/drag_data.h"
#include "hostutil/palette_dialog.h"

#include "host/editor/command_loop.h"
#include "host/editor/command_stack.h"
#include "host/ui/input_queue.h"
#include "tarvo/common/windows/context_menus.h"
#include "host/ui/transcript.h"
#include "kxcomn/data/current_properties.h"
#include "tarvo/common/section/section_control.h"

#include "host/db/database.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tarvo::testing {
namespace {

namespace ids = duct::duct_view;

// The command id of the palette's draw button. RecordPaletteMessages logs the low word of wParam
// for WM_COMMAND, so a press shows up as this number.
constexpr unsigned kDrawButton = 413;

bool Has(const std::vector<std::wstring>& items, const std::wstring& item)
{
    return std::find(items.begin(), items.end(), item) != items.end();
}

// Counts transcript lines, not occurrences: a line holding the prompt twice adds one. The
// transcript keeps growing, so tests that expect an exact count clear it first.
int PromptLines(const std::wstring& prompt)
{
    int count = 0;
    for (const std::wstring& line : host::Transcript::Get().Lines())
        count += line.find(prompt) != std::wstring::npos ? 1 : 0;
    return count;
}

// The opener posts the draw command to the palette window, and it isn't handled until
// DispatchPalettePosts runs. That delay lets the test open the palette first and hook it
// afterwards.
TEST_F(DuctCommandsTest, ViewDuctMakesThePaletteSetOnceAndThenOnlyShowsIt)
{
    DuctView_OpenDuctPalette();
    CPaletteDialog* set = duct::DuctPaletteSet();
    CDuctView* palette = duct::DuctPalette();
    ASSERT_NE(set, nullptr) << host::Transcript::Get().Text();
    ASSERT_NE(palette, nullptr);
    EXPECT_EQ(set->Handle().Text(), L"ﾀﾞｸﾄ");
    EXPECT_TRUE(set->IsShown());
    EXPECT_TRUE(palette->Handle().IsDescendantOf(set->Handle()));
    EXPECT_EQ(PaletteWindow(PaletteKind::Duct), palette->Handle());
    EXPECT_EQ(palette->m_strRouteFolder, L"\\経路\\ダクト");
    WatchPalette();
    DispatchPalettePosts();
    EXPECT_EQ(PaletteLog().commands, std::vector<unsigned>{kDrawButton});
    // The draw button sends the route command.
    EXPECT_EQ(TakeSentCommands(), std::vector<std::wstring>{L"KX_MAKE_DUCT "});

    const int registered = RegisteredPaletteCount();
    DuctView_OpenDuctPalette();
    EXPECT_EQ(duct::DuctPaletteSet(), set);
    EXPECT_EQ(duct::DuctPalette(), palette);
    EXPECT_EQ(RegisteredPaletteCount(), registered);
    DispatchPalettePosts();
    // The log isn't cleared between the openings: one entry comes from the first and one from the
    // second, so opening a set that is already shown still presses draw once.
    EXPECT_EQ(PaletteLog().commands, (std::vector<unsigned>{kDrawButton, kDrawButton}));
    // A shown set gets no route-style refresh.
    EXPECT_EQ(PaletteLog().counts[ids::kRouteStyleRefresh], 0);
}

// Hides the set between two openings. The set object survives hiding, so the same pointer is
// expected in each case; the options decide whether it is shown again, while the route-style
// refresh arrives once either way.
TEST_F(DuctCommandsTest, AHiddenSetComesBackOnlyAsItsOwnPalette)
{
    struct Case {
        const char* name;
        std::string optionsAtFirst;
        std::string optionsAtSecond;
        bool shownAgain;
    };
    const Case cases[] = {
        {"palettes of their own", "SPA_ROUTE_DIALOG=ON", "SPA_ROUTE_DIALOG=ON", true},
        {"in the dialog bar", "", "", false},
        // The switch read "ON" once stays on for the process.
        {"switch kept after OFF", "SPA_ROUTE_DIALOG=ON", "SPA_ROUTE_DIALOG=OFF", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The ON read in the first case would otherwise still hold in the second, which expects
        // the set to stay hidden.
        ResetProcessState();
        PaletteLog() = {};
        UseOptions(c.optionsAtFirst);
        duct::DuctCommands().routeEntry = 1;  // no draw button
        DuctView_OpenDuctPalette();
        CPaletteDialog* set = duct::DuctPaletteSet();
        ASSERT_NE(set, nullptr);
        WatchPalette();
        DispatchPalettePosts();
        // What the made palette did with the first opener's posts is its own; the second opener
        // is counted from here.
        PaletteLog().counts.clear();
        set->ShowBar(false);
        UseOptions(c.optionsAtSecond);
        DuctView_OpenDuctPalette();
        EXPECT_EQ(duct::DuctPaletteSet(), set);
        EXPECT_EQ(set->IsShown(), c.shownAgain);
        EXPECT_EQ(PaletteLog().counts[ids::kRouteStyleRefresh], 1);
        duct::DuctCommands().routeEntry = 0;
    }
}

TEST_F(DuctCommandsTest, SwitchingToBusDuctsRefillsTheListsAndRenamesTheSet)
{
    duct::DuctCommands().routeEntry = 1;
    DuctView_OpenDuctPalette();
    CDuctView* palette = duct::DuctPalette();
    ASSERT_NE(palette, nullptr);
    AddRunTimeList(ids::kDivisionList);
    AddRunTimeList(ids::kUseList);
    palette->LoadDivisionList(true);
    EXPECT_TRUE(Has(Items(ids::kDivisionList), L"角ダクト"));

    DuctView_OpenBusDuctPalette();
    EXPECT_EQ(duct::DuctPalette(), palette);
    EXPECT_EQ(palette->m_strRouteFolder, L"\\経路\\バスダクト");
    EXPECT_EQ(duct::DuctPaletteGlobals().busDuctMode, 1);
    EXPECT_EQ(duct::DuctPaletteSet()->Handle().Text(), L"ﾊﾞｽﾀﾞｸﾄ");
    // Presence and absence are both checked, because a refill that merely appended would show 幹線
    // too but leave 角ダクト behind.
    EXPECT_TRUE(Has(Items(ids::kDivisionList), L"幹線"));
    EXPECT_FALSE(Has(Items(ids::kDivisionList), L"角ダクト"));

    DuctView_OpenDuctPalette();
    EXPECT_EQ(palette->m_strRouteFolder, L"\\経路\\ダクト");
    EXPECT_EQ(duct::DuctPaletteSet()->Handle().Text(), L"ﾀﾞｸﾄ");
    EXPECT_TRUE(Has(Items(ids::kDivisionList), L"角ダクト"));
}

// DuctView_EnsureDuctPalette returns 1 when it made the palette and 0 when one was there already.
// DuctView_GetBusDuctPalette signals the same difference through its pointer: null on the call
// that makes the palette, the palette itself on the next.
TEST_F(DuctCommandsTest, TheOpenersForOtherModulesNeverPressDraw)
{
    EXPECT_EQ(DuctView_EnsureDuctPalette(), 1);
    ASSERT_NE(duct::DuctPalette(), nullptr);
    WatchPalette();
    DispatchPalettePosts();
    // The type and material lists refresh their dependants instead.
    EXPECT_EQ(PaletteLog().commands,
              (std::vector<unsigned>{ids::kTypeList, ids::kMaterialList}));
    EXPECT_EQ(DuctView_EnsureDuctPalette(), 0);
    EXPECT_EQ(duct::DuctCommands().routeEntry, 0);

    // The bus-duct opener works whatever the bus-duct option says, and puts it back.
    ResetProcessState();
    duct::DuctOptions().busDuct = false;
    EXPECT_EQ(DuctView_GetBusDuctPalette(), nullptr);
    CDuctView* palette = duct::DuctPalette();
    ASSERT_NE(palette, nullptr);
    EXPECT_EQ(palette->m_strRouteFolder, L"\\経路\\バスダクト");
    EXPECT_FALSE(duct::DuctOptions().busDuct);
    EXPECT_EQ(DuctView_GetBusDuctPalette(), palette);
    // Without the option the bus-duct command itself does nothing.
    DuctView_OpenDuctPalette();
    // The duct opener has just set the folder back to ducts. Had it still named bus ducts, a
    // command that does nothing couldn't be told from one that switches.
    DuctView_OpenBusDuctPalette();
    EXPECT_EQ(palette->m_strRouteFolder, L"\\経路\\ダクト");
}

TEST_F(DuctCommandsTest, RootDuctRunsExactlyOneDrag)
{
    ASSERT_EQ(DuctView_EnsureDuctPalette(), 1);
    WatchPalette();
    DispatchPalettePosts();
    // Empties the counts but keeps next: the palette is still hooked, and RecordPaletteMessages
    // calls next for each message, so a null there would crash on the first one.
    PaletteLog() = {{}, {}, PaletteLog().next};
    host::Transcript::Get().Clear();

    DuctView_RootDuct();
    DispatchPalettePosts();
    EXPECT_EQ(PaletteLog().counts[DRAGMSG_START], 1);
    EXPECT_EQ(PromptLines(L"ダクト経路配置"), 1);
    EXPECT_EQ(std::count(PaletteLog().commands.begin(), PaletteLog().commands.end(), kDrawButton),
              0);
    EXPECT_EQ(duct::DuctCommands().routeEntry, 0);
    EXPECT_EQ(duct::DuctPalette()->m_pDrag, nullptr);
}

TEST_F(DuctCommandsTest, MakeDuctWithoutAPaletteSaysSoAndDrawsNothing)
{
    host::Transcript::Get().Clear();
    DuctView_MakeDuctRoute();
    EXPECT_EQ(PromptLines(L"ダクト経路配置"), 0);
    EXPECT_EQ(PromptLines(L"ダクトパレットが開いていません。"), 1);
}

// A continuation of 2 goes to 1 and queues nothing; 1 goes to 0 and queues the cancel; 0 stays,
// and so does 5, which shows that the step isn't a plain decrement of whatever is positive.
TEST_F(DuctCommandsTest, TheRouteContinuationMovesOnWhenTheDrawingEnds)
{
    struct Case {
        int before;
        int after;
        std::vector<std::wstring> queued;
    };
    const Case cases[] = {
        {0, 0, {}},
        {1, 0, {L"CANCELCMD "}},
        {2, 1, {}},
        {5, 5, {}},
    };
    ASSERT_EQ(DuctView_EnsureDuctPalette(), 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        (void)TakeSentCommands();
        duct::DuctEngine().routeContinuation = c.before;
        DuctView_MakeDuctRoute();
        EXPECT_EQ(duct::DuctEngine().routeContinuation, c.after);
        EXPECT_EQ(TakeSentCommands(), c.queued);
    }
    // Once moved from 1 to 0 the next end queues nothing more.
    duct::DuctEngine().routeContinuation = 1;
    // The result tells whether this call made the move from 1 to 0; the second call finds 0 and
    // returns false.
    EXPECT_TRUE(duct::EndRouteContinuation());
    EXPECT_FALSE(duct::EndRouteContinuation());
    EXPECT_EQ(TakeSentCommands(), std::vector<std::wstring>{L"CANCELCMD "});
}

// The flag ends at 1 when the CRANGLE value begins with ON and DCRANGLE isn't OFF. DCRANGLE can
// withdraw it but not grant it: DCRANGLE=ON without CRANGLE gives 0, while CRANGLE=ON,90 with an
// empty KxConfig.ini gives 1.
TEST_F(DuctCommandsTest, TheRightAngleSwitchIsReadAfterTheDrag)
{
    struct Case {
        const char* name;
        std::string options;
        std::string config;
        int expected;
    };
    const Case cases[] = {
        {"CRANGLE on, DCRANGLE absent", "CRANGLE=ON", "", 1},
        {"CRANGLE on, DCRANGLE ON", "CRANGLE=ON", "[ROUTE]\nDCRANGLE=ON\n", 1},
        {"CRANGLE on, DCRANGLE OFF", "CRANGLE=ON", "[ROUTE]\nDCRANGLE=OFF\n", 0},
        {"CRANGLE beginning with ON", "CRANGLE=ON,90", "", 1},
        {"CRANGLE off", "CRANGLE=OFF", "", 0},
        {"no CRANGLE", "", "[ROUTE]\nDCRANGLE=ON\n", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UseOptions(c.options);
        WriteConfig(c.config);
        // Both settings files have just been rewritten; text cached from the case before could
        // otherwise decide this one.
        host::ClearFileCache();
        if (duct::DuctPalette() == nullptr) {
            ASSERT_EQ(DuctView_EnsureDuctPalette(), 1);
        }
        CDuctView* palette = duct::DuctPalette();
        // Starts from the opposite of the expected value, so a command that leaves the flag alone
        // fails: for an expected 1 it starts at 0.
        palette->m_bRightAngle = 1 - c.expected;
        palette->m_nStandKind = 2;
        DuctView_MakeDuctRoute();
        EXPECT_EQ(palette->m_bRightAngle, c.expected);
        EXPECT_EQ(palette->m_nStandKind, 0);
    }
}

// The menu choice works as a probe: heightAdjustStep turns true when the drag's menu holds 高さ調整
// and stays false when it doesn't. Both ON and 2 offer it.
TEST_F(DuctCommandsTest, TheDrawingDragOffersThePositionAdjustment)
{
    struct Case {
        const char* name;
        std::string options;
        bool heightAdjust;  // 高さ調整 was offered and chosen
    };
    const Case cases[] = {
        {"one adjustment", "DUCTPOSADJUST=ON", true},
        {"both adjustments", "DUCTPOSADJUST=2", true},
        {"no adjustment", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UseOptions(c.options);
        host::ClearFileCache();
        if (duct::DuctPalette() == nullptr) {
            ASSERT_EQ(DuctView_EnsureDuctPalette(), 1);
        }
        // The palette made in the first case is reused, so making it can't pick up the later
        // cases' options; they are loaded here each time.
        DuctView_LoadOptions();
        duct::DuctEngine().heightAdjustStep = false;
        // The drawing command with the drag menu the plug-in gives it; the route's first point,
        // the item of the drag's menu by its text (carried out only when the menu has it), then
        // the end of the drag.
        CCmdsContextMenu commandMenu;
        // The command is given commandMenu by address. The group is removed before the loop body
        // ends, so the stack doesn't keep a pointer to a menu that is gone.
        ASSERT_EQ(host::CommandStack::Get().Add(L"KXTEST", L"KXTEST_MAKE_DUCT", L"", {},
                                                &DuctView_MakeDuctRoute, &commandMenu),
                  host::Status::Ok);
        host::InputQueue::Get().Push(host::TypedText{L"0,0"});
        host::InputQueue::Get().Push(host::CommandMenuChoice{0, L"高さ調整"});
        host::InputQueue::Get().Push(host::EscapeKey{});
        (void)host::RunCommand(L"KXTEST_MAKE_DUCT");
        // Input left over, such as a menu choice that wasn't taken, must not reach the next case's
        // drag.
        host::InputQueue::Get().Clear();
        (void)host::CommandStack::Get().RemoveGroup(L"KXTEST");
        EXPECT_EQ(duct::DuctEngine().heightAdjustStep, c.heightAdjust);
        EXPECT_FALSE(duct::DuctEngine().positionAdjustAvailable) << "only while the drag runs";
    }
}

// Gives -1 for a missing variable or one that isn't an integer, so neither can be mistaken for the
// colour 3 set below.
int CurrentColour(const host::Database& db)
{
    const auto value = db.HeaderVar(L"CECOLOR");
    return value ? host::IntOf(value->value).value_or(-1) : -1;
}

TEST_F(DuctCommandsTest, ThePlanDrawingsCurrentPropertiesGoToEveryOpenDrawing)
{
    auto& manager = host::DocumentManager::Get();
    host::Document* other = manager.Adopt(host::Database::CreateDefault());
    ASSERT_NE(other, nullptr);
    // Makes the fixture's drawing current and its database the working one: KxComn_createLayer is
    // given no database, and the layer id it returns is then used in Db().
    ASSERT_EQ(manager.SetCurrent(*doc), host::Status::Ok);
    host::SetWorkingDatabase(&Db());
    host::ObjectId layer;
    ASSERT_EQ(KxComn_createLayer(L"DUCT-A", &layer), 0);
    ASSERT_EQ(Db().SetCurrentLayer(layer), host::Status::Ok);
    ASSERT_EQ(Db().SetHeaderVar(L"CECOLOR", {62, std::int16_t{3}}), host::Status::Ok);

    // A drawing without sections is no plan: nothing is copied.
    DuctView_SyncCurrentProperties();
    EXPECT_NE(duct::RecordNameOf(other->GetDatabase().CurrentLayer()), L"DUCT-A");
    EXPECT_NE(CurrentColour(other->GetDatabase()), 3);

    ASSERT_TRUE(CSecCtrl::AddSectionDocument(doc));
    // The plan is registered first, then a section whose document is the other drawing. With that
    // in place the same sync call copies the properties.
    const SecSection section{L"A", other, 0.0, {}, {}};
    ASSERT_TRUE(CSecCtrl::AddSectionDocument(doc, &section));
    DuctView_SyncCurrentProperties();
    // Compared by name because an object id belongs to one database. The test made DUCT-A in the
    // plan alone, so the sync has to provide it in the other drawing.
    EXPECT_EQ(duct::RecordNameOf(other->GetDatabase().CurrentLayer()), L"DUCT-A");
    EXPECT_EQ(CurrentColour(other->GetDatabase()), 3);
    host::SetWorkingDatabase(&Db());
}

TEST_F(DuctCommandsTest, ThePopupClosingPutsTheSetsAutoRollupBack)
{
    constexpr host::MessageId kPopupClosed = 0x4801;
    duct::DuctCommands().routeEntry = 1;  // no draw button
    DuctView_OpenDuctPalette();
    CPaletteDialog* set = duct::DuctPaletteSet();
    CDuctView* palette = duct::DuctPalette();
    ASSERT_NE(set, nullptr);
    ASSERT_NE(palette, nullptr);
    struct Case {
        int saved;
        bool current;
    };
    // Saved and current differ in both directions, then agree: 1 over false must switch
    // auto-rollup on, 0 over true must switch it off, and 1 over true must leave it on. A handler
    // that merely toggled would fail the third.
    for (const Case c : {Case{1, false}, Case{0, true}, Case{1, true}}) {
        SCOPED_TRACE(c.saved);
        palette->m_savedAutoRollup = c.saved;
        set->SetAutoRollup(c.current);
        EXPECT_EQ(host::Send(palette->Handle(), kPopupClosed), 0);
        EXPECT_EQ(set->GetAutoRollup(), c.saved != 0);
    }
    duct::DuctCommands().routeEntry = 0;
}

}  // namespace
}  // namespace tarvo::testing
