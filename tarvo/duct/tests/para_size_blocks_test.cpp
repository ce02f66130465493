// The table-driven record writer: every size block's keys at their positions with the slots
// they take, the conditional items, the number formats, and the header rows written by appending
// or in place.
#include "tarvo/app/process_state.h"
#include "tarvo/duct/core/para_lists.h"
#include "tarvo/duct/params/para_header.h"
#include "tarvo/duct/params/size_blocks.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using tarvo::duct::FittingSizeRecord;
using tarvo::duct::HeaderRow;
using tarvo::duct::SizeBlock;
using tarvo::duct::SizeBlockContext;

// Runs the size-block writer over filled slot records and compares the text rows it leaves, first
// block by block and then behind a header. Sizes from NumberedSlots and the switches from
// EveryCondition go into WriteSizeBlock, while ExpectedItems turns the compact strings of kBlocks
// into the rows that must come out. The last tests go through WriteParaList with kRows and
// SomeValues and look at the shared route attribute list. That list and the number options outlive
// a test, so the fixture resets the process state on both sides of each one. A test that depends
// on the real precision must set it itself after that reset.
class ParaSizeBlocksTest : public ::testing::Test {
protected:
    // Resetting before as well as after means a test does not depend on what ran earlier in the
    // same process, and leaves no options or list rows to the next one.
    void SetUp() override { tarvo::ResetProcessState(); }
    void TearDown() override { tarvo::ResetProcessState(); }
};

// Slot i holds i + 1, so every item shows which slot it took.
FittingSizeRecord NumberedSlots()
{
    // The braces zero every slot first, so no element is left indeterminate should the loop bound
    // and the record's size ever differ.
    FittingSizeRecord sizes{};
    for (int i = 0; i < tarvo::duct::kFittingSizeSlots; ++i)
        sizes[static_cast<std::size_t>(i)] = i + 1;
    return sizes;
}

// Switches on both conditions so that the longest form of each block is written. The five numbers
// all differ, so a value put under the wrong key shows up. They are repeated as literals in
// ExpectedItems and must be changed in both places. slopeL2 and reducerInclineRunning keep their
// defaults, which is why the H1, H2, Q1 and Q2 rows of the table take L2 from a slot.
SizeBlockContext EveryCondition()
{
    SizeBlockContext context;
    context.rvm = true;
    context.quantityWind = true;
    context.slopeLS = 7.5;
    context.slopeAS = 2.5;
    context.standWidth = 400;
    context.standHeight = 250;
    context.standDiameter = 150;
    return context;
}

// "key=slot" tokens: a starred key is a real-precision item (precision 8: whole numbers as they
// are), "ls", "as", "w", "h", "d" and "none" the context's values and the fixed -99999.
std::vector<std::wstring> ExpectedItems(const std::wstring& spec)
{
    std::vector<std::wstring> items;
    std::wistringstream in(spec);
    std::wstring token;
    // Tokens are split at white space. A table string that is wrapped over several literals
    // therefore needs a blank at the end of each piece but the last, or two tokens would run
    // together.
    while (in >> token) {
        const auto equals = token.find(L'=');
        std::wstring key = token.substr(0, equals);
        const std::wstring source = token.substr(equals + 1);
        // The star marks the format only and must not reach the expected text, so it is taken off
        // the key below. Each token needs a key before its equals sign, since back() on an empty
        // string is undefined.
        const bool real = key.back() == L'*';
        if (real)
            key.pop_back();
        // The named sources are tested first, and everything else is read as a slot number. The
        // added 1 mirrors NumberedSlots: "W1=0" expects the value 1, "F1=10" the value 11.
        double value = 0.0;
        if (source == L"ls")
            value = 7.5;
        else if (source == L"as")
            value = 2.5;
        else if (source == L"w")
            value = 400;
        else if (source == L"h")
            value = 250;
        else if (source == L"d")
            value = 150;
        else if (source == L"none")
            value = -99999;
        else
            value = host::WtoI(source) + 1;
        // With precision 8 a whole number is written bare, so the starred branch can print an
        // integer: "Z2*=8" becomes "Z2:9", while "A2=7" becomes "A2:8.000000". The cast would cut
        // off a fraction, so a star must not be put on a source such as "ls", whose 7.5 would be
        // expected as 7.
        items.push_back(real ? host::Format(L"%s:%d", key, static_cast<int>(value))
                             : host::Format(L"%s:%f", key, value));
    }
    return items;
}

