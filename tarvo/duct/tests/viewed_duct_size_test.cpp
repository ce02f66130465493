// The viewed size of a new duct: the palette's width when the piece's plan counterpart is a riser
// symbol lined up with the palette's arrow, else its height.
#include "tarvo/duct/fitting/viewed_duct_size.h"

#include "tarvo/common/section/plan_links.h"
#include "tarvo/app/tests/duct_palette_fixture.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/common/section/section_control.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/tests/route_drawing_builder.h"

#include "host/db/database.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <gtest/gtest.h>

#include <memory>

namespace tarvo::testing {
namespace {

// The palette's arrow text.
constexpr int kArrowControl = duct::duct_view::kViewDirectionList;

// Width 500 and height 300 differ, so the number a call returns shows which of the two it chose.
// SetUp opens no drawing; a test that needs the plan and section pair calls LinkedPiece itself.
class ViewedDuctSize : public DuctPaletteTest {
protected:
    void SetUp() override
    {
        DuctPaletteTest::SetUp();
        Palette().m_strSizeW = L"500";
        Palette().m_strSizeH = L"300";
        SetText(kArrowControl, L"↑");
    }

    // A plan drawing with a linked section drawing, which is made current; piece is a section
    // piece running along 0 degrees whose plan counterpart is name, turned by rotationDeg.
    void LinkedPiece(const wchar_t* name, double rotationDeg, bool linked = true)
    {
        // The ASSERT macros need a function returning void, so the results are left in the fields
        // plan, section and piece.
        auto& manager = host::DocumentManager::Get();
        section = manager.Adopt(host::Database::CreateDefault());
        plan = manager.Adopt(host::Database::CreateDefault());
        // The plan is registered on its own first; the second call then ties the section drawing
        // to it through the record.
        ASSERT_TRUE(CSecCtrl::AddSectionDocument(plan));
        const SecSection record{L"A", section, 0.0, {}, {}};
        ASSERT_TRUE(CSecCtrl::AddSectionDocument(plan, &record));
        {
            // Both drawings stay locked while parts are placed and linked. The block ends before
            // the section is made current, so these locks are not part of the lock mode a test
            // reads afterwards.
            const host::DocumentLock planLock(*plan), sectionLock(*section);
            kxcomn_test::RouteDrawingBuilder planParts(plan->GetDatabase());
            kxcomn_test::RouteDrawingBuilder sectionParts(section->GetDatabase());
            kxcomn_test::PartSpec riser;
            riser.name = name;
            riser.rotationDeg = rotationDeg;
            riser.connectMarks = {{0, 0, 0}};
            const host::ObjectId counterpart = planParts.Place(riser);
            piece = sectionParts.PartAt(L"RT-001", {0, 0, 0}, {{0, 0, 0}, {1000, 0, 0}}, 1);
            // Without the link both parts still exist, so that case turns on the missing link
            // alone.
            if (linked) {
                ASSERT_EQ(KxceComn_SetPlane(counterpart, piece, nullptr, kPlaneLinkApp), 0);
            }
        }
        ASSERT_EQ(manager.SetCurrent(*section), host::Status::Ok);
    }

    // Null until LinkedPiece runs; each call replaces both pointers and the piece with a new set.
    host::Document* plan = nullptr;
    host::Document* section = nullptr;
    host::ObjectId piece;
};

TEST_F(ViewedDuctSize, WidthWhenTheRiserCounterpartLinesUpWithTheArrow)
{
    // A row gives 500 only when the symbol is an RBS riser, it is linked, and its rotation matches
    // the arrow: right 0, up 90, down 270. Each 300 row breaks just one of these; a riser at 0
    // under the up arrow, for example, fails on the angle.
    const struct {
        const char* what;
        const wchar_t* name;
        double rotationDeg;
        bool linked;
        const wchar_t* arrow;
        double expected;
    } rows[] = {
        {"riser turned 90 under the up arrow", L"RBS-001", 90, true, L"↑", 500},
        {"riser turned 270 under the down arrow", L"RBS-001", 270, true, L"↓", 500},
        {"riser turned 0 under the up arrow", L"RBS-001", 0, true, L"↑", 300},
        {"riser turned 0 under the right arrow", L"RBS-001", 0, true, L"→", 500},
        {"another language's arrow", L"RBS-001", 90, true, L"A", 300},
        {"an elbow symbol", L"RBL-001", 90, true, L"↑", 300},
        {"no plan counterpart", L"RBS-001", 90, false, L"↑", 300},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        LinkedPiece(row.name, row.rotationDeg, row.linked);
        SetText(kArrowControl, row.arrow);
        // Read before both size calls and compared after them, so a lock left behind by either one
        // shows.
        const host::LockMode before = section->CurrentLock();
        EXPECT_DOUBLE_EQ(row.expected,
                         DuctCore_ChooseViewedSize(piece, L"500", L"300", host::ObjectId()));
        // The piece stands last behind a null id, so with no count given the 500 rows pass only if
        // the last entry is used.
        const host::ObjectIdList route{host::ObjectId(), piece};
        EXPECT_DOUBLE_EQ(row.expected,
                         DuctCore_GetViewedDuctSize(&Palette(), host::ObjectId(), route));
        EXPECT_EQ(before, section->CurrentLock()) << "the lock is released";
        // Drops the section registrations before the next row registers a new pair.
        CSecCtrl::Clear();
    }
}

TEST_F(ViewedDuctSize, TheCountChoosesTheLastPiece)
{
    LinkedPiece(L"RBS-001", 90);
    // The linked piece is first and a null id last. A count of 1 ends at the piece and gives 500;
    // a count of 7 is held to the 2 entries, ends at the null id and gives 300.
    const host::ObjectIdList route{piece, host::ObjectId()};
    const int one = 1, none = 0, beyond = 7;
    EXPECT_DOUBLE_EQ(500.0, DuctCore_GetViewedDuctSize(&Palette(), host::ObjectId(), route, &one));
    EXPECT_DOUBLE_EQ(300.0, DuctCore_GetViewedDuctSize(&Palette(), host::ObjectId(), route))
        << "the array's last piece has no counterpart";
    EXPECT_DOUBLE_EQ(300.0, DuctCore_GetViewedDuctSize(&Palette(), host::ObjectId(), route, &none))
        << "no piece: the height";
    EXPECT_DOUBLE_EQ(300.0,
                     DuctCore_GetViewedDuctSize(&Palette(), host::ObjectId(), route, &beyond))
        << "a count beyond the array stops at its end";
    // Without a palette there is no height to fall back on, so the result is 0 and not 300.
    EXPECT_DOUBLE_EQ(0.0, DuctCore_GetViewedDuctSize(nullptr, host::ObjectId(), route));
}

TEST_F(ViewedDuctSize, WithoutAnOpenDocumentThePalettesHeight)
{
    // The case holds only if no earlier test left a document current.
    ASSERT_EQ(nullptr, host::DocumentManager::Get().Current());
    const host::ObjectIdList route{host::ObjectId()};
    EXPECT_DOUBLE_EQ(300.0, DuctCore_GetViewedDuctSize(&Palette(), host::ObjectId(), route));
    EXPECT_DOUBLE_EQ(300.0, DuctCore_ChooseViewedSize(host::ObjectId(), L"500", L"300",
                                                      host::ObjectId()));
}

}  // namespace
}  // namespace tarvo::testing
