// The names plan route symbols take in a linked section drawing.
#include "tarvo/duct/core/section_symbol_name.h"

#include "host/base/text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct SectionNameCase {
    const wchar_t* plan;
    const wchar_t* own;
    const wchar_t* view;
    int linkType;
    double angle;
    const wchar_t* expected;
};

TEST(SectionSymbolNameTest, PrefixGroupsViewsAndDirections)
{
    const SectionNameCase cases[] = {
        // Incline table, and a combination it does not list.
        {L"RB90L-001", L"", L"A", 6, 90, L"RBSLU-001"},
        {L"RB90L-001", L"", L"A", 6, 270, L"RBSLD-001"},
        {L"rb90lu-7", L"", L"c", 5, 90, L"RBSLU-7"},
        {L"RBSL9-2", L"", L"D", 3, 180, L"RBSLU-2"},
        {L"RB90L-001", L"", L"A", 6, 0, L"RBL-001"},
        {L"RB90L-001", L"", L"A", 2, 90, L"RBL-001"},
        // Elbow table; unlisted gives the downward incline.
        {L"RBL-010", L"", L"A", 2, 0, L"RBSLU-010"},
        {L"RBL-010", L"", L"B", 1, 270, L"RBSLU-010"},
        {L"RBL9-010", L"", L"D", 1, 90, L"RBSLU-010"},
        {L"RBL-010", L"", L"C", 1, 180, L"RBSLD-010"},
        {L"RBL-010", L"", L"A", 0, 0, L"RBSLD-010"},
        // 45-degree pairs swap, tees become riser tees of the section.
        {L"RB45L-3", L"", L"A", 0, 0, L"RBL4-3"},
        {L"RBL4-3", L"", L"A", 0, 0, L"RB45L-3"},
        {L"RBT-3", L"", L"B", 0, 0, L"RBST9-3"},
        {L"RB45T-3", L"", L"", 0, 0, L"RBT4-3"},
        {L"RBT4-3", L"", L"A", 0, 0, L"RBT4-3"},
        // Riser tees: along the view they become tees, else the riser table.
        {L"RBSTU-5", L"", L"A", 3, 180, L"RBT9-5"},
        {L"RBSTD-5", L"", L"D", 6, 270, L"RBT9-5"},
        {L"RBSTU-5", L"", L"A", 3, 270, L"RBSTU-5"},
        {L"RBST9-5", L"", L"B", 4, 180, L"RBSTD-5"},
        {L"RBSTU-5", L"", L"A", 6, 90, L"RBST9-5"},
        // Route pieces seen end-on become stands; RBS- becomes a route piece.
        {L"RT-100", L"", L"B", 0, 180, L"RBS-100"},
        {L"RTM-100", L"", L"A", 0, 90, L"RBS-100"},
        {L"RT-100", L"", L"A", 0, 0, L"RT-100"},
        {L"RT-100", L"RBS-9", L"", 0, 0, L"RT-100"},
        {L"RT-100", L"RT-9", L"", 0, 0, L"RBS-100"},
        {L"RBS-0001", L"", L"A", 0, 0, L"RTM-0001"},
        // No rule, or a prefix without its "-".
        {L"RBT", L"", L"A", 0, 0, L"RBT"},
        {L"KK-1", L"", L"A", 3, 0, L"KK-1"},
    };
    for (const SectionNameCase& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.plan) + " view " + host::ToUtf8(c.view) + " link " +
                     std::to_string(c.linkType) + " at " + std::to_string(c.angle));
        std::wstring name = L"left over";
        GetSectionSymbolName(c.plan, c.own, c.view, c.linkType, c.angle, name);
        EXPECT_EQ(name, c.expected);
    }
}

TEST(SectionSymbolNameTest, DirectionsAreRoundedAndBroughtIntoOneTurn)
{
    struct AngleCase {
        double angle;
        const wchar_t* expected;
    };
    // Link type 6 in view A: 90 rises, 270 falls, every other direction matches no cell.
    const AngleCase cases[] = {
        {89.6, L"RBSLU-1"}, {90.4, L"RBSLU-1"}, {-90, L"RBSLD-1"}, {450, L"RBSLU-1"},
        {45, L"RBL-1"},     {89.4, L"RBL-1"},
    };
    for (const AngleCase& c : cases) {
        SCOPED_TRACE(c.angle);
        std::wstring name;
        GetSectionSymbolName(L"RB90L-1", L"", L"A", 6, c.angle, name);
        EXPECT_EQ(name, c.expected);
    }
}

}  // namespace
