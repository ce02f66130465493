// The drag palette exports answer for the registered palette whose window owns a drag, and for
// no other window: parts, texts and numbers read, the rise fields and the height set.
#include "tarvo/addin/drag_palette_exports.h"

#include "tarvo/common/windows/drag_palette_access.h"
#include "tarvo/common/windows/palette_registry.h"

#include "host/ui/framework.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using tarvo::PaletteKind;

// A bare popup that creates its own window in the constructor, so it has a handle as soon as it
// exists. The tests use it both as the registered palette and as a stranger that was never
// registered.
class PlainWindow : public host::Window {
public:
    PlainWindow()
    {
        Create({.text = L"palette", .style = host::style::kPopup, .rect = {0, 0, 9, 9}});
    }
};

// What the fake drag answers from. The fixture owns it, so a test can change a field directly and
// read the effect through the exports, or write through an export and check the field here.
struct FakeState {
    double height = 0.0;
    int ticks = 0;
    int drawingState = 0;
    bool cursorStart = false;
    bool zeroHeight = false;
    // Empty means the palette keeps no riser style, which is a different answer from a style of 0.
    std::optional<int> riserStyle;
    host::ObjectIdList parts{host::ObjectId::Make(1, 7)};
};

class FakeAccess final : public tarvo::DragPaletteAccess {
public:
    // Holds the state by reference, so the state must outlive the access registered with it.
    explicit FakeAccess(FakeState& state) : m_state(state) {}
    host::ObjectIdList DrawnParts() const override { return m_state.parts; }
    bool RemoveDrawnPart(host::ObjectId part) override
    {
        // std::erase returns how many ids it removed: 1 for a part in the list gives true, 0 for
        // one that is absent gives false.
        return std::erase(m_state.parts, part) != 0;
    }
    std::wstring ShapeText() const override { return L"角ダクト"; }
    std::wstring SizeText() const override { return L"300"; }
    std::wstring SecondText() const override { return L"500"; }
    std::wstring ConnectShapeText() const override { return L"Shape2"; }
    double Height() const override { return m_state.height; }
    void SetHeight(double height) override { m_state.height = height; }
    int HeightListId() const override { return 406; }
    void TickRiseCheck() override { ++m_state.ticks; }
    int DrawingState() const override { return m_state.drawingState; }
    bool CursorStart() const override { return m_state.cursorStart; }
    bool ZeroHeight() const override { return m_state.zeroHeight; }
    std::optional<int> RiserStyle() const override { return m_state.riserStyle; }
    // Replaces a style that is already there but never creates one: with riserStyle empty it
    // returns false and leaves it empty.
    bool SetRiserStyle(int style) override
    {
        if (!m_state.riserStyle)
            return false;
        m_state.riserStyle = style;
        return true;
    }

private:
    FakeState& m_state;
};

class DragPaletteExportsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto palette = std::make_unique<PlainWindow>();
        // Taken before the move below, which leaves the unique_ptr empty.
        m_palette = palette.get();
        tarvo::RegisterPalette(PaletteKind::Duct, std::move(palette));
        // Registered under the same kind as the window above; that shared kind ties the window to
        // this access.
        tarvo::RegisterDragPaletteAccess(PaletteKind::Duct, std::make_unique<FakeAccess>(m_state));
    }
    void TearDown() override
    {
        // The registrations live outside the fixture, while the registered access refers to
        // m_state. Dropping it here keeps it from outliving that state into the next test.
        tarvo::ResetDragPaletteAccess();
        tarvo::DestroyAllPalettes();
    }

    // Not owned: the registry holds the window, so this pointer dangles once the palette is
    // destroyed.
    host::Window* m_palette = nullptr;
    FakeState m_state;
};

