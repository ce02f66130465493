// The gas-piping materials of the customer variant: the project's table read only in that variant,
// the row behind a SNAM, and SNAM chosen anew by kind and size. The table copy under data/gas:
// SUS pipes of 25 (written "25.0"), 50 and A1, a row cut short, an elbow, a tee, a reducing tee,
// a reducer and an eccentric reducer of 50 (x 25), and a CU pipe.
#include "tarvo/pipe/common/gas_materials.h"

#include "pipe_route_builder.h"

#include "tarvo/common/records/attribute_values.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/app/tests/route_drawing_fixture.h"

#include "kxcomn/data/tables.h"

#include "host/base/text.h"

namespace tarvo::testing {
namespace {

using pipe::testing::PipeRouteBuilder;

constexpr char kVariant[] = "\n[CUSTOM]\nCUSTOMNAME=ヴァルトン\n";

class GasMaterialsTest : public RouteDrawingTest {
protected:
    void SetUp() override
    {
        RouteDrawingTest::SetUp();
        fs::copy(fs::path(KX_PIPE_TEST_DATA_DIR) / "gas" / "Custom", SystemDir() / "Custom",
                 fs::copy_options::recursive);
        pipes = std::make_unique<PipeRouteBuilder>(Db());
    }
    void TearDown() override
    {
        KxComn_RemoveAllFree(table);
        pipes.reset();
        RouteDrawingTest::TearDown();
    }
    void ReadVariantTable()
    {
        UseSettingsText(kVariant);
        ASSERT_EQ(PipeComn_ReadGasTable(table), 0);
    }
    host::ObjectId PipeOf(const std::wstring& size, const std::wstring& snam)
    {
        return pipes->Place(PartWith(L"RT-001", {{L"S120", size}, {L"SNAM", snam}}));
    }
    host::ObjectId FittingOf(const std::wstring& name, const std::wstring& ports,
                             const std::wstring& snam)
    {
        return pipes->Place(PartWith(name, {{L"SSP1", ports}, {L"SNAM", snam}}));
    }
    static kxcomn_test::PartSpec PartWith(const std::wstring& name,
                                          pipe::testing::Attributes attributes)
    {
        kxcomn_test::PartSpec spec;
        spec.name = name;
        spec.connectMarks = {{0, 0, 0}, {100, 0, 0}};
        spec.linkKind = 1;
        spec.attributes = std::move(attributes);
        return spec;
    }
    static std::wstring Snam(host::ObjectId part)
    {
        return AttributeValue(AttributesOf(part), L"SNAM").value_or(L"(none)");
    }
    static host::StringList Criteria(const std::wstring& family)
    {
        return {family, L"*", L"*", L"*", L"*", L"*", L"*"};
    }

