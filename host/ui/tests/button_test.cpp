/*
 * Drives buttons by message or through the Button wrapper, then reads back their check state, the
 * commands their parent received and what they painted. The behaviour tests compare the state
 * after a click with the commands picked out of the fixture's message log. The paint tests hand a
 * Canvas to the button in a paint message, search the recorded operations for text and glyphs,
 * then render the same canvas and probe single pixels. Table-driven tests make a new window with
 * its own id for each case. The last test renders whole windows instead and compares the height
 * and position of their text.
 */
#include "host/ui/button.h"

#include "host/ui/canvas.h"
#include "host/ui/tests/controls_test_support.h"
#include "host/ui/tests/paint_test_support.h"
#include "host/ui/window_render.h"

namespace host::test {
namespace {

using ButtonTest = ControlsTest;

TEST_F(ButtonTest, ClickChangesTheCheckByKindAndNotifiesTheParent)
{
    struct Case {
        // One row is a button style, the state given to SetCheck and the state Check must report
        // after a single Click. The three-state rows chain: checked goes to indeterminate, and
        // indeterminate goes on to unchecked.
        unsigned kind;
        int before;
        int after;
    };
    const Case cases[] = {
        {style::kButtonAutoCheckBox, kUnchecked, kChecked},
        {style::kButtonAutoCheckBox, kChecked, kUnchecked},
        {style::kButtonAuto3State, kChecked, kIndeterminate},
        {style::kButtonAuto3State, kIndeterminate, kUnchecked},
        {style::kButtonCheckBox, kUnchecked, kUnchecked},  // the parent decides
        {style::kButtonPush, kUnchecked, kUnchecked},
    };
    // Incremented before use, so the first button gets id 101. Distinct ids let the command check
    // below tell this case's button from those of earlier cases.
    int id = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " from " << c.before);
        // Emptied before the button is made and preset, so the exact comparison below also proves
        // that SetCheck sends the parent no click notification.
        MessageLog().clear();
        Button button;
        ASSERT_TRUE(button.Bind(Make(kButtonClass, ++id, c.kind, L"Box")));
        button.SetCheck(c.before);
        button.Click();
        EXPECT_EQ(button.Check(), c.after);
        // The whole list is compared, so a missing, doubled or wrongly numbered notification
        // fails. The kinds that keep their state must still notify.
        EXPECT_EQ(Commands(), (std::vector<CommandSeen>{{id, notify::kButtonClicked}}));
    }
}

TEST_F(ButtonTest, AutoRadiosUncheckTheRestOfTheirGroupOnly)
{
    // The group style marks where a group starts: A opens one that B joins, and C opens the next.
    // Creation order matters here, because B carries no group style of its own.
    const WindowHandle a = Make(kButtonClass, 1, style::kButtonAutoRadio | style::kGroup, L"A");
    const WindowHandle b = Make(kButtonClass, 2, style::kButtonAutoRadio, L"B");
    const WindowHandle c = Make(kButtonClass, 3, style::kButtonAutoRadio | style::kGroup, L"C");
    // A and C are checked by message first, so two radios are on at once. That is legal across
    // groups and gives the click on B one radio to clear and one to leave alone.
    Send(a, msg::kButtonSetCheck, kChecked);
    Send(c, msg::kButtonSetCheck, kChecked);
    Send(b, msg::kButtonClick);
    EXPECT_EQ(Send(a, msg::kButtonGetCheck), kUnchecked);
    EXPECT_EQ(Send(b, msg::kButtonGetCheck), kChecked);
    EXPECT_EQ(Send(c, msg::kButtonGetCheck), kChecked);  // another group
}

TEST_F(ButtonTest, DisabledButtonIgnoresClicks)
{
    const WindowHandle box = Make(kButtonClass, 7, style::kButtonAutoCheckBox);
    box.Enable(false);
    // The result 0 tells the sender that the click was not taken. The state and the command list
    // are checked too, since a button could refuse the click and still toggle or notify.
    EXPECT_EQ(Send(box, msg::kUserClick), 0);
    EXPECT_EQ(Send(box, msg::kButtonGetCheck), kUnchecked);
    EXPECT_TRUE(Commands().empty());
}

