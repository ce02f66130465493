// The flexible-duct engine's link kind, symbol names, view-direction table, whole-number
// attribute writer, bend deviation and greatest common divisor.
#include "tarvo/flexduct/core/flex_angle_utils.h"
#include "tarvo/flexduct/core/flex_connect_measures.h"
#include "tarvo/flexduct/core/flex_drag_utils.h"
#include "tarvo/flexduct/core/flex_part_classes.h"
#include "tarvo/flexduct/core/flex_part_readers.h"
#include "tarvo/flexduct/core/flex_part_tests.h"
#include "tarvo/flexduct/core/flex_port_levels.h"
#include "tarvo/flexduct/flex_route_values.h"
#include "tarvo/flexduct/core/flex_symbol_tally.h"

#include "hostutil/blocks_core.h"
#include "hostutil/xdata_core.h"
#include "kduct_fixture.h"
#include "kxcomn/data/attribute_data.h"
#include "tarvo/flexduct/kduct/kduct_state.h"
#include "tarvo/duct/core/part_record_readers.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "host/base/file_cache.h"
#include "host/geom/angles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>
#include <vector>

namespace tarvo::testing {
namespace {

// Checks the flexible-duct engine's readers and helpers, from plain text and geometry functions to
// those that read a placed part. The part tests place a block with attributes, a parameter list, a
// link record or connection marks, then ask the engine what it makes of them. Output arguments are
// often preset to a marker, because some routines leave them alone on failure and others overwrite
// them, and callers depend on the difference. The view-direction tests also load a table file into
// the engine's shared state.
TEST(KDuctLinkFlag, IsTheDigitOpeningTheEleventhField)
{
    struct Case {
        const wchar_t* first;
        int flag;
    };
    const Case cases[] = {
        {L"a|b|c|d|e|f|g|h|i|j|1|", 1},
        {L"a|b|c|d|e|f|g|h|i|j|7x|", 7},
        {L"a|b|c|d|e|f|g|h|i|j|x|", 0},   // no digit
        {L"a|b|c|d|e|f|g|h|i|j|", 0},     // nothing after the tenth bar
        {L"1|b|c|d|e|f|g|h|i|", 0},       // nine bars: no wrap to the string's "1"
        {L"", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.first));
        EXPECT_EQ(KDuctCore_LinkFlagOfText(c.first), c.flag);
    }
}

class FlexCore : public KDuctTest {
protected:
    // Places a block at the origin with just the attributes given, so what a reader finds on it is
    // what the test wrote.
    host::ObjectId Part(const std::wstring& name,
                        std::vector<std::pair<std::wstring, std::wstring>> attributes = {})
    {
        return builder->Place({.name = name, .at = {0, 0, 0}, .attributes = std::move(attributes)});
    }
};

TEST_F(FlexCore, TheLinkFlagOfAPartComesFromItsLinkRecord)
{
    const host::ObjectId linked = Part(L"RT-001");
    // The eleventh field is 1 and its neighbour before it 9, so counting one field short would
    // give 9. The write is asserted because a failed one would look like a part without a record.
    ASSERT_EQ(hostutil::WriteXDataStrings(linked, L"KX_LINK", {L"0|1|2|3|4|5|6|7|8|9|1|"}),
              hostutil::XDataWrite::Written);
    EXPECT_EQ(KDuctCore_GetLinkFlag(linked), 1);
    EXPECT_EQ(KDuctCore_GetLinkFlag(Part(L"RT-002")), 0) << "no record";
}

TEST_F(FlexCore, FittingsByTheirParameterListsFirstItem)
{
    struct Case {
        const wchar_t* first;
        int kind;
        int detail;
    };
    // The trailing 1 of the second item does not hinder the match. The first three rows give one
    // code for both readers; the elbow gives 15 and 999.
    const Case cases[] = {
        {L"角経路接続", 14, 14}, {L"丸経路接続1", 14, 14}, {L"角閉止板", 13, 13}, {L"角エルボ", 15, 999}};
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.first));
        // The block name is the same in each row, so the list alone makes the difference.
        const host::ObjectId part = Part(L"RBX-1");
        ASSERT_EQ(hostutil::WriteXDataStrings(part, L"KX_DUCTPARA", {c.first, L"VsNo:1"}),
                  hostutil::XDataWrite::Written);
        EXPECT_EQ(KDuctCore_GetPartKind(part), c.kind);
        EXPECT_EQ(KDuctCore_GetPartKindDetail(part), c.detail);
    }
}

