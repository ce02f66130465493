// The riser-note placement state: the settings of [竪管注記] as read and written, the refusal of
// values that would break the file's lines, and the risers kept and ordered for one note.
#include "tarvo/app/tests/route_drawing_fixture.h"

#include "tarvo/common/annotation_settings.h"
#include "tarvo/annotation/riser_note_command.h"
#include "tarvo/annotation/riser_note_dialogs.h"
#include "tarvo/annotation/riser_note_placement.h"
#include "tarvo/annotation/riser_note_state.h"

#include "kxcomn/data/part_blocks.h"

#include "host/db/entities/block_reference.h"
#include "host/db/open.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

class RiserNoteStateTest : public RouteDrawingTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(RouteDrawingTest::SetUp());
        UseSettingsText("");
    }
    void WriteConfig(const std::string& section)
    {
        // The whole file is replaced, so a key that is not passed is absent and reads as its
        // default.
        WriteBytes(SystemDir() / "KxConfig.ini", "[竪管注記]\r\n" + section);
    }
    std::string Config() { return ReadBytes(SystemDir() / "KxConfig.ini"); }
    host::ObjectId Riser(host::Point3d at)
    {
        // The number goes up with each riser, so every one gets a block name of its own: RBS-1,
        // RBS-2 and so on.
        kxcomn_test::PartSpec spec{.name = L"RBS-" + std::to_wstring(++m_count), .at = at};
        spec.connectMarks = {{0, 0, 0}, {0, 0, 100}};
        spec.linkKind = 1;
        return builder->Place(spec);
    }

private:
    int m_count = 0;
};

TEST_F(RiserNoteStateTest, SettingsReadTheirDefaultsAndAStoredFiveReadsAsOnAndIsSavedAsOne)
{
    WriteConfig("矢印線有=5\r\n表記長さ=20\r\n");
    RiserNote_LoadSettings(true);
    // A reference into the shared state, not a copy.
    const RiserNoteSettings& s = RiserNote_State().settings;
    // The stored 5 is kept as read. It becomes 1 only when written, which is why the unchanged 5
    // is passed back to the setter below.
    EXPECT_EQ(s.arrowLineOn, 5);
    EXPECT_DOUBLE_EQ(s.notationLength, 20.0);
    EXPECT_DOUBLE_EQ(s.textSize, 2.5);
    EXPECT_DOUBLE_EQ(s.correctionAngle, 60.0);
    EXPECT_DOUBLE_EQ(s.routePitch, 5.0);
    EXPECT_EQ(s.routeSignOn, 1);
    EXPECT_EQ(s.menuStyle, 2);
    EXPECT_EQ(s.drawSize, 1);
    ASSERT_EQ(RiserNote_SetLayoutSettings(3.0, 0.7, 45.0, 18.0, 5.0, s.arrowLineOn, 2.0), 0);
    const std::string written = Config();
    EXPECT_NE(written.find("矢印線有=1"), std::string::npos) << written;
    EXPECT_NE(written.find("文字サイズ=3.0"), std::string::npos) << written;
    EXPECT_NE(written.find("補正角度=45.0"), std::string::npos) << written;
}

TEST_F(RiserNoteStateTest, TextSizeAndGapFollowTheScaleAndAreNeitherReadNorWritten)
{
    WriteConfig("文字サイズ=4\r\n");
    RiserNote_State().sizeByScale = true;
    // 1.25 is neither the default 2.5 nor the 4 in the file, so reading either of them would show.
    RiserNote_State().settings.textSize = 1.25;
    RiserNote_LoadSettings(false);
    EXPECT_DOUBLE_EQ(RiserNote_State().settings.textSize, 1.25);
    // Both 9.0 values must be dropped while sizing by scale is on: the state keeps 1.25 and the
    // file keeps its line with 4.
    ASSERT_EQ(RiserNote_SetLayoutSettings(9.0, 9.0, 30.0, 18.0, 5.0, 0, 0.0), 0);
    EXPECT_DOUBLE_EQ(RiserNote_State().settings.textSize, 1.25);
    EXPECT_NE(Config().find("文字サイズ=4\r\n"), std::string::npos) << Config();
}

