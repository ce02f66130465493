// Side drawings: working while filled, written as DXF with the working database and the document
// lock given back, and on a failed write nothing left beside the target.
#include "host/editor/side_drawing.h"

#include "host/db/block_record.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/tests/document_fixture.h"

#include <filesystem>

namespace host::testing {
namespace {

namespace fs = std::filesystem;

class SideDrawingTest : public DocumentFixture {
protected:
    fs::path Dir() const
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        fs::path dir = fs::path(KX_TEST_OUTPUT_DIR) / (std::string("SideDrawing.") + info->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        return dir;
    }
    static void AddLine(Database& db)
    {
        auto space = OpenForWrite<BlockRecord>(db.ModelSpaceId());
        ASSERT_TRUE(space);
        ASSERT_TRUE(
            space->AppendEntity(std::make_unique<Line>(Point3d{0, 0, 0}, Point3d{10, 0, 0})));
    }
};

TEST_F(SideDrawingTest, WhileFilledItIsWorkingAndTheDocumentLocked)
{
    Database* before = WorkingDatabase();
    const LockMode lockBefore = Doc().CurrentLock();
    const fs::path target = Dir() / "side.dxf";
    {
        SideDrawing side;
        EXPECT_TRUE(side.IsActive());
        EXPECT_EQ(WorkingDatabase(), &side.Drawing());
        EXPECT_EQ(side.Previous(), before);
        EXPECT_EQ(Doc().CurrentLock(), LockMode::Write);
        AddLine(side.Drawing());
        EXPECT_EQ(side.Finish(target), Status::Ok);
        EXPECT_EQ(WorkingDatabase(), before) << "given back before the write";
        EXPECT_EQ(Doc().CurrentLock(), lockBefore);
    }
    auto read = dxf::Read(target);
    ASSERT_TRUE(read);
    auto space = OpenForRead<BlockRecord>(read->db.ModelSpaceId());
    ASSERT_TRUE(space);
    EXPECT_EQ(space->EntityIds().size(), 1u);
}

TEST_F(SideDrawingTest, AFailedWriteLeavesNothingAndGivesAllBack)
{
    Database* before = WorkingDatabase();
    const LockMode lockBefore = Doc().CurrentLock();
    const fs::path dir = Dir();
    {
        SideDrawing side;
        AddLine(side.Drawing());
        EXPECT_NE(side.Finish(dir / "missing" / "side.dxf"), Status::Ok);
    }
    EXPECT_TRUE(fs::is_empty(dir));
    EXPECT_EQ(WorkingDatabase(), before);
    EXPECT_EQ(Doc().CurrentLock(), lockBefore);
}

TEST_F(SideDrawingTest, LeavingTheScopeWithoutAWriteGivesAllBack)
{
    Database* before = WorkingDatabase();
    const LockMode lockBefore = Doc().CurrentLock();
    {
        SideDrawing side;
        EXPECT_EQ(WorkingDatabase(), &side.Drawing());
    }
    EXPECT_EQ(WorkingDatabase(), before);
    EXPECT_EQ(Doc().CurrentLock(), lockBefore);
}

}  // namespace
}  // namespace host::testing
