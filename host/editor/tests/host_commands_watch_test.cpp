// What plug-ins that watch host commands rely on: the order of editor and database
// notifications through one command, the command names they hear (-ARRAY, DROPGEOM, REGEN,
// AecifcImport, the transparent ZOOM), the extended-data flag of a modification, erasing and
// switching documents from inside a notification, and the user-break check.
#include "host_commands_fixture.h"

#include "host/db/reactors.h"
#include "host/db/regapp_record.h"
#include "host/editor/sysvars.h"
#include "host/editor/view.h"

namespace host::testing {
namespace {

using HeardList = std::vector<std::wstring>;

// Writes database notifications into the editor reactor's list, so that one list shows the
// order of both: "append", "modify" (with "+x" when the extended data changed), "erase".
class RecordingDatabaseReactor : public DatabaseReactor {
public:
    explicit RecordingDatabaseReactor(std::vector<std::wstring>& heard) : m_heard(heard) {}
    void OnObjectAppended(const Database&, const DbObject&) override
    {
        m_heard.push_back(L"append");
    }
    void OnObjectModified(const Database&, const DbObject& object) override
    {
        m_heard.push_back(object.IsXDataModified() ? L"modify+x" : L"modify");
    }
    void OnObjectErased(const Database&, const DbObject&, bool erased) override
    {
        m_heard.push_back(erased ? L"erase" : L"unerase");
    }

private:
    std::vector<std::wstring>& m_heard;
};

class HostCommandsWatchTest : public HostCommandFixture {
protected:
    // What was heard of commands and objects, without the system-variable changes.
    HeardList CommandsAndObjects() const
    {
        HeardList kept;
        for (const auto& line : reactor.heard)
            if (!line.starts_with(L"willchange:") && !line.starts_with(L"changed:"))
                kept.push_back(line);
        return kept;
    }

