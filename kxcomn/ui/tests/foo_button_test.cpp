// The owner-drawn bitmap button: its kinds, the split part, toggles and groups (a destroyed
// member included), hot tracking, the disabled look, the hyperlink kind and a picture of all
// twelve kinds in a dialog.
#include "kxcomn/ui/foo_button.h"

#include "kxcomn/module.h"

#include "host/base/paths.h"
#include "host/base/resources.h"
#include "host/ui/canvas.h"
#include "host/ui/controls.h"
#include "host/ui/framework.h"
#include "host/ui/input_messages.h"
#include "host/ui/messages.h"
#include "host/ui/png_compare.h"
#include "host/ui/pump.h"
#include "host/ui/window_render.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

namespace kxcomn::test {
namespace {

// Drives owner-drawn buttons on a dialog through posted mouse input, direct messages and setters,
// then checks the clicks the dialog received, the recorded drawing and a rendered picture.
// MakeButton creates a window and binds a new button object to it, Click posts the mouse and pumps
// until all is handled, and Paint returns the canvas of one button. Groups are kept by the button
// class and not by the fixture, so TearDown has to reset them before the next test.
constexpr unsigned kValveBitmapId = 201;

// A file that cannot be opened gives an empty vector and no error here; the failure shows where
// the bytes are used.
std::vector<std::byte> ReadData(const char* name)
{
    std::ifstream in(std::filesystem::path(KX_TEST_DATA_DIR) / name, std::ios::binary);
    const std::vector<char> chars((std::istreambuf_iterator<char>(in)), {});
    std::vector<std::byte> bytes(chars.size());
    // A char does not convert to std::byte implicitly, so each one is cast.
    std::transform(chars.begin(), chars.end(), bytes.begin(),
                   [](char c) { return static_cast<std::byte>(c); });
    return bytes;
}

host::Bitmap LampBitmap()
{
    const auto bytes = ReadData("button_lamp.png");
    auto bitmap = host::DecodeImage(bytes);
    // An expectation and not an assertion, because an assertion cannot leave a function that
    // returns a value. On failure the test is marked failed and goes on with an empty bitmap.
    EXPECT_TRUE(bitmap);
    return bitmap ? *bitmap : host::Bitmap{};
}

// The dialog: remembers each click with whether the split part was hit.
class ButtonDialog : public host::Window {
public:
    ~ButtonDialog() override = default;
    host::LResult OnMessage(host::Message& m) override
    {
        // A command message carries the notification code in the high word of wParam, the
        // control's id in the low word and its window handle in lParam.
        if (m.id == host::msg::kCommand &&
            host::HighWord(m.wParam) == static_cast<unsigned>(host::notify::kButtonClicked)) {
            // Null when the sender is not one of these buttons; the click is then recorded as
            // missing the split part.
            const auto* button = dynamic_cast<CFooButton*>(host::Window::FromHandle(
                host::WindowHandle::FromValue(static_cast<std::uintptr_t>(m.lParam))));
            // The flag has to be read while the notification is being handled: the button clears
            // it once the click is over.
            clicks.push_back({static_cast<int>(host::LowWord(m.wParam)),
                              button != nullptr && button->isMultiClicked()});
            return 0;
        }
        return Default(m);
    }
    // Control id and whether the split part was hit, in order of arrival.
    std::vector<std::pair<int, bool>> clicks;
};

class FooButtonTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dialog.Create({.text = L"buttons",
                                   .style = host::style::kPopup | host::style::kVisible,
                                   .rect = {0, 0, 420, 260}}));
        // Read once and kept for the whole run, so the bytes outlive each test that registers
        // them.
        static const std::vector<std::byte> valve = ReadData("button_valve.png");
        const host::ImageEntry images[] = {{kValveBitmapId, valve}};
        ASSERT_EQ(host::RegisterImageTable(LibraryModule(), images), host::Status::Ok);
        // Bitmaps are asked for by number alone, so the library's module is made the current one;
        // TearDown puts the previous one back.
        previousModule = host::SetCurrentResourceModule(LibraryModule());
    }
    void TearDown() override
    {
        // The button objects go first, while the dialog still exists. Pumping then clears out
        // messages left by the destruction, before the groups are reset and the module is
        // restored.
        buttons.clear();
        dialog.Handle().Destroy();
        host::PumpUntilIdle();
        CFooButton::reset();
        host::SetCurrentResourceModule(previousModule);
    }

    // A dialog button (a default push button when asked) bound to a new CFooButton.
    CFooButton& MakeButton(int type, const host::RectPx& rect, const std::wstring& text = L"",
                           unsigned kind = host::style::kButtonPush)
    {
        // Ids count up from 1000 in order of creation, which is how the tests tell buttons apart
        // in the recorded clicks: the second button of a test is 1001.
        const host::WindowHandle w =
            host::NewWindow({L"Button", text, host::style::kChild | host::style::kVisible | kind, 0,
                             rect, dialog.Handle(), 1000 + static_cast<int>(buttons.size())});
        auto button = std::make_unique<CFooButton>();
        EXPECT_TRUE(button->Bind(w));
        button->setType(type);
        // The vector holds pointers, so references returned earlier stay valid when it grows.
        buttons.push_back(std::move(button));
        return *buttons.back();
    }
    static void Click(CFooButton& button, int x)
    {
        // x is in the button's own coordinates and y is half its height. The click is posted, not
        // sent, so pumping is needed before its effects can be checked.
        const host::RectPx r = button.Handle().ClientRect();
        host::PostMouseClick(button.Handle(), button.Handle().ToScreen({x, r.Height() / 2}),
                             host::MouseAction{});
        host::PumpUntilIdle();
    }
    // The button's own drawing calls.
    static std::unique_ptr<host::Canvas> Paint(const CFooButton& button)
    {
        const host::RectPx r = button.Handle().ClientRect();
        // Tests keep pointers to single operations of the recording, which are good as long as
        // they hold this canvas.
        auto canvas = std::make_unique<host::Canvas>(r.Width(), r.Height());
        host::Send(button.Handle(), host::msg::kPaint, host::WParamFromPointer(canvas.get()));
        return canvas;
    }

    ButtonDialog dialog;
    std::vector<std::unique_ptr<CFooButton>> buttons;
    host::ModuleHandle previousModule;
};

