// The in-place editors over a filled property list, driven by clicks and keys: which editor a row
// gets and where, how a value is committed and confirmed, and the drop-down's choices, dropped
// list, arrow-key steps and pop-up menu.
#include "kxcomn/ui/in_place_editors.h"

#include "kxcomn/ui/tests/property_list_fixture.h"

#include "host/ui/controls.h"
#include "host/ui/font_object.h"
#include "host/ui/menu.h"

#include <gtest/gtest.h>

namespace kxcomn::test {
namespace {

using Change = RecordingManager::Change;

// Gives the place expected of an edit box, one pixel in from the top and bottom of the value cell.
// A cell from 20 to 36 becomes 21 to 35, with the sides unchanged.
host::RectPx ShrunkVertically(host::RectPx rect)
{
    rect.Inflate(0, -1);
    return rect;
}

// Adds drop-down helpers to the property list fixture. Two lists are involved: the choice store, a
// hidden window that the drop-down keeps filled, and the dropped list, a child of the property
// list that exists only while it is open. The tests look at both, and at the changes and
// confirmations recorded by the manager and the view.
class InPlaceEditorTest : public PropertyListTest {
protected:
    // Selecting the row makes the list create or place its editor, which is then fetched as a
    // drop-down. The row must be one whose value is chosen from a list. The check is an EXPECT
    // because an ASSERT returns without a value and cannot be used in a function that returns a
    // reference.
    CInPlaceComboBoxImp& DropDownAt(int row)
    {
        SelectRow(row);
        auto* dropDown = EditorAs<CInPlaceComboBoxImp>();
        EXPECT_NE(dropDown, nullptr);
        return *dropDown;
    }
    // Presses the drop-down's button as a user would.
    void PressButton(CInPlaceComboBoxImp& dropDown)
    {
        // The button rectangle is in the drop-down's own coordinates while a mouse click is posted
        // at a screen point, so its centre is converted first. Pumping until idle lets everything
        // the click sets off finish before the caller checks.
        const host::RectPx button = dropDown.ButtonRect();
        const host::PointPx screen = dropDown.Handle().ToScreen(
            {(button.left + button.right) / 2, (button.top + button.bottom) / 2});
        host::PostMouseClick(dropDown.Handle(), screen, host::MouseAction{});
        host::PumpUntilIdle();
    }
    // Looked up afresh by control id on each call, so a null handle means that no list is open.
    host::WindowHandle DroppedList() const { return list->Handle().Child(kDroppedListId); }
    static std::vector<std::wstring> Texts(const host::ListBox& box)
    {
        std::vector<std::wstring> texts;
        for (int i = 0; i < box.Count(); ++i)
            texts.push_back(box.ItemText(i));
        return texts;
    }
};

TEST_F(InPlaceEditorTest, AnEditableRowGetsTheEditorOfItsKindOverItsValueCell)
{
    MakeList();
    struct Case {
        int row;
        bool textValue;
        std::wstring shown;
    };
    // Text and chosen values alternate, so each step replaces an editor of one kind by one of the
    // other. Going back to row 1 at the end shows that its value is still there.
    const Case cases[] = {{1, true, L"Main"},
                          {2, false, L"Return"},
                          {5, true, L"memo"},
                          {6, false, L"Yes"},
                          {1, true, L"Main"}};
    CInPlaceEditPropItemString* lastEdit = nullptr;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        SelectRow(c.row);
        EXPECT_EQ(list->CurrentRow(), c.row);
        const host::RectPx value = list->ValueRect(RowRect(c.row));
        if (c.textValue) {
            auto* edit = EditorAs<CInPlaceEditPropItemString>();
            ASSERT_NE(edit, nullptr);
            EXPECT_EQ(edit->Handle().PlacedRect(), ShrunkVertically(value));
            EXPECT_EQ(edit->Handle().Text(), c.shown);
            // The whole text starts out selected, from 0 to 4 for "Main", so typing replaces it.
            EXPECT_EQ(edit->Selection(),
                      (host::TextSelection{0, static_cast<int>(c.shown.size())}));
            EXPECT_NE(edit->Handle().Style() & host::style::kEditAutoHScroll, 0u);
            EXPECT_EQ(edit->Handle().Id(), kEditorControlId);
            if (lastEdit != nullptr) {
                EXPECT_EQ(edit, lastEdit) << "an edit box is reused by the next text row";
            }
            lastEdit = edit;
        } else {
            auto* dropDown = EditorAs<CInPlaceComboBoxImp>();
            ASSERT_NE(dropDown, nullptr);
            // The drop-down fills the whole value cell, without the one-pixel inset of the edit
            // box.
            EXPECT_EQ(dropDown->Handle().PlacedRect(), value);
            ASSERT_NE(dropDown->TextField(), nullptr);
            EXPECT_EQ(dropDown->TextField()->Handle().Text(), c.shown);
            // The field only displays the choice. Being disabled, it takes no typed text.
            EXPECT_FALSE(dropDown->TextField()->Handle().IsEnabled());
            lastEdit = nullptr;
        }
    }
}

TEST_F(InPlaceEditorTest, LosingTheFocusCommitsAndEnterAlsoConfirmsTheValue)
{
    MakeList();
    struct Case {
        const char* what;
        int key;
        int confirmations;
    };
    // Esc and Tab do not cancel: they move the focus, and the focus loss commits.
    const Case cases[] = {{"Esc", kKeyEscape, 0}, {"Tab", kKeyTab, 0}, {"Enter", kKeyEnter, 1}};
    SelectRow(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        manager.changes.clear();
        view.confirmations = 0;
        auto* edit = EditorAs<CInPlaceEditPropItemString>();
        ASSERT_NE(edit, nullptr);
        // The key of the previous round moved the focus to the list, so it has to be taken back:
        // without it there would be no focus loss to commit.
        edit->Handle().TakeFocus();
        // Takes the first three letters of the key's name, which gives "typed Esc", "typed Tab"
        // and "typed Ent". The text differs in each round, so each round has a real change to
        // commit.
        const std::wstring typed = L"typed " + std::wstring(c.what, c.what + 3);
        edit->SetValueText(typed);
        Press(c.key);
        EXPECT_EQ(host::FocusedWindow(), list->Handle());
        // A change holds the item's name, the new text and the row. Exactly one is expected even
        // for Enter, which both confirms and moves the focus, so the value must not be committed
        // twice.
        EXPECT_EQ(manager.changes, (std::vector<Change>{{L"Name", typed, 1}}));
        EXPECT_EQ(view.confirmations, c.confirmations);
    }

    manager.changes.clear();
    EditorAs<CInPlaceEditPropItemString>()->Handle().TakeFocus();
    EditorAs<CInPlaceEditPropItemString>()->SetValueText(L"by click");
    // The click takes the focus from the edit box while row 5 becomes current. The change must
    // still be recorded for row 1, the row being left.
    SelectRow(5);
    EXPECT_EQ(manager.changes, (std::vector<Change>{{L"Name", L"by click", 1}}))
        << "clicking another row commits the row left";
    EXPECT_EQ(Item(1).ValueText(), L"by click");
}

TEST_F(InPlaceEditorTest, AReadOnlyRowLeavesTheEditorWhereItWasAndACategoryRowRemovesIt)
{
    MakeList();
    SelectRow(1);
    auto* edit = EditorAs<CInPlaceEditPropItemString>();
    ASSERT_NE(edit, nullptr);
    const host::RectPx placed = edit->Handle().PlacedRect();
    SelectRow(3);  // "Size", read-only
    // The current row moves on to 3, but the editor is the same object in the same place, still
    // over row 1.
    EXPECT_EQ(EditorAs<CInPlaceEditPropItemString>(), edit);
    EXPECT_EQ(edit->Handle().PlacedRect(), placed);
    EXPECT_EQ(list->CurrentRow(), 3);
    SelectRow(4);  // "Extra"
    EXPECT_EQ(list->Editor(), nullptr);
    // The child window must be gone as well, not just the list's pointer to its editor.
    EXPECT_EQ(list->Handle().Child(kEditorControlId), host::WindowHandle{});
}

TEST_F(InPlaceEditorTest, TheDropDownStoresItsChoicesAndDropsAListToChooseFrom)
{
    MakeList();
    CInPlaceComboBoxImp& dropDown = DropDownAt(2);
    CInPlaceCBListBoxImp* store = dropDown.ChoiceStore();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(Texts(*store), (std::vector<std::wstring>{L"Supply", L"Return", L"Exhaust"}));
    // Since its parent is not the property list, the store is placed in the view's coordinates,
    // which matters whenever the drop-down moves.
    EXPECT_EQ(store->Handle().Parent(), view.Handle()) << "a child of the list's parent";
    EXPECT_FALSE(store->Handle().IsVisible());
    EXPECT_EQ(dropDown.CurrentIndex(), 1);
    EXPECT_EQ(dropDown.StoreHeight(), 3 * inPlaceButtonWidth);

    PressButton(dropDown);
    // The handle is kept because the list closes itself after a choice. The last check asks this
    // handle whether its window still exists, which a new look-up by id could not tell.
    const host::WindowHandle droppedHandle = DroppedList();
    ASSERT_FALSE(droppedHandle.IsNull());
    auto* dropped = dynamic_cast<CInPlaceCBListImp*>(host::Window::FromHandle(droppedHandle));
    ASSERT_NE(dropped, nullptr);
    EXPECT_TRUE(droppedHandle.IsVisible());
    EXPECT_EQ(Texts(*dropped), Texts(*store));
    EXPECT_EQ(dropped->Selection(), 1);
    EXPECT_EQ(host::FocusedWindow(), droppedHandle);
    // Opening the list must not commit anything by itself, even though the focus has moved to it.
    EXPECT_TRUE(manager.changes.empty());

    // Choosing "Exhaust" with the mouse.
    const host::RectPx third = dropped->ItemRect(2).value();
    host::PostMouseClick(droppedHandle, droppedHandle.ToScreen({third.left + 5, third.top + 5}),
                         host::MouseAction{});
    host::PumpUntilIdle();
    // One change for row 2 and one confirmation: a choice with the mouse both commits and
    // confirms, while an arrow key step only commits.
    EXPECT_EQ(manager.changes, (std::vector<Change>{{L"Kind", L"Exhaust", 2}}));
    EXPECT_EQ(view.confirmations, 1);
    EXPECT_EQ(dropDown.TextField()->Handle().Text(), L"Exhaust");
    EXPECT_EQ(host::FocusedWindow(), list->Handle());
    EXPECT_FALSE(droppedHandle.Exists()) << "the dropped list closed itself";
}

TEST_F(InPlaceEditorTest, AWindowActionsClickOnTheDropDownDropsItsList)
{
    MakeList();
    CInPlaceComboBoxImp& dropDown = DropDownAt(2);
    EXPECT_TRUE(DroppedList().IsNull());
    // Sent rather than posted, so that the answer can be checked: 1 says the drop-down handled the
    // click.
    EXPECT_EQ(host::Send(dropDown.Handle(), host::msg::kUserClick), 1);
    host::PumpUntilIdle();
    const host::WindowHandle dropped = DroppedList();
    ASSERT_FALSE(dropped.IsNull());
    EXPECT_TRUE(dropped.IsVisible());
}

TEST_F(InPlaceEditorTest, EscInTheDroppedListClosesItWithoutAChoice)
{
    MakeList();
    CInPlaceComboBoxImp& dropDown = DropDownAt(2);
    PressButton(dropDown);
    ASSERT_FALSE(DroppedList().IsNull());
    Press(kKeyEscape);
    EXPECT_TRUE(DroppedList().IsNull());
    EXPECT_TRUE(manager.changes.empty());
    EXPECT_EQ(view.confirmations, 0);
    // The item keeps index 1, "Return", the value it had before the list was opened.
    EXPECT_EQ(static_cast<CPropertyItemList&>(Item(2)).GetIndex(), 1);
}

TEST_F(InPlaceEditorTest, ArrowKeysInTheTextFieldStepThroughTheChoices)
{
    MakeList();
    CInPlaceComboBoxImp& dropDown = DropDownAt(2);  // "Return", index 1 of 3
    struct Step {
        const char* what;
        int key;
        int index;
    };
    // From index 1 the keys lead to 2, 2, 1, 0, 0. The steps stop at either end instead of
    // wrapping round.
    const Step steps[] = {
        {"down", kKeyDown, 2}, {"down on the last changes nothing", kKeyDown, 2}, {"up", kKeyUp, 1},
        {"up", kKeyUp, 0},     {"up on the first changes nothing", kKeyUp, 0},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        // The text field is disabled, so the key is posted straight to its handle instead of going
        // through the focus.
        host::Post(dropDown.TextField()->Handle(), host::msg::kKeyDown,
                   static_cast<host::WParam>(step.key), 1);
        host::PumpUntilIdle();
        EXPECT_EQ(dropDown.CurrentIndex(), step.index);
        EXPECT_EQ(static_cast<CPropertyItemList&>(Item(2)).GetIndex(), step.index)
            << "each step commits";
    }
    // Five keys but only three moves: a key that cannot step further must not commit the same
    // value again.
    EXPECT_EQ(manager.changes.size(), 3u);
    EXPECT_EQ(view.confirmations, 0) << "steps do not confirm";
}

TEST_F(InPlaceEditorTest, FitChoiceHeightGivesARowPerChoiceUpTo128Pixels)
{
    MakeList();
    struct Case {
        int choices;
        int heightPx;
    };
    // A row is 17 pixels high, so 7 choices take 119. Eight would need 136 and are cut to 128, as
    // are 40. An empty store gets the full 128 rather than no height.
    const Case cases[] = {{0, 128}, {3, 3 * inPlaceButtonWidth}, {7, 119}, {8, 128}, {40, 128}};
    // Made directly, not by selecting a row, so that the number of choices can be set freely. The
    // width is 280 - 150 = 130.
    auto dropDown = CInPlaceComboBoxImp::CreateDropDown(list->Handle(), {150, 20, 280, 36});
    ASSERT_NE(dropDown, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.choices);
        // Clears the choices of the previous case, so the counts do not add up. The 40 choices of
        // the last case stay in place for the checks after the loop, where 39 is the last valid
        // index.
        dropDown->ResetChoices();
        for (int i = 0; i < c.choices; ++i)
            dropDown->AddChoice(L"choice " + std::to_wstring(i), i);
        dropDown->FitChoiceHeight();
        EXPECT_EQ(dropDown->StoreHeight(), c.heightPx);
        // The store is one pixel narrower than the drop-down, 129 for a width of 130.
        EXPECT_EQ(dropDown->ChoiceStore()->Handle().PlacedRect().Size(),
                  (host::SizePx{130 - 1, c.heightPx}));
    }
    EXPECT_EQ(dropDown->SelectChoice(40, true), -1) << "past the last choice";
    EXPECT_EQ(dropDown->SelectChoice(-1, true), -1);
    // The refused indexes leave the current index at -1, meaning that nothing is selected,
    // although both calls asked for a notification.
    EXPECT_EQ(dropDown->CurrentIndex(), -1);
    EXPECT_EQ(dropDown->SelectChoice(39, false), 39);
    EXPECT_EQ(dropDown->TextField()->Handle().Text(), L"choice 39");
    EXPECT_TRUE(manager.changes.empty()) << "no commit without notify";
}

