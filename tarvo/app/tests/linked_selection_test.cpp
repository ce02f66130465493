// KX_SPRDRAW: program objects picked in a plan become the pick-first set of its section drawing
// through their KX_PLANE links, and the plan stays current.
#include "tarvo/app/linked_selection.h"

#include "tarvo/routeedit/section_control.h"

#include "tarvo_fixture.h"

#include "hostutil/xdata_core.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"

namespace tarvo::testing {
namespace {

class LinkedSelectionTest : public TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        CSecCtrl::Clear();
        // Each drawing is filled while it is the current one, as a user would draw it.
        section = host::DocumentManager::Get().Adopt(host::Database::CreateDefault());
        sectionPiece = AddReference(*section, {}, false);
        plan = host::DocumentManager::Get().Adopt(host::Database::CreateDefault());
        linkedPiece = AddReference(*plan, sectionPiece.GetHandle().ToText(), true);
        unlinkedPiece = AddReference(*plan, {}, true);
        plainReference = AddReference(*plan, sectionPiece.GetHandle().ToText(), false);
    }
    void TearDown() override
    {
        CSecCtrl::Clear();
        TarvoTest::TearDown();
    }

    // A block reference; a program object (KX_LINK and KX_ATTR) when program is set, with
    // KX_PLANE naming planeHandle when that is not empty.
    static host::ObjectId AddReference(host::Document& doc, const std::wstring& planeHandle,
                                       bool program)
    {
        host::Database& db = doc.GetDatabase();
        host::ObjectId block;
        {
            auto table = host::OpenForWrite<host::BlockTable>(db.BlockTableId());
            if (auto existing = table->GetId(L"RT-PIPE")) {
                block = *existing;
            } else {
                auto record = std::make_unique<host::BlockRecord>();
                (void)record->SetName(L"RT-PIPE");
                block = *table->Add(std::move(record));
            }
        }
        host::ObjectId id;
        {
            auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
            id = *space->AppendEntity(
                std::make_unique<host::BlockReference>(host::Point3d(), block));
        }
        if (program) {
            EXPECT_EQ(hostutil::WriteXDataStrings(id, L"KX_LINK", {L"1"}),
                      hostutil::XDataWrite::Written);
            EXPECT_EQ(hostutil::WriteXDataStrings(id, L"KX_ATTR", {L"0|RT-PIPE|1|"}),
                      hostutil::XDataWrite::Written);
        }
        if (!planeHandle.empty())
            EXPECT_EQ(hostutil::WriteXDataStrings(id, L"KX_PLANE", {planeHandle}),
                      hostutil::XDataWrite::Written);
        return id;
    }

    host::Document* section = nullptr;
    host::Document* plan = nullptr;
    host::ObjectId sectionPiece, linkedPiece, unlinkedPiece, plainReference;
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
    EXPECT_EQ(CSecCtrl::GetDocumentRole(plan), 0);  // a plan without sections is neither
    EXPECT_FALSE(CSecCtrl::GetPlanRecord(plan, linked));
}

}  // namespace
}  // namespace tarvo::testing
