/*
 * Checks the change counter of a drawing and the stamps that changes leave on its objects. The
 * main test runs a table of changes, each on a new drawing: it notes the counter, makes the change
 * and compares the stamps with the noted value. A change is expected to stamp the object and its
 * direct owner, and ChangedSince has to list the same objects. The changes run in functions or
 * lambdas that close what they open before the stamps are read.
 */
#include "host/db/change_stamps.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/tests/db_test_support.h"
#include "host/db/undo_history.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace host {
namespace {

using test::AppendToModelSpace;

// A drawing with two lines and a reference in model space, and the block the reference shows,
// holding one point.
struct StampDrawing {
    Database db = Database::CreateDefault();
    ObjectId first, second, block, point, reference;

    StampDrawing()
    {
        first = AppendToModelSpace(db, std::make_unique<Line>(Point3d(0, 0, 0), Point3d(1, 0, 0)));
        second = AppendToModelSpace(db, std::make_unique<Line>(Point3d(0, 1, 0), Point3d(1, 1, 0)));
        auto record = std::make_unique<BlockRecord>(L"PART");
        auto table = db.OpenForWrite<BlockTable>(db.BlockTableId());
        block = *table->Add(std::move(record));
        // The table is closed before the definition is opened, and the definition before the
        // reference is added, so nothing stays open when a test begins.
        table.Close();
        auto definition = db.OpenForWrite<BlockRecord>(block);
        point = *definition->AppendEntity(std::make_unique<PointEntity>(Point3d(2, 0, 0)));
        definition.Close();
        reference =
            AppendToModelSpace(db, std::make_unique<BlockReference>(Point3d(5, 5, 0), block));
        // Starts a new undo step, so that undoing one step takes back a test's change and not the
        // building of the drawing.
        BeginUndoStep(db);
    }

