// Special parts drawn from "SP.csv" between two heights, the part-table chain of fittings (part
// folder by size threshold, REDUCER off), the parameters of special parts and the number text.
#include "tarvo/pipe/common/special_parts.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/tests/route_drawing_builder.h"
#include "tarvo/app/tests/new_drawing_fixture.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/common/routines/pipe_root.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/circle.h"
#include "host/db/open.h"

#include <gtest/gtest.h>

#include <optional>

namespace tarvo::testing {
namespace {

// Copied into the installation folder of each test, which lets a test delete or overwrite tables
// without touching the sample data.
const fs::path kSampleIndex = fs::path(KX_SOURCE_ROOT) / "data" / "Parts" / "経路部品" / "配管部品";

std::wstring Attribute(host::ObjectId id, const wchar_t* key)
{
    CAttributeData attributes;
    return attributes.GetValueAttID(id, key);
}

// The radius of the first circle of the part's block, with its colour.
std::optional<std::pair<double, int>> FirstCircle(host::ObjectId part)
{
    host::ObjectId block;
    // The circle is read from the block definition, so its radius is the one drawn there; a scale
    // on the block reference would not show.
    if (auto reference = host::OpenForRead<host::BlockReference>(part))
        block = reference->BlockRecordId();
    if (auto definition = host::OpenForRead<host::BlockRecord>(block))
        for (const host::ObjectId id : definition->EntityIds())
            if (auto circle = host::OpenForRead<host::Circle>(id))
                return std::make_pair(circle->Radius(), circle->ColorIndex());
    return std::nullopt;
}

// Gives each test a new drawing, a route-parts index filled from the sample data and a builder for
// routes and fittings.
class SpecialPartsTest : public NewDrawingTest {
protected:
    void SetUp() override
    {
        // A fatal failure in the base SetUp merely returns from that function; the macro stops
        // this SetUp as well.
        ASSERT_NO_FATAL_FAILURE(NewDrawingTest::SetUp());
        // The setting names the index as the program sees it, and the sample files are copied to
        // the matching folder below Installation().
        UseSettingsText("経路部品索引=C:\\kx\\Parts\\配管部品");
        fs::copy(kSampleIndex, Installation() / "Parts" / "配管部品", fs::copy_options::recursive);
        builder.emplace(Db());
    }
    void TearDown() override
    {
        // The builder holds on to the drawing's database, so it is dropped before the base class
        // tears down.
        builder.reset();
        NewDrawingTest::TearDown();
    }
    host::ObjectId Route(const wchar_t* name,
                         std::vector<std::pair<std::wstring, std::wstring>> attributes)
    {
        // Each piece a block of its own: the name's number is made unique.
        const std::wstring prefix(name);
        // The number in the given name has no effect: RT-001 becomes RT-1 for the first piece, and
        // RTM-001 becomes RTM-2 for the second. Only the part before the dash, which sets the kind
        // of route, is kept.
        return builder->Piece(
            prefix.substr(0, prefix.find(L'-')) + L"-" + std::to_wstring(++m_pieces), {0, 0, 0},
            {1000, 0, 0}, 1, std::move(attributes));
    }
    int m_pieces = 0;

