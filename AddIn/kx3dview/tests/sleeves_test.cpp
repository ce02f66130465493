// Sleeve solids from their attributes: round and rectangular sections, directions, heights above
// GL, the separator of S120, and sizes that give no solid.
#include "AddIn/kx3dview/document/sleeves.h"

#include "AddIn/kx3dview/app/startup.h"
#include "AddIn/kx3dview/settings/env3d.h"
#include "AddIn/kx3dview/tables/sleeve_tables.h"

#include "host/base/paths.h"
#include "host/base/result.h"

#include "host/db/entities/opaque_entity.h"
#include "host/solid/solid_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

namespace kx3d {
namespace {

// Checks sleeves at three levels: the section read from the size text, the solid built from the
// four texts of size, length, direction and height, and the size table looked up on disk. The
// solid tests need no drawing, since MakeSleeveSolid takes its insertion point and the GL height
// as arguments. The table test writes its own settings and CSV, and catches the log through a sink
// to see how a bad row is reported.
constexpr double kSleevePi = 3.14159265358979323846;

void ExpectBox(const host::Extents3d& box, host::Point3d low, host::Point3d high, double tolerance)
{
    EXPECT_NEAR(box.Min().x, low.x, tolerance);
    EXPECT_NEAR(box.Min().y, low.y, tolerance);
    EXPECT_NEAR(box.Min().z, low.z, tolerance);
    EXPECT_NEAR(box.Max().x, high.x, tolerance);
    EXPECT_NEAR(box.Max().y, high.y, tolerance);
    EXPECT_NEAR(box.Max().z, high.z, tolerance);
}

TEST(Sleeves, ARoundSleeveIsAHorizontalCylinderOfTheSizeAsRadius)
{
    // The size 150 is the radius, not the diameter. The axis is at z 2500, giving 2350 to 2650,
    // and the length 300 is centred on the point, so it also reaches 150 each way and the box is a
    // cube of side 300.
    auto solid = MakeSleeveSolid({L"150", L"300", L"0", L"2500"}, {1000, 2000, 0}, 0.0);
    ASSERT_NE(solid, nullptr);
    ASSERT_NE(solid->Model(), nullptr);
    ExpectBox(solid->Model()->GetExtents(), {850, 1850, 2350}, {1150, 2150, 2650}, 1e-6);
    // The volume's tolerance is relative, a thousandth of the expected value, unlike the absolute
    // one of the box.
    EXPECT_NEAR(solid->Model()->Volume(), kSleevePi * 150 * 150 * 300, 1e-3 * kSleevePi * 150 * 150 * 300);
}

TEST(Sleeves, ARectangularSleeveTurnsWithItsDirection)
{
    // The third text is the direction in radians, here a quarter turn; at 0 the length of 300
    // would lie along x.
    auto solid = MakeSleeveSolid({L"200x100", L"300", L"1.5707963267948966", L"1000"}, {0, 0, 0},
                                 500.0);
    ASSERT_NE(solid, nullptr);
    // 300 along y, 200 along x, 100 high, its middle at GL 500 + 1000.
    ExpectBox(solid->Model()->GetExtents(), {-100, -150, 1450}, {100, 150, 1550}, 1e-6);
    EXPECT_NEAR(solid->Model()->Volume(), 200.0 * 100 * 300, 1e-6);
}

TEST(Sleeves, OnlyALowerCaseXSeparates)
{
    struct Case {
        const wchar_t* size;
        bool round;
        double radius, width, height;
    };
    // With a capital X the text is read as the single number 200 and makes a round section. A
    // width of 0 also falls back to round, with the second number as radius: 0x80 gives radius 80.
    const Case cases[] = {
        {L"150", true, 150, 0, 0},
        {L"200x100", false, 0, 200, 100},
        {L"200X100", true, 200, 0, 0},
        {L"0x80", true, 80, 0, 80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(std::wstring(c.size)));
        const SleeveSection section = SleeveSectionOf(c.size);
        EXPECT_EQ(section.round, c.round);
        EXPECT_DOUBLE_EQ(section.radius, c.radius);
        // A round section is checked by its radius alone; width and height count only for a
        // rectangular one.
        if (!c.round) {
            EXPECT_DOUBLE_EQ(section.width, c.width);
            EXPECT_DOUBLE_EQ(section.height, c.height);
        }
    }
}

// No solid comes from a length of 0, an empty size or a second size of 0. The last differs from
// 0x80 above, where the first number is 0 and a round section results.
TEST(Sleeves, SizesThatGiveNoSolidMakeNone)
{
    EXPECT_EQ(MakeSleeveSolid({L"150", L"0", L"0", L"0"}, {}, 0.0), nullptr);
    EXPECT_EQ(MakeSleeveSolid({L"", L"300", L"0", L"0"}, {}, 0.0), nullptr);
    EXPECT_EQ(MakeSleeveSolid({L"200x0", L"300", L"0", L"0"}, {}, 0.0), nullptr);
}

host::StringList& SleeveLogLines()
{
    // The sink is a plain function without state of its own, so the lines are kept in a static
    // that outlives a test; a test clears it before use.
    static host::StringList lines;
    return lines;
}
void KeepSleeveLogLine(const std::wstring& line)
{
    SleeveLogLines().push_back(line);
}

TEST(SleeveTables, AShortRowIsNamedByFileAndLineAndSkipped)
{
    namespace fs = std::filesystem;
    ResetProcessState();
    const fs::path root = fs::path(KX_TEST_OUTPUT_DIR) / "sleeve-short-row";
    fs::remove_all(root);
    fs::create_directories(root / "System" / "干渉チェック");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the lookup reads it.
    std::ofstream(root / "System" / "干渉チェック" / "ダクトスリーブサイズ.csv")
        << "# kind|material|shape|insulation|first|second|note\n"
           "SA|亜鉛鉄板|KAKU\n"
           "SA|亜鉛鉄板|KAKU|GW25|50|0|ok\n";
    std::ofstream(root / "main.ini") << "[環境設定]\nｼｽﾃﾑ=" << (root / "System").string() << "\n";
    Env().settingsFile = host::PathToText(root / "main.ini");
    SleeveLogLines().clear();
    host::SetLogSink(&KeepSleeveLogLine);
    double first = -1, second = -1;
    const bool found = FindDuctSleeveSize(L"SA", L"亜鉛鉄板", L"KAKU", L"GW25", first, second);
    // The sink is removed before the first check that can leave the test early, so it never stays
    // installed after a failure.
    host::SetLogSink(nullptr);
    EXPECT_TRUE(found);
    EXPECT_DOUBLE_EQ(first, 50);
    ASSERT_EQ(SleeveLogLines().size(), 1u);
    EXPECT_NE(SleeveLogLines()[0].find(L"ダクトスリーブサイズ.csv:2:"), std::wstring::npos)
        << host::ToUtf8(SleeveLogLines()[0]);
    ResetProcessState();
}

}  // namespace
}  // namespace kx3d
