// Joint elbows of a route connection: the choice of table or program elbow by the bend angles,
// the program elbow's parameters, the link record by the kind of its source, the elbow made in
// the drawing with its records, and the table elbow from the parts library.
#include "tarvo/pipe/commands/joint_elbow.h"

#include "connect_library_fixture.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/settings.h"

#include "host/base/encoding.h"
#include "host/base/file_cache.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"
#include "host/db/open.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace tarvo::testing::joint_elbow_test {
namespace {

using pipe::JointElbowKind;

TEST(ChooseJointElbow, TableElbowsOnlyWhereTheAnglesAllow)
{
    struct Case {
        const char* what;
        double plan, trueBend;
        bool rMode, rButton;
        JointElbowKind expected;
    };
    const Case cases[] = {
        {"89.9 degrees rounds to a right angle", 89.9, 89.9, false, false, JointElbowKind::Table90},
        {"89.7 degrees is no right angle", 89.7, 89.7, false, false, JointElbowKind::Program},
        {"a bend just above 90 counts as 90 too", 90.1, 90.1, false, false,
         JointElbowKind::Table90},
        {"rounding just above 0 counts as a right angle", 0.05, 30, false, false,
         JointElbowKind::Table90},
        {"a right angle in R mode is a program elbow", 90, 90, true, true, JointElbowKind::Program},
        {"45 degrees with R unchecked", 45, 45, false, false, JointElbowKind::Table45},
        {"45 degrees in R mode with R unchecked", 45, 45, true, false, JointElbowKind::Table45},
        {"44.98 degrees is no 45", 44.98, 44.98, false, false, JointElbowKind::Program},
        {"45 degrees with R checked", 45, 45, false, true, JointElbowKind::Program},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(pipe::ChooseJointElbow(c.plan, c.trueBend, c.rMode, c.rButton), c.expected);
    }
}

TEST(JointElbowParameters, AreTheTwelveItemsInTheGeneratorsOrder)
{
    const host::StringList items = pipe::JointElbowParameters(60.5, 60.5, 100, 30, 7, 12.5, 33);
    const host::StringList expected{
        L"D1:60.500000", L"D2:60.500000", L"L1:0",       L"L2:0",
        L"B:0",          L"R2:100.000000", L"A2:30.000000", L"複線PG:LJD420",
        L"VsNo:7",       L"材質:0",        L"UA:12.500000", L"A2R:33.000000"};
    EXPECT_EQ(items, expected);
}

TEST(JointElbowLink, APieceSourceGainsTheViewFieldAFittingSourceHasItReplaced)
{
    // A piece's record has no view field; a fitting's has it as field 5.
    const std::wstring piece = L"1|配管|給水|SGP|P|CONTINUOUS|0|0|";
    const std::wstring fitting = L"1|配管|給水|SGP|P|01|CONTINUOUS|0|0|";
    const std::wstring fromPiece = pipe::JointElbowLink(piece, 5, true);
    const std::wstring fromFitting = pipe::JointElbowLink(fitting, 5, false);
    EXPECT_EQ(fromPiece, L"1|配管|給水|SGP|P|05|CONTINUOUS|0|0|");
    EXPECT_EQ(fromFitting, L"1|配管|給水|SGP|P|05|CONTINUOUS|0|0|");
    EXPECT_EQ(host::Split(fromPiece, L"|").size(), host::Split(piece, L"|").size() + 1);
    EXPECT_EQ(host::Split(fromFitting, L"|").size(), host::Split(fitting, L"|").size());
    // Too short a record is left as it is.
    EXPECT_EQ(pipe::JointElbowLink(L"1|配管|", 5, true), L"1|配管|");
}

class JointElbowTest : public ConnectLibraryTest {
protected:
    int Make(host::ObjectId route, host::ObjectId& elbow, int view, double plan, double trueBend,
             int rMode)
    {
        return PipeComn_MakeJointElbow(route, elbow, {3000, 0, 0}, view, view, 0, 100, 60.5, 60.5,
                                       0, plan, trueBend, 10, 0, rMode, route, nullptr);
    }
    host::ObjectId Route(const std::wstring& series = L"SGP")
    {
        return Piece({0, 0, 0}, {3000, 0, 0}, L"2500", series);
    }
};

TEST_F(JointElbowTest, AProgramElbowCarriesItsParametersAndRecords)
{
    const host::ObjectId route = Route();
    host::ObjectId elbow;
    ASSERT_EQ(Make(route, elbow, 7, 30, 33, 1), 0);
    ASSERT_FALSE(elbow.IsNull());
    EXPECT_TRUE(BlockName(elbow).starts_with(L"RBL")) << host::ToUtf8(BlockName(elbow));
    const auto parts = ProgParts(elbow);
    ASSERT_TRUE(parts) << "the generator's parameters stay on the definition";
    ASSERT_GE(parts->size(), 7u);
    EXPECT_EQ((*parts)[0], L"D1:60.500000");
    EXPECT_EQ((*parts)[5], L"R2:100.000000");
    EXPECT_EQ((*parts)[6], L"A2:30.000000");
    // The route piece's link record gains the view as field 5.
    const host::StringList routeLink = Records(route, L"KX_LINK");
    const host::StringList elbowLink = Records(elbow, L"KX_LINK");
    ASSERT_FALSE(routeLink.empty());
    ASSERT_EQ(elbowLink.size(), 1u);
    const host::StringList fields = host::Split(elbowLink[0], L"|");
    EXPECT_EQ(fields.size(), host::Split(routeLink[0], L"|").size() + 1);
    ASSERT_GT(fields.size(), 5u);
    EXPECT_EQ(fields[5], L"07");
    CAttributeData attributes;
    EXPECT_EQ(attributes.GetValueAttID(elbow, L"PROG"), L"1");
    EXPECT_EQ(attributes.GetValueAttID(elbow, L"$P01"), L"1.0");
    EXPECT_EQ(attributes.GetValueAttID(elbow, L"$P03"), L"L");
    EXPECT_EQ(attributes.GetValueAttID(elbow, L"SSP1"), L"50x50");
    EXPECT_EQ(attributes.GetValueAttID(elbow, L"S401"), L"2500");
}

// The drawing's entities of code layer "1" moved to the double-line layer "2".
void MoveSingleLineMembersToDoubleLine(const fs::path& drawing)
{
    std::ifstream in(drawing, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    in.close();
    std::string out, line, previous;
    bool inEntities = false;
    std::istringstream lines(text.str());
    while (std::getline(lines, line)) {
        const bool cr = !line.empty() && line.back() == '\r';
        std::string bare = cr ? line.substr(0, line.size() - 1) : line;
        if (bare == "ENTITIES")
            inEntities = true;
        if (inEntities && previous == "  8" && bare == "1")
            bare = "2";
        previous = bare;
        out += bare + (cr ? "\r\n" : "\n");
    }
    std::ofstream(drawing, std::ios::binary | std::ios::trunc) << out;
    host::ClearFileCache();
}

TEST_F(JointElbowTest, ATableElbowDrawnOnlyInDoubleLineIsFlaggedAndTakesTheRouteLineWeight)
{
    const host::ObjectId route = Route();
    host::ObjectId plain;
    ASSERT_EQ(Make(route, plain, 1, 89.9, 89.9, 0), 0);
    MoveSingleLineMembersToDoubleLine(Installation() / "Parts" / "配管部品" / "単線" / "L-01.dxf");
    const host::LineWeight routeWeight = gblComn_lineWeight;
    gblComn_lineWeight = host::LineWeight::W050;
    host::ObjectId detail;
    const int made = Make(route, detail, 1, 89.9, 89.9, 0);
    gblComn_lineWeight = routeWeight;
    ASSERT_EQ(made, 0);
    ASSERT_TRUE(BlockName(detail).starts_with(L"RBL9")) << "still the table elbow";
    const struct {
        host::ObjectId elbow;
        wchar_t flag;
        bool routeLineWeight;
    } cases[] = {{plain, L'0', false}, {detail, L'1', true}};
    for (const auto& c : cases) {
        const host::StringList link = Records(c.elbow, L"KX_LINK");
        ASSERT_EQ(link.size(), 1u);
        ASSERT_GE(link[0].size(), 2u);
        EXPECT_EQ(link[0].back(), L'|');
        EXPECT_EQ(link[0][link[0].size() - 2], c.flag) << host::ToUtf8(link[0]);
        auto entity = host::OpenForRead<host::Entity>(c.elbow);
        ASSERT_TRUE(entity);
        EXPECT_EQ(entity->GetLineWeight() == host::LineWeight::W050, c.routeLineWeight);
    }
}

TEST_F(JointElbowTest, ARightAngleWithROffIsTheTableElbowFromTheLibrary)
{
    const host::ObjectId route = Route();
    host::StringList links, rows;
    std::wstring stem;
    ASSERT_EQ(PipeComn_ReadElbowRecords(route, 1, L"L", links, rows, nullptr, &stem), 0);
    EXPECT_EQ(stem, L"C:\\kx\\Parts\\配管部品\\単線/L");
    host::ObjectId elbow;
    ASSERT_EQ(Make(route, elbow, 1, 89.9, 89.9, 0), 0);
    ASSERT_FALSE(elbow.IsNull());
    EXPECT_TRUE(BlockName(elbow).starts_with(L"RBL9")) << host::ToUtf8(BlockName(elbow));
    EXPECT_FALSE(ProgParts(elbow)) << "a table elbow is no program part";
    CAttributeData attributes;
    EXPECT_EQ(attributes.GetValueAttID(elbow, L"$P03"), L"L");
    EXPECT_EQ(attributes.GetValueAttID(elbow, L"PROG"), L"");
    // 89.7 degrees is drawn by the generator instead.
    host::ObjectId bent;
    ASSERT_EQ(Make(route, bent, 1, 89.7, 89.7, 0), 0);
    EXPECT_TRUE(ProgParts(bent));
}

TEST_F(JointElbowTest, AMaterialWithoutTheClassRowGetsAProgramElbow)
{
    const host::ObjectId route = Route(L"NOSUCH");
    host::ObjectId elbow;
    ASSERT_EQ(Make(route, elbow, 1, 90, 90, 0), 0);
    ASSERT_FALSE(elbow.IsNull());
    EXPECT_TRUE(ProgParts(elbow)) << "no table elbow without the class row";
}


// The piping spec "S9" whose elbow entry (class 1) for the sizes 15 to 100 names the table
// `elbowTable` under the route-part index, and that table itself unless told otherwise.
class JointElbowSpecTest : public JointElbowTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(JointElbowTest::SetUp());
        // The spec table's reader takes the standard-parts folder from the main settings file.
        KxComn_SetIniFile(L"QZMEAEEEE2017.ini");
    }
    void TearDown() override
    {
        KxComn_SetIniFile(nullptr);
        JointElbowTest::TearDown();
    }
    void WriteSpec(const std::wstring& elbowEntry, const std::wstring& range = L"15-100")
    {
        fs::create_directories(SystemDir() / "スペック");
        const std::wstring text = L"[0-001]\nFROMTO=15-100\nMATERIAL=SGP\nNAME=白管\n"
                                  L"[1-001]\nFROMTO=" + range + L"\nMATERIAL=" + elbowEntry +
                                  L"\nNAME=エルボ\n";
        WriteBytes(SystemDir() / "スペック" / "S9.spec",
                   host::Encode(text, host::TextEncoding::Cp932).value());
        host::ClearFileCache();
    }
    // The spec's elbow table: the single-line L drawing and a maker item of its own.
    void WriteSpecTable()
    {
        const std::wstring text = L"SPEC-L|配管部品|SSNM|単線/L|1|0|1|0|\n"
                                  L"SPEC-L|配管部品|S401||6|1|3|0|\n"
                                  L"SPEC-L|配管部品|SSP1||1|1|5|0|\n"
                                  L"SPEC-L|配管部品|SPMK|KX-SPEC|1|1|6|0|\n";
        WriteBytes(Installation() / "Parts" / "配管部品" / "SPEC-L.csv",
                   host::Encode(text, host::TextEncoding::Cp932).value());
        host::ClearFileCache();
    }
    host::ObjectId SpecRoute(const std::wstring& spec)
    {
        return builder->PieceWith({0, 0, 0}, {3000, 0, 0}, L"RT-001",
                                  {{L"S401", L"2500"},
                                   {L"S330", L"SGP"},
                                   {L"$P40", L"60.5"},
                                   {L"SSPC", spec}});
    }
    // The value of the item of id among attribute rows; empty when none.
    static std::wstring Value(const host::StringList& rows, const wchar_t* id)
    {
        const std::wstring key = std::wstring(id) + L"|";
        for (const std::wstring& row : rows)
            if (row.starts_with(key))
                return row.substr(key.size(), row.find(L'|', key.size()) - key.size());
        return {};
    }
};