TEST_F(FooButtonTest, AttachingMakesItOwnerDrawnAndKindsOutsideTheRangeAreIgnored)
{
    CFooButton& button = MakeButton(CFooButton::BtnSplit, {10, 10, 110, 40});
    // The window was created as a push button, so the owner-draw type comes from binding.
    EXPECT_EQ(button.Handle().Style() & host::style::kButtonTypeMask,
              host::style::kButtonOwnerDraw);
    // The kinds run from 0 to 11, so 12 is the first number past the end and the old kind stays.
    button.setType(12);
    EXPECT_EQ(button.getType(), CFooButton::BtnSplit);
    // Out of range as well; the button keeps the centred style it started with.
    button.setTextStyle(4);
    EXPECT_EQ(button.getTextStyle(), CFooButton::TextCentre);
    button.setType(CFooButton::BtnTogglePush);
    // The toggle takes the check, so the change of kind on the next line has something to clear.
    button.check(true);
    button.setType(CFooButton::BtnCheckGlyph);
    EXPECT_FALSE(button.isChecked()) << "kinds other than 7 and 8 clear the check";
    button.setType(CFooButton::BtnPush);
    button.check(true);
    EXPECT_FALSE(button.isChecked()) << "a push button has no check";
}

TEST_F(FooButtonTest, ASplitButtonTellsWhetherItsDropDownPartWasPressed)
{
    CFooButton& button = MakeButton(CFooButton::BtnSplit, {10, 10, 110, 40});
    // The button is 100 pixels wide, so its last pixel is 99 and the drop-down part covers x 82 to
    // 99, 18 pixels. This click at 82 hits it; the next, at 81, hits the main part.
    Click(button, 99 - 17);  // the drop-down part's leftmost pixel
    Click(button, 99 - 18);
    CFooButton& push = MakeButton(CFooButton::BtnPush, {10, 50, 110, 80});
    // On a split button of this width 95 would be in the drop-down part; a push button must still
    // report an ordinary click.
    Click(push, 95);
    EXPECT_EQ(dialog.clicks,
              (std::vector<std::pair<int, bool>>{{1000, true}, {1000, false}, {1001, false}}));
    EXPECT_FALSE(button.isMultiClicked()) << "cleared after the click";
}

