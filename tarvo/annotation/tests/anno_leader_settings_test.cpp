// The size leaders' settings in KxConfig.ini, the arrow tables, the half-arrow blocks and the
// snapping of leader directions to the angle step.
#include "anno_placement_fixture.h"
#include "tarvo/annotation/leader_settings.h"

#include "host/db/entities/line.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

namespace annotation = tarvo::annotation;

// The leader settings are shared by the whole process, so every test starts from the defaults and
// leaves them behind.
class LeaderSettingsTest : public AnnoPlacementTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(AnnoPlacementTest::SetUp());
        annotation::Leader() = {};
    }
    void TearDown() override
    {
        annotation::Leader() = {};
        AnnoPlacementTest::TearDown();
    }
};

TEST_F(LeaderSettingsTest, MissingKeysGiveTheDefaults)
{
    // All five values differ from the defaults, so a load that left a missing key's value alone
    // would fail here. Loading writes every field, whether its key exists or not.
    annotation::Leader() = {1, 9.0, 4, 3.0, 45.0};
    LoadLeaderSettings();
    const annotation::LeaderSettings& s = annotation::Leader();
    EXPECT_EQ(s.arrangement, 0);
    EXPECT_DOUBLE_EQ(s.spacing, 4.0);
    EXPECT_EQ(s.arrowType, 0);
    EXPECT_DOUBLE_EQ(s.arrowSize, 1.0);
    EXPECT_DOUBLE_EQ(s.correction, 30.0);
}

TEST_F(LeaderSettingsTest, SavedSettingsReadBackAndKeepTheFileFormats)
{
    // Only two of the five keys are present, and in a different order from the struct, so keys are
    // found by name.
    WriteBytes(SystemDir() / "KxConfig.ini", "[引出注記]\n補正角度=15\n注記並び=1\n");
    LoadLeaderSettings();
    EXPECT_DOUBLE_EQ(annotation::Leader().correction, 15.0);
    EXPECT_EQ(annotation::Leader().arrangement, 1);

    // Arrangement and correction differ from what the file already holds, so saving has to replace
    // those two lines and add the other three.
    annotation::Leader() = {0, 2.5, 3, 1.5, 22.5};
    SaveLeaderSettings();
    // The raw bytes are searched, which pins the key names and the number format: 2.5 is written
    // without trailing zeros. The names match only if the file is written in the encoding of these
    // literals.
    const std::string file = ReadBytes(SystemDir() / "KxConfig.ini");
    for (const char* line : {"注記並び=0", "引出線間隔=2.5", "矢印タイプ=3", "矢印サイズ=1.5",
                             "補正角度=22.5"})
        EXPECT_NE(file.find(line), std::string::npos) << line;
    // Back to the defaults first, so the 3 and the 2.5 below can only come from the file.
    annotation::Leader() = {};
    LoadLeaderSettings();
    EXPECT_EQ(annotation::Leader().arrowType, 3);
    EXPECT_DOUBLE_EQ(annotation::Leader().spacing, 2.5);
}

