// The undo history: steps put changed, added, erased and handed-over objects back, with header
// variables, dictionary entries and block names; groups nest; a mark is gone back to; objects
// whose own undo recording is off keep their change; a forgotten history leaves nothing to undo.
#include "host/db/undo_history.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/dictionary.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/group.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/db/tests/db_test_support.h"

namespace host {
namespace {

using test::AppendToModelSpace;

// Runs a database through undo steps, groups and marks, then reads the objects back to see whether
// undo and redo restored them. The fixture's line, ending at x 10, is added before the first step,
// so it is the state that undoing everything leads back to. A test begins a step, changes objects
// through short opens, and calls UndoSteps or RedoSteps, which return how many steps they moved.
// Handles to changed objects have to be closed by then, because an object still open can keep its
// step from being undone. The tests at the end leave the fixture and compare how two fresh
// databases hand out anonymous block names.
class UndoHistoryTest : public ::testing::Test {
protected:
    Database db = Database::CreateDefault();
    // Has to stay below db: members are initialised in the order they are declared, and this one
    // appends to db. No step has begun yet, so undo cannot take this line away, and a spent
    // history still leaves one entity in model space.
    ObjectId line = AppendToModelSpace(db, MakeLine(0));

    // The y value tells lines apart later: a test reads Start().y to see which line an id or a
    // block now holds.
    static std::unique_ptr<Line> MakeLine(double y)
    {
        return std::make_unique<Line>(Point3d(0, y, 0), Point3d(10, y, 0));
    }
    // The handle is a temporary that closes at the end of the statement, so reading here does not
    // hold back a following undo. Meant for live objects, since erased ones are not asked for.
    double EndX(ObjectId id) { return OpenForRead<Line>(id)->End().x; }
    void SetEndX(double x) { ASSERT_EQ(OpenForWrite<Line>(line)->SetEnd(Point3d(x, 0, 0)), Status::Ok); }
    // Passing true lets an erased object be opened, so its flag can be read. An object that cannot
    // be opened at all counts as erased too.
    bool Erased(ObjectId id)
    {
        auto o = OpenForRead<DbObject>(id, true);
        return !o || o->IsErased();
    }
    std::size_t ModelSpaceCount()
    {
        return OpenForRead<BlockRecord>(db.ModelSpaceId())->EntityIds().size();
    }
    // One step taken back ("undo", "undo again") or put back again ("redo").
    void UndoOrRedo(const char* after)
    {
        // Compared as std::string, because == on two const char* would compare addresses. A
        // failing ASSERT returns from this helper but not from the test, hence the
        // ASSERT_NO_FATAL_FAILURE around calls that must stop the test.
        if (std::string(after) == "redo")
            ASSERT_EQ(RedoSteps(db, 1), 1u);
        else
            ASSERT_EQ(UndoSteps(db, 1), 1u);
    }
};

TEST_F(UndoHistoryTest, NothingIsKeptBeforeTheFirstStep)
{
    // Without a BeginUndoStep there is no step to record into, so the change is final: nothing is
    // counted, nothing is undone, and the end stays at 20.
    SetEndX(20);
    EXPECT_EQ(UndoStepCount(db), 0u);
    EXPECT_EQ(UndoSteps(db, 1), 0u);
    EXPECT_EQ(EndX(line), 20);
}

TEST_F(UndoHistoryTest, EachStepPutsBackWhatItChanged)
{
    BeginUndoStep(db);
    SetEndX(20);
    // The step must keep the state from before its first open. Undoing it has to give 10, and a
    // state saved again at this second open would give 20.
    SetEndX(30);  // a second open in the same step
    BeginUndoStep(db);
    const ObjectId added = AppendToModelSpace(db, MakeLine(5));
    BeginUndoStep(db);
    ASSERT_EQ(OpenForWrite<Line>(line)->Erase(), Status::Ok);
    // Being empty, this step is also passed over by undo: the first UndoSteps(db, 1) below already
    // reaches the erasure.
    BeginUndoStep(db);  // an empty step is not counted
    EXPECT_EQ(UndoStepCount(db), 3u);

    struct Case {
        const char* after;
        bool lineErased;
        bool addedErased;
        double endX;
        std::size_t entities;
    };
    // The rows run from the newest step to the oldest. Bringing the line back gives two entities
    // with the end still at 30, undoing the addition leaves one, and undoing the first step moves
    // the end from 30 to 10.
    const Case cases[] = {
        {"the erasure is undone", false, false, 30, 2},
        {"the addition is undone", false, true, 30, 1},
        {"both changes of the first step are undone", false, true, 10, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.after);
        ASSERT_EQ(UndoSteps(db, 1), 1u);
        EXPECT_EQ(Erased(line), c.lineErased);
        EXPECT_EQ(Erased(added), c.addedErased);
        EXPECT_EQ(EndX(line), c.endX);
        EXPECT_EQ(ModelSpaceCount(), c.entities);
    }
    EXPECT_EQ(UndoSteps(db, 1), 0u) << "the history is spent";
}

TEST_F(UndoHistoryTest, HidingAndShowingAnEntityAreUndoneStepByStep)
{
    auto visible = [&] { return OpenForRead<Line>(line)->IsVisible(); };
    BeginUndoStep(db);
    ASSERT_EQ(OpenForWrite<Line>(line)->SetVisible(false), Status::Ok);
    BeginUndoStep(db);
    // This step passes through visible but starts and ends hidden. Undoing it must give the state
    // at its start, which is hidden, and not the state in between. The entity shows again once the
    // first step is undone as well.
    ASSERT_EQ(OpenForWrite<Line>(line)->SetVisible(true), Status::Ok);
    ASSERT_EQ(OpenForWrite<Line>(line)->SetVisible(false), Status::Ok);
    BeginUndoStep(db);
    EXPECT_FALSE(visible());
    ASSERT_EQ(UndoSteps(db, 1), 1u);  // the step that showed and hid it again
    EXPECT_FALSE(visible());
    ASSERT_EQ(UndoSteps(db, 1), 1u);  // the hiding
    EXPECT_TRUE(visible());
}

TEST_F(UndoHistoryTest, ErasedBlockDefinitionComesBackWithItsName)
{
    ObjectId block;
    {
        // The inner scope closes the table before the block is erased and the step undone. The
        // block is added before the first step, so undo can reverse its erasure but not its
        // creation.
        auto table = OpenForWrite<BlockTable>(db.BlockTableId());
        block = *table->Add(std::make_unique<BlockRecord>(L"PIECE"));
    }
    AppendToModelSpace(db, MakeLine(5));  // an entity of another step stays
    BeginUndoStep(db);
    ASSERT_EQ(OpenForWrite<BlockRecord>(block)->Erase(), Status::Ok);
    // Erasing the record takes its name out of the normal lookup, so undo has two things to
    // restore: the record and its entry in the table.
    EXPECT_FALSE(OpenForRead<BlockTable>(db.BlockTableId())->Has(L"PIECE"));
    EXPECT_EQ(UndoSteps(db, 1), 1u);
    EXPECT_FALSE(Erased(block));
    auto table = OpenForRead<BlockTable>(db.BlockTableId());
    ASSERT_TRUE(table->Has(L"PIECE"));
    EXPECT_EQ(*table->GetId(L"PIECE"), block);
    // The two are the fixture's line and the one added above, both older than the step. Undoing a
    // block erasure must leave model space alone.
    EXPECT_EQ(ModelSpaceCount(), 2u);
}

// A layer put back by undo (not a block: its whole state is copied back) takes its table name
// as it was: live under its old name, or among the erased records.
TEST_F(UndoHistoryTest, UndoneLayerChangesPutTheTableNamesBack)
{
    const ObjectId layer = test::AddLayer(db, L"Temp");
    // Opens the table anew on each call and lets it go at the end of the statement, so the table
    // is not held open across the next undo.
    auto names = [&] { return OpenForRead<LayerTable>(db.LayerTableId()); };

    BeginUndoStep(db);
    ASSERT_EQ(OpenForWrite<LayerRecord>(layer)->SetName(L"Renamed"), Status::Ok);
    BeginUndoStep(db);
    ASSERT_EQ(OpenForWrite(layer)->Erase(), Status::Ok);
    BeginUndoStep(db);
    // The erased record can be opened because of the true, and Erase(false) makes it live again.
    // That is a change like the others and gets its own undo step.
    ASSERT_EQ(OpenForWrite(layer, true)->Erase(false), Status::Ok);

    EXPECT_EQ(UndoSteps(db, 1), 1u);  // the un-erase: erased again
    EXPECT_FALSE(names()->Has(L"Renamed"));
    // The lower-case spelling shows that lookup ignores case, and the true extends it to erased
    // records. The record keeps its new name while erased, as the rename has not been undone yet.
    EXPECT_EQ(*names()->GetId(L"renamed", true), layer);

    EXPECT_EQ(UndoSteps(db, 1), 1u);  // the erase: live again
    EXPECT_EQ(*names()->GetId(L"Renamed"), layer);

    EXPECT_EQ(UndoSteps(db, 1), 1u);  // the rename
    EXPECT_EQ(*names()->GetId(L"Temp"), layer);
    // Searching the erased records as well shows that the undone rename leaves no stale entry
    // behind under the new name.
    EXPECT_FALSE(names()->GetId(L"Renamed", true));
}

TEST_F(UndoHistoryTest, LayerRenamedOverAnErasedOneInOneStepGivesTheNameBack)
{
    // As a block renamed over an erased one: the new layer goes back through its names, so the
    // old one can take its own back.
    const ObjectId old = test::AddLayer(db, L"Pipes");
    BeginUndoStep(db);
    // Made inside the step, so undo erases this layer again, while the old one, made before the
    // step, comes back to life. Both have held the name Pipes by then, which makes the order of
    // restoring matter.
    const ObjectId staged = test::AddLayer(db, L"Pipes_1");
    ASSERT_EQ(OpenForWrite(old)->Erase(), Status::Ok);
    ASSERT_EQ(OpenForWrite<LayerRecord>(staged)->SetName(L"Pipes"), Status::Ok);
    auto names = [&] { return OpenForRead<LayerTable>(db.LayerTableId()); };

    // In every row one of the two layers is live and owns the name, and the other is erased. After
    // the redo, for example, Pipes leads to staged and old is erased.
    const struct {
        const char* after;
        ObjectId named;
    } cases[] = {{"undo", old}, {"redo", staged}, {"undo again", old}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.after);
        ASSERT_NO_FATAL_FAILURE(UndoOrRedo(c.after));
        const auto named = names()->GetId(L"Pipes");
        ASSERT_TRUE(named);
        EXPECT_EQ(*named, c.named);
        EXPECT_EQ(Erased(old), c.named != old);
        EXPECT_EQ(Erased(staged), c.named != staged);
    }
}

TEST_F(UndoHistoryTest, UndoneLayerAddFreesItsName)
{
    BeginUndoStep(db);
    const ObjectId added = test::AddLayer(db, L"New");
    EXPECT_EQ(UndoSteps(db, 1), 1u);
    EXPECT_TRUE(Erased(added));
    // Undoing an addition erases the record and does not destroy it: its id is still found when
    // erased records are included. The erased record must not block the name, so a new layer
    // called New can be added.
    auto table = OpenForWrite<LayerTable>(db.LayerTableId());
    EXPECT_FALSE(table->Has(L"New"));
    EXPECT_EQ(*table->GetId(L"New", true), added);
    EXPECT_TRUE(table->Add(std::make_unique<LayerRecord>(L"New")));
}

TEST_F(UndoHistoryTest, ErasureWithoutUndoRecordingStaysErased)
{
    BeginUndoStep(db);
    const ObjectId temporary = AppendToModelSpace(db, MakeLine(7));
    BeginUndoStep(db);
    const ObjectId kept = AppendToModelSpace(db, MakeLine(8));
    BeginUndoStep(db);
    // The third step erases both lines with recording off, so it holds nothing to undo. Undoing
    // one step therefore passes it and reaches the second, which added kept.
    for (const ObjectId id : {temporary, line}) {
        auto o = OpenForWrite<Line>(id);
        o->DisableUndoRecording(true);
        ASSERT_EQ(o->Erase(), Status::Ok);
    }
    EXPECT_EQ(UndoSteps(db, 1), 1u) << "the step that added kept";
    EXPECT_TRUE(Erased(kept));
    // Five are asked for but one is left, the step that added temporary, and the return value
    // counts what was really undone. Undoing that addition leaves temporary erased, so both
    // unrecorded erasures stand.
    EXPECT_EQ(UndoSteps(db, 5), 1u);
    EXPECT_TRUE(Erased(temporary));
    EXPECT_TRUE(Erased(line)) << "its erasure was not recorded";
}

TEST_F(UndoHistoryTest, LayerUnlockedWithoutRecordingStaysAsSet)
{
    const ObjectId layer = test::AddLayer(db, L"Locked", true);
    BeginUndoStep(db);
    {
        // Recording is switched off for this one record, not for the step. The line changed below
        // is recorded in the same step, so undo takes its end from 40 back to 10 while the layer
        // stays unlocked.
        auto record = OpenForWrite<LayerRecord>(layer);
        record->DisableUndoRecording(true);
        ASSERT_EQ(record->SetLocked(false), Status::Ok);
    }
    SetEndX(40);
    ASSERT_EQ(UndoSteps(db, 1), 1u);
    EXPECT_FALSE(OpenForRead<LayerRecord>(layer)->IsLocked());
    EXPECT_EQ(EndX(line), 10);
}

TEST_F(UndoHistoryTest, NestedGroupsAreOneStep)
{
    // A BeginUndoStep inside an open group does not split it, and ending the inner group just
    // lowers the depth from 2 to 1. The ends at 20, 30 and 40 all fall into one step, which closes
    // with the outer group.
    BeginUndoGroup(db);
    SetEndX(20);
    BeginUndoStep(db);
    BeginUndoGroup(db);
    EXPECT_EQ(UndoGroupDepth(db), 2);
    BeginUndoStep(db);
    SetEndX(30);
    ASSERT_EQ(EndUndoGroup(db), Status::Ok);
    BeginUndoStep(db);
    SetEndX(40);
    ASSERT_EQ(EndUndoGroup(db), Status::Ok);
    // One end too many is answered with a status and does no harm to the history: the next step is
    // recorded as usual.
    EXPECT_EQ(EndUndoGroup(db), Status::NotApplicable);
    BeginUndoStep(db);
    SetEndX(50);
    EXPECT_EQ(UndoStepCount(db), 2u);
    ASSERT_EQ(UndoSteps(db, 1), 1u);
    EXPECT_EQ(EndX(line), 40);
    // The whole group goes back at once, from 40 to 10, without stopping at 30 or 20.
    ASSERT_EQ(UndoSteps(db, 1), 1u);
    EXPECT_EQ(EndX(line), 10);
}

TEST_F(UndoHistoryTest, BackGoesToTheMark)
{
    BeginUndoStep(db);
    SetEndX(20);
    // The mark falls in the middle of a step. Going back to it undoes the later step (40) and the
    // part of this one after the mark (30), but keeps the part before it (20), which still counts
    // as one step.
    SetUndoMark(db);
    SetEndX(30);
    BeginUndoStep(db);
    SetEndX(40);
    BeginUndoStep(db);
    EXPECT_EQ(UndoBackToMark(db), Status::Ok);
    EXPECT_EQ(EndX(line), 20);
    EXPECT_EQ(UndoStepCount(db), 1u);
    // KeyNotFound does not mean that nothing happened: without a mark the call undoes all that is
    // left, here from 20 to 10, and the status tells the caller that no mark was reached.
    EXPECT_EQ(UndoBackToMark(db), Status::KeyNotFound) << "no mark left: everything undone";
    EXPECT_EQ(EndX(line), 10);
}

TEST_F(UndoHistoryTest, StepWithAnOpenObjectStays)
{
    BeginUndoStep(db);
    SetEndX(20);
    auto reader = OpenForRead<Line>(line);
    // The refusal is complete: the result is 0, the line keeps its end at 20, and the step stays
    // in the history. The same call works as soon as the reader is closed.
    EXPECT_EQ(UndoSteps(db, 1), 0u);
    EXPECT_EQ(reader->End().x, 20);
    reader.Close();
    EXPECT_EQ(UndoSteps(db, 1), 1u);
    EXPECT_EQ(EndX(line), 10);
}

// The space an undone append or erase lives in keeps only its erased state in the step, which
// undo leaves as it is: holding the space open (a palette reading it) does not stop the undo.
TEST_F(UndoHistoryTest, ModelSpaceHeldOpenDoesNotStopTheUndo)
{
    struct Case {
        const char* name;
        bool forWrite;
    };
    for (const Case& c : {Case{"read", false}, Case{"write", true}}) {
        SCOPED_TRACE(c.name);
        BeginUndoStep(db);
        const ObjectId added = AppendToModelSpace(db, MakeLine(5));
        const std::size_t withAdded = ModelSpaceCount();
        {
            auto space = c.forWrite ? OpenForWrite<BlockRecord>(db.ModelSpaceId())
                                    : OpenForRead<BlockRecord>(db.ModelSpaceId());
            // The undo has to run while this handle is open, so both calls stand inside the scope.
            // ModelSpaceCount opens the space itself and is therefore asked after the scope has
            // ended.
            ASSERT_TRUE(space);
            EXPECT_EQ(UndoSteps(db, 1), 1u);
            EXPECT_TRUE(Erased(added));
        }
        EXPECT_EQ(ModelSpaceCount(), withAdded - 1);
    }
}

// A command that goes back to a mark it set itself, while it runs: what it changed after the mark
// comes back, what it did before the mark stays.
TEST_F(UndoHistoryTest, BackToAMarkInsideARunningCommandPutsBackRecordsGroupsBlocksAndErasures)
{
    ASSERT_EQ(RegisterApp(db, L"KX_ATTR"), Status::Ok);
    ObjectId block;
    {
        auto table = OpenForWrite<BlockTable>(db.BlockTableId());
        block = *table->Add(std::make_unique<BlockRecord>(L"*U"));
    }
    // The y of 1 marks the block's original member. The lines that replace it later have y 2 and
    // 3, so the last check can tell which one came back.
    ASSERT_TRUE(OpenForWrite<BlockRecord>(block)->AppendEntity(MakeLine(1)));
    const ObjectId reference = AppendToModelSpace(db, std::make_unique<BlockReference>(Point3d(), block));
    ObjectId group;
    {
        auto groups = db.OpenForWrite<Dictionary>(db.GroupDictionaryId());
        group = *groups->SetAt(L"RUN", std::make_unique<Group>());
    }
    ASSERT_EQ(OpenForWrite<Group>(group)->Append(reference), Status::Ok);
    const CodedList before{{1001, std::wstring(L"KX_ATTR")}, {1000, std::wstring(L"S401|1000|")}};
    ASSERT_EQ(OpenForWrite<Line>(line)->SetXData(before), Status::Ok);

    BeginUndoStep(db);
    BeginUndoGroup(db);
    SetEndX(20);  // before the mark: stays
    // Set inside a group that is still open when the undo runs. Going back must stop here and not
    // at the start of the group, so the end at 20 survives.
    SetUndoMark(db);
    ASSERT_EQ(OpenForWrite<Line>(line)->SetXData(
                  {{1001, std::wstring(L"KX_ATTR")}, {1000, std::wstring(L"S401|1500|")}}),
              Status::Ok);
    ASSERT_EQ(OpenForWrite<Group>(group)->Append(line), Status::Ok);
    {
        // The definition's content is swapped completely: its one member is erased and two are
        // added. Going back has to reverse both halves, or the block would end up empty or with
        // three members.
        auto definition = OpenForWrite<BlockRecord>(block);
        for (const ObjectId id : definition->EntityIds())
            ASSERT_EQ(OpenForWrite<Entity>(id)->Erase(), Status::Ok);
        ASSERT_TRUE(definition->AppendEntity(MakeLine(2)));
        ASSERT_TRUE(definition->AppendEntity(MakeLine(3)));
    }
    ASSERT_EQ(OpenForWrite<BlockReference>(reference)->Erase(), Status::Ok);

    ASSERT_EQ(UndoBackToMark(db), Status::Ok);
    EXPECT_EQ(EndX(line), 20);
    EXPECT_EQ(OpenForRead<Line>(line)->XData(L"KX_ATTR"), before);
    EXPECT_FALSE(OpenForRead<Group>(group)->Has(line));
    EXPECT_TRUE(OpenForRead<Group>(group)->Has(reference));
    EXPECT_FALSE(Erased(reference));
    const ObjectIdList members = OpenForRead<BlockRecord>(block)->EntityIds();
    ASSERT_EQ(members.size(), 1u);
    EXPECT_EQ(OpenForRead<Line>(members.front())->Start().y, 1);
}

// A large group (asked by member, so it keeps its member set) edited at its start, middle and end
// within one step: undo and redo put back the member list, what Has answers and each entity's
// reactor on the group, for members kept, added and removed alike.
TEST_F(UndoHistoryTest, LargeGroupMembersComeBackWithTheirReactors)
{
    ObjectIdList lines;
    // The lines get y 1 to 100. The first 90 become members and the last ten stay outside, as a
    // stock for the additions within the step.
    for (int i = 0; i < 100; ++i)
        lines.push_back(AppendToModelSpace(db, MakeLine(i + 1)));
    ObjectId group;
    {
        auto groups = db.OpenForWrite<Dictionary>(db.GroupDictionaryId());
        group = *groups->SetAt(L"RUN", std::make_unique<Group>());
    }
    for (int i = 0; i < 90; ++i)
        ASSERT_EQ(OpenForWrite<Group>(group)->Append(lines[i]), Status::Ok);
    ASSERT_TRUE(OpenForRead<Group>(group)->Has(lines[0]));
    const ObjectIdList before = OpenForRead<Group>(group)->StoredEntityIds();
    // Checks the reactor on the entity against what the group answers, so a mismatch is reported
    // even where the caller's own expectation holds. EXPECT is needed here, since gtest's ASSERT
    // macros work only in functions returning void.
    auto holds = [&](ObjectId id) {
        const auto reactors = OpenForRead<DbObject>(id)->PersistentReactors();
        const bool reactor = std::find(reactors.begin(), reactors.end(), group) != reactors.end();
        EXPECT_EQ(reactor, OpenForRead<Group>(group)->Has(id));
        return reactor;
    };
    auto expectMembers = [&](const ObjectIdList& members) {
        EXPECT_EQ(OpenForRead<Group>(group)->StoredEntityIds(), members);
        // Goes over all 100 lines and not just the members, so a reactor left behind on a removed
        // line is found as well as one missing from a restored line.
        for (const ObjectId id : lines)
            EXPECT_EQ(holds(id), std::find(members.begin(), members.end(), id) != members.end());
    };

    BeginUndoStep(db);
    {
        auto open = OpenForWrite<Group>(group);
        // The edits give 90 + 1 - 2 + 1 + 1 = 91 members. They run in one open, and undo must
        // bring back the exact order as well as the set.
        ASSERT_EQ(open->InsertAt(0, lines[95]), Status::Ok);
        ASSERT_EQ(open->Remove(lines[40]), Status::Ok);
        ASSERT_EQ(open->Remove(lines[41]), Status::Ok);
        ASSERT_EQ(open->Append(lines[96]), Status::Ok);
        ASSERT_EQ(open->InsertAt(50, lines[97]), Status::Ok);
    }
    const ObjectIdList after = OpenForRead<Group>(group)->StoredEntityIds();
    // Guards the test itself: if the edits had changed nothing, the checks after undo and redo
    // would pass without proving anything.
    ASSERT_NE(after, before);

    ASSERT_EQ(UndoSteps(db, 1), 1u);
    expectMembers(before);
    ASSERT_EQ(RedoSteps(db, 1), 1u);
    expectMembers(after);
    ASSERT_EQ(UndoSteps(db, 1), 1u);
    expectMembers(before);
}

TEST_F(UndoHistoryTest, HeaderVariablesComeBackAndGoAgain)
{
    ASSERT_EQ(db.SetHeaderVar(L"LTSCALE", {40, 100.0}), Status::Ok);
    BeginUndoStep(db);
    // The name with a leading $ means the same variable as the one without. Both settings belong
    // to one entry, so undo gives 100 and redo gives the last value, 25, with 50 never coming
    // back.
    ASSERT_EQ(db.SetHeaderVar(L"$LTSCALE", {40, 50.0}), Status::Ok);
    ASSERT_EQ(db.SetHeaderVar(L"LTSCALE", {40, 25.0}), Status::Ok);  // the first value counts
    ASSERT_EQ(db.SetHeaderVar(L"CANNOSCALE", {2, std::wstring(L"KX 1:50")}), Status::Ok);
    // This variable does not exist before the step. Undo must remove it again, not leave it behind
    // with an empty value, which is why has_value is checked below.
    ASSERT_EQ(db.SetHeaderVar(L"KXOWNVAR", {1, std::wstring(L"set")}), Status::Ok);
    EXPECT_EQ(UndoStepCount(db), 1u);  // a step that only sets variables is a step

    struct Case {
        const char* after;
        double ltscale;
        const wchar_t* cannoscale;
        bool ownVarSet;
    };
    const Case cases[] = {
        {"undo", 100.0, L"1:1", false},
        {"redo", 25.0, L"KX 1:50", true},
        {"undo again", 100.0, L"1:1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.after);
        ASSERT_NO_FATAL_FAILURE(UndoOrRedo(c.after));
        EXPECT_TRUE(*db.HeaderVar(L"LTSCALE") == (CodedValue{40, c.ltscale}));
        EXPECT_TRUE(*db.HeaderVar(L"CANNOSCALE") == (CodedValue{2, std::wstring(c.cannoscale)}));
        EXPECT_EQ(db.HeaderVar(L"KXOWNVAR").has_value(), c.ownVarSet);
    }
}

TEST_F(UndoHistoryTest, RemovedDictionaryEntryComesBackAndGoesAgain)
{
    ObjectId kept;
    ObjectId merged;
    {
        auto groups = db.OpenForWrite<Dictionary>(db.GroupDictionaryId());
        // The same name * is given twice and still makes two separate entries; the second call
        // does not replace the first group.
        kept = *groups->SetAt(L"*", std::make_unique<Group>());
        merged = *groups->SetAt(L"*", std::make_unique<Group>());
    }
    const ObjectId other = AppendToModelSpace(db, MakeLine(1));
    ASSERT_EQ(OpenForWrite<Group>(kept)->Append(line), Status::Ok);
    ASSERT_EQ(OpenForWrite<Group>(merged)->Append(other), Status::Ok);
    // A copy of the complete entry list, so the comparison after undo covers names and order along
    // with the ids.
    const auto entries = OpenForRead<Dictionary>(db.GroupDictionaryId())->Entries();
    ASSERT_EQ(entries.size(), 2u);

    BeginUndoStep(db);  // the second group is merged into the first
    ASSERT_EQ(OpenForWrite<Group>(merged)->Remove(other), Status::Ok);
    ASSERT_EQ(OpenForWrite<Group>(kept)->Append(other), Status::Ok);
    // Removing the entry also erases the group it led to. Undo therefore has to restore the entry,
    // the group object and the members of both groups together.
    ASSERT_EQ(db.OpenForWrite<Dictionary>(db.GroupDictionaryId())->Remove(merged), Status::Ok);

    ASSERT_EQ(UndoSteps(db, 1), 1u);
    EXPECT_EQ(OpenForRead<Dictionary>(db.GroupDictionaryId())->Entries(), entries);
    EXPECT_FALSE(Erased(merged));
    EXPECT_TRUE(OpenForRead<Group>(merged)->Has(other));
    EXPECT_FALSE(OpenForRead<Group>(kept)->Has(other));

    ASSERT_EQ(RedoSteps(db, 1), 1u);
    const auto redone = OpenForRead<Dictionary>(db.GroupDictionaryId())->Entries();
    ASSERT_EQ(redone.size(), 1u);
    EXPECT_EQ(redone.front(), entries.front());
    EXPECT_TRUE(Erased(merged));
    EXPECT_TRUE(OpenForRead<Group>(kept)->Has(other));
}

TEST_F(UndoHistoryTest, ForgottenHistoryLeavesNothingToUndoOrRedo)
{
    BeginUndoStep(db);
    SetEndX(20);
    BeginUndoStep(db);
    SetEndX(30);
    ASSERT_EQ(UndoSteps(db, 1), 1u);
    // Forgetting is tried in the worst moment: one step to undo, one to redo and a group still
    // open. All three must be gone afterwards, with the depth at 0 and not 1.
    BeginUndoGroup(db);
    ForgetUndoHistory(db);
    // Falls between the forgetting and the next step, so it is recorded nowhere. The 40 becomes
    // the new starting point, and the undo at the end returns to it and not to 10.
    SetEndX(40);  // the rest of the running command is not kept either
    EXPECT_EQ(UndoStepCount(db), 0u);
    EXPECT_EQ(RedoStepCount(db), 0u);
    EXPECT_EQ(UndoGroupDepth(db), 0);
    EXPECT_EQ(UndoSteps(db, 1), 0u);
    EXPECT_EQ(EndX(line), 40);
    BeginUndoStep(db);  // the next command begins the history again
    SetEndX(50);
    ASSERT_EQ(UndoSteps(db, 1), 1u);
    EXPECT_EQ(EndX(line), 40);
}

TEST_F(UndoHistoryTest,
       ObjectsChangedInManyOpensOfOneStepGoBackToTheirFirstStateAndForthToTheirLast)
{
    BeginUndoStep(db);
    SetEndX(20);
    BeginUndoStep(db);
    for (double x : {30.0, 40.0, 50.0})
        SetEndX(x);
    // Added and then changed twice in the same step. Redo has to bring the line back with its last
    // end, 25, and not with the 10 it was created with.
    const ObjectId added = AppendToModelSpace(db, MakeLine(5));
    for (double x : {15.0, 25.0})
        ASSERT_EQ(OpenForWrite<Line>(added)->SetEnd(Point3d(x, 5, 0)), Status::Ok);
    {
        auto old = OpenForWrite<Line>(line);
        // Replaces the object behind the id in the middle of the step, and the change to 60 below
        // then lands on the replacement. Undo must still reach the object from before the step,
        // with y 0 and its end at 20.
        ASSERT_EQ(old->HandOverTo(MakeLine(7)), Status::Ok);
    }
    ASSERT_EQ(OpenForWrite<Line>(line)->SetEnd(Point3d(60, 7, 0)), Status::Ok);
    EXPECT_EQ(UndoStepCount(db), 2u);

    struct Case {
        const char* after;
        double lineStartY;
        double lineEndX;
        bool addedErased;
        double addedEndX;
    };
    const Case cases[] = {
        {"undo", 0, 20, true, 25},
        {"redo", 7, 60, false, 25},
        {"undo again", 0, 20, true, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.after);
        UndoOrRedo(c.after);
        EXPECT_EQ(OpenForRead<Line>(line)->Start().y, c.lineStartY);
        EXPECT_EQ(EndX(line), c.lineEndX);
        EXPECT_EQ(Erased(added), c.addedErased);
        // EndX does not ask for erased objects, so the added line can be read only in the rows
        // where it is live.
        if (!c.addedErased)
            EXPECT_EQ(EndX(added), c.addedEndX);
        EXPECT_EQ(ModelSpaceCount(), c.addedErased ? 1u : 2u);
    }
    ASSERT_EQ(UndoSteps(db, 1), 1u) << "the first step is still there";
    EXPECT_EQ(EndX(line), 10);
}

TEST_F(UndoHistoryTest, HandedOverObjectComesBackAsItWasAndGoesAgain)
{
    BeginUndoStep(db);
    {
        auto old = OpenForWrite<Line>(line);
        ASSERT_EQ(old->HandOverTo(MakeLine(5)), Status::Ok);  // an equivalent in its place
    }
    // The id stays valid and now leads to the replacement; the y changes from 0 to 5. Undo and
    // redo swap the object behind this same id.
    EXPECT_EQ(OpenForRead<Line>(line)->Start().y, 5);
    ASSERT_EQ(UndoSteps(db, 1), 1u);
    EXPECT_EQ(OpenForRead<Line>(line)->Start().y, 0);
    ASSERT_EQ(RedoSteps(db, 1), 1u);
    EXPECT_EQ(OpenForRead<Line>(line)->Start().y, 5);
}

TEST_F(UndoHistoryTest, BlockRenamedOverAnErasedOneGivesTheNameBack)
{
    // A frame remade: the new block is made under a staging name, the old reference and block
    // erased and the new block renamed to the old name.
    ObjectId old;
    {
        auto table = OpenForWrite<BlockTable>(db.BlockTableId());
        old = *table->Add(std::make_unique<BlockRecord>(L"KX_WAKU"));
    }
    const ObjectId frame = AppendToModelSpace(db, std::make_unique<BlockReference>(Point3d(), old));
    BeginUndoStep(db);
    ObjectId staged;
    {
        auto table = OpenForWrite<BlockTable>(db.BlockTableId());
        // The new block needs a name of its own at first, because the old one is still live under
        // KX_WAKU. The name passes on once the old block is erased.
        staged = *table->Add(std::make_unique<BlockRecord>(L"KX_WAKU_1"));
    }
    AppendToModelSpace(db, std::make_unique<BlockReference>(Point3d(), staged));
    ASSERT_EQ(OpenForWrite<BlockReference>(frame)->Erase(), Status::Ok);
    ASSERT_EQ(OpenForWrite<BlockRecord>(old)->Erase(), Status::Ok);
    ASSERT_EQ(OpenForWrite<BlockRecord>(staged)->SetName(L"KX_WAKU"), Status::Ok);

    struct Case {
        const char* after;
        ObjectId named;  // the block called KX_WAKU
        bool frameErased;
    };
    // The old block and its reference are erased in the same step, so frameErased serves for both.
    // After the redo KX_WAKU leads to staged and both old objects are erased.
    const Case cases[] = {{"undo", old, false}, {"redo", staged, true}, {"undo again", old, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.after);
        ASSERT_NO_FATAL_FAILURE(UndoOrRedo(c.after));
        auto table = OpenForRead<BlockTable>(db.BlockTableId());
        ASSERT_TRUE(table->GetId(L"KX_WAKU"));
        EXPECT_EQ(*table->GetId(L"KX_WAKU"), c.named);
        EXPECT_EQ(Erased(frame), c.frameErased);
        EXPECT_EQ(Erased(old), c.frameErased);
        // Read with erased objects allowed, as the frame is erased after the redo. The reference
        // holds the block's id, not its name, so it keeps pointing to old even while staged
        // carries the name.
        EXPECT_EQ(OpenForRead<BlockReference>(frame, true)->BlockRecordId(), old);
    }
}

}  // namespace
}  // namespace host

