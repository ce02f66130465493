#include "host/db/open.h"

#include <gtest/gtest.h>

#include "host/db/database.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/db/tests/db_test_support.h"
#include "host/db/write_access.h"

namespace host {
namespace {

using test::AppendToModelSpace;

class OpenTest : public ::testing::Test {
protected:
    Database db = Database::CreateDefault();
    ObjectId line = AppendToModelSpace(db, std::make_unique<Line>(Point3d(0, 0, 0), Point3d(1, 0, 0)));

    // A line on a new locked layer.
    ObjectId AppendOnLockedLayer()
    {
        test::AddLayer(db, L"Locked", true);
        auto onLocked = std::make_unique<Line>();
        EXPECT_EQ(onLocked->SetLayer(L"Locked"), Status::Ok);
        return AppendToModelSpace(db, std::move(onLocked));
    }
    ObjectId AppendErased()
    {
        const ObjectId erased = AppendToModelSpace(db, std::make_unique<Line>());
        EXPECT_EQ(OpenForWrite(erased)->Erase(), Status::Ok);
        return erased;
    }
};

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
        if (c.asCircle) {
            EXPECT_EQ(OpenAs<Circle>(c.id, c.mode, c.openErased).status(), c.expected);
        } else {
            auto opened = OpenAs<Entity>(c.id, c.mode, c.openErased);
            EXPECT_EQ(opened.status(), c.expected);
            EXPECT_EQ(static_cast<bool>(opened), c.expected == Status::Ok);
        }
    }
}

TEST_F(OpenTest, ManyReadersOrOneWriter)
{
    {
        auto r1 = OpenForRead<Line>(line);
        auto r2 = OpenForRead<Line>(line);
        ASSERT_TRUE(r1);
        ASSERT_TRUE(r2);
        EXPECT_EQ(OpenForWrite(line).status(), Status::AlreadyOpen);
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
        EXPECT_TRUE(OpenForNotify(line));
        EXPECT_EQ(w.DowngradeToRead(), Status::Ok);
        EXPECT_FALSE(w->IsWriteEnabled());
        EXPECT_EQ(w->SetEnd(Point3d(3, 0, 0)), Status::NotOpenForWrite);
        EXPECT_TRUE(OpenForRead(line));  // readers may share again
    }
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
    while (raw->IsNotifyEnabled() || raw->UpgradeOpen() != Status::Ok) {
        ASSERT_EQ(raw->Close(), Status::Ok) << closes;
        ++closes;
        ASSERT_LT(closes, 100);
    }
    // Left: the first reader, now writing; the notify opens went with the readers above it.
    EXPECT_EQ(closes, kReaders - 1 + 6);
    EXPECT_TRUE(raw->IsWriteEnabled());
    EXPECT_FALSE(raw->IsNotifyEnabled());
    EXPECT_EQ(OpenForRead(line).status(), Status::AlreadyOpen);
    EXPECT_EQ(raw->Close(), Status::Ok);
    EXPECT_EQ(raw->Close(), Status::NotApplicable);
    EXPECT_TRUE(OpenForWrite(line));
}

TEST_F(OpenTest, LockingALayerStopsUpgrades)
{
    const ObjectId layer = test::AddLayer(db, L"Pipes");
    ASSERT_EQ(OpenForWrite<Line>(line)->SetLayer(L"pipes"), Status::Ok);
    EXPECT_EQ(OpenForRead<Line>(line)->Layer(), L"Pipes");  // the table's spelling
    ASSERT_EQ(OpenForWrite<LayerRecord>(layer)->SetLocked(true), Status::Ok);
    auto reader = OpenForRead<Line>(line);
    EXPECT_EQ(reader.UpgradeToWrite(), Status::OnLockedLayer);
    EXPECT_FALSE(reader->IsWriteEnabled());
}

namespace {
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
        EXPECT_EQ(object, nullptr);
    }
    SetWriteAccessRule(RefuseEveryWrite);
    const Status ruled = detail::OpenForWriteOnUnlockedLayer(object, locked);
    SetWriteAccessRule(nullptr);
    EXPECT_EQ(ruled, Status::LockViolation);
    EXPECT_EQ(object, nullptr);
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
    Line* released = scoped.ReleaseToCaller();
    EXPECT_FALSE(scoped);
    EXPECT_EQ(OpenForWrite(line).status(), Status::AlreadyOpen);
    EXPECT_EQ(released->Close(), Status::Ok);
    EXPECT_TRUE(OpenForWrite(line));
}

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

TEST_F(OpenTest, ErasedObjectsStayAndCanBeUnerased)
{
    ASSERT_EQ(OpenForWrite(line)->Erase(), Status::Ok);
    EXPECT_TRUE(line.IsErased());
    EXPECT_TRUE(line.IsValid());
    auto space = OpenForRead<BlockRecord>(db.ModelSpaceId());
    EXPECT_TRUE(space->EntityIds().empty());
    EXPECT_EQ(space->EntityIds(true).size(), 1u);
    space.Close();
    ASSERT_EQ(OpenForWrite(line, true)->Erase(false), Status::Ok);
    EXPECT_FALSE(line.IsErased());
    EXPECT_EQ(OpenForRead(line)->Erase(), Status::NotOpenForWrite);
}

}  // namespace
}  // namespace host