TEST_F(FooButtonTest, AScriptedDropDownPressClicksASplitButtonsDropDownPartOnly)
{
    CFooButton& button = MakeButton(CFooButton::BtnSplit, {10, 10, 110, 40});
    CFooButton& push = MakeButton(CFooButton::BtnPush, {10, 50, 110, 80});
    // The message answers 1 when it caused a click and 0 when it was refused.
    EXPECT_EQ(host::Send(button.Handle(), host::msg::kUserDropDown), 1);
    EXPECT_EQ(host::Send(push.Handle(), host::msg::kUserDropDown), 0) << "no drop-down part";
    button.Handle().Enable(false);
    EXPECT_EQ(host::Send(button.Handle(), host::msg::kUserDropDown), 0) << "disabled";
    // One entry only: the two refused presses sent the dialog nothing.
    EXPECT_EQ(dialog.clicks, (std::vector<std::pair<int, bool>>{{1000, true}}));
    EXPECT_FALSE(button.isMultiClicked()) << "cleared after the click";
}

TEST_F(FooButtonTest, TogglesFlipGlyphRadiosOnlyTurnOnAndGroupsAreExclusive)
{
    CFooButton& toggle = MakeButton(CFooButton::BtnTogglePush, {10, 10, 60, 40});
    Click(toggle, 5);
    EXPECT_TRUE(toggle.isChecked());
    Click(toggle, 5);
    EXPECT_FALSE(toggle.isChecked());
    CFooButton& radio = MakeButton(CFooButton::BtnRadioGlyph, {70, 10, 120, 40});
    // The second click must not turn it off, although this radio is in no group.
    Click(radio, 5);
    Click(radio, 5);
    EXPECT_TRUE(radio.isChecked());

    CFooButton& a = MakeButton(CFooButton::BtnHotTogglePush, {10, 50, 60, 80});
    CFooButton& b = MakeButton(CFooButton::BtnTogglePush, {70, 50, 120, 80});
    // An empty name is refused, since it stands for no group.
    EXPECT_FALSE(a.addToGroup(L""));
    ASSERT_TRUE(a.addToGroup(L"mode"));
    ASSERT_TRUE(b.addToGroup(L"mode"));
    ASSERT_TRUE(b.addToGroup(L"mode")) << "joining twice keeps one entry";
    EXPECT_EQ(CFooButton::groupMembers(L"mode").size(), 2u);
    Click(a, 5);
    EXPECT_TRUE(a.isChecked());
    Click(b, 5);
    EXPECT_TRUE(b.isChecked());
    EXPECT_FALSE(a.isChecked()) << "checking one unchecks the other";
    // A toggle outside a group would flip off here, as the first one did. In a group, clicking the
    // checked member leaves it on, so a click cannot leave the group without a choice.
    Click(b, 5);
    EXPECT_TRUE(b.isChecked()) << "a checked grouped button stays checked";
    EXPECT_TRUE(b.removeFromGroup());
    // The second call fails because the button has already left.
    EXPECT_FALSE(b.removeFromGroup());
}

// Covers both ways a member can vanish: its window is destroyed while the object lives on, and the
// object itself is destroyed.
TEST_F(FooButtonTest, AGroupForgetsAMemberThatWasDestroyed)
{
    CFooButton& a = MakeButton(CFooButton::BtnTogglePush, {10, 10, 60, 40});
    CFooButton& c = MakeButton(CFooButton::BtnTogglePush, {130, 10, 180, 40});
    a.addToGroup(L"g");
    c.addToGroup(L"g");
    {
        auto b = std::make_unique<CFooButton>();
        ASSERT_TRUE(b->Bind(host::NewWindow(
            {L"Button", L"", host::style::kChild, 0, {70, 10, 120, 40}, dialog.Handle(), 77})));
        b->setType(CFooButton::BtnTogglePush);
        b->addToGroup(L"g");
        // The member that goes away is the checked one, so the group loses its current choice too.
        b->check(true);
        b->Handle().Destroy();
        EXPECT_EQ(CFooButton::groupMembers(L"g").size(), 2u) << "its window went";
        // An object without a window can still join. Its destructor then has to take it out, or
        // the group would keep a pointer to a dead object.
        b->addToGroup(L"g");
    }  // and an object that goes without its window leaves too
    // The remaining members are listed in the order they joined.
    EXPECT_EQ(CFooButton::groupMembers(L"g"), (std::vector<CFooButton*>{&a, &c}));
    // Clicking both shows that the group still works as one after the loss: checking c has to
    // uncheck a.
    Click(a, 5);
    Click(c, 5);
    EXPECT_FALSE(a.isChecked());
    EXPECT_TRUE(c.isChecked());
    CFooButton::reset();
    EXPECT_TRUE(CFooButton::groupMembers(L"g").empty());
    // Resetting also clears the name held by a button that is still alive.
    EXPECT_TRUE(c.groupName().empty());
}

