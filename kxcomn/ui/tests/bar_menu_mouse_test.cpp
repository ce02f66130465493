// The folder-bar menu under the mouse: scripted presses, drags and releases, the held scroll
// arrow, the cursor, tooltips, hot frames kept per control, the selection blink, the two pop-up
// menus, label editing and the gradient helpers.
#include "kxcomn/data/resources.h"
#include "kxcomn/module.h"
#include "kxcomn/ui/tests/bar_menu_fixture.h"

#include "host/ui/canvas.h"
#include "host/ui/draw_op.h"
#include "host/ui/edit_box.h"
#include "host/ui/input_messages.h"
#include "host/ui/module_cursors.h"
#include "host/ui/paint_scope.h"
#include "host/ui/window_render.h"

namespace kxcomn::test {
namespace {

using host::PointPx;
using host::RectPx;

// Where a scripted press goes and comes back.
enum class Spot { Icon0, Icon1, Icon2, Icon3, Margin, BelowLast, EmptyArea };

// Drives a bar of three folders with queued, posted and sent input, then compares its state, its
// pixels and the notes its owner kept with tables of expected results. Press returns after the
// press loop inside the bar has ended, so moves, releases and clock steps must be queued before
// it. Posted input is different: it takes effect when PumpUntilIdle runs. The fixture's owner and
// menu kit outlive a single table row, so the loops set the owner's answer, clear its notes or
// replace the bar before they measure again.
class BarMouseTest : public BarMenuTest {
protected:
    // Fills whatever bar object the fixture holds at the moment, so a loop that wants a fresh bar
    // replaces it before calling this. The notes are cleared last, after the pump, so
    // notifications from the set-up don't count in the tests.
    void Open(std::uint32_t flags)
    {
        MakeBar(flags);
        bar->SetSelFolder(0);
        host::PumpUntilIdle();
        owner.notes.clear();
    }
    // Works out the point from the bar's current layout, so the bar must already be open at folder
    // 0, and a point taken before a scroll or a folder change can be stale afterwards.
    PointPx At(Spot spot) const
    {
        switch (spot) {
            case Spot::Icon0:
            case Spot::Icon1:
            case Spot::Icon2:
            case Spot::Icon3:
                // The first four Spot values are 0 to 3 and serve directly as item indices;
                // putting another value in front of them would aim every icon spot at the wrong
                // item.
                return Centre(IconRect(static_cast<int>(spot)));
            case Spot::Margin:
                return {2, Centre(IconRect(0)).y};
            case Spot::BelowLast: {
                RectPx last;
                bar->GetItemRect(0, bar->GetItemCount() - 1, last);
                // 80 is the middle of the 160 pixel wide bar, and 3 pixels under the last item's
                // bottom is past every item.
                return {80, last.bottom + 3};
            }
            case Spot::EmptyArea:
                break;
        }
        return {80, 8};  // a header: outside the item area
    }
    // Whether the bar's backing canvas recorded text containing part.
    static bool RecordedText(const host::Canvas& canvas, std::wstring_view part)
    {
        for (const host::DrawOp& op : canvas.Recording())
            if (op.kind == host::DrawOpKind::Text && op.text.find(part) != std::wstring::npos)
                return true;
        return false;
    }
};

// Runs each script on a new bar and checks the order of the labels, what the owner was told and
// what is left of the drag.
TEST_F(BarMouseTest, PressesDragsAndReleasesFollowTheScript)
{
    // The release is kept apart from the moves because it is queued last and ends the press loop.
    // drags counts how often the owner was asked, so a refused drop counts as well; selected is -1
    // when no item is selected.
    struct Case {
        const char* name;
        std::uint32_t flags;
        Spot press;
        std::vector<Spot> moves;
        Spot release;
        host::LResult ownerAnswer;
        std::vector<std::wstring> labels;
        std::size_t drags;
        std::size_t clicks;
        int selected;
    };
    const std::vector<std::wstring> unchanged{L"Valve", L"Pump", L"Tank", L"Gauge"};
    // A dropped item goes in before the item it lands on. Valve (0) dropped on Tank (2): taking
    // Valve out leaves Pump, Tank, Gauge, and putting it before Tank gives Pump, Valve, Tank,
    // Gauge. Dropped on Pump it ends where it began, yet the owner is still asked once; dropped on
    // itself or on a header, the owner isn't asked.
    const Case cases[] = {
        {"a click selects the item",
         BarFlagDragItems,
         Spot::Icon1,
         {},
         Spot::Icon1,
         1,
         unchanged,
         0,
         1,
         1},
        {"released elsewhere without dragging: nothing",
         0,
         Spot::Icon1,
         {Spot::Margin},
         Spot::Icon2,
         1,
         unchanged,
         0,
         0,
         -1},
        {"dragged onto a later item, accepted",
         BarFlagDragItems,
         Spot::Icon0,
         {Spot::Margin, Spot::Icon2},
         Spot::Icon2,
         1,
         {L"Pump", L"Valve", L"Tank", L"Gauge"},
         1,
         0,
         -1},
        {"dragged onto a later item, refused",
         BarFlagDragItems,
         Spot::Icon0,
         {Spot::Margin, Spot::Icon2},
         Spot::Icon2,
         0,
         unchanged,
         1,
         0,
         -1},
        {"dragged onto the next item: it stays before it",
         BarFlagDragItems,
         Spot::Icon0,
         {Spot::Margin, Spot::Icon1},
         Spot::Icon1,
         1,
         unchanged,
         1,
         0,
         -1},
        {"dragged back onto itself: nothing",
         BarFlagDragItems,
         Spot::Icon0,
         {Spot::Margin, Spot::Icon0},
         Spot::Icon0,
         1,
         unchanged,
         0,
         0,
         -1},
        {"dragged below the last item: to the end",
         BarFlagDragItems,
         Spot::Icon1,
         {Spot::Margin, Spot::BelowLast},
         Spot::BelowLast,
         1,
         {L"Valve", L"Tank", L"Gauge", L"Pump"},
         1,
         0,
         -1},
        {"dragged up onto the first item",
         BarFlagDragItems,
         Spot::Icon3,
         {Spot::Margin, Spot::Icon0},
         Spot::Icon0,
         1,
         {L"Gauge", L"Valve", L"Pump", L"Tank"},
         1,
         0,
         -1},
        {"dropped on a header: nothing",
         BarFlagDragItems,
         Spot::Icon0,
         {Spot::Margin, Spot::EmptyArea},
         Spot::EmptyArea,
         1,
         unchanged,
         0,
         0,
         -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A drop in one case reorders the items, so every case needs a bar filled from scratch to
        // start from Valve, Pump, Tank, Gauge.
        bar = std::make_unique<CBarMenuCtrl>();
        Open(c.flags);
        owner.acceptDrag = c.ownerAnswer;
        for (Spot move : c.moves)
            QueueMove(At(move));
        // The release must follow the moves in the queue and be there before Press, which does not
        // come back until the loop has handled it.
        QueueRelease(At(c.release));
        Press(At(c.press));
        // An empty queue shows that the loop ran through the whole script, and the null capture
        // window that it let go of the mouse.
        EXPECT_TRUE(host::InputQueue::Get().IsEmpty());
        EXPECT_TRUE(host::MouseCaptureWindow().IsNull());
        EXPECT_EQ(Labels(), c.labels);
        EXPECT_EQ(owner.With(BarNotifyItemDrag).size(), c.drags);
        EXPECT_EQ(owner.With(BarNotifyItemClick).size(), c.clicks);
        EXPECT_EQ(bar->GetSelItem(), c.selected);
        // The drag mark must be gone after every ending, whether the drop was accepted, refused or
        // never offered.
        EXPECT_EQ(bar->GetDragMarkPosition(), -1);
    }
}

TEST_F(BarMouseTest, TheCursorShowsTheHandOverHeadersOfAnUnlockedBar)
{
    Open(0);
    // Loaded with the bar's own cursor id, so the value can be compared with the shape the bar
    // sets. It must differ from 0, because 0 is what the loop resets the shape to.
    const int hand = host::LoadModuleCursor(LibraryModule(), kBarHandCursorId);
    ASSERT_NE(hand, 0);
    struct Case {
        const char* name;
        bool locked;
        Spot spot;
        int cursor;
    };
    // The locked case has to stay last: the header click after the loop needs the bar still
    // locked.
    const Case cases[] = {
        {"header, unlocked", false, Spot::EmptyArea, hand},
        {"item, unlocked", false, Spot::Icon1, host::kCursorArrow},
        {"header, locked", true, Spot::EmptyArea, host::kCursorArrow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bar->SetLock(c.locked);
        // Clears the shape left by the case before. The second and third cases both expect the
        // arrow, so without this the third would pass even if the bar set nothing.
        host::SetCursorShape(0);
        // SendSetCursor is given no point, so the cursor has to be over the spot before it is
        // called.
        host::PostMouseMove(bar->Handle(), bar->Handle().ToScreen(At(c.spot)), {});
        host::PumpUntilIdle();
        // An answer of 1 means the bar set the cursor itself.
        EXPECT_EQ(host::SendSetCursor(bar->Handle(), host::msg::kMouseMove), 1);
        EXPECT_EQ(host::CursorShape(), c.cursor);
    }
    // A locked bar refuses a header click.
    Press(Centre(FolderRect(2)));
    // Folder 0 is the one Open selected, so the press on folder 2 changed nothing.
    EXPECT_EQ(bar->GetSelFolder(), 0);
}

TEST_F(BarMouseTest, AHeaderClickOpensItsFolder)
{
    Open(0);
    // Opening a folder moves headers, so each rectangle is read just before it is used. The
    // release is worked out here while folder 1 still has its place under the open folder 0.
    QueueRelease(Centre(FolderRect(1)));
    Press(Centre(FolderRect(1)));
    EXPECT_EQ(bar->GetSelFolder(), 1);
    ASSERT_EQ(owner.With(BarNotifyFolderSelect).size(), 1u);
    // Released off the header it was pressed on, on the open folder's own header: nothing.
    QueueMove({80, 200});
    // Folder 1 is open by now and its header has moved, so its rectangle is read again.
    QueueRelease(Centre(FolderRect(1)));
    Press(Centre(FolderRect(0)));
    EXPECT_EQ(bar->GetSelFolder(), 1);
    // The notes were not cleared in between, so the count of 1 is still the first click's.
    EXPECT_EQ(owner.With(BarNotifyFolderSelect).size(), 1u);
}

// Works out from the item sizes how far the list must scroll, then holds the arrow for longer than
// that and checks that the loop ends without a release.
TEST_F(BarMouseTest, AHeldDownArrowScrollsEveryTickAndStopsByItself)
{
    // Open is not used here because the extra items have to be in before the folder is selected.
    // With them folder 0 holds eight items, more than the area can show.
    MakeBar(0);
    for (int i = 0; i < 4; ++i)
        bar->InsertItem(0, -1, L"Extra", i, 300 + static_cast<std::uint32_t>(i));
    bar->SetSelFolder(0);
    host::PumpUntilIdle();
    ASSERT_TRUE(bar->IsDownArrowShown());
    ASSERT_FALSE(bar->IsUpArrowShown());

    // The first visible item at which the last item's bottom no longer lies below the area.
    const RectPx inside = bar->GetInsideRect();
    const int count = bar->GetItemCount();
    std::vector<int> heights;
    // Every height includes the 8 pixels that separate an item from the next one.
    for (int i = 0; i < count; ++i)
        heights.push_back(bar->GetItemSize(0, i, 3).cy + 8);
    // Tries each item as the first visible one until the rest fit. The sum starts at 5 - 8 because
    // the top margin is 5 and the last item has no gap after it: three items 40 high give -3 + 3 *
    // 48 = 141, the same as 5 + 120 + 2 * 8.
    int needed = 0;
    for (int rest = 0; needed < count; ++needed) {
        rest = 5 - 8;
        for (int i = needed; i < count; ++i)
            rest += heights[static_cast<std::size_t>(i)];
        if (inside.top + rest <= inside.bottom)
            break;
    }
    // With one step or none the test would not show that a held arrow repeats, nor leave room for
    // the step back at the end.
    ASSERT_GT(needed, 1);

    // The folder has eight items, so 20 ticks are more than scrolling can use. No release is
    // queued, so the bar itself has to end the loop.
    constexpr int queued = 20;
    for (int i = 0; i < queued; ++i)
        host::InputQueue::Get().Push(host::ClockAdvance{300});
    const std::uint64_t before = host::Clock::Get().NowMs();
    Press(Centre(bar->DownArrowRect()));
    EXPECT_EQ(bar->GetFirstVisibleItem(), needed);
    // One step per 300 ms tick and none on the press itself: if 3 steps are needed, 900 ms pass
    // and 17 of the 20 ticks stay in the queue.
    EXPECT_EQ(host::Clock::Get().NowMs() - before, 300u * static_cast<unsigned>(needed));
    EXPECT_EQ(host::InputQueue::Get().Size(), static_cast<std::size_t>(queued - needed));
    EXPECT_TRUE(host::MouseCaptureWindow().IsNull());
    // Ticks left here would be taken by the next press before its release and scroll further than
    // one step.
    host::InputQueue::Get().Clear();

    // A click on the up arrow scrolls back one step on the release.
    host::PumpUntilIdle();
    ASSERT_TRUE(bar->IsUpArrowShown());
    // No tick comes before this release, so the single step back must come from the release.
    QueueRelease(Centre(bar->UpArrowRect()));
    Press(Centre(bar->UpArrowRect()));
    EXPECT_EQ(bar->GetFirstVisibleItem(), needed - 1);
}

TEST_F(BarMouseTest, TooltipsShowTheLabelAndLargeIconsLoseTheirLabels)
{
    // Set before the window exists, so this also covers a bar that is created with its tooltips
    // already on.
    bar->SetToolTip(true);
    Open(0);
    ASSERT_NE(bar->GetToolTipCtrl(), nullptr);
    host::PostMouseMove(bar->Handle(), ScreenCentre(IconRect(1)), {});
    host::PumpUntilIdle();
    // The tip appears after the cursor has rested for a while, so the clock must move on before
    // the second pump.
    host::AdvanceClock(1000);
    host::PumpUntilIdle();
    const host::WindowHandle tip = bar->GetToolTipCtrl()->Handle();
    EXPECT_TRUE(tip.IsVisible());
    EXPECT_EQ(tip.Text(), L"Pump");

    // Labels are white text on the blue-grey area: count light pixels in the label box.
    RectPx label;
    // The same box is measured with tooltips on and off, so any difference comes from the label
    // text.
    bar->GetLabelRect(0, 1, label);
    // Renders the window anew on each call, so the second count sees the bar as it is after the
    // switch. Red and green are enough to tell text from ground: the area's colour, 0x50, 0x50,
    // 0x80, has 80 in both, well under 160.
    const auto whiteInLabel = [&] {
        auto picture = host::RenderWindow(bar->Handle());
        EXPECT_TRUE(picture);
        const host::Bitmap pixels = picture->RenderToBitmap();
        int white = 0;
        for (int y = label.top; y < label.bottom; ++y)
            for (int x = label.left; x < label.right; ++x)
                white += pixels.ColorAt(x, y).r > 160 && pixels.ColorAt(x, y).g > 160 ? 1 : 0;
        return white;
    };
    EXPECT_EQ(whiteInLabel(), 0);
    bar->SetToolTip(false);
    // Turning the tooltips off brings the labels back without another call from the test.
    EXPECT_GT(whiteInLabel(), 10);
}

// Each bar keeps its own pressed state: a press drawn on one bar does not stop another bar
// from redrawing its hot item raised.
TEST_F(BarMouseTest, TheHotItemPressedStateBelongsToEachBar)
{
    Open(0);
    CBarMenuCtrl second;
    // Starts at x 180, clear of the first bar, which ends at 170. Both bars have the same owner.
    ASSERT_TRUE(second.Create(host::style::kVisible, {180, 10, 290, 330}, owner.Handle(), 101, 0));
    second.SetImageList(&large, 2);
    second.AddFolder(L"A", 0);
    second.InsertItem(0, -1, L"One", 0, 1);
    second.InsertItem(0, -1, L"Two", 1, 2);
    second.SetSelFolder(0);
    host::PumpUntilIdle();

    // The order matters: pressed here, raised there, raised here. With one shared flag the second
    // call would already have set it to raised, and the third would find nothing to redraw.
    bar->HighlightItem(1, true);
    second.HighlightItem(1, false);
    bar->HighlightItem(1, false);  // another bar's raised state must not stop this redraw
    EXPECT_FALSE(bar->IsHotItemPressed());
    EXPECT_TRUE(second.GetHotItem() == 1 && !second.IsHotItemPressed());
    // The hot frame lies one pixel outside the icon, so the rectangle grows by 1 on each side.
    RectPx frame = IconRect(1);
    frame.Inflate(1, 1);
    const host::Bitmap screen = host::BackingCanvas(bar->Handle())->RenderToBitmap();
    // White at the top left and black at the bottom right is the raised look. Right and bottom are
    // exclusive, hence the - 1 for the last pixel.
    EXPECT_EQ(screen.ColorAt(frame.left, frame.top), (host::Rgb{255, 255, 255}));
    EXPECT_EQ(screen.ColorAt(frame.right - 1, frame.bottom - 1), (host::Rgb{0, 0, 0}));
}

TEST_F(BarMouseTest, TheSelectionBlinkKeepsTheHotFrameOffTheSelectedItem)
{
    Open(0);
    // Must be on before the item is highlighted below, since the blink is what keeps the hot frame
    // away from the selected item.
    bar->SetAnimSelHighlight(200);
    host::PostMouseClick(bar->Handle(), ScreenCentre(IconRect(2)), host::MouseAction{});
    host::PumpUntilIdle();
    ASSERT_EQ(bar->GetSelItem(), 2);
    // The click left the cursor on item 2. Clearing the hot item and the notes first makes sure
    // that the -1 and the missing notification below come from the refused call.
    bar->HighlightItem(-1);
    owner.notes.clear();
    bar->HighlightItem(2, false);
    EXPECT_EQ(bar->GetHotItem(), -1);
    EXPECT_TRUE(owner.With(BarNotifyHotItem).empty());
    // Only the selected item is refused; its neighbour still turns hot.
    bar->HighlightItem(1, false);
    EXPECT_EQ(bar->GetHotItem(), 1);

    // The blink timer ticks while set, and a period of 0 stops it.
    host::Message m;
    // One full blink period, so a timer message must be waiting.
    host::AdvanceClock(200);
    EXPECT_TRUE(host::PeekNext(m, bar->Handle(), host::msg::kTimer, host::msg::kTimer, false));
    host::PumpUntilIdle();
    bar->SetAnimSelHighlight(0);
    host::AdvanceClock(400);
    // Other timers, such as the watch on the hot item, may still tick, so a waiting message counts
    // against the bar only when its id is 3, the blink's.
    EXPECT_FALSE(host::PeekNext(m, bar->Handle(), host::msg::kTimer, host::msg::kTimer, false) &&
                 m.wParam == 3);
}

TEST_F(BarMouseTest, TheHeaderMenuListsTheFolderItemsUnderATitle)
{
    Open(0);
    struct Case {
        const char* name;
        PointPx client;
        bool opens;
    };
    // Folder 2 has no items and so no menu, and an item under the cursor does not bring up its
    // folder's menu.
    const Case cases[] = {
        {"a header with items", Centre(FolderRect(0)), true},
        {"a header without items", Centre(FolderRect(2)), false},
        {"an item", Centre(IconRect(1)), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host::ForgetShownMenu();
        owner.notes.clear();
        // Send does not return until the menu has closed, so the answer must be waiting before the
        // message goes out.
        host::InputQueue::Get().Push(host::MenuAnswer{0, L"Tank"});
        const PointPx screen = bar->Handle().ToScreen(c.client);
        host::Send(bar->Handle(), host::msg::kContextMenu, bar->Handle().Value(),
                   host::MakeLParam(screen.x, screen.y));
        EXPECT_EQ(host::LastShownMenu().has_value(), c.opens);
        EXPECT_EQ(owner.With(BarNotifyMenuCommand).size(), c.opens ? 1u : 0u);
        if (!c.opens) {
            // No menu took the answer, and it would otherwise stay in the queue for the next case.
            host::InputQueue::Get().Clear();
            continue;
        }
        const host::ShownMenu shown = *host::LastShownMenu();
        EXPECT_EQ(shown.title, L"配管  Korvex");
        EXPECT_EQ(shown.titleStyle, 26);
        EXPECT_EQ(shown.titleBack, bar->BackgroundColor());
        EXPECT_EQ(shown.titleText, bar->ItemTextColor());
        EXPECT_EQ(shown.iconColor, (host::Rgb{255, 255, 255}));
        ASSERT_EQ(shown.entries.size(), 4u);
        // Entries keep the order of the items, and an entry's id is the item's data word: index 2
        // is Tank with 103.
        EXPECT_EQ(shown.entries[2].id, 103);
        EXPECT_EQ(shown.entries[2].text, L"Tank");
        EXPECT_TRUE(shown.entries[2].hasIcon);
        // The data word travels in the high 16 bits: 103 << 16 is 6750208, with 0 in the low word.
        EXPECT_EQ(owner.With(BarNotifyMenuCommand)[0].value,
                  static_cast<host::LParam>(103 << 16 | 0));
    }
}

TEST_F(BarMouseTest, TheMenuForAnotherWindowHasASubMenuPerFolderAndThePaletteEntries)
{
    Open(0);
    struct Case {
        int shellType;
        std::vector<int> tail;  // the commands after the sub-menus
    };
    // Shell type 6 adds three commands after the folders, type 5 just the first of them.
    const Case cases[] = {{6, {99, 98, 97}}, {5, {99}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shellType);
        // The kit is shared by the whole process; TearDown puts the saved options back.
        host::MenuKit().shellType = c.shellType;
        owner.notes.clear();
        // 201 is Fan in the second folder, so the answer has to be found inside a sub-menu.
        host::InputQueue::Get().Push(host::MenuAnswer{201});
        bar->OnOtherContextMenu(owner.Handle(), {320, 200});
        const host::ShownMenu shown = *host::LastShownMenu();
        EXPECT_EQ(shown.title, L"Korvex");
        EXPECT_EQ(shown.titleStyle, 26);
        // 機器 has no items and gets no sub-menu.
        ASSERT_EQ(shown.entries.size(), 2 + c.tail.size());
        const wchar_t* captions[] = {L"配管", L"ダクト"};
        const std::size_t itemCounts[] = {4, 2};
        for (std::size_t i = 0; i < 2; ++i) {
            // A folder entry is no command and has the id -1; its items sit in the one menu that
            // subMenu holds.
            EXPECT_EQ(shown.entries[i].id, -1);
            EXPECT_EQ(shown.entries[i].text, captions[i]);
            EXPECT_TRUE(shown.entries[i].hasIcon);
            ASSERT_EQ(shown.entries[i].subMenu.size(), 1u);
            EXPECT_EQ(shown.entries[i].subMenu[0].entries.size(), itemCounts[i]);
            EXPECT_EQ(shown.entries[i].subMenu[0].titleBack, bar->BackgroundColor());
        }
        // The commands start at index 2, right after the two folders that have items.
        for (std::size_t i = 0; i < c.tail.size(); ++i) {
            EXPECT_EQ(shown.entries[2 + i].id, c.tail[i]);
            EXPECT_TRUE(shown.entries[2 + i].checked);
        }
        EXPECT_EQ(shown.entries[2].text, L"ﾒﾆｭｰ");
        ASSERT_EQ(owner.With(BarNotifyMenuCommand).size(), 1u);
        EXPECT_EQ(owner.With(BarNotifyMenuCommand)[0].value, static_cast<host::LParam>(201 << 16));
    }
    // The bar sets the kit's look for the shell it runs under.
    host::MenuKit().shellType = 6;
    // Constructing a bar is enough to write the kit's options, so the shell type must be set
    // before the object is declared.
    CBarMenuCtrl newer;
    EXPECT_EQ(host::MenuKit().drawMode, 3);
    EXPECT_FALSE(host::MenuKit().selectDisabled);
    EXPECT_TRUE(host::MenuKit().blending);
    host::MenuKit().shellType = 5;
    // Overwrites what the bar above wrote, as both set the same kit: drawMode goes from 3 to 1.
    CBarMenuCtrl older;
    EXPECT_EQ(host::MenuKit().drawMode, 1);
}

TEST_F(BarMouseTest, LabelEditsReportOnlyWhatTheUserKept)
{
    struct Case {
        const char* name;
        bool small;
        std::vector<host::KeyPress> keys;
        host::LResult ownerAnswer;
        std::size_t reports;
        std::wstring label;
    };
    // reports and label differ on purpose. A refused text is reported once and then dropped, while
    // a cancelled or emptied one never reaches the owner.
    const Case cases[] = {
        {"typed and confirmed with Enter", false, {{0, L"Check"}, {0x0D}}, 1, 1, L"Check"},
        {"the owner refuses", false, {{0, L"Check"}, {0x0D}}, 0, 1, L"Pump"},
        {"Escape cancels", false, {{0, L"Check"}, {0x1B}}, 1, 0, L"Pump"},
        {"an emptied label is never reported", false, {{0x08}, {0x0D}}, 1, 0, L"Pump"},
        {"single-line editor in the small view",
         true,
         {{0, L"Check valve"}, {0x0D}},
         1,
         1,
         L"Check valve"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bar = std::make_unique<CBarMenuCtrl>();
        Open(c.small ? static_cast<std::uint32_t>(BarFlagSmallIcons) : 0u);
        owner.acceptLabel = c.ownerAnswer;
        bar->StartItemEdit(1);
        // The editor is found through the focus, which it must have anyway for the posted keys to
        // reach it.
        const host::WindowHandle editor = host::FocusedWindow();
        ASSERT_TRUE(editor.IsDescendantOf(bar->Handle()));
        EXPECT_EQ(editor.Text(), L"Pump");
        EXPECT_EQ((editor.Style() & host::style::kEditMultiLine) == 0, c.small);
        const int startWidth = editor.PlacedRect().Width();
        // 0 to -1 selects the whole text, so typing replaces Pump and a single Backspace empties
        // the label.
        host::Send(editor, host::msg::kEditSetSel, 0, static_cast<host::LParam>(-1));
        for (const host::KeyPress& key : c.keys) {
            host::PostKeyPress(key);
            // The width is read after the typed text and not after Enter, because pumping Enter
            // closes the editor and leaves nothing to measure.
            if (c.small && !key.text.empty()) {
                host::PumpUntilIdle();
                EXPECT_GT(editor.PlacedRect().Width(), startWidth);  // it grew with the text
            }
        }
        host::PumpUntilIdle();
        EXPECT_FALSE(editor.Exists());
        EXPECT_EQ(owner.With(BarNotifyItemLabel).size(), c.reports);
        EXPECT_EQ(bar->GetItemText(1), c.label);
    }
}

TEST_F(BarMouseTest, HeaderCaptionEditsAreKeptOnlyWhenTheOwnerAccepts)
{
    // One bar serves all the cases, so a caption accepted in one is the starting text of the next.
    Open(0);
    struct Case {
        const char* name;
        std::vector<host::KeyPress> keys;
        host::LResult ownerAnswer;
        std::size_t reports;
        const wchar_t* caption;  // as the pop-up menu shows it afterwards
    };
    // The accepted edit comes first; the refused and the cancelled one must then both leave Air in
    // place.
    const Case cases[] = {
        {"accepted", {{0, L"Air"}, {0x0D}}, 1, 1, L"Air"},
        {"refused", {{0, L"Water"}, {0x0D}}, 0, 1, L"Air"},
        {"cancelled", {{0, L"Oil"}, {0x1B}}, 1, 0, L"Air"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        owner.notes.clear();
        owner.acceptLabel = c.ownerAnswer;
        bar->StartGroupEdit(1);
        const host::WindowHandle editor = host::FocusedWindow();
        ASSERT_TRUE(editor.IsDescendantOf(bar->Handle()));
        EXPECT_EQ(editor.Id(), 1);
        EXPECT_NE(editor.ExStyle() & host::style::kExClientEdge, 0u);
        EXPECT_NE(editor.Style() & host::style::kEditMultiLine, 0u);
        // The editor fills the header except for a border of 2 pixels on each side.
        RectPx header = FolderRect(1);
        header.Inflate(-2, -2);
        EXPECT_EQ(editor.PlacedRect(), header);
        host::Send(editor, host::msg::kEditSetSel, 0, static_cast<host::LParam>(-1));
        for (const host::KeyPress& key : c.keys)
            host::PostKeyPress(key);
        host::PumpUntilIdle();
        EXPECT_FALSE(editor.Exists());
        EXPECT_EQ(owner.With(BarNotifyFolderLabel).size(), c.reports);
        host::InputQueue::Get().Push(host::MenuAnswer{0, L"", true});
        // The caption is read back through the menu. Folders 0 and 1 both have items, so entry 1
        // is the edited folder.
        bar->OnOtherContextMenu(owner.Handle(), {300, 300});
        ASSERT_TRUE(host::LastShownMenu());
        EXPECT_EQ(host::LastShownMenu()->entries[1].text, c.caption);
    }
}

TEST_F(BarMouseTest, HotTrackingEndsWhenTheCursorLeavesAndColoursFollowTheSystem)
{
    Open(0);
    host::PostMouseMove(bar->Handle(), ScreenCentre(IconRect(1)), {});
    host::PumpUntilIdle();
    ASSERT_EQ(bar->GetHotItem(), 1);
    // Still inside at the next watch: nothing changes.
    host::AdvanceClock(100);
    host::PumpUntilIdle();
    EXPECT_EQ(bar->GetHotItem(), 1);
    owner.notes.clear();
    // (400, 400) is outside the 160 by 360 client area, so the watch 100 ms later finds the cursor
    // gone.
    host::MoveCursorTo(bar->Handle().ToScreen({400, 400}));
    host::AdvanceClock(100);
    host::PumpUntilIdle();
    EXPECT_EQ(bar->GetHotItem(), -1);
    // Leaving is reported once, with -1 for no item.
    ASSERT_EQ(owner.With(BarNotifyHotItem).size(), 1u);
    EXPECT_EQ(owner.With(BarNotifyHotItem)[0].value, -1);

    // The message makes the bar take its colours from the system, in place of the ones it started
    // with.
    host::Send(bar->Handle(), host::msg::kSysColorChange);
    EXPECT_EQ(bar->BackgroundColor(), host::classic_color::kShadow);
    EXPECT_EQ(bar->ItemTextColor(), host::classic_color::kWindow);
}

TEST_F(BarMouseTest, GradientsStepEachChannelFromTheSecondColourToTheFirst)
{
    struct Case {
        int from, to, step, steps, expected;
    };
    // The results fit whole-number division that drops the fraction: 255 * 1 / 4 is 63, and 200 +
    // (-100 * 1 / 3) is 200 - 33 = 167. At the last step the target is reached exactly.
    const Case cases[] = {
        {0, 255, 1, 4, 63},
        {0, 255, 4, 4, 255},
        {200, 100, 1, 3, 167},
        {50, 50, 2, 9, 50},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CBarMenuCtrl::TransitionColor(c.from, c.to, c.step, c.steps), c.expected);

    host::Canvas canvas(4, 4);
    CBarMenuCtrl::GradientFill(canvas, {0, 0, 4, 4}, {255, 0, 0}, {0, 0, 255}, 1);
    const host::Bitmap vertical = canvas.RenderToBitmap();
    EXPECT_EQ(vertical.ColorAt(0, 3), (host::Rgb{63, 0, 192}));  // line 1, at the bottom
    EXPECT_EQ(vertical.ColorAt(3, 0), (host::Rgb{255, 0, 0}));   // line 4, the first colour
    CBarMenuCtrl::GradientFill(canvas, {0, 0, 4, 4}, {255, 0, 0}, {0, 0, 255}, 0);
    const host::Bitmap horizontal = canvas.RenderToBitmap();
    EXPECT_EQ(horizontal.ColorAt(3, 0), (host::Rgb{63, 0, 192}));
    EXPECT_EQ(horizontal.ColorAt(0, 2), (host::Rgb{255, 0, 0}));

    host::Canvas green(128, 2);
    CBarMenuCtrl::DoGradientFill(green, {0, 0, 128, 2});
    const host::Bitmap ramp = green.RenderToBitmap();
    // Green climbs from 128 to 254 across the 128 columns; the two samples come from different
    // rows, as a row makes no difference.
    EXPECT_EQ(ramp.ColorAt(0, 1), (host::Rgb{0, 128, 0}));
    EXPECT_EQ(ramp.ColorAt(127, 0), (host::Rgb{0, 254, 0}));
}

}  // namespace
}  // namespace kxcomn::test
