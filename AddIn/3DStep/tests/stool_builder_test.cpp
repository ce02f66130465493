// A stool built into the drawing: one block of its members and boards, the reference at the
// origin and the placement height, turned by the angle, with its KX_STEEL lines and, for the
// customer variant only, its KX_ATTR; a failed stool leaves no block behind.
#include "AddIn/3DStep/model/stool_builder.h"

#include "AddIn/Steel3D/steel_state.h"
#include "AddIn/Steel3D/tests/steel_test_support.h"

#include "host/db/entities/aec_member.h"
#include "host/db/entities/opaque_entity.h"
#include "host/solid/solid_model.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

namespace step {
namespace {

using steel3d::test::SteelTest;
namespace fs = std::filesystem;

// Build() runs BuildStepStool and reads the result back out of the drawing into a plain Built, so
// the tests compare values and hold no open objects. The steel template comes from the global
// steel state, which SetUp points at the sample drawing; a test may redirect it before it builds.
class StoolBuilderTest : public SteelTest {
protected:
    void SetUp() override
    {
        SteelTest::SetUp();
        steel3d::Steel3D_State().supportTemplate =
            Text(fs::path(KX_SAMPLE_DATA_DIR) / "System" / "Custom" / "ダクトサポート" /
                 "ｻﾎﾟｰﾄﾃﾝﾌﾟﾚｰﾄ.dwg");
        host::Transcript::Get().Clear();
    }
    struct Built {
        host::ObjectId reference;
        host::Point3d at;
        double rotationRad = 0;
        std::size_t members = 0;
        // In the order of the block's entities, so the tread of a two-step stool comes before its
        // top board.
        std::vector<double> boardVolumes;
        host::StringList steel;  // KX_STEEL's lines
        host::StringList attributes;
    };
    // The origin's z of 77 differs from each height the tests pass, so a reference placed at the
    // wrong z would show. A failed build returns a null reference with the other fields at their
    // defaults.
    Built Build(const StoolParams& params, const StoolPlacement& placement,
                const StoolSteel& steel = {0, L"Ｌ形鋼", L"L-50x50x6"})
    {
        Built built;
        built.reference =
            BuildStepStool(params, steel, StoolLayers{}, {3000, 2000, 77}, 0.5, placement);
        auto reference = host::OpenForRead<host::BlockReference>(built.reference);
        if (!reference)
            return built;
        built.at = reference->Position();
        built.rotationRad = reference->RotationRad();
        built.steel = Lines(reference->XData(L"KX_STEEL"));
        built.attributes = Lines(reference->XData(L"KX_ATTR"));
        auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        for (const host::ObjectId& id : block->EntityIds()) {
            auto entity = host::OpenForRead<host::Entity>(id);
            if (host::Cast<host::AecStructuralMember>(entity.get()))
                ++built.members;
            else if (auto* solid = host::Cast<host::Solid3d>(entity.get()))
                built.boardVolumes.push_back(solid->Model()->Volume());
        }
        return built;
    }
    static host::StringList Lines(const host::CodedList& data)
    {
        host::StringList lines;
        // Starts at the second item and passes over values that are not strings, so index 0 of the
        // result is the first text after the leading item.
        for (std::size_t i = 1; i < data.size(); ++i)
            if (const auto* text = std::get_if<std::wstring>(&data[i].value))
                lines.push_back(*text);
        return lines;
    }
    std::size_t Blocks()
    {
        auto table = host::OpenForRead<host::BlockTable>(Db().BlockTableId());
        return table->RecordCount();
    }
    // In field order: two steps, boards 30 thick, kind 0 (angle) with its size, then height 1000,
    // width 500, tread depth 400 and top depth 600.
    StoolParams m_twoLevels{1, 30, 0, L"L-50x50x6", 1000, 500, 400, 600};
};

// The 13 members and 2 boards give the 15 KX_STEEL lines. The tread's line has z 485, which is
// half the height of 1000 less half the board's 30, and it runs from x 400 to 0 at mid-width 250.
// It stands at index 7, so lines of members follow it.
TEST_F(StoolBuilderTest, AStoolIsOneBlockAtTheHeightWithALineForEveryPiece)
{
    const Built built = Build(m_twoLevels, {.heightMm = 1200, .elMm = 4700, .hasProject = true});
    ASSERT_FALSE(built.reference.IsNull()) << host::ToUtf8(host::Transcript::Get().Text());
    EXPECT_EQ(built.at.x, 3000);
    EXPECT_EQ(built.at.y, 2000);
    EXPECT_EQ(built.at.z, 1200) << "the height field's value, not the origin's z";
    EXPECT_DOUBLE_EQ(built.rotationRad, 0.5);
    EXPECT_EQ(built.members, 13u);
    ASSERT_EQ(built.boardVolumes.size(), 2u);
    // Depth by width by thickness: 6,000,000 for the tread and 9,000,000 for the top, within 1
    // because the solid's volume is computed.
    EXPECT_NEAR(built.boardVolumes[0], 400.0 * 500 * 30, 1);
    EXPECT_NEAR(built.boardVolumes[1], 600.0 * 500 * 30, 1);
    ASSERT_EQ(built.steel.size(), 15u);
    EXPECT_EQ(built.steel[0],
              L"||1200|4700||AN|-50x50x6|25,25,0|25,25,420||||||||||||||||||||0|||");
    EXPECT_EQ(built.steel[7],
              L"||1200|4700||BOX||400,250,485|0,250,485||||||500|30|||||||||||||0|||");
    EXPECT_TRUE(built.attributes.empty()) << "only the customer variant writes KX_ATTR";
}

// With 0.4 the two boards drop out of both the block and the lines, leaving 15 - 2 = 13 lines.
TEST_F(StoolBuilderTest, ABoardThinnerThanHalfAMillimetreLeavesTheFrameAlone)
{
    m_twoLevels.thicknessMm = 0.4;
    const Built built = Build(m_twoLevels, {.heightMm = 0});
    EXPECT_EQ(built.members, 13u);
    EXPECT_TRUE(built.boardVolumes.empty());
    EXPECT_EQ(built.steel.size(), 13u);
}

TEST_F(StoolBuilderTest, TheCustomerVariantListsTheStoolAsAStandOnItsFloor)
{
    // The variant is chosen by the main settings, so they must be written before Build(). The
    // empty floor name still gives its SFLN line, with the value left blank.
    WriteMainSettings(L"[CUSTOM]\r\nCUSTOMNAME=RVM\r\n");
    const Built built = Build(m_twoLevels, {.heightMm = 0, .floorName = L""});
    ASSERT_EQ(built.attributes.size(), 21u);
    EXPECT_EQ(built.attributes[0], L"20|架台|1.00|");
    EXPECT_EQ(built.attributes[3], L"KKND|2|1|1|3|1|");
    EXPECT_EQ(built.attributes[4], L"KKN2|踏み台|1|1|4|1|");
    EXPECT_EQ(built.attributes[5], L"SFLN||1|1|5|1|");
}

TEST_F(StoolBuilderTest, AFailedStoolLeavesNoBlockBehind)
{
    // Counted before the build, as the drawing has block records of its own; only the difference
    // matters.
    const std::size_t before = Blocks();
    // No such file exists in the test's folder, so the member style cannot be fetched and the
    // build fails after its block was begun.
    steel3d::Steel3D_State().supportTemplate = Text(Folder() / "none.dwg");
    const Built built = Build(m_twoLevels, {.heightMm = 0});
    EXPECT_TRUE(built.reference.IsNull());
    EXPECT_NE(host::Transcript::Get().Text().find(L"ERROR:部材スタイルが取得出来ません。"),
              std::wstring::npos);
    EXPECT_EQ(Blocks(), before) << "the half-filled block is erased";
}

}  // namespace
}  // namespace step
