// The entity reactor: its per-object watch entries, attachment to objects, the dispatch of the
// host's notifications to the callbacks and the pending work at command end.
#include "tarvo/common/entity_reactor_data.h"

#include "tarvo/common/windows/menu_palette.h"
#include "tarvo/app/process_state.h"
#include "tarvo/app/reactors.h"
#include "tarvo/app/shell.h"
#include "tarvo_fixture.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

// What the watch callbacks of these tests heard, in order.
struct HeardCall {
    int callback;  // 1 or 2
    int event;
    bool withObject;
    int flag;
    host::ObjectId id;
    std::wstring text;  // the slot as handed over
};

std::vector<HeardCall>& Heard()
{
    static std::vector<HeardCall> heard;
    return heard;
}

// Notes every event; after events 1 to 4 it leaves a pending value in its slot, and pending work
// clears it.
void WatchOne(int event, const host::DbObject* object, int flag, host::ObjectId id,
              std::wstring& text)
{
    Heard().push_back({1, event, object != nullptr, flag, id, text});
    text = event == kKxPendingWork ? std::wstring() : L"pending";
}

void WatchTwo(int event, const host::DbObject* object, int flag, host::ObjectId id,
              std::wstring& text)
{
    Heard().push_back({2, event, object != nullptr, flag, id, text});
}

// Writes its own object whenever it hears anything, as a derived-value watch writes the value it
// worked out; pending work writes and clears the slot.
void WritesItsObject(int event, const host::DbObject* object, int flag, host::ObjectId id,
                     std::wstring& text)
{
    Heard().push_back({3, event, object != nullptr, flag, id, text});
    const host::ObjectId target = object != nullptr ? object->Id() : id;
    if (event == kKxModified || event == kKxPendingWork)
        (void)hostutil::WriteXDataStrings(target, kxcomn::kAttributeApp,
                                          {L"S390", std::to_wstring(Heard().size())});
    text = event == kKxPendingWork ? std::wstring() : L"pending";
}

class EntityReactorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        tarvo::ResetProcessState();
        Heard().clear();
        Shell().entityReactor = std::make_unique<CKXEntityReactor>();
        host::SetWorkingDatabase(&m_db);
    }
    void TearDown() override
    {
        host::SetWorkingDatabase(nullptr);
        tarvo::ResetProcessState();
    }

    CKXEntityReactor& Reactor() { return *Shell().entityReactor; }

    // A line in the drawing's model space, with a KX_ATTR record unless told otherwise.
    static host::ObjectId AddLine(host::Database& db, bool withAttributes = true)
    {
        auto space = db.OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
        auto added = space->AppendEntity(
            std::make_unique<host::Line>(host::Point3d{0, 0, 0}, host::Point3d{1, 0, 0}));
        EXPECT_TRUE(added);
        space.Close();
        if (withAttributes) {
            EXPECT_EQ(hostutil::WriteXDataStrings(*added, kxcomn::kAttributeApp, {L"S390", L"0"}),
                      hostutil::XDataWrite::Written);
        }
        return *added;
    }
    host::ObjectId AddLine(bool withAttributes = true) { return AddLine(m_db, withAttributes); }

    static void Touch(host::ObjectId id)
    {
        EXPECT_EQ(hostutil::WriteXDataStrings(id, kxcomn::kAttributeApp, {L"S390", L"5"}),
                  hostutil::XDataWrite::Written);
    }

    host::Database m_db = host::Database::CreateDefault();
};

