// A duct run collected on both sides of a picked piece: the symbols at each end and what lies
// beyond them, the refusal in a section drawing and the parts without two ends.
#include "tarvo/routeedit/rework/duct_run_collect.h"

#include "tarvo/app/tests/route_drawing_fixture.h"
#include "tarvo/common/section/section_control.h"

#include "host/app/script_runner.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Collects a duct run around one picked piece and checks which parts land in the main list and
// which in the sub list. SetUp lays out a single chain, below, elbow, picked, damper, valve,
// right, and puts it in one group; the tests vary only the pick point, the option, the part or the
// kind of drawing. The output lists go in already holding a part, so an empty result shows that
// the call cleared them.
class DuctRunCollectTest : public tarvo::testing::RouteDrawingTest {
protected:
    void SetUp() override
    {
        RouteDrawingTest::SetUp();
        const Attributes level{{L"S401", L"1000"}};
        // The chain meets end to end: below ends at (0,-200), elbow leads to (0,0), picked runs to
        // (1000,0), damper to (1100,0), valve to (1200,0) and right on to (1500,0). Moving one
        // point breaks the links the tests count on.
        picked = builder->Piece(L"RT-001", {0, 0, 0}, {1000, 0, 0}, 2, level);
        elbow = builder->PartAt(L"RBL-001", {0, 0, 0}, {{0, 0, 0}, {0, -200, 0}}, 2, level);
        below = builder->Piece(L"RT-002", {0, -200, 0}, {0, -600, 0}, 2, level);
        damper = builder->PartAt(L"RBV-001", {1050, 0, 0}, {{1000, 0, 0}, {1100, 0, 0}}, 2, level);
        valve = builder->PartAt(L"RBV-002", {1150, 0, 0}, {{1100, 0, 0}, {1200, 0, 0}}, 2, level);
        right = builder->Piece(L"RT-003", {1200, 0, 0}, {1500, 0, 0}, 2, level);
        (void)builder->Group(L"RTGR00001", {picked, elbow, below, damper, valve, right});
    }
    using Attributes = std::vector<std::pair<std::wstring, std::wstring>>;
    host::ObjectId picked, elbow, below, damper, valve, right;
};

TEST_F(DuctRunCollectTest, BothSidesOfThePickedPieceInPickOrder)
{
    host::ObjectIdList main{right}, sub{right};
    // The pick at x = 100 is 100 from the elbow end and 900 from the damper end, so the elbow side
    // comes first in both lists. Main takes the symbol touching each end with the piece between
    // them, and sub takes what lies beyond.
    EXPECT_EQ(RouteEdit_CollectDuctRun(1, 0, 2, picked, {}, {100, 0, 0}, 0, main, sub), 0);
    EXPECT_EQ(main, (host::ObjectIdList{elbow, picked, damper}));
    EXPECT_EQ(sub, (host::ObjectIdList{below, valve, right}));

    EXPECT_EQ(RouteEdit_CollectDuctRun(1, 0, 2, picked, {}, {900, 0, 0}, 0, main, sub), 0);
    EXPECT_EQ(main, (host::ObjectIdList{damper, picked, elbow}));
    EXPECT_EQ(sub, (host::ObjectIdList{valve, right, below}));
}

TEST_F(DuctRunCollectTest, OptionOneAndPartsWithoutTwoEndsGiveEmptyLists)
{
    host::ObjectIdList main{right}, sub{right};
    EXPECT_EQ(RouteEdit_CollectDuctRun(1, 1, 2, picked, {}, {100, 0, 0}, 0, main, sub), 0);
    EXPECT_TRUE(main.empty());
    EXPECT_TRUE(sub.empty());
    const host::ObjectId onePoint = builder->PartAt(L"RBE-001", {5000, 0, 0}, {{5000, 0, 0}}, 2);
    main = {right};
    EXPECT_EQ(RouteEdit_CollectDuctRun(1, 0, 2, onePoint, {}, {5000, 0, 0}, 0, main, sub), -2);
    EXPECT_TRUE(main.empty());
}

TEST_F(DuctRunCollectTest, ASectionDrawingRefusesTheCollection)
{
    auto& manager = host::DocumentManager::Get();
    host::Document* plan = manager.Adopt(host::Database::CreateDefault());
    ASSERT_TRUE(CSecCtrl::AddSectionDocument(plan));
    // The section entry points at doc, the drawing holding the run, which is then made current
    // again before the collection is tried.
    const SecSection section{L"A", doc, 0.0, {}, {}};
    ASSERT_TRUE(CSecCtrl::AddSectionDocument(plan, &section));
    ASSERT_EQ(manager.SetCurrent(*doc), host::Status::Ok);
    host::SetWorkingDatabase(&doc->GetDatabase());
    // Clearing the transcript here means the refusal text found below was written by the
    // collection call.
    host::Transcript::Get().Clear();
    host::ObjectIdList main{right}, sub{right};
    EXPECT_EQ(RouteEdit_CollectDuctRun(1, 0, 2, picked, {}, {100, 0, 0}, 0, main, sub), -5);
    EXPECT_TRUE(main.empty());
    EXPECT_TRUE(sub.empty());
    EXPECT_NE(host::Transcript::Get().Text().find(L"断面側ではこの操作は出来ません。"),
              std::wstring::npos);
}

}  // namespace
