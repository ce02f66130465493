// Standard arrowhead blocks: their names, and the blocks a drawing gets when it asks for them.
#include "host/db/entities/arrow_blocks.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/db/symbol_table.h"
#include "host/db/tests/annotation_test_support.h"

#include <gtest/gtest.h>

#include <set>

namespace host {
namespace {

// Checks the arrowhead functions from two sides: the fixed list of names on its own, then
// EnsureBlock against a fresh default database. BlockCount reads the size of the block table,
// which lets a test tell a call that made a record from one that found an existing record. Names
// go in with varied case and are compared with the stored spelling. No test shares state with
// another.
std::size_t BlockCount(const Database& db)
{
    return db.OpenForRead<BlockTable>(db.BlockTableId())->Records().size();
}

TEST(ArrowBlocks, NameTheTwentyStandardArrowheads)
{
    const auto names = arrowhead::StandardNames();
    // Asserted rather than expected, because front() on an empty span is undefined.
    ASSERT_EQ(names.size(), 20u);
    EXPECT_EQ(names.front(), L"_ClosedFilled");
    std::set<std::wstring> upper;
    for (std::wstring_view name : names)
        upper.insert(ToUpperAscii(name));
    EXPECT_EQ(upper.size(), 20u);  // no name twice, whatever the case

    struct Case {
        const wchar_t* asked;
        const wchar_t* expected;  // null: not standard
    };
    // The lookup ignores case but takes the whole name, underscore included: DOT and _Dots both
    // find nothing.
    const Case cases[] = {{L"_DOT", L"_Dot"},         {L"_archtick", L"_ArchTick"},
                          {L"_Open30", L"_Open30"},   {L"_CLOSEDBLANK", L"_ClosedBlank"},
                          {L"DOT", nullptr},          {L"_Dots", nullptr},
                          {L"", nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(ToUtf8(c.asked));
        const auto name = arrowhead::StandardName(c.asked);
        ASSERT_EQ(name.has_value(), c.expected != nullptr);
        if (name) {
            EXPECT_EQ(*name, c.expected);
        }
    }
}

TEST(ArrowBlocks, AreMadeOnceWithTheTipAtTheOriginAndOneUnitLong)
{
    Database db = Database::CreateDefault();
    // Skips _ClosedFilled, the first name, because EnsureBlock gives it a null id and no block.
    for (std::wstring_view name : arrowhead::StandardNames().subspan(1)) {
        SCOPED_TRACE(ToUtf8(name));
        // Taken anew in each pass, since every name before this one has left its own block in the
        // same database.
        const std::size_t before = BlockCount(db);
        // Asked for in the upper case dimension variables use.
        const auto id = arrowhead::EnsureBlock(db, ToUpperAscii(name));
        ASSERT_TRUE(id);
        ASSERT_FALSE(id->IsNull());
        EXPECT_EQ(BlockCount(db), before + 1);
        // Asking again in the other spelling must find the first block, so the search for an
        // existing block ignores case too.
        const auto again = arrowhead::EnsureBlock(db, name);
        ASSERT_TRUE(again);
        EXPECT_EQ(*again, *id);
        EXPECT_EQ(BlockCount(db), before + 1);

        auto block = db.OpenForRead<BlockRecord>(*id);
        ASSERT_TRUE(block);
        EXPECT_EQ(block->Name(), name);  // the usual spelling
        const ObjectIdList parts = block->EntityIds();
        EXPECT_EQ(parts.empty(), name == L"_None");
        Extents3d box;
        for (const ObjectId& partId : parts) {
            auto part = db.OpenForRead<Entity>(partId);
            ASSERT_TRUE(part);
            EXPECT_EQ(part->Layer(), L"0");
            // Layer 0 and colour by block let the arrowhead take its look from whatever inserts
            // it.
            EXPECT_TRUE(part->GetColor().IsByBlock());
            box.AddExtents(*part->GeomExtents());
        }
        if (parts.empty())
            continue;
        // The tip is on the drawing; nothing reaches further back than one unit.
        EXPECT_LE(box.Min().x, 1e-9);
        EXPECT_GE(box.Max().x, -1e-9);
        EXPECT_LE(box.Min().y, 1e-9);
        EXPECT_GE(box.Max().y, -1e-9);
        // The body lies on the negative x side. A box from -1 to 0 passes and one that starts at
        // -1.5 fails; the limit of 1.2 below lets a shape reach a little past the tip, as from -1
        // to 0.1.
        EXPECT_GE(box.Min().x, -1.0 - 1e-9);
        EXPECT_LE(box.Max().x - box.Min().x, 1.2);
        EXPECT_LE(box.Max().y - box.Min().y, 1.2);
    }
}

TEST(ArrowBlocks, DefaultArrowHasNoBlockAndOtherNamesMustExist)
{
    Database db = Database::CreateDefault();
    const std::size_t before = BlockCount(db);
    // All three mean the default arrow: the call succeeds, but the id it holds is null. Callers
    // must not take that null for a failure.
    for (const wchar_t* name : {L"", L"_ClosedFilled", L"_CLOSEDFILLED"}) {
        SCOPED_TRACE(ToUtf8(name));
        const auto id = arrowhead::EnsureBlock(db, name);
        ASSERT_TRUE(id);
        EXPECT_TRUE(id->IsNull());
    }
    EXPECT_EQ(arrowhead::EnsureBlock(db, L"_Missing").status(), Status::KeyNotFound);
    EXPECT_EQ(BlockCount(db), before);

    // A drawing's own arrow block is used as it is, standard name or not.
    const ObjectId own = test::AddBlock(
        db, L"MyTick", test::Entities(std::make_unique<Line>(Point3d(-1, 0, 0), Point3d(0, 0, 0))));
    const ObjectId ownDot = test::AddBlock(
        db, L"_DOT", test::Entities(std::make_unique<Line>(Point3d(-1, 0, 0), Point3d(0, 0, 0))));
    // ValueOr turns a failure into a null id, so one comparison tests both success and identity.
    EXPECT_EQ(arrowhead::EnsureBlock(db, L"mytick").ValueOr({}), own);
    EXPECT_EQ(arrowhead::EnsureBlock(db, L"_Dot").ValueOr({}), ownDot);
    // Still the single line put in above, so the standard dot was not drawn into the drawing's own
    // block.
    EXPECT_EQ(db.OpenForRead<BlockRecord>(ownDot)->EntityIds().size(), 1u);
}

}  // namespace
}  // namespace host
