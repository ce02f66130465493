// Reads of a flexible-duct part in the linked drawing: from a section drawing in its plan, the
// section drawing current again afterwards, and nothing without a linked drawing.
#include "tarvo/flexduct/kduct/kduct_linked.h"

#include "tarvo/common/section/plan_links.h"
#include "tarvo/app/tests/linked_drawings_fixture.h"
#include "tarvo/duct/core/para_record.h"

#include "hostutil/xdata_core.h"

#include "host/editor/document_manager.h"
#include "host/geom/point_vector.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace tarvo::testing {
namespace {

using Attributes = std::vector<std::pair<std::wstring, std::wstring>>;

class KDuctLinkedTest : public LinkedDrawingsTest {
protected:
    // The base class goes first because it makes the part builder used here. The plan part gets
    // one value as an attribute and others as items of its parameter record, since the reads under
    // test draw on both. The locks end with this function, before a test switches drawings.
    void SetUp() override
    {
        LinkedDrawingsTest::SetUp();
        const EditLocks locks(*this);
        planPart = planParts->PartAt(L"RBL-001", {0, 0, 0}, {}, 2, Attributes{{L"S401", L"2800"}});
        ASSERT_EQ(hostutil::WriteXDataStrings(planPart, duct::kDuctParaRecordApp,
                                              {L"丸ｴﾙﾎﾞｰ", L"D1:300", L"単独配置:1"}),
                  hostutil::XDataWrite::Written);
    }
    host::ObjectId planPart;
};

// An item is found by its prefix and what follows is handed back, so D1: gives 300 out of D1:300.
// An item that is not there empties the output, and the 300 of the previous read must not survive.
TEST_F(KDuctLinkedTest, ASectionDrawingReadsItsPlan)
{
    MakeCurrent(*sectionA);
    std::wstring value = L"stale";
    KDuctCore_GetParaValueInPlan(planPart, L"D1:", value);
    EXPECT_EQ(value, L"300");
    KDuctCore_GetParaValueInPlan(planPart, L"D2:", value);
    EXPECT_EQ(value, L"") << "no such item";
    EXPECT_EQ(KDuctCore_IsSinglePlacedInPlan(planPart), 1);
    EXPECT_EQ(KDuctCore_GetAttrInPlan(planPart, L"S401"), L"2800");
    EXPECT_EQ(host::DocumentManager::Get().Current(), sectionA) << "current again";
}

// The view letter picks which plan coordinate is compared with the x of the connection points, and
// with which sign. View B takes y = 480 and chooses 500; view C turns 250 into -250 and chooses
// -300. An unknown letter is treated like A. In the first two rows any other axis or sign would
// choose a different point.
TEST_F(KDuctLinkedTest, TheSectionConnectPointNearestThePlanPointByTheViewLetter)
{
    host::ObjectId part;
    {
        const EditLocks locks(*this);
        part = planParts->PartAt(L"RBL-002", {0, 0, 0},
                                 {{-300, 0, 0}, {100, 0, 0}, {500, 0, 0}}, 2);
    }
    const struct {
        const wchar_t* view;
        host::Point3d planPoint;
        double x;  // the connection point chosen
    } rows[] = {
        {L"A", {120, -480, 0}, 100},  // X
        {L"B", {120, 480, 0}, 500},   // Y
        {L"C", {250, 0, 0}, -300},    // minus X
        {L"D", {0, -450, 0}, 500},    // minus Y
        {L"D", {0, 200, 0}, -300},
        {L"Q", {300, 0, 0}, 100},     // X; 100 and 500 equally near: the first
    };
    MakeCurrent(*sectionA);
    for (const auto& row : rows) {
        SCOPED_TRACE(host::ToUtf8(row.view) + " " + std::to_string(row.planPoint.x) + "," +
                     std::to_string(row.planPoint.y));
        {
            const EditLocks locks(*this);
            // The letter is the second text of the link record, and it is rewritten for each row
            // on the same part. The enclosing block gives the locks back before the read.
            ASSERT_EQ(hostutil::WriteXDataStrings(part, L"KX_PLANE", {L"1A2", row.view}),
                      hostutil::XDataWrite::Written);
        }
        // Starts away from 0 so that the expected y of 0 has to be written by the call.
        host::Point3d out(9, 9, 9);
        KDuctCore_GetSectionConnectPoint(part, row.planPoint, out);
        EXPECT_EQ(out.x, row.x);
        EXPECT_EQ(out.y, 0.0);
    }
    EXPECT_EQ(host::DocumentManager::Get().Current(), sectionA);
}

TEST_F(KDuctLinkedTest, CounterpartsAndOriginsInTheLinkedDrawing)
{
    host::ObjectId element;
    {
        const EditLocks locks(*this);
        element = partsA->PartAt(L"RBL-003", {500, 200, 0}, {}, 2);
        // The link is stored on the section's element and names the plan part, not the other way
        // round, which is why only the first of the two lookups below finds something.
        ASSERT_EQ(KxceComn_SetPlane(planPart, element, nullptr, kPlaneLinkApp), 0);
    }
    MakeCurrent(*sectionA);
    host::ObjectId counterpart;
    EXPECT_EQ(KDuctCore_GetCounterpartInOtherDoc(element, counterpart), 0);
    EXPECT_EQ(counterpart, planPart);
    // The status is 0 although nothing is found: it tells that the linked drawing could be asked,
    // and the null id tells that the part has no counterpart. The id from the lookup before must
    // be cleared.
    EXPECT_EQ(KDuctCore_GetCounterpartInOtherDoc(planPart, counterpart), 0);
    EXPECT_TRUE(counterpart.IsNull()) << "the plan part names nothing";
    host::Point3d origin(9, 9, 9);
    // The plan part was placed at (0, 0), so the preset of 9 must be replaced.
    EXPECT_EQ(KDuctCore_GetOriginPointInOtherDoc(planPart, origin), 0);
    EXPECT_EQ(origin.x, 0.0);
    EXPECT_EQ(origin.y, 0.0);
    EXPECT_EQ(host::DocumentManager::Get().Current(), sectionA);

    // This lookup does not change to a linked drawing, so the plan has to be current before the
    // call.
    MakeCurrent(*plan);
    EXPECT_EQ(KDuctCore_GetCounterpartInDoc(element, counterpart), 0);
    EXPECT_EQ(counterpart, planPart) << "looked up in the current plan";
}

// The reads differ in what they leave behind when there is no linked drawing. Texts and the
// counterpart are emptied, the connection point is set to zero, but the origin keeps its old
// value, so a caller of that one must check for -1.
TEST_F(KDuctLinkedTest, WithoutALinkedDrawingNothingIsRead)
{
    // A drawing outside the links is current.
    host::Document* other =
        host::DocumentManager::Get().Adopt(host::Database::CreateDefault());
    MakeCurrent(*other);
    std::wstring value = L"stale";
    KDuctCore_GetParaValueInPlan(planPart, L"D1:", value);
    EXPECT_EQ(value, L"");
    EXPECT_EQ(KDuctCore_IsSinglePlacedInPlan(planPart), 0);
    EXPECT_EQ(KDuctCore_GetAttrInPlan(planPart, L"S401"), L"");
    // Preset to a real part, so that the null afterwards shows it was cleared.
    host::ObjectId counterpart = planPart;
    EXPECT_EQ(KDuctCore_GetCounterpartInOtherDoc(planPart, counterpart), -1);
    EXPECT_TRUE(counterpart.IsNull());
    host::Point3d origin(9, 9, 9);
    EXPECT_EQ(KDuctCore_GetOriginPointInOtherDoc(planPart, origin), -1);
    EXPECT_EQ(origin.x, 9.0) << "unchanged";
    host::Point3d out(9, 9, 9);
    KDuctCore_GetSectionConnectPoint(planPart, host::Point3d(1, 2, 0), out);
    EXPECT_EQ(out.x, 0.0);
    EXPECT_EQ(out.y, 0.0);
    EXPECT_EQ(out.z, 0.0);
    EXPECT_EQ(host::DocumentManager::Get().Current(), other);
}

}  // namespace
}  // namespace tarvo::testing