    // Optional because it needs Db(), which is ready after the base SetUp has run.
    std::optional<kxcomn_test::RouteDrawingBuilder> builder;
};

TEST_F(SpecialPartsTest, ASpecialPartBridgesTheTwoHeightsOfTheRoute)
{
    const host::ObjectId route = Route(L"RT-001", {{L"S120", L"50"}, {L"S401", L"0"}});
    host::ObjectId made;
    ASSERT_EQ(PipeComn_InsertSpecialPart(CPipeRoot(), {300, 400, 0}, route, 2000, 3500, L"", &made,
                                         false, nullptr, L"RBS"),
              0);
    ASSERT_FALSE(made.IsNull());
    // S401 takes the first height as text and S304 the difference, 3500 - 2000 = 1500. The empty
    // length argument is what asks for this calculation.
    EXPECT_EQ(Attribute(made, L"S401"), L"2000");
    EXPECT_EQ(Attribute(made, L"S304"), L"1500");
    // The new part takes over the route's link record, so both belong to the same view and line.
    EXPECT_EQ(hostutil::XDataStrings(made, L"KX_LINK"), hostutil::XDataStrings(route, L"KX_LINK"));
    EXPECT_EQ(PipeComn_PgetPartsType(made), 7) << "an RBS part";
    auto reference = host::OpenForRead<host::BlockReference>(made);
    ASSERT_TRUE(reference);
    EXPECT_TRUE(reference->Position().IsEqualTo({300, 400, 0}));
    // Closed before FirstCircle opens the same reference again.
    reference.Close();
    // The single-line drawing of SP.csv, as drawn.
    const auto circle = FirstCircle(made);
    ASSERT_TRUE(circle);
    EXPECT_DOUBLE_EQ(circle->first, 50.0);

    // A given length text is taken as it is.
    ASSERT_EQ(PipeComn_InsertSpecialPart(CPipeRoot(), {0, 0, 0}, route, 1000.25, 3500, L"", &made,
                                         false, L"750", L"RBE"),
              0);
    EXPECT_EQ(Attribute(made, L"S401"), L"1000.25");
    // The difference would be 3500 - 1000.25 = 2499.75; the given text 750 takes its place.
    EXPECT_EQ(Attribute(made, L"S304"), L"750");
}

TEST_F(SpecialPartsTest, OnADoubleLineRouteTheSpecialPartIsScaledToTheRoute)
{
    struct Case {
        const char* name;
        std::vector<std::pair<std::wstring, std::wstring>> attributes;
        double radius;  // of the unit drawing's circle of radius 0.5
    };
    // The unit circle of radius 0.5 is scaled by a diameter. With $P40 that is 60.5, giving 30.25.
    // Without it the size is enlarged by a quarter, 50 x 1.25 = 62.5, giving 31.25.
    const Case cases[] = {
        {"to the outer diameter of the route piece", {{L"S120", L"50"}, {L"$P40", L"60.5"}}, 30.25},
        {"by the size, enlarged", {{L"S120", L"50"}}, 31.25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The prefix RTM makes this a double-line route, where the RT routes of the other tests
        // are single-line.
        const host::ObjectId route = Route(L"RTM-001", c.attributes);
        host::ObjectId made;
        ASSERT_EQ(PipeComn_InsertSpecialPart(CPipeRoot(), {0, 0, 0}, route, 0, 100, L"", &made,
                                             false, nullptr, L"RBS"),
                  0);
        const auto circle = FirstCircle(made);
        ASSERT_TRUE(circle);
        EXPECT_NEAR(circle->first, c.radius, 1e-9);
    }
}

TEST_F(SpecialPartsTest, ASpecialPartJoinsTheRouteGroupWhenAsked)
{
    const host::ObjectId route = Route(L"RT-001", {{L"S120", L"50"}});
    const host::ObjectId group = builder->Group(L"*", {route});
    // Makes sure the route really is in the group first; otherwise the comparison at the end would
    // prove nothing.
    ASSERT_EQ(RuleComn_getGroupID(route, 1), group);
    host::ObjectId made;
    ASSERT_EQ(PipeComn_InsertSpecialPart(CPipeRoot(), {0, 0, 0}, route, 0, 100, L"", &made, true,
                                         nullptr, L"RBS"),
              0);
    // The flag true in the call adds the new part to the route's group; the other tests pass
    // false.
    EXPECT_EQ(RuleComn_getGroupID(made, 1), group);
}

TEST_F(SpecialPartsTest, WithoutIndexFolderSizeOrTableNothingIsMade)
{
    const host::ObjectId sized = Route(L"RT-001", {{L"S120", L"50"}});
    // Without S120 the size comes from SSP1, split at the x: 50x40 gives 50. The text 50 alone has
    // no x and gives no size.
    const host::ObjectId ports = Route(L"RT-002", {{L"SSP1", L"50x40"}});
    const host::ObjectId unsized = Route(L"RT-003", {{L"SSP1", L"50"}});
    host::ObjectId made;
    EXPECT_EQ(PipeComn_InsertSpecialPart(CPipeRoot(), {0, 0, 0}, unsized, 0, 1, L"", &made, false,
                                         nullptr, L"RBS"),
              -1)
        << "no S120 and SSP1 without x";
    EXPECT_EQ(PipeComn_InsertSpecialPart(CPipeRoot(), {0, 0, 0}, ports, 0, 1, L"", &made, false,
                                         nullptr, L"RBS"),
              0)
        << "the first port size";
    // The table stays deleted for the rest of this test, so the call that must succeed has to come
    // before this line.
    fs::remove(Installation() / "Parts" / "配管部品" / "その他部品" / "SP.csv");
    EXPECT_EQ(PipeComn_InsertSpecialPart(CPipeRoot(), {0, 0, 0}, sized, 0, 1, L"", &made, false,
                                         nullptr, L"RBS"),
              -1);
    UseSettingsText("");
    EXPECT_EQ(PipeComn_InsertSpecialPart(CPipeRoot(), {0, 0, 0}, sized, 0, 1, L"", &made, false,
                                         nullptr, L"RBS"),
              -1);
}

TEST(PipeFormatNumber2, TwoDecimalsAtMostAndNoTrailingZeros)
{
    EXPECT_EQ(PipeComn_FormatNumber2(1000.50), L"1000.5");
    EXPECT_EQ(PipeComn_FormatNumber2(1000.00), L"1000");
    EXPECT_EQ(PipeComn_FormatNumber2(1500), L"1500");
    // The third decimal is rounded, not cut off: 12.3456 gives 12.35.
    EXPECT_EQ(PipeComn_FormatNumber2(12.3456), L"12.35");
    EXPECT_EQ(PipeComn_FormatNumber2(-0.5), L"-0.5");
}

// Adds small tables of its own to the special-part set-up, so that the chain from material and
// series to part folder and drawing can be followed by name.
class PartTablesTest : public SpecialPartsTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(SpecialPartsTest::SetUp());
        // A row gives the series, the folder for sizes from the threshold up, the folder for sizes
        // below it, and the threshold 65. The row SHORT ends before the threshold on purpose.
        WriteBytes(SystemDir() / "材質" / "SGP-RB.csv",
                   "SGP|溶接|ねじ込み|65|ねじ込み|溶接\nSHORT|溶接|ねじ込み\n");
        const fs::path index = Installation() / "Parts" / "配管部品";
        // Each folder's table names drawings of that same folder, so the resulting path shows
        // which folder was chosen. SSNM is the single-line drawing and SDNM the double-line one.
        WriteBytes(index / "溶接" / "L.csv", "SSNM|溶接/ELB|6|0|99|0|\nSDNM|溶接/ELBD|6|0|99|0|\n");
        WriteBytes(index / "ねじ込み" / "L.csv",
                   "SSNM|ねじ込み/ELB|6|0|99|0|\nSDNM|ねじ込み/ELBD|6|0|99|0|\n");
        WriteBytes(index / "溶接" / "S.csv", "SSNM|溶接/RED|6|0|99|0|\nSDNM|溶接/REDD|6|0|99|0|\n");
    }
    // The fitting has no attributes, so size, material and series must come from the route part of
    // the request.
    host::ObjectId Fitting() { return builder->PartAt(L"RBL-001", {0, 0, 0}, {}, 1, {}); }
};

TEST_F(PartTablesTest, TheSizeThresholdChoosesThePartFolder)
{
    struct Case {
        const wchar_t* size;
        const wchar_t* folder;
    };
    // The threshold itself belongs to the upper range: 65 gives 溶接 and 64 gives ねじ込み. The size 100
    // shows that sizes compare as numbers, since as text it would sort before 65.
    const Case cases[] = {{L"65", L"溶接"}, {L"64", L"ねじ込み"}, {L"100", L"溶接"}};
    const host::ObjectId fitting = Fitting();
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.size));
        // S040 selects the material's table and S330 the row in it. The series is written sgp here
        // and still finds the row SGP.
        const host::ObjectId route =
            Route(L"RT-001", {{L"S120", c.size}, {L"S040", L"SGP"}, {L"S330", L"sgp"}});
        std::wstring path, nipple;
        host::StringList rows;
        tarvo::pipe::PartTableRequest request;
        request.part = fitting;
        request.routePart = route;
        request.kind = L"L";
        request.nipplePath = &nipple;
        ASSERT_EQ(tarvo::pipe::GetPartTablePath(request, path, rows), 0);
        const std::wstring index = L"C:\\kx\\Parts\\配管部品\\";
        // The drawing name follows the index with the forward slash it has in the table, while the
        // path of Nipple.csv is put together with a backslash.
        EXPECT_EQ(path, index + c.folder + L"/ELB");
        EXPECT_EQ(nipple, index + c.folder + L"\\Nipple.csv");
        // This row is not in the table file: it is added from the requested kind, L.
        EXPECT_NE(std::find(rows.begin(), rows.end(), L"$P03|L|6|0|99|0|"), rows.end());
        EXPECT_EQ(rows.front(), std::wstring(L"SSNM|") + c.folder + L"/ELB|6|0|99|0|");
    }
}

