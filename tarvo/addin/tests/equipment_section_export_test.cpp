// The equipment section for an add-in refuses its bad calls before it touches any drawing: a mode
// other than 0 or 1, the null id, and a call made while a section drawing of a plan is current.
#include "tarvo/app/section/equipment_section_export.h"

#include "kxcomn/data/tests/route_drawing_builder.h"
#include "tarvo/app/tests/tarvo_fixture.h"
#include "tarvo/common/section/section_control.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <optional>

namespace tarvo::testing {
namespace {

using host::ObjectId;

// The entities of the drawing's model space, erased ones left out.
int ModelSpaceCount(host::Database& db)
{
    auto space = host::OpenForRead<host::BlockRecord>(db.ModelSpaceId());
    int count = 0;
    for (const ObjectId id : space->EntityIds())
        count += id.IsErased() ? 0 : 1;
    return count;
}

class EquipmentSectionExportTest : public TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        auto& manager = host::DocumentManager::Get();
        plan = manager.Adopt(host::Database::CreateDefault());
        section = manager.Adopt(host::Database::CreateDefault());
        ASSERT_NE(plan, nullptr);
        ASSERT_NE(section, nullptr);
        CSecCtrl::RegisterPlan({plan, {L"A"}, {section}});
        // One item of equipment in each drawing, built while its drawing is current.
        for (host::Document* document : {plan, section}) {
            ASSERT_NO_FATAL_FAILURE(MakeCurrent(document));
            kxcomn_test::RouteDrawingBuilder builder(document->GetDatabase());
            (document == plan ? planEquipment : sectionEquipment) =
                builder.PartAt(L"KK-01", {0, 0, 0}, {{0, 0, 0}}, 0);
        }
    }
    void TearDown() override
    {
        lock.reset();
        CSecCtrl::Clear();
        TarvoTest::TearDown();
    }
    void MakeCurrent(host::Document* document)
    {
        lock.reset();
        ASSERT_EQ(host::DocumentManager::Get().SetCurrent(*document), host::Status::Ok);
        host::SetWorkingDatabase(&document->GetDatabase());
        lock.emplace(*document);
    }

    host::Document* plan = nullptr;
    host::Document* section = nullptr;
    ObjectId planEquipment, sectionEquipment;
    std::optional<host::DocumentLock> lock;
};

TEST_F(EquipmentSectionExportTest, BadCallsAreRefusedBeforeAnyDrawingIsTouched)
{
    struct Case {
        const char* what;
        bool inSection;  // the section drawing current, else the plan
        bool nullId;
        int mode;
        int result;
    };
    const Case cases[] = {
        {"a mode above 1", false, false, 2, -1},
        {"a negative mode", false, false, -1, -1},
        {"the null id", false, true, 0, -2},
        {"the mode is checked before the id", false, true, 2, -1},
        {"a call in the section drawing", true, false, 0, -3},
        {"a remake in the section drawing", true, false, 1, -3},
        {"the id is checked before the drawing", true, true, 1, -2},
        {"the mode first in the section drawing too", true, false, 5, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(MakeCurrent(c.inSection ? section : plan));
        ASSERT_EQ(CSecCtrl::GetDocumentRole(host::DocumentManager::Get().Current()),
                  c.inSection ? CSecCtrl::kSectionDrawingRole : CSecCtrl::kPlanWithSectionsRole);
        const int planCount = ModelSpaceCount(plan->GetDatabase());
        const int sectionCount = ModelSpaceCount(section->GetDatabase());
        const ObjectId equipment =
            c.nullId ? ObjectId{} : (c.inSection ? sectionEquipment : planEquipment);
        EXPECT_EQ(KXAddinKikiMakeSection(equipment, c.mode), c.result);
        EXPECT_EQ(ModelSpaceCount(plan->GetDatabase()), planCount);
        EXPECT_EQ(ModelSpaceCount(section->GetDatabase()), sectionCount);
        EXPECT_FALSE(planEquipment.IsErased());
        EXPECT_FALSE(sectionEquipment.IsErased());
    }
}

}  // namespace
}  // namespace tarvo::testing
