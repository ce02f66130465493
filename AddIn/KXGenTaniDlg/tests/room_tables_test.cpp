// The room tables of the unit-rate bar: building uses, room uses listed once, unit-rate rows of
// a room use, and a building use that would lead out of the tables' folder.
#include "gentani_test_support.h"

#include "AddIn/KXGenTaniDlg/bar/room_tables.h"

#include "host/base/paths.h"
#include "host/base/profile.h"

#include <fstream>

namespace {

using namespace gentani_test;

class RoomTables : public DrawingTest {
protected:
    void SetUp() override
    {
        DrawingTest::SetUp();
        const fs::path system = Folder() / "System";
        const fs::path tables = system / "計算データ" / "室別諸元表（原単位表）";
        fs::create_directories(tables);
        // Five lines but four usable rows, as "lone" has no second field. Rows 03 and 04 carry
        // path characters; they are listed like the others and refused only when their table is to
        // be opened.
        std::ofstream(tables / "用途項目テーブル.csv")
            << "01|事務所\n02|学校\n03|..\\outside\n04|a/b\nlone\n";
        // 事務室 stands in three rows and 会議室 in one. The last row ends after six fields and so lacks
        // the part path in field 6.
        std::ofstream(tables / "事務所.csv")
            << "A1|事務室|k|p1|10|s|機器\\照明\\LT-A\n"
               "A1|会議室|k|p2|*5|s|機器\\照明\\LT-A\n"
               "A1|事務室|k|p3|0|s|機器\\照明\\LT-B\n"
               "A1|事務室|k|p4|0|s\n";
        // A table beside the folder that a building use must not reach.
        std::ofstream(system / "計算データ" / "outside.csv") << "X|外|k|p|1|s|機器\\X\n";
        const fs::path ini = Folder() / "Main.ini";
        ASSERT_TRUE(host::WriteProfileString(ini, L"環境設定", L"ｼｽﾃﾑ", host::PathToText(system)));
        gentani::MainSettingsFile() = host::PathToText(ini);
    }
};

TEST_F(RoomTables, BuildingUsesAreColumnOneOfRowsWithTwoFields)
{
    host::StringList codes, uses;
    EXPECT_EQ(gentani::ReadBuildingUses(codes, uses), 4);
    EXPECT_EQ(codes, (host::StringList{L"01", L"02", L"03", L"04"}));
    EXPECT_EQ(uses[0], L"事務所");
    EXPECT_EQ(uses[1], L"学校");
    gentani::MainSettingsFile().clear();
    // The lists still hold the four rows of the first call, so this also shows that they are
    // cleared when no settings file is known.
    EXPECT_EQ(gentani::ReadBuildingUses(codes, uses), 0);
    EXPECT_TRUE(uses.empty());
}

TEST_F(RoomTables, RoomUsesAreListedOnceAndTheirRowsAllTaken)
{
    host::StringList codes, roomUses;
    EXPECT_EQ(gentani::ReadRoomUses(L"事務所", codes, roomUses), 2);
    EXPECT_EQ(roomUses, (host::StringList{L"事務室", L"会議室"}));
    std::vector<gentani::UnitRateRow> rows;
    EXPECT_EQ(gentani::ReadUnitRateRows(L"事務所", L"事務室", rows), 2);  // the short row skipped
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0][4], L"10");
    EXPECT_EQ(rows[1][6], L"機器\\照明\\LT-B");
}

TEST_F(RoomTables, MissingOrUnsafeTablesGiveNoRoomUses)
{
    // 学校 is a listed use without a table. "..\\outside" would hit the existing outside.csv if it
    // were joined to the folder, and its row 外 would then show up below.
    for (const wchar_t* use : {L"学校", L"..\\outside", L"a/b", L"..", L""}) {
        SCOPED_TRACE(use);
        host::StringList codes, roomUses;
        EXPECT_EQ(gentani::ReadRoomUses(use, codes, roomUses), 0);
        EXPECT_TRUE(roomUses.empty());
        // Starts with one empty row, so an empty result proves that the list was cleared.
        std::vector<gentani::UnitRateRow> rows{{}};
        EXPECT_EQ(gentani::ReadUnitRateRows(use, L"外", rows), 0);
        EXPECT_TRUE(rows.empty());
    }
}

}  // namespace