TEST_F(PartTablesTest, WithReducerOffTheStraightTableDrawsTheFixedReducer)
{
    const host::ObjectId fitting = Fitting();
    const host::ObjectId route =
        Route(L"RT-001", {{L"S120", L"80"}, {L"S040", L"SGP"}, {L"S330", L"SGP"}});
    tarvo::pipe::PartTableRequest request;
    request.part = fitting;
    request.routePart = route;
    request.kind = L"S";
    for (const char* reducer : {"OFF", "ON"}) {
        SCOPED_TRACE(reducer);
        UseSettingsText("経路部品索引=C:\\kx\\Parts\\配管部品", std::string("REDUCER=") + reducer);
        std::wstring path;
        host::StringList rows;
        ASSERT_EQ(tarvo::pipe::GetPartTablePath(request, path, rows), 0);
        // With REDUCER=OFF the fixed drawing is taken whatever the table says. With ON the size 80
        // is above 65, so the SSNM row of 溶接 applies.
        EXPECT_EQ(path, std::string(reducer) == "OFF" ? L"C:\\kx\\Parts\\配管部品\\REDUCER/REDUCER"
                                                      : L"C:\\kx\\Parts\\配管部品\\溶接/RED");
    }
    // A double-line route takes SDNM with the suffix.
    const host::ObjectId doubleRoute =
        Route(L"RTM-001", {{L"S120", L"80"}, {L"S040", L"SGP"}, {L"S330", L"SGP"}});
    // The request is used again with a new route and a suffix, and the setting is still ON from
    // the last turn of the loop. The path is the SDNM text 溶接/REDD followed by -01.dxf.
    request.routePart = doubleRoute;
    request.doubleSuffix = L"-01.dxf";
    std::wstring path;
    host::StringList rows;
    ASSERT_EQ(tarvo::pipe::GetPartTablePath(request, path, rows), 0);
    EXPECT_EQ(path, L"C:\\kx\\Parts\\配管部品\\溶接/REDD-01.dxf");
}