// One row ties a block to its full item list. The label is used only in the failure trace, because
// the enum value itself would not tell a reader which block went wrong.
struct BlockCase {
    SizeBlock block;
    const char* label;
    const wchar_t* items;  // with RVM and QUANTITYWIND on
};

// The order of the tokens is the order of the rows in the list, so moving one changes what is
// expected. Keys are compared with their case: E1 has l1 and l2 where E2 has L1 and L2. A key may
// occur more than once, as "-9" does three times in T3 at slots 6 to 8, so only the position tells
// such items apart. In O2 the fixed value stands where O1 takes slots 6 and 7, and LL2 still reads
// slot 8. S1 takes no slot at all, just the three stand values.
const BlockCase kBlocks[] = {
    {SizeBlock::E1, "E1",
     L"W1=0 H1=1 W2=2 H2=3 l1=4 l2=5 R2=6 A2=7 Z2*=8 -9=9 F1=10 F2=11 "
     L"R1=12 SL=13 EL=14"},
    {SizeBlock::E2, "E2",
     L"W1=0 H1=1 W2=2 H2=3 L1=4 L2=5 R2=6 A2=7 Z2*=8 -9=9 F1=10 F2=11 "
     L"R1=12 SL=13 EL=14"},
    {SizeBlock::E3, "E3", L"W1=0 H1=1 W2=2 H2=3 L1=4 L2=5 R2=6 A2=7 Z2*=8 OR2=9 F1=10 F2=11"},
    {SizeBlock::E4, "E4", L"D1=0 D2=1 L1=2 L2=3 B=4 R2=5 A2=6"},
    {SizeBlock::E5, "E5", L"D1=0 D2=1 A2=2 R2=3 SC=4"},
    {SizeBlock::E6, "E6", L"W1=0 H1=1 W2=2 H2=3 R2=4 A2=5 Z2=6 F1=7 F2=8 L1=9 L2=10 T1=11 SC=12"},
    {SizeBlock::E7, "E7", L"W1=0 H1=1 W2=2 H2=3 ol1=4 ol2=5 Z2=6 L1=7 L2=8 R2=9 F1=10 F2=11"},
    {SizeBlock::E8, "E8", L"W1=0 H1=1 W2=2 H2=3 L1=4 L2=5 R2=6 A2=7 Z2=8 or2=9 F1=10 F2=11"},
    {SizeBlock::T1, "T1",
     L"W1=0 H1=1 W2=2 H2=3 Z2*=4 W3=5 H3=6 W4=7 H4=8 S4*=9 Z4*=10 L2=11 "
     L"L4=12"},
    {SizeBlock::T2, "T2",
     L"W1=0 H1=1 W2=2 H2=3 W3=4 H3=5 -9=6 S3*=7 L3=8 Z2*=9 Z3*=10 A2=11 "
     L"R2=12 l1=13 l2=14 l3=15 f1=16 f2=17 f3=18 QW2=19 QW3=20"},
    {SizeBlock::T2a, "T2a",
     L"W1=0 H1=1 W2=2 H2=3 W3=4 H3=5 -9=6 S3*=7 L3=8 Z2*=9 Z3*=10 A2=11 "
     L"R2=12 l1=13 l2=14 l3=15 f1=16 f2=17 f3=18"},
    {SizeBlock::T3, "T3",
     L"W1=0 H1=1 W2=2 H2=3 W3=4 H3=5 -9=6 -9=7 -9=8 Z2*=9 Z3*=10 A2=11 "
     L"A3=12 R2=13 R3=14 S3*=15 L1=16 L2=17 L3=18 F1=19 F2=20 F3=21 "
     L"QW2=22 QW3=23"},
    {SizeBlock::T4, "T4",
     L"W1=0 H1=1 W2=2 H2=3 W3=4 H3=5 R2=6 R3=7 Z2=8 Z3=9 L1=10 L2=11 L3=12 "
     L"F1=13 F2=14 F3=15 S3=16"},
    {SizeBlock::T5, "T5", L"W1=0 D2=1 L2=2 H1=3 Z2*=4 W3=5 H3=6"},
    {SizeBlock::T6, "T6", L"D1=0 D2=1 LL1=2 LL2=3 LL3=4 L1=5 L2=6 A2=7 D3=8"},
    {SizeBlock::C1, "C1", L"D1=0 D2=1 L1=2 L2=3 LL1=4 LL2=5 LL3=6 LL4=7 D3=8 D4=9"},
    {SizeBlock::C2, "C2",
     L"W1=0 H1=1 W2=2 H2=3 W3=4 H3=5 W4=6 H4=7 -9=8 -9=9 A2=10 A4=11 S3=12 "
     L"S4=13 R2=14 R4=15 Z2=16 Z3=17 Z4=18 L3=19 LL1=20 LL2=21 LL3=22 "
     L"LL4=23 F1=24 F2=25 F3=26 F4=27"},
    {SizeBlock::H1, "H1",
     L"W1=0 H1=1 W2=2 H2=3 S2*=4 L2=5 SL1=6 SL2=7 Z2*=8 F1=9 F2=10 OR=11 "
     L"LS=ls AS=as"},
    {SizeBlock::H2, "H2", L"D1=0 D2=1 l1=2 l2=3 F1=4 F2=5 B=6 L2=7 LS=ls AS=as"},
    {SizeBlock::O1, "O1",
     L"W1=0 H1=1 W2=2 H2=3 SL1=4 SL2=5 -9=6 -9=7 LL2=8 S2*=9 Z2*=10 F1=11 "
     L"F2=12"},
    {SizeBlock::O2, "O2",
     L"W1=0 H1=1 W2=2 H2=3 SL1=4 SL2=5 R1=none R2=none LL2=8 S2*=9 Z2*=10 "
     L"F1=11 F2=12"},
    {SizeBlock::Q1, "Q1", L"W1=0 H1=1 D2=2 L2=3 S2*=4 Z2*=5 L1=6 L3=7 F1=8 S4*=9 LS=ls AS=as"},
    {SizeBlock::Q2, "Q2", L"D1=0 W2=1 H2=2 S2*=3 Z2*=4 L2=5 LS=ls AS=as"},
    {SizeBlock::J1, "J1", L"D1=0 D2=1 L1=2"},
    {SizeBlock::P1, "P1", L"W1=0 H1=1 W2=2 H2=3 L2=4 F1=5 F2=6"},
    {SizeBlock::P2, "P2", L"D1=0 L2=1"},
    {SizeBlock::V1, "V1", L"W1=0 H1=1 W2=2 H2=3 L2=4 S2=5 Z2*=6 F1=7 F2=8 SC=9"},
    {SizeBlock::V2, "V2", L"W1=0 H1=1 W2=2 H2=3 S2=4 L2=5 l1=6 l2=7 Z2*=8 F1=9 F2=10"},
    {SizeBlock::V3, "V3", L"W1=0 H1=1 W2=2 H2=3 Z2*=4 L2=5 L3=6 L4=7"},
    {SizeBlock::V4, "V4",
     L"W1=0 H1=1 W2=2 H2=3 W3=4 H3=5 l1=6 l2=7 l3=8 Z3*=9 Z2*=10 r3=11 "
     L"r2=12 R3=13 R2=14 L2=15 l4=16 F1=17 F2=18"},
    {SizeBlock::V5, "V5",
     L"W1=0 H1=1 W2=2 H2=3 W3=4 H3=5 l1=6 l2=7 l3=8 z3*=9 z2*=10 L2=11 "
     L"l4=12 f1=13 f2=14"},
    {SizeBlock::S1, "S1", L"W1=w H1=h D1=d"},
};

