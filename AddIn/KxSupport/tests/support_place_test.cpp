// One support drawn on a duct built here through the real Tarvo.arx: a standard support is one
// selectable group of its symbol, label and members that ERASE of the symbol removes whole; a
// non-standard one draws no 2D and no group; a cancelled wall question draws nothing.
#include "AddIn/KxSupport/draw2d/support_place.h"

#include "AddIn/KxSupport/defs/definition_files.h"
#include "AddIn/KxSupport/draw2d/support_symbol.h"
#include "AddIn/KxSupport/route/member_list_writer.h"
#include "AddIn/KxSupport/tests/support_job_fixture.h"
#include "hostutil/xdata_core.h"

#include "host/db/database.h"
#include "host/db/dictionary.h"
#include "host/db/entities/block_reference.h"
#include "host/db/group.h"
#include "host/db/open.h"
#include "host/editor/command_loop.h"
#include "host/ui/input_queue.h"

namespace {

using namespace kxsupport;
namespace fs = std::filesystem;

class SupportPlace : public kxsupport_test::SupportJob {
protected:
    // Reads from the copied folder and sets the support number itself, so the label's text does
    // not depend on the file.
    SupportDefinition Sample(const char* file) const
    {
        SupportDefinition definition;
        EXPECT_TRUE(ReadDefinitionFile(host::PathToText(m_supportFolder / file), definition));
        definition.supportNumber = L"1";
        return definition;
    }
    // A point on the duct's axis, facing +x along the run. The wall point is not set, so this is
    // enough by itself just for supports that ask for no wall.
    static PlacementRecord FacingAlong(double x)
    {
        PlacementRecord placement;
        placement.points[PlacementRecord::kOrigin] = {x, 0, 0};
        placement.points[PlacementRecord::kDirection] = {x + 10, 0, 0};
        return placement;
    }
    // The entities of model space on the layer.
    static host::ObjectIdList OnLayer(const wchar_t* layer)
    {
        host::ObjectIdList found;
        host::Database& db = *host::WorkingDatabase();
        auto space = host::OpenForRead<host::BlockRecord>(db.ModelSpaceId());
        // Ids that do not open as an entity are passed over, so after ERASE an empty result means
        // that nothing readable is left on the layer.
        for (host::ObjectId id : space->EntityIds())
            if (auto entity = host::OpenForRead<host::Entity>(id); entity && entity->Layer() == layer)
                found.push_back(id);
        return found;
    }
    static host::ObjectIdList Groups()
    {
        host::Database& db = *host::WorkingDatabase();
        auto groups = host::OpenForRead<host::Dictionary>(db.GroupDictionaryId());
        host::ObjectIdList ids;
        for (const auto& entry : groups->Entries())
            ids.push_back(entry.second);
        return ids;
    }
};

// Follows one support from drawing to erasing: the parts are counted by layer, the group must hold
// exactly those parts, and picking the symbol alone must remove them together.
TEST_F(SupportPlace, AStandardSupportIsOneSelectableGroupThatEraseRemovesWhole)
{
    const host::ObjectId duct = Duct();
    ASSERT_TRUE(DrawSupport(duct, Sample("A01.dat"), FacingAlong(500)));
    const host::ObjectIdList symbols = OnLayer(kSymbolLayer);
    ASSERT_EQ(symbols.size(), 1u);
    const host::ObjectIdList labels = OnLayer(kLabelLayer);
    EXPECT_EQ(labels.size(), 5u);
    const host::ObjectIdList members = OnLayer(L"KX_DUCTSUPPORT3D");
    EXPECT_FALSE(members.empty());
    const auto link = hostutil::XDataStrings(symbols[0], L"KX_LINK");
    ASSERT_TRUE(link);
    EXPECT_EQ(link->front(), L"2|ダクトサポート|ダクトサポート||") << "the route's link is 2|P|0|";
    EXPECT_TRUE(hostutil::HasXData(symbols[0], L"KX_ATTR"));
    const auto steel = hostutil::XDataStrings(symbols[0], L"KX_STEEL");
    ASSERT_TRUE(steel);
    // The symbol carries one KX_STEEL string per drawn member, so the list and the 3D members have
    // to stay in step.
    EXPECT_EQ(steel->size(), members.size());

    const host::ObjectIdList groups = Groups();
    ASSERT_EQ(groups.size(), 1u);
    {
        // The braces close the group before ERASE runs, which has to change it and could not while
        // it is open for reading.
        auto group = host::OpenForRead<host::Group>(groups[0]);
        ASSERT_TRUE(group);
        EXPECT_TRUE(group->IsAnonymous());
        EXPECT_TRUE(group->IsSelectable());
        // The label's five parts, the members and the symbol itself; the duct does not belong to
        // the group.
        EXPECT_EQ(group->AllEntityIds().size(), labels.size() + members.size() + 1);
        EXPECT_TRUE(group->Has(symbols[0]));
    }

    // Input is queued before the command starts, because RunCommand takes its answers from the
    // queue. Enter ends the selection after the one pick.
    host::InputQueue::Get().Push(host::PickByHandle{{HandleText(symbols[0])}});
    host::InputQueue::Get().Push(host::EnterKey{});
    (void)host::RunCommand(L"ERASE");
    EXPECT_TRUE(OnLayer(kSymbolLayer).empty());
    EXPECT_TRUE(OnLayer(kLabelLayer).empty());
    EXPECT_TRUE(OnLayer(L"KX_DUCTSUPPORT3D").empty());
    EXPECT_TRUE(Groups().empty());
    EXPECT_FALSE(OnLayer(L"0").empty()) << "the duct stays";
}

// The flag is tested at two levels: the symbol step on its own, then the whole drawing, which must
// still produce the 3D members.
TEST_F(SupportPlace, ANonStandardSupportDrawsNo2dAndNoGroup)
{
    SupportDefinition definition = Sample("A01.dat");
    definition.nonStandard = true;
    MemberIds ids;
    host::ObjectId symbol;
    PlacementRecord placement = FacingAlong(500);
    // Success here does not mean that a symbol exists. The step returns true with a null id, and
    // code after it has to allow for that.
    ASSERT_TRUE(DrawHorizontalSymbol(Duct(), definition, placement, ids, symbol));
    EXPECT_TRUE(symbol.IsNull());
    EXPECT_TRUE(ids.empty());
    ASSERT_TRUE(DrawSupport(Duct(), definition, FacingAlong(500)));
    EXPECT_TRUE(OnLayer(kSymbolLayer).empty());
    EXPECT_TRUE(OnLayer(kLabelLayer).empty());
    EXPECT_FALSE(OnLayer(L"KX_DUCTSUPPORT3D").empty());
    EXPECT_TRUE(Groups().empty());
}

TEST_F(SupportPlace, ACancelledWallQuestionDrawsNothing)
{
    // A wall support and a vertical one, the two kinds that ask for the wall point.
    for (const char* file : {"B01.dat", "V01.dat"}) {
        SCOPED_TRACE(file);
        const SupportDefinition definition = Sample(file);
        // Queued anew for each file, since the question in the previous round has used up its key.
        host::InputQueue::Get().Push(host::EscapeKey{});
        PlacementRecord placement = FacingAlong(500);
        // Cancelling makes the call return false, and the layers are checked because nothing may
        // be left half drawn.
        EXPECT_FALSE(PlaceSupport(Duct(), definition.direction, definition, placement));
        EXPECT_TRUE(OnLayer(kSymbolLayer).empty());
        EXPECT_TRUE(OnLayer(L"KX_DUCTSUPPORT3D").empty());
    }
}

}  // namespace