TEST_F(RiserNoteStateTest, AValueWithALineBreakIsRefusedAndNothingIsWritten)
{
    WriteConfig("SIZEPREFIXSTR=A\r\n");
    const std::string before = Config();
    // A line feed followed by a key, a lone carriage return, and a break right at the start. If
    // written, the first would add a STYLE line of its own to the section.
    for (const wchar_t* prefix : {L"A\nSTYLE=9", L"B\r", L"\r\nDROWSIZE=0"}) {
        // The length names the case, since the text itself would break the trace line: 9, 2 and
        // 12.
        SCOPED_TRACE(std::to_string(std::wstring(prefix).size()));
        EXPECT_EQ(RiserNote_SetMenuSettings(3, 0, prefix), -1);
        EXPECT_EQ(Config(), before);
        // The style passed was 3, so a 2 here shows that the refusal comes before any setting is
        // changed.
        EXPECT_EQ(RiserNote_State().settings.menuStyle, 2);
    }
    EXPECT_EQ(RiserNote_SetMenuSettings(3, 0, L"Φ"), 0);
    // Loading again makes the checks below test what went to the file, the non-ASCII prefix
    // included.
    RiserNote_LoadSettings(true);
    EXPECT_EQ(RiserNote_State().settings.menuStyle, 3);
    EXPECT_EQ(RiserNote_State().settings.drawSize, 0);
    EXPECT_EQ(RiserNote_State().settings.sizePrefix, L"Φ");
}

TEST_F(RiserNoteStateTest, RisersAreKeptOnceOrderedAndTheBaseRiserFound)
{
    struct Case {
        const char* name;
        std::vector<host::Point3d> at;  // one riser each
        // An index may appear twice, which stands for the same riser selected twice.
        std::vector<int> picks;         // indexes of at, as selected
        std::vector<int> order;         // indexes of at, in note order
        int vertical;
        // The place of the base riser in the list after sorting.
        int baseIndex;
    };
    const Case cases[] = {
        {"one riser", {{10, 10, 0}}, {0}, {0}, 0, 0},
        {"a vertical pair puts the upper first", {{0, 0, 0}, {0, 800, 0}}, {0, 1}, {1, 0}, 1, 0},
        {"a row goes left to right with the leftmost as base",
         {{1000, 0, 0}, {0, 0, 0}, {500, 0, 0}}, {0, 1, 2}, {1, 2, 0}, 0, 0},
        {"the same riser twice and one 0.5 off count once",
         {{0, 0, 0}, {0, 0.5, 0}, {300, 0, 0}}, {0, 0, 1, 2}, {0, 2}, 0, 0},
        {"a riser standing 1.5 off is a riser of its own",
         {{0, 0, 0}, {1.5, 0, 0}}, {0, 1}, {0, 1}, 0, 0},
    };
    // Risers of earlier cases stay in the drawing, but only the ids in selected are handed over,
    // so they do not affect later cases.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<host::ObjectId> placed;
        for (const host::Point3d& at : c.at)
            placed.push_back(Riser(at));
        std::vector<host::ObjectId> selected;
        for (const int i : c.picks)
            selected.push_back(placed[static_cast<std::size_t>(i)]);
        // The order of these calls matters. This one fills state.risers, the next brings the base
        // riser to the front, where it is picked up, and the sort then sets the arrangement and
        // the base index. For the row at x = 1000, 0 and 500 the result is the order 1, 2, 0.
        RiserNote_KeepDistinctRisers(selected);
        RiserNote_MoveBaseRiserFirst();
        RiserNoteState& state = RiserNote_State();
        // Taken before the sort, which may move the riser away from the front.
        state.baseRiser = state.risers.front();
        RiserNote_SortRisers();
        std::vector<host::ObjectId> expected;
        for (const int i : c.order)
            expected.push_back(placed[static_cast<std::size_t>(i)]);
        EXPECT_EQ(state.risers, expected);
        EXPECT_EQ(state.riserCount, static_cast<int>(expected.size()));
        EXPECT_EQ(state.verticalArrangement, c.vertical);
        EXPECT_EQ(state.baseIndex, c.baseIndex);
    }
}

