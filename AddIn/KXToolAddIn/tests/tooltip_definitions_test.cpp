// The dynamic tooltips' definitions and texts: a definition row's header, IDs and labels (an
// empty label takes the ID's title), the section chosen by route kind, shape and part type, and
// the "label：value" lines with the layer and coded values.
#include "AddIn/KXToolAddIn/tooltips/tooltip_definitions.h"

#include <gtest/gtest.h>

namespace {

using kxtool::TooltipEntity;

// The second field is the title used when a definition row gives an ID no label. K102 has no title
// here, so its row must bring its own label.
const kxtool::TableRows kTitles = {{L"S120", L"口径", L"0"}, {L"S016", L"形状", L"0"}};

kxtool::TooltipDefinitions Definitions()
{
    // A row is a keyword, a header, then pairs of ID and label. The keyword picks the section, and
    // NONE matches none of them.
    return kxtool::ParseTooltipDefinitions({{L"PIPE", L"配管", L"S120", L"", L"LAYER", L"画層"},
                                            {L"pipeP", L"配管部品", L"S120", L" 径 "},
                                            {L"KDUCT", L"角ダクト", L"S120", L"寸法"},
                                            {L"MDUCT", L"丸ダクト", L"S120", L"径"},
                                            {L"BDUCT", L"バスダクト"},
                                            {L"KIKI", L"機器", L"K102", L"口径", L"S016"},
                                            {L"NONE", L"passed over"}},
                                           kTitles);
}

TEST(TooltipDefinitionsTest, ARowGivesTheHeaderAnEmptyTextAndItsIdsWithLabelsOrTitles)
{
    const kxtool::TooltipDefinitions definitions = Definitions();
    // The empty string after the header becomes the blank line of the finished tooltip. S120 has
    // an empty label and takes its title; LAYER keeps the label from the row.
    EXPECT_EQ(definitions.sections[1],
              (host::StringList{L"配管", L"", L"S120", L"口径", L"LAYER", L"画層"}));
    EXPECT_EQ(definitions.sections[2], (host::StringList{L"配管部品", L"", L"S120", L"径"}))
        << "the keyword in any case, the label trimmed";
    // S016 ends its row with no label field after it, so the parser must not read past the end of
    // the row.
    EXPECT_EQ(definitions.sections[0],
              (host::StringList{L"機器", L"", L"K102", L"口径", L"S016", L"形状"}))
        << "an ID in the last field takes its title";
    // No row here fills section 11, and a section without a row stays empty.
    EXPECT_TRUE(definitions.sections[11].empty());
}

TEST(TooltipDefinitionsTest, TheEntitysSectionGivesItsLines)
{
    const kxtool::TooltipDefinitions definitions = Definitions();
    // Maps the code 50 of S120 to the text 50A. The cases show when it is used: an attribute with
    // 1 in its third field gives 50 as it stands, one with 9 gives 50A.
    const kxtool::TableRows parameterRows = {{L"S120", L"50", L"50A"}};
    kxtool::ParameterTexts parameters(parameterRows);
    const host::StringList pipe = {L"3|RT-P|1|", L"S120|50|1|0|99|1|"};
    // The entity holds its layer, the KX_LINK and KX_ATTR strings, and the part type. The link's
    // first field is the route kind: 1 takes a pipe section, where part type 1 gives PIPE and 2
    // gives pipeP; 2 takes a duct section, where S041 and $BD1 decide between the three shapes.
    struct Case {
        const char* name;
        TooltipEntity entity;
        // The header, the empty text and the lines are joined by line breaks, so the bus duct,
        // which has no IDs, ends in a single break. An attribute that is missing or has only three
        // fields keeps its label with nothing after it, while an entity without a section gives no
        // text at all.
        std::wstring text;
    } const cases[] = {
        {"a pipe segment",
         {L"_KX_配管", {L"1|配管|"}, pipe, 1},
         L"配管\n\n口径：50\n画層：_KX_配管"},
        {"a pipe part", {L"0", {L"1|配管|"}, pipe, 2}, L"配管部品\n\n径：50"},
        {"a coded value",
         {L"0", {L"1|配管|"}, {L"3|X|", L"S120|50|9|0|"}, 2},
         L"配管部品\n\n径：50A"},
        {"an entry of three fields",
         {L"0", {L"1|配管|"}, {L"3|X|", L"S120|50|1|"}, 2},
         L"配管部品\n\n径："},
        {"a missing attribute", {L"0", {L"1|配管|"}, {L"3|X|"}, 2}, L"配管部品\n\n径："},
        {"a duct of $BD1 0",
         {L"0", {L"2|"}, {L"3|X|", L"$BD1|0|1|0|", L"S120|300|1|0|"}, 1},
         L"角ダクト\n\n寸法：300"},
        {"a round duct",
         {L"0", {L"2|"}, {L"3|X|", L"S041|MARU|1|0|", L"S120|200|1|0|"}, 7},
         L"丸ダクト\n\n径：200"},
        {"a bus duct", {L"0", {L"2|"}, {L"3|X|", L"$BD1|1|1|0|"}, 1}, L"バスダクト\n"},
        {"a rack without a section", {L"0", {L"4|"}, pipe, 1}, L""},
        {"kind 7", {L"0", {L"7|"}, pipe, 1}, L""},
        {"no KX_ATTR", {L"0", {L"1|配管|"}, {}, 1}, L""},
        {"an empty KX_LINK", {L"0", {L""}, pipe, 1}, L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(kxtool::DynamicTooltipText(definitions, parameters, c.entity), c.text);
    }
}

}  // namespace
