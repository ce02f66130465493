// The items a part placed from the duct palette's side takes: a duct-side part from the entity it
// is placed on or from the duct palette's sizes, then the placement palette's S501 and size
// texts; a duct riser the duct palette's sizes, slope, type, material, bus-duct mark and the RVM
// variant's texts.
#include "tarvo/equipment/palette/kiki_duct_side_records.h"

#include "tarvo/app/tests/tarvo_fixture.h"

#include "kxcomn/data/settings.h"

#include "host/base/encoding.h"
#include "host/base/text.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tarvo::testing {
namespace {

using equipment::DuctPaletteTexts;
using equipment::DuctSideRecordSource;

// Each item reads id, value, then further fields divided by bars; the value sits between the first
// two bars and starts out empty here. Tests copy this list before writing to it, so one case's
// values can't reach the next. S402, S458, SZAI, S100, S117, S008 and $BD1 are absent on purpose:
// a riser case that finds one of them shows that the writer appended it.
const host::StringList kDuctSideList = {
    L"1|吹出口|1.00|",     L"S501||1|1|99|1|", L"S303||1|1|99|1|", L"S041||1|1|99|1|",
    L"S120||6|1|99|1|",    L"S121||6|1|99|1|", L"S122||6|1|99|1|", L"SSP1||1|1|99|1|",
    L"STYP||1|1|99|1|",    L"SC01||1|1|99|1|", L"SC07||1|1|99|1|"};

// A rectangular duct piece 400x300 of the exhaust system.
DuctSideRecordSource OnRectangularPiece()
{
    DuctSideRecordSource source;
    source.located = true;
    // Cases below replace items by position: 1 is S016, 4 is S041 and 5 is S121. Adding or moving
    // an item here shifts those indices and silently changes what the cases test.
    source.part = {L"1|RT|1.00|",         L"S016|KAKU|1|1|99|1|", L"S501|EA|1|1|99|1|",
                   L"S303|07|1|1|99|1|",  L"S041|KAKU|1|1|99|1|", L"S121|400|6|1|99|1|",
                   L"S122|300|6|1|99|1|", L"STYP|一般|1|1|99|1|", L"SC01|A|1|1|99|1|",
                   L"SC07||1|1|99|1|"};
    // These numbers differ from the 400 and 300 in the part's own items, so an expected value
    // tells which source was used.
    source.partParameters = {L"W1:450.000000", L"H1:350.000000", L"D1:250.000000"};
    return source;
}

DuctPaletteTexts RectangularPalette()
{
    // Width, height and diameter are all filled, so the shape text alone decides which of them is
    // taken.
    DuctPaletteTexts duct;
    duct.shape = L"角ダクト";
    duct.width = L"600";
    duct.height = L"400";
    duct.diameter = L"300";
    return duct;
}

// Returns nullopt when the list has no such item and an empty string when the item is there
// without a value. The expectations depend on that difference.
std::optional<std::wstring> ValueIn(const host::StringList& list, const wchar_t* id)
{
    // The bar closes the id, so a shorter id can't match a longer one that starts with it.
    const std::wstring prefix = std::wstring(id) + L"|";
    for (const std::wstring& item : list)
        if (item.starts_with(prefix))
            return host::Split(item, L"|")[1];
    return std::nullopt;
}

using Expected = std::vector<std::pair<const wchar_t*, std::optional<std::wstring>>>;

TEST(KikiDuctSideRecordsTest, ADuctSidePartTakesTheLocatedPieceOrTheDuctPalette)
{
    struct Case {
        const char* what;
        std::function<DuctSideRecordSource()> source;
        Expected expected;
    };
    const Case cases[] = {
        {"on a rectangular piece: its sizes and its texts",
         [] { return OnRectangularPiece(); },
         {{L"S121", L"400"},
          {L"S122", L"300"},
          {L"SSP1", L"400x300"},
          {L"S120", L""},
          {L"S501", L"EA"},
          {L"S303", L"07"},
          {L"S041", L"KAKU"},
          {L"STYP", L"一般"},
          {L"SC01", L"A"},
          {L"SC07", L""}}},
        {"on a rectangular piece without its width: the W1/H1 parameters",
         [] {
             DuctSideRecordSource s = OnRectangularPiece();
             // Only the width is emptied, yet the height is expected as 350 and not the item's
             // 300: both sizes come from the parameters together, never one from each source.
             s.part[5] = L"S121||6|1|99|1|";
             return s;
         },
         {{L"S121", L"450"}, {L"S122", L"350"}, {L"SSP1", L"450x350"}}},
        {"on a round piece: its diameter",
         [] {
             DuctSideRecordSource s = OnRectangularPiece();
             s.part[1] = L"S016|MARU|1|1|99|1|";
             s.part[4] = L"S041|MARU|1|1|99|1|";
             // The piece still carries S121 as 400, but a round piece must leave the target's S121
             // empty.
             s.part.push_back(L"S120|200|6|1|99|1|");
             return s;
         },
         {{L"S120", L"200"}, {L"SSP1", L"200"}, {L"S121", L""}}},
        {"on a round piece without a diameter: the D1 parameter",
         [] {
             DuctSideRecordSource s = OnRectangularPiece();
             // With S016 empty, S041 alone marks the piece as round. D1:250.000000 then reaches
             // the SSP1 text as 250, while S120 stays empty.
             s.part[1] = L"S016||1|1|99|1|";
             s.part[4] = L"S041|MARU|1|1|99|1|";
             return s;
         },
         {{L"S120", L""}, {L"SSP1", L"250"}}},
        {"on nothing from a rectangular duct palette: its width and height",
         [] {
             DuctSideRecordSource s;
             s.duct = RectangularPalette();
             return s;
         },
         {{L"S121", L"600"}, {L"S122", L"400"}, {L"SSP1", L"600x400"}, {L"S120", L""},
          {L"S501", L""}}},
        {"on nothing from a round duct palette: its diameter",
         [] {
             DuctSideRecordSource s;
             s.duct = RectangularPalette();
             s.duct.shape = L"丸ダクト";
             return s;
         },
         {{L"S120", L"300"}, {L"SSP1", L"300"}, {L"S121", L""}}},
        {"the palette's S501 and size texts win",
         [] {
             DuctSideRecordSource s = OnRectangularPiece();
             // The palette texts replace only S501 and SSP1; S121 keeps the piece's 400 even
             // though the size text says 500x250.
             s.s501 = L"SA";
             s.sizeText = L"500x250";
             return s;
         },
         {{L"S501", L"SA"}, {L"SSP1", L"500x250"}, {L"S121", L"400"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host::StringList list = kDuctSideList;
        equipment::WriteDuctSideRecords(c.source(), list);
        for (const auto& [id, value] : c.expected)
            EXPECT_EQ(ValueIn(list, id), value) << host::ToUtf8(id);
        // Holds for duct-side parts only; the riser writer does add items.
        EXPECT_EQ(list.size(), kDuctSideList.size()) << "nothing is appended";
    }
}

class KikiDuctRiserRecordsTest : public TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        UseSettingsText("");
        KxComn_SetIniFile(L"QZMEAEEEE2017.ini");
        // The row ties the material name in its third field to the S458 value. The rectangular
        // riser expects 12.50 to arrive as 12.5, without the trailing zero.
        const auto bytes = host::Encode(L"S458|12.50|亜鉛鉄板\n", host::TextEncoding::Cp932);
        WriteBytes(Installation() / "Parts" / "属性IDパラメータ.csv", *bytes);
    }
    void TearDown() override
    {
        // The ini file name is set through a free function, not held by the fixture, so it is
        // cleared here before the base class tears down.
        KxComn_SetIniFile(nullptr);
        TarvoTest::TearDown();
    }
};

TEST_F(KikiDuctRiserRecordsTest, ADuctRiserTakesTheDuctPalettesSizesTypeMaterialAndVariantTexts)
{
    struct Case {
        const char* what;
        std::function<DuctPaletteTexts()> duct;
        Expected expected;
    };
    const Case cases[] = {
        {"a rectangular riser",
         [] {
             // S402 is expected as 0 although nothing here sets it. $BD1 and S100 must be missing
             // altogether, not present and empty.
             DuctPaletteTexts d = RectangularPalette();
             d.type = L"一般";
             d.material = L"亜鉛鉄板";
             return d;
         },
         {{L"S121", L"600"},
          {L"S122", L"400"},
          {L"SSP1", L"600x400"},
          {L"S402", L"0"},
          {L"STYP", L"一般"},
          {L"SZAI", L"亜鉛鉄板"},
          {L"S458", L"12.5"},
          {L"$BD1", std::nullopt},
          {L"S100", std::nullopt}}},
        {"a round riser of a bus duct",
         [] {
             DuctPaletteTexts d = RectangularPalette();
             // No material is set, so no SZAI item may be added.
             d.shape = L"丸ダクト";
             d.busDuct = 1;
             return d;
         },
         {{L"S120", L"300"}, {L"S121", L""}, {L"$BD1", L"1"}, {L"SZAI", std::nullopt}}},
        {"the RVM variant: S100, S117 and the system as S008",
         [] {
             DuctPaletteTexts d = RectangularPalette();
             d.rvm = true;
             d.s100 = L"A-100";
             d.s117 = L"B-117";
             d.system = L"SA-1";
             return d;
         },
         {{L"S100", L"A-100"}, {L"S117", L"B-117"}, {L"S008", L"SA-1"}}},
        {"the variant's texts outside the RVM variant: none",
         [] {
             DuctPaletteTexts d = RectangularPalette();
             d.s100 = L"A-100";
             d.system = L"SA-1";
             return d;
         },
         {{L"S100", std::nullopt}, {L"S008", std::nullopt}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host::StringList list = kDuctSideList;
        equipment::WriteDuctRiserRecords(c.duct(), list);
        for (const auto& [id, value] : c.expected)
            EXPECT_EQ(ValueIn(list, id), value) << host::ToUtf8(id);
    }
    // Risers append items to a filled list, so the empty list needs its own check.
    host::StringList empty;
    equipment::WriteDuctRiserRecords(RectangularPalette(), empty);
    EXPECT_TRUE(empty.empty()) << "a table that gave nothing gets no items";
}

}  // namespace
}  // namespace tarvo::testing