TEST_F(ParaSizeBlocksTest, EveryBlockWritesItsKeysInOrderFromTheirSlots)
{
    // The starred items are expected as bare whole numbers, which holds only with this precision
    // set. It has to come after the reset in SetUp.
    tarvo::duct::DuctOptions().realDecimals = 8;
    const FittingSizeRecord sizes = NumberedSlots();
    for (const BlockCase& c : kBlocks) {
        SCOPED_TRACE(c.label);
        // One row is already there and writing starts at position 1, so the test also shows that
        // rows before the start position survive.
        host::StringList list = {L"before"};
        // The returned position is the one after the last item written. For E4 with its seven
        // items that is 1 + 7 = 8, equal to the list's size, so a caller can go on writing from
        // there.
        const int end = tarvo::duct::WriteSizeBlock(list, 1, 0, c.block, sizes, EveryCondition());
        const std::vector<std::wstring> expected = ExpectedItems(c.items);
        // A fatal check, because the loop below indexes the list by the expected count and would
        // read past the end of a shorter one.
        ASSERT_EQ(list.size(), expected.size() + 1);
        EXPECT_EQ(end, static_cast<int>(list.size()));
        EXPECT_EQ(list[0], L"before");
        for (std::size_t i = 0; i < expected.size(); ++i)
            EXPECT_EQ(list[i + 1], expected[i]) << "position " << i + 1;
    }
}

