// The refresh of a section object's plan counterpart on the linked pair: the counterpart its
// KX_PLANE link names is reported to the 3D view from the plan, and the documents, locks and work
// database come back as they were; nothing without a link target or a linked plan.
#include "linked_documents_fixture.h"
#include "tarvo/common/change_queue_3d.h"
#include "tarvo/common/debug_level.h"
#include "tarvo/duct/linked/linked_seams.h"
#include "tarvo/duct/linked/plane_counterpart_refresh.h"
#include "traced_3d_reports.h"

#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvo::testing {
namespace {

class PlaneCounterpartRefresh : public LinkedDocumentsTest {
protected:
    void SetUp() override
    {
        LinkedDocumentsTest::SetUp();
        const BuildLocks locks(*this);
        sectionPiece =
            sectionDuct->DuctPiece(L"RT-S01", {1000, 2500, 0}, {1000, 3000, 0}, 400, 300, 2500);
        planSymbol = duct->Fitting(L"RBS-P01", {3000, 500, 0}, {{3000, 500, 0}},
                                   {L"角立ﾀﾞｸﾄ", L"VsNo:2"}, 400, 300, 2500);
        otherPlanSymbol = duct->Fitting(L"RBS-P02", {4000, 500, 0}, {{4000, 500, 0}},
                                        {L"角立ﾀﾞｸﾄ", L"VsNo:2"}, 400, 300, 2500);
    }

    // The 3D reports the call traced, and whether one of them names the object.
    struct Reports {
        int count = 0;
        bool namesCounterpart = false;
    };
    Reports Refresh(host::Document& from, host::ObjectId object)
    {
        SetDebugLevel(10);
        host::Transcript::Get().Clear();
        RunIn(from, [&] { duct::RefreshPlaneCounterpart(object, 2, 1); });
        Reports reports;
        reports.count = Traced3DReports();
        const std::wstring handle = L"[" + HandleOf(planSymbol) + L"]";
        for (const std::wstring& line : host::Transcript::Get().Lines())
            if (line.find(L"add3DParam") != std::wstring::npos &&
                line.find(handle) != std::wstring::npos &&
                line.find(L"Flag = 1") != std::wstring::npos)
                reports.namesCounterpart = true;
        SetDebugLevel(0);
        return reports;
    }

    host::ObjectId sectionPiece, planSymbol, otherPlanSymbol;
};

// The routine the process reset registers is the real one: no test registers it here.
TEST_F(PlaneCounterpartRefresh, TheLinkedCounterpartIsReportedFromThePlan)
{
    struct Case {
        const char* what;
        bool link;
        bool paired;
        int reports;
    };
    const Case cases[] = {
        {"linked section piece", true, true, 1},
        {"no KX_PLANE link", false, true, 0},
        {"the pair no longer registered", true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        {
            const BuildLocks locks(*this);
            if (c.link) {
                PointTo(sectionPiece, planSymbol);
            } else {
                ASSERT_EQ(hostutil::WriteXDataStrings(sectionPiece, L"KX_PLANE", {}),
                          hostutil::XDataWrite::Written);
            }
        }
        if (!c.paired)
            CSecCtrl::Clear();
        const Reports reports = Refresh(*section, sectionPiece);
        EXPECT_EQ(reports.count, c.reports);
        EXPECT_EQ(reports.namesCounterpart, c.reports > 0) << "the counterpart, with refresh";
        EXPECT_EQ(Queue3D().gbl3DSuspend, 0);
    }
}

// A link naming an object the plan does not hold reports nothing; the pair stays usable.
TEST_F(PlaneCounterpartRefresh, ALinkThatResolvesToNothingReportsNothing)
{
    {
        const BuildLocks locks(*this);
        ASSERT_EQ(hostutil::WriteXDataStrings(sectionPiece, L"KX_PLANE", {L"FFFFF"}),
                  hostutil::XDataWrite::Written);
    }
    EXPECT_EQ(Refresh(*section, sectionPiece).count, 0);
    {
        const BuildLocks locks(*this);
        PointTo(sectionPiece, planSymbol);
    }
    EXPECT_TRUE(Refresh(*section, sectionPiece).namesCounterpart);
}

}  // namespace
}  // namespace tarvo::testing
