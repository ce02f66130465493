// Section drawings made into the blocks of section pieces: read once per file and copied, or read
// for every piece with the view-less drawing stretched in y when the view's drawing is missing.
#include "tarvo/routeedit/section/section_drawing_block.h"

#include "kxcomn/data/settings.h"
#include "tarvo/common/plugin_settings.h"
#include "tarvo/app/tests/hide_fixture.h"

#include "host/db/block_record.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/dxf/dxf_file.h"
#include "host/dxf/read_counter.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tarvo::testing {
namespace {

// SetUp stores the global KXCE_INIFILE and TearDown puts it back, so the options one test switches
// on through UseDirectMode do not reach the tests after it.
class SectionDrawingBlockTest : public HideDrawingTest {
protected:
    void SetUp() override
    {
        // A fatal failure inside the base SetUp returns from that function alone; the wrapper
        // stops this one too, before it works on an installation that was not set up.
        ASSERT_NO_FATAL_FAILURE(HideDrawingTest::SetUp());
        UseSettingsText("");
        fs::create_directories(Installation() / "Parts" / "配管");
        m_savedSettingsFile = KXCE_INIFILE;
    }
    void TearDown() override
    {
        KXCE_INIFILE = m_savedSettingsFile;
        HideDrawingTest::TearDown();
    }
    // The options the common library reads are those of the settings file the plug-in loaded.
    void UseDirectMode()
    {
        // The settings text has to be loaded first, because the next line takes the path from the
        // settings then in force.
        UseSettingsText("", "直付=ON");
        KXCE_INIFILE = tarvo::Settings().settingsFile;
    }
    std::wstring m_savedSettingsFile;
    // A drawing of one line (0,0)-(100,height) written under the parts folder.
    void WriteDrawing(const char* name, double height)
    {
        host::Database db = host::Database::CreateDefault();
        {
            // The inner scope closes the model space, open for write, before the database is
            // written to the file.
            auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
            ASSERT_TRUE(space);
            ASSERT_TRUE(space->AppendEntity(std::make_unique<host::Line>(
                host::Point3d(0, 0, 0), host::Point3d(100, height, 0))));
        }
        ASSERT_TRUE(host::dxf::Write(db, Installation() / "Parts" / "配管" / fs::u8path(name)));
    }
    static std::wstring Path(const wchar_t* name)
    {
        return std::wstring(L"C:\\kx\\Parts\\配管\\") + name;
    }
    bool HasBlock(const std::wstring& name)
    {
        auto table = host::OpenForRead<host::BlockTable>(Db().BlockTableId());
        return table && table->Has(name);
    }
    // The highest y of the block's members.
    static double TopOf(const host::BlockReference& reference)
    {
        // Stays -1 when the record cannot be opened or no member has extents, which none of the
        // expected heights (50 and 120) can match.
        double top = -1;
        // The members are measured in the block's own coordinates, so the position and scale of
        // the reference do not enter the result.
        auto record = host::OpenForRead<host::BlockRecord>(reference.BlockRecordId());
        if (!record)
            return top;
        for (host::ObjectId id : record->EntityIds())
            if (auto entity = host::OpenForRead<host::Entity>(id))
                if (auto extents = entity->GeomExtents())
                    top = std::max(top, extents->Max().y);
        return top;
    }
};

TEST_F(SectionDrawingBlockTest, EachDrawingIsReadOnceAndCopiedForEveryPiece)
{
    ASSERT_NO_FATAL_FAILURE(WriteDrawing("ELB-03.dxf", 50));
    // The counter runs on across calls, so the tests compare differences and not totals.
    const std::size_t before = host::dxf::DrawingFileReads();
    std::unique_ptr<host::BlockReference> first, second;
    // Just ELB-03.dxf exists on disk. Asking for it once as .dwg and once as .dxf must lead to the
    // same drawing and a single read.
    ASSERT_EQ(InsertSectionDrawingBlock(first, Path(L"ELB-03.dwg"), 1, L"RBL-ESEC0001"), 0);
    ASSERT_EQ(InsertSectionDrawingBlock(second, Path(L"ELB-03.dxf"), 1, L"RBL-ESEC0002"), 0);
    EXPECT_EQ(host::dxf::DrawingFileReads(), before + 1);
    EXPECT_TRUE(HasBlock(L"ELB-03$_$_$KXCE"));
    ASSERT_TRUE(first && second);
    // Each piece has a block record of its own, although both are copies of the same cached block.
    EXPECT_NE(first->BlockRecordId(), second->BlockRecordId());
    EXPECT_NEAR(TopOf(*first), 50, 1e-9);
    EXPECT_NEAR(TopOf(*second), 50, 1e-9);
    EXPECT_EQ(first->Position().DistanceTo(host::Point3d(0, 0, 0)), 0.0);
    // The cached name is built from the file name without its folder and extension.
    EXPECT_EQ(section::CachedSectionBlockName(L"C:\\a\\b\\TEE-05.dwg"), L"TEE-05$_$_$KXCE");
}

TEST_F(SectionDrawingBlockTest, AMissingDrawingIsSaidApartFromOneThatCannotBeMade)
{
    std::unique_ptr<host::BlockReference> reference;
    // A missing drawing gives 1 here and leaves the reference null; direct mode answers -1 when
    // the view-less drawing is missing as well.
    EXPECT_EQ(InsertSectionDrawingBlock(reference, Path(L"NONE-03.dxf"), 1, L"RBL-ESEC0001"), 1);
    EXPECT_FALSE(reference);
}

TEST_F(SectionDrawingBlockTest, DirectModeReadsEveryTimeAndStretchesTheViewlessDrawing)
{
    UseDirectMode();
    ASSERT_NO_FATAL_FAILURE(WriteDrawing("PIPE-03.dxf", 50));
    ASSERT_NO_FATAL_FAILURE(WriteDrawing("PIPE.dxf", 40));
    const std::size_t before = host::dxf::DrawingFileReads();
    std::unique_ptr<host::BlockReference> found, again, fallback;
    // The factor 3 is passed although the drawing exists. The top must stay at 50; a stretch would
    // make it 150.
    ASSERT_EQ(InsertSectionDrawingBlock(found, Path(L"PIPE-03.dwg"), 3, L"RT-PSEC0001"), 0);
    ASSERT_EQ(InsertSectionDrawingBlock(again, Path(L"PIPE-03.dxf"), 3, L"RT-PSEC0002"), 0);
    // Two pieces of the same drawing cost two reads, and no cached block is left in the drawing.
    EXPECT_EQ(host::dxf::DrawingFileReads(), before + 2);
    EXPECT_FALSE(HasBlock(L"PIPE-03$_$_$KXCE"));
    ASSERT_TRUE(found);
    EXPECT_NEAR(TopOf(*found), 50, 1e-9) << "a drawing that exists is not stretched";

    // There is no PIPE-05 file, so PIPE.dxf is used. Its line reaches y = 40, and the factor 3
    // brings it to 120.
    ASSERT_EQ(InsertSectionDrawingBlock(fallback, Path(L"PIPE-05.dxf"), 3, L"RT-PSEC0003"), 0);
    ASSERT_TRUE(fallback);
    EXPECT_NEAR(TopOf(*fallback), 120, 1e-9);
    // The stretch is in the members of the block, not in the scale of the reference, which stays
    // 1.
    EXPECT_EQ(fallback->ScaleFactors().sy, 1.0);

    std::unique_ptr<host::BlockReference> none;
    // Neither NONE-05 nor NONE exists, so nothing is left to fall back on.
    EXPECT_EQ(InsertSectionDrawingBlock(none, Path(L"NONE-05.dxf"), 3, L"RT-PSEC0004"), -1);
}

}  // namespace
}  // namespace tarvo::testing
