// Work in another open drawing from inside a drag handler: the handler makes that drawing
// current with a write lock, changes it, and gives the document and the lock back however it
// leaves (returning, or throwing into the drag); the drag goes on in its own drawing.
#include "drag_fixture.h"

#include <stdexcept>

namespace hostutil_drag_test {
namespace {

// Makes doc current with a write lock for the scope; the previous current document, the
// working drawing and the lock come back on every way out.
class LockedSwitch {
public:
    explicit LockedSwitch(host::Document& doc)
        : m_manager(host::DocumentManager::Get()),
          m_previous(m_manager.Current()),
          m_working(host::WorkingDatabase()),
          m_doc(doc)
    {
        m_locked = m_manager.SetCurrent(doc, false, true) == host::Status::Ok;
        if (m_locked)
            host::SetWorkingDatabase(&doc.GetDatabase());
    }
    ~LockedSwitch()
    {
        if (m_locked)
            (void)m_manager.Unlock(m_doc);
        if (m_previous != nullptr)
            (void)m_manager.SetCurrent(*m_previous, false, false);
        host::SetWorkingDatabase(m_working);
    }
    LockedSwitch(const LockedSwitch&) = delete;
    LockedSwitch& operator=(const LockedSwitch&) = delete;
    bool Locked() const { return m_locked; }

private:
    host::DocumentManager& m_manager;
    host::Document* m_previous;
    host::Database* m_working;
    host::Document& m_doc;
    bool m_locked = false;
};

// A drag owner that runs onMove for each DRAGMSG_MOVE and answers every drag message with 0;
// the focus message the window hook posts when the current document changes carries no data.
class SwitchingOwner : public host::Window {
public:
    SwitchingOwner()
    {
        Create({.text = L"drag owner", .style = host::style::kPopup, .rect = {900, 900, 950, 950}});
    }
    ~SwitchingOwner() override;
    std::function<void()> onMove;
    int focusMessages = 0;

    host::LResult OnMessage(host::Message& m) override
    {
        if (m.id < DRAGMSG_MOVE || m.id > DRAGMSG_SAMPLE)
            return Default(m);
        if (m.id == DRAGMSG_FOCUS)
            ++focusMessages;
        if (m.id == DRAGMSG_MOVE && onMove)
            onMove();
        return 0;
    }
};
SwitchingOwner::~SwitchingOwner() = default;

TEST_F(DragTest, ADocumentSwitchedWithALockInsideAHandlerComesBackOnEveryPath)
{
    enum class Leave { Returns, ReturnsEarly, Throws };
    struct Case {
        const char* name;
        Leave leave;
        int result;
    };
    const Case cases[] = {
        {"the handler returns", Leave::Returns, 0},
        {"the handler returns before writing", Leave::ReturnsEarly, 0},
        {"the handler throws", Leave::Throws, -1},
    };
    host::Document& own = Doc();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host::InputQueue::Get().Clear();
        auto made = host::DocumentManager::Get().New();
        ASSERT_TRUE(made);
        host::Document& other = **made;
        ASSERT_EQ(host::DocumentManager::Get().SetCurrent(own, false, false), host::Status::Ok);
        host::SetWorkingDatabase(&own.GetDatabase());
        const host::LockMode otherBefore = other.CurrentLock();
        const host::LockMode ownBefore = own.CurrentLock();

        struct Seen {
            bool switched = false;
            bool otherWritable = false;
            bool locked = false;
            host::Document* currentAtLaterSample = nullptr;
            int samples = 0;
        } seen;
        host::ObjectId written;
        SwitchingOwner owner;
        owner.onMove = [&] {
            if (++seen.samples > 1) {
                seen.currentAtLaterSample = host::DocumentManager::Get().Current();
                return;
            }
            LockedSwitch to(other);
            seen.locked = to.Locked();
            seen.switched = host::DocumentManager::Get().Current() == &other &&
                            host::WorkingDatabase() == &other.GetDatabase();
            seen.otherWritable =
                host::CheckWriteAccess(other.GetDatabase()) == host::Status::Ok;
            if (c.leave == Leave::ReturnsEarly)
                return;
            auto space = host::OpenForWrite<host::BlockRecord>(other.GetDatabase().ModelSpaceId());
            if (space) {
                auto id = space->AppendEntity(std::make_unique<host::Line>(
                    host::Point3d(0, 0, 0), host::Point3d(100, 0, 0)));
                if (id)
                    written = *id;
            }
            if (c.leave == Leave::Throws)
                throw std::runtime_error("handler failed");
        };
        {
            CDrag drag(1);
            drag.Append(PreviewLine());
            Move(1, 1);
            Move(2, 2);
            Click(4, 4);
            EXPECT_EQ(drag.Dynamic(&owner, L"P", true), c.result);
        }
        EXPECT_TRUE(seen.locked);
        EXPECT_TRUE(seen.switched);
        EXPECT_TRUE(seen.otherWritable);
        if (c.leave != Leave::Throws)
            EXPECT_EQ(seen.currentAtLaterSample, &own) << "the drag samples in its own drawing";
        EXPECT_EQ(host::DocumentManager::Get().Current(), &own);
        EXPECT_EQ(host::WorkingDatabase(), &own.GetDatabase());
        EXPECT_EQ(other.CurrentLock(), otherBefore) << "the handler's lock is given back";
        EXPECT_EQ(own.CurrentLock(), ownBefore);
        EXPECT_NE(host::CheckWriteAccess(other.GetDatabase()), host::Status::Ok);
        EXPECT_EQ(written.IsNull(), c.leave == Leave::ReturnsEarly);
        if (!written.IsNull()) {
            EXPECT_EQ(written.GetDatabase(), &other.GetDatabase()) << "written where it was meant";
        }
        EXPECT_EQ(CDrag::Running(), nullptr);
        EXPECT_TRUE(host::DocumentManager::Get().IsActivationEnabled());
        ASSERT_EQ(host::DocumentManager::Get().Close(other, true), host::Status::Ok);
    }
}

}  // namespace
}  // namespace hostutil_drag_test
