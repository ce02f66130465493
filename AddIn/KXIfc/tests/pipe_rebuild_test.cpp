// Imported pipe objects rebuilt by the real main plug-in: the part table found through the
// material codes (own row, wildcard row, long "A" rows), the property-list walk, and the
// straight pipe piece made between two points with a size.
#include "AddIn/KXIfc/rebuild/pipe_rebuild.h"

#include "AddIn/KXIfc/tests/pipe_rebuild_fixture.h"

#include "AddIn/KXIfc/values/piece_data.h"

#include "kxcomn/data/data_warnings.h"

#include "host/base/encoding.h"
#include "host/base/paths.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

namespace {

using host::StringList;
using ifc_pipe_fixture::IfcPipeRebuild;
using ifc_pipe_fixture::PipeObject;

// The straight pipe test reads these coordinates back: S304 "2000" is the distance between the
// points along x, and S401 "2800" is the z they share. A change here needs the same change there.
const StringList kTwoPoints{L"connecting_point_1", L"0,0,2800", L"connecting_point_2",
                            L"2000,0,2800"};
const StringList kSize50{L"nominal_outer_size_1", L"50"};

// Resolving writes its result into the record, so each case reads a fresh record from its own
// codes and then looks at both partTable and material. The return value alone would not show which
// row was taken.
TEST_F(IfcPipeRebuild, MaterialCodesChooseThePartTable)
{
    kxifc::PipeMaterialRows table =
        kxifc::ReadPipeMaterialRows(kxifc::ImportMaterialTablePath());
    // Stops the test at once, because without rows the cases below would say nothing about how a
    // row is chosen.
    ASSERT_FALSE(table.rows.empty());
    struct Case {
        const char* what;
        const wchar_t *large, *middle, *small;
        bool known;
        const wchar_t* partTable;
        const wchar_t* material;
    };
    // The A1 row names 給水\鋼管, and the last folder is repeated as the file name: 給水\鋼管\鋼管.csv. The
    // A2 row already spells out all three parts, so only .csv is added, and with no field 8 the
    // material is SGP. The A3 row points at 給水\無い, which has no file, so the A* row supplies the
    // table. A4 does match wildcard rows, but these are reached only through an own row, so the
    // part table stays empty while the material still reads SGP.
    const Case cases[] = {
        {"an A row of nine fields: the long table and field 8", L"A1", L"M1", L"S1", true,
         L"給水\\鋼管\\鋼管.csv", L"VU"},
        {"an A row of seven fields: field 7 and SGP", L"A2", L"M2", L"S2", true,
         L"給水\\鋼管\\鋼管.csv", L"SGP"},
        {"own row's file missing: the wildcard row of A*", L"A3", L"M3", L"S3", true,
         L"給水\\鋼管\\鋼管.csv", L"SGP"},
        {"no own row: nothing, whatever wildcard rows exist", L"A4", L"M4", L"S4", false, L"",
         L"SGP"},
    };
    for (const Case& c : cases) {
        kxifc::PipeRecord record =
            kxifc::ReadPipeRecord(PipeObject(c.large, c.middle, c.small, kTwoPoints, kSize50));
        EXPECT_EQ(kxifc::ResolvePipePartTable(table, record), c.known) << c.what;
        EXPECT_EQ(record.partTable, c.partTable) << c.what;
        EXPECT_EQ(record.material, c.material) << c.what;
    }
    // The missing table's row names its own material; the wildcard row's replaces it.
    kxifc::PipeRecord vp = kxifc::ReadPipeRecord(PipeObject(L"A3", L"M3", L"S3", {}, {}));
    // The record has neither points nor sizes here: the three codes alone are enough to choose the
    // table.
    ASSERT_TRUE(kxifc::ResolvePipePartTable(table, vp));
    EXPECT_EQ(vp.material, L"SGP");
}

TEST_F(IfcPipeRebuild, PropertyListsAreWalkedByTheirThreeSets)
{
    // Set and property names are matched without regard to case, as "pset_be-bridge_common" and
    // "Data_Class" show. Connection point 2 stands before point 1 on purpose, to tell list order
    // from number order.
    const kxifc::PipeRecord record = kxifc::ReadPipeRecord(
        {L"pset_be-bridge_common", L"setting_basis_point", L"1,2,3", L"tarvo_basis_point",
         L"4,5,6", L"connecting_point_2", L"9,9,9", L"connecting_point_1", L"1,1", L"Data_Class",
         L"P", L"Pset_BE-Bridge_PipeCommon", L"nominal_outer_size_1", L"50",
         L"nominal_outer_size_2", L"0", L"nominal_outer_size_3", L"25",
         L"Pset_BE-Bridge_FlexibleSegment", L"x", L"cp", L"1,2,3;4,5;7,8,9"});
    EXPECT_EQ(record.dataClass, L"P");
    EXPECT_TRUE(record.basisPoint.IsEqualTo({4, 5, 6})) << "the later basis point wins";
    ASSERT_EQ(record.connectPoints.size(), 2u);
    EXPECT_TRUE(record.connectPoints[0].IsEqualTo({9, 9, 9})) << "in list order";
    // The malformed "1,1" keeps its place as the origin instead of being dropped, so the count of
    // connection points is still two.
    EXPECT_TRUE(record.connectPoints[1].IsEqualTo({0, 0, 0})) << "two fields make no point";
    // The size of 0 is left out of the text instead of giving "50x0x25".
    EXPECT_EQ(kxifc::PipeSizeText(record.nominalSizes), L"50x25");
    // The text is split at the semicolons and "4,5" is dropped, so 7,8,9 moves up to index 1. A
    // malformed connection point, by contrast, keeps its place.
    ASSERT_EQ(record.flexiblePoints.size(), 2u);
    EXPECT_TRUE(record.flexiblePoints[1].IsEqualTo({7, 8, 9}));
}

TEST_F(IfcPipeRebuild, StraightPipesNeedTwoPointsAndASize)
{
    kxifc::PipeMaterialRows table;  // read on first use
    struct Case {
        const char* what;
        StringList list;
        bool made;
    };
    // The failing cases each lack one need of a straight pipe: a size, a second point, an own row
    // for the codes, or the data class P. The A1 codes of "no size" and "one point" do make a pipe
    // in the second case, so the codes cannot be the cause there.
    const Case cases[] = {
        {"two points and a size", PipeObject(L"A2", L"M2", L"S2", kTwoPoints, kSize50), true},
        {"the material of field 8", PipeObject(L"A1", L"M1", L"S1", kTwoPoints,
                                                 {L"nominal_outer_size_1", L"100"}),
         true},
        {"the wildcard row's table", PipeObject(L"A3", L"M3", L"S3", kTwoPoints, kSize50), true},
        {"no size", PipeObject(L"A1", L"M1", L"S1", kTwoPoints, {}), false},
        {"one point", PipeObject(L"A1", L"M1", L"S1", {L"connecting_point_1", L"0,0,2800"},
                                 kSize50),
         false},
        {"codes without a row", PipeObject(L"A4", L"M4", L"S4", kTwoPoints, kSize50), false},
        {"no data class P", {L"Pset_BE-Bridge_Common", L"data_class", L"K"}, false},
    };
    for (const Case& c : cases) {
        const host::ObjectId id = kxifc::MakePipe(c.list, table);
        EXPECT_EQ(!id.IsNull(), c.made) << c.what;
        // A null id has no piece whose attributes could be read.
        if (id.IsNull())
            continue;
        EXPECT_EQ(kxifc::RouteKind(id), 1) << c.what;
        EXPECT_EQ(kxifc::PieceKind(id), 1) << c.what;
        EXPECT_EQ(kxifc::AttrText(id, L"S304"), L"2000") << c.what;
        EXPECT_EQ(kxifc::AttrText(id, L"S401"), L"2800") << c.what;
        EXPECT_FALSE(kxifc::AttrText(id, L"S120").empty()) << c.what;
    }
    // The table was handed over empty, so its rows can only have come from the MakePipe calls,
    // which share it by reference.
    EXPECT_FALSE(table.rows.empty()) << "the table is kept for the run";
}

TEST_F(IfcPipeRebuild, CodesWithoutARowAreSaidOnceWithTheTable)
{
    kxifc::PipeMaterialRows table;  // read on first use
    // The A4 codes are also used by the straight pipe test. A warning remembered from there, or a
    // line left in the transcript, could change the count below.
    kxcomn::ResetDataWarnings();
    host::Transcript::Get().Clear();
    // Both calls must fail alike. Only the warning is held back the second time, not the null
    // result.
    for (int twice = 0; twice < 2; ++twice)
        EXPECT_TRUE(
            kxifc::MakePipe(PipeObject(L"A4", L"M4", L"S4", kTwoPoints, kSize50), table).IsNull());
    std::size_t said = 0;
    for (const std::wstring& line : host::Transcript::Get().Lines())
        if (line.find(L": no row holds the material codes A4|M4|S4 of an imported pipe") !=
            std::wstring::npos) {
            ++said;
            // The path is looked up after the calls, since the table is filled during the first of
            // them.
            EXPECT_NE(line.find(host::SplitPath(table.path).baseName), std::wstring::npos)
                << host::ToUtf8(line);
        }
    EXPECT_EQ(said, 1u);
}

TEST_F(IfcPipeRebuild, CodesOfPartsPlacePipePartsAndEquipment)
{
    kxifc::PipeMaterialRows table;
    // A "B" code: a pipe part of its table at the basis point, placed by its legs (a right turn:
    // view 1, whose drawing the sample refrigerant elbow has).
    const host::ObjectId elbow = kxifc::MakePipe(
        PipeObject(L"B1", L"M1", L"S1",
                   {L"setting_basis_point", L"1000,0,2800", L"connecting_point_1", L"0,0,2800",
                    L"connecting_point_2", L"1000,-1000,2800"},
                   {L"nominal_outer_size_1", L"15.88", L"nominal_outer_size_2", L"15.88"}),
        table);
    // The first leg comes from (0,0) to the basis point (1000,0) and the second goes on to
    // (1000,-1000): travel along +x that turns to -y, hence the right turn. All three points lie
    // at z 2800, which is why the rise is expected to be empty.
    ASSERT_FALSE(elbow.IsNull());
    EXPECT_EQ(kxifc::RouteKind(elbow), 1);
    // Equal sizes are both written, not folded into one.
    EXPECT_EQ(kxifc::AttrText(elbow, L"SSP1"), L"15.88x15.88");
    EXPECT_TRUE(kxifc::AttrText(elbow, L"$3UA").empty()) << "a level elbow has no rise";
    // A "C" code whose table begins with "*": an equipment part of the standard parts.
    const host::ObjectId unit = kxifc::MakePipe(
        PipeObject(L"C1", L"M1", L"S1", {L"setting_basis_point", L"3000,3000,0"}, {}), table);
    // Equipment needs only the basis point. With no size and no connection points, the same list
    // under an "A" code would make no pipe.
    ASSERT_FALSE(unit.IsNull());
    EXPECT_EQ(kxifc::RouteKind(unit), 0);
}

}  // namespace
