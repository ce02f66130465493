// The circuit record on drawing entities and the settings check that marks incomplete
// appliances, on drawings built for each case.
#include "AddIn/KXEC/commands/settings_check.h"
#include "AddIn/KXEC/records/circuit_items.h"
#include "AddIn/KXEC/records/circuit_records.h"
#include "AddIn/KXEC/tests/appliance_fixture.h"

#include <gtest/gtest.h>

namespace kxec {
namespace {

using namespace kxec_test;

// Covers the circuit record and the check that relies on it, with appliances and route pieces
// built for each case. The first two tests look at the record alone: which entities count as
// capacity targets, and how a value is added. The others run MarkIncompleteAppliances and compare
// entity colours, the colours inside the block and the remembered colour item. LinkKind is passed
// in as the function that tells appliances, route pieces and unlinked entities apart.
TEST(CircuitRecords, TargetsAreCapacityCarriersAndUnlinkedOrRoutePieces)
{
    kxcomn_test::RouteDrawingBuilder drawing;
    const auto appliance = Appliance(drawing, L"EQ-1", Complete());
    // Has a name item but no capacity, so it is not a target.
    const auto plainAppliance = Appliance(drawing, L"EQ-2", {{L"SNAM", L"x"}});
    // Without a link the kind is -1, and the entity is a target although it carries no capacity
    // item.
    const auto unlinked = Appliance(drawing, L"RT-1", {{L"S007", L"1"}}, std::nullopt);
    const auto route = Appliance(drawing, L"RT-2", {{L"S007", L"1"}}, 1);
    EXPECT_TRUE(IsCapacityTarget(appliance, LinkKind));
    EXPECT_FALSE(IsCapacityTarget(plainAppliance, LinkKind));
    EXPECT_TRUE(IsCapacityTarget(unlinked, LinkKind));
    EXPECT_EQ(LinkKind(unlinked), -1);
    EXPECT_TRUE(IsCapacityTarget(route, LinkKind));
    // The list follows the order in which the entities were created and leaves out the plain
    // appliance.
    EXPECT_EQ(AllCapacityTargets(LinkKind), (host::ObjectIdList{appliance, unlinked, route}));
    EXPECT_FALSE(IsCapacityTarget(host::ObjectId(), LinkKind));
}

TEST(CircuitRecords, OwnColourIsAppendedAsTheLastItem)
{
    kxcomn_test::RouteDrawingBuilder drawing;
    const auto appliance = Appliance(drawing, L"EQ-1", Complete());
    host::StringList before;
    ASSERT_TRUE(ReadCircuitItems(appliance, before));
    // The item does not exist yet, so setting it adds it at the end; WriteCircuitInfo, in
    // contrast, leaves a missing item missing.
    ASSERT_TRUE(SetCircuitValue(appliance, kOwnColourId, L"256"));
    host::StringList after;
    ASSERT_TRUE(ReadCircuitItems(appliance, after));
    // Must hold before the comparison below, which reads as many entries of the new list as the
    // old one has.
    ASSERT_EQ(after.size(), before.size() + 1);
    EXPECT_EQ(after.back(), L"$K01|256|6|0|99|0|");
    EXPECT_TRUE(std::equal(before.begin(), before.end(), after.begin()));
    // A null id is refused by the result.
    EXPECT_FALSE(SetCircuitValue(host::ObjectId(), kOwnColourId, L"1"));
}

TEST(SettingsCheck, IncompleteAppliancesAreMarkedAndTheirColourKept)
{
    kxcomn_test::RouteDrawingBuilder drawing;
    const auto complete = Appliance(drawing, L"EQ-1", Complete());
    // A dash as S306 still counts as filled in, while the full-width dash as S728 on the next
    // appliance makes that one incomplete.
    const auto dashKind = Appliance(drawing, L"EQ-2", With(Complete(), L"S306", L"-"));
    const auto noCapacity = Appliance(drawing, L"EQ-3", With(Complete(), L"S728", L"－"));
    // The number is empty here too, but the link kind 1 makes it a route piece, which the check
    // does not mark.
    const auto route = Appliance(drawing, L"RT-1", With(Complete(), L"S007", L""), 1);

    EXPECT_EQ(MarkIncompleteAppliances(1, LinkKind), 1u);
    // An appliance already marked is still incomplete, so it is counted again and changes from
    // colour 1 to 3.
    EXPECT_EQ(MarkIncompleteAppliances(3, LinkKind), 1u);

    EXPECT_EQ(EntityColour(noCapacity), 3);
    // The mark reaches the entities inside the block as well as the reference.
    EXPECT_EQ(BlockColours(noCapacity), (std::vector<int>{3, 3}));
    // The second run keeps the colour the first one remembered.
    EXPECT_EQ(CircuitValue(noCapacity, kOwnColourId), L"256");
    for (const host::ObjectId untouched : {complete, dashKind, route}) {
        // Neither the colour nor the record of the others may change, so no remembered colour
        // appears on them.
        EXPECT_EQ(EntityColour(untouched), 256);
        EXPECT_FALSE(CircuitValue(untouched, kOwnColourId).has_value());
    }
}

TEST(SettingsCheck, ACompleteDrawingIsLeftAsItWas)
{
    kxcomn_test::RouteDrawingBuilder drawing;
    const auto complete = Appliance(drawing, L"EQ-1", Complete());
    EXPECT_EQ(MarkIncompleteAppliances(5, LinkKind), 0u);
    EXPECT_EQ(EntityColour(complete), 256);
    EXPECT_EQ(BlockColours(complete), (std::vector<int>{256, 256}));
}

}  // namespace
}  // namespace kxec
