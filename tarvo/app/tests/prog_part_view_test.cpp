// One view of a program part drawn into its definition: the folded views and their record, the
// half turn of views 21 and 22, the parameters handed to the generator, the single-line switch
// and the single-line symbol, and the texts written back.
#include "tarvo/pipe/common/prog_part_view.h"

#include "prog_part_fixture.h"
#include "tarvo/pipe/common/prog_parts_record.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/layer_names.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tarvo::testing {
namespace {

// Draws with the fake generator straight through the view drawing. A test can then check three
// things separately: what the generator was handed (the log), what reached the definition (Drawn),
// and what was written back to the texts and to the definition's record.
class ProgPartView : public SymbolBlockTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(SymbolBlockTest::SetUp());
        FakeLog() = {};
    }

    // Returns the status instead of checking it, since some tests expect -1. It draws into the
    // current definition, so a test that wants an empty one calls NewBlock first.
    int Draw(host::StringList& texts, int view, bool doubleLine)
    {
        int status = 0;
        DrawInto([&](host::BlockRecord& r) {
            status = KxceComn_DrawProgPartView(r, &FakeElbow, texts, 7, view, doubleLine, true);
        });
        return status;
    }

    // A definition without a record gives an empty list, so a comparison with the texts fails
    // plainly instead of reading an empty optional.
    host::StringList Recorded()
    {
        return hostutil::XDataStrings(m_block, kKxProgParts).value_or(host::StringList{});
    }

    static constexpr wchar_t kKxProgParts[] = L"KX_PROG_PARTS";
};