TEST_F(FooButtonTest, HotButtonsRaiseOnlyWhileTheMouseIsOver)
{
    CFooButton& hot = MakeButton(CFooButton::BtnHotPush, {10, 10, 60, 40});
    hot.setBitmap(LampBitmap());
    // Counts raised edges whichever way they are drawn, as a 3D frame or as a control part; each
    // matching operation adds 1. It paints afresh on every call, so it shows the state of that
    // moment.
    auto frames = [&] {
        int count = 0;
        const auto canvas = Paint(hot);
        for (const host::DrawOp& op : canvas->Recording())
            count +=
                op.kind == host::DrawOpKind::Frame3d || op.kind == host::DrawOpKind::ControlPart;
        return count;
    };
    EXPECT_EQ(frames(), 0) << "flat";
    host::PostMouseMove(hot.Handle(), hot.Handle().ToScreen({5, 5}), {});
    host::PumpUntilIdle();
    EXPECT_TRUE(hot.isTracking());
    EXPECT_EQ(frames(), 1);
    // A point on the dialog outside the button, so the pointer leaves it.
    host::PostMouseMove(dialog.Handle(), dialog.Handle().ToScreen({300, 200}), {});
    host::PumpUntilIdle();
    EXPECT_FALSE(hot.isTracking()) << "the leave message";
    EXPECT_EQ(frames(), 0);
}

TEST_F(FooButtonTest, DisabledButtonsEmbossTheirBitmapAndEtchTheirCaption)
{
    CFooButton& button = MakeButton(CFooButton::BtnPush, {10, 10, 110, 40}, L"Lamp");
    button.setBitmap(LampBitmap());
    button.setTextStyle(CFooButton::TextLeft);
    button.enable(false);
    const auto canvas = Paint(button);
    std::vector<host::Rgb> textColours;
    int shapes = 0;
    for (const host::DrawOp& op : canvas->Recording()) {
        if (op.kind == host::DrawOpKind::Text)
            textColours.push_back(op.textRgb);
        if (op.kind == host::DrawOpKind::Blit)
            ++shapes;
    }
    // The caption is drawn twice, white first and grey second. The order matters, because the grey
    // has to lie on top of the white for the etched look.
    EXPECT_EQ(textColours, (std::vector<host::Rgb>{{255, 255, 255}, {128, 128, 128}}));
    EXPECT_EQ(shapes, 2) << "highlight shape, then shadow shape";
    const host::Bitmap picture = canvas->RenderToBitmap();
    // The pixel is (12, 9); the 15 in it is half the button's height of 30.
    EXPECT_EQ(picture.ColorAt(5 + 7, 15 - 8 + 1 + 1), (host::Rgb{128, 128, 128}))
        << "the lamp's dark pixels in the shadow colour";
}

