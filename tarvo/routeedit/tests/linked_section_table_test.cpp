// The linked-section tables of the system folder: exact and nearest rows, the 45-degree retry,
// rows cut short, the route-parts table of the nozzle-plane mode and the kept rows, read again
// when the file changes.
#include "tarvo/routeedit/section/linked_section_table.h"

#include "tarvo/app/tests/tarvo_fixture.h"
#include "tarvo/routeedit/section/pipe_section_state.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>

namespace tarvo::testing {
namespace {

constexpr char kTwoAngles[] = "GV|0|0|03|0|1\nGV|90|0|05|90|1\n";

class LinkedSectionTableTest : public TarvoTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(TarvoTest::SetUp());
        UseSettingsText("");
    }
    // A new table, its kept rows forgotten: two writes within the file system's time step
    // could leave the modification time as it was.
    void UseTable(const std::string& rows, const char* name = "断面連動.csv")
    {
        WriteBytes(SystemDir() / fs::u8path(name), rows);
        section::ForgetLinkedSectionRows();
    }
    struct Found {
        int result;
        std::wstring suffix;
        double rotation;
    };
    static Found Lookup(double angle, const wchar_t* key = L"GV", const wchar_t* nearest = L"",
                        bool retry45 = true, int flag = 0, int kind = 1)
    {
        Found found{0, L"untouched", -1.0};
        found.result = LookupSectionDrawing({}, angle, key, flag, kind, found.suffix,
                                            found.rotation, nearest, retry45);
        return found;
    }
};

TEST_F(LinkedSectionTableTest, ExactRowsAnswerByKeyAngleFlagAndKind)
{
    UseTable(std::string(kTwoAngles) + "PUMP-A|0|0|03|0|0\nGV|0|1|09|45|1\n");
    struct Case {
        double angle;
        const wchar_t* key;
        int flag, kind;
        int result;
        const wchar_t* suffix;
        double rotation;
    };
    const Case cases[] = {
        {0, L"GV", 0, 1, 0, L"03", 0},
        {90, L"gv", 0, 1, 0, L"05", 90},
        {0, L"pump-a", 0, 0, 0, L"03", 0},
        {0, L"GV", 1, 1, 0, L"09", 45},
        {0, L"PUMP-A", 0, 1, -1, L"untouched", -1},
        {45, L"GV", 0, 1, -1, L"untouched", -1},
        {0, L"GV", 2, 1, -1, L"untouched", -1},
    };
    for (const Case& c : cases) {
        const Found found = Lookup(c.angle, c.key, L"", false, c.flag, c.kind);
        EXPECT_EQ(found.result, c.result) << c.key << " " << c.angle;
        EXPECT_EQ(found.suffix, c.suffix) << c.key << " " << c.angle;
        EXPECT_DOUBLE_EQ(found.rotation, c.rotation) << c.key << " " << c.angle;
    }
}

TEST_F(LinkedSectionTableTest, TheNearestAngleIsTakenOnlyWhenTheNearestTextIsOne)
{
    UseTable(kTwoAngles);
    const Found nearest = Lookup(89.5, L"GV", L"1");
    EXPECT_EQ(nearest.result, 0);
    EXPECT_EQ(nearest.suffix, L"05");
    EXPECT_DOUBLE_EQ(nearest.rotation, 90.0);
    EXPECT_EQ(Lookup(89.5, L"GV", L"").result, -1);
    EXPECT_EQ(Lookup(89.5, L"GV", L"0").result, -1);
}

TEST_F(LinkedSectionTableTest, TheFortyFiveDegreeRetryRunsWhenTheSecOptionHoldsLe)
{
    UseTable(kTwoAngles);
    UseSettingsText("", "SEC=ALE");
    const Found retried = Lookup(89.5);
    EXPECT_EQ(retried.result, 0);
    EXPECT_EQ(retried.suffix, L"05");
    EXPECT_EQ(Lookup(89.5, L"GV", L"", false).result, -1);
    // 350 is nearest to 360, read as 0.
    EXPECT_EQ(Lookup(350).suffix, L"03");
    // 30 retries at 45 only, where no row is.
    EXPECT_EQ(Lookup(30).result, -1);
    UseSettingsText("", "SEC=ON");
    EXPECT_EQ(Lookup(89.5).result, -1);
}

TEST_F(LinkedSectionTableTest, OfTwoEquallyNearRowsTheEarlierWins)
{
    UseTable("GV|80|0|A|1|1\nGV|100|0|B|2|1\nGV|90.0001|0|C|3|0\n");
    EXPECT_EQ(Lookup(90, L"GV", L"1").suffix, L"A");
    UseTable("GV|100|0|B|2|1\nGV|80|0|A|1|1\n");
    EXPECT_EQ(Lookup(90, L"GV", L"1").suffix, L"B");
}

TEST_F(LinkedSectionTableTest, RowsOfFiveFieldsNeverMatch)
{
    UseTable("GV|0|0|03|0\nGV|0|0|03\nEND\nGV|0|0|07|0|1\n");
    EXPECT_EQ(Lookup(0).result, -1);
    EXPECT_EQ(Lookup(0, L"GV", L"1").result, -1);
}

TEST_F(LinkedSectionTableTest, NoSystemFolderOrNoTableFindsNothing)
{
    WriteBytes(Root() / "Windows" / "QZMEAEEEE2017.ini", "[環境設定]\n標準部品=C:\\kx\\Parts\n");
    UseTable(kTwoAngles);
    EXPECT_EQ(Lookup(0).suffix, L"untouched");
    EXPECT_EQ(Lookup(0).result, -1);

    UseSettingsText("");
    fs::remove(SystemDir() / "断面連動.csv");
    EXPECT_EQ(Lookup(0).result, -1);
    UseTable(kTwoAngles);
    EXPECT_EQ(Lookup(0).result, 0);
}

TEST_F(LinkedSectionTableTest, RowsAreKeptAndReadAgainWhenTheFileChanges)
{
    UseTable(kTwoAngles);
    const int before = section::LinkedSectionReadCount();
    EXPECT_EQ(Lookup(0).suffix, L"03");
    EXPECT_EQ(Lookup(90).suffix, L"05");
    EXPECT_EQ(section::LinkedSectionReadCount(), before + 1);

    const fs::path table = SystemDir() / "断面連動.csv";
    const auto written = fs::last_write_time(table);
    WriteBytes(table, "GV|0|0|07|0|1\n");
    fs::last_write_time(table, written + std::chrono::seconds(5));
    EXPECT_EQ(Lookup(0).suffix, L"07");
    EXPECT_EQ(Lookup(90).result, -1);
    EXPECT_EQ(section::LinkedSectionReadCount(), before + 2);
}

TEST_F(LinkedSectionTableTest, TheNozzlePlaneModeReadsTheRoutePartsTable)
{
    UseTable(kTwoAngles);
    UseTable("GV|0|0|11|0|1\n", "断面連動経路部品.csv");
    EXPECT_EQ(Lookup(0).suffix, L"03");
    section::PipeSections().nozzleMode = true;
    EXPECT_EQ(Lookup(0).suffix, L"11");
    section::PipeSections().nozzleMode = false;
    EXPECT_EQ(Lookup(0).suffix, L"03");
}

}  // namespace
}  // namespace tarvo::testing
