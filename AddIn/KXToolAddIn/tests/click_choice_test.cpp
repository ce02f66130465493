// The palette and route command a single click starts, one case per row of the choice by route
// kind and attributes, and the connection point that names a part's route.
#include "AddIn/KXToolAddIn/click/click_choice.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using kxtool::ClickChoice;
using kxtool::ClickedBlock;

// A KX_ATTR record: the header element, then "ID|value|" elements.
host::StringList AttributeRecord(
    std::initializer_list<std::pair<const wchar_t*, const wchar_t*>> items)
{
    host::StringList record{L"1|PART|1|"};
    for (const auto& [id, value] : items)
        record.push_back(std::wstring(id) + L"|" + value + L"|0|0|0|1|");
    return record;
}

TEST(ClickChoiceTest, EachRouteKindAndItsAttributesChooseThePaletteAndTheCommand)
{
    struct Case {
        const char* name;
        ClickedBlock block;
        ClickChoice expected;
    } const cases[] = {
        {"pipe part",
         {0, AttributeRecord({{L"S501", L"P01"}})},
         {kxtool::kPipePaletteStart, L"KX_ROOT_PIPE"}},
        {"box part",
         {0, AttributeRecord({{L"S501", L"P01"}, {L"SM01", L"BOX-1"}})},
         {kxtool::kBoxPaletteStart, L"KX_ROOT_BOX"}},
        {"duct part",
         {0, AttributeRecord({{L"S501", L"A10"}})},
         {kxtool::kDuctPaletteStart, L"KX_ROOT_DUCT"}},
        {"wiring part", {0, AttributeRecord({{L"S501", L"E20"}})}, {nullptr, L"KX_ROOT_WIRING"}},
        {"other part", {0, AttributeRecord({{L"S501", L"K01"}})}, {}},
        {"part without use", {0, AttributeRecord({})}, {}},
        {"pipe", {1, AttributeRecord({})}, {kxtool::kPipePaletteStart, L"KX_ROOT_PIPE"}},
        {"pipe of use 9",
         {1, AttributeRecord({{L"$P02", L"9"}})},
         {kxtool::kPipePaletteStart, L"KX_ROOT_PIPE"}},
        {"conduit pipe",
         {1, AttributeRecord({{L"$P02", L"2"}})},
         {kxtool::kPipePaletteStart, L"KX_ROOT_KPIPE"}},
        {"conduit",
         {1, AttributeRecord({{L"$P02", L"3"}})},
         {kxtool::kPipePaletteStart, L"KX_ROOT_DENRO"}},
        {"wire pipe",
         {1, AttributeRecord({{L"$P02", L"4"}})},
         {kxtool::kPipePaletteStart, L"KX_ROOT_WPIPE"}},
        {"bus duct",
         {2, AttributeRecord({{L"$BD1", L"1"}})},
         {kxtool::kBusDuctPaletteStart, L"KX_ROOT_BUSDUCT"}},
        {"duct of $BD1 0",
         {2, AttributeRecord({{L"$BD1", L"0"}})},
         {kxtool::kDuctPaletteStart, L"KX_ROOT_DUCT"}},
        {"fabricated duct",
         {2, AttributeRecord({{L"$P0K", L"1"}})},
         {kxtool::kDuctPaletteStart, L"KX_ROOT_KATOU"}},
        {"wiring",
         {3, AttributeRecord({{L"$PEM", L"0"}})},
         {kxtool::kWirePaletteStart, L"KX_ROOT_WIRING"}},
        {"wiring to edit",
         {3, AttributeRecord({{L"$PEM", L"1"}})},
         {kxtool::kWirePaletteStart, L"", true}},
        {"rack", {4, AttributeRecord({})}, {kxtool::kRackPaletteStart, L"KX_ROOT_CRACK"}},
        {"rack in a section", {4, AttributeRecord({}), 0, true}, {kxtool::kRackPaletteStart, L""}},
        {"kind 5", {5, AttributeRecord({{L"S501", L"P01"}})}, {}},
        {"kind 6", {6, AttributeRecord({})}, {}},
        {"no kind", {-1, AttributeRecord({})}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ClickChoice chosen = kxtool::ChooseClick(c.block);
        EXPECT_EQ(chosen.paletteStart == nullptr ? "" : chosen.paletteStart,
                  std::string(c.expected.paletteStart == nullptr ? "" : c.expected.paletteStart));
        EXPECT_EQ(chosen.command, c.expected.command);
        EXPECT_EQ(chosen.routeEdit, c.expected.routeEdit);
    }
}

TEST(ClickChoiceTest, APartsNearestConnectionPointMayNameItsRoute)
{
    const auto part = [](const wchar_t* use, int point) {
        return ClickedBlock{0,
                            AttributeRecord({{L"S501", use},
                                             {L"SPP1", L"D,300"},
                                             {L"SPP2", L""},
                                             {L"SPPX", L"P,50"},
                                             {L"SPP3", L"PD"}}),
                            point};
    };
    struct Case {
        const char* name;
        ClickedBlock block;
        std::wstring command;
    } const cases[] = {
        {"pipe part at a duct point", part(L"P01", 1), L"KX_ROOT_DUCT"},
        {"duct part at a point of no route, SPPX", part(L"A10", 2), L"KX_ROOT_PIPE"},
        {"a field that is not exactly P or D", part(L"A10", 3), L"KX_ROOT_DUCT"},
        {"point not known", part(L"P01", 0), L"KX_ROOT_PIPE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(kxtool::ChooseClick(c.block).command, c.command);
    }
    // A box part never asks its connection points.
    ClickedBlock box = part(L"P01", 1);
    box.attributes.push_back(L"SM01|BOX-1|0|0|0|1|");
    EXPECT_EQ(kxtool::ChooseClick(box).command, L"KX_ROOT_BOX");
}

}  // namespace
