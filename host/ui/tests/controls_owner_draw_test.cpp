/*
 * Checks that owner-drawn buttons, list rows, combo boxes and labels leave their drawing to the
 * parent window. The parent's procedure copies each draw request into one shared list and fills
 * the item's rectangle with red. A test paints a control by sending it a paint message with a
 * canvas in wParam, then reads the requests in paint order and looks at a pixel or the recording.
 * The list outlives a single test, so each test clears it before it makes its windows.
 */
#include "host/ui/button.h"
#include "host/ui/canvas.h"
#include "host/ui/combo_box.h"
#include "host/ui/list_box.h"
#include "host/ui/tests/controls_test_support.h"

namespace host::test {
namespace {

// The window procedure is a plain function without access to the fixture, so it and the tests meet
// in this function's static list.
std::vector<DrawItemRecord>& DrawRequests()
{
    static std::vector<DrawItemRecord> requests;
    return requests;
}

// Draws owner-drawn items as a red box and writes down what it was asked.
LResult OwnerProc(WindowHandle window, MessageId id, WParam wParam, LParam lParam)
{
    if (id == msg::kDrawItem) {
        const auto* record = PointerFromParam<const DrawItemRecord>(lParam);
        // The record is copied, so the tests can read its ids, state and rectangle after the paint
        // message has returned.
        DrawRequests().push_back(*record);
        record->canvas->FillSolid(record->rect, Rgb{255, 0, 0});
        // Returning here keeps the draw request away from the default procedure, which gets the
        // other messages.
        return 1;
    }
    return DefaultProcedure(window, id, wParam, lParam);
}

using OwnerDrawTest = ControlsTest;

TEST_F(OwnerDrawTest, OwnerDrawnButtonsAndListRowsAreDrawnByTheParent)
{
    // The class has to be registered before a window can be made by its name, and it is the class
    // that ties OwnerProc to the parent.
    RegisterWindowClass({.name = L"OwnerParent", .proc = &OwnerProc});
    DrawRequests().clear();
    const WindowHandle parent = NewWindow(
        {L"OwnerParent", L"", style::kPopup | style::kVisible, 0, {0, 0, 200, 200}, {}, 0, 0});
    const WindowHandle button =
        NewWindow({L"Button",
                   L"",
                   style::kChild | style::kVisible | style::kButtonOwnerDraw,
                   0,
                   {0, 0, 40, 20},
                   parent,
                   5,
                   0});
    const WindowHandle list =
        NewWindow({L"ListBox",
                   L"",
                   style::kChild | style::kVisible | style::kListBoxOwnerDrawFixed,
                   0,
                   {0, 30, 100, 100},
                   parent,
                   6,
                   0});
    Send(list, msg::kListBoxAddString, 0, LParamFromPointer(L"a"));
    Send(list, msg::kListBoxAddString, 0, LParamFromPointer(L"b"));
    // Row 1 gets both the item data and the selection while row 0 stays plain, so a single paint
    // of the list yields two requests that can be told apart.
    Send(list, msg::kListBoxSetItemData, 1, 55);
    Send(list, msg::kListBoxSetCurSel, 1);
    Canvas buttonCanvas(40, 20);
    Send(button, msg::kPaint, WParamFromPointer(&buttonCanvas));
    // The canvas matches the list's own size: its rectangle runs from 30 to 100, which makes it 70
    // high.
    Canvas listCanvas(100, 70);
    Send(list, msg::kPaint, WParamFromPointer(&listCanvas));
    const WindowHandle combo = NewWindow(
        {L"ComboBox",
         L"",
         style::kChild | style::kVisible | style::kComboDropList | style::kComboOwnerDrawFixed,
         0,
         {110, 0, 190, 100},
         parent,
         7,
         0});
    Send(combo, msg::kComboAddString, 0, LParamFromPointer(L"x"));
    Send(combo, msg::kComboSetItemData, 0, 66);
    Send(combo, msg::kComboSetCurSel, 0);
    Canvas comboCanvas(80, 22);
    Send(combo, msg::kPaint, WParamFromPointer(&comboCanvas));
    // One request for the button, two for the list rows and one for the combo box, at the indexes
    // 0, 1 to 2 and 3. The assertion stops the test before the indexing below could run past the
    // end.
    ASSERT_EQ(DrawRequests().size(), 4u);
    EXPECT_EQ(DrawRequests()[3].controlType, kOwnerDrawComboBox);
    EXPECT_EQ(DrawRequests()[3].itemId, 0);
    EXPECT_EQ(DrawRequests()[3].itemData, 66);
    EXPECT_EQ(DrawRequests()[0].controlType, kOwnerDrawButton);
    EXPECT_EQ(DrawRequests()[0].controlId, 5);
    EXPECT_EQ(DrawRequests()[0].rect, (RectPx{0, 0, 40, 20}));
    EXPECT_EQ(DrawRequests()[2].controlType, kOwnerDrawListBox);
    EXPECT_EQ(DrawRequests()[2].itemId, 1);
    // Masking with the flag tests the selected bit alone, so other state bits may be set or clear.
    EXPECT_EQ(DrawRequests()[2].state & kOwnerDrawSelected, kOwnerDrawSelected);
    EXPECT_EQ(DrawRequests()[2].itemData, 55);
    EXPECT_EQ(DrawRequests()[1].state & kOwnerDrawSelected, 0u);
    // The point is the middle of the 40 by 20 button. Red there shows that the request carried the
    // canvas given to the paint message.
    EXPECT_EQ(buttonCanvas.RenderToBitmap().ColorAt(20, 10), (Rgb{255, 0, 0}));
}

TEST_F(OwnerDrawTest, AnOwnerDrawnLabelIsDrawnByTheParentInsteadOfItsText)
{
    RegisterWindowClass({.name = L"OwnerParent", .proc = &OwnerProc});
    DrawRequests().clear();
    const WindowHandle parent = NewWindow(
        {L"OwnerParent", L"", style::kPopup | style::kVisible, 0, {0, 0, 200, 200}, {}, 0, 0});
    // The label has a text and a sunken edge on purpose: the text must not be drawn, and the
    // parent must still be offered the full 90 by 20 rectangle.
    const WindowHandle label = NewWindow({L"Static",
                                          L"Text",
                                          style::kChild | style::kVisible |
                                              style::kLabelOwnerDraw | style::kLabelSunken,
                                          0,
                                          {0, 0, 90, 20},
                                          parent,
                                          8,
                                          0});
    Canvas canvas(90, 20);
    Send(label, msg::kPaint, WParamFromPointer(&canvas));
    ASSERT_EQ(DrawRequests().size(), 1u);
    EXPECT_EQ(DrawRequests()[0].controlType, kOwnerDrawStatic);
    EXPECT_EQ(DrawRequests()[0].controlId, 8);
    EXPECT_EQ(DrawRequests()[0].rect, (RectPx{0, 0, 90, 20}));
    // The recording is searched as well as the pixel, since text drawn first and then covered by
    // the red box would not show in the picture.
    for (const DrawOp& op : canvas.Recording())
        EXPECT_NE(op.kind, DrawOpKind::Text);
    EXPECT_EQ(canvas.RenderToBitmap().ColorAt(45, 10), (Rgb{255, 0, 0}));
}

}  // namespace
}  // namespace host::test
