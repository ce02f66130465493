// Palette sets: pages sized to the set, the close request, user resizing, focus and the position
// kept in the key store across sets of the same name.
#include "host/ui/palette_set.h"

#include "host/base/key_store.h"
#include "host/base/paths.h"
#include "host/ui/frame_window.h"
#include "host/ui/menu.h"
#include "host/ui/tests/paint_test_support.h"
#include "host/ui/tests/ui_test_support.h"

#include <filesystem>
#include <memory>

namespace host::test {
namespace {

// A set that answers as told and writes down the size changes.
class ProbeSet : public PaletteSet {
public:
    // The answer to a close request: true keeps the set shown, false lets it be hidden.
    bool stayOpen = false;
    bool mayFocus = true;
    // When set, a user resize keeps the proposed top left corner but takes this size; when empty,
    // the proposed rectangle stands.
    std::optional<SizePx> fixedUserSize;
    // One entry for each size change, oldest first, so back() is the state after the latest one.
    std::vector<int> sizeFlags;

    bool OnCloseRequest() override { return stayOpen; }
    bool MayTakeFocus() override { return mayFocus; }
    void OnUserResize(unsigned, RectPx& rect) override
    {
        if (fixedUserSize)
            rect = MakeRectPx(rect.TopLeft(), *fixedUserSize);
    }
    void OnSizeChanged(RectPx, bool, int flags) override { sizeFlags.push_back(flags); }
};

// Gives each test an empty root folder of its own and a visible 800 by 600 frame that accepts
// docking on any side. Positions stored by one test therefore do not reach the next.
class PaletteSetTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        m_previousRoot = HostRoot();
        SetHostRoot(paint_test::OutputDir() / "root");
        ASSERT_TRUE(
            frame.Create({.style = style::kPopup | style::kVisible, .rect = {0, 0, 800, 600}}));
        frame.AllowDocking(dock_side::kAny);
    }
    void TearDown() override
    {
        UiTest::TearDown();  // windows go first: sets save their positions under the test's root
        SetHostRoot(m_previousRoot);
    }

    // Makes a visible 200 by 150 set in the frame. The title also names the place its position is
    // stored under, so a test that reuses a title gets back what the earlier set left there.
    std::unique_ptr<ProbeSet> MakeSet(const wchar_t* title = L"Tools")
    {
        auto set = std::make_unique<ProbeSet>();
        EXPECT_TRUE(set->Create(title, style::kVisible, {0, 0, 200, 150}, frame, 500));
        return set;
    }

    FrameWindow frame;

private:
    std::filesystem::path m_previousRoot;
};

TEST_F(PaletteSetTest, PalettesFillTheSetAndOneIsShown)
{
    auto set = MakeSet();
    Palette first, second;
    ASSERT_TRUE(first.Create(L"", set->Handle()));
    // Created under the frame on purpose, so that adding it has to move it into the set, as the
    // parent check below confirms.
    ASSERT_TRUE(second.Create(L"second", frame.Handle()));
    EXPECT_EQ(set->AddPalette(first), 0);
    EXPECT_EQ(set->AddPalette(second), 1);
    EXPECT_EQ(set->AddPalette(second), -1) << "already in";
    EXPECT_EQ(second.Handle().Parent(), set->Handle());
    EXPECT_EQ(first.Handle().PlacedRect(), set->Handle().ClientRect());
    EXPECT_TRUE(first.Handle().IsVisible());
    EXPECT_FALSE(second.Handle().IsVisible());

    ASSERT_TRUE(set->SetActivePalette(1));
    EXPECT_FALSE(first.Handle().IsVisible());
    EXPECT_TRUE(second.Handle().IsVisible());
    // With two palettes the valid indexes are 0 and 1, so 2 is refused.
    EXPECT_FALSE(set->SetActivePalette(2));

    // The new set is neither docked nor floating, and toggling makes it float. That has to come
    // first, as the tool frame is used right after.
    ASSERT_TRUE(set->ToggleDocking());  // floats
    set->FloatingFrame()->UserResize(resize_edge::kBottomRight, {0, 0, 400, 300});
    EXPECT_EQ(second.Handle().PlacedRect(), set->Handle().ClientRect());
    EXPECT_GT(set->Handle().ClientRect().Width(), 200) << "followed its tool frame";
}

