// attPlane over a 3D drawing whose solids carry "_Plane" records naming objects of two open plan
// drawings: the pick-first selection it leaves in the plan drawing the first solid names, and the
// plan drawing's lock, given back on every path.
#include "AddIn/kx3dview/app/att_plane.h"

#include "hostutil/xdata_core.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/db/entities/opaque_entity.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/ui/input_events.h"
#include "host/ui/input_queue.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Every lock change of every document, as the document manager reports it.
class LockLog : public host::DocumentManagerReactor {
public:
    LockLog() { host::DocumentManager::Get().AddReactor(this); }
    ~LockLog() override { host::DocumentManager::Get().RemoveReactor(this); }
    LockLog(const LockLog&) = delete;
    LockLog& operator=(const LockLog&) = delete;
    void OnLockModeChanged(host::Document& doc, host::LockMode, host::LockMode newMode,
                           std::wstring_view) override
    {
        changes[&doc].push_back(newMode);
    }
    std::map<const host::Document*, std::vector<host::LockMode>> changes;
};

class AttPlaneTest : public ::testing::Test {
public:
    void SetUp() override
    {
        host::DocumentManager::Get().CloseAll();
        host::InputQueue::Get().Clear();
        m_planA = NewDocument();
        m_planB = NewDocument();
        m_model = NewDocument();  // current: the 3D drawing the user picks in
        // Handles far apart, so that no handle of one plan drawing exists in the other.
        m_a1 = Add(*m_planA, 0x1000);
        m_a2 = Add(*m_planA, 0x1001);
        m_a3 = Add(*m_planA, 0x1002);
        m_b1 = Add(*m_planB, 0x2000);
    }
    void TearDown() override
    {
        host::InputQueue::Get().Clear();
        host::DocumentManager::Get().CloseAll();
    }
    static host::Document* NewDocument()
    {
        auto made = host::DocumentManager::Get().New();
        EXPECT_TRUE(made);
        return made ? *made : nullptr;
    }
    static host::ObjectId Add(host::Document& doc, std::uint64_t handle,
                              std::unique_ptr<host::Entity> entity = nullptr)
    {
        if (!entity)
            entity = std::make_unique<host::Line>(host::Point3d(0, 0, 0), host::Point3d(10, 0, 0));
        const host::DocumentLock lock(doc);
        auto space = host::OpenForWrite<host::BlockRecord>(doc.GetDatabase().ModelSpaceId());
        auto added = space->AppendEntity(std::move(entity),
                                         handle != 0 ? host::Handle(handle) : host::Handle{});
        EXPECT_TRUE(added);
        return added ? *added : host::ObjectId{};
    }
    // An entity of the 3D drawing with a "_Plane" record.
    host::ObjectId Tagged(std::unique_ptr<host::Entity> entity, const host::StringList& record)
    {
        const host::ObjectId id = Add(*m_model, 0, std::move(entity));
        const host::DocumentLock lock(*m_model);
        EXPECT_EQ(hostutil::WriteXDataStrings(id, kx3d::kPlaneApp, record),
                  hostutil::XDataWrite::Written);
        return id;
    }
    host::ObjectId Solid(const host::StringList& record)
    {
        return Tagged(std::make_unique<host::Solid3d>(), record);
    }
    static host::StringList Record(host::ObjectId plan, const host::Document& doc)
    {
        return {plan.GetHandle().ToText(), std::to_wstring(kx3d::DocumentIdentity(doc))};
    }
    // Picks the entities, then Enter ends the selection.
    static void Pick(const host::ObjectIdList& ids)
    {
        for (const host::ObjectId& id : ids)
            host::InputQueue::Get().Push(host::PickByHandle{{id.GetHandle().ToText()}});
        host::InputQueue::Get().Push(host::EnterKey{});
    }
    // Runs attPlane and checks what every path must leave: the 3D drawing current and in front,
    // and no document's lock changed.
    void RunAttPlane(const LockLog& log)
    {
        std::map<const host::Document*, host::LockMode> locks;
        for (host::Document* doc : host::DocumentManager::Get().All())
            locks[doc] = doc->CurrentLock();
        kx3d::SelectInPlan();
        EXPECT_EQ(host::DocumentManager::Get().Current(), m_model);
        EXPECT_EQ(host::DocumentManager::Get().MdiActive(), m_model);
        for (host::Document* doc : host::DocumentManager::Get().All()) {
            EXPECT_EQ(doc->CurrentLock(), locks[doc]) << "a lock left behind";
            const auto changed = log.changes.find(doc);
            if (changed != log.changes.end())
                EXPECT_EQ(changed->second.size() % 2, 0u) << "every lock taken is given back";
        }
    }

