// The linked section drawing as the piece-end continuation sees it: the piece's placement
// against the palette's section choice, and the section-view flag around one elbow redraw.
#include "tarvo/duct/drag/piece_end_section.h"

#include "duct_palette_drawing_fixture.h"
#include "tarvo/duct/drag/piece_end_start.h"
#include "tarvo/duct/palette/duct_view_ids.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvo::testing {
namespace {

// The fixture stands a sample duct run in the palette drawing. Each test sets the placement items
// of run.piece2 and picks an entry of the view direction list, so the two sides being compared are
// under its control.
class PieceEndSectionTest : public DuctPaletteDrawingTest {
protected:
    void SetUp() override
    {
        // The macro leaves this SetUp when the base one fails fatally; duct is dereferenced on the
        // next line.
        ASSERT_NO_FATAL_FAILURE(DuctPaletteDrawingTest::SetUp());
        run = tarvo_test::BuildSampleDuctRun(*duct);
        Fill(duct::duct_view::kViewDirectionList, {L"A", L"B", L"C", L"D"});
    }
    void Place(bool alone, int doubleLineDeg)
    {
        duct->SetDuctPara(run.piece2, {std::wstring(L"単独配置:") + (alone ? L"1" : L"0"),
                                       L"複線角度:" + std::to_wstring(doubleLineDeg)});
    }
    tarvo_test::SampleDuctRun run;
};

TEST_F(PieceEndSectionTest, PlacementMatchesTheSectionChoice)
{
    struct Case {
        bool alone;
        int doubleLineDeg;
        // An index into the list filled in SetUp, so the order L"A" to L"D" there must stay as it
        // is.
        int choice;  // 0 A, 1 B, 2 C, 3 D
        bool matches;
    } const cases[] = {
        {true, 90, 1, true},    {true, 270, 3, true}, {true, 90, 0, false},
        {false, 0, 3, true},    {false, 0, 2, false}, {false, 90, 2, true},
        {false, 270, 1, false}, {true, 0, 0, true},   {true, 0, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.alone) + " " + std::to_string(c.doubleLineDeg) + " " +
                     std::to_string(c.choice));
        // Both the placement and the choice are written anew in each round. At 90 degrees, for
        // example, a piece placed alone matches B (1) and one not alone matches C (2).
        Place(c.alone, c.doubleLineDeg);
        Choose(duct::duct_view::kViewDirectionList, c.choice);
        EXPECT_EQ(duct::SectionChoiceMatches(run.piece2, &Palette()), c.matches);
    }
    // Without a palette there is no choice to match, and the answer is false.
    EXPECT_FALSE(duct::SectionChoiceMatches(run.piece2, nullptr));
}

TEST_F(PieceEndSectionTest, SectionViewFlagIsSetForOneRedrawOnlyInALinkedSection)
{
    Place(true, 90);
    Choose(duct::duct_view::kViewDirectionList, 1);
    duct::PieceEndFrame frame;
    frame.routeDeg = 90;
    int& flag = duct::DuctEngine().pieceEnd.sectionView;
    // The scope writes 1, so a 7 read back means either untouched or put back.
    flag = 7;
    {
        const duct::SectionViewForElbow scope(run.piece2, &Palette(), frame);
        EXPECT_EQ(flag, 7) << "a plan drawing: not set";
    }
    ASSERT_NO_FATAL_FAILURE(MakeLinkedSection());
    EXPECT_TRUE(duct::InLinkedSection());
    {
        // The inner braces end the scope's life before the flag is read again.
        const duct::SectionViewForElbow scope(run.piece2, &Palette(), frame);
        EXPECT_EQ(flag, 1);
    }
    EXPECT_EQ(flag, 7) << "restored";
    frame.routeDeg = 45;
    {
        const duct::SectionViewForElbow scope(run.piece2, &Palette(), frame);
        EXPECT_EQ(flag, 7) << "a route at 45 degrees: not set";
    }
}

}  // namespace
}  // namespace tarvo::testing
