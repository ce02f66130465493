// The size items of a committed duct piece from the palette's texts or the engine's current
// sizes, and the palette's sizes taken from a 45-degree symbol.
#include "tarvo/duct/piece/route_size_attrs.h"

#include "duct_palette_drawing_fixture.h"
#include "kxcomn/data/attribute_data.h"
#include "tarvo/duct/core/attr_setters.h"
#include "tarvo/duct/core/fitting_size_set.h"

#include "host/base/numbers.h"
#include "host/geom/point_vector.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvo::testing {
namespace {

using SizeSetter = int (*)(const tarvo::duct::DuctPaletteModel&, const CAttributeData&,
                           host::StringList&);

// Checks how sizes pass between the palette's texts, the engine's six current sizes and the
// attribute rows of a piece. The first test runs the size setters over rows with S120, S121 and
// S122. The others let DuctCore_SetPaletteSizesFromSymbol read a 45-degree symbol and then look at
// the palette's texts, its size lists and the engine's sizes. Palette and engine sizes are shared
// state, so the tests set both before the call they check.
class RouteSizeAttrsTest : public DuctPaletteDrawingTest {
protected:
    // The parameters run D1, W1, H1, D2, W2, H2, but DuctCore_SetCurrentSizes takes them in pairs:
    // D1, D2, W1, W2, H1, H2. CurrentSizes(150, 400, 300) leaves the second sizes at 0.
    static void CurrentSizes(double d1, double w1, double h1, double d2 = 0, double w2 = 0,
                             double h2 = 0)
    {
        DuctCore_SetCurrentSizes(d1, d2, w1, w2, h1, h2);
    }
    // The index follows the paired order: 0 D1, 1 D2, 2 W1, 3 W2, 4 H1, 5 H2. It must lie in 0 to
    // 5, as nothing checks it.
    static double Size(int index)
    {
        double sizes[6] = {};
        DuctCore_GetSixSizes(sizes[0], sizes[1], sizes[2], sizes[3], sizes[4], sizes[5]);
        return sizes[index];
    }
};

TEST_F(RouteSizeAttrsTest, APaletteTextThatIsTheEnginesSizeIsKeptElseTheWholeSizeIsWritten)
{
    struct Case {
        const char* what;
        SizeSetter setter;
        const wchar_t* d;
        const wchar_t* w;
        const wchar_t* h;
        const wchar_t* s120;
        const wchar_t* s121;
        const wchar_t* s122;
    };
    // The engine's D1 150, W1 400, H1 300.
    const Case cases[] = {
        {"diameter as D1: the text", &DuctCore_SetDiameterAttr, L"150.0", L"1", L"2", L"150.0",
         L"0", L"0"},
        {"diameter not D1: D1", &DuctCore_SetDiameterAttr, L"200", L"1", L"2", L"150", L"0", L"0"},
        {"unchecked: the texts", &DuctCore_SetSizeAttrs, L"1", L"450", L"250", L"0", L"450",
         L"250"},
        {"checked, width as W1", &DuctCore_SetCheckedSizeAttrs, L"1", L"400.0", L"250", L"0",
         L"400.0", L"300"},
        {"checked, height as H1", &DuctCore_SetCheckedSizeAttrs, L"1", L"450", L"300.0", L"0",
         L"400", L"300.0"},
        {"turned: the height text as H1 is the width", &DuctCore_SetTurnedSizeAttrs, L"1", L"450",
         L"300.0", L"0", L"300.0", L"400"},
        {"turned: the width text as W1 is the height", &DuctCore_SetTurnedSizeAttrs, L"1", L"400.0",
         L"250", L"0", L"300", L"400.0"},
    };
    // Texts are matched with these sizes as numbers: 400.0 equals W1 400 and is kept with its
    // decimal, while 450 does not and is written as 400. The turned setter compares crosswise, so
    // the height text 300.0 equals H1 and goes to S121, and the width text 450 is replaced by 400
    // in S122.
    CurrentSizes(150, 400, 300);
    const CAttributeData data;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Palette().m_strSizeD = c.d;
        Palette().m_strSizeW = c.w;
        Palette().m_strSizeH = c.h;
        // The values start at 0, so an item that a setter leaves alone reads back as 0: S121 and
        // S122 after the diameter setter, S120 after the others.
        host::StringList rows{L"3|RT-001|1|", L"S120|0|2|1|99|1|", L"S121|0|2|1|99|1|",
                              L"S122|0|2|1|99|1|"};
        EXPECT_EQ(c.setter(Palette(), data, rows), 0);
        EXPECT_EQ(duct::AttrItemValue(rows, L"S120"), c.s120);
        EXPECT_EQ(duct::AttrItemValue(rows, L"S121"), c.s121);
        EXPECT_EQ(duct::AttrItemValue(rows, L"S122"), c.s122);
    }
}

