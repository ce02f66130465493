// The symbol pictures' rules without a drawing: which drawing shows a row, the fitting scale and
// the reference angle of the texts.
#include "AddIn/KXLGTList/common/symboltable/symbol_picture.h"

#include "host/base/encoding.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

using symboltable::FittedScale;
using symboltable::PictureSourceOf;
using symboltable::SymbolRow;

SymbolRow Row(const wchar_t* category, const wchar_t* name, const wchar_t* path = L"")
{
    // Sets just the three fields that the cases vary; the others keep their defaults.
    SymbolRow row;
    row.category = category;
    row.fixtureName = name;
    row.drawingPath = path;
    return row;
}

TEST(PictureSource, PanelsAndSomeSymbolsUseTheirFixedLibraryDrawing)
{
    struct Case {
        SymbolRow row;
        const wchar_t* path;
    };
    // The two fixed drawings for one category show that the name can decide as well. A row's own
    // path gets "-01" before its extension, so DL.kxf becomes DL-01.kxf, while LT-A-01.dxf already
    // has it and stays.
    const Case cases[] = {
        {Row(L"電灯分電盤", L"L-1"), L"S:\\機器\\電気設備\\03 盤類\\電灯分電盤-01.dxf"},
        {Row(L"制御盤", L"C-1"), L"S:\\機器\\電気設備\\03 盤類\\制御盤-01.dxf"},
        {Row(L"箱", L"プルボックス"), L"S:\\機器\\電気設備\\06 屋外\\01 ボックス類\\P003.dxf"},
        {Row(L"配線立管", L"x"), L"S:\\機器\\電気設備\\02 配線記号\\配線立管-01.dxf"},
        {Row(L"箱", L"マンホール(可変)"), L"S:\\機器\\電気設備\\01 ボックス類\\P032-01.kxf"},
        {Row(L"配電盤", L"x", L"a.kxf"), L""},  // its own symbol
        {Row(L"照明", L"ハンドホール"), L""},
        {Row(L"照明", L"DL", L"S:\\照明\\DL.kxf"), L"S:\\照明\\DL-01.kxf"},
        {Row(L"照明", L"DL", L"LT-A-01.dxf"), L"LT-A-01.dxf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.row.category + L"/" + c.row.fixtureName));
        EXPECT_EQ(PictureSourceOf(c.row, L"S:").path, c.path);
    }
}

TEST(FittedScale, ShrinksAWideSymbolBelowItsCell)
{
    // The two checks enclose the result: it may not exceed 525 / 2000 = 0.2625, but adding 0.01
    // must pass that limit.
    const double scale = FittedScale(2000, 300, 7, 0.8);
    EXPECT_LE(2000 * scale, 525 + 1e-9);
    EXPECT_GT(2000 * (scale + 0.01), 525);
}

TEST(FittedScale, GrowsASmallSymbolToThreeHundredWideOrTwoHundredHigh)
{
    // The limit reached first decides. At scale 3 this symbol is 300 wide and only 150 high; the
    // tall one below stops at scale 2, 200 high and 100 wide.
    const double wide = FittedScale(100, 50, 7, 0.8);
    EXPECT_NEAR(100 * wide, 300, 1e-6);
    const double tall = FittedScale(50, 100, 7, 0.8);
    EXPECT_NEAR(100 * tall, 200, 1e-6);
    // Zero extents must give 1, where a plain quotient would divide by zero.
    EXPECT_DOUBLE_EQ(FittedScale(0, 0, 7, 0.8), 1);
    EXPECT_DOUBLE_EQ(FittedScale(400, 250, 7, 0.8), 1) << "fits as it is";
}

TEST(ReferenceAngle, NegatesTheGivenDegreesIntoOneTurn)
{
    struct Case {
        double givenDeg, expectedDeg;
    };
    // After negation whole turns are added or removed: 450 becomes -450 and then 270. A full turn
    // must come out as 0 and not as 360.
    const Case cases[] = {{0, 0}, {-90, 90}, {90, 270}, {-360, 0}, {450, 270}, {-450, 90}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.givenDeg);
        EXPECT_NEAR(symboltable::ReferenceAngleRad(c.givenDeg),
                    c.expectedDeg * std::numbers::pi / 180, 1e-12);
    }
}

}  // namespace
