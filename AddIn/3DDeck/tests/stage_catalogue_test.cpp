// The stage dialogs' member lists: a catalogue's entries in their order numbers' order, only
// those the support template has a style of; and the section size a column or beam name gives.
#include "AddIn/3DDeck/catalogue/stage_members.h"
#include "AddIn/3DDeck/settings/stage_catalogues.h"
#include "AddIn/3DDeck/settings/stage_settings.h"
#include "AddIn/Steel3D/tests/steel_test_support.h"

#include "host/base/paths.h"
#include "host/base/text.h"

#include <gtest/gtest.h>

namespace {

using steel3d::test::SteelTest;

// The catalogues, the stage settings and the steel state are global, so the stage parts are reset
// before and after each test. The base class is set up first because the catalogue folder lies
// inside the folder it provides, and it is torn down last.
class StageMemberListTest : public SteelTest {
protected:
    void SetUp() override
    {
        SteelTest::SetUp();
        deck::ResetStageCatalogues();
        deck::ResetStageSettings();
        steel3d::Steel3D_State().catalogueFolder = Text(Folder() / "鋼材");
    }
    void TearDown() override
    {
        deck::ResetStageCatalogues();
        deck::ResetStageSettings();
        SteelTest::TearDown();
    }
};

TEST_F(StageMemberListTest, OffersTheStyledEntriesInTheirOrderNumbersOrder)
{
    const host::StringList allStyles = {L"A", L"B", L"C", L"D"};
    struct Case {
        const char* what;
        const wchar_t* kind;
        const wchar_t* file;
        host::StringList styles;
        host::StringList offered;
    };
    // The order number gives an entry's place and not its file position: C|3, A|1, B|2 is offered
    // as A, B, C. A number already taken drops the later entry, so A|1, B|1, C|2 gives A, C, and a
    // 9 among three entries is dropped without leaving a gap. The end mark counts in lower case
    // too, which is why D|3 after it is missing.
    const Case cases[] = {
        {"numbers 3, 1, 2", L"Ｈ形鋼", L"C|3\r\nA|1\r\nB|2\r\n", allStyles, {L"A", L"B", L"C"}},
        {"two numbered 1 keep the first", L"Ｃ形鋼", L"A|1\r\nB|1\r\nC|2\r\n", allStyles,
         {L"A", L"C"}},
        {"9 of three left out", L"Ｈ形鋼", L"A|1\r\nB|9\r\nC|2\r\n", allStyles, {L"A", L"C"}},
        {"# skipped, END ends", L"Ｈ形鋼", L"# B|1\r\nA|1\r\nC|2\r\nend\r\nD|3\r\n", allStyles,
         {L"A", L"C"}},
        // Each line gives its own name and number; the empty field after "A|1|" is ignored.
        {"a line ending in | keeps the later entries", L"Ｈ形鋼", L"A|1|\r\nB|2\r\nC|3\r\n",
         allStyles, {L"A", L"B", L"C"}},
        {"an entry without a template style is not offered", L"Ｈ形鋼",
         L"A|1\r\nB|2\r\nC|3\r\n", {L"C", L"A"}, {L"A", L"C"}},
        {"styles compare case included", L"Ｃ形鋼", L"a|1\r\nB|2\r\n", {L"A", L"B"}, {L"B"}},
        {"round bar is no frame kind", L"丸鋼", L"A|1\r\n", allStyles, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Resetting for every case keeps entries loaded by an earlier one out of the result, since
        // several cases write the same kind's file.
        deck::ResetStageCatalogues();
        const std::wstring kind = c.kind;
        // A kind's catalogue is looked up as a folder and a file that both carry the kind's name,
        // so the two parts of the path must change together.
        WriteFile(Folder() / "鋼材" / host::ToPath(kind) / host::ToPath(kind + L".odr"), c.file);
        // The styles are in place before loading and asking, because the offer is the catalogue
        // cut down to these names.
        steel3d::Steel3D_State().memberStyles = c.styles;
        deck::LoadStageCatalogues();
        EXPECT_EQ(deck::OfferedStageMembers(kind), c.offered);
    }
}

TEST_F(StageMemberListTest, ANameRepeatedInTheCatalogueIsOfferedOnce)
{
    WriteFile(Folder() / "鋼材" / "Ｈ形鋼" / "Ｈ形鋼.odr", L"A|1\r\nA|2\r\nB|3\r\n");
    // A is doubled on both sides here, in the catalogue and in the styles, and must still come out
    // once.
    steel3d::Steel3D_State().memberStyles = {L"A", L"B", L"A"};
    deck::LoadStageCatalogues();
    EXPECT_EQ(deck::OfferedStageMembers(L"Ｈ形鋼"), (host::StringList{L"A", L"B"}));
}

TEST_F(StageMemberListTest, SectionSizesComeFromTheNameOrStayWhenItGivesNone)
{
    struct Case {
        const wchar_t* name;
        int result;
        double h;
        double b;
    };
    // The height is the number before the first x, and the width needs a second x behind it. So
    // H-200x100 gives 200 but falls back to a width of 50, and H-200 falls back to 100 and 50
    // altogether. A height of 0 or a width of 0.5 gives -1 and writes neither size, even where the
    // other number is good.
    const Case cases[] = {
        {L"H-200x100x5.5x8", 0, 200, 100}, {L"H200x100x5.5x8", 0, 200, 100},
        {L"H-200x100", 0, 200, 50},        {L"C-125x65x6x8", 0, 125, 65},
        {L"H-200", 0, 100, 50},            {L"Hx100x5", 0, 100, 50},  // "x" too early
        {L"H-0x100x5x7", -1, 7, 3},        {L"H-200x0.5x9", -1, 7, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.name));
        for (const deck::StageMember which : {deck::StageMember::column, deck::StageMember::beam}) {
            deck::StageSettings& s = deck::Stage();
            s = deck::StageSettings{};
            // 7 and 3 match none of the sizes in the names nor the fallbacks of 100 and 50, so
            // finding them afterwards proves that nothing was written.
            s.columnSectionH = s.beamSectionH = 7;
            s.columnSectionB = s.beamSectionB = 3;
            (which == deck::StageMember::column ? s.columnMember : s.beamMember) = c.name;
            EXPECT_EQ(deck::ParseMemberSection(which), c.result);
            const bool column = which == deck::StageMember::column;
            EXPECT_EQ(column ? s.columnSectionH : s.beamSectionH, c.h);
            EXPECT_EQ(column ? s.columnSectionB : s.beamSectionB, c.b);
            // The other member's sizes are never touched.
            EXPECT_EQ(column ? s.beamSectionH : s.columnSectionH, 7);
        }
    }
}

}  // namespace
