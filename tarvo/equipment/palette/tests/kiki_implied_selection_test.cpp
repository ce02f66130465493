// The pick-first selection of the equipment commands: only equipment blocks with part records
// are collected, in selection order and without repeats; clearing leaves nothing to collect.
#include "hostutil/xdata.h"
#include "kxcomn/data/attribute_data.h"
#include "tarvo/equipment/implied_selection.h"
#include "tarvo/common/routines/pick_first.h"
#include "tarvo/equipment/palette/tests/part_blocks_fixture.h"

#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"

#include <memory>
#include <string>

namespace tarvo::testing {
namespace {

// Places block references and a line in model space, gives them KX_ATTR and KX_LINK records as
// each test asks, and hands them to the document as its pick-first set. CollectImpliedEquipment
// then appends to a list that the test may have filled beforehand, so both the additions and the
// entries already there are checked. The pick-first set belongs to the document and is only read
// by collecting; ClearImpliedSelection is what empties it.
class ImpliedSelectionTest : public PartBlocksTest {
protected:
    // A reference to a block of the name, with a KX_ATTR record when recorded, and a KX_LINK one
    // when linked.
    host::ObjectId Part(const std::wstring& blockName, bool recorded, bool linked)
    {
        const host::ObjectId id = Insert(
            MakeBlock(blockName, List(On<host::PointEntity>(L"0", host::Point3d{0, 0, 0}))));
        if (recorded) {
            const host::StringList attributes{L"S001|P-1"};
            EXPECT_EQ(ApiComn_appendAttributesArray(id, kxcomn::kAttributeApp, &attributes, false),
                      0);
        }
        if (linked) {
            const host::StringList link{L"0|||01|\\機器|0|"};
            EXPECT_EQ(ApiComn_appendAttributesArray(id, kxcomn::kLinkApp, &link, false), 0);
        }
        return id;
    }
    // A line with a KX_ATTR record but no block behind it, which shows that the record alone does
    // not make an entity equipment.
    host::ObjectId RecordedLine()
    {
        auto line = On<host::Line>(L"0", host::Point3d{0, 0, 0}, host::Point3d{10, 0, 0});
        const host::ObjectId id = *host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId())
                                       ->AppendEntity(std::move(line));
        const host::StringList attributes{L"S001|L-1"};
        EXPECT_EQ(ApiComn_appendAttributesArray(id, kxcomn::kAttributeApp, &attributes, false), 0);
        return id;
    }
};

TEST_F(ImpliedSelectionTest, CollectsRecordedEquipmentInSelectionOrderWithoutRepeats)
{
    const host::ObjectId linkedPump = Part(L"KKPUMP1", false, true);
    const host::ObjectId bare = Part(L"KKPUMP2", false, false);
    const host::ObjectId fitting = Part(L"RTELBOW", true, true);
    const host::ObjectId recordedPump = Part(L"KKPUMP3", true, false);
    const host::ObjectId line = RecordedLine();
    const host::ObjectId already = Part(L"KKPUMP4", true, true);
    // Six entities are picked and two are added. The line and the fitting are left out in spite of
    // their records, the bare pump for want of one, and the fourth pump because the list holds it
    // already.
    doc->SetPickFirst({recordedPump, line, already, fitting, bare, linkedPump});

    // The list starts with a picked id, so that id has to keep its place at the front and must not
    // be appended again.
    host::ObjectIdList ids{already};
    equipment::CollectImpliedEquipment(ids);

    EXPECT_EQ(ids, (host::ObjectIdList{already, recordedPump, linkedPump}))
        << "equipment blocks with KX_LINK or KX_ATTR only, the id already there kept once";
    EXPECT_EQ(doc->PickFirst().size(), 6u) << "collecting leaves the pick-first set as it was";
}

TEST_F(ImpliedSelectionTest, NothingPickedAddsNothing)
{
    const host::ObjectId pump = Part(L"KKPUMP1", true, true);
    host::ObjectIdList ids{pump};
    equipment::CollectImpliedEquipment(ids);
    EXPECT_EQ(ids, host::ObjectIdList{pump});

    // Each of these fails on a different condition: the pump has no record, and the line has one
    // but is no block.
    doc->SetPickFirst({Part(L"KKPUMP2", false, false), RecordedLine()});
    equipment::CollectImpliedEquipment(ids);
    EXPECT_EQ(ids, host::ObjectIdList{pump}) << "no picked entity is recorded equipment";
}

TEST_F(ImpliedSelectionTest, ClearingEmptiesThePickFirstSet)
{
    const host::ObjectId pump = Part(L"KKPUMP1", true, true);
    doc->SetPickFirst({pump, RecordedLine()});

    ClearImpliedSelection();

    EXPECT_TRUE(doc->PickFirst().empty());
    host::ObjectIdList ids;
    equipment::CollectImpliedEquipment(ids);
    EXPECT_TRUE(ids.empty()) << "nothing is left to collect";
    ClearImpliedSelection();  // an empty set is cleared without complaint
    EXPECT_TRUE(doc->PickFirst().empty());
}

}  // namespace
}  // namespace tarvo::testing
