// The switch of one placed part between its double-line and its single-line drawing: the default
// list of a part placed as a symbol, the arm test, the symbol scale, the placement item, the
// library paths, and what each direction leaves on the part.
#include "parts_rebuild_fixture.h"
#include "tarvo/duct/core/para_lists.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/params/straight_writers.h"
#include "tarvo/duct/parts/fitting_kind_rebuild.h"
#include "tarvo/duct/parts/fitting_rebuild.h"
#include "tarvo/duct/parts/part_line_switch.h"

#include "hostutil/xdata.h"
#include "kxcomn/data/part_blocks.h"

#include "host/base/encoding.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"
#include "host/db/open.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

using duct::SwitchListSource;

// Matches the whole item, key and value together. Looking for W1:600.000000 does not find
// W1:400.000000, so a false result can mean another value as well as a missing key.
bool Has(const host::StringList& list, const std::wstring& item)
{
    return std::find(list.begin(), list.end(), item) != list.end();
}

TEST(PartSwitchList, TheDefaultListTakesItsSizesFromTheAttributesOrTheSizeTable)
{
    // The first row carries names, not a size: its third column is a part name, its second a
    // program name. The last row has a key without a value and must leave no item in the result.
    const std::vector<host::StringList> rectTable = {
        {L"", L"Elbow", L"角ｴﾙﾎﾞｰ"}, {L"W1", L"500"}, {L"H1", L"250"}, {L"L2", L"150"}, {L"X"}};
    const std::vector<host::StringList> roundTable = {{L"", L"Elbow", L"丸ｴﾙﾎﾞｰ"},
                                                      {L"D1", L"150"}};
    struct Row {
        const char* name;
        SwitchListSource source;
        // The list begins with 13 head items, indexes 0 to 12, so the sizes start at index 13.
        host::StringList sizes;  // the items after item 12
    };
    // Without a table a rectangular part gets its width and height twice, as W1/H1 and W2/H2, plus
    // fixed L2, F1 and F2 items; 400x300 stands in when no complete size is given. With a table
    // its rows decide which items exist, and the part's own sizes merely replace the W and H
    // values: 700x350 over the table's 500x250 gives W1:700 and H1:350, while L2 stays 150.
    const std::vector<Row> rows = {
        {"width and height attributes",
         {.shape = L"KAKU", .width = L"600", .height = L"400"},
         {L"W1:600.000000", L"H1:400.000000", L"W2:600.000000", L"H2:400.000000",
          L"L2:200.000000", L"F1:25.000000", L"F2:25.000000"}},
        {"first port 600x400", {.shape = L"KAKU", .firstPort = L"600x400"},
         {L"W1:600.000000", L"H1:400.000000", L"W2:600.000000", L"H2:400.000000",
          L"L2:200.000000", L"F1:25.000000", L"F2:25.000000"}},
        {"first port without an x", {.shape = L"KAKU", .firstPort = L"600"},
         {L"W1:400.000000", L"H1:300.000000", L"W2:400.000000", L"H2:300.000000",
          L"L2:200.000000", L"F1:25.000000", L"F2:25.000000"}},
        {"one attribute alone counts as none", {.shape = L"KAKU", .width = L"600"},
         {L"W1:400.000000", L"H1:300.000000", L"W2:400.000000", L"H2:300.000000",
          L"L2:200.000000", L"F1:25.000000", L"F2:25.000000"}},
        {"table rows, W and H keys take the part's sizes",
         {.shape = L"KAKU", .firstPort = L"700x350", .sizeTable = rectTable},
         {L"W1:700.000000", L"H1:350.000000", L"L2:150.000000"}},
        {"table rows keep their values without sizes", {.shape = L"KAKU", .sizeTable = rectTable},
         {L"W1:500.000000", L"H1:250.000000", L"L2:150.000000"}},
        {"round with S120 over the table", {.shape = L"MARU", .diameter = L"250", .sizeTable = roundTable},
         {L"D1:250.000000"}},
        {"round without sizes takes the table", {.shape = L"MARU", .sizeTable = roundTable},
         {L"D1:150.000000"}},
        {"round from the first port", {.shape = L"MARU", .firstPort = L"300"},
         {L"D1:300.000000", L"L2:200.000000"}},
        {"round without anything", {.shape = L"MARU"}, {L"D1:400.000000", L"L2:200.000000"}},
        {"another shape has no sizes", {.shape = L"OVAL", .width = L"600", .height = L"400"}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const host::StringList list = duct::BuildDefaultSwitchList(row.source);
        // The range below starts at begin() + 13, which would be past the end of a shorter list.
        // The OVAL row has exactly the 13 head items and so compares an empty range.
        ASSERT_GE(list.size(), 13u);
        EXPECT_EQ(host::StringList(list.begin() + 13, list.end()), row.sizes);
    }
}

TEST(PartSwitchList, TheHeadItemsComeFromTheTableOrTheFixedTexts)
{
    // The two angles end up in different items. The rotation of 0 gives ARM1 as 0 + 180 = 180,
    // while the turned rotation of 90 is written unchanged as the double-line angle.
    const host::StringList fixed = duct::BuildDefaultSwitchList(
        {.doubleLineCode = L"LJD501", .rotationDeg = 0.0, .turnedRotationDeg = 90.0});
    EXPECT_EQ(fixed, (host::StringList{L"ダンパー", L"単線PG:Damper", L"単線角度:0.0",
                                       L"単線倍率:1.000000", L"直付二又:直付", L"髭有無:無",
                                       L"ARM1:180.000000", L"ARML:200.000000", L"複線PG:LJD501",
                                       L"VsNo:1", L"材質:0", L"複線角度:90.000000",
                                       L"複線倍率:1.0"}));
    // With a table, the third column of its first row becomes item 0 and the second column follows
    // the single-line program key. Without one, the fixed damper texts stand there, as in the list
    // above.
    const host::StringList fromTable = duct::BuildDefaultSwitchList(
        {.doubleLineCode = L"LJD120", .sizeTable = {{L"", L"Elbow", L"角ｴﾙﾎﾞｰ"}}});
    EXPECT_EQ(fromTable[0], L"角ｴﾙﾎﾞｰ");
    EXPECT_EQ(fromTable[1], L"単線PG:Elbow");

    struct Arm {
        double rotation;
        const wchar_t* item;
    };
    // ARM1 points opposite to the rotation and is kept below a full turn: 270 + 180 = 450 becomes
    // 90, 90 + 180 gives 270, and 180 + 180 = 360 becomes 0.
    for (const Arm& arm : {Arm{270.0, L"ARM1:90.000000"}, Arm{90.0, L"ARM1:270.000000"},
                           Arm{180.0, L"ARM1:0.000000"}}) {
        SCOPED_TRACE(arm.rotation);
        EXPECT_EQ(duct::BuildDefaultSwitchList({.rotationDeg = arm.rotation})[6], arm.item);
    }
}

// The input is in radians, the result in whole degrees. Rounding comes before the full turn is
// dropped: 359.7 rounds to 360 and then becomes 0, so 360 is not returned for it.
TEST(PartSwitchList, WholeDegreesRoundAndCountAFullTurnAsNone)
{
    constexpr double kDeg = std::numbers::pi / 180.0;
    EXPECT_DOUBLE_EQ(duct::WholeDegrees(269.6 * kDeg), 270.0);
    EXPECT_DOUBLE_EQ(duct::WholeDegrees(359.7 * kDeg), 0.0);
    EXPECT_DOUBLE_EQ(duct::WholeDegrees(44.4 * kDeg), 44.0);
}

TEST(PartSwitchList, ArmsAreSquareAtMultiplesOfNinety)
{
    struct Row {
        const char* name;
        host::StringList list;
        bool square;
    };
    // The arms are judged by their angle differences, with a small tolerance, so 89.995 against 0
    // passes. For 0 and 270 the difference of -270 turns once to 90. A third arm at 135 spoils an
    // otherwise square pair, but behind an empty ARM2 it is not looked at, and the part counts as
    // having one arm.
    const std::vector<Row> rows = {
        {"one arm", {L"ARM1:37"}, true},
        {"two arms 90 apart", {L"ARM1:0", L"ARM2:90"}, true},
        {"two arms 135 apart", {L"ARM1:0", L"ARM2:135"}, false},
        {"a negative difference turns once", {L"ARM1:0", L"ARM2:270"}, true},
        {"a hair below 90 counts", {L"ARM1:89.995", L"ARM2:0"}, true},
        {"three square arms", {L"ARM1:0", L"ARM2:90", L"ARM3:180"}, true},
        {"a third arm at 135", {L"ARM1:0", L"ARM2:90", L"ARM3:135"}, false},
        {"an empty second arm", {L"ARM1:0", L"ARM2:", L"ARM3:135"}, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(duct::IsSquareArmed(row.list), row.square);
    }
}

TEST(PartSwitchList, PartPlacementBecomesOneWhateverItWas)
{
    struct Row {
        const char* name;
        host::StringList list;
        host::StringList expected;
    };
    // A filled placement item is replaced where it stands; otherwise a new one goes directly
    // behind the single-line scale, or nowhere if that item is missing. An empty value is not
    // replaced: the old item stays and a second one with the same key is inserted.
    const std::vector<Row> rows = {
        {"absent: after the single-line scale", {L"A", L"単線倍率:1.0", L"B"},
         {L"A", L"単線倍率:1.0", L"部品配置:1", L"B"}},
        {"another value is replaced", {L"A", L"部品配置:0", L"単線倍率:1.0"},
         {L"A", L"部品配置:1", L"単線倍率:1.0"}},
        {"any value", {L"部品配置:7"}, {L"部品配置:1"}},
        {"an empty value counts as none", {L"部品配置:", L"単線倍率:2"},
         {L"部品配置:", L"単線倍率:2", L"部品配置:1"}},
        {"no single-line scale: unchanged", {L"A", L"B"}, {L"A", L"B"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(duct::WithPartPlacement(row.list), row.expected);
    }
}

// A symbol drawing: a line and a circle.
constexpr char kSymbolDxf[] =
    "0\nSECTION\n2\nENTITIES\n"
    "0\nLINE\n8\n0\n10\n-100\n20\n0\n11\n100\n21\n0\n"
    "0\nCIRCLE\n8\n0\n10\n0\n20\n0\n40\n50\n"
    "0\nENDSEC\n0\nEOF\n";

// What the redraw and the rebuild by kind were handed.
struct DrawCall {
    // The list is stored as a copy, so a recorded call still shows what was handed over after the
    // caller has changed its own list.
    host::ObjectId part;
    double scale = 0.0;
    host::StringList para;
};
// The calls live in a function-level static because the recorders are registered as plain
// functions and have no fixture object to write to. They outlast a test, which is why SetUp clears
// them.
std::vector<DrawCall>& Redraws()
{
    static std::vector<DrawCall> calls;
    return calls;
}
std::vector<DrawCall>& Rebuilds()
{
    static std::vector<DrawCall> calls;
    return calls;
}
// Reports success but draws nothing. A block that the switch has emptied for the redraw therefore
// stays empty, which the tests see as a member count of 0.
int RecordRedraw(host::ObjectId part, double scale, const host::StringList& para)
{
    Redraws().push_back({part, scale, para});
    return 0;
}
// Kept apart from the redraw recorder so that a test can tell which of the two ways the switch
// took.
int RecordRebuild(host::ObjectId part, double scale, const host::StringList& para)
{
    Rebuilds().push_back({part, scale, para});
    return 0;
}

// Runs the real switch on placed parts with a small part library on disk, and records the drawing
// calls it would hand on. The tests then compare those calls with what is left on the part: list,
// flag, block members, scale, rotation and line weight.
class PartSwitch : public PlacedPartTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(PlacedPartTest::SetUp());
        // Two settings are needed, the index folder and the part folder. Without the index line
        // the switch leaves the part alone, as a test further down shows.
        UseSettingsText("経路部品索引=C:\\kx\\Parts\\索引\n経路部品=C:\\kx\\Parts\\経路部品");
        KxComn_SetScale(1.0);
        Redraws().clear();
        Rebuilds().clear();
        // The double-line redraw and the rebuild by kind report what they were given; the
        // switch itself is the registered one.
        duct::FittingRebuilders rebuilders =
            duct::FittingRebuildersOf(duct::FittingFamily::Duct);
        // These two entries are changed in a copy of the registered set, so the other entries keep
        // their functions. The change takes effect with the registration below.
        rebuilders.redraw = &RecordRedraw;
        rebuilders.rebuildByKind = &RecordRebuild;
        duct::RegisterFittingRebuilders(duct::FittingFamily::Duct, rebuilders);
        fs::create_directories(Library() / "ダクト継手");
        // This drawing holds two entities, while a freshly placed part has one block member. A
        // count of 2 after a switch thus shows that the block was filled from here.
        WriteBytes(Library() / "ダクト継手" / "elbow-s.dxf", kSymbolDxf);
    }
    void TearDown() override
    {
        // Some tests raise the drawing scale to 50. It is set back here so that it does not reach
        // tests of other fixtures.
        KxComn_SetScale(1.0);
        PlacedPartTest::TearDown();
    }

    // The folder on disk behind the part folder that the settings name as C:\kx\Parts\経路部品. Files
    // must be written here for the switch to find them.
    fs::path Library() const { return Installation() / "Parts" / "経路部品"; }

    // A part whose block has a name of its own.
    host::ObjectId NewPart(const host::Point3d& position, double rotationDeg)
    {
        // The counter goes up before use, giving RBL-1, RBL-2 and so on within a test. The switch
        // changes the contents of the block itself, so parts sharing one block would change
        // together.
        return PlacePart(L"RBL-" + std::to_wstring(++m_parts), position, rotationDeg);
    }
    int m_parts = 0;

    // Takes tags and values in turn in one flat list. The pair S016, KAKU becomes the item
    // S016|KAKU|1|0|1|1|. A last tag without a value is skipped by the loop condition.
    static void SetAttributes(host::ObjectId part, const host::StringList& pairs)
    {
        host::StringList items;
        for (std::size_t i = 0; i + 1 < pairs.size(); i += 2)
            items.push_back(pairs[i] + L"|" + pairs[i + 1] + L"|1|0|1|1|");
        // A failed assertion here returns from this helper but does not stop the test that called
        // it.
        ASSERT_EQ(ApiComn_appendAttributesArray(part, L"KX_ATTR", &items, false), 0);
    }
    // Counts the entities in the block definition the part refers to. The result is also 0 when
    // the reference or the block cannot be opened.
    static std::size_t MemberCount(host::ObjectId part)
    {
        auto reference = host::OpenForRead<host::BlockReference>(part);
        if (!reference)
            return 0;
        auto block = host::OpenForRead<host::BlockRecord>(reference->ReferencedBlockId());
        return block ? block->EntityIds().size() : 0;
    }
    // Gives -99 when the part cannot be opened, a value that differs from both weights the tests
    // expect, 35 and 13.
    static int Weight(host::ObjectId part)
    {
        auto entity = host::OpenForRead<host::Entity>(part);
        return entity ? static_cast<int>(entity->GetLineWeight()) : -99;
    }
    // Asks whether the part has a stored list at all; the items read are dropped.
    static bool HasPara(host::ObjectId part)
    {
        host::StringList list;
        return duct::ReadDuctParaRecord(part, list);
    }

    // A rectangular part placed as a symbol: flag 0, no list, its symbol drawing in the library.
    host::ObjectId SymbolPart(double rotationDeg, const host::StringList& extra = {})
    {
        const host::ObjectId part = NewPart({100.0, 200.0, 0.0}, rotationDeg);
        SetLink(part, L'0');
        // SSNM names the symbol drawing relative to the library and without its extension. S016
        // gives the shape and SSP1 the size 600x400, which the default list takes over. A test
        // adds further pairs, such as a size table name, at the end.
        host::StringList attributes = {L"SSNM", L"ダクト継手\\elbow-s", L"SDNM", L"LJD120",
                                       L"S016", L"KAKU", L"SSP1", L"600x400"};
        attributes.insert(attributes.end(), extra.begin(), extra.end());
        SetAttributes(part, attributes);
        return part;
    }

    // A part drawn double-line with a list, flag 1.
    host::ObjectId DoubleLinePart(const host::StringList& para, const host::StringList& attributes,
                                  double rotationDeg = 0.0)
    {
        // Link, list and attributes are separate records on the part, so a test can write one of
        // them again afterwards without touching the others.
        const host::ObjectId part = NewPart({0.0, 0.0, 0.0}, rotationDeg);
        SetLink(part, L'1');
        SetPara(part, para);
        SetAttributes(part, attributes);
        return part;
    }
};

TEST_F(PartSwitch, ASymbolPartGetsItsListFromTheSizeTableOnItsFirstDoubleLineSwitch)
{
    // The size table is text in code page 932 with columns parted by bars. Its half-width katakana
    // name has to come back unchanged as item 0.
    const auto sizes = host::Encode(L"|Elbow|角ｴﾙﾎﾞｰ\nW1|400|1\nH1|300|1\nR2|200|1\n",
                                    host::TextEncoding::Cp932);
    ASSERT_TRUE(sizes);
    WriteBytes(Library() / "ダクト継手" / "elbow.siz", *sizes);
    // SDSZ names the table relative to the library and without .siz, so this finds the file
    // written above.
    const host::ObjectId part = SymbolPart(270.0, {L"SDSZ", L"ダクト継手\\elbow"});

    DuctParts_SwitchPartDrawing(part, L"SDNM", 2.5);

    const host::StringList para = Para(part);
    // 13 head items and one item for each of the three size rows make 16.
    ASSERT_EQ(para.size(), 16u);
    EXPECT_EQ(para[0], L"角ｴﾙﾎﾞｰ");
    EXPECT_EQ(para[1], L"単線PG:Elbow");
    EXPECT_EQ(para[6], L"ARM1:90.000000");
    EXPECT_EQ(para[8], L"複線PG:LJD120");
    EXPECT_EQ(para[11], L"複線角度:270.000000");
    // W1 and H1 take 600x400 from the part's first port in place of the table's 400x300. R2 is
    // neither a width nor a height and keeps the table's 200.
    EXPECT_EQ(host::StringList(para.begin() + 13, para.end()),
              (host::StringList{L"W1:600.000000", L"H1:400.000000", L"R2:200.000000"}));
    EXPECT_EQ(Flag(part), L'1');
    EXPECT_EQ(MemberCount(part), 0u);  // emptied for the redraw, which draws nothing here
    ASSERT_EQ(Redraws().size(), 1u);
    // The redraw gets the same list that was stored on the part, with the scale passed through
    // unchanged.
    EXPECT_EQ(Redraws()[0].para, para);
    EXPECT_DOUBLE_EQ(Redraws()[0].scale, 2.5);
    EXPECT_EQ(Weight(part), 35);  // the double-line line weight of the link record
}

TEST_F(PartSwitch, WithoutASizeTableTheSizesAreTheFixedDefaultsAndTheViewTurnsTheBlock)
{
    const host::ObjectId part = SymbolPart(90.0);
    DuctParts_SwitchPartDrawing(part, L"SDNM", 1.0);
    const host::StringList para = Para(part);
    // Without a table the 13 head items are followed by the seven fixed rectangular ones, W1, H1,
    // W2, H2, L2, F1 and F2, which makes 20.
    ASSERT_EQ(para.size(), 20u);
    EXPECT_EQ(para[0], L"ダンパー");
    EXPECT_EQ(para[6], L"ARM1:270.000000");
    EXPECT_TRUE(Has(para, L"W1:600.000000"));
    EXPECT_TRUE(Has(para, L"H2:400.000000"));

}

TEST_F(PartSwitch, TheViewAndTheMirrorTurnTheBlockForTheDoubleLineDrawing)
{
    struct Row {
        const char* name;
        double xScale;
        host::StringList para;
        double turnDeg;
    };
    // The turn is added to the 30 degrees the part is placed at. View 2 goes to 120. Mirrored,
    // view 2 goes to 30 - 180 = -150. View 1 is turned only when it is mirrored and has a second
    // arm, so the unmirrored row carries an ARM2 as well to show that the arm alone does nothing.
    const std::vector<Row> rows = {
        {"view 2 turns by 90", 1.0, {L"角ｴﾙﾎﾞｰ", L"VsNo:2"}, 90.0},
        {"view 1 stays", 1.0, {L"角ｴﾙﾎﾞｰ", L"VsNo:1", L"ARM2:90"}, 0.0},
        {"mirrored, view 1 with a second arm turns by 90", -1.0,
         {L"角ﾁｰｽﾞ", L"VsNo:1", L"ARM2:90"}, 90.0},
        {"mirrored, view 1 without one stays", -1.0, {L"角ｴﾙﾎﾞｰ", L"VsNo:1"}, 0.0},
        {"mirrored, view 2 turns back by 180", -1.0, {L"角ｴﾙﾎﾞｰ", L"VsNo:2"}, -180.0},
        {"mirrored, view 3 stays", -1.0, {L"角ｴﾙﾎﾞｰ", L"VsNo:3"}, 0.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const host::ObjectId part = SymbolPart(30.0);
        SetPara(part, row.para);
        {
            // A negative x scale makes the part mirrored. The braces end the write access before
            // the switch opens the same reference.
            auto reference = host::OpenForWrite<host::BlockReference>(part);
            ASSERT_TRUE(reference);
            (void)reference->SetScaleFactors({row.xScale, 1.0, 1.0});
        }
        DuctParts_SwitchPartDrawing(part, L"SDNM", 1.0);
        // Compares angles regardless of full turns: -150 and 210 differ by 360, whose remainder is
        // 0.
        EXPECT_NEAR(std::remainder(RotationDeg(part) - (30.0 + row.turnDeg), 360.0), 0.0, 1e-9);
        EXPECT_EQ(Para(part), row.para);  // a list it has is kept
        EXPECT_EQ(Flag(part), L'1');
        EXPECT_EQ(MemberCount(part), 0u);
    }
}

TEST_F(PartSwitch, APartThatCannotTakeAListIsRedrawnFromWhatItHas)
{
    struct Row {
        const char* name;
        host::StringList attributes;
        wchar_t flag;
    };
    // Each row breaks one condition for building a default list: the code's first letter, the
    // shape, the single-line flag or an existing symbol drawing. The part then keeps its flag and
    // its block member, and the redraw is still called, but with an empty list.
    const std::vector<Row> rows = {
        {"code not beginning with L",
         {L"SSNM", L"ダクト継手\\elbow-s", L"SDNM", L"D001", L"S016", L"KAKU"}, L'0'},
        {"no shape", {L"SSNM", L"ダクト継手\\elbow-s", L"SDNM", L"LJD120"}, L'0'},
        {"already double-line",
         {L"SSNM", L"ダクト継手\\elbow-s", L"SDNM", L"LJD120", L"S016", L"KAKU"}, L'1'},
        {"no symbol drawing", {L"SSNM", L"ダクト継手\\none", L"SDNM", L"LJD120", L"S016", L"KAKU"},
         L'0'},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Redraws().clear();
        const host::ObjectId part = NewPart({}, 0.0);
        SetLink(part, row.flag);
        SetAttributes(part, row.attributes);
        DuctParts_SwitchPartDrawing(part, L"SDNM", 1.0);
        EXPECT_FALSE(HasPara(part));
        EXPECT_EQ(Flag(part), row.flag);
        EXPECT_EQ(MemberCount(part), 1u);
        ASSERT_EQ(Redraws().size(), 1u);
        EXPECT_TRUE(Redraws()[0].para.empty());
    }
}

TEST_F(PartSwitch, TheSingleLineSwitchFillsTheBlockFromTheSymbolDrawing)
{
    struct Row {
        const char* name;
        double drawingScale;
        const wchar_t* sscl;
        const wchar_t* factor;
        const wchar_t* view;
        double scale;
        double rotationDeg;
    };
    // The /99 ending holds the scale at 1 although the factors before it are 2 and the drawing
    // scale is 50. Without a factor list the scale follows the drawing scale but not in
    // proportion: 50 gives 0.625 and 1 gives 0.01. View 2 takes back the 90 degrees that the
    // switch to double-line adds, so 0 becomes -90.
    const std::vector<Row> rows = {
        {"/99 keeps 1 at any scale", 50.0, L"2,2,2,2,2,2/99", L"", L"1", 1.0, 0.0},
        {"no list: the display factor", 50.0, L"", L"", L"1", 0.625, 0.0},
        {"a factor list with its multiplier", 50.0, L"1,2,3,4,5,6", L"2", L"1", 3.0, 0.0},
        {"view 2 turns back by 90", 1.0, L"", L"", L"2", 0.01, -90.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The scale must be set before the switch, which works out the symbol's size from it.
        KxComn_SetScale(row.drawingScale);
        const host::ObjectId part = DoubleLinePart(
            {L"角ｴﾙﾎﾞｰ", L"単線倍率:1.0", L"ARM1:0", L"ARM2:90", std::wstring(L"VsNo:") + row.view,
             L"部品配置:0"},
            {L"SSNM", L"ダクト継手\\elbow-s", L"SSCL", row.sscl, L"$P01", row.factor});
        DuctParts_SwitchPartDrawing(part, L"SSNM", 1.0);
        EXPECT_NEAR(Scale(part).sx, row.scale, 1e-9);
        EXPECT_NEAR(Scale(part).sz, row.scale, 1e-9);
        EXPECT_NEAR(std::remainder(RotationDeg(part) - row.rotationDeg, 360.0), 0.0, 1e-9);
        // The line and the circle of the symbol drawing have replaced the one member the block had
        // before.
        EXPECT_EQ(MemberCount(part), 2u);
        EXPECT_EQ(Flag(part), L'0');
        // The list starts with placement 0. Both checks together show that the item was replaced,
        // not added beside the old one.
        EXPECT_TRUE(Has(Para(part), L"部品配置:1"));
        EXPECT_FALSE(Has(Para(part), L"部品配置:0"));
        EXPECT_EQ(Weight(part), 13);  // the single-line line weight of the link record
        EXPECT_TRUE(Rebuilds().empty());
    }
}

TEST_F(PartSwitch, APartWithoutAUsableSymbolDrawingIsRebuiltByKind)
{
    struct Row {
        const char* name;
        host::StringList para;
        const wchar_t* symbol;
        wchar_t flag;
    };
    // The last two names lead to the very file that the first three rows name, the one with .. by
    // leaving the library and coming back. They are refused for their form, not because a file is
    // missing. In the first three rows the drawing is usable by name, but the arms, the view or
    // the flag rule it out.
    const std::vector<Row> rows = {
        {"arms at 0, 90 and 135", {L"角ﾁｰｽﾞ", L"ARM1:0", L"ARM2:90", L"ARM3:135"},
         L"ダクト継手\\elbow-s", L'1'},
        {"view 3", {L"角ｴﾙﾎﾞｰ", L"VsNo:3"}, L"ダクト継手\\elbow-s", L'1'},
        {"already single-line", {L"角ｴﾙﾎﾞｰ"}, L"ダクト継手\\elbow-s", L'0'},
        {"no drawing of that name", {L"角ｴﾙﾎﾞｰ"}, L"ダクト継手\\none", L'1'},
        {"a name leaving the library", {L"角ｴﾙﾎﾞｰ"}, L"..\\経路部品\\ダクト継手\\elbow-s", L'1'},
        {"an absolute name", {L"角ｴﾙﾎﾞｰ"}, L"C:\\kx\\Parts\\経路部品\\ダクト継手\\elbow-s", L'1'},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Rebuilds().clear();
        const host::ObjectId part = DoubleLinePart(row.para, {L"SSNM", row.symbol});
        // DoubleLinePart has already written flag 1. Writing the link again gives the row that is
        // already single-line its flag 0.
        SetLink(part, row.flag);
        DuctParts_SwitchPartDrawing(part, L"SSNM", 1.5);
        ASSERT_EQ(Rebuilds().size(), 1u);
        EXPECT_EQ(Rebuilds()[0].para, row.para);
        EXPECT_DOUBLE_EQ(Rebuilds()[0].scale, 1.5);
        // On this way the switch leaves block and list to the rebuild. Since the recorder does
        // nothing, the one member is still there and no placement item has been added.
        EXPECT_EQ(MemberCount(part), 1u);
        EXPECT_EQ(Para(part), row.para);
    }
}

TEST_F(PartSwitch, TheShippedSymbolDrawingsFillTheBlock)
{
    const fs::path shipped = fs::path(KX_SOURCE_ROOT) / "data" / "Parts" / "経路部品" /
                             "ダクト継手" / "角ダクト継手";
    // The names in SSNM include this subfolder, so it has to exist under the library before the
    // drawings are copied in.
    fs::create_directories(Library() / "ダクト継手" / "角ダクト継手");
    struct Row {
        const char* file;
        const wchar_t* name;
        std::size_t members;
    };
    // The member counts are the entities expected from each shipped drawing. A drawing that
    // changes its number of entities needs its count changed here.
    const std::vector<Row> rows = {
        {"エルボ単線.dxf", L"ダクト継手\\角ダクト継手\\エルボ単線", 4},
        {"T字管単線.dxf", L"ダクト継手\\角ダクト継手\\T字管単線", 5},
        {"レジューサ50x80.dxf", L"ダクト継手\\角ダクト継手\\レジューサ50x80", 4},
        {"レジューサ80x50.dxf", L"ダクト継手\\角ダクト継手\\レジューサ80x50", 4},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.file);
        fs::copy_file(shipped / row.file, Library() / "ダクト継手" / "角ダクト継手" / row.file);
        const host::ObjectId part = DoubleLinePart({L"角ｴﾙﾎﾞｰ", L"単線倍率:1.0"},
                                                   {L"SSNM", row.name, L"SSCL", L"/99"});
        DuctParts_SwitchPartDrawing(part, L"SSNM", 1.0);
        EXPECT_EQ(MemberCount(part), row.members);
        EXPECT_EQ(Flag(part), L'0');
    }
    EXPECT_TRUE(Rebuilds().empty());
}

TEST_F(PartSwitch, AnEndPlateIsRedrawnWithoutItsCollarOnlyWithAFullList)
{
    // The name and twelve numbered items make 13, so index 12 is the last one, I12:1. The short
    // list ends at index 11 and has no such item.
    host::StringList full = {L"角閉止板"};
    for (int i = 1; i < 13; ++i)
        full.push_back(L"I" + std::to_wstring(i) + L":1");
    const host::StringList shortList(full.begin(), full.begin() + 12);

    const host::ObjectId plate = DoubleLinePart(full, {L"SSNM", L""});
    // For an end plate even the switch to single-line goes to the double-line redraw and not to
    // the rebuild by kind.
    DuctParts_SwitchPartDrawing(plate, L"SSNM", 1.0);
    ASSERT_EQ(Redraws().size(), 1u);
    // The item is exchanged in the list handed to the redraw, while the part keeps I12:1. A later
    // redraw from the stored list can thus show the collar again.
    EXPECT_EQ(Redraws()[0].para[12], L"M1:0.0");
    EXPECT_EQ(Para(plate), full);  // the stored list keeps its item
    EXPECT_TRUE(Rebuilds().empty());

    // Both plates report to the same recorder, so the call for the first must go before the second
    // can be checked for none.
    Redraws().clear();
    const host::ObjectId shortPlate = DoubleLinePart(shortList, {L"SSNM", L""});
    DuctParts_SwitchPartDrawing(shortPlate, L"SSNM", 1.0);
    EXPECT_TRUE(Redraws().empty());
    EXPECT_TRUE(Rebuilds().empty());
}

TEST_F(PartSwitch, NothingHappensWithoutTheIndexSettingOrALinkRecord)
{
    const host::ObjectId part = SymbolPart(0.0);
    // This text lacks the index line but still names the part folder. The part could otherwise
    // take a list, so the missing setting is what stops the switch.
    UseSettingsText("経路部品=C:\\kx\\Parts\\経路部品");
    DuctParts_SwitchPartDrawing(part, L"SDNM", 1.0);
    EXPECT_FALSE(HasPara(part));
    EXPECT_TRUE(Redraws().empty());

    // With both settings back, the missing link record is the one thing that can hold up the
    // second part.
    UseSettingsText("経路部品索引=C:\\kx\\Parts\\索引\n経路部品=C:\\kx\\Parts\\経路部品");
    const host::ObjectId unlinked = NewPart({}, 0.0);
    SetAttributes(unlinked, {L"SSNM", L"ダクト継手\\elbow-s"});
    DuctParts_SwitchPartDrawing(unlinked, L"SSNM", 1.0);
    EXPECT_EQ(MemberCount(unlinked), 1u);
    EXPECT_TRUE(Rebuilds().empty());
}

TEST_F(PartSwitch, TheRegistryCarriesTheSwitchAsTheLibraryPartRedraw)
{
    const host::ObjectId part = SymbolPart(0.0);
    // Goes through the registry, not straight to the switch. SetUp registered a changed copy of
    // the set, so this also shows that the copy kept its entry for library parts.
    EXPECT_EQ(DuctParts_RedrawLibraryPart(part, L"SDNM", 1.0), 0);
    EXPECT_TRUE(HasPara(part));
    EXPECT_EQ(Flag(part), L'1');
}

TEST_F(PartSwitch, ASizeTableOutsideTheLibraryIsNotRead)
{
    // The file does exist, one folder above the library, so the name ..\outside would reach it if
    // it were followed.
    WriteBytes(Installation() / "Parts" / "outside.siz", "|Elbow|outside\nW1|999|1\n");
    const host::ObjectId part = SymbolPart(0.0, {L"SDSZ", L"..\\outside"});
    DuctParts_SwitchPartDrawing(part, L"SDNM", 1.0);
    const host::StringList para = Para(part);
    ASSERT_FALSE(para.empty());
    // A table that was read would have put its own name, outside, into item 0. The fixed damper
    // text shows that the list was built without a table.
    EXPECT_EQ(para[0], L"ダンパー");
    EXPECT_FALSE(Has(para, L"W1:999.000000"));
}

}  // namespace
}  // namespace tarvo::testing

namespace tarvo::testing {
namespace {

// A transition drawn double-line as the palette writes it goes to single-line through the real
// rebuild by kind, whose in-place redraw rewrites the engine's parameter list; the part's stored
// list stays whole, so the switch back hands the double-line redraw every item, the double-line
// program code first among them.
TEST_F(PartSwitch, ATransitionKeepsItsWholeListThroughTheSingleLineRebuild)
{
    struct Case {
        const char* what;
        int shape;  // 1: round to rectangular
        const wchar_t* code;
    };
    // The shape number and the program code belong together: 1 goes with LJD111 and 0 with LJD411.
    const Case cases[] = {{"round to rectangular", 1, L"LJD111"},
                          {"rectangular to round", 0, L"LJD411"}};
    // Keeps the set with both recorders for the end of the test. Only the rebuild by kind is
    // exchanged for the real one; the double-line redraw goes on recording.
    const duct::FittingRebuilders recorded = duct::FittingRebuildersOf(duct::FittingFamily::Duct);
    duct::FittingRebuilders rebuilders = recorded;
    rebuilders.rebuildByKind = &duct::RebuildFittingSingleLine;
    duct::RegisterFittingRebuilders(duct::FittingFamily::Duct, rebuilders);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // This is a reference to the engine's own list, which the writer below fills. It is
        // emptied first so that no items of the previous case remain.
        host::StringList& slot = DuctCore_GetRouteAttrArray();
        slot.clear();
        duct::FittingSizeRecord sizes{};
        sizes[0] = 400;
        sizes[1] = 300;
        sizes[2] = 300;
        ASSERT_EQ(DuctCore_WriteSquareCirclePara(0, c.shape, 0, 0, 1, 3, 1, c.code, 0.0, 0, 0, 0,
                                                 sizes),
                  0);
        // Has to be a copy: the rebuild rewrites the engine's list, and a reference would change
        // along with it and make the comparisons below meaningless.
        const host::StringList para = slot;
        ASSERT_NE(std::find(para.begin(), para.end(), std::wstring(L"複線PG:") + c.code),
                  para.end());
        // The part has no SSNM attribute and so no symbol drawing, which sends the switch to the
        // rebuild by kind.
        const host::ObjectId part = DoubleLinePart(para, {L"S016", L"KAKU"});
        Redraws().clear();

        DuctParts_SwitchPartDrawing(part, L"SSNM", 1.0);
        EXPECT_EQ(Flag(part), L'0');
        EXPECT_EQ(Para(part), para);

        // The part now has flag 0 and still has its list, so the way back builds no default list
        // and hands the stored one to the redraw.
        DuctParts_SwitchPartDrawing(part, L"SDNM", 1.0);
        ASSERT_EQ(Redraws().size(), 1u);
        EXPECT_EQ(Redraws().front().para, para);
    }
    // Puts the recorders back, so that the real rebuild is registered for this test alone.
    duct::RegisterFittingRebuilders(duct::FittingFamily::Duct, recorded);
}

}  // namespace
}  // namespace tarvo::testing