TEST_F(PartTablesTest, AMissingTableSeriesOrShortRowFindsNothing)
{
    const host::ObjectId fitting = Fitting();
    struct Case {
        const char* name;
        const wchar_t* material;
        const wchar_t* series;
        const wchar_t* kind;
    };
    // Each case breaks one link of the chain and leaves the others intact: the material's table,
    // the row of the series, the threshold in that row, and the part table of the kind.
    const Case cases[] = {
        {"no fitting index of the material", L"VLP", L"SGP", L"L"},
        {"no row of the series", L"SGP", L"CIP", L"L"},
        {"a row without threshold", L"SGP", L"SHORT", L"L"},
        {"no part table of the kind", L"SGP", L"SGP", L"Q"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const host::ObjectId route =
            Route(L"RT-001", {{L"S120", L"80"}, {L"S040", c.material}, {L"S330", c.series}});
        tarvo::pipe::PartTableRequest request;
        request.part = fitting;
        request.routePart = route;
        request.kind = c.kind;
        std::wstring path;
        host::StringList rows;
        EXPECT_EQ(tarvo::pipe::GetPartTablePath(request, path, rows), -1);
    }
}

TEST_F(PartTablesTest, APartsAttributesAreReloadedFromTheTableOfItsNewSize)
{
    UseSettingsText("経路部品索引=C:\\kx\\Parts\\配管部品", "TSUGITE_CONFIG=ON");
    // The key P:0:y matches the fields P, 0 and y of the part's link record below. Its value lists
    // the folder from the threshold up, the folder below it, and the threshold.
    WriteBytes(SystemDir() / "KxConfig.ini", "[配管詳細]\nP:0:y=溶接,ねじ込み,65\n");
    kxcomn_test::PartSpec spec;
    spec.name = L"RBL-001";
    spec.linkRecord = L"1|P|0|x|y|01|";
    spec.attributes = {{L"SSNM", L"old/ELB"}, {L"SDNM", L"old/ELBD"}, {L"$P03", L"L"},
                       {L"$P01", L"x1"},      {L"S401", L"1200"},     {L"SELV", L"1300"}};
    const host::ObjectId part = builder->Place(spec);

    host::StringList rows;
    tarvo::pipe::ReloadPartAttributes(part, L"50", &rows);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front(), L"SSNM|ねじ込み/ELB|6|0|99|0|") << "50 is below the threshold 65";
    // Values the part already had are carried into the new rows, such as x1 and 1300, while SELD,
    // which it lacked, is added empty.
    for (const wchar_t* item :
         {L"$P01|x1|6|0|99|0|", L"$P03|L|6|0|99|0|", L"SELV|1300|6|0|99|1|", L"SELD||6|0|99|1|"})
        EXPECT_NE(std::find(rows.begin(), rows.end(), item), rows.end()) << host::ToUtf8(item);
    EXPECT_EQ(Attribute(part, L"SSNM"), L"ねじ込み/ELB") << "the part has the new record";

    // The list of rows is optional; with null the part is still updated. The size 65 reaches the
    // threshold, so the drawings change to 溶接.
    tarvo::pipe::ReloadPartAttributes(part, L"65", nullptr);
    EXPECT_EQ(Attribute(part, L"SDNM"), L"溶接/ELBD");
    // The table of the same folder names the part's drawings already: nothing changes.
    rows.clear();
    // The size 80 leads to 溶接 again, where the part already is. The list was cleared before, so an
    // empty list means that nothing was reloaded.
    tarvo::pipe::ReloadPartAttributes(part, L"80", &rows);
    EXPECT_TRUE(rows.empty());
    // Without the part's own folder record nothing changes either.
    UseSettingsText("経路部品索引=C:\\kx\\Parts\\配管部品");
    // These settings leave out TSUGITE_CONFIG. The size 50 would otherwise choose ねじ込み, so the
    // unchanged SDNM shows that no reload took place.
    tarvo::pipe::ReloadPartAttributes(part, L"50", &rows);
    EXPECT_TRUE(rows.empty());
    EXPECT_EQ(Attribute(part, L"SDNM"), L"溶接/ELBD");
}