TEST_F(PaletteSetTest, CloseRequestDecidesWhetherTheSetStaysOpen)
{
    struct Case {
        bool stayOpen;
        bool floating;
    };
    int n = 0;
    for (const Case c :
         {Case{true, true}, Case{false, true}, Case{true, false}, Case{false, false}}) {
        SCOPED_TRACE(testing::Message()
                     << "stay open " << c.stayOpen << ", floating " << c.floating);
        // A fresh name for each case matters because a closed set stores that it was hidden, and
        // the next set of the same name would come back hidden.
        const std::wstring name = L"Closing " + std::to_wstring(++n);  // nothing stored yet
        auto set = MakeSet(name.c_str());
        set->stayOpen = c.stayOpen;
        if (c.floating) {
            ASSERT_TRUE(set->ToggleDocking());
            Send(set->FloatingFrame()->Handle(), msg::kClose);  // the tool frame's close button
        } else {
            // A docked set has no tool frame in play, so here the close message goes to the set
            // itself.
            ASSERT_TRUE(frame.DockBar(*set, DockSide::Right));
            Send(set->Handle(), msg::kClose);
        }
        EXPECT_EQ(set->IsShown(), c.stayOpen);
        EXPECT_TRUE(set->Handle().Exists()) << "closing hides, never destroys";
    }
}

TEST_F(PaletteSetTest, UserResizeTakesTheSizeTheSetAllows)
{
    auto set = MakeSet();
    // Being allowed to dock nowhere does not stop the set from floating.
    set->SetDockSides(dock_side::kNone);
    set->SetInitialFloatingRect({100, 100, 300, 250});
    ASSERT_TRUE(set->ToggleDocking());
    EXPECT_EQ(set->FloatingRect(), (RectPx{100, 100, 300, 250}));
    set->fixedUserSize = SizePx{325, 210};
    const RectPx taken = set->FloatingFrame()->UserResize(resize_edge::kRight, {90, 95, 700, 700});
    // The proposal's corner (90, 95) is kept and the allowed size added: 90 + 325 = 415 and 95 +
    // 210 = 305.
    EXPECT_EQ(taken, (RectPx{90, 95, 415, 305}));
    EXPECT_EQ(set->FloatingFrame()->Handle().ScreenRect(), taken);
}

TEST_F(PaletteSetTest, SizeChangesCarryTheDockingState)
{
    auto set = MakeSet();
    // Drops whatever was recorded while the set was created, so the entries checked next come from
    // the toggle.
    set->sizeFlags.clear();
    ASSERT_TRUE(set->ToggleDocking());
    ASSERT_FALSE(set->sizeFlags.empty());
    EXPECT_EQ(set->sizeFlags.back(), palette_size::kFloating);
    EXPECT_EQ(set->TitleBarLocation(), 0);
    ASSERT_TRUE(frame.DockBar(*set, DockSide::Left));
    EXPECT_EQ(set->sizeFlags.back(), palette_size::kDocked);
    EXPECT_EQ(set->TitleBarLocation(), 1);
}

TEST_F(PaletteSetTest, FocusGoesIntoThePaletteOnlyWhenTheSetAgrees)
{
    for (bool mayFocus : {true, false}) {
        SCOPED_TRACE(mayFocus ? "may take focus" : "refuses focus");
        auto set = MakeSet();
        Palette page;
        ASSERT_TRUE(page.Create(L"", set->Handle()));
        set->AddPalette(page);
        // Focus starts on the frame, so finding it in the palette afterwards can be put down to
        // the call under test, and a refusal leaves the palette without it.
        frame.Handle().TakeFocus();
        set->mayFocus = mayFocus;
        EXPECT_EQ(set->TakeFocusIntoPalette(), mayFocus);
        EXPECT_EQ(FocusedWindow() == page.Handle(), mayFocus);
    }
}

