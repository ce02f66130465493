/*
 * Checks who may open an object of a drawing at the same time, which status a refused open gives,
 * and what an open leaves behind. Three routes are used: handles that close when they go out of
 * scope, raw pointers closed by hand, and the unobserved open, which is measured against the usual
 * one. An open left standing makes later ones fail with AlreadyOpen, so several tests end by
 * opening the line for write as proof that nothing stayed open. The write access rule is set
 * without naming a drawing, so a test that sets it must also put it back to null.
 */
#include "host/db/open.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "host/db/database.h"
#include "host/db/detail/database_impl.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/db/reactors.h"
#include "host/db/tests/db_test_support.h"
#include "host/db/undo_records.h"
#include "host/db/write_access.h"

namespace host {
namespace {

using test::AppendToModelSpace;

// GoogleTest builds the fixture anew for each test, so every test starts with its own drawing
// holding one open-free line.
class OpenTest : public ::testing::Test {
protected:
    Database db = Database::CreateDefault();
    // Has to stay below db: members are initialised in the order of declaration, and this one
    // appends to the drawing.
    ObjectId line = AppendToModelSpace(db, std::make_unique<Line>(Point3d(0, 0, 0), Point3d(1, 0, 0)));

    // A line on a new locked layer.
    ObjectId AppendOnLockedLayer()
    {
        // The layer is locked from the start. The line gets its layer while still outside the
        // drawing, so nothing has to be opened for write on the locked layer.
        test::AddLayer(db, L"Locked", true);
        auto onLocked = std::make_unique<Line>();
        EXPECT_EQ(onLocked->SetLayer(L"Locked"), Status::Ok);
        return AppendToModelSpace(db, std::move(onLocked));
    }
    ObjectId AppendErased()
    {
        const ObjectId erased = AppendToModelSpace(db, std::make_unique<Line>());
        // The handle is a temporary that closes at the end of the statement, so the line is erased
        // and closed when its id is returned.
        EXPECT_EQ(OpenForWrite(erased)->Erase(), Status::Ok);
        return erased;
    }
};

// A locked layer stops only the open for write; reading and notifying go through. An erased object
// opens in either mode, but only when asked for.
TEST_F(OpenTest, FailuresSayWhy)
{
    const ObjectId locked = AppendOnLockedLayer();
    const ObjectId erased = AppendErased();

    struct Case {
        const char* what;
        ObjectId id;
        OpenMode mode;
        bool openErased;
        bool asCircle;
        Status expected;
    };
    const Case cases[] = {
        {"null id", ObjectId{}, OpenMode::Read, false, false, Status::NullId},
        {"erased", erased, OpenMode::Read, false, false, Status::WasErased},
        {"erased, asked for", erased, OpenMode::Read, true, false, Status::Ok},
        {"erased for write", erased, OpenMode::Write, true, false, Status::Ok},
        {"wrong kind", line, OpenMode::Read, false, true, Status::WrongKind},
        {"locked layer, read", locked, OpenMode::Read, false, false, Status::Ok},
        {"locked layer, write", locked, OpenMode::Write, false, false, Status::OnLockedLayer},
        {"locked layer, notify", locked, OpenMode::Notify, false, false, Status::Ok},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The kind is a template argument, fixed at compile time, so the table can only choose
        // between two written-out calls.
        if (c.asCircle) {
            EXPECT_EQ(OpenAs<Circle>(c.id, c.mode, c.openErased).status(), c.expected);
        } else {
            auto opened = OpenAs<Entity>(c.id, c.mode, c.openErased);
            EXPECT_EQ(opened.status(), c.expected);
            // A handle tests true exactly when its status is Ok. It closes at the end of the pass,
            // so one row does not block the next.
            EXPECT_EQ(static_cast<bool>(opened), c.expected == Status::Ok);
        }
    }
}

// Each block ends by closing its handles, which is what lets the next one open the line again.
TEST_F(OpenTest, ManyReadersOrOneWriter)
{
    {
        auto r1 = OpenForRead<Line>(line);
        auto r2 = OpenForRead<Line>(line);
        ASSERT_TRUE(r1);
        ASSERT_TRUE(r2);
        EXPECT_EQ(OpenForWrite(line).status(), Status::AlreadyOpen);
        // An upgrade needs the object to have no other reader; the refused one leaves r1 reading,
        // so it can be tried again once r2 is closed.
        EXPECT_EQ(r1.UpgradeToWrite(), Status::AlreadyOpen);  // r2 still reads
        r2.Close();
        EXPECT_EQ(r1.UpgradeToWrite(), Status::Ok);
        EXPECT_TRUE(r1->IsWriteEnabled());
        EXPECT_EQ(r1->SetEnd(Point3d(2, 0, 0)), Status::Ok);
    }
    {
        auto w = OpenForWrite<Line>(line);
        ASSERT_TRUE(w);
        EXPECT_EQ(OpenForRead(line).status(), Status::AlreadyOpen);
        EXPECT_EQ(OpenForWrite(line).status(), Status::AlreadyOpen);
        // A notify open is let in beside a writer, where a read or a second write is not.
        EXPECT_TRUE(OpenForNotify(line));
        EXPECT_EQ(w.DowngradeToRead(), Status::Ok);
        EXPECT_FALSE(w->IsWriteEnabled());
        // The handle still points to the line after the downgrade, but changes through it are
        // refused.
        EXPECT_EQ(w->SetEnd(Point3d(3, 0, 0)), Status::NotOpenForWrite);
        EXPECT_TRUE(OpenForRead(line));  // readers may share again
    }
    // The end is 2 from the first block; the 3 tried after the downgrade never arrived.
    EXPECT_EQ(OpenForRead<Line>(line)->End().x, 2.0);
}

TEST_F(OpenTest, DeepOpenStacksCloseInTheirOwnOrder)
{
    // More opens at once than an object keeps inline: raw reads with notify opens between
    // them, then closed from the top (Close ends the most recent open) down to one reader.
    constexpr int kReaders = 40;
    DbObject* raw = nullptr;
    for (int i = 0; i < kReaders; ++i) {
        ASSERT_EQ(OpenObject(raw, line, OpenMode::Read), Status::Ok) << i;
        // True for i = 3, 10, 17, 24, 31 and 38, so six notify opens lie among the forty reads.
        if (i % 7 == 3) {
            ASSERT_EQ(OpenObject(raw, line, OpenMode::Notify), Status::Ok) << i;
        }
    }
    EXPECT_TRUE(raw->IsReadEnabled());
    EXPECT_TRUE(raw->IsNotifyEnabled());
    EXPECT_EQ(raw->UpgradeOpen(), Status::AlreadyOpen);
    EXPECT_EQ(OpenForWrite(line).status(), Status::AlreadyOpen);
    // The topmost open is a read (the last notify came before reader 39): closing one at a
    // time ends the notify opens too, in order.
    int closes = 0;
    // The upgrade is only tried once no notify open is left, and it succeeds only for a sole
    // reader, so the loop ends with the object already open for write. When the last notify open
    // goes, four readers remain, and three more closes follow.
    while (raw->IsNotifyEnabled() || raw->UpgradeOpen() != Status::Ok) {
        ASSERT_EQ(raw->Close(), Status::Ok) << closes;
        ++closes;
        // With 46 opens in all, reaching 100 means closing makes no headway; the test then fails
        // instead of running on.
        ASSERT_LT(closes, 100);
    }
    // Left: the first reader, now writing; the notify opens went with the readers above it.
    EXPECT_EQ(closes, kReaders - 1 + 6);
    EXPECT_TRUE(raw->IsWriteEnabled());
    EXPECT_FALSE(raw->IsNotifyEnabled());
    EXPECT_EQ(OpenForRead(line).status(), Status::AlreadyOpen);
    EXPECT_EQ(raw->Close(), Status::Ok);
    // The upgrade turned the last read into a write without adding an open, so one close was
    // enough and a second finds nothing to end.
    EXPECT_EQ(raw->Close(), Status::NotApplicable);
    EXPECT_TRUE(OpenForWrite(line));
}

TEST_F(OpenTest, LockingALayerStopsUpgrades)
{
    const ObjectId layer = test::AddLayer(db, L"Pipes");
    // Layer names match whatever their case.
    ASSERT_EQ(OpenForWrite<Line>(line)->SetLayer(L"pipes"), Status::Ok);
    EXPECT_EQ(OpenForRead<Line>(line)->Layer(), L"Pipes");  // the table's spelling
    ASSERT_EQ(OpenForWrite<LayerRecord>(layer)->SetLocked(true), Status::Ok);
    auto reader = OpenForRead<Line>(line);
    // The lock came after the line was put on the layer and does not hinder reading. The upgrade
    // asks the layer just as an open for write does.
    EXPECT_EQ(reader.UpgradeToWrite(), Status::OnLockedLayer);
    // The refused upgrade leaves the handle valid and reading.
    EXPECT_FALSE(reader->IsWriteEnabled());
}

namespace {
// The status a rule returns is the one the refused open reports.
Status RefuseEveryWrite(const Database&)
{
    return Status::LockViolation;
}
}  // namespace

// Only the entity's layer goes unasked: every other failure of an open for write stays.
TEST_F(OpenTest, OpeningOnAnUnlockedLayerSkipsOnlyTheLayersLock)
{
    const ObjectId locked = AppendOnLockedLayer();
    const ObjectId erased = AppendErased();
    // Held to the end of the test, so that the line counts as open elsewhere in the table below.
    auto reader = OpenForRead(line);

    DbObject* object = nullptr;
    EXPECT_EQ(detail::OpenForWriteOnUnlockedLayer(object, locked), Status::Ok);
    ASSERT_NE(object, nullptr);
    EXPECT_TRUE(object->IsWriteEnabled());
    EXPECT_EQ(object->Close(), Status::Ok);

    struct Case {
        const char* what;
        ObjectId id;
        Status expected;
    };
    const Case cases[] = {
        {"null id", ObjectId{}, Status::NullId},
        {"erased", erased, Status::WasErased},
        {"open for read elsewhere", line, Status::AlreadyOpen},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(detail::OpenForWriteOnUnlockedLayer(object, c.id), c.expected);
        // On the first pass the pointer still holds the line opened above, so this shows that a
        // refusal clears it.
        EXPECT_EQ(object, nullptr);
    }
    SetWriteAccessRule(RefuseEveryWrite);
    // The same line opened without trouble above, so only the rule can be what refuses it here.
    // The status is stored and the rule taken away before anything is checked.
    const Status ruled = detail::OpenForWriteOnUnlockedLayer(object, locked);
    SetWriteAccessRule(nullptr);
    EXPECT_EQ(ruled, Status::LockViolation);
    EXPECT_EQ(object, nullptr);
}

namespace {

// Keeps the calls as words in one list, so that a test can compare their order as well as their
// number.
struct ToldObject : ObjectReactor {
    std::vector<std::string> told;
    void OnModified(const DbObject&) override { told.push_back("modified"); }
    void OnClosed(ObjectId) override { told.push_back("closed"); }
};

struct ToldDatabase : DatabaseReactor {
    int modified = 0;
    void OnObjectModified(const Database&, const DbObject&) override { ++modified; }
};

// What a change leaves in the drawing's counts.
struct Counts {
    std::uint64_t changes = 0;
    std::uint64_t undoRecords = 0;
    bool modified = false;
    // Compares all three fields, so two equal snapshots mean that nothing was counted and the
    // modified flag did not move.
    bool operator==(const Counts&) const = default;
};

Counts CountsOf(const Database& db)
{
    return {db.ChangeCount(), UndoRecordCount(db), db.IsModified()};
}

// The object behind id, held by its drawing, with no open left.
DbObject* ObjectOf(ObjectId id)
{
    DbObject* raw = nullptr;
    // Notify is the mode that gets past readers, writers and a locked layer, and the last argument
    // admits erased objects. The open is closed at once, so the pointer returned stands for no
    // open; it stays usable because the drawing owns the object.
    EXPECT_EQ(OpenObject(raw, id, OpenMode::Notify, true), Status::Ok);
    if (raw != nullptr) {
        EXPECT_EQ(raw->Close(), Status::Ok);
    }
    return raw;
}

}  // namespace

// An open nobody can be told of changes the object and the drawing's counts exactly as an open
// for write, the change and the close do; the object's own lock (its layer's) goes unasked.
TEST_F(OpenTest, AnUnobservedOpenChangesAndCountsAsAnOpenAndCloseDo)
{
    using detail::ObjectAccess;
    // Two lines are needed: the usual route could not open the one on the locked layer, so it is
    // measured on another.
    const ObjectId other = AppendToModelSpace(db, std::make_unique<Line>());
    const ObjectId locked = AppendOnLockedLayer();
    double endX = 0.0;
    for (bool changed : {true, false}) {
        SCOPED_TRACE(changed ? "changed" : "opened and closed alone");
        // The end expected on the locked line: 5 after the first pass, and still 5 after the
        // second, which changes nothing.
        endX += changed ? 5.0 : 0.0;
        // The flag is cleared before each of the two measurements; otherwise the first would leave
        // it set for the second.
        db.ClearModified();
        const Counts start = CountsOf(db);
        {
            auto opened = OpenForWrite<Line>(other);
            if (changed) {
                ASSERT_EQ(opened->SetEnd(Point3d(5, 0, 0)), Status::Ok);
            }
        }
        const Counts usual = CountsOf(db);
        // Guards the comparison itself: a change must move the counts and a bare open must not, or
        // equal differences below would prove little.
        EXPECT_EQ(usual == start, !changed) << "the usual open is the measure";
        db.ClearModified();
        const Counts before = CountsOf(db);

        auto* entity = static_cast<Line*>(ObjectOf(locked));
        ASSERT_TRUE(ObjectAccess::OpenUnobserved(*entity));
        EXPECT_TRUE(entity->IsWriteEnabled());
        // Though nobody is told of it, the open keeps others out as a writer does.
        EXPECT_EQ(OpenForRead(locked).status(), Status::AlreadyOpen);
        if (changed) {
            ASSERT_EQ(entity->SetEnd(Point3d(endX, 0, 0)), Status::Ok);
        }
        ObjectAccess::CloseUnobserved(*entity);
        EXPECT_FALSE(entity->IsWriteEnabled());
        EXPECT_EQ(OpenForRead<Line>(locked)->End().x, endX);
        const Counts after = CountsOf(db);
        // The counts run on through the whole test, so the increases are compared and not the
        // totals.
        EXPECT_EQ(after.changes - before.changes, usual.changes - start.changes);
        EXPECT_EQ(after.undoRecords - before.undoRecords, usual.undoRecords - start.undoRecords);
        EXPECT_EQ(after.modified, usual.modified);
    }
}

// Wherever an open could be seen (the object open already, a reactor of its own or of the
// drawing, the drawing's rule, an erased object or one outside a drawing) nothing is opened.
TEST_F(OpenTest, AnUnobservedOpenIsRefusedWhereSomeoneWouldBeTold)
{
    using detail::ObjectAccess;
    const ObjectId erased = AppendErased();
    const ObjectId watcher = AppendToModelSpace(db, std::make_unique<Line>());
    ToldObject objectReactor;
    ToldDatabase databaseReactor;
    // Here set brings about the condition that must prevent the open, and reset takes it away
    // again.
    struct Case {
        const char* what;
        ObjectId id;
        std::function<void()> set;
        std::function<void()> reset;
    };
    // The first row has nothing to set, because its reader has to live in the loop; an erased line
    // is refused as it stands.
    const std::vector<Case> cases = {
        {"open for read", line, [] {}, [] {}},
        {"erased", erased, [] {}, [] {}},
        {"a reactor of its own", line,
         [&] { OpenForRead(line)->AddReactor(&objectReactor); },
         [&] { OpenForRead(line)->RemoveReactor(&objectReactor); }},
        {"a persistent reactor", line,
         [&] { ASSERT_EQ(OpenForWrite(line)->AddPersistentReactor(watcher), Status::Ok); },
         [&] { ASSERT_EQ(OpenForWrite(line)->RemovePersistentReactor(watcher), Status::Ok); }},
        {"a reactor of the drawing", line, [&] { db.AddReactor(&databaseReactor); },
         [&] { db.RemoveReactor(&databaseReactor); }},
        {"the drawing's rule", line, [] { SetWriteAccessRule(RefuseEveryWrite); },
         [] { SetWriteAccessRule(nullptr); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.set();
        DbObject* object = ObjectOf(c.id);
        ASSERT_NE(object, nullptr);
        {
            // Holds a real reader in the first row and an empty handle in the others. The block
            // ends before reset and the second try, since a reader still open would block both.
            auto reader = std::string(c.what) == "open for read" ? OpenForRead(line)
                                                                  : Opened<DbObject>(Status::NullId);
            EXPECT_FALSE(ObjectAccess::OpenUnobserved(*object));
            EXPECT_FALSE(object->IsWriteEnabled());
        }
        c.reset();
        // Shows that the condition alone was the cause. The erased line is left out, as its reset
        // does not bring it back.
        if (c.id == line) {
            EXPECT_TRUE(ObjectAccess::OpenUnobserved(*object)) << "allowed again";
            ObjectAccess::CloseUnobserved(*object);
        }
    }
    Line outside;
    EXPECT_FALSE(ObjectAccess::OpenUnobserved(outside));
    EXPECT_TRUE(OpenForWrite(line)) << "every refusal left the line closed";
}

// A change that gives the object a reactor leaves the close to tell it, as the usual close does.
TEST_F(OpenTest, AReactorGainedInAnUnobservedOpenIsToldAtTheClose)
{
    using detail::ObjectAccess;
    ToldObject reactor;
    auto* object = static_cast<Line*>(ObjectOf(line));
    ASSERT_TRUE(ObjectAccess::OpenUnobserved(*object));
    // Added after the open, because an object that already has a reactor is refused one.
    object->AddReactor(&reactor);
    ASSERT_EQ(object->SetEnd(Point3d(7, 0, 0)), Status::Ok);
    ObjectAccess::CloseUnobserved(*object);
    EXPECT_EQ(reactor.told, (std::vector<std::string>{"modified", "closed"}));
    EXPECT_FALSE(object->IsWriteEnabled());
    // The reactor is a local of this test while the line lives on in the fixture's drawing, so it
    // is detached before it goes away.
    object->RemoveReactor(&reactor);
}

TEST_F(OpenTest, RawOpenIsClosedByTheObject)
{
    DbObject* raw = nullptr;
    ASSERT_EQ(OpenObject(raw, line, OpenMode::Read), Status::Ok);
    ASSERT_NE(raw, nullptr);
    EXPECT_EQ(raw->UpgradeOpen(), Status::Ok);
    EXPECT_EQ(OpenForRead(line).status(), Status::AlreadyOpen);
    EXPECT_EQ(raw->Close(), Status::Ok);
    EXPECT_EQ(raw->Close(), Status::NotApplicable);
    EXPECT_TRUE(OpenForWrite(line));

    auto scoped = OpenForRead<Line>(line);
    // Hands the open over together with the pointer: the handle is empty and will close nothing,
    // and the line stays open until the caller closes it.
    Line* released = scoped.ReleaseToCaller();
    EXPECT_FALSE(scoped);
    EXPECT_EQ(OpenForWrite(line).status(), Status::AlreadyOpen);
    EXPECT_EQ(released->Close(), Status::Ok);
    EXPECT_TRUE(OpenForWrite(line));
}

// The conversion uses up the handle it is called on, hence the moves. On success the open and its
// mode pass to the new handle; on the wrong kind the object is closed.
TEST_F(OpenTest, AsConvertsOrClosesWithWrongKind)
{
    auto entity = OpenForWrite<Entity>(line);
    auto asLine = std::move(entity).As<Line>();
    ASSERT_TRUE(asLine);
    EXPECT_EQ(asLine.Mode(), OpenMode::Write);
    auto asCircle = std::move(asLine).As<Circle>();
    EXPECT_EQ(asCircle.status(), Status::WrongKind);
    EXPECT_TRUE(OpenForWrite(line));  // nothing left open
}

// Erasing only marks the object: its id stays valid, and the block leaves it out of its list
// unless erased entities are asked for.
TEST_F(OpenTest, ErasedObjectsStayAndCanBeUnerased)
{
    ASSERT_EQ(OpenForWrite(line)->Erase(), Status::Ok);
    EXPECT_TRUE(line.IsErased());
    EXPECT_TRUE(line.IsValid());
    auto space = OpenForRead<BlockRecord>(db.ModelSpaceId());
    EXPECT_TRUE(space->EntityIds().empty());
    EXPECT_EQ(space->EntityIds(true).size(), 1u);
    space.Close();
    // The erased line must be asked for explicitly, or the open would fail with WasErased before
    // it could be brought back.
    ASSERT_EQ(OpenForWrite(line, true)->Erase(false), Status::Ok);
    EXPECT_FALSE(line.IsErased());
    EXPECT_EQ(OpenForRead(line)->Erase(), Status::NotOpenForWrite);
}

}  // namespace
}  // namespace host