TEST_F(InPlaceEditorTest, MovingTheDropDownTakesTheStoreAlong)
{
    MakeList();
    CInPlaceComboBoxImp& dropDown = DropDownAt(2);
    const host::RectPx target = list->ValueRect(RowRect(5));
    // Only the window is moved; the current row stays 2. The target is another row's value cell,
    // so the store must follow by a visible distance.
    dropDown.MoveDropDown(target);
    EXPECT_EQ(dropDown.Handle().PlacedRect(), target);
    // The target is in the list's coordinates and the store is a child of the view, so the two can
    // be compared only after mapping. The store belongs one pixel below the drop-down's bottom
    // edge, aligned at the left.
    const host::RectPx inView = host::MapRect(list->Handle(), view.Handle(), target);
    EXPECT_EQ(dropDown.ChoiceStore()->Handle().PlacedRect().TopLeft(),
              (host::PointPx{inView.left, inView.bottom + 1}));
}

TEST_F(InPlaceEditorTest, WithCategoriesHiddenTheChoicesComeAsAPopUpMenu)
{
    // Without category rows the items move up, so "Kind" is row 1 here and not row 2 as in the
    // other tests.
    MakeList(/*showCategories=*/false);  // rows: Name, Kind, Size, Extra, Note, Insulated
    CInPlaceComboBoxImp& dropDown = DropDownAt(1);

    // The answer has to be queued before the press, since the menu opens and takes it within
    // PressButton. Answer 3 picks the choice at index 2: menu answers are one above the index,
    // which leaves 0 for no choice.
    host::InputQueue::Get().Push(host::MenuAnswer{3, {}, false});  // "Exhaust"
    PressButton(dropDown);
    EXPECT_EQ(manager.changes, (std::vector<Change>{{L"Kind", L"Exhaust", 1}}));
    EXPECT_EQ(view.confirmations, 1);
    EXPECT_TRUE(host::InputQueue::Get().IsEmpty()) << "the menu took its answer";
    EXPECT_TRUE(DroppedList().IsNull()) << "no list was shown, and none is left";

    // Answer 0 with the last flag set stands for a menu closed without a choice. The change and
    // confirmation counts below still include the first press, so they must stay at 1.
    host::InputQueue::Get().Push(host::MenuAnswer{0, {}, true});
    PressButton(dropDown);
    EXPECT_EQ(manager.changes.size(), 1u) << "closed without a choice: no commit";
    EXPECT_EQ(view.confirmations, 1);
    EXPECT_EQ(static_cast<CPropertyItemList&>(Item(1)).GetIndex(), 2);
    EXPECT_EQ(host::FocusedWindow(), list->Handle());
}

