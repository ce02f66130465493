/*
 * Checks which callbacks reactors get when a drawing changes, and in what order. Two recorders,
 * one attached to the database and one to a single object, turn callbacks into text lines in a Log
 * the test owns, while Counter is itself an object of the drawing and keeps the events sent to it.
 * The tests change objects through write opens and let the handles close, since closing is what
 * sends the modified notice. Mostly the whole list is then compared, so a missing, extra or
 * misplaced callback fails. Recorders are attached by plain pointer and so must outlive the
 * drawing or be taken off first.
 */
#include "host/db/reactors.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/db/reactor_order.h"
#include "host/db/tests/db_test_support.h"

namespace host {
namespace {

using test::AppendToModelSpace;

// Records every callback as one line.
struct Log {
    std::vector<std::string> lines;
};

// Writes each event as "db", what happened and the DXF name of the object's class, for example "db
// appended LINE". Nothing tells two lines of the drawing apart, so the tests rely on order alone.
class RecordingDatabaseReactor : public DatabaseReactor {
public:
    explicit RecordingDatabaseReactor(Log& log) : m_log(log) {}
    void OnObjectAppended(const Database&, const DbObject& o) override { Add("db appended", o); }
    void OnObjectOpenedForModify(const Database&, const DbObject& o) override
    {
        Add("db opened for modify", o);
    }
    void OnObjectModified(const Database&, const DbObject& o) override { Add("db modified", o); }
    void OnObjectErased(const Database&, const DbObject& o, bool erased) override
    {
        Add(erased ? "db erased" : "db unerased", o);
    }
    void OnHeaderVarChanged(const Database&, std::wstring_view name) override
    {
        // Narrows the name character by character, which is enough for plain ASCII names such as
        // LTSCALE.
        m_log.lines.push_back("db header " + std::string(name.begin(), name.end()));
    }

private:
    void Add(const char* what, const DbObject& o)
    {
        m_log.lines.push_back(std::string(what) + " " + std::string(o.Class().DxfName().begin(),
                                                                    o.Class().DxfName().end()));
    }
    // Held by reference: the log must live as long as the recorder that writes to it.
    Log& m_log;
};

// The lines don't name the object or the recorder, so a log is clear as long as one recorder on
// one object feeds it.
class RecordingObjectReactor : public ObjectReactor {
public:
    explicit RecordingObjectReactor(Log& log) : m_log(log) {}
    void OnOpenedForModify(const DbObject&) override { m_log.lines.push_back("opened for modify"); }
    void OnModified(const DbObject&) override { m_log.lines.push_back("modified"); }
    void OnModifiedXData(const DbObject&) override { m_log.lines.push_back("modified xdata"); }
    void OnErased(const DbObject&, bool erasing) override
    {
        m_log.lines.push_back(erasing ? "erased" : "unerased");
    }
    void OnClosed(ObjectId) override { m_log.lines.push_back("closed"); }
    void OnGoodbye(const DbObject&) override { m_log.lines.push_back("goodbye"); }

private:
    Log& m_log;
};

TEST(Reactors, DatabaseHearsAppendThenChangesInOrder)
{
    Database db = Database::CreateDefault();
    Log log;
    RecordingDatabaseReactor reactor(log);
    // Attached after CreateDefault, so the objects a new drawing starts with leave no lines in the
    // log.
    db.AddReactor(&reactor);
    const ObjectId line = AppendToModelSpace(db, std::make_unique<Line>());
    {
        // Opened for modify is told at the first change and modified when the handle closes at the
        // end of this block. The two setters together therefore give one pair of lines.
        auto opened = OpenForWrite<Line>(line);
        ASSERT_EQ(opened->SetEnd(Point3d(1, 1, 0)), Status::Ok);
        ASSERT_EQ(opened->SetStart(Point3d(0, 1, 0)), Status::Ok);  // told once per open
    }
    // The temporary handle closes at the end of this statement, which is why "db modified LINE"
    // comes right after "db erased LINE".
    ASSERT_EQ(OpenForWrite(line)->Erase(), Status::Ok);
    {
        // The line is erased by now, hence the true to open it all the same. Opening for write
        // without changing anything adds no line to the log.
        auto unchanged = OpenForWrite(line, true);  // opened and closed without a change
    }
    ASSERT_EQ(db.SetHeaderVar(L"LTSCALE", {40, 2.0}), Status::Ok);
    db.RemoveReactor(&reactor);
    // Appended after the reactor was taken off; the expected list ends with the header change, so
    // this must go unheard.
    AppendToModelSpace(db, std::make_unique<Line>());

    const std::vector<std::string> expected = {
        "db opened for modify BLOCK_RECORD",  // model space takes the entity
        "db appended LINE",
        "db modified BLOCK_RECORD",
        "db opened for modify LINE",
        "db modified LINE",
        "db opened for modify LINE",
        "db erased LINE",
        "db modified LINE",
        "db header LTSCALE",
    };
    EXPECT_EQ(log.lines, expected);
}

// A block open for write takes entity after entity: opened for modify once, before the first.
TEST(Reactors, BlockTakingManyEntitiesInOneOpenIsOpenedForModifyOnce)
{
    Database db = Database::CreateDefault();
    Log log;
    RecordingDatabaseReactor reactor(log);
    db.AddReactor(&reactor);
    {
        auto space = OpenForWrite<BlockRecord>(db.ModelSpaceId());
        for (std::uint64_t handle : {0x600u, 0x601u, 0x700u})
            ASSERT_TRUE(space->AppendEntity(std::make_unique<Line>(), Handle(handle)));
        // The handle 0x601 is already taken, so the append is refused and no fourth "db appended
        // LINE" appears for this open.
        EXPECT_EQ(space->AppendEntity(std::make_unique<Line>(), Handle(0x601)).status(),
                  Status::DuplicateKey);
    }
    {
        // A second open starts afresh with its own opened and modified lines: five lines from the
        // first block and three from this one make the eight expected.
        auto space = OpenForWrite<BlockRecord>(db.ModelSpaceId());
        ASSERT_TRUE(space->AppendEntity(std::make_unique<Line>()));
    }
    db.RemoveReactor(&reactor);
    const std::vector<std::string> expected = {
        "db opened for modify BLOCK_RECORD", "db appended LINE",         "db appended LINE",
        "db appended LINE",                  "db modified BLOCK_RECORD",
        "db opened for modify BLOCK_RECORD", "db appended LINE",         "db modified BLOCK_RECORD",
    };
    EXPECT_EQ(log.lines, expected);
}

TEST(Reactors, ObjectHearsItsOwnChangesAndGoodbye)
{
    Log log;
    RecordingObjectReactor reactor(log);
    {
        // The drawing lives in this inner block while the log and reactor stand outside it. Its
        // end destroys the drawing with the reactor still attached, and that gives the final
        // "goodbye".
        Database db = Database::CreateDefault();
        ASSERT_EQ(RegisterApp(db, L"KX_ATTR"), Status::Ok);
        const ObjectId line = AppendToModelSpace(db, std::make_unique<Line>());
        // A read open is enough to attach a reactor. Closing it logs nothing: the expected
        // "closed" lines belong to the two write opens that follow.
        OpenForRead(line)->AddReactor(&reactor);
        {
            auto opened = OpenForWrite(line);
            ASSERT_EQ(opened->SetXData({{1001, std::wstring(L"KX_ATTR")}, {1070, std::int16_t{1}}}),
                      Status::Ok);
        }
        ASSERT_EQ(OpenForWrite(line)->Erase(), Status::Ok);
        // Erasing keeps the object and its extended data: both pairs, the application name and the
        // integer, can still be read.
        EXPECT_EQ(OpenForRead(line, true)->XData(L"KX_ATTR").size(), 2u);
    }
    const std::vector<std::string> expected = {
        "opened for modify", "modified xdata", "modified", "closed",
        "opened for modify", "erased",         "modified", "closed",
        "goodbye",
    };
    EXPECT_EQ(log.lines, expected);
}

TEST(Reactors, GoodbyeReachesReactorsHoweverTheyCame)
{
    struct Case {
        const char* what;
        bool beforeAppend;  // the reactor is added to the line before it joins the drawing
        bool removed;       // and taken off again before the drawing goes
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"added in the drawing", false, false, {"goodbye"}},
        {"added before the line joined it", true, false, {"goodbye"}},
        {"added and taken off again", false, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Log log;
        RecordingObjectReactor reactor(log);
        {
            Database db = Database::CreateDefault();
            auto line = std::make_unique<Line>();
            // Attached while the line is still outside any drawing; the reactor has to stay on the
            // object as ownership moves into the database.
            if (c.beforeAppend)
                line->AddReactor(&reactor);
            const ObjectId id = AppendToModelSpace(db, std::move(line));
            if (!c.beforeAppend)
                OpenForRead(id)->AddReactor(&reactor);
            if (c.removed)
                OpenForRead(id)->RemoveReactor(&reactor);
            // Must be the last step before the drawing goes, so that what remains in the log comes
            // from its destruction alone.
            log.lines.clear();  // what the append and the opens told
        }
        EXPECT_EQ(log.lines, c.expected);
    }
}

TEST(Reactors, TransientReactorsStandInTheOrderAdded)
{
    Database db = Database::CreateDefault();
    const ObjectId line = AppendToModelSpace(db, std::make_unique<Line>());
    Log log;
    RecordingObjectReactor first(log), second(log), absent(log);
    auto object = OpenForRead(line);
    ASSERT_TRUE(object);
    EXPECT_EQ(TransientReactorIndex(*object, &first), -1) << "an object without reactors";
    object->AddReactor(&first);
    object->AddReactor(&second);
    object->AddReactor(&first);  // kept once, where it was
    struct Case {
        const char* name;
        const ObjectReactor* reactor;
        int index;
    };
    const Case cases[] = {
        {"the first added", &first, 0},
        {"the second added", &second, 1},
        {"one never added", &absent, -1},
        {"null", nullptr, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TransientReactorIndex(*object, c.reactor), c.index);
    }
    // Taking off the first moves the second up from index 1 to 0. Had the repeated add above been
    // kept as another entry, the first would still be found here.
    object->RemoveReactor(&first);
    EXPECT_EQ(TransientReactorIndex(*object, &second), 0);
    EXPECT_EQ(TransientReactorIndex(*object, &first), -1);
    // The reactors are declared after the drawing and so are destroyed before it; one left
    // attached would be gone by the time the drawing says goodbye.
    object->RemoveReactor(&second);
}

// A persistent reactor: an object of the drawing that counts what it hears.
class Counter final : public DbObject {
public:
    static const ClassInfo& Type()
    {
        // The static is set up on the first call, so the class is registered once and later calls
        // return the same ClassInfo.
        static const ClassInfo& info = ClassInfo::Register(
            {L"TestCounter", L"", &DbObject::Type(), &CreateInstance<Counter>});
        return info;
    }
    const ClassInfo& Class() const override { return Type(); }
    // A clone starts with empty lists; what this counter has heard is not carried over.
    std::unique_ptr<DbObject> Clone() const override { return std::make_unique<Counter>(); }
    void OnNotify(ObjectEvent event, const DbObject& source) override
    {
        // Both lists grow together, so events[i] was sent by the object sources[i]. The id is
        // stored because the source reference is good for the call alone.
        events.push_back(event);
        sources.push_back(source.Id());
    }
    std::vector<ObjectEvent> events;
    ObjectIdList sources;
};

TEST(Reactors, PersistentReactorsAreToldThroughOnNotify)
{
    Database db = Database::CreateDefault();
    const ObjectId line = AppendToModelSpace(db, std::make_unique<Line>());
    auto counterId = db.AddObject(std::make_unique<Counter>());
    ASSERT_TRUE(counterId);
    // Adding a persistent reactor changes the line itself, so the counter hears of its own adding
    // when this handle closes. The second add is told as well, but a second entry would double the
    // notices and break the count of five.
    ASSERT_EQ(OpenForWrite(line)->AddPersistentReactor(*counterId), Status::Ok);
    ASSERT_EQ(OpenForWrite(line)->AddPersistentReactor(*counterId), Status::Ok);  // kept once
    ASSERT_EQ(OpenForWrite<Line>(line)->SetEnd(Point3d(5, 0, 0)), Status::Ok);
    ASSERT_EQ(OpenForWrite(line)->Erase(), Status::Ok);

    // Opened for read after the last write, when every handle on the line has closed and its
    // Modified has been delivered.
    auto counter = OpenForRead<Counter>(*counterId);
    // Each write open that changed the line ends in Modified (the two adds included); erasing
    // is told at once.
    const std::vector<ObjectEvent> expected = {ObjectEvent::Modified, ObjectEvent::Modified,
                                               ObjectEvent::Modified, ObjectEvent::Erased,
                                               ObjectEvent::Modified};
    EXPECT_EQ(counter->events, expected);
    EXPECT_EQ(counter->sources.front(), line);
}

}  // namespace
}  // namespace host
