/*
 * Types copy and paste commands into the input queue, runs the prompt until it is idle and
 * compares the lines that result. One test pastes within the drawing that was copied from, the
 * other into a second drawing. What is pasted is judged by its position and its layer.
 */
#include "host_commands_fixture.h"

#include "host/db/layer_record.h"
#include "host/db/symbol_table.h"

namespace host::testing {
namespace {

using ClipboardCommandTest = HostCommandFixture;

TEST_F(ClipboardCommandTest, PasteBringsTheCopyToThePoint)
{
    const ObjectId a = AddLine({2, 3, 0}, {6, 3, 0});
    const ObjectId b = AddLine({2, 3, 0}, {2, 8, 0});
    AddLine({50, 50, 0}, {51, 50, 0});  // not copied
    Type({L"COPYCLIP"});
    PickHandle(a);
    PickHandle(b);
    Push(EnterKey{});
    // The base point 2,3 is subtracted and 100,0 added: 6,3 lands on 104,0 and 2,8 on 100,5.
    Type({L"PASTECLIP", L"100,0"});  // the lower left corner, 2,3, goes there
    RunQueued();
    EXPECT_TRUE(SameSegments(Lines(), {{{2, 3, 0}, {6, 3, 0}},
                                       {{2, 3, 0}, {2, 8, 0}},
                                       {{50, 50, 0}, {51, 50, 0}},
                                       {{100, 0, 0}, {104, 0, 0}},
                                       {{100, 0, 0}, {100, 5, 0}}}));
    EXPECT_TRUE(Heard(L"end:COPYCLIP"));
    EXPECT_TRUE(Heard(L"end:PASTECLIP"));
}

TEST_F(ClipboardCommandTest, PasteIntoAnotherDrawingBringsTheLayer)
{
    auto onLayer = std::make_unique<Line>(Point3d(0, 0, 0), Point3d(1, 0, 0));
    {
        // The scope closes the layer table and gives up the lock before Append takes its own.
        DocumentLock lock(Doc());
        auto layers = OpenForWrite<SymbolTable>(Db().LayerTableId());
        ASSERT_TRUE(layers->Add(std::make_unique<LayerRecord>(L"DUCTS")));
    }
    ASSERT_EQ(onLayer->SetLayer(L"DUCTS"), Status::Ok);
    const ObjectId line = Append(std::move(onLayer));
    // The line is selected beforehand, so COPYCLIP needs no pick and no Enter in the queue.
    Doc().SetPickFirst({line});
    Type({L"COPYCLIP"});
    RunQueued();

    auto other = DocumentManager::Get().New();
    ASSERT_TRUE(other);
    Type({L"PASTECLIP", L"10,10"});
    RunQueued();
    // Read through the new document, since Lines() and Db() still look at Doc(), the drawing
    // copied from.
    Database& pasted = (*other)->GetDatabase();
    auto space = OpenForRead<BlockRecord>(pasted.ModelSpaceId());
    ASSERT_TRUE(space);
    const auto ids = space->EntityIds();
    ASSERT_EQ(ids.size(), 1u);
    auto copy = OpenForRead<Line>(ids.front());
    ASSERT_TRUE(copy);
    EXPECT_TRUE(SamePoint(copy->Start(), {10, 10, 0}));
    EXPECT_EQ(copy->Layer(), L"DUCTS");
}

}  // namespace
}  // namespace host::testing