TEST_F(FlexCore, ASymbolNameIsChosenOrNothingIsNamed)
{
    const host::StringList flat{L"角エルボ", L"A2:45"};
    std::wstring name;
    // The angle passed is 123, so the 45 in the name does not come from it.
    ASSERT_EQ(KDuctCore_GetSymbolBlockName(flat, L"RBL-5", 2, 123.0, name), 0);
    EXPECT_TRUE(name.starts_with(L"RB45L")) << host::ToUtf8(name);
    // The routine only proposes a name: no block of that name exists yet.
    EXPECT_FALSE(hostutil::BlockExists(name));
    // The braced list needs elements of one type; the tuples decay their name literals to
    // pointers, so names of different length still fit together.
    for (const auto& [old, vsNo, angle] :
         {std::tuple{L"RBL-5", 3, 123.0}, std::tuple{L"RBT-9", 1, 45.0}, std::tuple{L"RT-1", 1, 0.0}}) {
        SCOPED_TRACE(host::ToUtf8(old));
        std::wstring none;
        EXPECT_EQ(KDuctCore_GetSymbolBlockName(flat, old, vsNo, angle, none), -1);
        EXPECT_EQ(none, L"") << "nothing chosen: no nameless block name";
    }
}

TEST_F(FlexCore, SymbolKindsByPrefixAndForStandsByTheirList)
{
    struct Case {
        const wchar_t* name;
        host::StringList list;
        int kind;
    };
    // RBSLU, RBSLD and RBSTH also begin with RBS, so the longer prefixes must be told apart first.
    // RBS-1 gives 1 in spite of VsNo:5, whereas for RBSTH the list decides: VsNo:6 gives 2, VsNo:5
    // gives 3, and with VsNo:1 the program code chooses between 0 and 4. Case does not matter in
    // the prefix, as rbhp-1 shows.
    const Case cases[] = {
        {L"RBS-1", {L"x", L"VsNo:5"}, 1},
        {L"RBSLU-1", {L"x"}, 2},
        {L"RBSLD-1", {L"x"}, 3},
        {L"RBSTH-1", {L"x", L"VsNo:6"}, 2},
        {L"RBSTH-2", {L"x", L"VsNo:5"}, 3},
        {L"RBSTH-3", {L"x", L"VsNo:1", L"複線PG:ljd141"}, 0},
        {L"RBSTH-4", {L"x", L"VsNo:1", L"複線PG:LJD120"}, 4},
        {L"KK-1", {L"x"}, 5},
        {L"rbhp-1", {L"x"}, 4},
        {L"RB-1", {L"x"}, 4},
        {L"RT-1", {L"x"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.name));
        EXPECT_EQ(KDuctCore_GetSymbolKind(FittingWithList(c.list, c.name)), c.kind);
    }
}

TEST(KDuctListParaValue, TheFirstItemByTheKeyIgnoringCase)
{
    const host::StringList list{L"arm1:45", L"ARM1:90"};
    std::wstring value = L"kept";
    // The key carries its colon, so the value is what follows it. Both items match when case is
    // ignored, and the earlier one wins with 45.
    EXPECT_EQ(KDuctCore_GetParaValue(list, L"ARM1:", value), 0);
    EXPECT_EQ(value, L"45");
    value = L"kept";
    // A key longer than the items matches nothing, and the caller's value stays as it was.
    EXPECT_EQ(KDuctCore_GetParaValue(list, L"ARM1:LONGER", value), -1);
    EXPECT_EQ(value, L"kept");
}

