// The size composer's text and lists: how the five choices and the count make one size text, and
// which wire kinds and sizes the kind folder's tables offer.
#include "AddIn/WireMark/composer/size_text.h"

#include "AddIn/WireMark/tests/wire_mark_fixture.h"

namespace {

using wiremark::SizeChoices;
namespace fs = std::filesystem;

TEST(ComposeSizeText, JoinsTheChoicesWithEarthRacewayAndCount)
{
    struct Case {
        const char* sentence;
        SizeChoices choices;
        const wchar_t* expected;
    };
    // Each row lists wire kind, wire size, earth, raceway kind, raceway size and count. The blank
    // stands before the earth, or before the parenthesis when there is no earth: K, S, E, R, Z, N
    // makes "KS E(RZ)xN", while "-" as earth and no count makes "KS (RZ)".
    const Case cases[] = {
        {"no earth, no raceway, no count", {L"K", L"S", L"-", L"-", L"", L""}, L"KS"},
        {"a raceway in parentheses after a blank", {L"K", L"S", L"-", L"R", L"Z", L""}, L"KS (RZ)"},
        {"earth and count, no blank before the parenthesis",
         {L"K", L"S", L"E", L"R", L"Z", L"N"},
         L"KS E(RZ)xN"},
        {"an empty earth adds no blank", {L"K", L"S", L"", L"-", L"", L"2"}, L"KSx2"},
        {"an empty raceway kind and size add no parentheses",
         {L"K", L"S", L"E", L"", L"", L""},
         L"KS E"},
        {"a raceway size without its kind is still bracketed",
         {L"K", L"S", L"-", L"", L"Z", L""},
         L"KS (Z)"},
    };
    for (const Case& c : cases) {
        // Names the row in a failure message, since the loop shares one check.
        SCOPED_TRACE(c.sentence);
        EXPECT_EQ(wiremark::ComposeSizeText(c.choices), c.expected);
    }
}

TEST(DistinctKinds, ListsAdjacentRepeatsOnceAndSeparatedRepeatsAgain)
{
    const std::vector<host::StringList> rows = {
        {L"IV", L"1.6"}, {L"IV", L"2.0"}, {L"VVF", L"1.6-2C"}, {L"IV", L"5.5"}};
    // A kind is compared with the one just before it, so the four rows IV, IV, VVF, IV shrink to
    // three entries.
    EXPECT_EQ(wiremark::DistinctKinds(rows), (host::StringList{L"IV", L"VVF", L"IV"}));
    EXPECT_EQ(wiremark::SizesOfKind(rows, L"IV"), (host::StringList{L"1.6", L"2.0", L"5.5"}));
    // The plain first column keeps every repeat.
    EXPECT_EQ(wiremark::FirstColumn(rows), (host::StringList{L"IV", L"IV", L"VVF", L"IV"}));
}

class KindTableTest : public wiremark_test::WireMarkFixture {};

TEST_F(KindTableTest, ReadsAFolderTableAndSaysWhenItIsMissing)
{
    const auto folder = Folder() / "kind";
    fs::create_directories(folder);
    // Rows need no closing bar. The earth table is not written, which the last check relies on.
    WriteBytes(folder / host::ToPath(wiremark::kWireSizeTable), "IV|1.6\nIV|2.0\nCV|8\n");
    const auto rows = wiremark::ReadKindTable(host::PathToText(folder), wiremark::kWireSizeTable);
    ASSERT_TRUE(rows.has_value());
    EXPECT_EQ(wiremark::DistinctKinds(*rows), (host::StringList{L"IV", L"CV"}));
    // A missing table comes back as an optional without a value, not as an empty row list.
    EXPECT_FALSE(
        wiremark::ReadKindTable(host::PathToText(folder), wiremark::kEarthSizeTable).has_value());
}

}  // namespace