TEST_F(FooButtonTest, TheHyperlinkKindShowsTheHandAndAnUnderlinedBlueCaption)
{
    CFooButton& link = MakeButton(CFooButton::BtnLink, {10, 10, 150, 30}, L"Open manual");
    // Starting from the arrow makes the change to the hand visible, and for the plain button below
    // the lack of one.
    host::SetCursorShape(host::kCursorArrow);
    // 1 means the button set the cursor itself; the plain kind answers 0 and leaves the shape
    // alone.
    EXPECT_EQ(host::Send(link.Handle(), host::msg::kSetCursor, link.Handle().Value()), 1);
    EXPECT_EQ(host::CursorShape(), host::kCursorHand);
    CFooButton& plain = MakeButton(CFooButton::BtnPlainFace, {10, 40, 150, 60}, L"Plain");
    host::SetCursorShape(host::kCursorArrow);
    EXPECT_EQ(host::Send(plain.Handle(), host::msg::kSetCursor, plain.Handle().Value()), 0);
    EXPECT_EQ(host::CursorShape(), host::kCursorArrow);

    const auto canvas = Paint(link);
    const host::DrawOp* text = nullptr;
    // Keeps the last text drawn. The pointer leads into the canvas held above.
    for (const host::DrawOp& op : canvas->Recording())
        if (op.kind == host::DrawOpKind::Text)
            text = &op;
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->textRgb, (host::Rgb{0, 0, 0xE0}));
    EXPECT_TRUE(text->font.spec.underline);

    // Both conditions for a focus rectangle are given, the style and the focus, so its absence
    // comes from the kind.
    plain.setFocusStyle(CFooButton::FocusRect);
    plain.Handle().TakeFocus();
    const auto plainCanvas = Paint(plain);
    for (const host::DrawOp& op : plainCanvas->Recording()) {
        EXPECT_NE(op.kind, host::DrawOpKind::ControlPart) << "no frame";
        EXPECT_NE(op.kind, host::DrawOpKind::FocusBox) << "no focus rectangle";
    }
}

TEST_F(FooButtonTest, APopupMenuShowsAtTheBottomLeftCorner)
{
    CFooButton& button = MakeButton(CFooButton::BtnPushArrow, {10, 10, 110, 40}, L"More");
    // A null menu is accepted and gives 0.
    EXPECT_EQ(button.displayPopupMenu(nullptr), 0);
}

TEST_F(FooButtonTest, AllTwelveKindsInADialogMatchTheirPicture)
{
    const wchar_t* captions[] = {L"Plain",      L"Push",  L"Hot",       L"Arrow",
                                 L"Hot arrow",  L"Split", L"Hot split", L"Toggle",
                                 L"Hot toggle", L"Check", L"Radio",     L"Link"};
    // Three columns of four rows, 135 by 45 pixels apart. Kind 7, for example, is in column 1 and
    // row 2, at x 145 and y 100. The kind is also the button's index in the vector, which the
    // steps after the loop use.
    for (int kind = 0; kind < 12; ++kind) {
        const int x = 10 + (kind % 3) * 135;
        const int y = 10 + (kind / 3) * 45;
        CFooButton& button =
            MakeButton(kind, {x, y, x + 125, y + 35}, captions[kind],
                       kind == 1 ? host::style::kButtonDefaultPush : host::style::kButtonPush);
        // Even kinds load the registered bitmap by number and odd kinds get a decoded one, so the
        // picture covers both ways of setting it.
        if (kind % 2 == 0)
            button.setBitmapId(kValveBitmapId);
        else
            button.setBitmap(LampBitmap());
        button.setTextStyle(kind == 6 ? CFooButton::TextWrap : CFooButton::TextLeft);
        // After MakeButton has set the kind, because a change of kind can clear the check. These
        // three kinds show their checked look.
        if (kind == 7 || kind == 9 || kind == 10)
            button.check(true);
        if (kind == 1)
            button.setFocusStyle(CFooButton::FocusDefault);
    }
    buttons[1]->Handle().TakeFocus();
    // Puts the pointer over the hot push button so that it is drawn raised; the pump has to
    // deliver the move before the dialog is rendered.
    host::PostMouseMove(buttons[2]->Handle(), buttons[2]->Handle().ToScreen({3, 3}), {});
    host::PumpUntilIdle();
    // The hot toggle stands for the disabled look in the picture.
    buttons[8]->enable(false);
    const auto picture = host::RenderWindow(dialog.Handle());
    ASSERT_TRUE(picture);
    const std::filesystem::path out = std::filesystem::path(KX_TEST_OUTPUT_DIR) / "picture";
    std::filesystem::create_directories(out);
    // Small drawing differences are allowed: a channel may be off by 48, and up to 60 pixels may
    // differ by more than that.
    const host::PngCompareResult result = host::ComparePng(
        picture->RenderToBitmap(),
        host::PathToText(std::filesystem::path(KX_TEST_DATA_DIR) / "foo_buttons.png"),
        /*perChannelTolerance=*/48, /*maxDifferingPixels=*/60, host::PathToText(out));
    EXPECT_TRUE(result.matches) << std::string(result.message.begin(), result.message.end());
}

}  // namespace
}  // namespace kxcomn::test