TEST_F(JointElbowSpecTest, TheRoutesSpecNamesTheElbowTableWhenTheSpecSwitchIsOn)
{
    WriteSpec(L"SGP,SPEC-L");
    WriteSpecTable();
    struct Case {
        const char* what;
        bool specSwitch;
        const wchar_t* spec;
        const wchar_t* table;  // the $P03 the records name
    } cases[] = {
        {"switch on, the route's spec", true, L"S9", L"SPEC-L"},
        {"switch off", false, L"S9", L"L"},
        {"no spec on the route", true, L"-", L"L"},
        {"an empty spec", true, L"", L"L"},
        {"a spec without a file", true, L"S8", L"L"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        connectReads.specSwitch = c.specSwitch;
        const host::ObjectId route = SpecRoute(c.spec);
        host::StringList links, rows;
        std::wstring stem;
        ASSERT_EQ(PipeComn_ReadElbowRecords(route, 1, L"L", links, rows, nullptr, &stem), 0);
        EXPECT_EQ(Value(rows, L"$P03"), c.table);
        const bool fromSpec = std::wstring(c.table) == L"SPEC-L";
        EXPECT_EQ(Value(rows, L"SPMK"), fromSpec ? L"KX-SPEC" : L"");
        EXPECT_EQ(Value(rows, L"SSP1"), L"50x50");
        EXPECT_EQ(Value(rows, L"S401"), L"2500");
        EXPECT_EQ(Value(rows, L"PROG"), L"") << "no entity: no program mark";
        EXPECT_EQ(stem, L"C:\\kx\\Parts\\配管部品\\単線/L");
        // The spec's records put the view in after a route piece's fields; the material's
        // table replaces field 5.
        const host::StringList routeLink = Records(route, L"KX_LINK");
        ASSERT_EQ(links.size(), 1u);
        ASSERT_FALSE(routeLink.empty());
        EXPECT_EQ(links[0], pipe::JointElbowLink(routeLink[0], 1, fromSpec));
    }
}

TEST_F(JointElbowSpecTest, TableAndProgramElbowsTakeTheSpecsTableRecords)
{
    WriteSpec(L"SPEC-L");
    WriteSpecTable();
    connectReads.specSwitch = true;
    const host::ObjectId route = SpecRoute(L"S9");
    host::ObjectId table, program;
    ASSERT_EQ(Make(route, table, 1, 89.9, 89.9, 0), 0);
    ASSERT_EQ(Make(route, program, 7, 30, 33, 1), 0);
    EXPECT_TRUE(BlockName(table).starts_with(L"RBL9")) << host::ToUtf8(BlockName(table));
    EXPECT_FALSE(ProgParts(table));
    EXPECT_TRUE(ProgParts(program));
    CAttributeData attributes;
    const host::StringList routeLink = Records(route, L"KX_LINK");
    ASSERT_FALSE(routeLink.empty());
    const struct {
        host::ObjectId elbow;
        int view;
        const wchar_t* prog;
    } cases[] = {{table, 1, L""}, {program, 7, L"1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.view);
        EXPECT_EQ(attributes.GetValueAttID(c.elbow, L"$P03"), L"SPEC-L");
        EXPECT_EQ(attributes.GetValueAttID(c.elbow, L"SPMK"), L"KX-SPEC");
        EXPECT_EQ(attributes.GetValueAttID(c.elbow, L"SSP1"), L"50x50");
        EXPECT_EQ(attributes.GetValueAttID(c.elbow, L"PROG"), c.prog);
        EXPECT_EQ(Records(c.elbow, L"KX_LINK"),
                  host::StringList{pipe::JointElbowLink(routeLink[0], c.view, true)});
    }
}

TEST_F(JointElbowSpecTest, AProgramElbowTakesTheRoutesSpecAndTheSizeSourcesLink)
{
    WriteSpec(L"SPEC-L");
    WriteSpecTable();
    connectReads.specSwitch = true;
    const host::ObjectId route = SpecRoute(L"S9");
    // The size source: a piece of the same size without a spec of its own.
    const host::ObjectId source = SpecRoute(L"-");
    host::ObjectId elbow;
    ASSERT_EQ(PipeComn_MakeJointElbow(route, elbow, {3000, 0, 0}, 7, 7, 0, 100, 60.5, 60.5, 0, 30,
                                      33, 10, 0, 1, source, nullptr),
              0);
    CAttributeData attributes;
    EXPECT_EQ(attributes.GetValueAttID(elbow, L"$P03"), L"SPEC-L");
    EXPECT_EQ(attributes.GetValueAttID(elbow, L"PROG"), L"1");
    const host::StringList sourceLink = Records(source, L"KX_LINK");
    ASSERT_FALSE(sourceLink.empty());
    EXPECT_EQ(Records(elbow, L"KX_LINK"),
              host::StringList{pipe::JointElbowLink(sourceLink[0], 7, true)});
    // A route without a spec gives the material's table, whatever the size source says.
    host::ObjectId plain;
    ASSERT_EQ(PipeComn_MakeJointElbow(source, plain, {3000, 0, 0}, 7, 7, 0, 100, 60.5, 60.5, 0,
                                      30, 33, 10, 0, 1, route, nullptr),
              0);
    EXPECT_EQ(attributes.GetValueAttID(plain, L"$P03"), L"L");
}

TEST_F(JointElbowSpecTest, ASpecTableThatGivesNoRecordsGivesNone)
{
    WriteSpec(L"SGP,NO-SUCH-L");
    connectReads.specSwitch = true;
    const host::ObjectId route = SpecRoute(L"S9");
    host::StringList links, rows;
    EXPECT_EQ(PipeComn_ReadElbowRecords(route, 1, L"L", links, rows, nullptr), -1);
    EXPECT_TRUE(links.empty());
    EXPECT_TRUE(rows.empty());
    // The right angle falls back to a program elbow, which the spec's table gives no records.
    host::ObjectId elbow;
    ASSERT_EQ(Make(route, elbow, 1, 89.9, 89.9, 0), 0);
    EXPECT_TRUE(ProgParts(elbow));
    EXPECT_TRUE(Records(elbow, L"KX_ATTR").empty());
    // A size outside the entry's range asks the material's table again.
    WriteSpec(L"SGP,NO-SUCH-L", L"65-");
    ASSERT_EQ(PipeComn_ReadElbowRecords(route, 1, L"L", links, rows, nullptr), 0);
    EXPECT_EQ(Value(rows, L"$P03"), L"L");
}

}  // namespace
}  // namespace tarvo::testing::joint_elbow_test
