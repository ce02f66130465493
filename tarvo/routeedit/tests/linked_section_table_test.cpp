// The linked-section tables of the system folder: exact and nearest rows, the 45-degree retry,
// rows cut short, the route-parts table of the nozzle-plane mode and the kept rows, read again
// when the file changes.
#include "tarvo/pipe/common/linked_section_table.h"

#include "tarvo/pipe/common/prog_parts_record.h"
#include "tarvo/app/tests/hide_fixture.h"
#include "tarvo/app/tests/tarvo_fixture.h"
#include "tarvo/common/routines/pipe_root.h"
#include "tarvo/pipe/common/pipe_section_state.h"

#include "host/db/dictionary.h"
#include "host/db/group.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <numbers>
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
    UseTable(std::string(kTwoAngles) + "PUMP-A|0|0|03|0|0\nGV|0|1|09|45|1\nVALVE-X|0|0|03|0\n");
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
        {0, L"VALVE-X", 0, 0, -1, L"untouched", -1},  // a row of five fields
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

TEST_F(LinkedSectionTableTest, TheShippedTablesAnswerTheSampleParts)
{
    for (const char* name : {"断面連動.csv", "断面連動経路部品.csv"})
        fs::copy_file(fs::path(KX_SOURCE_ROOT) / "data" / "System" / fs::u8path(name),
                      SystemDir() / fs::u8path(name), fs::copy_options::overwrite_existing);
    section::ForgetLinkedSectionRows();
    const Found gate = Lookup(0);
    EXPECT_EQ(gate.result, 0);
    EXPECT_EQ(gate.suffix, L"03");
    const Found side = Lookup(90);
    EXPECT_EQ(side.suffix, L"05");
    EXPECT_DOUBLE_EQ(side.rotation, 90.0);
    const Found pump = Lookup(0, L"PUMP-A", L"", false, 0, 0);
    EXPECT_EQ(pump.result, 0);
    EXPECT_EQ(pump.suffix, L"03");
    const int reads = section::LinkedSectionReadCount();
    section::PipeSections().nozzleMode = true;
    const Found nozzle = Lookup(90);
    section::PipeSections().nozzleMode = false;
    EXPECT_EQ(nozzle.suffix, L"05");
    EXPECT_EQ(section::LinkedSectionReadCount(), reads + 1);
    EXPECT_EQ(Lookup(0, L"PUMP-A", L"", false, 0, 0).result, 0);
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

// A pipe piece from (0,0) to (6000,0) at 2500 with the slope given, and parts on it.
class SlopedSectionTableTest : public HideDrawingTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(HideDrawingTest::SetUp());
        UseSettingsText("");
        WriteBytes(SystemDir() / "断面連動.csv",
                   "GV|0|0|03|10|1\nGV|90|0|03|170|1\nGV|180|0|03|90|1\nEL|0|0|03|0|4\n"
                   "EL|90|0|05|0|4\n");
        section::ForgetLinkedSectionRows();
    }
    host::ObjectId Route(const wchar_t* slope)
    {
        HidePartSpec spec;
        spec.lines = {{{0, 0, 0}, {6000, 0, 0}}};
        spec.connects = {{0, 0, 0}, {6000, 0, 0}};
        spec.lengths = {{0, 0, 0}, {6000, 0, 0}};
        spec.attributes = {{L"S401", L"2500"}, {L"S402", slope}};
        return Part(spec);
    }
    host::ObjectId PartOn(const host::Point3d& at,
                          std::vector<std::pair<std::wstring, std::wstring>> attributes = {})
    {
        HidePartSpec spec;
        spec.name = L"RT-V";
        spec.at = at;
        spec.lines = {{at, at + host::Vector3d(10, 0, 0)}};
        spec.attributes = std::move(attributes);
        return Part(spec);
    }
    // The route's slope direction from its first end to its second in the (x, height) plane.
    static double SlopeDeg(host::ObjectId route)
    {
        double h0 = 0.0, h1 = 0.0;
        EXPECT_EQ(CPipeRoot{}.GetSlopeHeight(route, {0, 0, 0}, h0, nullptr), 0u);
        EXPECT_EQ(CPipeRoot{}.GetSlopeHeight(route, {6000, 0, 0}, h1, nullptr), 0u);
        EXPECT_NE(h0, h1);
        return std::atan2(h1 - h0, 6000.0) * 180.0 / std::numbers::pi;
    }
    struct Found {
        int result = 0;
        std::wstring suffix;
        double rotation = -1.0;
    };
    static Found Lookup(host::ObjectId part, host::ObjectId route, double angle,
                        const wchar_t* key = L"GV", int kind = 1, const wchar_t* nearest = L"")
    {
        Found found;
        found.result = LookupSectionDrawing(part, angle, key, 0, kind, found.suffix, found.rotation,
                                            nearest, false, route);
        return found;
    }
};