TEST_F(FlexCore, HopperReducerTeeAndThirdArmTests)
{
    struct Case {
        const wchar_t* name;
        host::StringList list;
        int hopper;
        int tee;
        int reducer;
        int a3;
    };
    // The answers are independent of each other: RBHP-1 is a hopper and, by its code LJD111, a
    // reducer too, while RBL-1 is a reducer by its code alone. LJD140 and LJD14A give different
    // tee codes. S3:0 counts as no third arm, S3:1.5 as one.
    const Case cases[] = {
        {L"RBHPRR-1", {L"x"}, 2, 0, 0, 0},
        {L"RBHPHI-1", {L"x"}, 4, 0, 0, 0},
        {L"RBHP-1", {L"x", L"複線PG:LJD111"}, 1, 0, 1, 0},
        {L"RBT-1", {L"x", L"複線PG:LJD140", L"S3:0"}, 0, 1, 0, 0},
        {L"RBT-2", {L"x", L"複線PG:LJD14A", L"S3:1.5"}, 0, 2, 0, 1},
        {L"RBL-1", {L"x", L"複線PG:LJD411"}, 0, 0, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.name));
        const host::ObjectId part = FittingWithList(c.list, c.name);
        EXPECT_EQ(KDuctCore_GetHopperKind(part), c.hopper);
        EXPECT_EQ(KDuctCore_GetTeeCode(part), c.tee);
        int round = 0;
        int rectangular = 0;
        EXPECT_EQ(KDuctCore_IsReducerPart(part, round, rectangular), c.reducer);
        EXPECT_EQ(KDuctCore_VizA3(part), c.a3);
    }
}

TEST_F(FlexCore, ConnectionDistanceAndSlope)
{
    struct Case {
        std::vector<host::Point3d> marks;
        double distance;
        double slope;
    };
    // The slope is the rise from the first mark to the second over the run without its sign. The
    // first two rows use the same points in opposite order: the rise turns from 400 to -400, the
    // run stays 300, and so the sign flips. A run of 0 gives slope 0 instead of a division, and a
    // single mark gives 0 for both values.
    const Case cases[] = {
        {{{0, 0, 0}, {300, 400, 0}}, 500.0, 400.0 / 300.0},
        {{{300, 400, 0}, {0, 0, 0}}, 500.0, -400.0 / 300.0},
        {{{0, 0, 0}, {0, 400, 0}}, 400.0, 0.0},          // upright: no slope
        {{{0, 0, 0}, {100, 0.000001, 0}}, 100.0, 0.0},  // flat within the tolerance
        {{{0, 0, 0}}, 0.0, 0.0},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(n);
        const host::ObjectId part =
            builder->Place({.name = L"RBL-" + std::to_wstring(++n), .connectMarks = c.marks});
        EXPECT_NEAR(KDuctCore_GetConnectPointDistance(1, part), c.distance, 1e-9);
        EXPECT_NEAR(KDuctCore_GetConnectSlope(part), c.slope, 1e-12);
        // The first argument chooses the kind of mark; the part carries connection marks only, so
        // asking for the other kind gives 0.
        EXPECT_DOUBLE_EQ(KDuctCore_GetConnectPointDistance(0, part), 0.0) << "no length marks";
    }
}

TEST_F(FlexCore, APortLevelComesFromThePortItemsHeightOffset)
{
    struct Case {
        const wchar_t* item;
        const wchar_t* value;
        int port;
        int result;
        const wchar_t* text;
    };
    // Port 0 reads SPP1, port 1 SPP2 and port 3 SPPX. The offset is the sixth field in the 一般 rows
    // and the seventh in the 消音 row, and is added to S401: S122/2 is 400 / 2 = 200, giving 2700,
    // and S122*2 is 800, giving 3300. A division by 0 counts as offset 0. A missing offset still
    // returns 0 but with the default text; only a missing item or one that does not open with D
    // returns -1.
    const Case cases[] = {
        {L"SPP1", L"D,a,b,一般,x,S122/2,y", 0, 0, L"2700"},   // six fields
        {L"SPP2", L"D,a,b,消音,x,y,S122*2,z", 1, 0, L"3300"},  // seven fields
        {L"SPPX", L"D,a,b,一般,x,-150,y", 3, 0, L"2350"},     // a plain number
        {L"SPP1", L"D,a,b,一般,x,-,y", 0, 0, L"default"},     // no offset
        {L"SPP1", L"D,a,b,一般,x,S122/0,y", 0, 0, L"2500"},   // divided by 0
        {L"SPP1", L"D,a,b,c", 0, 0, L"default"},              // no offset field
        {L"SPP1", L"E,a,b,一般,x,100,y", 0, -1, L"default"},
        {L"SPP9", L"D,a,b,一般,x,100,y", 0, -1, L"default"},  // no item for port 0
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.value));
        const host::ObjectId part = Part(L"KK-" + std::to_wstring(++n),
                                         {{L"S401", L"2500"}, {L"S122", L"400"}, {c.item, c.value}});
        // A marker that must go in each row: even a failed read writes the default text.
        std::wstring text = L"stale";
        EXPECT_EQ(KDuctCore_GetConnectPointLevel(part, c.port, L"default", text), c.result);
        EXPECT_EQ(text, c.text);
    }
}