TEST_F(PaletteSetTest, PositionComesBackThroughTheKeyStore)
{
    // One round trip: arrange works on a first set, which is then destroyed, and check looks at a
    // second set made with the same name.
    struct Case {
        const char* name;
        std::function<void(ProbeSet&)> arrange;
        std::function<void(const ProbeSet&)> check;
    };
    const Case cases[] = {
        {"floating",
         [&](ProbeSet& s) {
             s.SetInitialFloatingRect({120, 80, 320, 230});
             ASSERT_TRUE(s.ToggleDocking());
         },
         [](const ProbeSet& s) {
             EXPECT_TRUE(s.IsFloating());
             EXPECT_EQ(s.FloatingRect(), (RectPx{120, 80, 320, 230}));
             EXPECT_TRUE(s.IsShown());
         }},
        {"docked on the right",
         [&](ProbeSet& s) { ASSERT_TRUE(frame.DockBar(s, DockSide::Right)); },
         [&](const ProbeSet& s) {
             EXPECT_EQ(s.DockedSide(), DockSide::Right);
             // The set keeps its width of 200 at the right edge, 800 - 200 = 600, and is stretched
             // to the frame's full height.
             EXPECT_EQ(s.Handle().PlacedRect(), (RectPx{600, 0, 800, 600}));
         }},
        {"floating and hidden",
         [&](ProbeSet& s) {
             s.SetInitialFloatingRect({-40, 10, 160, 160});  // off the left edge: signed values
             ASSERT_TRUE(s.ToggleDocking());
             s.Close();
         },
         [](const ProbeSet& s) {
             EXPECT_EQ(s.FloatingRect(), (RectPx{-40, 10, 160, 160}));
             EXPECT_FALSE(s.IsShown());
         }},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::wstring name = L"Set " + std::to_wstring(++n);
        {
            auto set = MakeSet(name.c_str());
            // A failed ASSERT inside arrange leaves just the lambda, so the rest of the case still
            // runs and may report further failures.
            c.arrange(*set);
        }  // the set goes and keeps its position
        // Looking into the store before the second set exists tells a failure to save from a
        // failure to restore.
        EXPECT_TRUE(KeyStore::Get().HasKey(KeyHive::CurrentUser,
                                           std::wstring(kPaletteSetStoreKey) + L"\\" + name));
        auto again = MakeSet(name.c_str());
        c.check(*again);
    }
}

TEST_F(PaletteSetTest, PreCreateSetsTheSizeTheSetIsMadeWith)
{
    struct Sized : ProbeSet {
        // Replaces the size and keeps the corner, so the empty rectangle passed to Create becomes
        // {0, 0, 309, 200}.
        void PreCreate(WindowSpec& spec) override
        {
            spec.rect = MakeRectPx(spec.rect.TopLeft(), {309, 200});
        }
    } set;
    ASSERT_TRUE(set.Create(L"Sized", style::kVisible, {}, frame, 501));
    EXPECT_EQ(set.Handle().PlacedRect(), (RectPx{0, 0, 309, 200}));
    EXPECT_EQ(set.FixedLayoutSize(false, true), (SizePx{309, 200}));
    set.SetDockSides(dock_side::kNone);
    // 349 - 40 = 309 and 250 - 50 = 200, the size the set was made with, so the client area is
    // expected to match it exactly.
    set.SetInitialFloatingRect({40, 50, 349, 250});
    ASSERT_TRUE(set.ToggleDocking());
    const RectPx tool = set.FloatingFrame()->Handle().ScreenRect();
    EXPECT_EQ(set.Handle().ClientRect().Size(), (SizePx{309, 200}));
    // The frame grows by 4 at the bottom alone, so the set's height goes from 200 to 204 and its
    // width stays.
    set.FloatingFrame()->Handle().Place({tool.left, tool.top, tool.right, tool.bottom + 4});
    EXPECT_EQ(set.Handle().ClientRect().Size(), (SizePx{309, 204})) << "the set follows its frame";
    // A sizing border makes the client area smaller; the set follows that too.
    const WindowHandle frameHandle = set.FloatingFrame()->Handle();
    // Adds the sizing border and removes no style. The flags ask for the frame to be worked out
    // anew while position, size and stacking order stay.
    frameHandle.ModifyStyle(
        0, style::kThickFrame,
        place::kFrameChanged | place::kNoMove | place::kNoSize | place::kNoZOrder);
    EXPECT_EQ(set.Handle().PlacedRect(), frameHandle.ClientRect());
    // The outer rectangle is unchanged, so the client area loses the difference between the two
    // border widths once on the left and once on the right.
    EXPECT_EQ(set.Handle().ClientRect().Width(), 309 - 2 * (kThickFramePx - kDialogFramePx));
}

