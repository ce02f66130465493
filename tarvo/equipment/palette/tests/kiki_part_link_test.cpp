// The link a pipe-side part takes over from the route it is placed on, and the line weight of a
// route symbol by its scale family.
#include "tarvo/equipment/palette/kiki_part_link.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

// Counted from 0, field 4 is 50, field 5 is 03 and field 6 is 15. The closing separator yields one
// more, empty field.
constexpr wchar_t kPieceLink[] = L"1|給水|冷水|SGP|50|03|15|CONTINUOUS|0|";

TEST(KikiPartLink, APartOnARoutePieceKeepsThePiecesFieldFiveAfterItsViewType)
{
    struct Case {
        bool onRoutePiece;
        std::optional<int> weight;
        bool doubleLine;
        const wchar_t* link;
    };
    // View type 1 is written as 01 into field 5. On a route piece the old 03 moves behind it;
    // otherwise it is replaced. A given weight then goes into field 7 of the result, which
    // overwrites 15 in the second case and CONTINUOUS in the third. The last flag becomes 1 for
    // double line.
    const Case cases[] = {
        {true, std::nullopt, false, L"1|給水|冷水|SGP|50|01|03|15|CONTINUOUS|0|"},
        {true, 20, false, L"1|給水|冷水|SGP|50|01|03|20|CONTINUOUS|0|"},
        {false, 20, false, L"1|給水|冷水|SGP|50|01|15|20|0|"},
        {false, std::nullopt, true, L"1|給水|冷水|SGP|50|01|15|CONTINUOUS|1|"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(equipment::PipeSideLinkFromLocated(kPieceLink, 1, c.onRoutePiece, c.weight,
                                                     c.doubleLine),
                  c.link)
            << c.onRoutePiece << " " << c.weight.value_or(-1) << " " << c.doubleLine;
    // Both sides are split the same way, so the empty field after the closing separator cancels
    // out.
    EXPECT_EQ(host::Split(equipment::PipeSideLinkFromLocated(kPieceLink, 1, true, {}, false),
                          L"|")
                  .size(),
              host::Split(kPieceLink, L"|").size() + 1)
        << "one field more than the piece's";
    EXPECT_EQ(equipment::PipeSideLinkFromLocated(L"1|a|b|c|", 1, true, {}, false), L"")
        << "a link of four fields gives nothing";
    // Field 5, e, is replaced by 02, and the empty fields after it are dropped.
    EXPECT_EQ(equipment::PipeSideLinkFromLocated(L"1|a|b|c|d|e|||", 2, false, {}, false),
              L"1|a|b|c|d|02|")
        << "rebuilt up to the last field that holds something";
}

// Without an SSCL row, with 1/1 or with a value that has no slash the weight is 15. A real ratio
// such as 1/50 gives no weight at all.
TEST(KikiPartLink, TheScaleFamilyDecidesTheRouteSymbolsLinkWeight)
{
    EXPECT_EQ(equipment::RouteSymbolLinkWeight({}), 15);
    EXPECT_EQ(equipment::RouteSymbolLinkWeight({L"SSCL|1/1|1|1|99|1|"}), 15);
    EXPECT_EQ(equipment::RouteSymbolLinkWeight({L"SSCL|1|1|1|99|1|"}), 15) << "no \"/\"";
    EXPECT_EQ(equipment::RouteSymbolLinkWeight({L"SSCL|1/50|1|1|99|1|"}), std::nullopt)
        << "the drawing's current weight";
}

}  // namespace
}  // namespace tarvo::testing