TEST_F(SlopedSectionTableTest, ExactRowsTurnWithTheSlopeOfTheirRoute)
{
    const host::ObjectId route = Route(L"0.1");
    const host::ObjectId part = PartOn({3000, 0, 0});
    const double q = SlopeDeg(route);
    ASSERT_GT(q, 0.0);
    EXPECT_NEAR(Lookup(part, route, 0).rotation, q, 1e-9);
    EXPECT_NEAR(Lookup(part, route, 90).rotation, q + 180.0, 1e-9);
    // A square rotation, a 3D angle of the part's own, no route, a flat route or a nearest row
    // keep the table's rotation.
    EXPECT_DOUBLE_EQ(Lookup(part, route, 180).rotation, 90.0);
    EXPECT_DOUBLE_EQ(Lookup(PartOn({3000, 0, 0}, {{L"$3UA", L"30"}}), route, 0).rotation, 10.0);
    EXPECT_DOUBLE_EQ(Lookup(part, {}, 0).rotation, 10.0);
    EXPECT_DOUBLE_EQ(Lookup(part, Route(L"0"), 0).rotation, 10.0);
    EXPECT_DOUBLE_EQ(Lookup(part, Route(L"-1"), 0).rotation, 10.0);
    EXPECT_DOUBLE_EQ(Lookup(part, route, 5, L"GV", 1, L"1").rotation, 10.0);
}

TEST_F(SlopedSectionTableTest, AKindFourPartOnASlopeTakesTheSlopedDrawingAwayFromItsNearerEnd)
{
    const host::ObjectId route = Route(L"0.1");
    const double q = SlopeDeg(route);
    const Found nearFirst = Lookup(PartOn({500, 0, 0}), route, 0, L"EL", 4);
    EXPECT_EQ(nearFirst.suffix, L"04");
    EXPECT_NEAR(nearFirst.rotation, q, 1e-9);
    const Found nearSecond = Lookup(PartOn({5500, 0, 0}), route, 0, L"EL", 4);
    EXPECT_EQ(nearSecond.suffix, L"04");
    EXPECT_NEAR(nearSecond.rotation, q + 180.0, 1e-9);
    const Found flat = Lookup(PartOn({500, 0, 0}), Route(L"0"), 0, L"EL", 4);
    EXPECT_EQ(flat.suffix, L"03");
    EXPECT_DOUBLE_EQ(flat.rotation, 0.0);
    const Found otherView = Lookup(PartOn({500, 0, 0}), route, 90, L"EL", 4);
    EXPECT_EQ(otherView.suffix, L"05");
    EXPECT_DOUBLE_EQ(otherView.rotation, 0.0);
}

