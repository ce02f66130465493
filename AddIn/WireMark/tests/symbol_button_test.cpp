// The symbol button: its picture from its palette's symbol images by a caseless file name, none
// for a name not among them (the name kept) or a cleared one, old pictures destroyed; and the
// right button's message to the palette only when let go over the button.
#include "AddIn/WireMark/symbols/symbol_button.h"

#include "AddIn/WireMark/tests/wire_mark_fixture.h"

#include "host/ui/button.h"
#include "host/ui/icon.h"
#include "host/ui/image.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/pump.h"

#include <vector>

namespace {

// The palette: notes every symbol-menu request.
class MenuPalette : public host::Window {
public:
    ~MenuPalette() override = default;
    host::LResult OnMessage(host::Message& m) override
    {
        // Keeps the wParam of each request, so the tests can check both how many came and the key
        // state they carried.
        if (m.id == wiremark::kSymbolButtonRightClicked)
            requests.push_back(m.wParam);
        return Default(m);
    }
    std::vector<host::WParam> requests;
};

class SymbolButtonTest : public wiremark_test::WireMarkFixture {
protected:
    // The palette comes first because it is the button's parent. The button measures 40 by 40
    // pixels, the size the release points are chosen against.
    void SetUp() override
    {
        WireMarkFixture::SetUp();
        ASSERT_TRUE(palette.Create({.text = L"palette",
                                    .style = host::style::kPopup | host::style::kVisible,
                                    .rect = {0, 0, 300, 200}}));
        ASSERT_TRUE(button.Create({.className = L"Button",
                                   .style = host::style::kChild | host::style::kVisible |
                                            host::style::kButtonAutoCheckBox |
                                            host::style::kButtonPushLike | host::style::kButtonIcon,
                                   .rect = {20, 30, 60, 70},
                                   .parent = palette.Handle(),
                                   .id = 1001}));
        // Both symbol sets are filled through references to shared state, with image i belonging
        // to name i. Image 0 is red for the one palette and black for the stamp palette; image 1
        // is blue in both.
        for (bool stamp : {false, true}) {
            wiremark::PaletteSymbolImages& symbols = wiremark::SymbolImagesOf(stamp);
            ASSERT_TRUE(symbols.images.Create(16, 16, 0));
            const std::uint8_t red = stamp ? 0 : 200;
            (void)symbols.images.Add(host::Bitmap(16, 16, {red, 0, 0, 255}));
            (void)symbols.images.Add(host::Bitmap(16, 16, {0, 0, 200, 255}));
            // J3.dxf is in the stamp list alone; the other list has J3.kxf, so the case table can
            // tell the two lists apart.
            symbols.names = stamp ? host::StringList{L"S1.dxf", L"J3.dxf"}
                                  : host::StringList{L"J2.dxf", L"J3.kxf"};
        }
    }
    // Clearing the name and updating releases the last picture while the button still exists;
    // destroying the palette takes its child button along.
    void TearDown() override
    {
        button.SetSymbolFile({});
        button.UpdateImage();
        palette.Handle().Destroy();
        host::PumpUntilIdle();
        WireMarkFixture::TearDown();
    }
    // The colour of the middle of the button's picture; none without one.
    std::optional<host::Rgba> PictureColour() const
    {
        const host::Bitmap* image = host::IconImage(button.Image());
        if (image == nullptr)
            return std::nullopt;
        // The point (8, 8) is the middle of the 16 by 16 images, which are one plain colour.
        return image->At(8, 8);
    }

    MenuPalette palette;
    CJosuButton button;
};

TEST_F(SymbolButtonTest, ShowsTheSymbolOfItsPaletteByACaselessName)
{
    struct Case {
        const char* sentence;
        bool stamp;
        const wchar_t* file;
        std::optional<host::Rgba> colour;
    };
    const Case cases[] = {
        {"the first symbol", false, L"J2.dxf", host::Rgba{200, 0, 0, 255}},
        {"a name differing only in letter case", false, L"j2.DXF", host::Rgba{200, 0, 0, 255}},
        {"a twin's name", false, L"J3.kxf", host::Rgba{0, 0, 200, 255}},
        {"the stamp palette's own images", true, L"J3.dxf", host::Rgba{0, 0, 200, 255}},
        {"a name not in the palette's list", false, L"J3.dxf", std::nullopt},
        {"a cleared name", false, L"", std::nullopt},
    };
    // Taken while the button has no picture. Each case may then add exactly one live icon, or
    // none, however many cases ran before it.
    const std::size_t iconsBefore = host::LiveIconCount();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sentence);
        button.SetMode(c.stamp);
        button.SetSymbolFile(c.file);
        // The picture depends on both the mode and the name, so it is rebuilt after the two are
        // set. For J3.dxf without stamp mode the list has J3.kxf only: the extension counts and no
        // picture results.
        button.UpdateImage();
        EXPECT_EQ(PictureColour(), c.colour);
        EXPECT_EQ(button.SymbolFile(), c.file) << "the name stays assigned";
        EXPECT_EQ(host::LiveIconCount(), iconsBefore + (c.colour ? 1 : 0))
            << "the picture shown before is destroyed";
    }
}

TEST_F(SymbolButtonTest, AsksForTheMenuOnlyWhenTheRightButtonIsLetGoOverIt)
{
    constexpr host::WParam kRightKey = 0x2;
    struct Case {
        const char* sentence;
        host::PointPx release;  // button client coordinates
        bool asks;
    };
    // The edge at 40 still counts as inside, one past the last pixel column 39; 41 and -1 do not.
    const Case cases[] = {
        {"inside", {10, 10}, true},
        {"on the far edge", {40, 40}, true},
        {"moved away to the right", {41, 10}, false},
        {"moved above", {10, -1}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sentence);
        // Requests are emptied for each case, and focus goes to the palette first, so finding it
        // on the button afterwards proves that the press moved it.
        palette.requests.clear();
        (void)palette.Handle().TakeFocus();
        (void)host::Send(button.Handle(), host::msg::kRightButtonDown, kRightKey,
                         host::MakeLParam(5, 5));
        EXPECT_EQ(host::FocusedWindow(), button.Handle()) << "a press inside takes the focus";
        (void)host::Send(button.Handle(), host::msg::kRightButtonUp, kRightKey,
                         host::MakeLParam(c.release.x, c.release.y));
        // No pump runs before this check, so the request must arrive during the release. It comes
        // once and with the release's key state.
        EXPECT_EQ(palette.requests,
                  c.asks ? std::vector<host::WParam>{kRightKey} : std::vector<host::WParam>{});
    }
}

}  // namespace
