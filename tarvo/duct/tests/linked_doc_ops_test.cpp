// The operations run on the linked document of the current one: reads under its lock, edits with
// it current for the call, and nothing at all without a linked document.
#include "tarvo/duct/core/linked_doc_ops.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "tarvo/common/section/plan_links.h"
#include "tarvo/common/change_queue_3d.h"
#include "tarvo/common/debug_level.h"
#include "tarvo/app/tests/linked_drawings_fixture.h"
#include "tarvo/duct/core/para_record.h"
#include "traced_3d_reports.h"

#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

using Attributes = std::vector<std::pair<std::wstring, std::wstring>>;

// Runs the InDoc wrappers while section A is current and checks both their effect and what they
// leave behind: the current document, the plan's lock and the 3D suspend count. SetUp links a plan
// piece to an element that carries a parameter list, and the tests read, edit, redraw and erase
// through that pair. The last test clears the section controller first and expects the wrappers to
// change no part.
class LinkedDocOps : public LinkedDrawingsTest {
protected:
    void SetUp() override
    {
        LinkedDrawingsTest::SetUp();
        // Held to the end of SetUp while parts and records are written, then released, so the
        // tests start without these locks.
        const EditLocks locks(*this);
        planPiece = planParts->PartAt(L"RT-001", {0, 0, 0}, {}, 2, Attributes{{L"S401", L"2800"}});
        element = partsA->PartAt(L"RBL-001", {0, 0, 0}, {}, 2, Attributes{{L"S401", L"100"}});
        ASSERT_EQ(hostutil::WriteXDataStrings(element, duct::kDuctParaRecordApp,
                                              {L"角エルボ", L"W1:300", L"H1:250"}),
                  hostutil::XDataWrite::Written);
        ASSERT_EQ(KxceComn_SetPlane(planPiece, element, nullptr, kPlaneLinkApp), 0);
    }
    static std::wstring Attr(host::ObjectId id, const wchar_t* attributeId)
    {
        CAttributeData attributes;
        return attributes.GetValueAttID(id, attributeId);
    }

    host::ObjectId planPiece, element;
};

TEST_F(LinkedDocOps, ReadsFromASectionDrawingUnderThePlansLock)
{
    MakeCurrent(*sectionA);
    const host::LockMode planBefore = plan->CurrentLock();
    // Filled beforehand so that an untouched argument shows up: the first read must replace it
    // with the 300 of "W1:300", the second must empty it.
    std::wstring value = L"stale";
    DuctCore_GetPartParaValueInDoc(element, L"W1:", value);
    EXPECT_EQ(L"300", value);
    DuctCore_GetPartParaValueInDoc(element, L"D1:", value);
    EXPECT_EQ(L"", value) << "not found: empty";
    EXPECT_EQ(2, DuctCore_GetPartKindInDoc(element)) << "an elbow symbol";
    EXPECT_EQ(1, DuctCore_GetPartKindInDoc(planPiece));
    EXPECT_EQ(planBefore, plan->CurrentLock()) << "the lock is released";
    EXPECT_EQ(sectionA, host::DocumentManager::Get().Current());
}

TEST_F(LinkedDocOps, EditsComeBackToTheCurrentDocument)
{
    MakeCurrent(*sectionA);
    DuctCore_SetAttrValueInDoc(planPiece, L"S401", L"2500");
    EXPECT_EQ(L"2500", Attr(planPiece, L"S401"));
    EXPECT_EQ(sectionA, host::DocumentManager::Get().Current());

    host::ObjectIdList ids{planPiece, element};
    SetDebugLevel(10);
    // Traced3DReports counts what the transcript holds, so older output is cleared and the debug
    // level raised before the call. Two ids must then give two reports.
    host::Transcript::Get().Clear();
    DuctCore_Redraw3DInDoc(ids);
    EXPECT_EQ(2, Traced3DReports()) << "reported from the plan, made current for the call";
    EXPECT_TRUE(ids.empty());
    EXPECT_EQ(0, Queue3D().gbl3DSuspend) << "the 3D updates are resumed";
    EXPECT_EQ(sectionA, host::DocumentManager::Get().Current());

    // The result is -1 here, where the linked piece is erased, and again below, where nothing is
    // left to erase. The outcome therefore has to be read from the entities: the plan piece is
    // gone, the element passed in remains.
    EXPECT_EQ(-1, DuctCore_EraseLinkedRouteInDoc(element));
    EXPECT_FALSE(host::OpenForRead<host::Entity>(planPiece)) << "the linked plan piece is gone";
    EXPECT_TRUE(host::OpenForRead<host::Entity>(element));
    EXPECT_EQ(sectionA, host::DocumentManager::Get().Current());
    EXPECT_EQ(-1, DuctCore_EraseLinkedRouteInDoc(element)) << "no target left: nothing";
}

TEST_F(LinkedDocOps, WithoutALinkedDocumentEveryWrapperReturnsAtOnce)
{
    // Drops the pairing of the drawings while the parts and their link stay, so the calls below
    // fail for want of a linked document and not of a part.
    CSecCtrl::Clear();
    MakeCurrent(*sectionA);
    std::wstring value = L"stale";
    DuctCore_GetPartParaValueInDoc(element, L"W1:", value);
    EXPECT_EQ(L"", value);
    EXPECT_EQ(-1, DuctCore_GetPartKindInDoc(element));
    DuctCore_SetAttrValueInDoc(element, L"S401", L"2500");
    // Still the value from SetUp: the 2500 was not written to the current document in place of the
    // linked one.
    EXPECT_EQ(L"100", Attr(element, L"S401"));
    EXPECT_EQ(-1, DuctCore_EraseLinkedRouteInDoc(element));
    EXPECT_TRUE(host::OpenForRead<host::Entity>(planPiece));

    host::ObjectIdList ids{planPiece};
    SetDebugLevel(10);
    host::Transcript::Get().Clear();
    // No report is traced, but the id list is emptied all the same, so a caller cannot use it
    // after the call whatever the outcome.
    DuctCore_Redraw3DInDoc(ids);
    EXPECT_EQ(0, Traced3DReports());
    EXPECT_TRUE(ids.empty()) << "the array is freed in every case";
    EXPECT_EQ(sectionA, host::DocumentManager::Get().Current());
}

}  // namespace
}  // namespace tarvo::testing