TEST_F(DragPaletteExportsTest, TheOwningPaletteAnswersItsPartsTextsAndNumbers)
{
    host::ObjectIdList parts;
    ASSERT_EQ(KxDragPalette_Parts(m_palette, &parts), 1);
    EXPECT_EQ(parts, host::ObjectIdList{host::ObjectId::Make(1, 7)});

    struct TextCase {
        int field;
        const wchar_t* text;
    };
    for (const TextCase& c :
         {TextCase{kDragPaletteShapeText, L"角ダクト"}, TextCase{kDragPaletteSizeText, L"300"},
          TextCase{kDragPaletteSecondText, L"500"},
          TextCase{kDragPaletteConnectShapeText, L"Shape2"}}) {
        // A fresh string for each field, so text left by the previous case cannot satisfy the
        // check.
        std::wstring text;
        EXPECT_EQ(KxDragPalette_Text(m_palette, c.field, &text), 1);
        EXPECT_EQ(text, c.text);
    }
    std::wstring unknown = L"kept";
    EXPECT_EQ(KxDragPalette_Text(m_palette, 99, &unknown), 0);

    double value = -1.0;
    EXPECT_EQ(KxDragPalette_Number(m_palette, kDragPaletteHeightListId, &value), 1);
    // The list id is an int in the access but comes out through the double that all number fields
    // share.
    EXPECT_EQ(value, 406.0);
    EXPECT_EQ(KxDragPalette_Number(m_palette, kDragPaletteContinuesFromPrevious, &value), 1);
    EXPECT_EQ(value, 0.0);
    EXPECT_EQ(KxDragPalette_Number(m_palette, kDragPaletteHeightListId + 100, &value), 0);
}

TEST_F(DragPaletteExportsTest, TheRouteStateFieldsAreTheDragsAndReadOnly)
{
    // No two columns hold the same values over the three rows, so an export that mixed up two
    // fields would fail. The last row, for example, has state 2, cursor 0 and zero 1.
    const struct {
        int drawingState;
        bool cursorStart, zeroHeight;
    } cases[] = {{0, false, false}, {1, true, false}, {2, false, true}};
    for (const auto& c : cases) {
        m_state.drawingState = c.drawingState;
        m_state.cursorStart = c.cursorStart;
        m_state.zeroHeight = c.zeroHeight;
        double state = -1.0, cursor = -1.0, zero = -1.0;
        EXPECT_EQ(KxDragPalette_Number(m_palette, kDragPaletteDrawingState, &state), 1);
        EXPECT_EQ(KxDragPalette_Number(m_palette, kDragPaletteCursorStart, &cursor), 1);
        EXPECT_EQ(KxDragPalette_Number(m_palette, kDragPaletteZeroHeight, &zero), 1);
        EXPECT_EQ(state, c.drawingState);
        EXPECT_EQ(cursor, c.cursorStart ? 1.0 : 0.0);
        EXPECT_EQ(zero, c.zeroHeight ? 1.0 : 0.0);
    }
    for (const int field :
         {kDragPaletteDrawingState, kDragPaletteCursorStart, kDragPaletteZeroHeight})
        EXPECT_EQ(KxDragPalette_SetNumber(m_palette, field, 1.0), 0) << field << " is read only";
    // The loop's last row left 2 here; a write of 1.0 that got through would have made it 1.
    EXPECT_EQ(m_state.drawingState, 2);
}

TEST_F(DragPaletteExportsTest, TheRiseFieldsAndTheHeightAreSetOnThePalette)
{
    // The fake has no method for the rise angle or axis, so these two are checked only by reading
    // them back through the exports, while the height goes through SetHeight.
    EXPECT_EQ(KxDragPalette_SetNumber(m_palette, kDragPaletteRiseAngle, 0.5), 1);
    EXPECT_EQ(KxDragPalette_SetNumber(m_palette, kDragPaletteRiseAxisY, 1.0), 1);
    EXPECT_EQ(KxDragPalette_SetNumber(m_palette, kDragPaletteHeight, 2500.0), 1);
    // This field acts as a trigger: setting it runs the rise check once, even with the value 0.0,
    // which the tick count below confirms.
    EXPECT_EQ(KxDragPalette_SetNumber(m_palette, kDragPaletteTickRiseCheck, 0.0), 1);
    EXPECT_EQ(KxDragPalette_SetNumber(m_palette, kDragPaletteHeightListId, 1.0), 0)
        << "read only";
    double angle = 0.0, axisY = 0.0, height = 0.0;
    EXPECT_EQ(KxDragPalette_Number(m_palette, kDragPaletteRiseAngle, &angle), 1);
    EXPECT_EQ(KxDragPalette_Number(m_palette, kDragPaletteRiseAxisY, &axisY), 1);
    EXPECT_EQ(KxDragPalette_Number(m_palette, kDragPaletteHeight, &height), 1);
    EXPECT_EQ(angle, 0.5);
    EXPECT_EQ(axisY, 1.0);
    EXPECT_EQ(height, 2500.0);
    EXPECT_EQ(m_state.ticks, 1);
}

