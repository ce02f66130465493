// The automatic size writing: a wire takes the size text of the first pattern row naming its
// linetype and its wire-count mark, and wires no row names are left alone.
#include "AddIn/WireMark/commands/auto_update_command.h"

#include "AddIn/WireMark/patterns/wiring_pattern.h"
#include "AddIn/WireMark/placement/run_attributes.h"
#include "AddIn/WireMark/tests/placement_fixture.h"

#include "host/ui/status_progress.h"

namespace {

using wiremark_test::PlacementFixture;

class AutoUpdateCommandTest : public PlacementFixture {
protected:
    // A null mark leaves KX_WIREJOSU unwritten, which gives a wire that has a linetype but no
    // wire-count mark.
    host::ObjectId MarkedWire(double y, const wchar_t* linetype, const wchar_t* mark)
    {
        const host::ObjectId wire = Wire({0, y, 0}, {1000, y, 0});
        (void)host::OpenForWrite<host::Entity>(wire)->SetLinetype(linetype);
        if (mark != nullptr)
            EXPECT_EQ(hostutil::WriteXDataStrings(wire, L"KX_WIREJOSU", {mark, L"1.0"}),
                      hostutil::XDataWrite::Written);
        return wire;
    }
};

TEST_F(AutoUpdateCommandTest, EachWireTakesTheFirstRowOfItsLinetypeAndMark)
{
    wiremark::WiringPattern pattern;
    // Symbols are matched without their extension and without regard to case: J2.dxf fits the mark
    // j2, and 3.DXF fits 3.
    pattern.rows[0] = {L"IV1.6-2", 0, L"J2.dxf"};
    pattern.rows[1] = {L"IV1.6-3", 0, L"3.DXF"};
    pattern.rows[2] = {L"IV2.0-3", 0, L"3.dxf"};  // after a match for the same wire: never
    // Row 3 is left empty and so ends the search; this row is not reached, although J3.dxf would
    // fit the last wire.
    pattern.rows[4] = {L"beyond an empty row", 0, L"J3.dxf"};
    const host::StringList linetypes = {L"Continuous", L"Raceway"};

    const host::ObjectId three = MarkedWire(0, L"Continuous", L"3");
    // The linetype is compared without regard to case too: CONTINUOUS counts as Continuous.
    const host::ObjectId two = MarkedWire(1000, L"CONTINUOUS", L"j2");
    const host::ObjectId unmarked = MarkedWire(2000, L"Continuous", nullptr);
    const host::ObjectId beyond = MarkedWire(3000, L"Continuous", L"J3");
    // The result is the number of wires written: three and two match a row, the other two do not.
    EXPECT_EQ(wiremark::AutoUpdateWireSizes(pattern, linetypes), 2);
    EXPECT_EQ(Attribute(three, L"S002"), L"IV1.6-3");
    EXPECT_EQ(Attribute(two, L"S002"), L"IV1.6-2");
    EXPECT_EQ(Attribute(unmarked, L"S002"), L"-");
    EXPECT_EQ(Attribute(beyond, L"S002"), L"-") << "rows after the first empty one do not count";
    EXPECT_FALSE(host::StatusProgress().IsShown());
}

TEST_F(AutoUpdateCommandTest, WithWorkItemsOnlyTheirWiresAreWritten)
{
    wiremark::WiringPattern pattern;
    pattern.rows[0] = {L"IV1.6-2", 0, L"J2.dxf"};
    // Both wires have the same linetype and mark, so only the work item can decide which is
    // written.
    const host::ObjectId lighting = MarkedWire(0, L"Continuous", L"J2");
    const host::ObjectId power = MarkedWire(1000, L"Continuous", L"J2");
    for (auto [wire, item] : {std::pair{lighting, L"E01"}, std::pair{power, L"E02"}}) {
        // The whole attribute list is read, one value changed and the list written back, so that
        // the wire keeps its other attributes, S002 among them.
        host::StringList attributes;
        ASSERT_TRUE(hostutil::ReadXDataStrings(*host::OpenForRead<host::Entity>(wire),
                                               kxcomn::kAttributeApp, attributes));
        wiremark::SetAttributeValue(attributes, L"S501", item);
        ASSERT_EQ(hostutil::WriteXDataStrings(wire, kxcomn::kAttributeApp, attributes),
                  hostutil::XDataWrite::Written);
    }
    // The first test passes no item list and gets no such restriction; here only the wire with E02
    // counts, hence 1.
    const host::StringList items = {L"E02"};
    EXPECT_EQ(wiremark::AutoUpdateWireSizes(pattern, {L"Continuous"}, &items), 1);
    EXPECT_EQ(Attribute(lighting, L"S002"), L"-");
    EXPECT_EQ(Attribute(power, L"S002"), L"IV1.6-2");
}

}  // namespace
