// The link of a rebuilt plan piece to its counterpart in the linked section drawing after the
// route continuation's join to a level symbol.
#include "linked_documents_fixture.h"
#include "tarvo/duct/route/route_join_symbol.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvo::testing {
namespace {

class RouteJoinSectionTest : public LinkedDocumentsTest {
protected:
    void TearDown() override
    {
        // The second row sets this shared angle to 30, which must not reach later tests.
        duct::DuctEngine().baseAngleDeg = 0.0;
        LinkedDocumentsTest::TearDown();
    }
};

TEST_F(RouteJoinSectionTest, ThePieceAndItsCounterpartNameEachOtherWithThePalettesDirection)
{
    struct Case {
        const char* name;
        const wchar_t* direction;
        double baseAngle;
        // The items expected after the handle in both records. Side B adds only its letter; the
        // free direction F also adds the reference angle as text with one decimal, so 30.0 becomes
        // "30.0".
        host::StringList extras;
    };
    const Case cases[] = {
        {"side B", L"B", 0.0, {L"B"}},
        {"a free direction takes the reference angle", L"F", 30.0, {L"F", L"30.0"}},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host::ObjectId planPiece, counterpart;
        {
            const BuildLocks locks(*this);
            // The offset is read before the next line raises index. Rows then lie 5000 apart, with
            // the counterpart 2500 above its piece.
            const double y = 5000.0 * index;
            const std::wstring n = std::to_wstring(index++);
            planPiece = duct->DuctPiece(L"RT-L" + n, {0, y, 0}, {2000, y, 0}, 400, 300, 2500);
            counterpart = sectionDuct->DuctPiece(L"RT-K" + n, {0, 2500 + y, 0}, {2000, 2500 + y, 0},
                                                 400, 300, 2500);
            // This gives the plan piece its counterpart. The next test leaves the step out and
            // gets -1.
            PointTo(planPiece, counterpart);
        }
        ShowDirection(c.direction);
        duct::DuctEngine().baseAngleDeg = c.baseAngle;
        // -2 is neither of the results the tests expect from the call, so it shows up if the call
        // never runs.
        int result = -2;
        RunIn(*plan, [&] { result = DuctCore_LinkSectionPiece(planPiece); });
        EXPECT_EQ(result, 0);
        host::StringList toCounterpart{HandleOf(counterpart)};
        host::StringList toPiece{HandleOf(planPiece)};
        // The two records differ only in the handle, each naming the other piece; direction and
        // angle are the same on both sides.
        toCounterpart.insert(toCounterpart.end(), c.extras.begin(), c.extras.end());
        toPiece.insert(toPiece.end(), c.extras.begin(), c.extras.end());
        EXPECT_EQ(Record(planPiece, L"KX_PLANE"), toCounterpart);
        EXPECT_EQ(Record(counterpart, L"KX_PLANE"), toPiece);
    }
}

TEST_F(RouteJoinSectionTest, WithoutACounterpartNothingIsWritten)
{
    host::ObjectId planPiece, sectionPiece;
    {
        const BuildLocks locks(*this);
        planPiece = duct->DuctPiece(L"RT-L9", {0, 0, 0}, {2000, 0, 0}, 400, 300, 2500);
        sectionPiece =
            sectionDuct->DuctPiece(L"RT-K9", {0, 2500, 0}, {2000, 2500, 0}, 400, 300, 2500);
    }
    // Starting at 0 makes sure that the -1 comes from the call. Two pieces lying side by side are
    // not enough to be linked, and both records stay empty.
    int result = 0;
    RunIn(*plan, [&] { result = DuctCore_LinkSectionPiece(planPiece); });
    EXPECT_EQ(result, -1);
    EXPECT_TRUE(Record(planPiece, L"KX_PLANE").empty());
    EXPECT_TRUE(Record(sectionPiece, L"KX_PLANE").empty());
}

}  // namespace
}  // namespace tarvo::testing
