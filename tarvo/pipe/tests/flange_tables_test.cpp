// Gasket and flange tables of flanged connections: which connection types are flanged, the
// per-type and spec tables, and the spec-adjusted copies written only into a private folder of
// one call, never over an existing file.
#include "tarvo/pipe/commands/flange_tables.h"

#include "connect_library_fixture.h"

#include "host/base/encoding.h"
#include "host/base/paths.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace tarvo::testing::flange_tables_test {
namespace {

class FlangeTablesTest : public ConnectLibraryTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ConnectLibraryTest::SetUp());
        const fs::path members = SystemDir() / "経路部品" / "配管部材";
        fs::create_directories(members);
        WriteBytes(members / "FLANGE-RF.csv", "FLG-RF\n");
        WriteBytes(members / "GASKET-RF.csv", "GSK-RF\n");
        WriteBytes(members / "FLGSPEC.csv", "FLG-RF\n");
        WriteBytes(Index() / "FLG-RF.csv",
                   "# flange\nS401|2500|6|1|99|1|\nSMAT|SS400|1|1|5|0|\nSHRT|x|1\nEND\n");
        WriteBytes(Index() / "GSK-RF.csv", "S401|2500|6|1|99|1|\n");
    }
    fs::path Index() const { return Installation() / "Parts" / "配管部品"; }
    host::ObjectId Part(const std::wstring& ctyp, const std::wstring& cgkt = L"")
    {
        pipe::testing::Attributes attributes{{L"S401", L"2500"}, {L"CTYP", ctyp}};
        if (!cgkt.empty())
            attributes.push_back({L"CGKT", cgkt});
        return builder->Fitting(L"RBRD", {50, 0, 0}, {{0, 0, 0}, {100, 0, 0}}, L"01", attributes);
    }
    static std::string Read(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
};

TEST_F(FlangeTablesTest, FlangedTypesAreTheThreeFacingsWithoutCtypCsvElseItsFields)
{
    struct Case {
        const wchar_t* type;
        bool withoutList, withList;
    };
    const Case cases[] = {
        {L"RF", true, true},  {L"FF", true, false}, {L"RTJ", true, true}, {L"rf", false, false},
        {L"XX", false, true}, {L"-", false, false}, {L"", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.type));
        EXPECT_EQ(PipeComn_IsFlangedConnType(c.type), c.withoutList);
    }
    WriteBytes(SystemDir() / "CTYP.csv", "RF|RTJ\nXX\n");
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.type));
        EXPECT_EQ(PipeComn_IsFlangedConnType(c.type), c.withList);
    }
}

TEST_F(FlangeTablesTest, ThePerTypeTablesGiveTheFlangeAndTheGasket)
{
    const pipe::SpecPartEntries none;
    std::wstring flange, gasket;
    const host::ObjectId rf = Part(L"RF");
    EXPECT_TRUE(PipeComn_FindFlangeTable(rf, none, flange, nullptr, nullptr));
    EXPECT_EQ(flange, L"FLG-RF.csv");
    EXPECT_TRUE(PipeComn_FindGasketTable(rf, none, gasket, nullptr, nullptr));
    EXPECT_EQ(gasket, L"GSK-RF.csv");
    // CGKT "1": a flange without a gasket.
    const host::ObjectId noGasket = Part(L"RF", L"1");
    EXPECT_TRUE(PipeComn_FindFlangeTable(noGasket, none, flange, nullptr, nullptr));
    EXPECT_FALSE(PipeComn_FindGasketTable(noGasket, none, gasket, nullptr, nullptr));
    // "-": neither.
    const host::ObjectId plain = Part(L"-");
    EXPECT_FALSE(PipeComn_FindFlangeTable(plain, none, flange, nullptr, nullptr));
    // A flanged type without a per-type table, or whose part table is missing: not found.
    const std::wstring ff = L"FF";
    EXPECT_FALSE(PipeComn_FindFlangeTable(plain, none, flange, &ff, nullptr));
    fs::remove(Index() / "FLG-RF.csv");
    EXPECT_FALSE(PipeComn_FindFlangeTable(rf, none, flange, nullptr, nullptr));
}

