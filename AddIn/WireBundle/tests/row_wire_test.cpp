// The wire a customer pattern row gives: its size joined with the chosen place's conduit size.
#include "AddIn/OWireBundle/commands/row_wire.h"

#include <gtest/gtest.h>

namespace {

TEST(RowWire, TheSizeTakesTheConduitOfTheChosenPlace)
{
    // Fields by position: work code, trunk, panel, size, three conduits, a mark and the memo.
    // Fields 4 to 6 belong to places 1 to 3.
    const host::StringList row = {L"7", L"P-1", L"A,B", L"CV 5.5sq", L"E19", L"", L"FEP30",
                                  L"○", L"memo"};
    struct Case {
        int place;
        const wchar_t* size;
    };
    // Place 1 adds field 4 (E19) and place 3 field 6 (FEP30). Place 2 has an empty conduit, so no
    // blank trails the size; 0 and 4 name no conduit.
    const Case cases[] = {{0, L"CV 5.5sq"}, {1, L"CV 5.5sq E19"}, {2, L"CV 5.5sq"},
                          {3, L"CV 5.5sq FEP30"}, {4, L"CV 5.5sq"}};
    for (const Case& c : cases)
        EXPECT_EQ(owirebundle::WireOfRow(row, c.place).size, c.size) << c.place;
    const wirebundle::Wire wire = owirebundle::WireOfRow(row, 0);
    EXPECT_EQ(wire.workCode, L"7");
    EXPECT_EQ(wire.trunk, L"P-1");
    EXPECT_EQ(wire.panel, L"A,B");
    // A row without fields must give an empty size, not a read past its end.
    EXPECT_TRUE(owirebundle::WireOfRow({}, 1).size.empty());
}

}  // namespace