TEST_F(InPlaceEditorTest, TheStoreAnswersKeysAndTheDroppedListTheCloseUpNotification)
{
    MakeList();
    CInPlaceComboBoxImp& dropDown = DropDownAt(2);
    CInPlaceCBListBoxImp& store = *dropDown.ChoiceStore();
    // Moves only the store's own selection and commits nothing. The Enter key that follows commits
    // whatever the store has selected, here index 0, "Supply".
    store.SetSelection(0);
    host::Post(store.Handle(), host::msg::kKeyDown, kKeyEnter, 1);
    host::PumpUntilIdle();
    EXPECT_EQ(manager.changes, (std::vector<Change>{{L"Kind", L"Supply", 2}}));
    EXPECT_EQ(view.confirmations, 1);
    host::Post(store.Handle(), host::msg::kKeyDown, kKeyEscape, 1);
    host::PumpUntilIdle();
    EXPECT_EQ(manager.changes.size(), 1u) << "Esc closes without a choice";
    EXPECT_EQ(host::FocusedWindow(), list->Handle());

    PressButton(dropDown);
    const host::WindowHandle dropped = DroppedList();
    ASSERT_FALSE(dropped.IsNull());
    // Imitates the notification a dropped list gives its parent: control id and code packed in one
    // parameter, the list's handle in the other. The list must answer by closing the dropped
    // window and taking the focus back, without a commit.
    host::Send(list->Handle(), host::msg::kCommand,
               host::MakeWParam(kDroppedListId, host::notify::kComboCloseUp), dropped.AsLParam());
    host::PumpUntilIdle();
    EXPECT_FALSE(dropped.Exists());
    EXPECT_EQ(host::FocusedWindow(), list->Handle());
    EXPECT_EQ(manager.changes.size(), 1u);
}

