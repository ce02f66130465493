/*
 * Paints controls whose parent answers colour requests, and checks that the answers reach the
 * drawing. ColorParentProc logs each request in Requests() and, while Answering() is true, hands
 * back a text colour and a brush. The tests send the paint message with a Canvas and look through
 * its recorded operations instead of pixels. Both the log and the switch are static and outlive a
 * test, so each test sets them before it paints.
 */
#include "host/ui/button.h"
#include "host/ui/canvas.h"
#include "host/ui/draw_op.h"
#include "host/ui/edit_box.h"
#include "host/ui/label.h"
#include "host/ui/list_box.h"
#include "host/ui/tests/controls_test_support.h"

#include <algorithm>

namespace host::test {
namespace {

// One message the parent received. For a colour request the control id comes from the record, for
// a draw request from wParam.
struct ColorRequest {
    MessageId id = 0;
    int controlId = 0;
};

// A window procedure is a plain function with no object to keep state in, so the log is a static
// reached through this function.
std::vector<ColorRequest>& Requests()
{
    static std::vector<ColorRequest> requests;
    return requests;
}

bool& Answering()
{
    static bool answering = true;
    return answering;
}

// Each request kind gets its own fill, and text in a colour that no control uses by itself.
Rgb FillFor(MessageId id)
{
    // The low byte of the message id becomes the red part, so two kinds can be told apart only
    // while their low bytes differ.
    return Rgb{static_cast<std::uint8_t>(id & 0xFF), 200, 10};
}
constexpr Rgb kAnsweredText{10, 20, 230};

// The text colour is set straight on the canvas passed in wParam, while the brush goes back in the
// record behind lParam. Returning 0 leaves both untouched, and the control falls back on its own
// colours.
LResult ColorParentProc(WindowHandle window, MessageId id, WParam wParam, LParam lParam)
{
    switch (id) {
        case msg::kControlColorEdit:
        case msg::kControlColorStatic:
        case msg::kControlColorListBox:
        case msg::kControlColorButton: {
            auto* record = PointerFromParam<ControlColorRecord>(lParam);
            // Logged before the switch is looked at, so a request that gets no answer is counted
            // as well.
            Requests().push_back({id, record->controlId});
            if (!Answering())
                return 0;
            PointerFromParam<Canvas>(wParam)->SetTextRgb(kAnsweredText);
            record->brush = SolidBrush(FillFor(id));
            return 1;
        }
        case msg::kDrawItem:
            // Reports the item as drawn without drawing anything, which keeps the owner's part out
            // of the recording.
            Requests().push_back({id, static_cast<int>(wParam)});
            return 1;
        default:
            return DefaultProcedure(window, id, wParam, lParam);
    }
}

// Tells whether some box was filled with exactly this colour; where it lies and what was drawn
// over it do not matter.
bool FilledWith(const Canvas& canvas, Rgb color)
{
    const auto& ops = canvas.Recording();
    return std::any_of(ops.begin(), ops.end(), [&](const DrawOp& op) {
        return op.kind == DrawOpKind::FillBox && op.brush.color == color;
    });
}

// The colour of the first text drawn with the given words.
std::optional<Rgb> TextColorOf(const Canvas& canvas, const std::wstring& text)
{
    for (const DrawOp& op : canvas.Recording()) {
        if (op.kind == DrawOpKind::Text && op.text == text)
            return op.textRgb;
    }
    return std::nullopt;
}

using ControlColorTest = ControlsTest;

// fillsBackground tells whether the control lays the answered brush under its content, which a
// push button does not.
struct ColorCase {
    const wchar_t* className;
    unsigned controlStyle;
    MessageId request;
    bool fillsBackground;
};

TEST_F(ControlColorTest, ControlsPaintWithTheColoursTheirParentAnswers)
{
    RegisterWindowClass({.name = L"ColorParent", .proc = &ColorParentProc});
    const WindowHandle parent = NewWindow(
        {L"ColorParent", L"", style::kPopup | style::kVisible, 0, {0, 0, 300, 300}, {}, 0, 0});
    const ColorCase cases[] = {
        {L"Edit", 0, msg::kControlColorEdit, true},
        {L"Edit", style::kEditReadOnly, msg::kControlColorEdit, true},
        {L"Static", style::kLabelLeft, msg::kControlColorStatic, true},
        {L"Button", style::kButtonCheckBox, msg::kControlColorButton, true},
        {L"Button", style::kButtonPush, msg::kControlColorButton, false},
    };
    int id = 100;
    // The second round repeats the cases with a silent parent: the requests must still arrive, but
    // neither the fill nor the text colour may appear.
    for (bool answering : {true, false}) {
        Answering() = answering;
        for (const ColorCase& c : cases) {
            SCOPED_TRACE(::testing::Message() << "class " << std::string(c.className, c.className +
                                                                          wcslen(c.className))
                                            << " style " << c.controlStyle << " answering "
                                            << answering);
            Requests().clear();
            // The id is raised inside the call, so afterwards it still equals the id of the new
            // control and can be compared with the logged one.
            const WindowHandle control = NewWindow({c.className, L"abc",
                                                    style::kChild | style::kVisible |
                                                        c.controlStyle,
                                                    0, {0, 0, 80, 20}, parent, ++id, 0});
            Canvas canvas(80, 20);
            Send(control, msg::kPaint, WParamFromPointer(&canvas));
            ASSERT_EQ(Requests().size(), 1u);
            EXPECT_EQ(Requests()[0].id, c.request);
            EXPECT_EQ(Requests()[0].controlId, id);
            // For a check box this expects the fill only in the answering round; for a push button
            // it expects none in either round.
            EXPECT_EQ(FilledWith(canvas, FillFor(c.request)), answering && c.fillsBackground);
            const auto text = TextColorOf(canvas, L"abc");
            ASSERT_TRUE(text.has_value());
            EXPECT_EQ(*text, answering ? kAnsweredText : classic_color::kWindowText);
        }
    }
    // The switch would otherwise stay off for whatever uses it next in this process.
    Answering() = true;
}

TEST_F(ControlColorTest, ListBoxRowsTakeTheAnsweredTextColourExceptTheSelectedOne)
{
    RegisterWindowClass({.name = L"ColorParent", .proc = &ColorParentProc});
    Answering() = true;
    Requests().clear();
    const WindowHandle parent = NewWindow(
        {L"ColorParent", L"", style::kPopup | style::kVisible, 0, {0, 0, 300, 300}, {}, 0, 0});
    const WindowHandle list = NewWindow({L"ListBox", L"", style::kChild | style::kVisible, 0,
                                         {0, 0, 100, 60}, parent, 7, 0});
    Send(list, msg::kListBoxAddString, 0, LParamFromPointer(L"one"));
    Send(list, msg::kListBoxAddString, 0, LParamFromPointer(L"two"));
    Send(list, msg::kListBoxSetCurSel, 1);
    Canvas canvas(100, 60);
    Send(list, msg::kPaint, WParamFromPointer(&canvas));
    // One request serves the whole paint, although two rows are drawn.
    ASSERT_EQ(Requests().size(), 1u);
    EXPECT_EQ(Requests()[0].id, msg::kControlColorListBox);
    EXPECT_TRUE(FilledWith(canvas, FillFor(msg::kControlColorListBox)));
    EXPECT_EQ(TextColorOf(canvas, L"one"), kAnsweredText);
    // Row 1 is selected and keeps the control's own text colour for a selected row, so the
    // parent's answer must not show there.
    EXPECT_EQ(TextColorOf(canvas, L"two"), classic_color::kWindow);
}

TEST_F(ControlColorTest, AnOwnerDrawnButtonAsksForItsColoursBeforeItIsDrawn)
{
    RegisterWindowClass({.name = L"ColorParent", .proc = &ColorParentProc});
    Answering() = true;
    Requests().clear();
    const WindowHandle parent = NewWindow(
        {L"ColorParent", L"", style::kPopup | style::kVisible, 0, {0, 0, 300, 300}, {}, 0, 0});
    const WindowHandle button =
        NewWindow({L"Button", L"", style::kChild | style::kVisible | style::kButtonOwnerDraw, 0,
                   {0, 0, 20, 20}, parent, 9, 0});
    Canvas canvas(20, 20);
    Send(button, msg::kPaint, WParamFromPointer(&canvas));
    // The order of the two entries matters: the colours are asked for first, so the owner draws on
    // a canvas that already has them.
    ASSERT_EQ(Requests().size(), 2u);
    EXPECT_EQ(Requests()[0].id, msg::kControlColorButton);
    EXPECT_EQ(Requests()[1].id, msg::kDrawItem);
    EXPECT_EQ(Requests()[1].controlId, 9);
    // The owner draws the whole item, so the answered brush is not laid under it.
    EXPECT_FALSE(FilledWith(canvas, FillFor(msg::kControlColorButton)));
}

}  // namespace
}  // namespace host::test