TEST(KDuctRecordValue, IsTheSecondField)
{
    struct Case {
        const wchar_t* item;
        int result;
        const wchar_t* value;
    };
    // Text without a bar succeeds with an empty value; only empty text fails. The stale value is
    // cleared in both cases, unlike in the parameter list reader, which keeps it.
    const Case cases[] = {{L"S401|2500|6|1|99|1|", 0, L"2500"},
                          {L"S401|2500", 0, L"2500"},
                          {L"S401", 0, L""},
                          {L"", -1, L""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.item));
        std::wstring value = L"stale";
        EXPECT_EQ(KDuctCore_GetRecordValue(c.item, value), c.result);
        EXPECT_EQ(value, c.value);
    }
}

TEST_F(FlexCore, SizeAndLevelReaders)
{
    const host::ObjectId part =
        Part(L"RT-001", {{L"S120", L"150.7"}, {L"S122", L"300"}, {L"S401", L"2500.5"}});
    // Cut, not rounded: 150.7 would round to 151. The level below keeps its decimals.
    EXPECT_DOUBLE_EQ(KDuctCore_GetSizeAttr(part, 0), 150.0) << "a whole number";
    EXPECT_DOUBLE_EQ(KDuctCore_GetSizeAttr(part, 1), 300.0);
    std::wstring text;
    EXPECT_DOUBLE_EQ(KDuctCore_GetLevelS401(part, &text), 2500.5);
    EXPECT_EQ(text, L"2500.5");
    // The text output is optional, so null is allowed.
    EXPECT_DOUBLE_EQ(KDuctCore_GetLevelS401(part, nullptr), 2500.5);
    EXPECT_EQ(KDuctCore_GetHeightAttrText(part), L"300");
}

TEST_F(FlexCore, TheWholeNumberWriterRoundsHalvesUp)
{
    const host::ObjectId part = Part(L"RT-001", {{L"S304", L"0"}});
    CAttributeData attributes;
    // A tie that rounding to the even number would turn into 1234, so this row pins halves going
    // up.
    ASSERT_EQ(KDuctCore_SetAttrInt(part, 1234.5, L"S304"), 0);
    EXPECT_EQ(attributes.GetValueAttID(part, L"S304"), L"1235");
    ASSERT_EQ(KDuctCore_SetAttrInt(part, 1234.4, L"S304"), 0);
    EXPECT_EQ(attributes.GetValueAttID(part, L"S304"), L"1234");
}

class FlexViewTable : public FlexCore {
protected:
    // The order matters: the setting must name the file and the file must be written before the
    // load, and the cache is cleared in between so that a file read earlier is not used again. The
    // setting's path and SystemDir() have to mean the same folder.
    void Load(const std::string& rows)
    {
        UseSettingsText("ﾀﾞｸﾄ部品視方向=C:\\kx\\System\\flex_views.txt");
        WriteBytes(SystemDir() / "flex_views.txt", rows);
        host::ClearFileCache();
        ASSERT_EQ(KDuctCore_LoadViewDirTable(), 0);
    }
};