    host::Document* m_planA = nullptr;
    host::Document* m_planB = nullptr;
    host::Document* m_model = nullptr;
    host::ObjectId m_a1, m_a2, m_a3, m_b1;
};

TEST_F(AttPlaneTest, SelectsInTheFirstSolidsPlanDrawingTheObjectsFoundThere)
{
    {
        const host::DocumentLock lock(*m_planA);
        m_planA->SetPickFirst({m_a3});  // what was selected there before goes
    }
    const host::ObjectIdList picked = {
        Solid(Record(m_a1, *m_planA)),
        Solid(Record(m_b1, *m_planB)),  // another plan drawing's: its handle is not in A
        Tagged(std::make_unique<host::Line>(host::Point3d(0, 5, 0), host::Point3d(9, 5, 0)),
               Record(m_a3, *m_planA)),  // not a solid: the selection filter leaves it out
        Solid({L"FFFF0", std::to_wstring(kx3d::DocumentIdentity(*m_planA))}),  // no such object
        Solid({}),                                                             // no record
        Solid(Record(m_a2, *m_planA)),
        Solid(Record(m_b1, *m_planB)),  // the last solid's drawing is not the one chosen
    };
    const LockLog log;
    Pick(picked);
    RunAttPlane(log);

    EXPECT_EQ(m_planA->PickFirst(), (host::ObjectIdList{m_a1, m_a2}));
    EXPECT_TRUE(m_planB->PickFirst().empty());
    EXPECT_TRUE(m_model->PickFirst().empty());
    const auto locked = log.changes.find(m_planA);
    ASSERT_NE(locked, log.changes.end()) << "the plan drawing is locked for the change";
    EXPECT_TRUE(host::AllowsWrite(locked->second.front()));
}

TEST_F(AttPlaneTest, EndsWithoutSelectingAnythingOnEveryEarlyPath)
{
    struct Case {
        const char* what;
        std::function<host::ObjectIdList(AttPlaneTest&)> solids;
        bool closePlanA;
        bool cancel;
    };
    const Case cases[] = {
        {"the plan drawing the first solid names was closed",
         [](AttPlaneTest& t) {
             return host::ObjectIdList{t.Solid(Record(t.m_a1, *t.m_planA)),
                                       t.Solid(Record(t.m_b1, *t.m_planB))};
         },
         true, false},
        {"the first record has one element",
         [](AttPlaneTest& t) {
             return host::ObjectIdList{t.Solid({t.m_b1.GetHandle().ToText()}),
                                       t.Solid(Record(t.m_b1, *t.m_planB))};
         },
         false, false},
        {"the first record names no open drawing",
         [](AttPlaneTest& t) {
             return host::ObjectIdList{t.Solid({t.m_b1.GetHandle().ToText(), L"12345"})};
         },
         false, false},
        {"no picked solid carries a record",
         [](AttPlaneTest& t) {
             return host::ObjectIdList{Add(*t.m_model, 0, std::make_unique<host::Solid3d>())};
         },
         false, false},
        {"the selection cancelled",
         [](AttPlaneTest& t) { return host::ObjectIdList{t.Solid(Record(t.m_b1, *t.m_planB))}; },
         false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        const host::ObjectIdList solids = c.solids(*this);
        if (c.closePlanA) {
            ASSERT_EQ(host::DocumentManager::Get().Close(*m_planA, true), host::Status::Ok);
            m_planA = nullptr;
            ASSERT_EQ(host::DocumentManager::Get().SetCurrent(*m_model), host::Status::Ok);
        }
        const LockLog log;
        if (c.cancel)
            host::InputQueue::Get().Push(host::EscapeKey{});
        else
            Pick(solids);
        RunAttPlane(log);
        for (host::Document* doc : host::DocumentManager::Get().All())
            EXPECT_TRUE(doc->PickFirst().empty());
        EXPECT_TRUE(log.changes.empty()) << "no drawing was locked";
    }
}

}  // namespace
