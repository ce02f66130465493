// The size texts of both builds' size detail dialogs, the size lists' groups and the customer
// build's matching of a field's text, and the project-name rule.
#include "AddIn/WireBundle/common/files/size_lists.h"

#include <gtest/gtest.h>

namespace {

TEST(SizeLists, TheGeneralBuildComposesItsSizeText)
{
    struct Case {
        const char* what;
        const wchar_t *group, *size, *earth, *conduitGroup, *conduitSize, *freeText, *text;
    };
    // A \"-\" and an empty text differ for the earth: \"-\" leaves the blank before the conduit,
    // GS (PQ), while empty text gives GS(P). A conduit group of \"-\" also drops the conduit size
    // Q. Free text is joined with an x after the earth, as in GS ExT.
    const Case cases[] = {
        {"all chosen", L"G", L"S", L"E", L"P", L"Q", L"", L"GS E(PQ)"},
        {"earth none", L"G", L"S", L"-", L"P", L"Q", L"", L"GS (PQ)"},
        {"earth and conduit none", L"G", L"S", L"-", L"-", L"Q", L"", L"GS"},
        {"empty conduit texts", L"G", L"S", L"E", L"", L"", L"", L"GS E"},
        {"no earth", L"G", L"S", L"", L"P", L"", L"", L"GS(P)"},
        {"free text", L"G", L"S", L"E", L"-", L"", L"T", L"GS ExT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(wirebundle::GeneralSizeText(c.group, c.size, c.earth, c.conduitGroup,
                                              c.conduitSize, c.freeText),
                  c.text);
    }
    EXPECT_EQ(wirebundle::CustomerSizeText(L"IV", L"2.0", L"E1.6"), L"IV2.0 E1.6");
    // In the customer build \"-\" and an empty earth give the same text, with no blank at the end.
    EXPECT_EQ(wirebundle::CustomerSizeText(L"IV", L"2.0", L"-"), L"IV2.0");
    EXPECT_EQ(wirebundle::CustomerSizeText(L"IV", L"2.0", L""), L"IV2.0");
}

TEST(SizeLists, GroupsStandTogetherAndOfferAllTheirSizes)
{
    const std::vector<host::StringList> rows = {
        {L"A", L"1"}, {L"A", L"2"}, {L"B", L"3"}, {L"A", L"4"}, {L"C"}};
    // Only neighbouring rows are merged, so A appears again after B.
    EXPECT_EQ(wirebundle::SizeGroups(rows), (host::StringList{L"A", L"B", L"A", L"C"}));
    // The sizes are gathered from the whole list, so either entry A offers 4 as well, although
    // that row stands apart from the others.
    EXPECT_EQ(wirebundle::SizesOfGroup(rows, L"A"), (host::StringList{L"1", L"2", L"4"}));
    EXPECT_TRUE(wirebundle::SizesOfGroup(rows, L"C").empty()) << "one field: no size";
}

TEST(SizeLists, AFieldsTextSelectsTheLongestMatchesFromTheLeft)
{
    const std::vector<host::StringList> rows = {
        {L"G", L"1.6"}, {L"G", L"2.0"}, {L"GX", L"5.5sq"}, {L"GX", L"8sq"}};
    const host::StringList earths = {L"-", L"E1.6", L"E2.0"};
    struct Case {
        const char* what;
        const wchar_t* text;
        // An empty optional means that nothing matched, which is different from index 0, the first
        // entry.
        std::optional<std::size_t> group, size, earth;
    };
    // Indexes count groups and sizes within a group, not rows: GX8sq stands in row 3 but gives
    // group 1 and size 1. With GX9sq the group still matches; the unknown rest leaves size and
    // earth empty.
    const Case cases[] = {
        {"the longer group wins", L"GX8sq E2.0", 1, 1, 2},
        {"the shorter group", L"G2.0 E1.6", 0, 1, 1},
        {"an unknown size keeps the group", L"GX9sq", 1, std::nullopt, std::nullopt},
        {"nothing known", L"VVF", std::nullopt, std::nullopt, std::nullopt},
        {"empty", L"", std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto selection = wirebundle::MatchSizeText(c.text, rows, earths);
        EXPECT_EQ(selection.group, c.group);
        EXPECT_EQ(selection.size, c.size);
        EXPECT_EQ(selection.earth, c.earth);
    }
}

TEST(SizeLists, AProjectNameIsOnePathComponent)
{
    // The name becomes a file name in the project folder. Separators would lead into another
    // folder, and the two dot names stand for the folder itself and its parent.
    for (const wchar_t* bad : {L"", L".", L"..", L"a\\b", L"a/b"})
        EXPECT_FALSE(wirebundle::ProjectNameValid(bad)) << host::ToUtf8(bad);
    // Dots inside a name, blanks and Japanese characters are allowed; only a name made of one or
    // two dots alone is refused above.
    for (const wchar_t* good : {L"demo", L"a.b.c", L"現場 1"})
        EXPECT_TRUE(wirebundle::ProjectNameValid(good)) << host::ToUtf8(good);
}

}  // namespace