class PaletteSizesFromSymbolTest : public RouteSizeAttrsTest {
protected:
    // A 45-degree symbol with ends at (0,0) and (1000,0): W1 400, H1 300, H2 500, W3 600 unless
    // said otherwise, its route size 700 x 800.
    host::ObjectId Symbol(const std::wstring& name, int view, const wchar_t* h2 = L"H2:500",
                          const wchar_t* diameter = L"0")
    {
        const host::ObjectId part =
            duct->PartAt(name, {0, 0, 0}, {{0, 0, 0}, {1000, 0, 0}}, 2,
                         {{L"S120", diameter}, {L"S121", L"700"}, {L"S122", L"800"}});
        // The view in VsNo decides whether the symbol gives sizes and which way round. With the
        // default H2 of 500 against W1 400 the two ends differ, so the picked end matters.
        duct->SetDuctPara(
            part, {L"４５", L"VsNo:" + std::to_wstring(view), L"W1:400", L"H1:300", h2, L"W3:600"});
        return part;
    }
    void PaletteAt(const wchar_t* d, const wchar_t* w, const wchar_t* h)
    {
        Palette().m_strSizeD = d;
        Palette().m_strSizeW = w;
        Palette().m_strSizeH = h;
        // All six engine sizes start at 1, so a size the call does not write reads back as 1.0.
        CurrentSizes(1, 1, 1, 1, 1, 1);
    }
    struct EndCase {
        const char* what;
        int view;
        host::Point3d picked;
        const wchar_t* width;  // the palette's texts afterwards; W2 and H2 the same numbers
        const wchar_t* height;
    };
    void Check(const EndCase* cases, size_t count)
    {
        for (size_t i = 0; i < count; ++i) {
            const EndCase& c = cases[i];
            SCOPED_TRACE(c.what);
            // A 1 in the expected columns means that the symbol gave nothing, and then texts and
            // engine sizes both stay as set here.
            PaletteAt(L"150", L"1", L"1");
            const host::ObjectId part = Symbol(L"RB4-" + std::to_wstring(i), c.view);
            DuctCore_SetPaletteSizesFromSymbol(part, &Palette(), c.picked);
            EXPECT_EQ(Palette().m_strSizeW, c.width);
            EXPECT_EQ(Palette().m_strSizeH, c.height);
            EXPECT_EQ(Palette().m_strSizeD, L"150") << "no diameter: kept";
            EXPECT_DOUBLE_EQ(Size(3), host::WtoF(c.width));
            EXPECT_DOUBLE_EQ(Size(5), host::WtoF(c.height));
            EXPECT_DOUBLE_EQ(Size(2), 1.0) << "W1 is not touched";
            // A symbol that gives sizes also brings the palette's lists to them.
            if (std::wstring(c.width) != L"1") {
                EXPECT_EQ(SelectedText(ids::kWidthList), c.width);
                EXPECT_EQ(SelectedText(ids::kHeightList), c.height);
            }
        }
    }
};

TEST_F(PaletteSizesFromSymbolTest, InThePlanThePickedEndOfViewsFiveAndSixChoosesTheSizes)
{
    // A plan turns the end's sizes: end 0 has W1 400 and H1 300 and gives width 300, height 400;
    // end 1 has H2 500 and W3 600 and gives width 600, height 500.
    const EndCase cases[] = {
        {"view 5, end 0: H1 x W1", 5, {10, 5, 0}, L"300", L"400"},
        {"view 6, end 1: W3 x H2", 6, {990, -5, 0}, L"600", L"500"},
        {"view 1 in a plan: nothing", 1, {10, 0, 0}, L"1", L"1"},
        {"view 3: nothing", 3, {10, 0, 0}, L"1", L"1"},
    };
    Check(cases, std::size(cases));
}

TEST_F(PaletteSizesFromSymbolTest, InASectionViewsOneAndTwoAreTurnedAndFiveAndSixAsDrawn)
{
    // The kind of drawing has to be set before a symbol is read, since it changes the meaning of
    // the view: view 1 gives nothing in a plan but is turned here, and view 5 changes from turned
    // to as drawn.
    MakeLinkedSection();
    const EndCase cases[] = {
        {"view 1, end 0: H1 x W1", 1, {0, 0, 0}, L"300", L"400"},
        {"view 2, end 1: W3 x H2", 2, {1000, 0, 0}, L"600", L"500"},
        {"view 5, end 0: W1 x H1", 5, {0, 0, 0}, L"400", L"300"},
        {"view 6, end 1: H2 x W3", 6, {1000, 0, 0}, L"500", L"600"},
        {"view 4: nothing", 4, {0, 0, 0}, L"1", L"1"},
    };
    Check(cases, std::size(cases));
}

