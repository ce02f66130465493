// The riser button with only the suffix-less library drawing: the copy scaled by the size value
// is written beside it as a new file and placed, a name already taken is never written over (the
// riser then comes from a private copy), and nothing is sent without any drawing.
#include "pipe_palette_fixture.h"

#include "tarvo/equipment/palette/kiki_palette_host.h"
#include "tarvo/equipment/palette/kiki_route_part_opener.h"
#include "tarvo/pipe/palette/pipe_view_reads.h"
#include "tarvo/pipe/palette/pipe_view_riser.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"
#include "host/ui/pump.h"

#include <filesystem>
#include <memory>

namespace tarvo::testing {
namespace {

class PipePaletteRiserTest : public PipePaletteTest {
protected:
    void SetUp() override
    {
        PipePaletteTest::SetUp();
        UseSettingsText("区切り記号=|\n経路部品索引=C:\\kx\\Parts\\経路部品");
        KXCE_INIFILE = tarvo::Settings().settingsFile;
        host::ClearFileCache();
        OpenPalette();
        host::PumpUntilIdle();
        (void)TakeSentCommands();
        folder = Installation() / "Parts" / "経路部品" / "その他部品";
        fs::create_directories(folder);
    }
    // The base drawing: one line from the origin to (10, 0).
    void WriteBase()
    {
        auto db = host::Database::CreateDefault();
        {
            auto model = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
            ASSERT_TRUE(model->AppendEntity(
                std::make_unique<host::Line>(host::Point3d{0, 0, 0}, host::Point3d{10, 0, 0})));
        }
        ASSERT_TRUE(host::dxf::Write(db, folder / "単線立管.dxf"));
    }
    // The length of the only line of a drawing; -1 when it cannot be read.
    static double LineLength(const fs::path& path)
    {
        auto read = host::dxf::Read(path);
        if (!read)
            return -1;
        auto model = host::OpenForRead<host::BlockRecord>(read->db.ModelSpaceId());
        for (const host::ObjectId id : model->EntityIds())
            if (auto line = host::OpenForRead<host::Line>(id))
                return (line->End() - line->Start()).Length();
        return -1;
    }
    void PlaceWithSizeValue(double value)
    {
        CPipeView& palette = Palette();
        duct::controls::SetCheck(palette.Item(pipe_ids::kSingleDoubleCheck), false);
        palette.m_dSizeValue2 = value;
        PipeView_PlaceRiser(palette);
    }

    fs::path folder;
};

TEST_F(PipePaletteRiserTest, TheScaledCopyIsWrittenBesideTheBaseAndPlaced)
{
    WriteBase();
    PlaceWithSizeValue(2.5);
    EXPECT_NEAR(LineLength(folder / "単線立管-01.dxf"), 25.0, 1e-9);
    EXPECT_TRUE(equipment::RiserPartPath().ends_with(L"その他部品\\単線立管-01.dwg"))
        << host::ToUtf8(equipment::RiserPartPath());
    EXPECT_EQ(TakeSentCommands(), std::vector<std::wstring>{L"KX_PIPE_STAND "});
    for (const auto& entry : fs::directory_iterator(folder))
        EXPECT_FALSE(entry.path().filename().string().starts_with(".riser-"))
            << "no temporary file is left";
}

TEST_F(PipePaletteRiserTest, ANameAlreadyTakenIsNeverWrittenOver)
{
    WriteBase();
    // A dangling link holds the copy's name: no drawing is found there, and it must stay.
    const fs::path taken = folder / "単線立管-01.dxf";
    fs::create_symlink(folder / "elsewhere.dxf", taken);
    PlaceWithSizeValue(2.0);
    EXPECT_TRUE(fs::is_symlink(taken));
    EXPECT_FALSE(fs::exists(folder / "elsewhere.dxf")) << "nothing written through the link";
    const std::wstring placed = equipment::RiserPartPath();
    EXPECT_FALSE(placed.ends_with(L"単線立管-01.dwg")) << host::ToUtf8(placed);
    EXPECT_NEAR(LineLength(host::NormalizePath(placed)), 20.0, 1e-9)
        << "the riser comes from a private copy: " << host::ToUtf8(placed);
    EXPECT_EQ(TakeSentCommands(), std::vector<std::wstring>{L"KX_PIPE_STAND "});
}

TEST_F(PipePaletteRiserTest, NothingIsSentWithoutAnyRiserDrawing)
{
    equipment::RiserPartPath().clear();
    PlaceWithSizeValue(2.0);
    EXPECT_TRUE(TakeSentCommands().empty());
    EXPECT_TRUE(equipment::RiserPartPath().empty());
}

// The riser button's riser joins the route as the riser at a route end does: its link holds the
// palette's material in field 4, where every pipe part holds it, and never the size.
TEST_F(PipePaletteRiserTest, TheRiserLinkHoldsThePalettesMaterialNotItsSize)
{
    CPipeView& palette = Palette();
    palette.m_strSize = L"15";
    const std::wstring material = pipe::PipeViewReads().MaterialBoxText(palette);
    ASSERT_FALSE(material.empty());
    ASSERT_NE(material, L"15");
    const equipment::RoutePartOwner owner =
        equipment::ReadRoutePartOwner(equipment::kRoutePartPipe);
    EXPECT_EQ(owner.riserText, material);
    const host::StringList fields = host::Split(
        equipment::RoutePartLinkText(L"RBS", equipment::kRoutePartPipe, owner, 1, 0), L"|");
    ASSERT_GT(fields.size(), 5u);
    EXPECT_EQ(fields[0], L"1");
    EXPECT_EQ(fields[4], material);
    EXPECT_EQ(fields[5], L"01");
}

}  // namespace
}  // namespace tarvo::testing
