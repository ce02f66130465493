// The branch height expression and the port choice of automatic routing.
#include "tarvo/addin/autoroute/equipment_ports.h"
#include "tarvo/addin/autoroute/height_expression.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace tarvo::addin::autoroute {
namespace {

// Checks the two sources of a branch's height: the integer expression and the equipment port that
// names the route. An expression gives an offset to a base, so text without a usable value gives 0
// and the base stays. The port choice reads attributes through a callable, which lets a map of
// strings serve as the equipment.
TEST(HeightExpression, EachFormGivesItsValue)
{
    // Division drops the fraction toward zero, so 7/2 gives 3 and -7/2 gives -3, not -4.
    struct Case {
        const wchar_t* text;
        int value;
    } const cases[] = {
        {L"-100", -100},   {L"+150", 150},    {L"1000/2", 500}, {L" 30*2 ", 60},
        {L"10-3", 7},      {L"7/2", 3},       {L"-7/2", -3},    {L"", 0},
        {L"100/0", 0},     // a division by zero leaves the base
        {L"abc", 0},       // no number
        {L"12+", 12},      // an operator without right operand adds nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::wstring(c.text).size());
        EXPECT_EQ(EvalHeightExpression(c.text), c.value);
    }
}

TEST(HeightExpression, AnOverLongTextLeavesTheBase)
{
    // Spaces up to three short of the limit plus "+5" stay within it and count as 5; one character
    // over the limit adds nothing to 2800.
    const std::wstring longest(kMaxHeightExpression, L'1');
    EXPECT_EQ(EvalHeightExpression(std::wstring(kMaxHeightExpression - 3, L' ') + L"+5"), 5);
    EXPECT_EQ(BranchHeight(2800, longest + L"1"), 2800);
}

struct Equipment {
    std::map<std::wstring, std::wstring> attributes;
    // A missing attribute reads as an empty string, so the port choice sees absent and empty
    // alike.
    std::wstring operator()(const std::wstring& id) const
    {
        const auto found = attributes.find(id);
        return found == attributes.end() ? std::wstring() : found->second;
    }
};

TEST(EquipmentPorts, ThePortOfTheRouteWinsElseSppxAndPortOne)
{
    // In a port value the second and third comma fields must match SER and PRD; the fifth is the
    // diameter and the sixth the offset to S401, so 600 and -100 give 500.
    struct Case {
        const char* what;
        Equipment equipment;
        int port, diameter, height;
    } const cases[] = {
        {"SPP1 names the route: its diameter, S401 + 150",
         {{{L"S401", L"600"}, {L"SPP1", L"x,SER,PRD,,25,+150"}, {L"SPPX", L"x,SER,PRD,,20,0"}}},
         1, 25, 750},
        {"SPP2 names it: the second port",
         {{{L"S401", L"600"}, {L"SPP1", L"x,OTHER,PRD,,32,0"}, {L"SPP2", L"x,SER,PRD,,40,-100"}}},
         2, 40, 500},
        {"no port names it: SPPX on port 1",
         {{{L"S401", L"600"}, {L"SPP1", L"x,OTHER,PRD,,32,0"}, {L"SPPX", L"x,SER,PRD,,20,0"}}},
         1, 20, 600},
        {"series compared with its case",
         {{{L"S401", L"600"}, {L"SPP1", L"x,ser,PRD,,32,0"}}}, 1, 50, 600},
        {"short value: the route's diameter, S401 itself",
         {{{L"S401", L"600"}, {L"SPP1", L"x,SER,PRD"}}}, 1, 50, 600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The last argument, 50, is the route's own diameter, which comes back when no matching
        // value supplies one.
        const EquipmentBranch branch =
            ChooseEquipmentBranch(2, c.equipment, L"SER", L"PRD", 50);
        EXPECT_EQ(branch.port, c.port);
        EXPECT_EQ(branch.diameter, c.diameter);
        EXPECT_EQ(branch.height, c.height);
    }
}

}  // namespace
}  // namespace tarvo::addin::autoroute