TEST_F(ButtonTest, UserCheckSetsTheStateAndNotifiesOnlyOnChange)
{
    const WindowHandle box = Make(kButtonClass, 8, style::kButtonAuto3State);
    EXPECT_EQ(Send(box, msg::kUserCheck, kIndeterminate), 1);
    EXPECT_EQ(Send(box, msg::kButtonGetCheck), kIndeterminate);
    // Repeating the same state still returns 1, so the result means the request was accepted, not
    // that something changed. The single command counted below comes from the first call.
    EXPECT_EQ(Send(box, msg::kUserCheck, kIndeterminate), 1);
    EXPECT_EQ(Commands().size(), 1u);
}

TEST_F(ButtonTest, KeepsItsImageId)
{
    Button button;
    ASSERT_TRUE(button.Bind(Make(kButtonClass, 9)));
    // SetImage returns the image it replaces, and a new button reports kNoIcon. The ids 301 and
    // 302 are not created as icons here: storing an id does not depend on a picture behind it.
    EXPECT_EQ(button.SetImage(IconHandle{301}), kNoIcon);
    EXPECT_EQ(button.SetImage(IconHandle{302}), IconHandle{301});
    EXPECT_EQ(button.Image(), IconHandle{302});
}

TEST_F(ButtonTest, AnIconButtonPaintsItsIconCentredInPlaceOfItsText)
{
    // A 16 x 16 red icon with a transparent corner.
    Bitmap picture(16, 16, Rgba{255, 0, 0, 255});
    // The clear corner shows that the icon's transparency is respected: the button face must
    // remain visible there, while the neighbouring pixel is solid red.
    picture.Set(0, 0, Rgba{0, 0, 0, 0});
    const IconHandle icon = CreateIconFromImage(picture);
    struct Case {
        const char* what;
        unsigned buttonStyle;
        IconHandle image;
        bool pushed;
        bool iconShown;
        PointPx iconCorner;  // of the icon's top-left pixel when shown
    };
    // Centring a 16 x 16 icon in a 40 x 30 button gives (40 - 16) / 2 = 12 and (30 - 16) / 2 = 7.
    // A pressed button moves its icon one pixel right and down, to 13, 8. Without a picture style,
    // or with an id that names no icon, the text is painted instead.
    const Case cases[] = {
        {"icon style", style::kButtonPush | style::kButtonIcon, icon, false, true, {12, 7}},
        {"pressed", style::kButtonPush | style::kButtonIcon, icon, true, true, {13, 8}},
        {"bitmap style", style::kButtonPush | style::kButtonBitmap, icon, false, true, {12, 7}},
        {"without the icon style", style::kButtonPush, icon, false, false, {}},
        {"without a live icon", style::kButtonPush | style::kButtonIcon, IconHandle{9999}, false,
         false, {}},
    };
    int id = 40;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const WindowHandle w = Make(kButtonClass, ++id, c.buttonStyle, L"Go", {0, 0, 40, 30});
        Button button;
        ASSERT_TRUE(button.Bind(w));
        button.SetImage(c.image);
        Send(w, msg::kButtonSetState, c.pushed ? 1 : 0);
        // The paint message carries the canvas by pointer, so the canvas has to outlive the Send.
        // It is then read twice, as a list of operations and as pixels.
        Canvas canvas(40, 30);
        Send(w, msg::kPaint, WParamFromPointer(&canvas));
        bool text = false;
        for (const DrawOp& op : canvas.Recording())
            text = text || (op.kind == DrawOpKind::Text && op.text == L"Go");
        // Text and icon exclude each other: drawing both fails, and so does drawing neither.
        EXPECT_EQ(text, !c.iconShown);
        const Bitmap painted = canvas.RenderToBitmap();
        const Rgb red{255, 0, 0};
        // The point 20, 15 lies inside the icon at both its normal and its pressed place, so one
        // probe serves every row.
        EXPECT_EQ(painted.ColorAt(20, 15) == red, c.iconShown);
        if (c.iconShown) {
            const PointPx at = c.iconCorner;
            EXPECT_NE(painted.ColorAt(at.x, at.y), red);  // the transparent corner
            EXPECT_EQ(painted.ColorAt(at.x + 1, at.y), red);
            // The icon's last pixel is at corner + 15, for example 27, 22 for the corner 12, 7.
            // The next probe, at x 28, must already be off the icon, which pins its size as well
            // as its place.
            EXPECT_EQ(painted.ColorAt(at.x + 15, at.y + 15), red);
            EXPECT_NE(painted.ColorAt(at.x + 16, at.y + 15), red);
        }
        // The wrapper lets go of the window before the window is destroyed. The icon is shared by
        // the cases, so it is destroyed after the loop.
        button.Unbind();
        w.Destroy();
    }
    EXPECT_TRUE(DestroyIcon(icon));
}