TEST_F(EntityReactorTest, KeepsOneEntryPerObjectAndOneSlotPerCallback)
{
    host::Database other = host::Database::CreateDefault();
    const host::ObjectId line = AddLine();
    const host::ObjectId otherLine = AddLine(other);
    ASSERT_EQ(line.GetHandle(), otherLine.GetHandle());  // equal handles, two drawings

    AttachObjectReactor(line, WatchOne);
    AttachObjectReactor(line, WatchOne);  // the same callback again changes nothing
    ASSERT_EQ(Reactor().entries.size(), 1u);
    EXPECT_EQ(Reactor().entries[0].callbacks, std::vector<KxReactorCallback>{WatchOne});
    EXPECT_EQ(Reactor().entries[0].texts.size(), 1u);

    AttachObjectReactor(line, WatchTwo);
    ASSERT_EQ(Reactor().entries.size(), 1u);
    EXPECT_EQ(Reactor().entries[0].callbacks, (std::vector<KxReactorCallback>{WatchOne, WatchTwo}));
    EXPECT_EQ(Reactor().entries[0].texts, (std::vector<std::wstring>{L"", L""}));
    EXPECT_EQ(FindObjectReactor(line), 0);
    // Once among the object's reactors: one change is heard once by each callback.
    Touch(line);
    int heardByOne = 0;
    for (const HeardCall& call : Heard())
        heardByOne += call.callback == 1 && call.event == kKxModified;
    EXPECT_EQ(heardByOne, 1);

    AttachObjectReactor(otherLine, WatchOne);
    ASSERT_EQ(Reactor().entries.size(), 2u);
    EXPECT_EQ(Reactor().entries[1].handle, line.GetHandle().ToText());
    EXPECT_EQ(Reactor().entries[1].database, &other);
    EXPECT_EQ(Reactor().entries[0].database, &m_db);
}

TEST_F(EntityReactorTest, FindsTheReactorsPositionAndNoneOnObjectsWithoutIt)
{
    const host::ObjectId plain = AddLine();
    EXPECT_EQ(FindObjectReactor(plain), -1);
    EXPECT_EQ(FindObjectReactor(host::ObjectId()), -1);
    AddReactorData(*host::OpenForRead(plain), WatchOne);  // recorded, not attached
    EXPECT_EQ(FindObjectReactor(plain), -1);
    EXPECT_EQ(Reactor().entries.size(), 1u);

    // Behind a reactor someone else attached first, the entity reactor stands second.
    host::ObjectReactor foreign;
    const host::ObjectId shared = AddLine();
    host::OpenForRead(shared)->AddReactor(&foreign);
    EXPECT_EQ(FindObjectReactor(shared), -1);
    AttachObjectReactor(shared, WatchOne);
    EXPECT_EQ(FindObjectReactor(shared), 1);
    AttachObjectReactor(plain, WatchOne);
    EXPECT_EQ(FindObjectReactor(plain), 0);
    host::OpenForRead(shared)->RemoveReactor(&foreign);
    EXPECT_EQ(FindObjectReactor(shared), 0);
}