TEST_F(InPlaceEditorTest, TheDropDownsTextFieldShowsTheListsFont)
{
    MakeList();
    host::FontObject listFont;
    listFont.CreatePointFont(110, L"DejaVu Sans");
    // Set before the row is selected, so the font is already in place when the drop-down and its
    // text field are created.
    host::SetWindowFont(list->Handle(), listFont.Handle());
    CInPlaceComboBoxImp& dropDown = DropDownAt(2);
    ASSERT_NE(dropDown.TextField(), nullptr);
    EXPECT_EQ(host::WindowFont(dropDown.TextField()->Handle()), listFont.Handle());
}

TEST_F(InPlaceEditorTest, TheEditBoxTakesTheListsFontAndGoesWithTheList)
{
    MakeList();
    host::FontSpec font;
    font.height = -16;
    font.faceName = L"DejaVu Sans";
    host::FontObject listFont;
    listFont.Create(font);
    host::SetWindowFont(list->Handle(), listFont.Handle());
    SelectRow(1);
    ASSERT_NE(list->Editor(), nullptr);
    // The window handle is copied out because the editor goes with the list at the end of the
    // test. The handle can still be asked whether its window exists, while a pointer to the editor
    // could not be used any more.
    const host::WindowHandle edit = list->Editor()->Handle();
    EXPECT_EQ(host::WindowFont(edit), listFont.Handle()) << "the list's font object itself";
    EXPECT_EQ(FontOfWindow(edit), font);
    EXPECT_EQ(list->Font(), font) << "the rows are drawn in it too";

    // Hiding keeps the window and its place: the same handle is visible again afterwards, over the
    // value cell of row 1.
    list->ShowEditor(false);
    EXPECT_FALSE(edit.IsVisible());
    list->ShowEditor(true);
    EXPECT_TRUE(edit.IsVisible());
    EXPECT_EQ(edit.PlacedRect(), ShrunkVertically(list->ValueRect(RowRect(1))));

    list.reset();
    EXPECT_FALSE(edit.Exists());
}

}  // namespace
}  // namespace kxcomn::test
