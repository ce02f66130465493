// KX_SPRDRAW: program objects picked in a plan become the pick-first set of its section drawing
// through their KX_PLANE links, and the plan stays current.
#include "tarvo/app/linked_selection.h"

#include "tarvo/common/section/section_control.h"

#include "tarvo_fixture.h"

#include "host/db/database.h"
#include "host/editor/document.h"

namespace tarvo::testing {
namespace {

// linked_plan.dxf and linked_section.dxf (written by make_selection_drawings.py): plan pieces 36
// and 38 and section pieces 3B and 3D name each other in KX_PLANE; plan piece 3A has no link, and
// the plan's plain reference 3C names 3B without being a program object.
class LinkedSelectionTest : public TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        CSecCtrl::Clear();
        section = Open("linked_section.dxf");
        plan = Open("linked_plan.dxf");
        ASSERT_NE(section, nullptr);
        ASSERT_NE(plan, nullptr);
        linkedPiece = In(*plan, L"36");
        secondPiece = In(*plan, L"38");
        unlinkedPiece = In(*plan, L"3A");
        plainReference = In(*plan, L"3C");
        sectionPiece = In(*section, L"3B");
        secondSectionPiece = In(*section, L"3D");
    }
    void TearDown() override
    {
        CSecCtrl::Clear();
        TarvoTest::TearDown();
    }

    static host::Document* Open(const char* name)
    {
        auto doc = host::DocumentManager::Get().Open(TestData() / "drawings" / name);
        return doc ? *doc : nullptr;
    }
    static host::ObjectId In(host::Document& doc, const wchar_t* handle)
    {
        const auto id = doc.GetDatabase().IdFromHandle(*host::Handle::FromText(handle));
        EXPECT_TRUE(id) << host::ToUtf8(handle);
        return id ? *id : host::ObjectId();
    }

    host::Document* section = nullptr;
    host::Document* plan = nullptr;
    host::ObjectId linkedPiece, secondPiece, unlinkedPiece, plainReference;
    host::ObjectId sectionPiece, secondSectionPiece;
};

TEST_F(LinkedSelectionTest, PicksTheLinkedObjectsInTheSectionAndComesBackToThePlan)
{
    CSecCtrl::RegisterPlan({plan, {L"A-A"}, {section}});
    ASSERT_EQ(host::DocumentManager::Get().Current(), plan);
    plan->SetPickFirst({linkedPiece, unlinkedPiece, plainReference});

    SelectInLinkedDrawing();

    // The reference without program records is no program object, however it is linked.
    EXPECT_EQ(section->PickFirst(), host::ObjectIdList{sectionPiece});
    EXPECT_EQ(host::DocumentManager::Get().Current(), plan);

    // Both linked pieces, in the order picked.
    plan->SetPickFirst({secondPiece, linkedPiece});
    SelectInLinkedDrawing();
    EXPECT_EQ(section->PickFirst(), (host::ObjectIdList{secondSectionPiece, sectionPiece}));

    // From the section its pieces' links lead back to the plan.
    ASSERT_EQ(host::DocumentManager::Get().SetCurrent(*section), host::Status::Ok);
    section->SetPickFirst({secondSectionPiece});
    SelectInLinkedDrawing();
    EXPECT_EQ(plan->PickFirst(), host::ObjectIdList{secondPiece});
    EXPECT_EQ(host::DocumentManager::Get().Current(), section);
}

TEST_F(LinkedSelectionTest, ThePlaneLinkIsResolvedInTheLinkedDocument)
{
    struct Case {
        const char* name;
        host::ObjectId id;
        host::Document* linkedDocument;
        int result;
        host::ObjectId linked;
    };
    const Case cases[] = {
        {"a plan piece in its section", linkedPiece, section, 0, sectionPiece},
        {"a section piece in its plan", secondSectionPiece, plan, 0, secondPiece},
        {"a piece without a link", unlinkedPiece, section, -1, {}},
        // 3B names nothing in the section itself: the handle is looked up where it was given.
        {"a link looked up in the wrong document", linkedPiece, plan, -1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host::ObjectId linked;
        EXPECT_EQ(KxceComn_GetPlaneLink(c.id, *c.linkedDocument, nullptr, &linked), c.result);
        EXPECT_EQ(linked, c.linked);
    }
}

TEST_F(LinkedSelectionTest, DoesNothingWithoutALinkedDocumentOrLinkedObjects)
{
    plan->SetPickFirst({linkedPiece});
    SelectInLinkedDrawing();  // the plan has no sections
    EXPECT_TRUE(section->PickFirst().empty());

    CSecCtrl::RegisterPlan({plan, {L"A-A"}, {section}});
    section->SetPickFirst({sectionPiece});
    plan->SetPickFirst({unlinkedPiece});
    SelectInLinkedDrawing();  // nothing found: the section's set stays as it was
    EXPECT_EQ(section->PickFirst(), host::ObjectIdList{sectionPiece});
    EXPECT_EQ(host::DocumentManager::Get().Current(), plan);
}

TEST_F(LinkedSelectionTest, TheControllerGivesRolesAndTheLinkedDocument)
{
    CSecCtrl::RegisterPlan({plan, {L"A-A"}, {section}});
    EXPECT_EQ(CSecCtrl::GetDocumentRole(plan), 1);
    EXPECT_EQ(CSecCtrl::GetDocumentRole(section), 2);
    host::Document* linked = nullptr;
    ASSERT_TRUE(CSecCtrl::GetPlanRecord(section, linked));
    EXPECT_EQ(linked, plan);
    EXPECT_EQ(CSecCtrl::RemoveDocument(section), 2);
    EXPECT_EQ(CSecCtrl::GetDocumentRole(plan), 1);  // still the plan of its record
    EXPECT_EQ(CSecCtrl::GetLinkedRole(plan), 0);    // with nothing linked
    EXPECT_FALSE(CSecCtrl::GetPlanRecord(plan, linked));
}

}  // namespace
}  // namespace tarvo::testing