TEST_F(LeaderSettingsTest, ArrowTypesGiveTheirCodesAndMarkBlocks)
{
    struct Row {
        int type;
        int codeOff, codeOn;
        const wchar_t* markOff;
        const wchar_t* markOn;  // first segment at 0 degrees
    };
    // The switch inserts the half arrow at type 3 and moves the later types up by one: _Oblique is
    // type 3 when it is off and type 4 when it is on. A type past the end of the current list is
    // treated as type 0, so 5 gives _Dot without the half arrow but _None with it.
    const Row rows[] = {
        {0, 1, 1, L"_Dot", L"_Dot"},          {1, 4, 4, L"_Origin", L"_Origin"},
        {2, 8, 8, L"_Open30", L"_Open30"},    {3, 12, 18, L"_Oblique", L"_KX_Open30HM"},
        {4, 11, 12, L"_None", L"_Oblique"},   {5, 1, 11, L"_Dot", L"_None"},
        {9, 1, 1, L"_Dot", L"_Dot"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.type);
        EXPECT_EQ(annotation::LeaderArrowCode(row.type, false), row.codeOff);
        EXPECT_EQ(annotation::LeaderArrowCode(row.type, true), row.codeOn);
        EXPECT_EQ(annotation::ArrowMarkBlock(row.type, false, 0.0), row.markOff);
        EXPECT_EQ(annotation::ArrowMarkBlock(row.type, true, 0.0), row.markOn);
    }
    // The half arrow has two blocks and the direction of the first segment picks one: 0 and 90
    // degrees give the name ending in HM, 180 and 270 the other. A negative angle is brought into
    // one turn first, so -100 counts as 260.
    EXPECT_EQ(annotation::ArrowMarkBlock(3, true, 180.0), L"_KX_Open30H");
    EXPECT_EQ(annotation::HalfArrowBlockName(270.0), L"_KX_Open30H");
    EXPECT_EQ(annotation::HalfArrowBlockName(90.0), L"_KX_Open30HM");
    EXPECT_EQ(annotation::HalfArrowBlockName(-100.0), L"_KX_Open30H") << "260 degrees";
    EXPECT_EQ(annotation::ArrowBlockName(0), L"");
    EXPECT_EQ(annotation::ArrowDimStyleName(0), L"Leader$");
    // This table names code 18 _INTEGRAL, although ArrowMarkBlock gives a half-arrow block for the
    // type with that code. The two lookups cannot replace each other.
    EXPECT_EQ(annotation::ArrowBlockName(18), L"_INTEGRAL");
    EXPECT_EQ(annotation::ArrowDimStyleName(18), L"Leader$INTEGRAL");
    // A code outside the table gives an empty name without even the prefix, unlike code 0, which
    // gives the bare "Leader$".
    EXPECT_EQ(annotation::ArrowDimStyleName(20), L"");
}

TEST_F(LeaderSettingsTest, HalfArrowBlocksAreMadeOnceWithTwoLinesMeetingAtTheOrigin)
{
    for (const bool lower : {false, true}) {
        SCOPED_TRACE(lower);
        ASSERT_TRUE(MakeHalfArrowBlock({0, 0, 0}, lower));
        // The second call also reports success, and the count of two members below shows that it
        // added no further lines.
        ASSERT_TRUE(MakeHalfArrowBlock({0, 0, 0}, lower)) << "an existing block is kept";
        auto blocks = host::OpenForRead<host::BlockTable>(Db().BlockTableId());
        const auto id = blocks->GetId(lower ? L"_KX_Open30HM" : L"_KX_Open30H");
        ASSERT_TRUE(id);
        blocks.Close();
        const std::vector<host::ObjectId> members = LiveIds(*id);
        ASSERT_EQ(members.size(), 2u);
        auto second = host::OpenForRead<host::Line>(members[1]);
        ASSERT_TRUE(second);
        // The lower variant mirrors the line across the x axis: it starts at y = -0.2679 where the
        // upper one starts at +0.2679, and both run to the origin.
        EXPECT_NEAR(second->Start().y, lower ? -0.2679 : 0.2679, 1e-9);
        EXPECT_NEAR(second->Start().x, -1.0, 1e-9);
        EXPECT_TRUE(second->End().IsEqualTo({0, 0, 0}));
        // By CAD convention, layer 0 and colour index 0 let the lines take the layer and colour of
        // the block reference that shows them.
        EXPECT_EQ(second->Layer(), L"0");
        EXPECT_EQ(second->ColorIndex(), 0);
    }
}

TEST(SnapAngleToStep, SnapsToTheNearestStepInOneTurn)
{
    // Exact halves go down: 15 snaps to 0 and 345, halfway between 330 and 360, to 330. Results
    // stay within one turn, so 375 gives 0 and -20, which is 340, gives 330. A step of zero or
    // less returns the angle unchanged, which also avoids a division by zero.
    const struct {
        double step, angle, snapped;
    } rows[] = {
        {30, 44, 30}, {30, 46, 60}, {30, 375, 0}, {30, 345, 330}, {30, -20, 330},
        {30, 15, 0},  {45, 80, 90}, {0, 44, 44},  {-5, 44, 44},
    };
    for (const auto& row : rows)
        EXPECT_DOUBLE_EQ(SnapAngleToStep(row.step, row.angle), row.snapped)
            << row.step << " " << row.angle;
}

}  // namespace
}  // namespace tarvo::testing