TEST_F(RiserNoteStateTest, APositionNeedsABlockReference)
{
    // A value that no riser has, so that a write on the failing path would be seen.
    host::Point3d at(7, 7, 7);
    EXPECT_EQ(RiserNote_GetRiserPosition(host::ObjectId{}, at), -1);
    EXPECT_EQ(at.DistanceTo(host::Point3d(7, 7, 7)), 0.0) << "untouched";
    EXPECT_EQ(RiserNote_GetRiserPosition(Riser({40, 50, 0}), at), 0);
    EXPECT_EQ(at.DistanceTo(host::Point3d(40, 50, 0)), 0.0);
}

TEST(RiserStyleCodeTest, TheDetailDialogsFirstStyleIsCodeTwo)
{
    struct Case {
        int index, code;
    };
    for (const Case c : {Case{0, 2}, Case{1, 1}, Case{2, 3}}) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(RiserStyleCodeOfIndex(c.index), c.code);
        EXPECT_EQ(RiserStyleIndexOfCode(c.code), c.index);
    }
    // So the way back is not exact: 7 gives index 2, and index 2 gives code 3.
    EXPECT_EQ(RiserStyleIndexOfCode(7), 2) << "any other code shows as the third";
}

TEST_F(RiserNoteStateTest, TextSizeByScaleTakesTheBandOfTheDrawingScale)
{
    // Bands 1, 20, 30, 50, 100 and 200: 1:150 lies in the 100-200 band (index 4).
    AutoAnnoSettings& anno = AutoAnno_Settings();
    // Each height occurs once over both tables, so a wrong band or a wrong kind gives a wrong
    // number. The gap is one value per kind, whatever the band.
    anno.pipe.textHeights = {1.1, 1.2, 1.3, 1.4, 1.5, 1.6};
    anno.pipe.routeDistance = 0.7;
    anno.duct.NoteTextHeight = {2.1, 2.2, 2.3, 2.4, 2.5, 2.6};
    anno.duct.NoteSpacing = 0.9;
    struct Case {
        double scale;
        int kind;
        double textSize;
        double textGap;
    };
    // A band includes its lower limit: 100 already takes index 4 and gives 1.5, while 99.9 still
    // takes index 3 and gives 1.4. From 200 on the last entry applies.
    const Case cases[] = {{150, kRiserPipe, 1.5, 0.7},      {150, kRiserRectDuct, 2.5, 0.9},
                          {100, kRiserPipe, 1.5, 0.7},      {99.9, kRiserPipe, 1.4, 0.7},
                          {200, kRiserRectDuct, 2.6, 0.9}, {1, kRiserPipe, 1.1, 0.7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.scale << " kind " << c.kind);
        KxComn_SetScale(c.scale);
        // A state of its own, so the shared one keeps its text size.
        RiserNoteState state;
        state.kind = c.kind;
        RiserNote_TakeScaledTextSize(state);
        EXPECT_DOUBLE_EQ(state.settings.textSize, c.textSize);
        EXPECT_DOUBLE_EQ(state.settings.textGap, c.textGap);
    }
    // The scale and the automatic note settings are shared beyond this test, so both are put back.
    // The checks above are EXPECTs, so a failed one still gets here.
    KxComn_SetScale(100);
    ResetAutoAnnoSettings();
}

}  // namespace
}  // namespace tarvo::testing
