// The section-with entries of the add-in interface, found by name in the loaded Tarvo.arx as an
// add-in binds them: the single-equipment nozzle section runs the plug-in's own section-with
// command, asking only for the section base point.
#include "hostutil/xdata_core.h"
#include "tarvo/app/tests/addin_fixture.h"

#include "host/base/modules.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/ui/input_events.h"
#include "host/ui/input_queue.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

using NozzleSectionFn = int(host::ObjectId);
using PlaneNozzleFn = int(host::ObjectId, const host::ObjectIdList*);

class SectionWithExportsTest : public AddInTest {
protected:
    void TearDown() override
    {
        host::InputQueue::Get().Clear();
        AddInTest::TearDown();
    }
    // An item of equipment: a block reference with one line and its KX_LINK record.
    static host::ObjectId Equipment(host::Database& db, const host::Point3d& at)
    {
        host::ObjectId block;
        {
            auto table = host::OpenForWrite<host::BlockTable>(db.BlockTableId());
            auto added = table->Add(std::make_unique<host::BlockRecord>(L"KK-N"));
            if (!added)
                return {};
            block = *added;
        }
        {
            auto definition = host::OpenForWrite<host::BlockRecord>(block);
            (void)definition->AppendEntity(
                std::make_unique<host::Line>(host::Point3d(0, 0, 0), host::Point3d(100, 0, 0)));
        }
        auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
        auto added = space->AppendEntity(std::make_unique<host::BlockReference>(at, block));
        if (!added)
            return {};
        EXPECT_EQ(hostutil::WriteXDataStrings(*added, L"KX_LINK", {L"0|x|0|PUMP-N|機器\\|01"}),
                  hostutil::XDataWrite::Written);
        return *added;
    }
};

TEST_F(SectionWithExportsTest, TheNozzleSectionRunsTheSectionWithCommand)
{
    UseSettingsText("");
    host::ModuleHandle tarvo;
    host::Database* db = NewDrawingWithPlugIn(tarvo);
    ASSERT_NE(db, nullptr);
    auto* forNozzle = host::FindExportAs<NozzleSectionFn*>(tarvo, "KXAddinSectionWithForNozzle");
    auto* planeNozzle = host::FindExportAs<PlaneNozzleFn*>(tarvo, "KXAddinReflectPlaneNozzle");
    ASSERT_NE(forNozzle, nullptr);
    ASSERT_NE(planeNozzle, nullptr);
    ASSERT_NE(host::FindExport(tarvo, "KXAddinSectionWith"), nullptr);

    EXPECT_EQ(forNozzle(host::ObjectId()), -1) << "the null id runs nothing";
    const host::ObjectId equipment = Equipment(*db, {1000, 500, 0});
    ASSERT_FALSE(equipment.IsNull());
    host::InputQueue::Get().Push(host::EscapeKey{});
    EXPECT_EQ(forNozzle(equipment), 1) << "the section base point asked and cancelled";
    host::InputQueue::Get().Push(host::TypedText{L"0,-5000"});
    EXPECT_EQ(forNozzle(equipment), 0) << "the section made";
    EXPECT_EQ(host::InputQueue::Get().Size(), 0u);

    // A nozzle plane without its record: nothing runs, nothing is asked.
    host::InputQueue::Get().Push(host::TypedText{L"0,-5000"});
    const host::ObjectIdList nozzles{equipment};
    EXPECT_EQ(planeNozzle(equipment, &nozzles), 0);
    EXPECT_EQ(planeNozzle(equipment, nullptr), 0);
    EXPECT_EQ(host::InputQueue::Get().Size(), 1u);
}

}  // namespace
}  // namespace tarvo::testing