TEST_F(SpecialPartsTest, SpecialPartParametersComeFromTheirParameterTable)
{
    // The parent folder is made first because fs::copy creates just the last folder of its target.
    fs::create_directories(Installation() / "Parts" / "Paramcsv");
    fs::copy(fs::path(KX_SOURCE_ROOT) / "data" / "Parts" / "Paramcsv" / "その他部品",
             Installation() / "Parts" / "Paramcsv" / "その他部品", fs::copy_options::recursive);
    fs::copy_file(fs::path(KX_SOURCE_ROOT) / "data" / "System" / "SPT.csv",
                  SystemDir() / "SPT.csv");
    struct Case {
        const char* name;
        const wchar_t* size;
        const wchar_t* column;
        double expected;
    };
    // Without a column the one named in SPT.csv is used. When the size has no row or the column is
    // unknown, the size itself comes back as the number: 65 and 50.
    const Case cases[] = {
        {"the column SPT.csv names", L"50", nullptr, 150},
        {"a column asked for", L"80", L"h", 90},
        {"a size without row", L"65", nullptr, 65},
        {"an unknown column", L"50", L"W", 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The folder part of SDNM, その他部品, leads to the parameter table, and SSP1 gives the size to
        // look up.
        const host::ObjectId part = builder->PartAt(
            L"RBS-001", {0, 0, 0}, {}, 1, {{L"SSP1", c.size}, {L"SDNM", L"その他部品\\RBSD"}});
        EXPECT_DOUBLE_EQ(PipeComn_GetSpecialPartParam(CPipeRoot(), part, c.column), c.expected);
    }
    const host::ObjectId other =
        builder->PartAt(L"RBS-002", {0, 0, 0}, {}, 1, {{L"SSP1", L"50"}, {L"SDNM", L"配管/NONE"}});
    // The folder 配管 has no entry to name a column, so the result falls back to the size 50.
    EXPECT_DOUBLE_EQ(PipeComn_GetSpecialPartParam(CPipeRoot(), other, nullptr), 50)
        << "no column for the folder";
}

}  // namespace
}  // namespace tarvo::testing

