// The relay of a rework picked in a linked section drawing: nothing in a plan, a refusal for a
// piece across the section or without its plan part, and the stored relay with the pick carried
// over to the plan by the section's view letter.
#include "tarvo/routeedit/rework/rework_plan_relay.h"

#include "tarvo/common/section/plan_links.h"
#include "tarvo/app/tests/linked_drawings_fixture.h"
#include "tarvo/routeedit/rework/rework_relay.h"

#include "host/ui/transcript.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

constexpr wchar_t kRefusal[] = L"断面側ではこの操作は出来ません。";

// Works on a plan and a linked section drawing. A piece in section A is tied to its plan part by a
// stored link, and the view letter in that link decides how a pick is carried over.
class ReworkPlanRelayTest : public LinkedDrawingsTest {
protected:
    bool Refused() const
    {
        return host::Transcript::Get().Text().find(kRefusal) != std::wstring::npos;
    }
    // A pipe piece of section A from a to b, linked to planPiece with the view letter.
    host::ObjectId SectionPiece(host::Point3d a, host::Point3d b, host::ObjectId planPiece,
                                const wchar_t* letter)
    {
        // Held to the end of the function, since both the new piece and its link are written under
        // it.
        const EditLocks locks(*this);
        const host::ObjectId piece = partsA->Piece(L"RT-001", a, b, 1);
        // A null planPiece leaves the piece without a link, which is how the last relay case gets
        // its missing plan part.
        if (!planPiece.IsNull()) {
            const host::StringList extras{letter};
            EXPECT_EQ(KxceComn_SetPlane(planPiece, piece, &extras, kPlaneLinkApp), 0);
        }
        return piece;
    }
    host::ObjectId PlanPiece(host::Point3d at)
    {
        const EditLocks locks(*this);
        return planParts->PartAt(L"RT-001", at, {at, {at.x + 1000, at.y, at.z}}, 1);
    }
};

TEST_F(ReworkPlanRelayTest, ThePickCarriesOverByTheViewLetter)
{
    struct Case {
        const wchar_t* letter;
        double x, y;
    };
    const host::Point3d position{2000, 3000, 0};
    // The letter chooses the axis and the sign; 700 replaces that coordinate and isn't added to
    // it. From (2000,3000), A gives (700,3000) and D gives (2000,-700). An empty letter works as
    // A.
    const Case cases[] = {{L"A", 700, 3000}, {L"B", 2000, 700}, {L"C", -700, 3000},
                          {L"D", 2000, -700}, {L"", 700, 3000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.letter));
        const host::Point2d point = routeedit::RelayPointInPlan(position, 700, c.letter);
        EXPECT_EQ(point.x, c.x);
        EXPECT_EQ(point.y, c.y);
    }
}

TEST_F(ReworkPlanRelayTest, APlanDrawingGoesOnItself)
{
    const host::ObjectId planPiece = PlanPiece({0, 0, 0});
    // 0 tells the caller to carry on in this drawing, so nothing is stored and nothing is printed.
    EXPECT_EQ(RouteEdit_RelayToPlan(planPiece, L"KX_REJOB2", {500, 0, 0}, 1, 0), 0);
    EXPECT_TRUE(routeedit::PendingReworkRelay().command.empty());
    EXPECT_FALSE(Refused());
}

TEST_F(ReworkPlanRelayTest, ASectionPickIsHandedToThePlanOrRefused)
{
    const host::ObjectId planPiece = PlanPiece({2000, 3000, 0});
    struct Case {
        const char* what;
        host::Point3d a, b;
        bool linked;
        bool stored;
    };
    // What counts is that the piece runs along the section's x, in either direction: from 1000
    // back to 0 is accepted, while a piece with no extent in x is refused.
    const Case cases[] = {
        {"a piece along the section", {0, 0, 0}, {1000, 0, 0}, true, true},
        {"a piece drawn backwards", {1000, 500, 0}, {0, 500, 0}, true, true},
        {"a piece across the section", {0, 0, 0}, {0, 1000, 0}, true, false},
        {"a piece without its plan part", {0, 0, 0}, {1000, 0, 0}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The pending relay outlives the call, so a command stored by an earlier case would
        // otherwise show up in a refused one.
        routeedit::ResetReworkRelay();
        host::Transcript::Get().Clear();
        const host::ObjectId piece =
            SectionPiece(c.a, c.b, c.linked ? planPiece : host::ObjectId{}, L"B");
        MakeCurrent(*sectionA);
        // -1 comes back both when the relay is stored and when it is refused. Only the message and
        // the pending command tell the two apart.
        EXPECT_EQ(RouteEdit_RelayToPlan(piece, L"KX_REJOB2", {700, 0, 0}, 1, 0), -1);
        const routeedit::ReworkRelay& relay = routeedit::PendingReworkRelay();
        EXPECT_EQ(Refused(), !c.stored);
        EXPECT_EQ(relay.command, c.stored ? L"KX_REJOB2" : L"");
        if (c.stored) {
            EXPECT_EQ(relay.part, planPiece);
            // With letter B the plan part's x of 2000 is kept, and the pick's x of 700 becomes the
            // y.
            EXPECT_EQ(relay.point.x, 2000.0);
            EXPECT_EQ(relay.point.y, 700.0);
            EXPECT_EQ(relay.routeKind, 1);
        }
        // Back to the plan, so that the next case draws its piece from the same starting state.
        MakeCurrent(*plan);
    }
}

}  // namespace
}  // namespace tarvo::testing
