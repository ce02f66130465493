// The writing of the information setting: the figure row completing the dialog's information,
// appliances and wiring written, marked appliances given their colour back.
#include "AddIn/KXEC/commands/circuit_writing.h"
#include "AddIn/KXEC/commands/settings_check.h"
#include "AddIn/KXEC/records/circuit_records.h"
#include "AddIn/KXEC/tests/appliance_fixture.h"

#include <gtest/gtest.h>

namespace kxec {
namespace {

using namespace kxec_test;

// Exercises CompleteFromFigures and WriteCircuitInfo, reading the results back from the circuit
// record. The first test needs no drawing: it passes a table of figures and looks at the completed
// CircuitInfo. The other two build appliances in a drawing, write to them and compare single items
// through CircuitValue. The last one runs MarkIncompleteAppliances before the write, because there
// must be a mark and a remembered colour before a colour can be given back.
TEST(CircuitWriting, FigureRowGivesVoltageKindAndTextHeight)
{
    const std::vector<CircuitFigure> figures = {{L"回路100.dxf", L"100", L"電灯", L"2.5"},
                                                {L"回路200.dxf", L"200", L"動力", L"x"}};
    CircuitInfo info;
    // An empty info takes the first row, file name included, and the row's text height "2.5" comes
    // back as a number.
    EXPECT_EQ(CompleteFromFigures(info, figures), 2.5);
    EXPECT_EQ(info.figure, L"回路100.dxf");
    EXPECT_EQ(info.kind, L"電灯");
    info = {L"回路200.dxf", L"", L"", L"", L""};
    // The text height "x" is no number and gives 0.0, yet the voltage of that row is still filled
    // in.
    EXPECT_EQ(CompleteFromFigures(info, figures), 0.0);
    EXPECT_EQ(info.voltage, L"200");
    info = {L"none.dxf", L"", L"", L"", L""};
    // An unknown file also gives 0.0, so the result alone does not tell it from a row with an
    // unreadable height; here the voltage stays empty.
    EXPECT_EQ(CompleteFromFigures(info, figures), 0.0);
    EXPECT_EQ(info.voltage, L"");
}

TEST(CircuitWriting, AppliancesGetAllFourItemsWiringTheNumberOnly)
{
    kxcomn_test::RouteDrawingBuilder drawing;
    const auto appliance = Appliance(drawing, L"EQ-1", Complete());
    // Three items without the power kind: the write passes over such an appliance as a whole,
    // which is why its number is still "1" below.
    const auto noKindItem = Appliance(drawing, L"EQ-2", {{L"S728", L"1"}, {L"S007", L"1"},
                                                         {L"S308", L"100"}});
    const auto wiring = Appliance(drawing, L"RT-1", {{L"S007", L"old"}, {L"S728", L"5"}}, 1);
    const auto bareWiring = Appliance(drawing, L"RT-2", {{L"SNAM", L"w"}}, 1);
    const CircuitInfo info{L"回路200.dxf", L"", L"200", L"", L"非常"};

    // Of the five ids two count as written, the complete appliance and the wiring that has a
    // number item. The null id is skipped without failing the rest.
    EXPECT_EQ(WriteCircuitInfo({appliance, noKindItem, wiring, bareWiring, host::ObjectId()},
                               info, L"", LinkKind),
              2u);
    EXPECT_EQ(CircuitValue(appliance, kCapacityId), L"");
    EXPECT_EQ(CircuitValue(appliance, kNumberId), L"");
    EXPECT_EQ(CircuitValue(appliance, kVoltageId), L"200");
    // The power kind written is the separate argument, here empty, and not the 非常 held in the
    // info.
    EXPECT_EQ(CircuitValue(appliance, kPowerKindId), L"");
    EXPECT_EQ(CircuitValue(noKindItem, kNumberId), L"1");
    EXPECT_EQ(CircuitValue(wiring, kNumberId), L"");
    EXPECT_EQ(CircuitValue(wiring, kCapacityId), L"5");
    EXPECT_EQ(CircuitValue(bareWiring, kNameId), L"w");
    // A missing number item is not added to wiring.
    EXPECT_FALSE(CircuitValue(bareWiring, kNumberId).has_value());
}

TEST(CircuitWriting, MarkedApplianceGetsItsOwnColourBackAndKeepsTheRecord)
{
    kxcomn_test::RouteDrawingBuilder drawing;
    // The empty S007 makes the appliance incomplete, so the check below has something to mark.
    const auto appliance = Appliance(drawing, L"EQ-1", With(Complete(), L"S007", L""));
    ASSERT_EQ(MarkIncompleteAppliances(3, LinkKind), 1u);
    ASSERT_EQ(EntityColour(appliance), 3);
    EXPECT_EQ(WriteCircuitInfo({appliance}, {L"回路100.dxf", L"100", L"100", L"1-1", L"電灯"},
                               L"A", LinkKind),
              1u);
    EXPECT_EQ(EntityColour(appliance), 256);
    EXPECT_EQ(BlockColours(appliance), (std::vector<int>{256, 256}));
    // The remembered colour stays in the record after the entity has its colour back.
    EXPECT_EQ(CircuitValue(appliance, kOwnColourId), L"256");
    EXPECT_EQ(CircuitValue(appliance, kPowerKindId), L"A");
    // With the items filled in, the next check finds nothing to mark.
    EXPECT_EQ(MarkIncompleteAppliances(3, LinkKind), 0u);
}

}  // namespace
}  // namespace kxec
