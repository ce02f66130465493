// The composed annotation text: the items' chosen IDs in order, blank items skipped, the size's
// suffix unless it names its unit, empty separators filled with two spaces or nothing, and the
// text's distance from the route for single- and double-line pipes and ducts.
#include "AddIn/KxAinAnnotation/text/route_geometry.h"
#include "AddIn/KxAinAnnotation/text/text_composition.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace kxannotation;

// Builds the lists that items choose from: a % row opens a list, and the rows after it pair an ID
// with its shown text.
AttributeChoices Choices()
{
    return ChoicesFromRows({{L"%1"}, {L"S120", L"管径"}, {L"S403", L"材料"},
                            {L"%2"}, {L"S403", L"材料"}, {L"S501", L"系統"},
                            {L"%3"}, {L"S501", L"系統"}, {L"%4"}, {L"S403", L"材料"}},
                           false);
}

TEST(TextComposition, ItemsChooseTheirIdsInOrderSkippingBlankAndVanishedOnes)
{
    AnnotationSettings settings;
    // Items 1 and 3 match an entry, item 2 is blank, item 4 names a text that no list holds and
    // item 5 is empty, so two of the five remain.
    settings.items = {L"管径", L" ", L"系統", L"gone", L""};
    settings.separators = {L"-", L"/", L"+", L"*"};
    const std::vector<ChosenAttribute> chosen = ChosenAttributes(settings, Choices());
    ASSERT_EQ(chosen.size(), 2u);
    EXPECT_EQ(chosen[0].id, L"S120");
    EXPECT_EQ(chosen[0].separator, L"-");
    EXPECT_EQ(chosen[1].id, L"S501");
    // A separator belongs to the item's position, not to its rank among the chosen: 系統 comes
    // second here but keeps the third separator, while the / of blank item 2 is dropped.
    EXPECT_EQ(chosen[1].separator, L"+");
}

TEST(TextComposition, ValuesSuffixesAndSeparators)
{
    struct Case {
        std::vector<ChosenAttribute> chosen;
        std::wstring size;
        std::wstring suffix;
        bool noFiller;
        std::wstring text;
    };
    const std::vector<ChosenAttribute> sizeOnly = {{L"S120", L"-"}};
    const std::vector<ChosenAttribute> three = {{L"S120", L"-"}, {L"S403", L""}, {L"S501", L"x"}};
    // A size that already holds Φ, φ, ” or a straight quote takes no suffix, while a blank suffix
    // is still appended as a space. The filler stands only where a separator between two items is
    // empty.
    const Case cases[] = {
        {sizeOnly, L"50", L"A", false, L"50A"},
        {sizeOnly, L"50", L" ", false, L"50 "},
        {sizeOnly, L"50Φ", L"A", false, L"50Φ"},
        {sizeOnly, L"50φ", L"A", false, L"50φ"},
        {sizeOnly, L"2”", L"A", false, L"2”"},
        {sizeOnly, L"2\"", L"A", false, L"2\""},
        {{{L"B120", L""}}, L"50", L"A", false, L"50A"},
        // The last item's separator is never used; an empty one in between is two spaces.
        {three, L"50", L"A", false, L"50A-SGP  Supply"},
        {three, L"50", L"A", true, L"50A-SGPSupply"},
        {{}, L"50", L"A", false, L""},
    };
    const std::map<std::wstring, std::wstring> others = {{L"S403", L"SGP"}, {L"S501", L"Supply"}};
    for (const Case& c : cases) {
        // S120 and B120 both answer with the size, so the B120 case shows that the suffix goes
        // with either ID.
        const auto value = [&](const std::wstring& id) {
            if (id == L"S120" || id == L"B120")
                return c.size;
            const auto found = others.find(id);
            return found == others.end() ? std::wstring() : found->second;
        };
        EXPECT_EQ(ComposeString(c.chosen, value, c.suffix, c.noFiller), c.text);
    }
}

TEST(TextComposition, AnAbsentValueIsEmpty)
{
    // An empty value does not take its separator along: S403 gives nothing, yet its - is written.
    const auto none = [](const std::wstring&) { return std::wstring(); };
    EXPECT_EQ(ComposeString({{L"S403", L"-"}, {L"S501", L""}}, none, L"A", false), L"-");
}

TEST(RouteOffset, DistanceFromTheCentreLine)
{
    struct Case {
        OffsetInputs in;
        std::optional<double> offset;
    };
    // The gap is 50 * 0.5 = 25 in each case. The rectangular duct's size of 300 must not count,
    // whereas the round one adds half of it. The sums are exact in binary, so EXPECT_EQ works on
    // these doubles.
    const Case cases[] = {
        {{.routeKind = 1, .doubleLine = 0, .drawingScale = 50, .distance = 0.5}, 25.0},
        {{.routeKind = 2, .doubleLine = 0, .drawingScale = 50, .distance = 0.5}, 25.0},
        {{.routeKind = 1, .doubleLine = 1, .drawingScale = 50, .distance = 0.5,
          .outerDiameter = 60.5}, 30.25 + 25.0},
        {{.routeKind = 2, .doubleLine = 1, .rectangular = 1, .drawingScale = 50, .distance = 0.5,
          .size = 300}, 25.0},
        {{.routeKind = 2, .doubleLine = 1, .rectangular = 0, .drawingScale = 50, .distance = 0.5,
          .size = 300}, 150.0 + 25.0},
        {{.routeKind = 4, .doubleLine = 1, .drawingScale = 50, .distance = 0.5}, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RouteOffset(c.in), c.offset) << c.in.routeKind << " " << c.in.doubleLine;
}

}  // namespace