TEST_F(ProgPartView, ADoubleLineCallIsDrawnAsGeneratedInItsFoldedView)
{
    struct Case {
        const char* name;
        int view;
        std::uint32_t drawnView;
        const wchar_t* recordedView;
        double turn;  // 1 as generated, -1 turned half a turn about the origin
    };
    // Views 9 and 12 fold down by six and record the folded number. Views 21 and 22 keep their own
    // number, since a recorded 4 or 3 would no longer tell that the drawing is turned.
    const Case cases[] = {
        {"a view of its own is drawn as it is", 3, 3, L"VsNo:3", 1},
        {"view 9 folds to 3 and records it", 9, 3, L"VsNo:3", 1},
        {"view 12 folds to 6", 12, 6, L"VsNo:6", 1},
        {"view 21 draws view 4 turned and keeps its view element", 21, 4, L"VsNo:21", -1},
        {"view 22 draws view 3 turned", 22, 3, L"VsNo:22", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewBlock();
        host::StringList texts = ElbowTexts(200, 300, c.view);
        ASSERT_EQ(Draw(texts, c.view, true), 0);
        EXPECT_EQ(FakeLog().view, c.drawnView);
        EXPECT_EQ(texts[8], c.recordedView);
        EXPECT_EQ(Recorded(), texts);
        const auto drawn = Drawn();
        const auto arcs = OfKind(drawn, DrawnEntity::Kind::Arc);
        ASSERT_EQ(arcs.size(), 1u);
        EXPECT_NEAR(arcs[0].radius, 100.0, 1e-9);  // the bend radius is the generator's
        // The fake's line from (150,10) to (150,60) is expected from (-150,-10) to (-150,-60) when
        // turned. The arc check above cannot see the turn, as the radius is the same either way.
        EXPECT_TRUE(HasLine(drawn, 150 * c.turn, 10 * c.turn, 150 * c.turn, 60 * c.turn));
        EXPECT_TRUE(HasLine(drawn, 10 * c.turn, 150 * c.turn, 60 * c.turn, 150 * c.turn));
        EXPECT_EQ(OnLayer(KXCONECT_LAYER).size(), 2u);
    }
}

TEST_F(ProgPartView, TheGeneratorGetsTheRecordsNumbersWithDiametersClearOfTheRadius)
{
    // D1 equals the bend radius of 300 and is handed on as 300.000000001. D2 is 250, already
    // differs from the radius, and must arrive unchanged, as must the radius itself.
    host::StringList texts = ElbowTexts(300, 300, 1);
    texts[1] = L"D2:250.000000";
    ASSERT_EQ(Draw(texts, 1, true), 0);
    EXPECT_EQ(FakeLog().record[0], 300.0 + 1e-9);
    // Makes sure that the small addition is not lost to rounding at this size; otherwise the line
    // above would also accept a plain 300.
    EXPECT_NE(FakeLog().record[0], 300.0);
    EXPECT_EQ(FakeLog().record[1], 250.0);
    EXPECT_EQ(FakeLog().record[5], 300.0);
    EXPECT_EQ(FakeLog().record[6], 90.0);
    EXPECT_EQ(FakeLog().record[7], 0.0);  // entry n without a "UA:" element
}

TEST_F(ProgPartView, AnSaAngleServesThisDrawingOnlyAndUaFillsTheLastEntry)
{
    host::StringList texts = ElbowTexts(200, 300, 1);
    // SA takes the place of the 90 degrees of A2 for one call and is then removed from the texts.
    // If it stayed, it would be recorded, and a later drawing from that record would use 45.5
    // again.
    texts.push_back(L"SA:45.5");
    texts.push_back(L"UA:12");
    ASSERT_EQ(Draw(texts, 1, true), 0);
    EXPECT_EQ(FakeLog().record[6], 45.5);
    EXPECT_EQ(FakeLog().record[7], 12.0);
    EXPECT_EQ(std::count_if(texts.begin(), texts.end(),
                            [](const std::wstring& s) { return s.starts_with(L"SA:"); }),
              0);
    EXPECT_EQ(texts[6], L"A2:90.000000");
    EXPECT_EQ(Recorded(), texts);
}

TEST_F(ProgPartView, AFailingGeneratorDrawsAndRecordsNothing)
{
    FakeLog().fail = true;
    // View 9 would be recorded as 3 if the drawing succeeded, so the empty record shows that a
    // failure stops before anything is written.
    host::StringList texts = ElbowTexts(200, 300, 9);
    EXPECT_EQ(Draw(texts, 9, true), -1);
    EXPECT_TRUE(Drawn().empty());
    EXPECT_TRUE(Recorded().empty());
}

TEST_F(ProgPartView, ASingleLinePartWithoutTheOptionIsNotDrawnButItsRecordIsUpdated)
{
    // A first drawing with the option on gives the definition entities that the refused drawings
    // must leave in place.
    host::StringList first = ElbowTexts(200, 300, 1);
    UseSettingsText("", "PROG_PARTS_SINGLE=ON");
    ASSERT_EQ(Draw(first, 1, false), 0);
    const std::size_t before = Drawn().size();
    ASSERT_GT(before, 0u);
    for (const char* options : {"", "PROG_PARTS_SINGLE=OFF"}) {
        SCOPED_TRACE(options);
        UseSettingsText("", options);
        host::StringList texts = ElbowTexts(200, 300, 9);
        // Here -1 does not mean that nothing happened: unlike after a failing generator, the texts
        // and the record are updated, with view 9 folded to 3.
        EXPECT_EQ(Draw(texts, 9, false), -1);
        EXPECT_EQ(Drawn().size(), before);  // the definition keeps its old entities
        EXPECT_EQ(Recorded(), texts);
        EXPECT_EQ(Recorded()[8], L"VsNo:3");
    }
}

TEST_F(ProgPartView, ASingleLinePlanElbowBecomesOneLineOrOneArc)
{
    UseSettingsText("", "PROG_PARTS_SINGLE=ON");
    {
        SCOPED_TRACE("no bend radius: one line between the connection points");
        NewBlock();
        // With radius 0 the fake's arc and both outline lines are dropped, and only its connection
        // points (100,0) and (0,100) are used.
        host::StringList texts = ElbowTexts(200, 0, 1);
        ASSERT_EQ(Draw(texts, 1, false), 0);
        const auto drawn = Drawn();
        EXPECT_EQ(FakeLog().record[0], 200.0);
        EXPECT_EQ(CountKind(drawn, DrawnEntity::Kind::Arc), 0u);
        const auto lines = OfKind(drawn, DrawnEntity::Kind::Line);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_TRUE(Joins(lines[0], 100, 0, 0, 100));
        EXPECT_EQ(Recorded(), texts);
    }
    {
        // Outside whisker mode the plain symbol drops the plan bend, whatever its radius.
        SCOPED_TRACE("a bend radius in whisker mode: one arc of that radius, no line");
        UseSettingsText("", "PROG_PARTS_SINGLE=ON\nPARAMELBOW_HIGE=ON,50");
        KxceComn_SetElbowWhiskerMode(true);
        // A new definition, so that the line drawn in the block above is not counted here.
        NewBlock();
        host::StringList texts = ElbowTexts(200, 250, 1);
        ASSERT_EQ(Draw(texts, 1, false), 0);
        EXPECT_EQ(FakeLog().record[0], 50.0);  // the whisker length stands for the diameters
        EXPECT_EQ(FakeLog().record[1], 50.0);
        const auto drawn = Drawn();
        EXPECT_EQ(CountKind(drawn, DrawnEntity::Kind::Line), 0u);
        const auto arcs = OfKind(drawn, DrawnEntity::Kind::Arc);
        ASSERT_EQ(arcs.size(), 1u);
        // The fake's own arc has radius 100, so 250 shows that the symbol takes its radius from R2
        // in the record.
        EXPECT_NEAR(arcs[0].radius, 250.0, 1e-9);
    }
}

TEST_F(ProgPartView, ADoubleLineCallIgnoresTheSingleLineOptions)
{
    // PROG_PARTS_SINGLE is not on and the radius is 0, yet the double-line call still gives the
    // fake's one arc and two lines.
    UseSettingsText("", "SPROG_ARC_V3456=OFF");
    host::StringList texts = ElbowTexts(200, 0, 1);
    ASSERT_EQ(Draw(texts, 1, true), 0);
    const auto drawn = Drawn();
    EXPECT_EQ(CountKind(drawn, DrawnEntity::Kind::Arc), 1u);
    EXPECT_EQ(CountKind(drawn, DrawnEntity::Kind::Line), 2u);
}

// The setting alone is not enough: with ON,50 in the options the answer stays OFF until the mode
// is switched on. It then returns the whole text, length included, and goes back to OFF with the
// mode.
TEST_F(ProgPartView, WhiskerModeAnswersTheOptionOnlyWhileItIsOn)
{
    UseSettingsText("", "PARAMELBOW_HIGE=ON,50");
    EXPECT_EQ(KxceComn_GetParamElbowHige(), L"OFF");
    KxceComn_SetElbowWhiskerMode(true);
    EXPECT_EQ(KxceComn_GetParamElbowHige(), L"ON,50");
    KxceComn_SetElbowWhiskerMode(false);
    EXPECT_EQ(KxceComn_GetParamElbowHige(), L"OFF");
}

}  // namespace
}  // namespace tarvo::testing
