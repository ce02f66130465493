// The palette's further rows on a committed pipe part: elevations, displayed size, port sizes,
// slope class, the display and family rows, a reducer's drawing name by height reference, the
// customer's numbers, the spec, line number and fixed note reference.
#include "tarvo/pipe/engine/committed_part_rows.h"

#include "tarvo/pipe/engine/pipe_palette_reads.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using tarvo::pipe::PaletteRecordValues;

// Matches the whole row text, so the trailing fields count as well as the key and value.
// PipeComn_RowValue, used beside it, compares only the value.
bool Has(const host::StringList& rows, const std::wstring& row)
{
    return std::find(rows.begin(), rows.end(), row) != rows.end();
}

// The value is a pattern whose D keys each stand for one port. The word repeats the size once per
// key, joined with x, so D1xD2xD3 at 50 gives 50x50x50.
TEST(CommittedPartRows, PortSizeWordsFollowTheKeysOfThePorts)
{
    struct Case {
        const wchar_t* value;
        const wchar_t* word;
    };
    // D2 alone gives a single 50: how many keys there are matters, not their numbers. A dash holds
    // no key and gives an empty word.
    const Case cases[] = {
        {L"D1xD2", L"50x50"}, {L"D1xD2xD3", L"50x50x50"}, {L"D2", L"50"}, {L"-", L""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PipeComn_PortSizeWord(c.value, L"50"), c.word) << host::ToUtf8(c.value);
}

TEST(CommittedPartRows, AnSsp1WithoutASizeWordGetsTheRouteSizeAtEachPort)
{
    host::StringList rows = {L"S120|-|1|1|7|1|", L"SSP1|D1xD2|6|0|99|1|"};
    PartRowInputs inputs;
    inputs.paletteSize = L"50";
    PipeComn_AddSizeRows(rows, PaletteRecordValues{}, inputs);
    EXPECT_EQ(PipeComn_RowValue(rows, L"SSP1"), L"50x50");
    // The second call runs on the rows the first one changed, where SSP1 already reads 50x50 and
    // has no D keys left. The size word must therefore replace a finished value too, not just fill
    // in a pattern.
    inputs.sizeWord = L"65x50";
    PipeComn_AddSizeRows(rows, PaletteRecordValues{}, inputs);
    EXPECT_EQ(PipeComn_RowValue(rows, L"SSP1"), L"65x50") << "a size word of its own wins";
}

TEST(CommittedPartRows, TheDisplayedSizeAndSlopeClassAreWrittenWhereTheRowsAllow)
{
    PaletteRecordValues values;
    values.hasDisplayedSize = true;
    values.displayedSize = L"2B";
    values.slopeClass = L"A";
    // B120 takes over the trailing fields of the S120 row, here 1|1|7|1. In SSCL only the class
    // before the slash changes, so C/1:100 becomes A/1:100 and the slope stays.
    host::StringList rows = {L"S120|50|1|1|7|1|", L"SSCL|C/1:100|6|0|99|1|"};
    PipeComn_AddSizeRows(rows, values, PartRowInputs{});
    EXPECT_TRUE(Has(rows, L"B120|2B|1|1|7|1|"));
    EXPECT_EQ(PipeComn_RowValue(rows, L"SSCL"), L"A/1:100");
    host::StringList bare = {L"S401|2500|6|0|99|1|"};
    PipeComn_AddSizeRows(bare, values, PartRowInputs{});
    EXPECT_EQ(bare.size(), 1u) << "no S120 gives no B120, no SSCL is made";
}

TEST(CommittedPartRows, ElevationRowsAddTheFloorOffsetToTheHeight)
{
    PaletteRecordValues values;
    values.elevationRows = true;
    values.floorOffset = 3500.0;
    values.floorName = L"2F";
    // SELV is present and gets its dash replaced by 2500 + 3500, written with two decimals as
    // 6000.00. SELD and SFLN are not in the list beforehand, so they have to be added.
    host::StringList rows = {L"SELV|-|6|0|99|1|"};
    PipeComn_AddElevationRows(rows, values, L"2500");
    EXPECT_EQ(PipeComn_RowValue(rows, L"SELV"), L"6000.00");
    EXPECT_TRUE(Has(rows, L"SELD|3500.00|6|0|99|1|"));
    EXPECT_TRUE(Has(rows, L"SFLN|2F|6|0|99|1|"));
    host::StringList off;
    PipeComn_AddElevationRows(off, PaletteRecordValues{}, L"2500");
    EXPECT_TRUE(off.empty()) << "without elevation drawing nothing is written";
}

TEST(CommittedPartRows, CategoryFamilyAndDisplayRows)
{
    struct Case {
        const wchar_t* category;
        const wchar_t* categoryRow;
        bool plant;
    };
    // The first and third categories share the value 1 in $P02; just the extra $PP2 row tells them
    // apart.
    const Case cases[] = {
        {L"配管", L"$P02|1|6|0|99|0|", false},
        {L"電線管", L"$P02|4|6|0|99|0|", false},
        {L"プラント", L"$P02|1|6|0|99|0|", true},
    };
    for (const Case& c : cases) {
        PaletteRecordValues values;
        values.category = c.category;
        values.displayFactor = 1.25;
        PartRowInputs inputs;
        inputs.kind = 2;
        // $P03 takes the file name up to the hyphen, without folder or extension: LS-01.dxf gives
        // LS.
        inputs.file = L"C:\\部品\\LS-01.dxf";
        host::StringList rows;
        PipeComn_AddPaletteRows(rows, values, inputs);
        EXPECT_TRUE(Has(rows, c.categoryRow)) << host::ToUtf8(c.category);
        EXPECT_EQ(Has(rows, L"$PP2|1|6|0|99|0|"), c.plant);
        EXPECT_TRUE(Has(rows, L"$P01|1.25|6|0|99|0|"));
        EXPECT_TRUE(Has(rows, L"$P03|LS|6|0|99|0|"));
        EXPECT_FALSE(Has(rows, L"$PP1|1|6|0|99|0|"));
        // An empty value is also what a missing row reads as, so this check does not tell the two
        // apart.
        EXPECT_EQ(PipeComn_RowValue(rows, L"$P04"), L"") << "a fitting has no offset row";
    }
}

TEST(CommittedPartRows, AReducersDrawingNameFollowsTheHeightReference)
{
    struct Case {
        int reference;
        const wchar_t* drawing;
    };
    // The letter goes in before the hyphen: SE-01 turns into SET-01 for 0 and SEB-01 for 2, while
    // 1 keeps the name as it is.
    const Case cases[] = {{0, L"SET-01"}, {1, L"SE-01"}, {2, L"SEB-01"}};
    for (const Case& c : cases) {
        PartRowInputs inputs;
        inputs.kind = 8;
        inputs.heightReference = c.reference;
        inputs.paletteSize = L"50";
        inputs.outerSize = 60.5;
        // The list is built anew for each case because the call rewrites SDNM in place; a reused
        // list would hand the next case an already changed name.
        host::StringList rows = {L"SDNM|SE-01|6|0|99|1|"};
        PipeComn_AddPaletteRows(rows, PaletteRecordValues{}, inputs);
        EXPECT_EQ(PipeComn_RowValue(rows, L"SDNM"), c.drawing) << c.reference;
        EXPECT_EQ(PipeComn_RowValue(rows, L"$P40"), L"60.5");
        EXPECT_EQ(PipeComn_RowValue(rows, L"$P41"), L"50");
    }
}

TEST(CommittedPartRows, CustomerSpecLineNumberAndNoteReferenceRows)
{
    PaletteRecordValues values;
    values.partsStandard = L"MV";
    values.spnoText = L"A12";
    values.specNumber = L"7";
    values.si02Text = L"K-3";
    values.plusMinus = true;
    values.specFile = L"C:\\sys\\スペック\\STD-1.spec";
    values.lineNumber = L"L-101";
    PartRowInputs inputs;
    inputs.kind = 1;
    inputs.fixedNoteReference = 3;
    // SI02 is the one row given beforehand, and its dash is replaced. The others checked below are
    // added by the call, with SPNO joining its text and the spec number by a comma and SSPC
    // keeping the bare file name.
    host::StringList rows = {L"SI02|-|6|1|16|1|"};
    PipeComn_AddPaletteRows(rows, values, inputs);
    EXPECT_EQ(PipeComn_RowValue(rows, L"SI02"), L"K-3");
    EXPECT_EQ(PipeComn_RowValue(rows, L"SPNO"), L"A12,7");
    EXPECT_TRUE(Has(rows, L"$P±|1|6|0|99|0|"));
    EXPECT_TRUE(Has(rows, L"SSPC|STD-1|6|0|99|1|"));
    EXPECT_TRUE(Has(rows, L"SLNO|L-101|6|0|99|1|"));
    EXPECT_TRUE(Has(rows, L"$ANO|3|6|0|99|1|"));
    // Another standard writes no customer numbers, and a fitting no note reference.
    values.partsStandard.clear();
    // The number texts and the note reference of 3 stay set, so the empty results come from the
    // cleared standard and the changed kind, not from missing input.
    inputs.kind = 2;
    host::StringList other;
    PipeComn_AddPaletteRows(other, values, inputs);
    EXPECT_EQ(PipeComn_RowValue(other, L"SPNO"), L"");
    EXPECT_EQ(PipeComn_RowValue(other, L"$ANO"), L"");
}

}  // namespace