TEST_F(FlangeTablesTest, ASpecEntryGivesACopyInAPrivateFolderThatGoesWithTheCall)
{
    // Something of another call in the temporary folder stays.
    const fs::path other = host::TempFolder() / "keep.csv";
    WriteBytes(other, "mine\n");
    pipe::SpecPartEntries spec;
    spec.materials = {L"A,NOSUCH", L"SS,FLGSPEC"};
    spec.names = {L"FLANGE", L"flange"};
    spec.pairs = {{}, {L"SMAT", L"SUS304,extra", L"SHRT", L"y"}};
    fs::path copyPath;
    {
        pipe::SpecCopyFolder folder;
        std::wstring table;
        ASSERT_TRUE(PipeComn_FindSpecPartTable(L"FLANGE", spec, table, &folder));
        copyPath = host::ToPath(table);
        ASSERT_TRUE(fs::exists(copyPath)) << host::ToUtf8(table);
        EXPECT_EQ(copyPath.filename().string(), "FLG-RF&1.csv");
        EXPECT_EQ(copyPath.parent_path().parent_path(), host::TempFolder());
        // The key's fourth field takes the value's first comma field; comments are dropped; a
        // keyed line too short to have a fourth field is written as it was.
        EXPECT_EQ(Read(copyPath),
                  "S401|2500|6|1|99|1|\nSMAT|SS400|1|SUS304|5|0|\nSHRT|x|1\nEND\n");
    }
    EXPECT_FALSE(fs::exists(copyPath));
    EXPECT_FALSE(fs::exists(copyPath.parent_path())) << "the call's folder is deleted";
    EXPECT_EQ(Read(other), "mine\n");
}

TEST_F(FlangeTablesTest, ACopyIsRefusedWhenEveryNumberedNameIsTaken)
{
    pipe::SpecCopyFolder folder;
    const auto path = folder.Path();
    ASSERT_TRUE(path);
    for (int n = 1; n <= 9999; ++n)
        std::ofstream(*path / ("FLG-RF&" + std::to_string(n) + ".csv")) << "taken";
    std::wstring copy;
    const std::wstring table = host::PathToText(Index() / "FLG-RF.csv");
    EXPECT_FALSE(PipeComn_MakeSpecTableCopy(table, copy, {L"SMAT", L"SUS"}, &folder));
    EXPECT_TRUE(copy.empty());
    EXPECT_FALSE(fs::exists(*path / "FLG-RF.csv")) << "nothing written in place of a number";
    EXPECT_EQ(Read(*path / "FLG-RF&1.csv"), "taken");
    // With an empty key list there is nothing to adjust: no copy either.
    pipe::SpecCopyFolder fresh;
    EXPECT_FALSE(PipeComn_MakeSpecTableCopy(table, copy, {}, &fresh));
}

TEST_F(FlangeTablesTest, TheEquipmentLookUpHandsTheGasketThenTheFlange)
{
    const host::ObjectId pipe = Piece({0, 0, 0}, {3000, 0, 0}, L"2500");
    host::StringList tables;
    EXPECT_TRUE(PipeComn_GetFlangeGasketTables(tables, pipe, L"RF"));
    EXPECT_EQ(tables, (host::StringList{L"GSK-RF.csv", L"FLG-RF.csv"}));
    tables.clear();
    EXPECT_TRUE(PipeComn_GetFlangeGasketTables(tables, pipe, L"RF|1"));
    EXPECT_EQ(tables, host::StringList{L"FLG-RF.csv"});
    tables.clear();
    EXPECT_TRUE(PipeComn_GetFlangeGasketTables(tables, pipe, L"-"));
    EXPECT_TRUE(tables.empty());
}

