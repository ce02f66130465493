#include "host_commands_fixture.h"

#include "host/db/entities/block_reference.h"
#include "host/db/entities/opaque_entity.h"
#include "host/db/layer_record.h"
#include "host/db/reactors.h"
#include "host/db/symbol_table.h"

namespace host::testing {
namespace {

using ModifyCommandTest = HostCommandFixture;

// Each command works on one line from 0,0 to 10,0, picked by handle.
TEST_F(ModifyCommandTest, CommandsCarryOrCopyTheSelection)
{
    struct Case {
        const char* name;
        const wchar_t* command;
        std::vector<const wchar_t*> answers;  // after the selection
        std::vector<Segment> expected;
    };
    const Segment original{{0, 0, 0}, {10, 0, 0}};
    const Case cases[] = {
        {"move by two points", L"MOVE", {L"1,1", L"4,5"}, {{{3, 4, 0}, {13, 4, 0}}}},
        {"move by displacement", L"MOVE", {L"D", L"0,2"}, {{{0, 2, 0}, {10, 2, 0}}}},
        {"move by first point as displacement",
         L"MOVE",
         {L"2,3", L"\n"},
         {{{2, 3, 0}, {12, 3, 0}}}},
        {"copy to two places",
         L"COPY",
         {L"0,0", L"0,5", L"0,9", L"\n"},
         {original, {{0, 5, 0}, {10, 5, 0}}, {{0, 9, 0}, {10, 9, 0}}}},
        {"rotate a quarter turn", L"ROTATE", {L"0,0", L"90"}, {{{0, 0, 0}, {0, 10, 0}}}},
        {"rotate a copy", L"ROTATE", {L"0,0", L"C", L"180"}, {original, {{0, 0, 0}, {-10, 0, 0}}}},
        {"scale about the end", L"SCALE", {L"10,0", L"0.5"}, {{{5, 0, 0}, {10, 0, 0}}}},
        {"mirror keeping the source",
         L"MIRROR",
         {L"0,1", L"10,1", L"\n"},
         {original, {{0, 2, 0}, {10, 2, 0}}}},
        {"mirror erasing the source", L"MIRROR", {L"5,0", L"5,1", L"Y"}, {{{10, 0, 0}, {0, 0, 0}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        {
            DocumentLock lock(Doc());
            for (const ObjectId id : ModelSpace())
                (void)OpenForWrite<Entity>(id)->Erase();
        }
        const ObjectId line = AddLine(original.start, original.end);
        Type({c.command});
        PickHandle(line);
        Push(EnterKey{});
        for (const wchar_t* a : c.answers)
            Type({a});
        RunQueued();
        EXPECT_TRUE(SameSegments(Lines(), c.expected));
        EXPECT_TRUE(Heard(L"end:" + std::wstring(c.command)));
    }
}

TEST_F(ModifyCommandTest, ArrayMakesRowsAndColumns)
{
    AddLine({0, 0, 0}, {1, 0, 0});
    Type({L"ARRAY", L"L", L"\n", L"R", L"2", L"3", L"5", L"2"});
    RunQueued();
    std::vector<Segment> expected;
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 3; ++column)
            expected.push_back({{column * 2.0, row * 5.0, 0}, {column * 2.0 + 1, row * 5.0, 0}});
    EXPECT_TRUE(SameSegments(Lines(), expected));
}

TEST_F(ModifyCommandTest, PickFirstSetIsUsedWithoutAsking)
{
    const ObjectId line = AddLine({0, 0, 0}, {1, 0, 0});
    AddLine({0, 5, 0}, {1, 5, 0});
    Doc().SetPickFirst({line});
    Type({L"MOVE", L"0,0", L"0,1"});
    RunQueued();
    EXPECT_TRUE(SameSegments(Lines(), {{{0, 1, 0}, {1, 1, 0}}, {{0, 5, 0}, {1, 5, 0}}}));
    EXPECT_TRUE(Doc().PickFirst().empty());
}

class ErasedRecorder : public DatabaseReactor {
public:
    std::vector<ObjectId> erased;
    void OnObjectErased(const Database&, const DbObject& object, bool isErased) override
    {
        if (isErased)
            erased.push_back(object.Id());
    }
};

TEST_F(ModifyCommandTest, EraseTellsEditorAndDatabaseReactors)
{
    const ObjectId a = AddLine({0, 0, 0}, {1, 0, 0});
    const ObjectId b = AddLine({0, 5, 0}, {1, 5, 0});
    const ObjectId kept = AddLine({20, 20, 0}, {21, 20, 0});
    ErasedRecorder recorder;
    Db().AddReactor(&recorder);
    Type({L"ERASE"});
    Push(AreaSelection{AreaKind::Window, {{-1, -1, 0}, {2, 6, 0}}});
    Push(EnterKey{});
    RunQueued();
    Db().RemoveReactor(&recorder);
    EXPECT_EQ(recorder.erased, (std::vector<ObjectId>{a, b}));
    EXPECT_EQ(ModelSpace(), (ObjectIdList{kept}));
    EXPECT_TRUE(Heard(L"end:ERASE"));
}

TEST_F(ModifyCommandTest, ExplodeReplacesABlockReferenceByItsEntities)
{
    ObjectId block;
    {
        DocumentLock lock(Doc());
        auto table = OpenForWrite<SymbolTable>(Db().BlockTableId());
        ASSERT_TRUE(table);
        auto added = table->Add(std::make_unique<BlockRecord>(L"VALVE"));
        ASSERT_TRUE(added);
        block = *added;
    }
    Append(std::make_unique<Line>(Point3d(0, 0, 0), Point3d(1, 0, 0)), block);
    Append(std::make_unique<Line>(Point3d(0, 0, 0), Point3d(0, 1, 0)), block);
    const ObjectId reference = Append(std::make_unique<BlockReference>(Point3d(5, 5, 0), block));
    Type({L"EXPLODE"});
    PickHandle(reference);
    Push(EnterKey{});
    RunQueued();
    EXPECT_TRUE(SameSegments(Lines(), {{{5, 5, 0}, {6, 5, 0}}, {{5, 5, 0}, {5, 6, 0}}}));
    EXPECT_FALSE(OpenForRead<Entity>(reference));
    EXPECT_EQ(ModelSpace().size(), 2u);
}

TEST_F(ModifyCommandTest, StretchMovesWhatTheCrossingWindowHolds)
{
    const ObjectId crossing = AddLine({0, 0, 0}, {10, 0, 0});
    AddLine({9, 2, 0}, {11, 2, 0});   // wholly inside: moves
    AddLine({0, 10, 0}, {1, 10, 0});  // outside: stays
    Type({L"STRETCH"});
    Crossing({8, -1, 0}, {12, 3, 0});
    Push(EnterKey{});
    Type({L"0,0", L"5,0"});
    RunQueued();
    EXPECT_TRUE(SameSegments(
        Lines(), {{{0, 0, 0}, {15, 0, 0}}, {{14, 2, 0}, {16, 2, 0}}, {{0, 10, 0}, {1, 10, 0}}}));
    (void)crossing;
}

TEST_F(ModifyCommandTest, EscDuringMoveLeavesTheDrawingAsItWas)
{
    const ObjectId line = AddLine({0, 0, 0}, {10, 0, 0});
    Type({L"MOVE"});
    PickHandle(line);
    Push(EnterKey{});
    Type({L"0,0"});
    Push(EscapeKey{});
    RunQueued();
    EXPECT_TRUE(SameSegments(Lines(), {{{0, 0, 0}, {10, 0, 0}}}));
    EXPECT_TRUE(Heard(L"cancel:MOVE"));
    EXPECT_FALSE(Heard(L"end:MOVE"));
}

// What a move leaves behind is named with its kind, its handle and why, one line each.
TEST_F(ModifyCommandTest, MoveNamesEachEntityItCouldNotChangeAndWhy)
{
    const ObjectId kept = Append(std::make_unique<OpaqueEntity>(L"HELIX"));
    const ObjectId locked = AddLine({0, 5, 0}, {10, 5, 0});
    AddLine({0, 0, 0}, {10, 0, 0});
    {
        DocumentLock lock(Doc());
        auto layer = std::make_unique<LayerRecord>(L"Frozen in place");
        ASSERT_EQ(layer->SetLocked(true), Status::Ok);
        auto table = OpenForWrite<SymbolTable>(Db().LayerTableId());
        ASSERT_TRUE(table->Add(std::move(layer)));
        ASSERT_EQ(OpenForWrite<Entity>(locked)->SetLayer(L"Frozen in place"), Status::Ok);
    }
    Type({L"MOVE", L"ALL", L"\n", L"0,0", L"0,1"});
    RunQueued();
    EXPECT_TRUE(SameSegments(Lines(), {{{0, 5, 0}, {10, 5, 0}}, {{0, 1, 0}, {10, 1, 0}}}));
    EXPECT_TRUE(TranscriptHas(L"HELIX " + kept.GetHandle().ToText() +
                              L" could not be changed: the host keeps this kind as read and "
                              L"cannot move, turn or scale it."));
    EXPECT_TRUE(TranscriptHas(L"LINE " + locked.GetHandle().ToText() +
                              L" could not be changed: its layer is locked."));
    EXPECT_TRUE(TranscriptHas(L"2 could not be changed."));
}

TEST_F(ModifyCommandTest, EmptyQueueCancelsMidCommand)
{
    const ObjectId line = AddLine({0, 0, 0}, {10, 0, 0});
    Type({L"ROTATE"});
    PickHandle(line);
    Push(EnterKey{});
    RunQueued();
    EXPECT_TRUE(SameSegments(Lines(), {{{0, 0, 0}, {10, 0, 0}}}));
    EXPECT_TRUE(Heard(L"cancel:ROTATE"));
}

}  // namespace
}  // namespace host::testing