namespace tarvo::testing {
namespace {

TEST_F(SpecialPartsTest, PortSizesAreTheSizesOfThePartOrOfThePipesAtItsPorts)
{
    host::StringList sizes;
    std::wstring text;
    const host::ObjectId piece = Route(L"RT-001", {{L"S120", L"50"}});
    EXPECT_EQ(PipeComn_GetPortSizes(piece, sizes, &text), 0);
    EXPECT_EQ(sizes, host::StringList{L"50"});
    EXPECT_EQ(text, L"50");
    const host::ObjectId tee =
        builder->PartAt(L"RBT-001", {0, 0, 0}, {}, 1, {{L"SSP1", L"50x40x25"}});
    EXPECT_EQ(PipeComn_GetPortSizes(tee, sizes, nullptr), 0);
    // The list still held 50 from the call before; it is replaced, not added to.
    EXPECT_EQ(sizes, (host::StringList{L"50", L"40", L"25"}));

    // Diameter sizes: the pipes joined at both ports give theirs.
    const host::ObjectId elbow = builder->PartAt(L"RBL-001", {0, 0, 0}, {{0, 0, 0}, {100, 0, 0}}, 1,
                                                 {{L"SSP1", L"Φ9.52xΦ6.35"}});
    const host::ObjectId left =
        builder->Piece(L"RT-101", {-500, 0, 0}, {0, 0, 0}, 1, {{L"$P41", L"9.52"}});
    const host::ObjectId right =
        builder->Piece(L"RT-102", {100, 0, 0}, {600, 0, 0}, 1, {{L"$P41", L"6.35"}});
    // The left pipe ends at the elbow's port (0,0,0) and the right one starts at (100,0,0). The
    // group joins the three, so that each port has its neighbour.
    builder->Group(L"*", {left, elbow, right});
    EXPECT_EQ(PipeComn_GetPortSizes(elbow, sizes, &text), 0);
    EXPECT_EQ(text, L"Φ9.52xΦ6.35");
    // The sizes are the pipes' $P41 values in port order, without the diameter sign, while the
    // text stays as written in SSP1.
    EXPECT_EQ(sizes, (host::StringList{L"9.52", L"6.35"}));

    // Three ports with two neighbours keep their own sizes.
    const host::ObjectId three = builder->PartAt(
        L"RBT-002", {0, 0, 0}, {{0, 0, 0}, {100, 0, 0}, {50, 50, 0}}, 1, {{L"SSP1", L"φ9xφ6xφ4"}});
    // No pipe reaches the third port at (50,50,0), so the neighbours cannot supply all the sizes
    // and SSP1 is split instead, which keeps the sign in front of each number.
    builder->Group(L"*", {left, three, right});
    EXPECT_EQ(PipeComn_GetPortSizes(three, sizes, nullptr), 0);
    EXPECT_EQ(sizes, (host::StringList{L"φ9", L"φ6", L"φ4"}));
}

}  // namespace
}  // namespace tarvo::testing
