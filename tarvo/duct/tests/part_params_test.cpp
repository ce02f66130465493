// Typed reads of duct part attributes and the duct attribute defaults carried to replacing
// parts.
#include "tarvo/duct/core/part_params.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "attr_record_fixture.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"

#include "kxcomn/data/settings.h"

#include "host/base/encoding.h"
#include "host/base/text.h"

#include <gtest/gtest.h>

namespace {

using PartParamsTest = tarvo::testing::AttrRecordTest;

// The reads find an attribute by the key at the front of its line, so the mixed order of S121,
// S122 and S120 makes no difference. Sizes come back as whole numbers, heights as doubles and $BD1
// as text.
TEST_F(PartParamsTest, ReadsSizesHeightsAndTheBusDuctFlag)
{
    // SELV holds 3,5 with a comma: the number ends there, so the elevation below is 3.0, neither
    // 3.5 nor 35.
    const host::ObjectId piece =
        Part(L"RT-001", {L"6|RT-001|1.00|", L"S121|400|6|1|12|1|", L"S122|250.5|6|1|13|1|",
                         L"S120|300.9|6|1|11|1|", L"S401|2700.5|6|1|14|1|", L"SELV|3,5|6|1|15|1|",
                         L"$BD1|1|1|1|99|0|"});
    // No expected value is -1, so an output still at -1 was not written.
    double height = -1;
    double elevation = -1;
    DuctCore_GetHeight(piece, height);
    DuctCore_GetElevation(piece, elevation);
    EXPECT_DOUBLE_EQ(height, 2700.5);
    EXPECT_DOUBLE_EQ(elevation, 3.0);
    // A key the record lacks reads as 0.0, which a caller cannot tell from a stored zero.
    EXPECT_DOUBLE_EQ(DuctCore_GetAttrReal(piece, L"S999"), 0.0);
    EXPECT_EQ(DuctCore_GetBD1Text(piece), L"1");

    // With 1 as second argument the call fills width and depth, with 0 the diameter, and it leaves
    // the other outputs as passed in. Fractions are cut off, not rounded: 250.5 gives 250 and
    // 300.9 gives 300.
    int width = -1, depth = -1, diameter = -1;
    DuctCore_GetPieceSizes(piece, 1, width, depth, diameter);
    EXPECT_EQ(width, 400);
    EXPECT_EQ(depth, 250);
    EXPECT_EQ(diameter, -1);
    width = depth = -1;
    DuctCore_GetPieceSizes(piece, 0, width, depth, diameter);
    EXPECT_EQ(diameter, 300);
    EXPECT_EQ(width, -1);
    EXPECT_EQ(depth, -1);

    // height still holds 2700.5 here, so the 0.0 shows that a part without a record has its output
    // overwritten, not skipped.
    const host::ObjectId bare = Part(L"RT-002", {});
    DuctCore_GetHeight(bare, height);
    EXPECT_EQ(height, 0.0);
    EXPECT_EQ(DuctCore_GetBD1Text(bare), L"");
}

TEST_F(PartParamsTest, PieceShapeReadsTheShapeAndTheLaterItemsOfTheList)
{
    struct Case {
        const char* name;
        host::StringList record;
        int rectangular;
    };
    // S016 decides when it has a value, whatever S041 says, and lower case is accepted (kaku gives
    // 1). An empty S016 passes the choice to S041. Without a record the shape is 0, the same as
    // round.
    const Case cases[] = {
        {"S016 KAKU", {L"1|RT|1|", L"S016|kaku|2|1|1|1|", L"S041|MARU|2|1|1|1|"}, 1},
        {"S016 round", {L"1|RT|1|", L"S016|MARU|2|1|1|1|", L"S041|KAKU|2|1|1|1|"}, 0},
        {"S041 when S016 is empty", {L"1|RT|1|", L"S016||2|1|1|1|", L"S041|KAKU|2|1|1|1|"}, 1},
        {"no record", {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const host::ObjectId piece = Part(L"RT-001", c.record);
        int rectangular = -1, pattern = -1, forked = -1, whisker = -1, material = -1;
        // An empty item list leaves forked, whisker and material at the caller's -1, while shape
        // and pattern are written even without a record.
        DuctCore_GetPieceShape(piece, {}, rectangular, pattern, forked, whisker, material);
        EXPECT_EQ(rectangular, c.rectangular);
        EXPECT_EQ(pattern, 0);
        EXPECT_EQ(forked, -1);
        EXPECT_EQ(whisker, -1);
        EXPECT_EQ(material, -1);
    }

    const host::ObjectId piece = Part(L"RT-001", {});
    int rectangular = -1, pattern = -1, forked = -1, whisker = -1, material = -1;
    // Items have the form key:value, and the first entry, which has no colon, changes none of the
    // results. 直付二又 is given twice so that 直付, read last, has to replace 二又.
    DuctCore_GetPieceShape(piece,
                           {L"丸ｴﾙﾎﾞｰ", L"直付二又:二又", L"髭有無:有", L"材質:12", L"直付二又:直付"},
                           rectangular, pattern, forked, whisker, material);
    EXPECT_EQ(forked, 0);  // the later item wins
    EXPECT_EQ(whisker, 1);
    EXPECT_EQ(material, 12);
}

TEST_F(PartParamsTest, PieceShapeLooksTheStandPatternOfTheUseUp)
{
    UseSettingsText("");  // the main settings name the standard-parts folder
    // The line holds pairs of use and pattern: 一般 gives 1 and 排気 gives 3. A use that is not in it,
    // or a part without S303, gives pattern 0.
    const auto table = host::Encode(L"一般|1|排気|3\n", host::TextEncoding::Cp932);
    ASSERT_TRUE(table);
    tarvo::testing::WriteBytes(Installation() / "Parts" / "経路" / "ダクト" / "用途立管模様.sus",
                               *table);
    struct Case {
        const char* name;
        host::StringList record;
        int pattern;
    };
    const Case cases[] = {
        {"a use of the table", {L"1|RT|1|", L"S016|KAKU|2|1|1|1|", L"S303|排気|1|1|1|1|"}, 3},
        {"the table's first use", {L"1|RT|1|", L"S303|一般|1|1|1|1|"}, 1},
        {"a use the table lacks", {L"1|RT|1|", L"S303|給気|1|1|1|1|"}, 0},
        {"no use", {L"1|RT|1|", L"S016|KAKU|2|1|1|1|"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const host::ObjectId piece = Part(L"RT-001", c.record);
        int rectangular = -1, pattern = -1, forked = -1, whisker = -1, material = -1;
        DuctCore_GetPieceShape(piece, {}, rectangular, pattern, forked, whisker, material);
        EXPECT_EQ(pattern, c.pattern);
    }
}

// Prepares the settings and the material table that storing needs. The engine's attrDefaults are
// the state shared by the two calls under test: DuctCore_LoadAttrDefaults fills them from a part
// and DuctCore_StoreAttr writes them to another.
class AttrDefaultsTest : public PartParamsTest {
protected:
    void SetUp() override
    {
        PartParamsTest::SetUp();
        UseSettingsText("");
        KxComn_SetIniFile(L"QZMEAEEEE2017.ini");  // the common library reads the same settings
        // The third field is matched with the material and the second becomes the value of S458,
        // so parts of 亜鉛鉄板 end up with S458|GI01 below.
        const auto bytes = host::Encode(L"S458|GI01|亜鉛鉄板\n", host::TextEncoding::Cp932);
        tarvo::testing::WriteBytes(Installation() / "Parts" / "属性IDパラメータ.csv", *bytes);
    }
    void TearDown() override
    {
        // The common library holds this name outside the fixture, so it would stay set for later
        // tests in the same process.
        KxComn_SetIniFile(nullptr);
        PartParamsTest::TearDown();
    }
};

TEST_F(AttrDefaultsTest, DefaultsComeFromAnExistingPartAndGoIntoReplacingParts)
{
    const host::ObjectId source =
        Part(L"RT-001", {L"3|RT-001|1.00|", L"STYP|一般|1|1|99|1|", L"SZAI|亜鉛鉄板|1|1|99|1|"});
    // The loader does not supply this value, so it is set by hand; DuctCore_StoreAttr writes it as
    // $BD1 further down.
    tarvo::duct::DuctEngine().attrDefaults.busDuct = 1;
    DuctCore_LoadAttrDefaults(source);
    const tarvo::duct::DuctAttrDefaults& defaults = tarvo::duct::DuctEngine().attrDefaults;
    EXPECT_EQ(defaults.typeName, L"一般");
    EXPECT_EQ(defaults.materialName, L"亜鉛鉄板");
    EXPECT_EQ(defaults.scaleFactor, L"1.0");  // the source has no $P01
    EXPECT_EQ(defaults.busDuct, 1);           // not the loader's

    struct Case {
        const char* name;
        const wchar_t* partName;
        bool scaleFactor;
    };
    const Case cases[] = {
        {"a fitting block", L"RBE-001", true},
        {"a stand symbol (detailed kind 51)", L"RBSL-001", true},
        {"a fitting without parameters (kind 999)", L"RBX-001", true},
        {"a route piece", L"RT-002", false},
        {"equipment", L"KK-001", false},
        {"an unknown part", L"XY-001", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The old STYP shows both ways of storing: a line whose key exists is rewritten where it
        // stands (旧 becomes 一般), and missing keys are appended. The comparison includes the order,
        // so $P01 has to come before $BD1.
        const host::ObjectId part = Part(c.partName, {L"1|X|1.00|", L"STYP|旧|1|1|99|1|"});
        DuctCore_StoreAttr(part);
        host::StringList expected = {L"1|X|1.00|", L"STYP|一般|1|1|99|1|",
                                     L"SZAI|亜鉛鉄板|1|1|99|1|", L"S458|GI01|9|1|99|1|"};
        if (c.scaleFactor)
            expected.push_back(L"$P01|1.0|6|0|99|0|");
        expected.push_back(L"$BD1|1|1|1|99|0|");
        EXPECT_EQ(Record(part), expected);
    }
}

TEST_F(AttrDefaultsTest, APartWithoutARecordGetsOneOfTheDefaultsAlone)
{
    // This test loads no defaults, and the three values come out empty. No header line, S458 or
    // $BD1 is written either, unlike for the parts above that had a record.
    const host::ObjectId part = Part(L"RBE-001", {});
    DuctCore_StoreAttr(host::ObjectId());  // nothing to do
    DuctCore_StoreAttr(part);
    EXPECT_EQ(Record(part), (host::StringList{L"STYP||1|1|99|1|", L"SZAI||1|1|99|1|",
                                              L"$P01||6|0|99|0|"}));
}

}  // namespace