TEST_F(ButtonTest, APictureRadioOrCheckShowsItsGlyphAndItsImageInPlaceOfItsText)
{
    const Bitmap picture(16, 16, Rgba{0, 160, 0, 255});
    const IconHandle icon = CreateIconFromImage(picture);
    struct Case {
        const char* what;
        unsigned buttonStyle;
        IconHandle image;
        bool iconShown;
    };
    const Case cases[] = {
        {"bitmap radio", style::kButtonAutoRadio | style::kButtonBitmap, icon, true},
        {"icon check box", style::kButtonAutoCheckBox | style::kButtonIcon, icon, true},
        {"radio without the picture style", style::kButtonAutoRadio, icon, false},
        {"bitmap radio without a live image", style::kButtonAutoRadio | style::kButtonBitmap,
         IconHandle{9999}, false},
    };
    int id = 80;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const WindowHandle w = Make(kButtonClass, ++id, c.buttonStyle, L"丸", {0, 0, 60, 30});
        Button button;
        ASSERT_TRUE(button.Bind(w));
        button.SetImage(c.image);
        Canvas canvas(60, 30);
        Send(w, msg::kPaint, WParamFromPointer(&canvas));
        bool text = false;
        bool glyph = false;
        for (const DrawOp& op : canvas.Recording()) {
            text = text || (op.kind == DrawOpKind::Text && op.text == L"丸");
            // A control part without the push flag is the round or square mark. A push face is
            // also recorded as a control part, so the kind alone would not tell them apart.
            glyph = glyph ||
                    (op.kind == DrawOpKind::ControlPart && (op.flags & part::kButtonPush) == 0);
        }
        EXPECT_TRUE(glyph) << "the radio or check glyph stays";
        EXPECT_EQ(text, !c.iconShown);
        // The image is centred in the room right of the 13-pixel glyph and its 4-pixel gap.
        const Bitmap painted = canvas.RenderToBitmap();
        const Rgb green{0, 160, 0};
        // The room right of the glyph is 60 - 17 = 43 pixels. The image leaves 27 of them free,
        // and integer division puts 13 on its left, so it covers x 30 to 45 and, centred in the
        // height, y 7 to 22.
        const int left = 17 + (60 - 17 - 16) / 2;
        EXPECT_EQ(painted.ColorAt(left, 7) == green, c.iconShown);
        EXPECT_EQ(painted.ColorAt(left + 15, 22) == green, c.iconShown);
        EXPECT_NE(painted.ColorAt(left - 1, 7), green);
        button.Unbind();
        w.Destroy();
    }
    EXPECT_TRUE(DestroyIcon(icon));
}

