// Reads and edits done with a document locked, from a plan and from its linked section drawing.
#include "tarvo/duct/core/in_doc_readers.h"

#include "tarvo/common/section/plan_links.h"
#include "tarvo/app/tests/linked_drawings_fixture.h"
#include "tarvo/duct/core/para_record.h"

#include "hostutil/xdata_core.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

using Attributes = std::vector<std::pair<std::wstring, std::wstring>>;

// Checks the readers that take an entity of the section drawing and return its attribute, its plan
// counterpart's attribute, or values from its parameter record. Each test creates its parts under
// EditLocks in an inner block, makes the section drawing current and then calls the readers. The
// lock modes noted before the calls are compared afterwards, so a reader that leaves a document
// locked fails.
class InDocReadersTest : public LinkedDrawingsTest {};

TEST_F(InDocReadersTest, AttributesOfTheEntityAndOfItsPlanCounterpart)
{
    host::ObjectId planPiece, element, unlinked;
    {
        const EditLocks locks(*this);
        planPiece = planParts->PartAt(L"RT-001", {0, 0, 0}, {}, 2, Attributes{{L"S401", L"2800"}});
        element = partsA->PartAt(L"RT-001", {0, 0, 0}, {}, 2, Attributes{{L"S401", L"100"}});
        // The unlinked part has a value of its own, so the empty text expected below shows that
        // the plan reader does not fall back on the entity it was given.
        unlinked = partsA->PartAt(L"RT-002", {0, 0, 0}, {}, 2, Attributes{{L"S401", L"200"}});
        // This link is what leads from the section element to the plan piece. The two hold
        // different values, 100 and 2800, so the result tells which one was read.
        ASSERT_EQ(KxceComn_SetPlane(planPiece, element, nullptr, kPlaneLinkApp), 0);
    }
    MakeCurrent(*sectionA);
    const host::LockMode planBefore = plan->CurrentLock();
    const host::LockMode sectionBefore = sectionA->CurrentLock();
    EXPECT_EQ(DuctCore_GetAttrInDoc(element, L"S401"), L"100");
    EXPECT_EQ(DuctCore_GetAttrInDoc(element, L"S999"), L"");
    EXPECT_EQ(DuctCore_GetPlaneAttrInDoc(element, L"S401"), L"2800") << "the plan piece's";
    EXPECT_EQ(DuctCore_GetPlaneAttrInDoc(unlinked, L"S401"), L"") << "no counterpart";
    EXPECT_EQ(plan->CurrentLock(), planBefore) << "locks released";
    EXPECT_EQ(sectionA->CurrentLock(), sectionBefore);

    // This comes last because the plan lookups above need the section control's data. The element
    // keeps its link, but without a plan document the answer is an empty text.
    CSecCtrl::Clear();
    EXPECT_EQ(DuctCore_GetPlaneAttrInDoc(element, L"S401"), L"") << "no plan document";
}

TEST_F(InDocReadersTest, DoubleLineAngleAndPlacedAloneFromTheSectionDrawing)
{
    struct Case {
        const char* what;
        host::StringList para;  // none: no record
        int angleResult;
        double angleDeg;
        int alone;
    };
    // The first string is the product name and the rest are key:value pairs, found in either
    // order. A space before the colon makes a different key, so that row reads as having no angle.
    const Case cases[] = {
        {"placed alone at 90", {L"角エルボ", L"複線角度:90", L"単独配置:1"}, 0, 90, 1},
        {"not alone at 270", {L"角エルボ", L"単独配置:0", L"複線角度:270.5"}, 0, 270.5, 0},
        {"keys compare with case", {L"角エルボ", L"複線角度 :90"}, -1, -7, 0},
        {"no record", {}, -1, -7, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host::ObjectId element;
        {
            const EditLocks locks(*this);
            element = partsA->PartAt(L"RBL-001", {0, 0, 0}, {}, 2);
            if (!c.para.empty()) {
                ASSERT_EQ(hostutil::WriteXDataStrings(element, duct::kDuctParaRecordApp, c.para),
                          hostutil::XDataWrite::Written);
            }
        }
        MakeCurrent(*sectionA);
        const host::LockMode before = sectionA->CurrentLock();
        // -7 is no angle from the table's records, so finding it afterwards shows that a failed
        // read leaves the output as it was.
        double angleDeg = -7;
        EXPECT_EQ(DuctCore_GetDoubleLineAngleInDoc(element, angleDeg), c.angleResult);
        EXPECT_EQ(angleDeg, c.angleDeg);
        EXPECT_EQ(DuctCore_IsSinglePlacedInDoc(element), c.alone);
        EXPECT_EQ(sectionA->CurrentLock(), before) << "locks released";
    }
}

}  // namespace
}  // namespace tarvo::testing