TEST_F(FlangeTablesTest, TheCompositeListNamesEachKindWithAGasketBetweenFlangedParts)
{
    const fs::path members = SystemDir() / "経路部品" / "配管部材";
    WriteBytes(members / "FLANGE.csv", "FLG-RF\n");
    WriteBytes(members / "CHECK.csv", "CHK-10K\n");
    WriteBytes(Index() / "FLG-RF.csv", "S401|2500|6|1|99|1|\nCTYP|RF|1|1|5|0|\n");
    WriteBytes(Index() / "CHK-10K.csv", "S401|2500|6|1|99|1|\nCTYP|-|1|1|5|0|\n");
    const host::ObjectId pipe = Piece({0, 0, 0}, {1000, 0, 0}, L"2500");
    host::StringList tables;
    pipe::PartsCompositeListPath().clear();
    ASSERT_TRUE(PipeComn_WritePartsCompositeList({L"FLANGE", L"VALVE", L"CHECK", L"FLANGE"},
                                                 pipe, &tables));
    const fs::path list = SystemDir() / "部品複合図.csv";
    // A flanged part is followed by its gasket, the last part by none; a kind without a member
    // table is named as it is; a part whose CTYP is not flanged gets no gasket.
    EXPECT_EQ(Read(list), "FLG-RF\nGSK-RF\nVALVE\nCHK-10K\nFLG-RF\n");
    EXPECT_EQ(tables.size(), 3u);
    EXPECT_FALSE(pipe::PartsCompositeListPath().empty());
    EXPECT_FALSE(PipeComn_WritePartsCompositeList({}, pipe, nullptr)) << "nothing to write";
}

TEST_F(FlangeTablesTest, TheSampleDataGivesTheRaisedFaceFlangeAndGasketAndTheSpecsFlange)
{
    const fs::path data = fs::path(KX_SOURCE_ROOT) / "data";
    const auto overwrite = fs::copy_options::recursive | fs::copy_options::overwrite_existing;
    fs::copy(data / "System" / "経路部品", SystemDir() / "経路部品", overwrite);
    fs::copy(data / "System" / "スペック", SystemDir() / "スペック", overwrite);
    fs::copy_file(data / "System" / "CTYP.csv", SystemDir() / "CTYP.csv",
                  fs::copy_options::overwrite_existing);
    for (const char* table : {"FLG-RF.csv", "GSK-RF.csv"})
        fs::copy_file(data / "Parts" / "経路部品" / "配管部品" / table, Index() / table,
                      fs::copy_options::overwrite_existing);
    EXPECT_TRUE(PipeComn_IsFlangedConnType(L"RTJ"));
    EXPECT_FALSE(PipeComn_IsFlangedConnType(L"XX"));
    const pipe::SpecPartEntries none;
    std::wstring flange, gasket;
    const host::ObjectId rf = Part(L"RF");
    EXPECT_TRUE(PipeComn_FindFlangeTable(rf, none, flange, nullptr, nullptr));
    EXPECT_EQ(flange, L"FLG-RF.csv");
    EXPECT_TRUE(PipeComn_FindGasketTable(rf, none, gasket, nullptr, nullptr));
    EXPECT_EQ(gasket, L"GSK-RF.csv");
    const pipe::SpecPartEntries spec = pipe::ReadSpecPartEntries(L"給水", 50);
    std::wstring table;
    ASSERT_TRUE(PipeComn_FindSpecPartTable(L"FLANGE", spec, table, nullptr));
    EXPECT_EQ(table, L"FLG-RF.csv");
    EXPECT_FALSE(PipeComn_FindSpecPartTable(
        L"FLANGE", pipe::ReadSpecPartEntries(L"給水", 80), table, nullptr))
        << "outside the entry's sizes";
}

}  // namespace
}  // namespace tarvo::testing::flange_tables_test