    // Each object's stamp by name.
    std::map<std::string, std::uint64_t> Stamps() const
    {
        return {{"first", ChangeCountOf(first)},
                {"second", ChangeCountOf(second)},
                {"block", ChangeCountOf(block)},
                {"point", ChangeCountOf(point)},
                {"reference", ChangeCountOf(reference)},
                {"model space", ChangeCountOf(db.ModelSpaceId())}};
    }
};

Status MoveFirstLine(StampDrawing& d)
{
    // The line closes on return, so a caller that reads stamps next sees the finished change.
    auto line = d.db.OpenForWrite<Line>(d.first);
    return line ? line->SetEnd(Point3d(3, 0, 0)) : line.status();
}

TEST(ChangeStamps, EachChangeStampsTheObjectAndItsOwnerAndNothingElse)
{
    struct Case {
        const char* what;
        std::function<void(StampDrawing&)> change;
        std::set<std::string> stamped;
    };
    const std::vector<Case> cases = {
        {"a closed modification",
         [](StampDrawing& d) { ASSERT_EQ(MoveFirstLine(d), Status::Ok); },
         {"first", "model space"}},
        {"an erase",
         [](StampDrawing& d) {
             auto line = d.db.OpenForWrite<Line>(d.second);
             ASSERT_EQ(line->Erase(), Status::Ok);
         },
         {"second", "model space"}},
        {"a change inside a block definition",
         [](StampDrawing& d) {
             // The owner of the point is the block, and the stamp stops there: the reference that
             // shows the block keeps its own, and so does model space.
             auto mark = d.db.OpenForWrite<PointEntity>(d.point);
             ASSERT_EQ(mark->SetPosition(Point3d(4, 0, 0)), Status::Ok);
         },
         {"point", "block"}},
        {"an entity appended to a block definition",
         [](StampDrawing& d) {
             auto definition = d.db.OpenForWrite<BlockRecord>(d.block);
             // The new point has a stamp too, but it is not among the named objects, so only the
             // block is expected.
             ASSERT_TRUE(definition->AppendEntity(std::make_unique<PointEntity>(Point3d(9, 0, 0))));
         },
         {"block"}},
        {"an open for write that changes nothing",
         [](StampDrawing& d) { ASSERT_TRUE(d.db.OpenForWrite<Line>(d.first)); },
         {}},
        {"a header variable",
         [](StampDrawing& d) {
             ASSERT_EQ(d.db.SetHeaderVar(L"INSBASE", {10, Point3d(1, 2, 0)}), Status::Ok);
         },
         {}},
        {"an undo of a modification",
         [](StampDrawing& d) {
             ASSERT_EQ(MoveFirstLine(d), Status::Ok);
             // Ends the step holding the move, so the single step undone next is that move.
             // Putting the line back counts as a new change: its stamp rises and does not return
             // to the old value.
             BeginUndoStep(d.db);
             const std::uint64_t moved = ChangeCountOf(d.first);
             ASSERT_EQ(UndoSteps(d.db, 1), 1u);
             EXPECT_GT(ChangeCountOf(d.first), moved) << "the line put back is a change of it";
         },
         {"first", "model space"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StampDrawing d;
        const std::map<std::string, std::uint64_t> before = d.Stamps();
        // The counter before the change divides old from new: a later stamp is greater, an earlier
        // one is at most equal.
        const std::uint64_t count = d.db.ChangeCount();
        c.change(d);
        // The drawing's list of the changed says the same as the stamps: every object it names
        // is stamped after the count, and of the named ones exactly those stamped.
        const auto changed = ChangedSince(d.db, count);
        ASSERT_TRUE(changed.has_value());
        // A sorted copy is used because std::unique finds only neighbouring duplicates, while the
        // order of the list itself is tested next.
        std::vector<ObjectId> once = *changed;
        std::sort(once.begin(), once.end());
        EXPECT_EQ(std::unique(once.begin(), once.end()), once.end()) << "each named once";
        EXPECT_TRUE(std::is_sorted(changed->begin(), changed->end(), [](ObjectId a, ObjectId b) {
            return ChangeCountOf(a) < ChangeCountOf(b);
        })) << "in the order of their latest stamps";
        for (const ObjectId id : *changed)
            EXPECT_GT(ChangeCountOf(id), count);
        const std::map<std::string, ObjectId> ids = {
            {"first", d.first},   {"second", d.second},         {"block", d.block},
            {"point", d.point},   {"reference", d.reference}, {"model space", d.db.ModelSpaceId()}};
        for (const auto& [name, stamp] : d.Stamps()) {
            const bool listed =
                std::find(changed->begin(), changed->end(), ids.at(name)) != changed->end();
            if (c.stamped.count(name) != 0) {
                EXPECT_GT(stamp, count) << name << " is stamped after the change";
                EXPECT_LE(stamp, d.db.ChangeCount()) << name;
                EXPECT_TRUE(listed) << name << " is listed as changed";
            } else {
                EXPECT_EQ(stamp, before.at(name)) << name << " keeps its stamp";
                EXPECT_FALSE(listed) << name << " is not listed";
            }
        }
        // Nothing changed after now.
        EXPECT_EQ(ChangedSince(d.db, d.db.ChangeCount()), std::vector<ObjectId>{});
    }
}

TEST(ChangeStamps, AnAppendedObjectIsStampedAtItsAppending)
{
    StampDrawing d;
    const std::uint64_t count = d.db.ChangeCount();
    const ObjectId added =
        AppendToModelSpace(d.db, std::make_unique<Line>(Point3d(0, 0, 0), Point3d(0, 5, 0)));
    EXPECT_GT(ChangeCountOf(added), count);
    EXPECT_GT(ChangeCountOf(d.db.ModelSpaceId()), count);
    // The stamp goes from the new line to its owner but not on to the owner's other entities.
    EXPECT_LE(ChangeCountOf(d.first), count);
}

TEST(ChangeStamps, NullAndForeignIdsHaveNone)
{
    StampDrawing d;
    EXPECT_EQ(ChangeCountOf(ObjectId()), 0u);
    ObjectId gone;
    {
        Database other = Database::CreateDefault();
        gone =
            AppendToModelSpace(other, std::make_unique<Line>(Point3d(0, 0, 0), Point3d(1, 0, 0)));
        EXPECT_GT(ChangeCountOf(gone), 0u);
    }
    // The id outlives its database, which is destroyed at the end of the scope, and must then give
    // 0 like a null id.
    EXPECT_EQ(ChangeCountOf(gone), 0u) << "the drawing is gone";
}

}  // namespace
}  // namespace host
