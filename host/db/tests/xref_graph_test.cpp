// The external-reference graph of a drawing: the drawing first, then each reference block with
// its stored path, whether its file is there and the transform of its first insertion; bound
// and plain blocks are no references; "xref|layer" names.
#include "host/db/xref_graph.h"

#include "host/base/paths.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/db/tests/annotation_test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <numbers>

namespace host {
namespace {

namespace fs = std::filesystem;

// Builds small drawings in memory, with one real file on disk, and checks the list of nodes the
// graph makes of them. Two helpers prepare the input: one adds a block with a stored path and
// flags, the other inserts a block into model space. Insertions are appended, so the order of the
// calls decides which one counts as the first.
ObjectId AddXrefBlock(Database& db, std::wstring_view name, std::wstring_view path,
                      std::int16_t flags)
{
    const ObjectId id = test::AddBlock(db, name, {});
    auto block = db.OpenForWrite<BlockRecord>(id);
    EXPECT_EQ(block->SetPathName(path), Status::Ok);
    EXPECT_EQ(block->SetBlockFlags(flags), Status::Ok);
    return id;
}

ObjectId Insert(Database& db, ObjectId block, const Point3d& at, double rotation)
{
    auto reference = std::make_unique<BlockReference>(at, block);
    EXPECT_EQ(reference->SetRotationRad(rotation), Status::Ok);
    auto space = db.OpenForWrite<BlockRecord>(db.ModelSpaceId());
    auto id = space->AppendEntity(std::move(reference));
    EXPECT_TRUE(id);
    // EXPECT_TRUE does not end the function, so a failed append gives a null id instead of
    // dereferencing an empty result.
    return id ? *id : ObjectId{};
}

TEST(XrefGraph, TheDrawingThenEveryReferenceWithItsPathStateAndFirstInsertion)
{
    const fs::path folder = fs::path(KX_TEST_OUTPUT_DIR) / "xref_graph";
    // Clears what an earlier run left, so that only the file written below can be found.
    fs::remove_all(folder);
    fs::create_directories(folder / "refs");
    // The block stores floor1.dwg but only floor1.dxf exists; the reference must still count as
    // resolved.
    std::ofstream(folder / "refs" / "floor1.dxf") << "0\nEOF\n";

    Database db = Database::CreateDefault();
    // The stored paths are relative, so the drawing needs a file name whose folder they start
    // from; plan.dxf itself is not written.
    db.SetFileName(PathToText(folder / "plan.dxf"));
    const ObjectId floor = AddXrefBlock(db, L"FLOOR1", L"refs\\floor1.dwg",
                                        block_flags::kExternalReference);
    const ObjectId missing = AddXrefBlock(db, L"GONE", L"refs\\gone.dwg",
                                          block_flags::kExternalReference);
    AddXrefBlock(db, L"BOUND", L"refs\\floor1.dwg", 0);  // bound: a path but no reference
    test::AddBlock(db, L"PLAIN", {});
    Insert(db, floor, {100, 200, 0}, std::numbers::pi / 2);
    // A second insertion at another place and angle, which must not affect the node's transform.
    Insert(db, floor, {900, 900, 0}, 0);

    const auto graph = XrefGraph(db);
    ASSERT_TRUE(graph);
    ASSERT_EQ(graph->size(), 3u);
    EXPECT_EQ((*graph)[0].path, PathToText(folder / "plan.dxf"));
    EXPECT_TRUE((*graph)[0].block.IsNull());
    EXPECT_EQ((*graph)[1].name, L"FLOOR1");
    EXPECT_EQ((*graph)[1].path, L"refs\\floor1.dwg");
    EXPECT_EQ((*graph)[1].block, floor);
    EXPECT_TRUE((*graph)[1].resolved);
    // A quarter turn takes (10, 0, 0) to (0, 10, 0), and the insertion point moves it to (100,
    // 210, 0); the second insertion would give (910, 900, 0).
    const Point3d moved = (*graph)[1].transform * Point3d(10, 0, 0);
    EXPECT_NEAR(moved.x, 100, 1e-9);
    EXPECT_NEAR(moved.y, 210, 1e-9);
    EXPECT_EQ((*graph)[2].block, missing);
    EXPECT_FALSE((*graph)[2].resolved);
    // This block was never inserted, so its transform stays the identity.
    EXPECT_TRUE((*graph)[2].transform.IsEqualTo(Matrix3d()));
}

TEST(XrefGraph, ADrawingWithoutReferencesIsItsOwnOnlyNode)
{
    Database db = Database::CreateDefault();
    test::AddBlock(db, L"PLAIN", {});
    const auto graph = XrefGraph(db);
    ASSERT_TRUE(graph);
    EXPECT_EQ(graph->size(), 1u);
    // A database made by CreateEmpty gives a failed result, not a graph of one node.
    EXPECT_FALSE(XrefGraph(Database::CreateEmpty()));
}

TEST(XrefGraph, LayersOfAReferenceAreNamedAfterIt)
{
    EXPECT_EQ(XrefLayerName(L"FLOOR1", L"WALL"), L"FLOOR1|WALL");
    EXPECT_EQ(XrefLayerName(L"A", L""), L"A|");
}

}  // namespace
}  // namespace host