// Takes out the size and move items and separators, as a set with a fixed place would, and adds
// one item of its own.
class TrimmedMenuSet : public ProbeSet {
public:
    std::vector<std::wstring> offered;
    std::vector<int> commands;
    bool ExtendContextMenu(Menu& menu, int firstCmd, int) override
    {
        // The texts are noted before anything is removed, so offered shows the menu as the host
        // built it.
        for (int i = 0; i < menu.Count(); ++i)
            offered.push_back(menu.ItemText(i));
        // Runs backwards because removing an item moves the later ones down. Of the five items
        // offered, indexes 3, 1 and 0 go, and none is skipped.
        for (int i = menu.Count() - 1; i >= 0; --i) {
            const std::wstring text = menu.ItemText(i);
            if (text.empty() || text.starts_with(L"サイズ") || text.starts_with(L"移動"))
                menu.Remove(i);
        }
        menu.AddItem(firstCmd, L"Refresh");
        return PaletteSet::ExtendContextMenu(menu, firstCmd, firstCmd);
    }
    // Notes the command and passes it on, so the set still acts on it as usual.
    LResult OnMessage(Message& m) override
    {
        if (m.id == msg::kCommand)
            commands.push_back(static_cast<int>(LowWord(m.wParam)));
        return ProbeSet::OnMessage(m);
    }
};

TEST_F(PaletteSetTest, ContextMenuOffersTheHostItemsAsExtended)
{
    TrimmedMenuSet set;
    ASSERT_TRUE(set.Create(L"Menu", style::kVisible, {0, 0, 200, 150}, frame, 502));
    ASSERT_TRUE(set.ToggleDocking());  // floating: the size item would be enabled
    // The answer must be queued before the menu is shown, since showing it takes the answer and
    // returns the choice. Choosing an item that is no longer there gives 0.
    InputQueue::Get().Push(MenuAnswer{.commandId = palette_command::kSize});
    EXPECT_EQ(set.ShowContextMenu({30, 40}), 0) << "the size item was taken out";
    // Has to be checked before the next menu is shown, as each showing adds its items to the same
    // list.
    EXPECT_EQ(set.offered, (std::vector<std::wstring>{L"移動(&M)", L"サイズ(&S)", L"閉じる(&C)",
                                                      L"", L"ドッキングを許可(&D)"}));

    // Through the message, as a right click would send it.
    InputQueue::Get().Push(MenuAnswer{.itemText = L"Refresh"});
    Send(set.Handle(), msg::kContextMenu, set.Handle().Value(), MakeLParam(30, 40));
    // The added item arrives as the first extra command. That it is the sole entry also shows that
    // the failed choice before it sent no command.
    EXPECT_EQ(set.commands, std::vector<int>{palette_command::kFirstExtra});

    InputQueue::Get().Push(MenuAnswer{.commandId = palette_command::kAllowDocking});
    EXPECT_EQ(set.ShowContextMenu({30, 40}), palette_command::kAllowDocking);
    // Docking was allowed until now, so choosing the item switches it off for all sides.
    EXPECT_EQ(set.DockSides(), dock_side::kNone);

    InputQueue::Get().Push(MenuAnswer{.commandId = palette_command::kClose});
    EXPECT_EQ(set.ShowContextMenu({30, 40}), palette_command::kClose);
    EXPECT_FALSE(set.IsShown());
}