TEST_F(PaletteSizesFromSymbolTest, AnEvenSymbolGivesItsRouteSizeAndItsDiameter)
{
    // W1 = H2 and H1 = W3: the route size S121 x S122.
    PaletteAt(L"1", L"1", L"1");
    host::ObjectId part = Symbol(L"RB4-E1", 5, L"H2:400", L"250");
    // Symbol writes W3 as 600, which would leave the ends uneven, so the parameters are written
    // again with W3 300.
    duct->SetDuctPara(part, {L"４５", L"VsNo:5", L"W1:400", L"H1:300", L"H2:400", L"W3:300"});
    DuctCore_SetPaletteSizesFromSymbol(part, &Palette(), {0, 0, 0});
    EXPECT_EQ(Palette().m_strSizeD, L"250");
    EXPECT_EQ(Palette().m_strSizeW, L"700");
    EXPECT_EQ(Palette().m_strSizeH, L"800");
    // The diameter goes to D2, beside W2 and H2, and like them does not touch the first sizes.
    EXPECT_DOUBLE_EQ(Size(1), 250.0);
    EXPECT_DOUBLE_EQ(Size(3), 700.0);
    EXPECT_DOUBLE_EQ(Size(5), 800.0);
    EXPECT_EQ(SelectedText(ids::kDiameterList), L"250");
}

TEST_F(PaletteSizesFromSymbolTest, OtherPartsAndNoPaletteChangeNothing)
{
    PaletteAt(L"1", L"1", L"1");
    // This part has the same parameters and view as the symbol below; only its name differs, so
    // the name decides whether a part is read as a 45-degree symbol.
    const host::ObjectId elbow = Symbol(L"RBL-1", 5);
    DuctCore_SetPaletteSizesFromSymbol(elbow, &Palette(), {0, 0, 0});
    const host::ObjectId symbol = Symbol(L"RB4-1", 5);
    // With no palette the engine's sizes stay as well, which the two checks for 1.0 show.
    DuctCore_SetPaletteSizesFromSymbol(symbol, nullptr, {0, 0, 0});
    EXPECT_EQ(Palette().m_strSizeW, L"1");
    EXPECT_EQ(Palette().m_strSizeH, L"1");
    EXPECT_DOUBLE_EQ(Size(3), 1.0);
    EXPECT_DOUBLE_EQ(Size(5), 1.0);
}

TEST_F(PaletteSizesFromSymbolTest, WithoutDecimalsAnEndsSizeIsRoundedAndARouteSizeCut)
{
    // A chosen end is written with the real format, which rounds also with 0 decimals; the even
    // symbol's route size is cut to a whole number.
    PaletteAt(L"1", L"1", L"1");
    const host::ObjectId part = Symbol(L"RB4-D1", 5);
    // View 5 at end 0 gives H1 as the width: the text is rounded from 300.6 to 301 while the
    // engine keeps 300.6.
    duct->SetDuctPara(part, {L"４５", L"VsNo:5", L"W1:400", L"H1:300.6", L"H2:500", L"W3:600"});
    DuctCore_SetPaletteSizesFromSymbol(part, &Palette(), {0, 0, 0});
    EXPECT_EQ(Palette().m_strSizeW, L"301");
    EXPECT_DOUBLE_EQ(Size(3), 300.6);

    // The route width 700.7 is cut to 700, where rounding would give 701; the engine again keeps
    // the full value.
    const host::ObjectId even = duct->PartAt(L"RB4-E1", {0, 0, 0}, {{0, 0, 0}, {1000, 0, 0}}, 2,
                                             {{L"S121", L"700.7"}, {L"S122", L"800"}});
    duct->SetDuctPara(even, {L"４５", L"VsNo:5", L"W1:400", L"H1:300", L"H2:400", L"W3:300"});
    DuctCore_SetPaletteSizesFromSymbol(even, &Palette(), {0, 0, 0});
    EXPECT_EQ(Palette().m_strSizeW, L"700");
    EXPECT_DOUBLE_EQ(Size(3), 700.7);
}

}  // namespace
}  // namespace tarvo::testing
