// The follow-up of an undo command: what changes in reply to an undo or redo is kept in a step of
// its own that leaves the redo steps, is no step of the user's, and is taken back first by the
// next undo or redo, also when the undo left nothing of the user's to undo.
#include "host/db/undo_history.h"

#include <gtest/gtest.h>

#include <memory>

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/db/tests/db_test_support.h"

namespace host {
namespace {

using test::AppendToModelSpace;

class UndoFollowUpTest : public ::testing::Test {
protected:
    Database db = Database::CreateDefault();
    ObjectId line = AppendToModelSpace(db, MakeLine());

    static std::unique_ptr<Line> MakeLine()
    {
        return std::make_unique<Line>(Point3d(0, 0, 0), Point3d(10, 0, 0));
    }
    double EndX() { return OpenForRead<Line>(line)->End().x; }
    void SetEndX(double x)
    {
        ASSERT_EQ(OpenForWrite<Line>(line)->SetEnd(Point3d(x, 0, 0)), Status::Ok);
    }
    std::size_t ModelSpaceCount()
    {
        return OpenForRead<BlockRecord>(db.ModelSpaceId())->EntityIds().size();
    }
    // Two user steps: the line's end at 20, then at 30.
    void TwoSteps()
    {
        BeginUndoStep(db);
        SetEndX(20);
        BeginUndoStep(db);
        SetEndX(30);
    }
    // What a plug-in writes in reply: the line's end at 99, a line added, LTSCALE set.
    void Reply()
    {
        SetEndX(99);
        (void)AppendToModelSpace(db, MakeLine());
        ASSERT_EQ(db.SetHeaderVar(L"LTSCALE", {40, 7.0}), Status::Ok);
    }
};

TEST_F(UndoFollowUpTest, RedoTakesTheReplyBackAndPutsBackWhatWasUndone)
{
    struct Case {
        const char* name;
        std::size_t undone;
        double endAfterRedo;
    };
    const Case cases[] = {
        {"one of two steps undone", 1, 30},
        {"everything undone", 2, 20},  // the redo puts back the last step undone first
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ForgetUndoHistory(db);
        SetEndX(10);
        ASSERT_EQ(db.SetHeaderVar(L"LTSCALE", {40, 1.0}), Status::Ok);
        const std::size_t entities = ModelSpaceCount();
        TwoSteps();
        BeginUndoFollowUp(db);
        ASSERT_EQ(UndoSteps(db, c.undone), c.undone);
        Reply();
        EXPECT_EQ(RedoStepCount(db), c.undone);
        EXPECT_EQ(UndoStepCount(db), 2 - c.undone);  // the reply is no step of the user's
        EndUndoFollowUp(db);
        BeginUndoStep(db);  // the REDO command's own step, left empty
        BeginUndoFollowUp(db);
        ASSERT_EQ(RedoSteps(db, 1), 1u);
        EXPECT_EQ(EndX(), c.endAfterRedo);
        EXPECT_EQ(ModelSpaceCount(), entities);
        EXPECT_TRUE(*db.HeaderVar(L"LTSCALE") == (CodedValue{40, 1.0}));
        EndUndoFollowUp(db);
    }
}

TEST_F(UndoFollowUpTest, TheNextUndoTakesTheReplyBackWithOneUserStep)
{
    SetEndX(10);
    const std::size_t entities = ModelSpaceCount();
    TwoSteps();
    BeginUndoFollowUp(db);
    ASSERT_EQ(UndoSteps(db, 1), 1u);
    Reply();
    BeginUndoStep(db);  // a step begun by the plug-in during its reply is part of the reply
    SetEndX(98);
    EndUndoFollowUp(db);
    BeginUndoStep(db);
    BeginUndoFollowUp(db);
    ASSERT_EQ(UndoSteps(db, 1), 1u);
    EXPECT_EQ(EndX(), 10);
    EXPECT_EQ(ModelSpaceCount(), entities);
    EXPECT_EQ(UndoStepCount(db), 0u);
    // Only the user's step comes back.
    ASSERT_EQ(RedoSteps(db, 1), 1u);
    EXPECT_EQ(EndX(), 20);
}

TEST_F(UndoFollowUpTest, AReplyHeldOpenStaysAndStopsTheRedo)
{
    TwoSteps();
    BeginUndoFollowUp(db);
    ASSERT_EQ(UndoSteps(db, 1), 1u);
    auto held = OpenForWrite<Line>(line);
    ASSERT_TRUE(held);
    ASSERT_EQ(held->SetEnd(Point3d(99, 0, 0)), Status::Ok);
    EXPECT_EQ(RedoSteps(db, 1), 0u);
    EXPECT_EQ(UndoSteps(db, 1), 0u);
    held.Close();
    EXPECT_EQ(EndX(), 99);
    EXPECT_EQ(RedoSteps(db, 1), 1u);
    EXPECT_EQ(EndX(), 30);
}

TEST_F(UndoFollowUpTest, AChangeAfterTheFollowUpEndsDropsTheRedo)
{
    TwoSteps();
    BeginUndoFollowUp(db);
    ASSERT_EQ(UndoSteps(db, 1), 1u);
    Reply();
    EXPECT_EQ(RedoStepCount(db), 1u);
    EndUndoFollowUp(db);
    BeginUndoStep(db);
    SetEndX(40);
    EXPECT_EQ(RedoStepCount(db), 0u);
    // Undoing the new step, then one more, takes the reply back with the user's first step.
    ASSERT_EQ(UndoSteps(db, 2), 2u);
    EXPECT_EQ(EndX(), 10);
}

}  // namespace
}  // namespace host