    void SetUp() override
    {
        HostCommandFixture::SetUp();
        Db().AddReactor(&databaseReactor);
    }
    void TearDown() override
    {
        Db().RemoveReactor(&databaseReactor);
        HostCommandFixture::TearDown();
    }
    RecordingDatabaseReactor databaseReactor{reactor.heard};
};

TEST_F(HostCommandsWatchTest, CopyNotifiesStartThenAppendsThenEndOrCancel)
{
    const ObjectId line = AddLine({0, 0, 0}, {10, 0, 0});
    reactor.heard.clear();
    Type({L"COPY"});
    PickHandle(line);
    Type({L"\n", L"0,0", L"0,5", L"\n"});
    RunQueued();
    // The copy is appended, then carried (its close tells the change), and model space that
    // took it closes changed; all before the end.
    EXPECT_EQ(CommandsAndObjects(),
              (HeardList{L"start:COPY", L"append", L"modify", L"modify", L"end:COPY"}));

    // Esc at the second point: the copies made so far stay, the command is cancelled.
    reactor.heard.clear();
    Type({L"COPY"});
    PickHandle(line);
    Type({L"\n", L"0,0", L"0,7"});
    Push(EscapeKey{});
    RunQueued();
    EXPECT_EQ(CommandsAndObjects(),
              (HeardList{L"start:COPY", L"append", L"modify", L"modify", L"cancel:COPY"}));
    EXPECT_EQ(Lines().size(), 3u);
}

TEST_F(HostCommandsWatchTest, CommandNamesTheReactorsHear)
{
    const ObjectId line = AddLine({0, 0, 0}, {10, 0, 0});
    struct Case {
        const wchar_t* typed;
        bool selects;
        std::vector<const wchar_t*> answers;
        std::wstring heardStart;
        std::size_t linesAfter;
    };
    const std::vector<Case> cases = {
        // the command-line ARRAY keeps its dash in the global name; 2 rows, 1 column
        {L"-ARRAY", true, {L"R", L"2", L"1", L"10"}, L"start:-ARRAY", 2},
        {L"DROPGEOM", true, {L"0,0", L"0,-5", L"\n"}, L"start:DROPGEOM", 3},
        // "_" only asks for the global name; it is not part of it
        {L"_ARRAY", true, {L"R", L"1", L"2", L"20"}, L"start:ARRAY", 4},
        {L"AecifcImport", false, {}, L"start:AecifcImport", 4},
        {L"VIEW", false, {}, L"start:VIEW", 4},
        {L"REGEN", false, {}, L"start:REGEN", 4},
    };
    for (const auto& c : cases) {
        reactor.heard.clear();
        Type({c.typed});
        if (c.selects) {
            PickHandle(line);
            Push(EnterKey{});
        }
        for (const wchar_t* word : c.answers)
            Type({word});
        RunQueued();
        ASSERT_FALSE(reactor.heard.empty());
        EXPECT_EQ(reactor.heard.front(), c.heardStart);
        EXPECT_EQ(reactor.heard.back(), L"end:" + c.heardStart.substr(6));
        EXPECT_EQ(Lines().size(), c.linesAfter) << ToUtf8(c.heardStart);
    }
}

TEST_F(HostCommandsWatchTest, RegenCountsARegenOfTheCurrentDrawing)
{
    const int before = Doc().Counters().regens;
    Type({L"REGEN"});
    RunQueued();
    EXPECT_EQ(Doc().Counters().regens, before + 1);
}

// Reads CMDACTIVE as each command starts.
class CmdActiveReactor : public EditorReactor {
public:
    void OnCommandWillStart(std::wstring_view name) override
    {
        seen.emplace_back(std::wstring(name), GetVarInt(L"CMDACTIVE"));
    }
    std::vector<std::pair<std::wstring, int>> seen;
};

TEST_F(HostCommandsWatchTest, TransparentZoomInsideLineHasBitTwoAndLineGoesOn)
{
    AddLine({0, 0, 0}, {100, 50, 0});
    CmdActiveReactor active;
    AddEditorReactor(&active);
    Type({L"LINE", L"0,0", L"'ZOOM", L"2", L"5,0", L"\n"});
    RunQueued();
    RemoveEditorReactor(&active);
    ASSERT_EQ(active.seen.size(), 2u);
    EXPECT_EQ(active.seen[0], std::make_pair(std::wstring(L"LINE"), 1));
    EXPECT_EQ(active.seen[1].first, L"ZOOM");
    EXPECT_NE(active.seen[1].second & 2, 0);
    EXPECT_EQ(Lines().size(), 2u);  // the line drawn around the zoom

    // ZOOM Extents at the prompt fits the view around both lines.
    Type({L"ZOOM", L"E"});
    RunQueued();
    const ViewParams view = CurrentView();
    EXPECT_NEAR(view.center.x, 50.0, 1e-9);
    EXPECT_NEAR(view.center.y, 25.0, 1e-9);
    EXPECT_GE(view.width, 100.0 - 1e-9);
    EXPECT_GE(view.height, 50.0 - 1e-9);
}

TEST_F(HostCommandsWatchTest, ModificationTellsWhetherTheExtendedDataChanged)
{
    const ObjectId line = AddLine({0, 0, 0}, {10, 0, 0});
    DocumentLock lock(Doc());
    ASSERT_EQ(RegisterApp(Db(), L"KX_TEST"), Status::Ok);
    reactor.heard.clear();
    {
        auto entity = OpenForWrite<Line>(line);
        ASSERT_TRUE(entity);
        ASSERT_EQ(entity->SetEnd({20, 0, 0}), Status::Ok);
    }
    {
        auto entity = OpenForWrite<Line>(line);
        ASSERT_TRUE(entity);
        ASSERT_EQ(entity->SetXData({{1001, std::wstring(L"KX_TEST")}, {1000, std::wstring(L"a")}}),
                  Status::Ok);
        EXPECT_TRUE(entity->IsXDataModified());
    }
    {
        auto entity = OpenForWrite<Line>(line);
        ASSERT_TRUE(entity);
        EXPECT_FALSE(entity->IsXDataModified());
    }
    EXPECT_EQ(reactor.heard, (HeardList{L"modify", L"modify+x"}));
}

// Erases a partner object, in the same or another drawing, when the watched object is erased:
// for the other drawing it locks it, makes it current, erases there and switches back.
class PartnerEraser : public DatabaseReactor {
public:
    void OnObjectErased(const Database&, const DbObject& object, bool erased) override
    {
        if (!erased || object.Id() != watched)
            return;
        Document* home = DocumentManager::Get().Current();
        if (other != nullptr) {
            DocumentLock lock(*other);
            lockedOther = lock.status() == Status::Ok;
            (void)DocumentManager::Get().SetCurrent(*other, false);
            currentWhileErasing = DocumentManager::Get().Current();
            if (auto entity = OpenForWrite<Entity>(partner))
                partnerStatus = entity->Erase();
            (void)DocumentManager::Get().SetCurrent(*home, false);
        } else if (auto entity = OpenForWrite<Entity>(partner)) {
            partnerStatus = entity->Erase();
        }
    }
    ObjectId watched;
    ObjectId partner;
    Document* other = nullptr;
    Document* currentWhileErasing = nullptr;
    bool lockedOther = false;
    Status partnerStatus = Status::NotApplicable;
};

TEST_F(HostCommandsWatchTest, ErasingFromInsideAnEraseNotification)
{
    const ObjectId a = AddLine({0, 0, 0}, {10, 0, 0});
    const ObjectId b = AddLine({0, 5, 0}, {10, 5, 0});
    PartnerEraser eraser;
    eraser.watched = a;
    eraser.partner = b;
    Db().AddReactor(&eraser);
    reactor.heard.clear();
    Type({L"ERASE"});
    PickHandle(a);
    Push(EnterKey{});
    RunQueued();
    Db().RemoveReactor(&eraser);
    EXPECT_EQ(eraser.partnerStatus, Status::Ok);
    EXPECT_TRUE(ModelSpace().empty());
    // Both erasures are told at once; the closes of the two write opens follow.
    EXPECT_EQ(CommandsAndObjects(),
              (HeardList{L"start:ERASE", L"erase", L"erase", L"modify", L"modify", L"end:ERASE"}));
}

TEST_F(HostCommandsWatchTest, LockingAndSwitchingToAnotherDrawingInsideANotification)
{
    Document& home = Doc();
    const ObjectId a = AddLine({0, 0, 0}, {10, 0, 0});
    auto second = DocumentManager::Get().New();
    ASSERT_TRUE(second);
    Document& other = **second;
    ObjectId partner;
    {
        DocumentLock lock(other);
        auto space = OpenForWrite<BlockRecord>(other.GetDatabase().ModelSpaceId());
        ASSERT_TRUE(space);
        auto id = space->AppendEntity(std::make_unique<Line>(Point3d{0, 0, 0}, Point3d{1, 1, 0}));
        ASSERT_TRUE(id);
        partner = *id;
    }
    ASSERT_EQ(DocumentManager::Get().SetCurrent(home), Status::Ok);
    PartnerEraser eraser;
    eraser.watched = a;
    eraser.partner = partner;
    eraser.other = &other;
    Db().AddReactor(&eraser);
    Type({L"ERASE"});
    PickHandle(a);
    Push(EnterKey{});
    RunQueued();
    Db().RemoveReactor(&eraser);

    EXPECT_TRUE(eraser.lockedOther);
    EXPECT_EQ(eraser.currentWhileErasing, &other);
    EXPECT_EQ(eraser.partnerStatus, Status::Ok);
    EXPECT_EQ(DocumentManager::Get().Current(), &home);
    EXPECT_EQ(other.CurrentLock(), LockMode::NotLocked);
    auto partnerLine = OpenForRead<Line>(partner, true);
    ASSERT_TRUE(partnerLine);
    EXPECT_TRUE(partnerLine->IsErased());
}

TEST_F(HostCommandsWatchTest, UserBreakTakesAnEscWaitingAtTheFront)
{
    EXPECT_FALSE(UserBreak());  // empty queue

    Type({L"LINE"});
    EXPECT_FALSE(UserBreak());
    EXPECT_EQ(InputQueue::Get().Size(), 1u);  // other input stays
    InputQueue::Get().Clear();

    Push(EscapeKey{});
    Type({L"next"});
    EXPECT_TRUE(UserBreak());
    EXPECT_EQ(InputQueue::Get().Size(), 1u);  // the Esc was taken, the word stays
    InputQueue::Get().Clear();

    Push(KeyPress{0x1B, {}, {}});
    EXPECT_TRUE(UserBreak());
    EXPECT_TRUE(InputQueue::Get().IsEmpty());
}

TEST_F(HostCommandsWatchTest, UserBreakPolledInsideACommand)
{
    int rounds = 0;
    bool broke = false;
    AddCommand(L"KXLONG", [&] {
        for (; rounds < 100; ++rounds) {
            if (rounds == 3)
                Push(EscapeKey{});  // the user presses Esc while the loop runs
            if (UserBreak()) {
                broke = true;
                return;
            }
        }
    });
    Type({L"KXLONG"});
    RunQueued();
    EXPECT_TRUE(broke);
    EXPECT_EQ(rounds, 3);
}

}  // namespace
}  // namespace host::testing
