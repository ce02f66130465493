// The folder-bar menu's model: folders and items, the layout of headers, items and icons in both
// orientations and views, hit testing, the notification packing, folder selection with its lock,
// child windows and animation, the removal rules and the command look-up.
#include "kxcomn/ui/tests/bar_menu_fixture.h"

#include "host/base/text.h"
#include "host/ui/canvas.h"
#include "host/ui/edit_box.h"
#include "host/ui/input_messages.h"

#include <stdexcept>

namespace kxcomn::test {
namespace {

using host::RectPx;

TEST_F(BarMenuTest, HeadersStackAroundTheOpenFolderInBothOrientations)
{
    MakeBar(0);
    struct Case {
        const char* name;
        bool vertical;
        int selected;
        // Headers up to and including the selected folder stack from the leading edge, and the
        // later ones stack against the far edge. With folder 1 of 3 open, header 1 ends at -1 + 2
        // * 18 = 35 and header 2 starts at 360 - 18 = 342, which leaves 35 to 342 as the inside
        // area.
        RectPx headers[3];
        RectPx inside;
    };
    // Client 160 x 360; headers 18 pixels; the leading stack starts one pixel above the top.
    const Case cases[] = {
        {"vertical, first open",
         true,
         0,
         {{0, -1, 160, 17}, {0, 324, 160, 342}, {0, 342, 160, 360}},
         {0, 17, 160, 324}},
        {"vertical, middle open",
         true,
         1,
         {{0, -1, 160, 17}, {0, 17, 160, 35}, {0, 342, 160, 360}},
         {0, 35, 160, 342}},
        {"vertical, last open",
         true,
         2,
         {{0, -1, 160, 17}, {0, 17, 160, 35}, {0, 35, 160, 53}},
         {0, 53, 160, 360}},
        {"horizontal, first open",
         false,
         0,
         {{-1, 0, 17, 360}, {124, 0, 142, 360}, {142, 0, 160, 360}},
         {17, 0, 124, 360}},
        {"horizontal, middle open",
         false,
         1,
         {{-1, 0, 17, 360}, {17, 0, 35, 360}, {142, 0, 160, 360}},
         {35, 0, 142, 360}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both orientation and selection are set for every row, so no row depends on the state an
        // earlier one left.
        bar->SetAlign(c.vertical);
        bar->SetSelFolder(c.selected);
        for (int folder = 0; folder < 3; ++folder)
            EXPECT_EQ(FolderRect(folder), c.headers[folder]) << "folder " << folder;
        EXPECT_EQ(bar->GetInsideRect(), c.inside);
    }
    RectPx none;
    // An index equal to the folder count and a negative one are both reported through the return
    // value, not by an exception.
    EXPECT_FALSE(bar->GetFolderRect(3, none));
    EXPECT_FALSE(bar->GetFolderRect(-1, none));
}

// Item and icon rectangles follow the advance rule: each earlier item's whole size plus the
// spacing, 5 pixels of margin, and the icon rules of each view.
TEST_F(BarMenuTest, ItemAndIconRectanglesFollowTheAdvanceRule)
{
    MakeBar(0);
    bar->SetSelFolder(0);
    const int top = 17;  // the inside area's top with the first folder open
    // Type 2 asks for the label's size and type 1, used below, for the icon's. Label sizes are
    // read from the bar because they depend on the font, while the other parts are fixed pixels.
    const auto labelOf = [&](int item) { return bar->GetItemSize(0, item, 2); };

    // Large icons, vertical: whole item 8 + 3 + label + icon high, spanning the inside width.
    const int tall0 = 8 + 3 + labelOf(0).cy + 32;
    const int tall1 = 8 + 3 + labelOf(1).cy + 32;
    struct Case {
        const char* name;
        int item;
        RectPx slot;
        RectPx icon;
    };
    // Suppose a label is 12 high: an item is then 8 + 3 + 12 + 32 = 55, the first slot runs from
    // 22 to 77 and the second starts at 17 + 55 + 8 + 5 = 85, 8 pixels further down. Icons are
    // centred across the width, (160 - 32) / 2 = 64, and their rectangle is 33 high, one more than
    // the icon itself.
    const Case large[] = {
        {"first item", 0, {0, top + 5, 160, top + 5 + tall0}, {64, top + 5, 96, top + 38}},
        {"second item",
         1,
         {0, top + tall0 + 8 + 5, 160, top + tall0 + 8 + 5 + tall1},
         {64, top + tall0 + 8 + 5, 96, top + tall0 + 8 + 38}},
    };
    for (const Case& c : large) {
        SCOPED_TRACE(c.name);
        RectPx slot, icon;
        bar->GetItemRect(0, c.item, slot);
        bar->GetIconRect(0, c.item, icon);
        EXPECT_EQ(slot, c.slot);
        EXPECT_EQ(icon, c.icon);
        EXPECT_EQ(bar->GetItemSize(0, c.item, 1), (host::SizePx{32, 32}));
    }

    // Small icons: label to the right, one item per line, spacing 10.
    bar->SetSmallIconView(true);
    // A one-pixel canvas is enough because text is measured on it and not drawn. The comparison
    // shows that the label size is the bare text extent with no padding added.
    host::Canvas measure(1, 1);
    EXPECT_EQ(bar->GetItemSize(0, 0, 2), measure.MeasureText(L"Valve"));
    const host::SizePx label0 = bar->GetItemSize(0, 0, 2);
    // A line is as high as the taller of label and 16 pixel icon, so a low font cannot make lines
    // shorter than their icons.
    const int line0 = std::max(label0.cy, 16);
    // The slot is as wide as the label plus 4 and 16, so it differs from item to item instead of
    // spanning the inside width. With a 12 pixel label the line is 16 high: the first slot runs
    // from 22 to 38 and the second starts at 17 + 16 + 10 + 5 = 48.
    const Case small[] = {
        {"first item",
         0,
         {5, top + 5, 5 + label0.cx + 4 + 16, top + 5 + line0},
         {7, top + 5, 23, top + 21}},
        {"second item",
         1,
         {5, top + line0 + 10 + 5, 5 + bar->GetItemSize(0, 1, 2).cx + 4 + 16,
          top + line0 + 10 + 5 + std::max(bar->GetItemSize(0, 1, 2).cy, 16)},
         {7, top + line0 + 10 + 5, 23, top + line0 + 10 + 21}},
    };
    for (const Case& c : small) {
        SCOPED_TRACE(c.name);
        RectPx slot, icon;
        bar->GetItemRect(0, c.item, slot);
        bar->GetIconRect(0, c.item, icon);
        EXPECT_EQ(slot, c.slot);
        EXPECT_EQ(icon, c.icon);
    }

    // Large icons, horizontal: the slot runs from the inside top + 5 to the inside bottom + 5.
    bar->SetSmallIconView(false);
    // Turning the bar moves the inside area's leading edge from the top to the left, so 17 is now
    // an x coordinate and items advance to the right.
    bar->SetAlign(false);
    RectPx slot, icon;
    bar->GetItemRect(0, 0, slot);
    bar->GetIconRect(0, 0, icon);
    const host::SizePx wideLabel = bar->GetItemSize(0, 0, 2);
    // The left edge is 17 + 5 = 22. The fixed 8 + 3 = 11 and the 32 pixel icon now add to the
    // label's width instead of its height, and the bottom is 360 + 5 = 365.
    EXPECT_EQ(slot, (RectPx{22, 5, 22 + wideLabel.cx + 11 + 32, 365}));
    // In this view the icon rectangle starts at the inside left without the 5 pixel margin and is
    // 38 wide, while its height stays 32.
    EXPECT_EQ(icon, (RectPx{17, 5, 55, 37}));
}

TEST_F(BarMenuTest, HitTestFindsHeadersItemsAndNothing)
{
    MakeBar(0);
    bar->SetSelFolder(0);
    RectPx label1, slot0;
    bar->GetLabelRect(0, 1, label1);
    bar->GetItemRect(0, 0, slot0);
    struct Case {
        const char* name;
        host::PointPx point;
        // 0 stands for a folder header, 1 for an item and -1 for a miss; the index is then a
        // folder or an item number accordingly.
        int result;
        int index;
    };
    // The headers span -1 to 17, 324 to 342 and 342 to 360, so y 8, 333 and 350 fall in one each.
    // Items are hit by icon and label, not by the whole slot: x 2 lies inside the first slot,
    // which spans 0 to 160, but well left of the icon at 64, and misses.
    const Case cases[] = {
        {"the open folder's header", {80, 8}, 0, 0},
        {"a header at the bottom", {80, 333}, 0, 1},
        {"the last header", {80, 350}, 0, 2},
        {"the first item's icon", Centre(IconRect(0)), 1, 0},
        {"the second item's label", Centre(label1), 1, 1},
        {"just above a label counts for it", {Centre(label1).x, label1.top - 2}, 1, 1},
        {"the margin beside an icon", {2, Centre(IconRect(0)).y}, -1, -7},
        {"the gap between two items", {80, slot0.bottom + 2}, -1, -7},
        {"empty space below the items", {80, 320}, -1, -7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The odd start value shows that a miss leaves the caller's index untouched; 0 or -1 could
        // not be told from a value written by the call.
        int index = -7;
        EXPECT_EQ(bar->HitTestEx(c.point, index), c.result);
        EXPECT_EQ(index, c.index);
    }
}

TEST_F(BarMenuTest, NotificationsArePackedAsTheOwnerReadsThem)
{
    // The drag case below needs this flag; the other cases run with it set as well.
    MakeBar(BarFlagDragItems);
    bar->SetSelFolder(0);
    host::PumpUntilIdle();
    struct Case {
        const char* name;
        std::function<void()> act;
        int code;
        std::optional<host::LParam> value;  // none: a BarNotifyInfo is checked instead
        int infoIndex = 0, infoFolder = 0, infoSource = 0;
        const wchar_t* text = nullptr;
    };
    const Case cases[] = {
        {"folder selected", [&] { bar->SetSelFolder(0); }, BarNotifyFolderSelect, 0},
        {"item clicked",
         [&] {
             // A click packs the item in the high word and the folder in the low one: item 1 of
             // folder 0 gives 1 << 16 | 0 = 65536.
             host::PostMouseClick(bar->Handle(), ScreenCentre(IconRect(1)), host::MouseAction{});
             host::PumpUntilIdle();
         },
         BarNotifyItemClick, static_cast<host::LParam>(1 << 16 | 0)},
        {"hot item",
         [&] {
             // The hot item is sent as a plain index, without a folder packed in, so item 2
             // arrives as 2.
             host::PostMouseMove(bar->Handle(), ScreenCentre(IconRect(2)), {});
             host::PumpUntilIdle();
         },
         BarNotifyHotItem, 2},
        {"header menu command",
         [&] {
             // The answer has to be queued before the menu opens, since the menu takes its choice
             // from the queue. The command goes in the high word and the folder under the pointer
             // in the low one, here 103 << 16 | 0 = 6750208.
             host::InputQueue::Get().Push(host::MenuAnswer{103});
             host::Send(
                 bar->Handle(), host::msg::kContextMenu, bar->Handle().Value(),
                 host::MakeLParam(ScreenCentre(FolderRect(0)).x, ScreenCentre(FolderRect(0)).y));
         },
         BarNotifyMenuCommand, static_cast<host::LParam>(103 << 16 | 0)},
        {"menu command for another window",
         [&] {
             // A menu opened for another window has no folder under the pointer, so the low word
             // is 0 and the command alone fills the high word.
             host::InputQueue::Get().Push(host::MenuAnswer{201});
             bar->OnOtherContextMenu(owner.Handle(), {300, 300});
         },
         BarNotifyMenuCommand, static_cast<host::LParam>(201 << 16)},
        {"item dragged",
         [&] {
             // The moves and the release are queued before the press, so that the drag it starts
             // finds them waiting. The path first leaves the icon for the margin, where hit
             // testing finds no item, and then ends on item 2.
             QueueMove({2, Centre(IconRect(0)).y});
             QueueMove(Centre(IconRect(2)));
             QueueRelease(Centre(IconRect(2)));
             Press(Centre(IconRect(0)));
         },
         BarNotifyItemDrag, std::nullopt, 0, 0, 0, nullptr},
        {"item label edited",
         [&] {
             // The label editor takes the focus, which is how the messages below reach it.
             // Selecting from 0 to -1 marks the whole old text, so the typed text replaces it, and
             // Enter (0x0D) accepts the edit.
             bar->StartItemEdit(1);
             host::Send(host::FocusedWindow(), host::msg::kEditSetSel, 0,
                        static_cast<host::LParam>(-1));
             host::PostKeyPress({0, L"Check"});
             host::PostKeyPress({0x0D});
             host::PumpUntilIdle();
         },
         BarNotifyItemLabel, std::nullopt, 1, 0, 0, L"Check"},
        {"folder caption edited",
         [&] {
             // The same steps for a caption; here the number is a folder index, and the
             // notification carries it in the same index field as an item's.
             bar->StartGroupEdit(1);
             host::Send(host::FocusedWindow(), host::msg::kEditSetSel, 0,
                        static_cast<host::LParam>(-1));
             host::PostKeyPress({0, L"Air"});
             host::PostKeyPress({0x0D});
             host::PumpUntilIdle();
         },
         BarNotifyFolderLabel, std::nullopt, 1, 0, 0, L"Air"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing the notes first and then filtering by code means that other notifications set
        // off by the same action do not disturb the count, while a repeated one of this code fails
        // the test.
        owner.notes.clear();
        c.act();
        const std::vector<SeenNotify> seen = owner.With(c.code);
        ASSERT_EQ(seen.size(), 1u);
        if (c.value) {
            EXPECT_EQ(seen[0].value, *c.value);
            continue;
        }
        ASSERT_TRUE(seen[0].info);
        // For a drag the folder and the source item are compared; for the two edits it is the
        // index and the new text.
        if (c.code == BarNotifyItemDrag) {
            EXPECT_EQ(seen[0].info->folder, c.infoFolder);
            EXPECT_EQ(seen[0].info->dragSource, c.infoSource);
        } else {
            EXPECT_EQ(seen[0].info->index, c.infoIndex);
            EXPECT_EQ(seen[0].text, c.text);
        }
    }
    // The accepted edits were stored.
    EXPECT_EQ(bar->GetItemText(1), L"Check");
    // This menu also needs a queued answer. Its second entry shows the edited caption of folder 1,
    // so the menu is filled from the current folder texts and not from the original ones.
    host::InputQueue::Get().Push(host::MenuAnswer{0, L"", true});
    bar->OnOtherContextMenu(owner.Handle(), {300, 300});
    ASSERT_TRUE(host::LastShownMenu());
    EXPECT_EQ(host::LastShownMenu()->entries[1].text, L"Air");
}

TEST_F(BarMenuTest, SelectingAFolderHonoursTheLockChildWindowsAndAnimation)
{
    MakeBar(BarFlagAnimate);
    host::Window child;
    ASSERT_TRUE(child.Create({.style = host::style::kChild | host::style::kVisible,
                              .rect = {0, 0, 10, 10},
                              .parent = bar->Handle()}));
    // The fixture's three folders take 0 to 2, so the new one gets index 3, which the call
    // returns.
    const int viewFolder = bar->AddFolderBar(L"ビュー", child.Handle(), 40);
    EXPECT_EQ(viewFolder, 3);
    bar->SetSelFolder(0);

    // Locked: nothing changes and nobody is told.
    owner.notes.clear();
    // The notes are cleared just before, so an empty list afterwards proves that a locked bar
    // sends no selection notification at all.
    bar->SetLock(true);
    bar->SetSelFolder(2);
    EXPECT_EQ(bar->GetSelFolder(), 0);
    EXPECT_TRUE(owner.notes.empty());
    bar->SetLock(false);

    // A folder with a child window shows it over the inside area; leaving hides it again.
    bar->SetSelFolder(viewFolder);
    EXPECT_TRUE(child.Handle().IsVisible());
    // The child was created 10 by 10, so matching the inside area shows that opening the folder
    // places it as well as showing it.
    EXPECT_EQ(child.Handle().PlacedRect(), bar->GetInsideRect());
    EXPECT_EQ(bar->GetFolderChild(), child.Handle());
    bar->SetSelFolder(0);
    EXPECT_FALSE(child.Handle().IsVisible());
    // After a folder change no item is selected and the view starts at the first item.
    EXPECT_EQ(bar->GetSelItem(), -1);
    EXPECT_EQ(bar->GetFirstVisibleItem(), 0);

    // The slide pauses one animation tick per header-height step; none without the flag or
    // with a negative tick.
    struct Case {
        const char* name;
        std::uint32_t flags;
        int tickMs;
        int to;
        bool animates;
    };
    // The rows depend on their order: the selection starts at 0 and goes to 2, 0, 2 and 0, so each
    // row makes a real move. Without one, a missing pause would prove nothing.
    const Case cases[] = {
        {"animated, to a later folder", BarFlagAnimate, 10, 2, true},
        {"animated, back to an earlier one", BarFlagAnimate, 7, 0, true},
        {"no animation flag", 0, 10, 2, false},
        {"negative tick", BarFlagAnimate, -1, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first argument names the flags to clear and the second those to set, so passing the
        // flag in both leaves it on, and 0 in the second turns it off.
        bar->ModifyFlag(BarFlagAnimate, c.flags);
        bar->SetAnimationTickCount(c.tickMs);
        // The exact multiples and the exact zero checked below need a clock that advances by the
        // bar's own pauses and not by the time the code takes to run.
        const std::uint64_t before = host::Clock::Get().NowMs();
        bar->SetSelFolder(c.to);
        const std::uint64_t paused = host::Clock::Get().NowMs() - before;
        EXPECT_EQ(bar->GetSelFolder(), c.to);
        if (c.animates) {
            EXPECT_GT(paused, 0u);
            EXPECT_EQ(paused % static_cast<std::uint64_t>(c.tickMs), 0u);
            // The block sweeps the inside area less its own height, 18 pixels a step.
            EXPECT_LE(paused / c.tickMs, static_cast<std::uint64_t>(320 / 18));
        } else {
            EXPECT_EQ(paused, 0u);
        }
    }
}

TEST_F(BarMenuTest, RemovingAFolderMovesTheSelectionBeforeIt)
{
    struct Case {
        const char* name;
        int folders;
        int selected;
        int removed;
        int expected;
    };
    // Removing the selected folder or one before it moves the selection to the folder before the
    // removed one, but not below 0 while folders remain. With 2 selected and 1 removed the result
    // is 0, although the folder that was open now has index 1. Removing a later folder changes
    // nothing, and an empty bar has -1.
    const Case cases[] = {
        {"the selected first folder: the next becomes first and stays selected", 3, 0, 0, 0},
        {"a folder before the selected one", 3, 2, 1, 0},
        {"the selected last folder", 3, 2, 2, 1},
        {"a folder after the selected one", 3, 0, 2, 0},
        {"the only folder", 1, 0, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row gets its own bar, because removal changes the folder count that the next row
        // would start from.
        CBarMenuCtrl local;
        ASSERT_TRUE(local.Create(host::style::kVisible, kBarRect, owner.Handle(), 101, 0));
        for (int i = 0; i < c.folders; ++i)
            local.AddFolder(L"F", static_cast<std::uint32_t>(i));
        local.SetSelFolder(c.selected);
        local.RemoveFolder(c.removed);
        EXPECT_EQ(local.GetSelFolder(), c.expected);
        EXPECT_EQ(local.GetFolderCount(), c.folders - 1);
    }
}

TEST_F(BarMenuTest, RemovingAnItemClearsIndexesPastTheNewEnd)
{
    MakeBar(0);
    bar->SetSelFolder(0);
    host::PumpUntilIdle();
    host::PostMouseClick(bar->Handle(), ScreenCentre(IconRect(3)), host::MouseAction{});
    host::PumpUntilIdle();
    // The click sets the selected item and the move sets the hot one. They are kept apart, so both
    // have to be brought to 3 before the removal.
    host::PostMouseMove(bar->Handle(), ScreenCentre(IconRect(3)), {});
    host::PumpUntilIdle();
    ASSERT_EQ(bar->GetSelItem(), 3);
    ASSERT_EQ(bar->GetHotItem(), 3);

    // Four items become three, with indexes 0 to 2. The stored 3 is now past the end and is reset
    // to -1; it does not follow Gauge, which has moved to index 2.
    bar->RemoveItem(1);
    EXPECT_EQ(Labels(), (std::vector<std::wstring>{L"Valve", L"Tank", L"Gauge"}));
    EXPECT_EQ(bar->GetSelItem(), -1);
    EXPECT_EQ(bar->GetHotItem(), -1);
    // Painting and hit testing afterwards read only live items.
    host::PumpUntilIdle();
    int index = -1;
    // The last remaining item is hit at its new place with its new index 2.
    EXPECT_EQ(bar->HitTestEx(Centre(IconRect(2)), index), 1);
    EXPECT_EQ(index, 2);

    // An index still inside the folder stays.
    host::PostMouseClick(bar->Handle(), ScreenCentre(IconRect(0)), host::MouseAction{});
    host::PumpUntilIdle();
    // The selected index 0 is still valid after this removal, so it is kept; the folder is down to
    // two items.
    bar->RemoveItem(2);
    EXPECT_EQ(bar->GetSelItem(), 0);
    bar->RemoveItem(7);  // invalid: ignored
    EXPECT_EQ(bar->GetItemCount(), 2);
}

TEST_F(BarMenuTest, CommandNamesComeFromTheFirstItemWithTheDataWord)
{
    MakeBar(0);
    struct Case {
        std::uint32_t data;
        const wchar_t* command;
    };
    // The search goes through the folders in order and stops at the first match. An unknown word
    // gives an empty name, not an exception.
    const Case cases[] = {
        {101, L"KX_VALVE"}, {104, L"KX_GAUGE"}, {201, L"KX_FAN"},
        {102, L"KX_PUMP"},  // also the second folder's Damper: the first folder wins
        {999, L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data);
        EXPECT_EQ(bar->GetItemComName(c.data), c.command);
        EXPECT_EQ(bar->HasItemData(c.data), c.data != 999);
    }
    EXPECT_EQ(bar->GetFolderText(1), L"ダクト");
    EXPECT_EQ(bar->GetFolderText(bar->AddFolder(nullptr, 40)), L"");  // drawn without a header
    // A folder index out of range throws, whereas a folder without a caption gives an empty text,
    // so the two can be told apart.
    EXPECT_THROW((void)bar->GetFolderText(9), std::invalid_argument);
}

// The data words in use follow every change of the items: removed, re-set, a folder removed.
TEST_F(BarMenuTest, TheDataWordsInUseFollowTheItems)
{
    MakeBar(0);
    bar->SetSelFolder(0);
    // Item calls without a folder argument work on the selected folder, which is why folder 0 is
    // selected first.
    bar->RemoveItem(0);  // Valve, 101
    EXPECT_FALSE(bar->HasItemData(101));
    // Pump has moved to index 0 after the removal. Word 102 was held by two items, so changing one
    // must not drop it: a word stays in use as long as an item still holds it.
    bar->SetItemData(0, 301);  // Pump: 102 to 301; Damper still holds 102
    EXPECT_TRUE(bar->HasItemData(301));
    EXPECT_TRUE(bar->HasItemData(102));
    // Removing a folder releases the words of its items too. Damper was the last holder of 102, so
    // that word goes as well, while 103 in the first folder stays.
    bar->RemoveFolder(1);  // Fan 201, Damper 102
    EXPECT_FALSE(bar->HasItemData(201));
    EXPECT_FALSE(bar->HasItemData(102));
    EXPECT_TRUE(bar->HasItemData(103));
    // Folder 1 is now the former third folder. A released word can be used again and counts as in
    // use at once.
    bar->InsertItem(1, -1, L"Again", 0, 201, L"KX_AGAIN");
    EXPECT_TRUE(bar->HasItemData(201));
}

TEST_F(BarMenuTest, ItemOperationsAndTheirEdges)
{
    MakeBar(0);
    // Before any selection the index 1 names the second folder.
    EXPECT_EQ(bar->GetSelFolder(), 1);
    // The call returns the index the item ended up at. Folder 1 starts with two items, so -1 and
    // the too large 99 both append, giving 2 and 3, while 0 inserts in front and shifts the rest.
    EXPECT_EQ(bar->InsertItem(1, -1, L"Hood", 2, 203), 2);
    EXPECT_EQ(bar->InsertItem(1, 99, L"Duct", 3, 204), 3);
    EXPECT_EQ(bar->InsertItem(1, 0, L"Grille", 0, 205), 0);
    EXPECT_EQ(bar->GetItemCount(), 5);
    EXPECT_EQ(Labels(),
              (std::vector<std::wstring>{L"Grille", L"Fan", L"Damper", L"Hood", L"Duct"}));

    // Item reads with a bad index give an empty text or 0, and setting a data word there is
    // ignored. Setting a text is stricter and throws, as do folder indexes past the end.
    EXPECT_EQ(bar->GetItemText(9), L"");
    EXPECT_EQ(bar->GetItemData(-1), 0u);
    bar->SetItemData(9, 7);
    bar->SetItemImage(2, -1);
    // -1 is stored as an image number like any other value, so an item can be left without an
    // image.
    EXPECT_EQ(bar->GetItemImage(2), -1);
    EXPECT_THROW(bar->SetItemText(9, L"x"), std::invalid_argument);
    EXPECT_THROW(bar->GetFolderData(5), std::invalid_argument);
    EXPECT_THROW(bar->InsertItem(5, 0, L"x", 0, 0), std::invalid_argument);
    EXPECT_EQ(bar->GetFolderData(-1), 20u);
    EXPECT_TRUE(bar->GetFolderChild().IsNull());

    // Image lists: types 1 and 2 only; a folder's own list wins over the control's.
    EXPECT_EQ(bar->SetImageList(&large, 3), nullptr);
    // Type 1 is the small list and type 2 the large one. Type 3 was refused, so the large list is
    // still the one set before.
    EXPECT_EQ(bar->GetImageList(nullptr, 1), &small);
    EXPECT_EQ(bar->GetImageList(nullptr, 2), &large);
    host::ImageList other;
    EXPECT_EQ(bar->SetFolderImageList(2, &other, 2), nullptr);
    // The flag asks for the small list when true. Folder 2 has its own large list but no small
    // one, so the small request falls back to the control's; folder 0 has neither and falls back
    // for both.
    EXPECT_EQ(bar->GetFolderImageList(2, false), &other);
    EXPECT_EQ(bar->GetFolderImageList(2, true), &small);
    EXPECT_EQ(bar->GetFolderImageList(0, false), &large);

    // The small view switch always resets the scroll position, and repaints only on a change.
    host::PumpUntilIdle();
    // Pending painting was finished just before, so a repaint request seen here can come only from
    // the switch. The view is already large, so this call is the one without a change.
    bar->SetSmallIconView(false);
    EXPECT_FALSE(bar->Handle().NeedsPaint());
    bar->SetSmallIconView(true);
    EXPECT_TRUE(bar->Handle().NeedsPaint());
    EXPECT_TRUE(bar->IsSmallIconView());
    EXPECT_EQ(bar->GetFlag() & BarFlagSmallIcons, static_cast<std::uint32_t>(BarFlagSmallIcons));
}

TEST_F(BarMenuTest, ABarWithoutFoldersOrWithOneUnselectedFolder)
{
    MakeBar(0, false);
    // With no headers to make room for, the inside area is the whole client area.
    EXPECT_EQ(bar->GetInsideRect(), bar->Handle().ClientRect());
    EXPECT_TRUE(bar->GetFolderChild().IsNull());
    // There are no folders to list, so no menu is shown and no answer has to be queued.
    bar->OnOtherContextMenu(owner.Handle(), {10, 10});
    EXPECT_FALSE(host::LastShownMenu());
    host::PumpUntilIdle();

    // One folder: the initial selection 1 names none, so no items show until it is opened.
    bar->AddFolder(L"配管", 1);
    bar->InsertItem(0, -1, L"Valve", 0, 101);
    // The count is that of the selected folder, so it is 0 although folder 0 already holds an
    // item.
    EXPECT_EQ(bar->GetItemCount(), 0);
    int index = -1;
    EXPECT_EQ(bar->HitTestEx({80, 40}, index), -1);
    host::PumpUntilIdle();
    bar->SetSelFolder(0);
    EXPECT_EQ(bar->GetItemCount(), 1);
    EXPECT_EQ(bar->HitTestEx(Centre(IconRect(0)), index), 1);
}

TEST_F(BarMenuTest, VisibleRangeEndsAtTheLastItemFullyInside)
{
    MakeBar(0);
    bar->SetSelFolder(0);
    for (int i = 0; i < 6; ++i)
        bar->InsertItem(0, -1, L"Extra", i % 4, 300 + static_cast<std::uint32_t>(i));
    // Six more items make ten, more than fit in the inside area. With a label 12 high, item n ends
    // at 77 + 63 * n: item 3 ends at 266 and item 4 at 329, past the inside bottom of 324, so the
    // range would be 0 to 3.
    int first = -1, last = -1;
    bar->GetVisibleRange(0, first, last);
    EXPECT_EQ(first, 0);
    ASSERT_GE(last, 0);
    // The last of the ten items has index 9; staying below it guarantees that last + 1, read
    // further down, is an existing item.
    ASSERT_LT(last, 9);
    RectPx inside = bar->GetInsideRect(), fits, spills;
    bar->GetItemRect(0, last, fits);
    bar->GetItemRect(0, last + 1, spills);
    EXPECT_LE(fits.bottom, inside.bottom);
    EXPECT_GT(spills.bottom, inside.bottom);
}

TEST_F(BarMenuTest, TheDragMarkSitsBeforeTheTargetItemOrAfterTheLast)
{
    MakeBar(0);
    bar->SetSelFolder(0);
    // The slot is read anew at each call, so the result follows the view in force at that moment.
    const auto slot = [&](int item) {
        RectPx rect;
        bar->GetItemRect(0, item, rect);
        return rect;
    };
    struct Case {
        const char* name;
        bool small;
        int position;
        int kind;
        int top, bottom;  // expected band, from the target's top - 4 (or the last bottom + 6)
    };
    // These are taken before the switch to small icons, because the slots have other positions
    // there.
    const int before2 = slot(2).top - 4;
    const int after3 = slot(3).bottom + 6;
    // The kinds are 0 before the first item, 1 between two items and 2 after the last; with four
    // items, position 4 is the end. Before the first item the band starts 2 below the base line
    // and is 5 high: a slot top of 22 gives 18, so 20 to 25. Between items it is 9 high and ends
    // on the base line.
    const Case large[] = {
        {"before the first item", false, 0, 0, slot(0).top - 4 + 2, slot(0).top - 4 + 7},
        {"between items", false, 2, 1, before2 - 9, before2},
        {"after the last item", false, 4, 2, after3, after3 + 5},
    };
    for (const Case& c : large) {
        SCOPED_TRACE(c.name);
        RectPx band;
        EXPECT_EQ(bar->GetDragItemRect(c.position, band), c.kind);
        EXPECT_EQ(band, (RectPx{2, c.top, 158, c.bottom}));
    }
    bar->SetSmallIconView(true);
    RectPx band;
    // The target's slot has to be measured again after the switch. The band keeps its height of 9
    // but runs from 1 above the base line to 8 below it, where large icons have it from 9 above to
    // the line itself.
    const int smallBefore2 = slot(2).top - 4;
    EXPECT_EQ(bar->GetDragItemRect(2, band), 1);
    EXPECT_EQ(band, (RectPx{2, smallBefore2 - 1, 158, smallBefore2 + 8})) << "8 pixels lower";
}

TEST_F(BarMenuTest, AViewFolderHoldsAWindowTheBarMakes)
{
    MakeBar(0);
    // The return value is 1 for success, not the new folder's index as with AddFolderBar. The
    // factory supplies a window object that has not been created yet; the bar creates it as its
    // own child with a border.
    EXPECT_EQ(bar->AddView(
                  L"ビュー", [] { return std::make_unique<host::Window>(); }, 50),
              1);
    // The checks after this one use folder 3, so the test stops here if the folder was not added.
    ASSERT_EQ(bar->GetFolderCount(), 4);
    const host::WindowHandle view = bar->GetFolderChild(3);
    ASSERT_TRUE(view.Exists());
    EXPECT_EQ(view.Parent(), bar->Handle());
    EXPECT_FALSE(view.IsVisible()) << "hidden until its folder opens";
    EXPECT_NE(view.Style() & host::style::kBorder, 0u);
    EXPECT_EQ(bar->GetFolderData(3), 50u);
    bar->SetSelFolder(3);
    EXPECT_TRUE(view.IsVisible());
    // A factory that yields no window makes the call return 0 and adds no folder, so a failure
    // does not leave an empty header behind.
    EXPECT_EQ(bar->AddView(
                  L"none", [] { return std::unique_ptr<host::Window>(); }, 51),
              0);
    EXPECT_EQ(bar->GetFolderCount(), 4);
}

}  // namespace
}  // namespace kxcomn::test