TEST_F(FlexViewTable, RowsFillEntriesAndOnlyExactDirectionsAreLookedUp)
{
    // Copied by value before the load. A reference would compare the table with itself at the end.
    const duct::ViewDirectionTable ductBefore = duct::DuctEngine().viewDirections;
    // A row holds type, direction, view number and angle. The rows mix usable entries with ones to
    // be passed over: a type 7, a direction of 400, a row of three fields and a commented row.
    Load("1|0|1|0\n2|90|5|180\n2|100|6|270\n7|0|1|0\n1|400|1|0\n1|45|1\n# 3|0|9|0\n");
    int view = -5;
    double angle = -5.0;
    EXPECT_EQ(KDuctCore_GetViewDir(2, 90.0, 0, view, angle), 1);
    EXPECT_EQ(view, 6) << "2|100 fills the entry of 90 too, the later row winning";
    EXPECT_DOUBLE_EQ(angle, 270.0);
    // The markers are set again because the lookup just made has overwritten them.
    view = -5;
    angle = -5.0;
    // Loading brings 100 to the entry of 90, but a lookup does not: it fails and leaves both
    // outputs alone.
    EXPECT_EQ(KDuctCore_GetViewDir(2, 100.0, 0, view, angle), 0) << "100 is no multiple of 45";
    EXPECT_EQ(view, -5);
    // A valid direction without an entry also returns 0, but does write the view. Callers must go
    // by the return value, not by a changed output.
    EXPECT_EQ(KDuctCore_GetViewDir(1, 45.0, 0, view, angle), 0) << "three fields: skipped";
    EXPECT_EQ(view, 0) << "a view-number-0 entry gives 0";
    EXPECT_DOUBLE_EQ(angle, -5.0) << "and leaves the angle";
    EXPECT_EQ(KDuctCore_GetViewDir(7, 0.0, 0, view, angle), 0);
    EXPECT_EQ(KDuctCore_GetViewDir(1, 0.0, 0, view, angle), 1);
    EXPECT_EQ(view, 1);
    const duct::ViewDirectionTable& flexTable = duct::flex::KDuctEngine().viewDirTable;
    // The first index is the type less one, so type 3 is row 2.
    EXPECT_EQ(flexTable[2][0].view, 0) << "the commented row";
    const duct::ViewDirectionTable ductAfter = duct::DuctEngine().viewDirections;
    for (std::size_t r = 0; r < ductAfter.size(); ++r)
        for (std::size_t s = 0; s < ductAfter[r].size(); ++s)
            EXPECT_EQ(ductAfter[r][s].view, ductBefore[r][s].view) << "the duct engine's table";
}