// Covers the combinations that EveryCondition hides. E1 shrinks from 15 items to 12 without RVM
// even when the quantity option is on. T2 gets its two extra items from either switch: 19 items
// with neither, 21 with one of them. T2a stays at 19 with both on.
TEST_F(ParaSizeBlocksTest, ConditionalItemsFollowTheVariantAndTheQuantityOption)
{
    struct Case {
        const char* what;
        SizeBlock block;
        bool rvm;
        bool quantity;
        std::size_t count;
        const wchar_t* lastKey;
    };
    // The count and the last key are checked together, since a block could have the right length
    // and still have dropped the wrong item.
    const Case cases[] = {
        {"E1 without RVM ends at F2", SizeBlock::E1, false, true, 12, L"F2:"},
        {"E2 with RVM carries R1, SL, EL", SizeBlock::E2, true, false, 15, L"EL:"},
        {"T2 without either ends at f3", SizeBlock::T2, false, false, 19, L"f3:"},
        {"T2 with QUANTITYWIND carries QW2, QW3", SizeBlock::T2, false, true, 21, L"QW3:"},
        {"T2 with RVM carries them too", SizeBlock::T2, true, false, 21, L"QW3:"},
        {"T2a never carries them", SizeBlock::T2a, true, true, 19, L"f3:"},
        {"T3 without either ends at F3", SizeBlock::T3, false, false, 22, L"F3:"},
        {"T3 with QUANTITYWIND", SizeBlock::T3, false, true, 24, L"QW3:"},
        {"a code without a block writes nothing", SizeBlock::None, true, true, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SizeBlockContext context;
        context.rvm = c.rvm;
        context.quantityWind = c.quantity;
        host::StringList list;
        // The record is all zeros, so the counts also show that a size of 0 is still written as an
        // item and does not shorten the list.
        tarvo::duct::WriteSizeBlock(list, 0, 0, c.block, FittingSizeRecord{}, context);
        ASSERT_EQ(list.size(), c.count);
        // The case without a block has no last item. Calling back() on its empty list would be
        // undefined, so the null key skips the check.
        if (c.lastKey != nullptr) {
            // With start position 0, rfind can match only at the beginning of the row, which makes
            // this a prefix test. "F2:" with its colon cannot be satisfied by a longer key.
            EXPECT_EQ(list.back().rfind(c.lastKey, 0), 0u) << host::ToUtf8(list.back());
        }
    }
}

// The precision is an option read at writing time, so each case sets it before the call. Slot 8 is
// Z2, a real-precision item of E3, and slot 0 is W1, an ordinary one. With precision 8 the same
// 150 therefore comes out as "Z2:150" and "W1:150.000000" in one list.
TEST_F(ParaSizeBlocksTest, RealPrecisionItemsFollowTheSetting)
{
    struct Case {
        int decimals;
        double z2;
        const wchar_t* expected;
    };
    const Case cases[] = {
        {8, 150.0, L"Z2:150"},         // trailing zeros dropped
        {0, 150.0, L"Z2:150.000000"},  // "%f", as lists written before the options load hold
        {2, 12.345, L"Z2:12.35"},      // rounded
        {8, 0.0, L"Z2:0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.decimals);
        tarvo::duct::DuctOptions().realDecimals = c.decimals;
        FittingSizeRecord sizes{};
        // In E3 slot and position agree for this item, so 8 is used both to fill the record here
        // and to read the list below.
        sizes[8] = c.z2;
        sizes[0] = 150.0;
        host::StringList list;
        tarvo::duct::WriteSizeBlock(list, 0, 0, SizeBlock::E3, sizes, SizeBlockContext{});
        EXPECT_EQ(list[8], c.expected);
        EXPECT_EQ(list[0], L"W1:150.000000");  // not a real-precision item
    }
}

// Two rules decide where L2 comes from. H1 and H2 take the slope value whenever it is not 0,
// whatever the incline flag says. Q1 and Q2 take it only while the flag is set. The second case
// turns the flag on with a slope value of 0, and H1 still reads slot 5, which holds 6.
TEST_F(ParaSizeBlocksTest, SlopeValuesReplaceL2WhereTheBlocksTakeThem)
{
    struct Case {
        const char* what;
        SizeBlock block;
        double slopeL2;
        bool inclineRunning;
        std::size_t l2Position;
        const wchar_t* expected;
    };
    // The position differs by block because L2 stands elsewhere in each: 5 in H1, 7 in H2, 3 in Q1
    // and 5 in Q2. It has to follow the table above if a block's order changes. Slot values are
    // small, so 800 cannot be mistaken for one.
    const Case cases[] = {
        {"reducer: slope L2 when not 0", SizeBlock::H1, 800.0, false, 5, L"L2:800.000000"},
        {"reducer: slot 5 while it is 0", SizeBlock::H1, 0.0, true, 5, L"L2:6.000000"},
        {"round reducer: slope L2", SizeBlock::H2, 800.0, false, 7, L"L2:800.000000"},
        {"transition: the slot unless the incline rebuilds", SizeBlock::Q1, 800.0, false, 3,
         L"L2:4.000000"},
        {"transition: slope L2 while the incline rebuilds", SizeBlock::Q1, 800.0, true, 3,
         L"L2:800.000000"},
        {"round transition: slope L2 while the incline rebuilds", SizeBlock::Q2, 800.0, true, 5,
         L"L2:800.000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SizeBlockContext context;
        context.slopeL2 = c.slopeL2;
        context.reducerInclineRunning = c.inclineRunning;
        host::StringList list;
        tarvo::duct::WriteSizeBlock(list, 0, 0, c.block, NumberedSlots(), context);
        // Stops the case before an index past the end when a block comes out too short.
        ASSERT_GT(list.size(), c.l2Position);
        EXPECT_EQ(list[c.l2Position], c.expected);
    }
}

// The whole code has to match, not its beginning. "ljd120t" passes over the first row although
// LJD120 is its prefix, and "LJD12" finds nothing although both rows begin with it. An unknown or
// empty code gives None, for which the writer adds no items.
TEST_F(ParaSizeBlocksTest, CodesFindTheirBlockWithoutRegardToCase)
{
    const tarvo::duct::CodeBlock table[] = {{L"LJD120", SizeBlock::E1},
                                            {L"LJD120T", SizeBlock::E2}};
    EXPECT_EQ(tarvo::duct::BlockForCode(table, L"ljd120t"), SizeBlock::E2);
    EXPECT_EQ(tarvo::duct::BlockForCode(table, L"LJD120"), SizeBlock::E1);
    EXPECT_EQ(tarvo::duct::BlockForCode(table, L"LJD12"), SizeBlock::None);
    EXPECT_EQ(tarvo::duct::BlockForCode(table, L""), SizeBlock::None);
}

// The header rows appear in the list in this order, one row each. Seven rows put the first size
// item at position 7, a number the tests below rely on.
const HeaderRow kRows[] = {
    HeaderRow::PartName,      HeaderRow::SingleProgram, HeaderRow::SingleAngleZero, HeaderRow::Arm1,
    HeaderRow::DoubleProgram, HeaderRow::DoubleAngle,   HeaderRow::DoubleScale};

// Fills only what the rows above read. The single program text already carries its own prefix,
// while the code gets one from the writer: "LJD420" becomes "複線PG:LJD420". The double angle has
// five decimals on purpose, so that its rounding to three shows as 12.346000.
tarvo::duct::HeaderValues SomeValues()
{
    tarvo::duct::HeaderValues values;
    values.partName = L"角ｴﾙﾎﾞｰ";
    values.singleProgram = L"単線PG:Elbow";
    values.armDeg[0] = 90.0;
    values.code = L"LJD420";
    values.doubleAngleDeg = 12.34567;
    return values;
}

TEST_F(ParaSizeBlocksTest, AppendingWritesExactlyTheHeaderAndTheBlock)
{
    host::StringList& list = DuctCore_GetRouteAttrArray();
    // Fifteen old rows against fourteen new ones: a row left over from the old list would show up
    // as an extra item at the end.
    list = {L"old 0", L"old 1", L"old 2",  L"old 3",  L"old 4",  L"old 5",  L"old 6", L"old 7",
            L"old 8", L"old 9", L"old 10", L"old 11", L"old 12", L"old 13", L"old 14"};
    // The final argument 0 selects writing from scratch: the old content is dropped and the list
    // ends with the record. Compare the 1 in the next test.
    tarvo::duct::WriteParaList(kRows, SomeValues(), SizeBlock::E4, NumberedSlots(),
                               SizeBlockContext{}, 0);
    // Seven header rows followed by the seven items of E4, slot 0 giving 1 and slot 6 giving 7. E4
    // has no real-precision item, so this text does not depend on the precision option, which the
    // test leaves alone.
    const host::StringList expected = {L"角ｴﾙﾎﾞｰ",        L"単線PG:Elbow",  L"単線角度:0.0",
                                       L"ARM1:90.000000", L"複線PG:LJD420", L"複線角度:12.346000",
                                       L"複線倍率:1.0",   L"D1:1.000000",   L"D2:2.000000",
                                       L"L1:3.000000",    L"L2:4.000000",   L"B:5.000000",
                                       L"R2:6.000000",    L"A2:7.000000"};
    EXPECT_EQ(list, expected);

    // Written over the fourteen rows of the first call, so this also shows that a shorter record
    // does not keep the longer one's sizes.
    tarvo::duct::WriteParaList(kRows, SomeValues(), SizeBlock::None, NumberedSlots(),
                               SizeBlockContext{}, 0);
    EXPECT_EQ(list, host::StringList(expected.begin(), expected.begin() + 7));  // header alone
}

TEST_F(ParaSizeBlocksTest, UpdatingInPlaceKeepsTheTailOfAnOlderLongerList)
{
    host::StringList& list = DuctCore_GetRouteAttrArray();
    // Twenty numbered rows, more than the record needs, so each surviving row can be recognised by
    // its own index.
    list.assign(20, L"");
    for (std::size_t i = 0; i < list.size(); ++i)
        list[i] = L"old " + std::to_wstring(i);
    // With the final argument 1 rows are replaced by position. Seven header rows and the five
    // items of E5 cover positions 0 to 11, and 12 to 19 stay as they were. A reader of such a list
    // must not take its size as the length of the record.
    tarvo::duct::WriteParaList(kRows, SomeValues(), SizeBlock::E5, NumberedSlots(),
                               SizeBlockContext{}, 1);
    ASSERT_EQ(list.size(), 20u);
    EXPECT_EQ(list[0], L"角ｴﾙﾎﾞｰ");
    EXPECT_EQ(list[6], L"複線倍率:1.0");
    EXPECT_EQ(list[7], L"D1:1.000000");
    EXPECT_EQ(list[11], L"SC:5.000000");
    for (std::size_t i = 12; i < list.size(); ++i)
        EXPECT_EQ(list[i], L"old " + std::to_wstring(i));

    // A shorter list grows to take the record.
    list = {L"x"};
    tarvo::duct::WriteParaList(kRows, SomeValues(), SizeBlock::E5, NumberedSlots(),
                               SizeBlockContext{}, 1);
    // 7 + 5 = 12: growth stops at the end of the record, with no filler rows behind it.
    EXPECT_EQ(list.size(), 12u);
    EXPECT_EQ(list[0], L"角ｴﾙﾎﾞｰ");
}

}  // namespace
