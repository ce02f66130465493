// Blocks from drawing files: the file's blocks never replace the drawing's own, and what comes
// in is saved and read back.
#include "hostutil/blocks.h"

#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/dxf/dxf_file.h"
#include "host/ui/window_handle.h"
#include "hostutil/tests/blocks_fixture.h"

#include <gtest/gtest.h>

namespace hostutil::testing {
namespace {

using host::Point3d;

class BlockFiles : public BlocksTest {
protected:
    std::wstring Fixture() { return DataPath("part_blocks.dxf").wstring(); }

    // The drawing's own NEST: one circle, unlike the file's line.
    void DefineOwnNest()
    {
        MakeBlock(L"NEST", std::make_unique<host::Circle>(Point3d{0, 0, 0},
                                                         host::Vector3d::kZAxis, 7.0));
    }
    bool NestIsOurs()
    {
        const auto ids = EntitiesOf(BlockId(L"NEST"));
        return ids.size() == 1 && host::OpenForRead<host::Circle>(ids[0]);
    }

    // Saves the working drawing and reads it back; the run's audit checks the file too.
    host::Database SaveAndReload(const char* name)
    {
        const auto path = OutputDir() / name;
        EXPECT_EQ(host::dxf::Write(Db(), path).status(), host::Status::Ok);
        auto back = host::dxf::Read(path);
        EXPECT_TRUE(back);
        return std::move(back->db);
    }
};

TEST_F(BlockFiles, CopiedBlockNeverRedefinesTheDrawingsBlocks)
{
    DefineOwnNest();
    ASSERT_EQ(ApiComn_GetDwgByBlock(Fixture().c_str(), L"PART", nullptr), 0);
    EXPECT_EQ(EntitiesOf(BlockId(L"PART")).size(), 3u);
    EXPECT_TRUE(NestIsOurs());
    // Once here, the file cannot bring it again, under its own name or as a new name.
    EXPECT_EQ(ApiComn_GetDwgByBlock(Fixture().c_str(), L"PART", L"OTHER"), 4);
    EXPECT_EQ(ApiComn_GetDwgByBlock(Fixture().c_str(), L"NEST", L"PART"), 4);
    // The drawing has the block's own name: refused, even under a new name.
    EXPECT_EQ(ApiComn_GetDwgByBlock(Fixture().c_str(), L"NEST", L"NEST2"), 4);
    EXPECT_EQ(ApiComn_FindBlock(L"NEST2"), 0);

    AppendTo(Db().ModelSpaceId(), Reference(BlockId(L"PART"), {3, 3, 0}));
    host::Database back = SaveAndReload("copied.dxf");
    auto table = back.OpenForRead<host::BlockTable>(back.BlockTableId());
    ASSERT_TRUE(table->Has(L"PART"));
    auto nest = host::OpenForRead<host::BlockRecord>(table->GetId(L"NEST").ValueOr({}));
    ASSERT_TRUE(nest);
    EXPECT_EQ(nest->EntityIds().size(), 1u);
}

TEST_F(BlockFiles, ReadFailuresAndMissingBlocks)
{
    const std::wstring dwgBeside = DataPath("part_blocks.dwg").wstring();
    const std::wstring missing = DataPath("no_such_part.dwg").wstring();
    EXPECT_EQ(ApiComn_GetDwgByBlock(missing.c_str(), L"PART", nullptr), 1);
    EXPECT_EQ(ApiComn_GetDwgByBlock(Fixture().c_str(), L"NONE", nullptr), 2);
    EXPECT_EQ(ApiComn_MakeDwgBlock(missing.c_str(), L"WHOLE"), 1);
    // A ".dwg" name reads the DXF beside it.
    EXPECT_EQ(ApiComn_GetDwgByBlock(dwgBeside.c_str(), L"NEST", nullptr), 0);
    EXPECT_EQ(ApiComn_DwgPreView(host::WindowHandle(), Fixture().c_str()), -1);
    EXPECT_EQ(ApiComn_DwgPreView(host::WindowHandle(), missing.c_str()), -1);
}

TEST_F(BlockFiles, WholeDrawingAsABlockKeepsTheDrawingsNestedBlocks)
{
    DefineOwnNest();
    ASSERT_EQ(ApiComn_MakeDwgBlock(Fixture().c_str(), L"WHOLE"), 0);
    EXPECT_EQ(EntitiesOf(BlockId(L"WHOLE")).size(), 1u);
    EXPECT_EQ(ApiComn_FindBlock(L"PART"), 1);
    EXPECT_TRUE(NestIsOurs());
    EXPECT_EQ(ApiComn_MakeDwgBlock(Fixture().c_str(), L"NEST"), 2);
    EXPECT_TRUE(NestIsOurs());
    AppendTo(Db().ModelSpaceId(), Reference(BlockId(L"WHOLE"), {0, 0, 0}));
    host::Database back = SaveAndReload("whole.dxf");
    auto table = back.OpenForRead<host::BlockTable>(back.BlockTableId());
    EXPECT_TRUE(table->Has(L"WHOLE"));
}

TEST_F(BlockFiles, AppendFlattensNestedReferencesWhereTheyShowed)
{
    const auto target = MakeBlock(L"TARGET");
    {
        auto record = host::OpenForWrite<host::BlockRecord>(target);
        const Point3d at{100, 0, 0};
        ASSERT_EQ(ApiComn_AppendDwgByBlock(record.get(), Fixture().c_str(), L"PART", &at), 0);
    }
    EXPECT_EQ(ApiComn_FindBlock(L"PART"), 0);  // the temporary definition is gone
    const auto ids = EntitiesOf(target);
    ASSERT_EQ(ids.size(), 3u);  // circle, the nested line, the attribute definition
    auto circle = host::OpenForRead<host::Circle>(ids[0]);
    ASSERT_TRUE(circle);
    EXPECT_EQ(circle->Layer(), L"0");
    EXPECT_NEAR(circle->Center().x, 100.0, 1e-9);
    auto line = host::OpenForRead<host::Line>(ids[1]);
    ASSERT_TRUE(line);
    EXPECT_NEAR(line->Start().x, 110.0, 1e-9);  // the nested reference sat at x = 10

    MakeBlock(L"PART");
    auto record = host::OpenForWrite<host::BlockRecord>(target);
    EXPECT_EQ(ApiComn_AppendDwgByBlock(record.get(), Fixture().c_str(), L"PART", nullptr), 1);
    EXPECT_EQ(record->EntityIds().size(), 3u);
}

}  // namespace
}  // namespace hostutil::testing
