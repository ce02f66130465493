// The live reference count of block definitions: every change of a reference's presence, erased
// state or block moves it, so it always equals a walk over the drawing.
#include "host/db/block_record.h"

#include <gtest/gtest.h>

#include "host/base/text.h"
#include "host/db/clone.h"
#include "host/db/database.h"
#include "host/db/dxf_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/db/group.h"
#include "host/db/dictionary.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/db/tests/annotation_test_support.h"
#include "host/db/tests/reference_walk.h"
#include "host/db/undo_history.h"

#include <memory>
#include <vector>

namespace host {
namespace {

using test::AddBlock;
using test::AppendTo;

// Drives the reference count through the ways a reference can come, go or change its block, and
// compares it with independent counts. The fixture gives each test a fresh database with the
// blocks FIRST and SECOND, each holding the one line made here. Place and Erase change the
// drawing, and Count reads the number and cross-checks it at every call. Handles opened on the
// fixture's drawing for a change are closed before Count runs, by a scope, by the end of the
// statement or by an explicit Close.
std::vector<std::unique_ptr<Entity>> OneLine()
{
    std::vector<std::unique_ptr<Entity>> entities;
    entities.push_back(std::make_unique<Line>(Point3d(0, 0, 0), Point3d(1, 0, 0)));
    return entities;
}

class BlockReferenceCount : public testing::Test {
protected:
    // Members are built in the order they are declared, so db must stay above the two blocks that
    // are added to it.
    Database db = Database::CreateDefault();
    ObjectId first = AddBlock(db, L"FIRST", OneLine());
    ObjectId second = AddBlock(db, L"SECOND", OneLine());

    // A null space means model space; the id of a block nests the new reference inside that
    // definition.
    ObjectId Place(ObjectId block, ObjectId space = {})
    {
        return AppendTo(db, space.IsNull() ? db.ModelSpaceId() : space,
                        std::make_unique<BlockReference>(Point3d(), block));
    }

    // The count, checked against the walk it stands for.
    std::size_t Count(ObjectId block)
    {
        auto record = OpenForRead<BlockRecord>(block);
        EXPECT_TRUE(record);
        // EXPECT does not stop the function, and ASSERT cannot be used in one that returns a
        // value, so a failed open has to leave here before the record is read.
        if (!record)
            return 0;
        // Two checks from different sources: the record's own list of references, and a walk over
        // the drawing by the test helper.
        EXPECT_EQ(record->ReferenceCount(), record->BlockReferenceIds(true).size());
        EXPECT_EQ(record->ReferenceCount(), test::WalkedReferenceCount(db, block));
        EXPECT_EQ(record->HasReferences(), record->ReferenceCount() != 0);
        return record->ReferenceCount();
    }