TEST_F(PaletteSetTest, NothingStoredLeavesTheSetWhereItWasMade)
{
    auto set = MakeSet(L"Never seen");
    EXPECT_FALSE(set->IsFloating());
    EXPECT_FALSE(set->IsDocked());
    EXPECT_EQ(set->Handle().PlacedRect(), (RectPx{0, 0, 200, 150}));
    // With nothing stored under the title, restoring reports false.
    EXPECT_FALSE(set->RestorePosition());
}

// A set renamed after creation shows the new name, in its tool frame too, whether it floated
// before or after; its position stays stored under the title it was created with.
TEST_F(PaletteSetTest, RenamedSetShowsItsNewNameAndComesBackUnderItsFirstTitle)
{
    for (const bool floatFirst : {true, false}) {
        SCOPED_TRACE(floatFirst ? "floating when renamed" : "floated after the rename");
        // Each pass needs its own title; with a shared one the second set would come back floating
        // and could not be renamed before it floats.
        const std::wstring title = floatFirst ? L"Ducts A" : L"Ducts B";
        {
            auto set = MakeSet(title.c_str());
            set->SetInitialFloatingRect({60, 40, 260, 190});
            if (floatFirst) {
                ASSERT_TRUE(set->ToggleDocking());
            }
            set->SetName(L"Bus ducts");
            if (!floatFirst) {
                ASSERT_TRUE(set->ToggleDocking());
            }
            EXPECT_EQ(set->Name(), L"Bus ducts");
            EXPECT_EQ(set->Handle().Text(), L"Bus ducts");
            ASSERT_NE(set->FloatingFrame(), nullptr);
            EXPECT_EQ(set->FloatingFrame()->Handle().Text(), L"Bus ducts");
            set->SetName(title);
            EXPECT_EQ(set->FloatingFrame()->Handle().Text(), title) << "and back";
            // The set must be destroyed under its new name, or the check that no key exists for
            // that name would prove nothing.
            set->SetName(L"Bus ducts");
        }
        EXPECT_FALSE(KeyStore::Get().HasKey(KeyHive::CurrentUser,
                                            std::wstring(kPaletteSetStoreKey) + L"\\Bus ducts"));
        auto again = MakeSet(title.c_str());
        EXPECT_TRUE(again->IsFloating());
        EXPECT_EQ(again->FloatingRect(), (RectPx{60, 40, 260, 190}));
        EXPECT_EQ(again->Name(), title) << "a new set takes the title it is made with";
    }
}

TEST_F(PaletteSetTest, AutoRollupIsOffForANewSetAndComesBackWithThePosition)
{
    // The set is a temporary that is gone at the end of this statement.
    EXPECT_FALSE(MakeSet(L"Rollup new")->GetAutoRollup());
    const struct {
        const wchar_t* title;
        bool on;
    } cases[] = {{L"Rollup on", true}, {L"Rollup off", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.on);
        {
            auto set = MakeSet(c.title);
            ASSERT_TRUE(set->ToggleDocking());
            // Setting the opposite first makes the next call a real change in both cases, even
            // where the wanted value is the one a new set starts with.
            set->SetAutoRollup(!c.on);
            set->SetAutoRollup(c.on);
            EXPECT_EQ(set->GetAutoRollup(), c.on);
            EXPECT_TRUE(set->IsFloating()) << "the switch moves nothing";
            EXPECT_TRUE(set->IsShown());
        }
        EXPECT_EQ(MakeSet(c.title)->GetAutoRollup(), c.on);
    }
}

}  // namespace
}  // namespace host::test