TEST_F(SlopedSectionTableTest, ProgrammedElbowsRetryOnceAtTheNearestRightAngle)
{
    const auto elbow = [&](const wchar_t* code) {
        const host::ObjectId part = PartOn({3000, 0, 0});
        host::ObjectId block;
        if (auto reference = host::OpenForRead<host::BlockReference>(part))
            block = reference->BlockRecordId();
        EXPECT_EQ(hostutil::WriteXDataStrings(block, L"KX_PROG_PARTS", {L"A2:90", code}),
                  hostutil::XDataWrite::Written);
        return part;
    };
    const host::ObjectId x = elbow(L"複線PG:LJD420X1");
    const host::ObjectId y = elbow(L"複線PG:LJD420Y");
    const host::ObjectId other = elbow(L"複線PG:LJD110");

    EXPECT_EQ(Lookup(x, {}, 80).result, -1);
    UseSettingsText("", "RCONNECT=ON");
    const Found square = Lookup(x, {}, 80);
    EXPECT_EQ(square.result, 0);
    EXPECT_DOUBLE_EQ(square.rotation, 170.0);
    EXPECT_DOUBLE_EQ(Lookup(y, {}, 350).rotation, 10.0);
    EXPECT_EQ(Lookup(other, {}, 80).result, -1);
    EXPECT_EQ(Lookup(PartOn({3000, 0, 0}), {}, 80).result, -1);
    // No row for the key: the one retry finds nothing either.
    EXPECT_EQ(Lookup(x, {}, 80, L"NONE").result, -1);
    UseSettingsText("", "RCONNECT=OFF");
    EXPECT_EQ(Lookup(x, {}, 80).result, -1);
}

TEST_F(SlopedSectionTableTest, AnElbowBetweenASlopedAndAFlatPieceGetsItsSlopeElement)
{
    WriteBytes(SystemDir() / "断面連動.csv", "EL2|0|0|09|30|1\nEL2|90|0|01|30|1\n");
    section::ForgetLinkedSectionRows();
    UseSettingsText("", "RCONNECT=ON");
    const host::ObjectId sloped = Route(L"0.1");
    HidePartSpec flatSpec;
    flatSpec.lines = {{{6000, 0, 0}, {9000, 0, 0}}};
    flatSpec.connects = {{6000, 0, 0}, {9000, 0, 0}};
    flatSpec.lengths = {{6000, 0, 0}, {9000, 0, 0}};
    flatSpec.attributes = {{L"S401", L"2800"}, {L"S402", L"0"}};
    const host::ObjectId flat = Part(flatSpec);
    HidePartSpec elbowSpec;
    elbowSpec.name = L"RT-E";
    elbowSpec.at = {6000, 0, 0};
    elbowSpec.lines = {{{5990, 0, 0}, {6010, 0, 0}}};
    elbowSpec.connects = {{6000, 0, 0}, {6000, 0, 0}};
    const host::ObjectId elbow = Part(elbowSpec);
    host::ObjectId block;
    if (auto reference = host::OpenForRead<host::BlockReference>(elbow))
        block = reference->BlockRecordId();
    ASSERT_EQ(hostutil::WriteXDataStrings(block, L"KX_PROG_PARTS",
                                          {L"複線PG:LJD420X", L"SA:12", L"A2:45"}),
              hostutil::XDataWrite::Written);
    {
        auto groups = host::OpenForWrite<host::Dictionary>(Db().GroupDictionaryId());
        ASSERT_TRUE(groups);
        auto added = groups->SetAt(L"*", std::make_unique<host::Group>(L"", false));
        ASSERT_TRUE(added);
        auto group = host::OpenForWrite<host::Group>(*added);
        ASSERT_TRUE(group);
        for (host::ObjectId member : {flat, elbow, sloped})
            ASSERT_EQ(group->Append(member), host::Status::Ok);
    }
    const Found level = Lookup(elbow, {}, 0, L"EL2");
    EXPECT_EQ(level.result, 0);
    EXPECT_DOUBLE_EQ(level.rotation, 30.0);
    host::StringList record;
    ASSERT_EQ(KxceComn_ReadProgPartsOfRef(elbow, record), 0);
    EXPECT_EQ(record, (host::StringList{L"複線PG:LJD420X", L"A2:45", L"SA:0.000000"}));

    const Found side = Lookup(elbow, {}, 90, L"EL2");
    EXPECT_NEAR(side.rotation, SlopeDeg(sloped), 1e-9);
    ASSERT_EQ(KxceComn_ReadProgPartsOfRef(elbow, record), 0);
    EXPECT_EQ(record, (host::StringList{L"複線PG:LJD420X", L"A2:45", L"SA:90"}));
}

}  // namespace
}  // namespace tarvo::testing