TEST_F(EntityReactorTest, MovesARegistrationToTheReplacingObject)
{
    struct Case {
        const char* name;
        bool oldWatched;  // the old object has an entry with WatchOne and a pending slot
        bool newWatched;  // the new object has an entry with WatchTwo
        std::vector<KxReactorCallback> newCallbacks;
        std::vector<std::wstring> newTexts;
    };
    const Case cases[] = {
        {"an entry moves with its callbacks and slots", true, false, {WatchOne}, {L"pending"}},
        {"without an entry the new object gets the callback alone",
         false,
         false,
         {WatchTwo},
         {L""}},
        {"onto a watched object the entries merge",
         true,
         true,
         {WatchTwo, WatchOne},
         {L"", L"pending"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reactor().entries.clear();
        const host::ObjectId oldLine = AddLine();
        const host::ObjectId newLine = AddLine();
        if (c.oldWatched) {
            AttachObjectReactor(oldLine, WatchOne);
            Reactor().entries.back().texts[0] = L"pending";
        }
        if (c.newWatched)
            AttachObjectReactor(newLine, WatchTwo);

        MoveObjectReactor(oldLine, newLine, WatchTwo);

        ASSERT_EQ(Reactor().entries.size(), 1u);
        const KxReactorData& entry = Reactor().entries[0];
        EXPECT_EQ(entry.handle, newLine.GetHandle().ToText());
        EXPECT_EQ(entry.callbacks, c.newCallbacks);
        EXPECT_EQ(entry.texts, c.newTexts);
        EXPECT_EQ(FindObjectReactor(newLine), 0);
        // Every moved callback hears the new object's changes.
        Heard().clear();
        Touch(newLine);
        std::vector<int> modifiedHeardBy;
        for (const HeardCall& call : Heard())
            if (call.event == kKxModified)
                modifiedHeardBy.push_back(call.callback);
        EXPECT_EQ(modifiedHeardBy.size(), c.newCallbacks.size());
    }
}

TEST_F(EntityReactorTest, TellsTheCallbacksTheHostsEventsInOrder)
{
    const host::ObjectId line = AddLine();
    AttachObjectReactor(line, WatchOne);
    AttachObjectReactor(line, WatchTwo);

    Touch(line);  // extended data changed, modified, closed
    {
        auto object = host::OpenForWrite(line);
        ASSERT_TRUE(object);
        ASSERT_EQ(object->Erase(), host::Status::Ok);  // erased at once, then modified and closed
        Reactor().OnModifiedGraphics(*object);         // the host's graphics notification
    }

    struct Expected {
        int event;
        bool withObject;
        int flag;
    };
    const Expected expected[] = {
        {kKxXDataModified, true, 1}, {kKxModified, true, 1},         {kKxObjectClosed, false, 1},
        {kKxErased, true, 1},        {kKxGraphicsModified, true, 1}, {kKxModified, true, 1},
        {kKxObjectClosed, false, 1},
    };
    ASSERT_EQ(Heard().size(), 2 * std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        for (int callback : {1, 2}) {
            const HeardCall& call = Heard()[2 * i + static_cast<std::size_t>(callback - 1)];
            EXPECT_EQ(call.callback, callback);
            EXPECT_EQ(call.event, expected[i].event);
            EXPECT_EQ(call.withObject, expected[i].withObject);
            EXPECT_EQ(call.flag, expected[i].flag);
            // The id comes with the closed event only.
            EXPECT_EQ(call.id, expected[i].withObject ? host::ObjectId() : line);
        }
    }
    // The first callback got its slot back as it left it.
    EXPECT_EQ(Heard()[2].text, L"pending");
    EXPECT_EQ(Reactor().entries[0].texts, (std::vector<std::wstring>{L"pending", L""}));
}

TEST_F(EntityReactorTest, UnerasingPassesTheHostsErasingFlag)
{
    const host::ObjectId line = AddLine();
    AttachObjectReactor(line, WatchTwo);
    {
        auto object = host::OpenForWrite(line);
        ASSERT_EQ(object->Erase(), host::Status::Ok);
    }
    Heard().clear();
    {
        auto object = host::OpenForWrite(line, true);
        ASSERT_EQ(object->Erase(false), host::Status::Ok);
    }
    ASSERT_FALSE(Heard().empty());
    EXPECT_EQ(Heard()[0].event, kKxErased);
    EXPECT_EQ(Heard()[0].flag, 0);
}

TEST_F(EntityReactorTest, ObjectsWithoutAttributeDataNeverReachTheirCallbacks)
{
    const host::ObjectId plain = AddLine(false);
    AttachObjectReactor(plain, WatchOne);
    {
        auto line = host::OpenForWrite<host::Line>(plain);
        ASSERT_TRUE(line);
        ASSERT_EQ(line->SetEnd({2, 0, 0}), host::Status::Ok);
    }
    EXPECT_TRUE(Heard().empty());
    EXPECT_EQ(FindObjectReactor(plain), 0);  // attached all the same
}

TEST_F(EntityReactorTest, ACallbackChangingItsOwnObjectIsNotToldAgain)
{
    const host::ObjectId line = AddLine();
    AttachObjectReactor(line, WritesItsObject);
    Touch(line);
    // One change heard once each: its own write during the call did not come back.
    std::vector<int> events;
    for (const HeardCall& call : Heard())
        events.push_back(call.event);
    EXPECT_EQ(events, (std::vector<int>{kKxXDataModified, kKxModified, kKxObjectClosed}));
    EXPECT_TRUE(Reactor().enabled);
}

TEST_F(EntityReactorTest, PendingWorkRunsAtCommandEndOnlyForFilledSlots)
{
    const host::ObjectId watched = AddLine();
    const host::ObjectId quiet = AddLine();
    AttachObjectReactor(watched, WatchOne);
    AttachObjectReactor(quiet, WatchTwo);
    Touch(watched);
    Heard().clear();

    CKXEditorReactor editor;
    editor.OnCommandWillStart(L"MOVE");
    editor.OnCommandEnded(L"MOVE");

    ASSERT_EQ(Heard().size(), 1u);  // the quiet object's callback has nothing pending
    EXPECT_EQ(Heard()[0].callback, 1);
    EXPECT_EQ(Heard()[0].event, kKxPendingWork);
    EXPECT_FALSE(Heard()[0].withObject);
    EXPECT_EQ(Heard()[0].id, watched);
    EXPECT_EQ(Heard()[0].text, L"pending");
    EXPECT_EQ(Reactor().entries[0].texts[0], L"");

    // Nothing pending any more: the next command end calls nobody.
    Heard().clear();
    RunPendingReactorWork();
    EXPECT_TRUE(Heard().empty());
}

TEST_F(EntityReactorTest, PendingWorkRunsThroughTheMenuPalettesMessage)
{
    const host::ObjectId watched = AddLine();
    AttachObjectReactor(watched, WatchOne);
    Touch(watched);
    Heard().clear();

    SendPendingReactorWork();  // no palette yet: nothing runs
    EXPECT_TRUE(Heard().empty());
    // The palette is made from a configuration with a menu folder and a one-row menu file.
    const fs::path root = fs::path(KX_TEST_OUTPUT_DIR) / "EntityReactorTest" / "MenuPalette";
    fs::remove_all(root);
    host::SetHostRoot(root);
    WriteBytes(root / "Windows" / "QZMEAEEEE2017.ini", "[環境設定]\nﾒﾆｭｰ=C:\\kx\\Menu\n");
    WriteBytes(root / "drive-c" / "kx" / "Menu" / "QZMEAEEEE2017.mni", "KX_MENU|Menu|Tools|x.ico\n");
    Settings().settingsFile = L"QZMEAEEEE2017.ini";
    ASSERT_TRUE(CreateMenuPalette());
    SendPendingReactorWork();
    ASSERT_EQ(Heard().size(), 1u);
    EXPECT_EQ(Heard()[0].event, kKxPendingWork);
    EXPECT_EQ(Heard()[0].id, watched);
    DestroyMenuPalette();
}

TEST_F(EntityReactorTest, PendingWorkSkipsObjectsMissingFromTheWorkingDrawing)
{
    const host::ObjectId erased = AddLine();
    const host::ObjectId kept = AddLine();
    AttachObjectReactor(erased, WatchOne);
    AttachObjectReactor(kept, WatchTwo);
    {
        auto object = host::OpenForWrite(erased);
        ASSERT_EQ(object->Erase(), host::Status::Ok);
    }
    Reactor().entries[1].handle = L"FFFF";  // names no object of the working drawing
    Reactor().entries[1].texts[0] = L"pending";
    ASSERT_EQ(Reactor().entries[0].texts[0], L"pending");
    // An object of another drawing whose handle is that of a live line of the working one.
    host::Database other = host::Database::CreateDefault();
    (void)AddLine(other);
    const host::ObjectId elsewhere = AddLine(other);
    ASSERT_EQ(elsewhere.GetHandle(), kept.GetHandle());
    AttachObjectReactor(elsewhere, WatchTwo);
    Reactor().entries[2].texts[0] = L"pending";
    Heard().clear();

    RunPendingReactorWork();
    EXPECT_TRUE(Heard().empty());
    for (const KxReactorData& entry : Reactor().entries)
        EXPECT_EQ(entry.texts[0], L"pending");
}

TEST_F(EntityReactorTest, PendingWorkThatWritesItsObjectDoesNotQueueItselfAgain)
{
    const host::ObjectId line = AddLine();
    AttachObjectReactor(line, WritesItsObject);
    Touch(line);
    ASSERT_EQ(Reactor().entries[0].texts[0], L"pending");

    RunPendingReactorWork();
    // The pending write is the callback's own: it must not leave new pending work behind, or
    // every later command end would write the object again.
    EXPECT_EQ(Reactor().entries[0].texts[0], L"");
    Heard().clear();
    RunPendingReactorWork();
    EXPECT_TRUE(Heard().empty());
    EXPECT_TRUE(Reactor().enabled);
}

}  // namespace
}  // namespace tarvo::testing
