// An external reference's drawing read into a side database from the referring drawing's
// folder; a reference whose file is not there is a clear error.
#include "host/dxf/xref_read.h"

#include "host/base/paths.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/db/xref_graph.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace host::dxf {
namespace {

namespace fs = std::filesystem;

// Writes a one-line drawing into a subfolder, has ReadXrefDrawing find it from the name of a
// referring drawing, then asks for a file that does not exist.
TEST(XrefRead, TheReferencedDrawingIsReadBesideTheReferringOne)
{
    const fs::path folder = fs::path(KX_TEST_OUTPUT_DIR) / "xref_read";
    fs::remove_all(folder);
    fs::create_directories(folder / "refs");
    {
        Database floor = Database::CreateDefault();
        auto space = floor.OpenForWrite<BlockRecord>(floor.ModelSpaceId());
        ASSERT_TRUE(space->AppendEntity(std::make_unique<Line>(Point3d(0, 0, 0), Point3d(5, 0, 0))));
        space.Close();
        ASSERT_TRUE(Write(floor, folder / "refs" / "floor1.dxf"));
    }
    Database plan = Database::CreateDefault();
    // The plan is never saved; its name alone gives the folder where the search begins.
    plan.SetFileName(PathToText(folder / "plan.dxf"));
    XrefNode node;
    node.name = L"FLOOR1";
    // Only floor1.dxf was written, so the .dwg path must lead to the .dxf beside it.
    node.path = L"refs\\floor1.dwg";
    auto read = ReadXrefDrawing(plan, node);
    ASSERT_TRUE(read) << ToUtf8(read.error().message);
    auto space = read->db.OpenForRead<BlockRecord>(read->db.ModelSpaceId());
    ASSERT_TRUE(space);
    // The one entity is the line added above, which shows that the drawing's content was read.
    EXPECT_EQ(space->EntityIds().size(), 1u);

    node.path = L"refs\\gone.dwg";
    const auto missing = ReadXrefDrawing(plan, node);
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.status(), Status::FileNotFound);
    // The message must name the file sought, so a user can tell which reference failed.
    EXPECT_NE(missing.error().message.find(L"gone.dwg"), std::wstring::npos);
}

}  // namespace
}  // namespace host::dxf
