// The height of a riser mark at a connection point: from its counterpart across the plane link,
// in the linked or the current document, else from the mark itself.
#include "tarvo/duct/core/riser_point_height.h"

#include "tarvo/common/section/plan_links.h"
#include "tarvo/app/tests/linked_drawings_fixture.h"

#include "host/geom/point_vector.h"

#include <gtest/gtest.h>

#include <vector>

namespace tarvo::testing {
namespace {

using Attributes = std::vector<std::pair<std::wstring, std::wstring>>;

// One riser stands in two drawings: the counterpart in the plan and the mark built through partsA,
// joined by the plane link. Both are made anew for each test.
class RiserPointHeight : public LinkedDrawingsTest {
protected:
    // The two levels differ, 2800 on the plan and 100 on the mark, so the height that comes back
    // tells which part it was read from.
    void SetUp() override
    {
        LinkedDrawingsTest::SetUp();
        const EditLocks locks(*this);
        // The plan's riser: level 2800, its second port 500 above it.
        counterpart = planParts->PartAt(
            L"RBS-001", {0, 0, 0}, {{0, 0, 0}, {0, 100, 0}}, 5,
            Attributes{{L"S401", L"2800"}, {L"SPP2", L"D,角ダクト,一般,低圧,亜鉛鉄板,400x300,500,D"}});
        // The mark's ports lie 1000 apart along x, the counterpart's 100 apart along y. A point
        // near (1000, 0, 0) therefore fits only the mark's second port, and it is the port number,
        // not the position, that carries over to the counterpart.
        mark = partsA->PartAt(L"RBS-001", {0, 0, 0}, {{0, 0, 0}, {1000, 0, 0}}, 5,
                              Attributes{{L"S401", L"100"}});
        ASSERT_EQ(KxceComn_SetPlane(counterpart, mark, nullptr, kPlaneLinkApp), 0);
    }
    host::ObjectId counterpart, mark;
};

TEST_F(RiserPointHeight, FromTheCounterpartsConnectionPointOfTheSameNumber)
{
    const struct {
        const char* what;
        bool sectionCurrent;
        int mode;
        host::Point3d point;
        double expected;
    } rows[] = {
        {"linked plan, first point", true, 1, {10, 0, 0}, 2800},
        {"linked plan, second point: its port", true, 1, {990, 5, 0}, 3300},
        {"current plan", false, 0, {990, 5, 0}, 3300},
        {"no counterpart in the current section drawing: the mark's own", true, 0, {990, 5, 0},
         100},
        {"the plan's linked section holds no counterpart", false, 1, {10, 0, 0}, 100},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // Mode 1 looks in the linked drawing and mode 0 in the current one, so the same mode gives
        // another result once the other document is current.
        MakeCurrent(row.sectionCurrent ? *sectionA : *plan);
        const host::LockMode before = plan->CurrentLock();
        EXPECT_DOUBLE_EQ(row.expected, KDuctCore_GetRiserPointHeight(row.mode, mark, row.point));
        EXPECT_EQ(before, plan->CurrentLock()) << "the lock is released";
    }
}

TEST_F(RiserPointHeight, WithoutALinkTheMarksOwnLevel)
{
    MakeCurrent(*sectionA);
    // The mark keeps the plane link from SetUp. With the section control cleared, mode 1 no longer
    // reaches the plan, and the second port yields 100 where the linked case gives 3300.
    CSecCtrl::Clear();
    EXPECT_DOUBLE_EQ(100.0, KDuctCore_GetRiserPointHeight(1, mark, {990, 0, 0}));
    EXPECT_DOUBLE_EQ(0.0, KDuctCore_GetRiserPointHeight(1, host::ObjectId(), {0, 0, 0}))
        << "no mark";
}

}  // namespace
}  // namespace tarvo::testing