    std::unique_ptr<PipeRouteBuilder> pipes;
    GasTable table;
};

TEST_F(GasMaterialsTest, OutsideTheVariantTheTableStaysEmptyAndEveryLookUpAnswersZero)
{
    for (const char* environment : {"", "\n[CUSTOM]\nCUSTOMNAME=OTHER\n"}) {
        SCOPED_TRACE(environment);
        UseSettingsText(environment);
        EXPECT_EQ(PipeComn_ReadGasTable(table), -1);
        EXPECT_TRUE(table.empty());
        const host::ObjectId pipe = PipeOf(L"25", L"");
        const host::ObjectId other = PipeOf(L"50", L"SUS,ﾊﾟｲﾌﾟ/SUS304-50");
        host::StringList criteria = Criteria(L"SUS");
        EXPECT_EQ(PipeComn_GetGasData(pipe, table, &criteria, nullptr, nullptr), 0);
        EXPECT_EQ(PipeComn_SelectGasData(pipe, criteria, table), 0);
        EXPECT_EQ(PipeComn_InheritGasData(other, pipe, table), 0);
        EXPECT_EQ(PipeComn_CompareGasData(other, pipe, table), 0);
        EXPECT_EQ(Snam(pipe), L"");
    }
    // The variant without its project file.
    UseSettingsText(kVariant);
    fs::remove(SystemDir() / "Custom" / "KXON.INI");
    EXPECT_EQ(PipeComn_ReadGasMaterials(table), -1);
    EXPECT_TRUE(table.empty());
}

TEST_F(GasMaterialsTest, TheRowOfASnamAndItsCodes)
{
    ReadVariantTable();
    EXPECT_EQ(table.size(), 10u);
    const host::ObjectId pipe = PipeOf(L"50", L"SUS,ﾊﾟｲﾌﾟ/SUS304-50");
    struct Case {
        const char* what;
        const wchar_t* snam;  // null: the part's
        int code;
    };
    const Case cases[] = {
        {"the part's own", nullptr, 0},      {"no such row", L"SUS,ﾊﾟｲﾌﾟ/SUS999", -1},
        {"no comma", L"SUSﾊﾟｲﾌﾟ/SUS304-50", -2}, {"no slash", L"SUS,ﾊﾟｲﾌﾟ", -3},
        {"empty", L"", -4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host::StringList criteria{L"kept"};
        EXPECT_EQ(PipeComn_GetGasData(pipe, table, &criteria, nullptr, c.snam), c.code);
        if (c.code == 0)
            EXPECT_EQ(criteria, Criteria(L"SUS"));
        else
            EXPECT_EQ(criteria, host::StringList{L"kept"});
    }
    host::StringList picked;
    ASSERT_EQ(PipeComn_GetGasData(pipe, table, &picked, L"0,11,1", nullptr), 0);
    EXPECT_EQ(picked, (host::StringList{L"SUS", L"SUS304-50", L"ﾊﾟｲﾌﾟ"}));
}

TEST_F(GasMaterialsTest, SizeCellsCompareAsTheirWholeNumber)
{
    ReadVariantTable();
    host::StringList pipes{L"SUS", L"ﾊﾟｲﾌﾟ", L"*"};
    EXPECT_EQ(PipeComn_LookupGasName(table, pipes, L"25", nullptr), L"SUS,ﾊﾟｲﾌﾟ/SUS304-25");
    EXPECT_EQ(PipeComn_LookupGasName(table, pipes, L"a1", nullptr), L"SUS,ﾊﾟｲﾌﾟ/SUS304-A");
    EXPECT_EQ(PipeComn_LookupGasName(table, pipes, L"65", nullptr), L"");
    host::StringList reducers{L"SUS", L"ﾚﾃﾞｭｰｻｰ"};
    EXPECT_EQ(PipeComn_LookupGasName(table, reducers, L"50", L"25"), L"SUS,ﾚﾃﾞｭｰｻｰ/SUS-R50");
    EXPECT_EQ(PipeComn_LookupGasName(table, reducers, L"50", L"32"), L"");
    host::StringList copper{L"CU", L"*"};
    EXPECT_EQ(PipeComn_LookupGasName(table, copper, L"50", nullptr), L"CU,ﾊﾟｲﾌﾟ/CU-50");
}

TEST_F(GasMaterialsTest, ThePartsSnamIsChosenByItsKindAndSizes)
{
    ReadVariantTable();
    struct Case {
        const char* what;
        host::ObjectId part;
        int code;
        const wchar_t* snam;  // afterwards
    };
    const Case cases[] = {
        {"pipe of 25", PipeOf(L"25", L"x"), 0, L"SUS,ﾊﾟｲﾌﾟ/SUS304-25"},
        {"special part", FittingOf(L"RBS", L"", L"x"), -1, L"x"},
        {"elbow", FittingOf(L"RBL9", L"50x50", L"x"), 0, L"SUS,ｴﾙﾎﾞ/SUS-EL50"},
        {"tee", FittingOf(L"RBT9", L"50x50x25", L"x"), 0, L"SUS,ﾃｨｰ/SUS-T50"},
        {"reducing tee", FittingOf(L"RBT9", L"50x25x25", L"x"), 0, L"SUS,異径ﾃｨｰ/SUS-RT50"},
        {"reducer", FittingOf(L"RBRD", L"50x25", L"x"), 0, L"SUS,ﾚﾃﾞｭｰｻｰ/SUS-R50"},
        {"reducer of its own kind", FittingOf(L"RBRD", L"50x25", L"SUS,偏心ﾚﾃﾞｭｰｻｰ/OLD"), 0,
         L"SUS,偏心ﾚﾃﾞｭｰｻｰ/SUS-ER50"},
        {"reducer of two equal sizes: the first only", FittingOf(L"RBRD", L"50x50", L"x"), 0,
         L"SUS,ﾚﾃﾞｭｰｻｰ/SUS-R50"},
        {"elbow without port sizes", FittingOf(L"RBL9", L"50", L"x"), -1, L"x"},
        {"no row of the size", PipeOf(L"65", L"x"), -1, L"x"},
        {"kind 4 is left alone", FittingOf(L"RBC1", L"50x50", L"x"), 0, L"x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host::StringList criteria = Criteria(L"SUS");
        EXPECT_EQ(PipeComn_SelectGasData(c.part, criteria, table), c.code);
        EXPECT_EQ(Snam(c.part), c.snam);
    }
    // A part without a SNAM item keeps its record, and the choice still succeeds.
    const host::ObjectId bare = pipes->Place(PartWith(L"RT-002", {{L"S120", L"50"}}));
    const host::StringList before = AttributesOf(bare);
    host::StringList criteria = Criteria(L"SUS");
    EXPECT_EQ(PipeComn_SelectGasData(bare, criteria, table), 0);
    EXPECT_EQ(AttributesOf(bare), before);
}

TEST_F(GasMaterialsTest, ATargetInheritsTheSourcesFamily)
{
    ReadVariantTable();
    const host::ObjectId source = PipeOf(L"50", L"CU,ﾊﾟｲﾌﾟ/CU-50");
    const host::ObjectId target = PipeOf(L"50", L"");
    EXPECT_EQ(PipeComn_InheritGasData(source, target, table), 0);
    EXPECT_EQ(Snam(target), L"CU,ﾊﾟｲﾌﾟ/CU-50");
    // Now its own SNAM resolves: left as it is.
    EXPECT_EQ(PipeComn_CompareGasData(PipeOf(L"25", L"SUS,ﾊﾟｲﾌﾟ/SUS304-25"), target, table), -3);
    // A source without a SNAM gives its own code.
    EXPECT_EQ(PipeComn_InheritGasData(PipeOf(L"50", L""), PipeOf(L"50", L""), table), -4);
    // No CU pipe of 25.
    EXPECT_EQ(PipeComn_InheritGasData(source, PipeOf(L"25", L""), table), -1);
}

}  // namespace
}  // namespace tarvo::testing