TEST_F(DragPaletteExportsTest, TheRiserStyleIsReadAndSetOnlyOnAPaletteThatKeepsOne)
{
    // Starts at a value no style uses here, so the check after the refused read shows that the
    // output was left untouched.
    double style = -1.0;
    EXPECT_EQ(KxDragPalette_Number(m_palette, kDragPaletteRiserStyle, &style), 0);
    EXPECT_EQ(style, -1.0) << "nothing read";
    EXPECT_EQ(KxDragPalette_SetNumber(m_palette, kDragPaletteRiserStyle, 2.0), 0);
    // The refused write must not have given the palette a style.
    EXPECT_FALSE(m_state.riserStyle);

    // From here the palette keeps a style, and the same two calls that were refused above succeed.
    m_state.riserStyle = 1;
    EXPECT_EQ(KxDragPalette_Number(m_palette, kDragPaletteRiserStyle, &style), 1);
    EXPECT_EQ(style, 1.0);
    EXPECT_EQ(KxDragPalette_SetNumber(m_palette, kDragPaletteRiserStyle, 4.0), 1);
    EXPECT_EQ(m_state.riserStyle, 4);
}

TEST_F(DragPaletteExportsTest, APartIsTakenOutOfTheDrawnPartsOnlyWhenItIsThere)
{
    const host::ObjectId kept = host::ObjectId::Make(1, 7);
    const host::ObjectId erased = host::ObjectId::Make(1, 9);
    m_state.parts = {kept, erased};
    EXPECT_EQ(KxDragPalette_RemovePart(m_palette, erased), 1);
    EXPECT_EQ(KxDragPalette_RemovePart(m_palette, erased), 0) << "gone already";
    // Never registered. The part asked for is still in the list, so the 0 comes from the window
    // and not from a missing part.
    PlainWindow other;
    EXPECT_EQ(KxDragPalette_RemovePart(&other, kept), 0);
    host::ObjectIdList parts;
    ASSERT_EQ(KxDragPalette_Parts(m_palette, &parts), 1);
    EXPECT_EQ(parts, host::ObjectIdList{kept});
}

TEST_F(DragPaletteExportsTest, AnyOtherWindowOrAGonePaletteAnswersNothing)
{
    PlainWindow other;
    host::ObjectIdList parts = {host::ObjectId::Make(1, 3)};
    EXPECT_EQ(KxDragPalette_Parts(&other, &parts), 0);
    EXPECT_EQ(KxDragPalette_Parts(nullptr, &parts), 0);
    EXPECT_EQ(KxDragPalette_SetNumber(&other, kDragPaletteHeight, 1.0), 0);
    // The refused call must not reach the registered palette's state either.
    EXPECT_EQ(m_state.height, 0.0);

    // Copied while the window still exists, since m_palette cannot be used after the palette is
    // destroyed.
    const host::WindowHandle gone = m_palette->Handle();
    // Shows that the handle does find the access beforehand, so the null result later is due to
    // the destroyed window.
    EXPECT_NE(tarvo::FindDragPaletteAccess(gone), nullptr);
    tarvo::DestroyPalette(PaletteKind::Duct);
    m_palette = nullptr;
    EXPECT_EQ(tarvo::FindDragPaletteAccess(gone), nullptr) << "the window is gone";
    // An empty handle matches no palette.
    EXPECT_EQ(tarvo::FindDragPaletteAccess({}), nullptr);
}

}  // namespace