namespace host {
namespace {

// Where a caller only needs the next anonymous name: the old way, adding a block and erasing it
// again, against taking the name from the table.
enum class NameTaking { AddAndErase, Take };

std::wstring TakeNextAnonymousName(Database& db, NameTaking how)
{
    auto table = db.OpenForWrite<BlockTable>(db.BlockTableId());
    // This way returns before any block record is made. The other way needs a real record to learn
    // which name the table gave it.
    if (how == NameTaking::Take)
        return *table->TakeAnonymousName(L"*U");
    auto added = table->Add(std::make_unique<BlockRecord>(L"*U"));
    table.Close();
    auto temporary = OpenForWrite<BlockRecord>(*added);
    // The generated name is copied out before the erasure, so the result does not depend on the
    // erased record.
    std::wstring name = temporary->Name();
    (void)temporary->Erase();
    return name;
}

// The new block's name and handle: the handles of what is made after a taken name stay too.
std::wstring AddAnonymousBlock(Database& db)
{
    auto table = db.OpenForWrite<BlockTable>(db.BlockTableId());
    const ObjectId added = *table->Add(std::make_unique<BlockRecord>(L"*U"));
    // With the handle in the text, the comparison also notices when the two ways use up a
    // different number of handles, even if the names agree.
    return OpenForRead<BlockRecord>(added)->Name() + L" " + added.GetHandle().ToText();
}

std::size_t BlockRecordCount(Database& db)
{
    // The true includes erased records; without it the blocks added and erased again would not
    // show in the count.
    return db.OpenForRead<BlockTable>(db.BlockTableId())->Records(true).size();
}

TEST(AnonymousNames, ATakenNameIsTheOneAnAddedAndErasedBlockHadAndUndoCountsAlike)
{
    // Both drawings take names, make blocks and undo in the same steps; only the way of taking
    // differs. Their names and handles must agree at every point, and taking adds no record.
    std::vector<std::wstring> names[2];
    std::size_t records[2] = {};
    for (const NameTaking how : {NameTaking::AddAndErase, NameTaking::Take}) {
        // A fresh database for each way, so both begin with the same counters and the lists can be
        // compared entry by entry. The enum value is the index: 0 for adding and erasing, 1 for
        // taking.
        Database db = Database::CreateDefault();
        std::vector<std::wstring>& got = names[static_cast<int>(how)];
        const std::size_t start = BlockRecordCount(db);
        got.push_back(TakeNextAnonymousName(db, how));  // outside any undo step
        BeginUndoStep(db);
        got.push_back(AddAnonymousBlock(db));
        got.push_back(TakeNextAnonymousName(db, how));
        got.push_back(TakeNextAnonymousName(db, how));
        BeginUndoStep(db);
        got.push_back(TakeNextAnonymousName(db, how));
        got.push_back(AddAnonymousBlock(db));
        BeginUndoStep(db);
        // Undo is mixed in because taking a name must react to it just as adding a block does.
        // Each drawing yields nine entries, five taken names and four added blocks, some of them
        // after an undo.
        ASSERT_EQ(UndoSteps(db, 1), 1u);
        got.push_back(AddAnonymousBlock(db));
        ASSERT_EQ(UndoSteps(db, 1), 1u);
        got.push_back(TakeNextAnonymousName(db, how));
        got.push_back(AddAnonymousBlock(db));
        records[static_cast<int>(how)] = BlockRecordCount(db) - start;
    }
    EXPECT_EQ(names[1], names[0]);
    EXPECT_EQ(names[1].front(), L"*U1");
    EXPECT_LT(records[1], records[0]) << "no record is left behind by taking a name";
}

TEST(AnonymousNames, TakingNeedsWriteAndAnAnonymousPrefix)
{
    Database db = Database::CreateDefault();
    {
        auto table = db.OpenForRead<BlockTable>(db.BlockTableId());
        EXPECT_EQ(table->TakeAnonymousName(L"*U").status(), Status::NotOpenForWrite);
    }
    auto table = db.OpenForWrite<BlockTable>(db.BlockTableId());
    EXPECT_EQ(table->TakeAnonymousName(L"DUCT").status(), Status::InvalidInput);
    // A leading asterisk is not enough: this name has one and is still refused, as is DUCT, which
    // has none.
    EXPECT_EQ(table->TakeAnonymousName(L"*Model_Space").status(), Status::InvalidInput);
    EXPECT_EQ(*table->TakeAnonymousName(L"*d"), L"*D1") << "any case, as Add names it";
    // The numbering is shared between the prefixes: *D1 took number 1, so the next name is *U2 and
    // not *U1. The refused calls above used up no number, or *d would not have been given 1.
    EXPECT_EQ(*table->TakeAnonymousName(L"*U"), L"*U2");
}

}  // namespace
}  // namespace host