    // Opens erased objects too, or neither a repeated erase nor an unerase could reach its object.
    // Passing false takes the erasure back. A failed ASSERT ends this helper only, not the test
    // that called it.
    void Erase(ObjectId id, bool erase = true)
    {
        auto object = OpenForWrite<DbObject>(id, true);
        ASSERT_TRUE(object);
        ASSERT_EQ(object->Erase(erase), Status::Ok);
    }
};

TEST_F(BlockReferenceCount, FollowsAppendEraseAndUnerase)
{
    EXPECT_EQ(Count(first), 0u);
    const ObjectId a = Place(first);
    const ObjectId b = Place(first);
    // A reference inside another definition counts too; the definition's own entities do not.
    const ObjectId nested = Place(first, second);
    // Two in model space and one inside SECOND make 3. SECOND contains a reference but nothing
    // refers to it, so its own count stays 0.
    EXPECT_EQ(Count(first), 3u);
    EXPECT_EQ(Count(second), 0u);
    Erase(a);
    Erase(nested);
    EXPECT_EQ(Count(first), 1u);
    Erase(a);  // erasing twice changes nothing
    EXPECT_EQ(Count(first), 1u);
    // One unerase makes up for both erasures of the same reference: the count goes from 1 to 2.
    Erase(a, false);
    EXPECT_EQ(Count(first), 2u);
    Erase(b);
    Erase(a);
    EXPECT_EQ(Count(first), 0u);
}

TEST_F(BlockReferenceCount, MovesWithAReferencePointedAtAnotherBlock)
{
    const ObjectId a = Place(first);
    Place(first);
    // Nothing is added or erased, so the total stays the same: 2 and 0 become 1 and 1.
    ASSERT_EQ(OpenForWrite<BlockReference>(a)->SetBlockRecordId(second), Status::Ok);
    EXPECT_EQ(Count(first), 1u);
    EXPECT_EQ(Count(second), 1u);
    // An erased reference pointed elsewhere is counted nowhere, and counts where it now points
    // once unerased.
    Erase(a);
    ASSERT_EQ(OpenForWrite<BlockReference>(a, true)->SetBlockRecordId(first), Status::Ok);
    EXPECT_EQ(Count(first), 1u);
    EXPECT_EQ(Count(second), 0u);
    Erase(a, false);
    // The unerase counts the reference under FIRST, which it names now, not under SECOND, which it
    // named when it was erased.
    EXPECT_EQ(Count(first), 2u);
    // Read from fields naming another block.
    ASSERT_EQ(OpenForWrite<BlockReference>(a)->ReadDxfFields(DxfRecord(CodedList{
                  {100, std::wstring(L"AcDbBlockReference")}, {2, std::wstring(L"second")}})),
              Status::Ok);
    // Code 2 carries the block name, and "second" finds SECOND whatever the case. Reading fields
    // moves the count just as SetBlockRecordId does.
    EXPECT_EQ(Count(first), 1u);
    EXPECT_EQ(Count(second), 1u);
}

TEST_F(BlockReferenceCount, AReferenceTakingOverAnotherBlockKeepsItsIdentityGroupAndData)
{
    // A rebuilt route piece: its reference takes the new definition and place, and keeps
    // everything that refers to it or that it carries.
    const ObjectId piece = Place(first);
    // Extended data is kept under a registered application name, so the name is registered before
    // the data is attached.
    ASSERT_EQ(RegisterApp(db, L"KX_LINK"), Status::Ok);
    ASSERT_EQ(OpenForWrite<Entity>(piece)->SetXData(
                  {{1001, std::wstring(L"KX_LINK")}, {1000, std::wstring(L"1|0|0|0|01|0")}}),
              Status::Ok);
    ObjectId group;
    {
        // The scope closes the dictionary before the group inside it is opened for writing.
        auto groups = db.OpenForWrite<Dictionary>(db.GroupDictionaryId());
        auto added = groups->SetAt(L"*", std::make_unique<Group>(L"", false));
        ASSERT_TRUE(added);
        group = *added;
    }
    ASSERT_EQ(OpenForWrite<Group>(group)->Append(piece), Status::Ok);
    const ObjectIdList reactorsBefore = OpenForRead<Entity>(piece)->PersistentReactors();
    // Without this, the later comparison of reactors could pass on two empty lists.
    ASSERT_FALSE(reactorsBefore.empty()) << "the group reacts to its member";
    const Handle handle = piece.GetHandle();

    {
        // Block and position change in place on the same object, which is why its handle, group
        // and data need no repair afterwards.
        auto reference = OpenForWrite<BlockReference>(piece);
        ASSERT_EQ(reference->SetBlockRecordId(second), Status::Ok);
        ASSERT_EQ(reference->SetPosition(Point3d(500, 250, 0)), Status::Ok);
    }

    auto reference = OpenForRead<BlockReference>(piece);
    ASSERT_TRUE(reference);
    EXPECT_EQ(reference->BlockRecordId(), second);
    EXPECT_TRUE(reference->Position().IsEqualTo(Point3d(500, 250, 0)));
    EXPECT_EQ(piece.GetHandle(), handle);
    EXPECT_EQ(reference->XData(L"KX_LINK"),
              (CodedList{{1001, std::wstring(L"KX_LINK")}, {1000, std::wstring(L"1|0|0|0|01|0")}}));
    EXPECT_EQ(reference->PersistentReactors(), reactorsBefore);
    EXPECT_EQ(GroupsOf(piece), (ObjectIdList{group}));
    // Released before Count opens the blocks and walks the drawing.
    reference.Close();
    EXPECT_EQ(Count(first), 0u) << "the old definition is free to go";
    EXPECT_EQ(Count(second), 1u);
}

TEST_F(BlockReferenceCount, IsPutBackByUndo)
{
    const ObjectId kept = Place(first);
    // Each call closes off the change before it, so the append, the erasure and the re-pointing
    // can be taken back one at a time. The first reference was placed before any of these steps
    // and is still there after all three are undone.
    BeginUndoStep(db);
    const ObjectId added = Place(first);
    BeginUndoStep(db);
    Erase(kept);
    BeginUndoStep(db);
    ASSERT_EQ(OpenForWrite<BlockReference>(added)->SetBlockRecordId(second), Status::Ok);
    BeginUndoStep(db);
    // One reference is erased and the other points at SECOND, which leaves FIRST with none.
    EXPECT_EQ(Count(first), 0u);
    EXPECT_EQ(Count(second), 1u);

    // The last step was begun but holds no change, and it is not counted: one undo already reaches
    // the re-pointing.
    ASSERT_EQ(UndoSteps(db, 1), 1u);  // the re-pointing
    EXPECT_EQ(Count(first), 1u);
    EXPECT_EQ(Count(second), 0u);
    ASSERT_EQ(UndoSteps(db, 1), 1u);  // the erasure
    EXPECT_EQ(Count(first), 2u);
    ASSERT_EQ(UndoSteps(db, 1), 1u);  // the append
    EXPECT_EQ(Count(first), 1u);
}

TEST_F(BlockReferenceCount, FollowsAnObjectHandedOverInItsSlot)
{
    const ObjectId a = Place(first);
    {
        auto reference = OpenForWrite<BlockReference>(a);
        // Puts a different object behind the same id. The reference to FIRST stops counting
        // although nothing was erased.
        ASSERT_EQ(reference->HandOverTo(std::make_unique<Circle>(Point3d(), Vector3d::kZAxis, 1.0)),
                  Status::Ok);
    }
    EXPECT_EQ(Count(first), 0u);
    {
        // Opened as DbObject because the id now holds a circle. The reference handed over next
        // must be counted although it was never appended.
        auto circle = OpenForWrite<DbObject>(a);
        ASSERT_EQ(circle->HandOverTo(std::make_unique<BlockReference>(Point3d(), second)),
                  Status::Ok);
    }
    EXPECT_EQ(Count(second), 1u);
}

TEST_F(BlockReferenceCount, CountsCopiesInThisDrawingAndInAWrittenOne)
{
    const ObjectId a = Place(first);
    const ObjectId b = Place(second);
    IdMapping mapping;
    // A clone within the same drawing shares the definition, so FIRST goes from 1 to 2.
    ASSERT_EQ(db.DeepCloneObjects({a}, db.ModelSpaceId(), mapping), Status::Ok);
    EXPECT_EQ(Count(first), 2u);

    // Only the two originals are written out, not the clone, so each block has one reference in
    // the new database.
    auto written = db.Wblock({a, b}, Point3d());
    ASSERT_TRUE(written) << static_cast<int>(written.status());
    auto table = written->OpenForRead<BlockTable>(written->BlockTableId());
    for (const wchar_t* name : {L"FIRST", L"SECOND"}) {
        SCOPED_TRACE(ToUtf8(name));
        // Ids belong to their own database, so the blocks are looked up by name in the written
        // one.
        auto id = table->GetId(name);
        ASSERT_TRUE(id);
        auto copied = written->OpenForRead<BlockRecord>(*id);
        ASSERT_TRUE(copied);
        // The fixture's Count walks its own db and cannot serve here, so the number is compared
        // with the record's list directly.
        EXPECT_EQ(copied->ReferenceCount(), 1u);
        EXPECT_EQ(copied->BlockReferenceIds(true).size(), 1u);
    }
    EXPECT_EQ(Count(first), 2u);  // the source keeps its own
}

TEST_F(BlockReferenceCount, CountsReferencesBroughtInByAnInsertAndItsRedefinition)
{
    Database source = Database::CreateDefault();
    const ObjectId part = AddBlock(source, L"PART", OneLine());
    for (int i = 0; i < 2; ++i)
        AppendTo(source, source.ModelSpaceId(), std::make_unique<BlockReference>(Point3d(), part));
    // The second round inserts under the same name and replaces what HOLDER contains. If the
    // replaced copies still counted, PART would show 4 instead of 2.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "a new block" : "the block redefined");
        ASSERT_TRUE(db.Insert(L"HOLDER", source));
        auto table = OpenForRead<BlockTable>(db.BlockTableId());
        const auto copied = table->GetId(L"PART");
        ASSERT_TRUE(copied);
        table.Close();
        EXPECT_EQ(Count(*copied), 2u) << "the copies inside HOLDER, not those it replaced";
    }
}

TEST_F(BlockReferenceCount, IsZeroOutsideADrawingAndForAReferenceOutsideOne)
{
    BlockRecord loose(L"LOOSE");
    EXPECT_EQ(loose.ReferenceCount(), 0u);
    // A preview reference outside the drawing keeps nothing in use.
    const BlockReference preview(Point3d(), first);
    // The preview names FIRST but was never appended; what counts is presence in the drawing, not
    // the existence of the object.
    EXPECT_EQ(Count(first), 0u);
}

// Many references of one block, placed between other entities and partly erased: the list comes
// in drawing order and holds exactly the live ones, however many there are.
TEST_F(BlockReferenceCount, ListsManyReferencesInDrawingOrder)
{
    std::vector<ObjectId> placed;
    // Every third reference, from index 0 on, goes to SECOND: 167 of the 500, which leaves 333 for
    // FIRST. The lines in between keep the references from being neighbours in the drawing.
    for (int i = 0; i < 500; ++i) {
        placed.push_back(Place(i % 3 == 0 ? second : first));
        (void)AppendTo(db, db.ModelSpaceId(), std::make_unique<Line>());
    }
    std::vector<ObjectId> live;
    for (std::size_t i = 0; i < placed.size(); ++i) {
        if (i % 3 == 0)
            continue;
        // Of the 333, the 48 whose index is a multiple of 7 are erased, so 285 stay live.
        if (i % 7 == 0)
            Erase(placed[i]);
        else
            live.push_back(placed[i]);
    }
    EXPECT_EQ(Count(first), live.size());
    {
        auto record = OpenForRead<BlockRecord>(first);
        ASSERT_TRUE(record);
        // Compares order as well as content, since the expected list was filled in the order of
        // placing.
        EXPECT_EQ(record->BlockReferenceIds(true), live);
    }
    // Index 7 is a multiple of 7 but not of 3, so it is a reference to FIRST that was erased
    // above; 285 becomes 286.
    Erase(placed[7], false);
    EXPECT_EQ(Count(first), live.size() + 1);
}

}  // namespace
}  // namespace host