TEST_F(ButtonTest, APushLikeCheckPaintsAPushFaceSunkWhileCheckedWithItsIcon)
{
    const Bitmap picture(16, 16, Rgba{0, 0, 255, 255});
    const IconHandle icon = CreateIconFromImage(picture);
    struct Case {
        const char* what;
        unsigned buttonStyle;
        int check;
        bool sunk;
        bool iconShown;
        bool textShown;
        PointPx iconCorner;
    };
    // The push-like style replaces the check mark or radio dot with a push face, and the check
    // state then shows as the face being up or sunk.
    constexpr unsigned kPushLikeIcon =
        style::kButtonAutoCheckBox | style::kButtonPushLike | style::kButtonIcon;
    constexpr unsigned kPushLikeBitmapRadio =
        style::kButtonAutoRadio | style::kButtonPushLike | style::kButtonBitmap;
    const Case cases[] = {
        {"unchecked with icon", kPushLikeIcon, kUnchecked, false, true, false, {12, 7}},
        {"checked with icon", kPushLikeIcon, kChecked, true, true, false, {13, 8}},
        {"checked, text only", style::kButtonAutoCheckBox | style::kButtonPushLike, kChecked,
         true, false, true, {}},
        {"radio push-like", style::kButtonAutoRadio | style::kButtonPushLike, kUnchecked, false,
         false, true, {}},
        // A picture radio, as the mark-type choices are: its bitmap instead of its text, sunk
        // while it is the chosen one.
        {"bitmap radio unchecked", kPushLikeBitmapRadio, kUnchecked, false, true, false, {12, 7}},
        {"bitmap radio checked", kPushLikeBitmapRadio, kChecked, true, true, false, {13, 8}},
    };
    int id = 60;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const WindowHandle w = Make(kButtonClass, ++id, c.buttonStyle, L"単複", {0, 0, 40, 30});
        Button button;
        ASSERT_TRUE(button.Bind(w));
        // Set for the text-only rows too, to show that an image is ignored while the style asks
        // for neither an icon nor a bitmap.
        button.SetImage(icon);
        button.SetCheck(c.check);
        Canvas canvas(40, 30);
        Send(w, msg::kPaint, WParamFromPointer(&canvas));
        bool text = false;
        int pushFaces = 0;
        bool sunk = false;
        bool checkGlyph = false;
        for (const DrawOp& op : canvas.Recording()) {
            text = text || (op.kind == DrawOpKind::Text && op.text == L"単複");
            if (op.kind != DrawOpKind::ControlPart)
                continue;
            if ((op.flags & part::kButtonPush) == 0) {  // a check box's or radio's glyph
                checkGlyph = true;
            } else {
                ++pushFaces;
                // Holds the flag of the last push face seen. That is unambiguous because exactly
                // one face is required below.
                sunk = (op.flags & part::kPushed) != 0;
            }
        }
        EXPECT_FALSE(checkGlyph);
        EXPECT_EQ(pushFaces, 1);
        EXPECT_EQ(sunk, c.sunk);
        EXPECT_EQ(text, c.textShown);
        const Bitmap painted = canvas.RenderToBitmap();
        const Rgb blue{0, 0, 255};
        EXPECT_EQ(painted.ColorAt(20, 15) == blue, c.iconShown);
        if (c.iconShown) {
            EXPECT_EQ(painted.ColorAt(c.iconCorner.x, c.iconCorner.y), blue);
            // For a checked button this probes 12, 8, which an icon left at its unpressed place of
            // 12, 7 would cover. It therefore proves the shift and not just the presence of the
            // icon.
            EXPECT_NE(painted.ColorAt(c.iconCorner.x - 1, c.iconCorner.y), blue);
        }
        button.Unbind();
        w.Destroy();
    }
    EXPECT_TRUE(DestroyIcon(icon));
}

}  // namespace
}  // namespace host::test

namespace host::test {
namespace {

// The rows of ink a button's picture holds (within its face, the frame left out).
RectPx TextInk(WindowHandle button)
{
    auto canvas = RenderWindow(button);
    // EXPECT with an early return is used because gtest's ASSERT macros cannot be used in a
    // function that returns a value. The empty rectangle then stops the caller at its own ASSERT.
    EXPECT_TRUE(canvas);
    if (!canvas)
        return {};
    const Bitmap picture = canvas->RenderToBitmap();
    // Three pixels are cut from each side so that the frame does not count as ink. The result
    // stays in picture coordinates, which is why the caller subtracts 3 again.
    const RectPx face{3, 3, picture.Width() - 3, picture.Height() - 3};
    return paint_test::InkBounds(picture, classic_color::kFace, &face);
}

TEST_F(ButtonTest, AMultiLinePushButtonWrapsItsTextToItsWidth)
{
    const wchar_t* text = L"竪管注記矢印反転";
    // Both buttons are 60 x 50 with the same eight characters, so the multi-line style is the one
    // difference between the two measurements.
    const RectPx narrow{10, 10, 70, 60};
    const RectPx single = TextInk(Make(kButtonClass, 301, style::kButtonPush, text, narrow));
    const RectPx wrapped =
        TextInk(Make(kButtonClass, 302, style::kButtonPush | style::kButtonMultiLine, text, narrow));
    ASSERT_FALSE(single.IsEmpty());
    ASSERT_FALSE(wrapped.IsEmpty());
    // One and a half times the single height is more than a small change in glyph shape would
    // give: with 12 rows of ink for one line, the wrapped text needs at least 19.
    EXPECT_GT(wrapped.Height(), single.Height() * 3 / 2) << "two lines";
    // Centred as a block: about as much face above the text as below.
    EXPECT_NEAR(wrapped.top - 3, (narrow.Height() - 3) - wrapped.bottom, 3);
}

}  // namespace
}  // namespace host::test
