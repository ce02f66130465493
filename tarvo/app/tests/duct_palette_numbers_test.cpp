// The duct palette's number texts and its attribute-title table.
#include "tarvo/duct/palette/duct_view_numbers.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "tarvo_fixture.h"

#include "host/base/encoding.h"

namespace tarvo::testing {
namespace {

TEST(DuctViewFormatNumber, RoundsOrCutsAndKeepsSignificantDecimals)
{
    struct Case {
        double value;
        unsigned decimals;
        bool round;
        const wchar_t* expected;
    };
    const Case cases[] = {
        {2.5, 0, true, L"3"},     {2.5, 0, false, L"2"},   // half away from zero, or cut
        {-2.5, 0, true, L"-3"},   {-2.5, 0, false, L"-2"},
        {1234.5678, 2, false, L"1234.57"},                 // rounded by the printing
        {1.26, 1, false, L"1.3"}, {-1.26, 1, false, L"-1.26"},  // the minus counts as a digit
        {100.0, 3, false, L"100"},                         // trailing zeros dropped
        {1.0 / 3.0, 20, false, L"0.333333333333333"},      // 16 and more: 15 digits
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.expected));
        EXPECT_EQ(DuctView_FormatNumber(c.value, c.decimals, c.round), c.expected);
    }
}

TEST(DuctViewFormatDecimals, ShowsSmallValuesByTheirDigitsAndCutsTheRest)
{
    struct Case {
        double value;
        int decimals;
        const wchar_t* expected;
    };
    const Case cases[] = {
        {2500.0, 8, L"2500"},
        {2500.5, 8, L"2500.5"},
        {0.0005, 8, L"0.0005"},      // a small value: only its significant decimals
        {-0.0005, 8, L"-0.0005"},
        {0.0012, 8, L"0.0012"},      // not small
        {1234.56789, 2, L"1234.56"},  // cut, not rounded
        {0.0, 8, L"0"},
        // Small, no digit within two decimals: the digits "0" end in one zero, so one of the two
        // decimals shows.
        {0.001, 2, L"0.0"},
        {0.0005, 4, L"0.0005"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.expected));
        EXPECT_EQ(DuctView_FormatDecimals(c.value, c.decimals), c.expected);
    }
}

class AttributeTitlesTest : public TarvoTest {
protected:
    void UseTitles(const std::wstring& text)
    {
        UseSettingsText("");
        WriteBytes(Installation() / "Parts" / "属性IDタイトル.csv",
                   host::Encode(text, host::TextEncoding::Cp932).value());
    }
    static std::wstring Title(const std::wstring& id)
    {
        std::wstring title = L"stale";
        DuctView_LookupAttributeTitle(id, title);
        return title;
    }
};

TEST_F(AttributeTitlesTest, TheTableIsReadAsTriplesOfFieldsWhateverTheLines)
{
    // The second line is short: every later triple shifts by one field.
    UseTitles(L"# ID|title|flag\r\nS120|口径|1\r\nS121|幅\r\nS122|高さ|1\r\nS401|取付高さ|1\r\n"
              L"END\r\nS999|never|1\r\n");
    DuctView_LoadAttributeTitles();
    struct Case {
        const wchar_t* id;
        const wchar_t* title;
    };
    const Case cases[] = {
        {L"S120", L"口径"},
        {L"s120", L"口径"},     // IDs compare without case
        {L"S121", L"幅"},
        {L"S122", L"S122"},     // became a title field: no title of its own
        {L"高さ", L"1"},        // the shifted triple: 高さ is an ID now, "1" its title
        {L"取付高さ", L"1"},
        {L"S999", L"S999"},     // after END
        {L"UNKNOWN", L"UNKNOWN"},  // an unknown ID looks up to itself
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.id));
        EXPECT_EQ(Title(c.id), c.title);
    }
    EXPECT_EQ(duct::DuctPaletteGlobals().titleIds,
              (std::vector<std::wstring>{L"S120", L"S121", L"高さ", L"取付高さ"}));
    EXPECT_EQ(duct::DuctPaletteGlobals().titleFlags.size(), 3u);
}

TEST_F(AttributeTitlesTest, TheBundledTableGivesEveryIdItsTitle)
{
    // The fixture installs the sample data's table: its rows end with "|", so each row is one
    // triple and no title shifts.
    UseSettingsText("");
    DuctView_LoadAttributeTitles();
    EXPECT_EQ(Title(L"S401"), L"取付高さ");
    EXPECT_EQ(Title(L"S120"), L"口径");
    EXPECT_EQ(duct::DuctPaletteGlobals().titleIds.size(),
              duct::DuctPaletteGlobals().titles.size());
}

TEST_F(AttributeTitlesTest, TheTableIsReadOnceAndAMissingFileIsTriedAgain)
{
    UseSettingsText("");
    fs::remove(Installation() / "Parts" / "属性IDタイトル.csv");
    DuctView_LoadAttributeTitles();
    EXPECT_EQ(Title(L"S120"), L"S120");
    UseTitles(L"S120|口径|1\r\n");
    DuctView_LoadAttributeTitles();
    EXPECT_EQ(Title(L"S120"), L"口径");
    UseTitles(L"S120|changed|1\r\n");
    DuctView_LoadAttributeTitles();
    EXPECT_EQ(Title(L"S120"), L"口径") << "a later change of the file is not seen";
}

}  // namespace
}  // namespace tarvo::testing