TEST(KDuctBendDeviation, IsTheTurnFromStraight)
{
    const host::Point3d corner{100, 100, 0};
    struct Case {
        host::Point3d previous;
        host::Point3d next;
        double deviation;
    };
    // The deviation is the difference of the two directions without folding it to at most 180:
    // incoming 270 and outgoing 0 give 270, not 90.
    const Case cases[] = {
        {{0, 100, 0}, {200, 100, 0}, 0.0},     // straight on
        {{0, 100, 0}, {100, 200, 0}, 90.0},    // left turn
        {{100, 200, 0}, {200, 100, 0}, 270.0}, // incoming 270, outgoing 0
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(KDuctCore_GetBendDeviation(c.previous, corner, c.next), c.deviation);
    // Incoming 0 (from the left), outgoing 350 and 345 degrees.
    const host::Point3d from{0, 100, 0};
    const double rad350 = host::DegToRad(350.0);
    const double rad345 = host::DegToRad(345.0);
    // Near a full turn the result starts again from 345: a difference of 350 gives 5 and one of
    // 345 gives 0. The points lie on a circle of radius 100 about the corner, so the outgoing
    // direction is exactly the angle named.
    EXPECT_DOUBLE_EQ(KDuctCore_GetBendDeviation(
                         from, corner, {100 + 100 * std::cos(rad350), 100 + 100 * std::sin(rad350), 0}),
                     5.0);
    EXPECT_DOUBLE_EQ(KDuctCore_GetBendDeviation(
                         from, corner, {100 + 100 * std::cos(rad345), 100 + 100 * std::sin(rad345), 0}),
                     0.0);
}

TEST(KDuctGcd, IsEuclids)
{
    // The order of the arguments does not matter, and a 0 gives back the other number. Two zeros
    // give 0, so a caller that divides by the result has to rule that out.
    EXPECT_EQ(KDuctCore_Gcd(12, 18), 6);
    EXPECT_EQ(KDuctCore_Gcd(18, 12), 6);
    EXPECT_EQ(KDuctCore_Gcd(7, 0), 7);
    EXPECT_EQ(KDuctCore_Gcd(0, 7), 7);
    EXPECT_EQ(KDuctCore_Gcd(0, 0), 0);
}

TEST(KDuctDragUtils, FileNameSlopeLengthAndLinkKind)
{
    std::wstring path = L"C:\\x\\A.csv";
    // Everything after the last backslash is replaced, extension included: A.csv becomes B, not
    // B.csv.
    EXPECT_EQ(KDuctCore_ReplaceFileName(L"B", path), 0);
    EXPECT_EQ(path, L"C:\\x\\B");
    std::wstring empty;
    EXPECT_EQ(KDuctCore_ReplaceFileName(L"B", empty), -1);
    EXPECT_EQ(empty, L"");
    // 100 / cos(60 degrees) = 200: the first argument is the level length, the second the slope in
    // degrees.
    EXPECT_NEAR(KDuctCore_SlopeLength(100, 60), 200.0, 1e-9);
    EXPECT_DOUBLE_EQ(KDuctCore_SlopeLength(100, 0), 100.0);
    // An empty list gives kind 0. Otherwise only the first string is looked at, and its eleventh
    // field gives the 3.
    EXPECT_EQ(KDuctCore_ParseLinkKind({}), 0);
    EXPECT_EQ(KDuctCore_ParseLinkKind({L"0|1|2|3|4|5|6|7|8|9|3|", L"x"}), 3);
}

TEST(KDuctNameSize, ATableNameEndingInCsvThenTheSize)
{
    struct Case {
        const wchar_t* text;
        int result;
        const wchar_t* name;
        const wchar_t* rest;
    };
    // The text is cut at its last blank. If the part before it ends in .csv, the result is 2 and
    // the name is that part alone. Otherwise the result is 1 and the name stays the whole text, as
    // in "name 150 200" with 200 as the rest. Without a blank the rest is empty. Empty text gives
    // 0 and touches neither output.
    const Case cases[] = {
        {L"フレキ管.csv 150", 2, L"フレキ管.csv", L"150"},
        {L"my table.CSV 150", 2, L"my table.CSV", L"150"},  // blanks in the name, caseless
        {L"x.txt 150", 1, L"x.txt 150", L"150"},
        {L"x.csv 150", 2, L"x.csv", L"150"},
        {L"name 150 200", 1, L"name 150 200", L"200"},
        {L"table ", 1, L"table ", L""},  // a last blank does not end it (the duct engine's does)
        {L"plain", 1, L"plain", L""},
        {L"", 0, L"kept", L"kept"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.text));
        std::wstring name = L"kept";
        std::wstring rest = L"kept";
        EXPECT_EQ(KDuctCore_SplitNameSize(c.text, name, rest), c.result);
        EXPECT_EQ(name, c.name);
        EXPECT_EQ(rest, c.rest);
    }
    std::wstring name, rest;
    EXPECT_EQ(DuctCore_SplitNameSize(L"table ", name, rest), 2) << "the duct engine's row";
}

TEST(KDuctXYVariantView, ByCodeAndType)
{
    struct Case {
        const wchar_t* code;
        int type;
        int view;
    };
    // Code and type must fit together: LJD440X has a view for types 1 and 6 but none for 2, and
    // LJD420Y one for 4 but none for 5. The case of the code is ignored.
    const Case cases[] = {{L"LJD440X", 1, 7}, {L"ljd440x", 6, 8}, {L"LJD440X", 2, 0},
                          {L"LJD421X", 5, 11}, {L"LJD420Y", 4, 16}, {L"LJD420Y", 5, 0},
                          {L"LJD111", 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.code));
        // Starts at -1 because "no view" is a written 0, not an output left alone.
        int view = -1;
        KDuctCore_GetXYVariantView(c.code, c.type, view);
        EXPECT_EQ(view, c.view);
    }
}

}  // namespace
}  // namespace tarvo::testing
