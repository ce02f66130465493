// KX_DUCTPARTS_HATCHING as a user runs it: the pick with its highlight, the ends of the picking,
// the parts it leaves alone, and the part hatched again with the duct palette's pattern.
#include "tarvo/duct/fitting/parts_hatching_command.h"

#include "duct_hatch_patterns.h"
#include "duct_palette_drawing_fixture.h"
#include "hidden_outline_parts.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/part_blocks.h"
#include "tarvo/duct/fitting/fitting_block_hatching.h"

#include "host/editor/command_line.h"
#include "host/editor/redraw.h"
#include "host/ui/input_events.h"
#include "host/ui/input_queue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

// Queues picks and keys first and then runs the command, which takes them from the queue as if
// typed. The results are read from the hatch markers in the parts' blocks, and from the transcript
// and the highlight. SetUp leaves one part with an old hatch and one without any, so both
// replacing and leaving alone can be seen.
class PartsHatchingCommand : public DuctPaletteDrawingTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(DuctPaletteDrawingTest::SetUp());
        ASSERT_NO_FATAL_FAILURE(LoadSamplePatterns());
        KxComn_SetScale(20.0);
        // The palette holds another pattern than the one given to the fitting below. ANSI37 in a
        // block therefore means that the command hatched it, and ANSI31 that the earlier hatch is
        // still there.
        Palette().m_strHatchPattern = L"ANSI37";
        // A fitting hatched earlier with ANSI31, and a piece whose link kind is 0.
        m_fitting = PlacePart(Db(), L"RBL-1", 30.0, HiddenRectangle());
        DuctCore_HatchFittingBlock(m_fitting.reference, L"ANSI31");
        // Without this check the tests that expect a hatch to be replaced or removed could pass on
        // a part that never had one.
        ASSERT_FALSE(HatchMarkers(m_fitting.block).empty());
        // The two records differ in their last two filled fields, 5|1 here and 1|0 on the other
        // piece. The link kind is the later one, field 5 counted from 0.
        Link(m_fitting.reference, L"1|||01|5|1|");
        m_unlinked = PlacePart(Db(), L"RBL-2", 0.0, HiddenRectangle());
        Link(m_unlinked.reference, L"1|||01|1|0|");
        // Clears what the setup may have written, so a prompt found later comes from the command.
        host::Transcript::Get().Clear();
    }
    void TearDown() override
    {
        // Input that a failed test left unread must not reach the next command.
        host::InputQueue::Get().Clear();
        KxComn_SetScale(1.0);
        DuctPaletteDrawingTest::TearDown();
    }
    static void Link(host::ObjectId id, const std::wstring& record)
    {
        ASSERT_EQ(hostutil::WriteXDataStrings(id, L"KX_LINK", {record}),
                  hostutil::XDataWrite::Written);
    }
    static void Pick(host::ObjectId id)
    {
        host::InputQueue::Get().Push(host::PickByHandle{{id.GetHandle().ToText()}});
    }
    // The pattern names of the block's hatch lines, one per line.
    static std::vector<std::wstring> Patterns(host::ObjectId block)
    {
        std::vector<std::wstring> patterns;
        for (const host::StringList& marker : HatchMarkers(block))
            patterns.push_back(marker.empty() ? L"" : marker.front());
        return patterns;
    }
    static bool AllAre(const std::vector<std::wstring>& patterns, const std::wstring& name)
    {
        for (const std::wstring& pattern : patterns)
            if (pattern != name)
                return false;
        // An empty list has no wrong pattern in it, so it is turned down here; a part without
        // hatch lines does not count as hatched.
        return !patterns.empty();
    }

    PlacedPart m_fitting;
    PlacedPart m_unlinked;
};

// Both keys end the picking with nothing chosen. The empty queue at the end shows that the command
// took the key and did not stop before reading it.
TEST_F(PartsHatchingCommand, EscapeOrEnterBeforeAPickChangesNothing)
{
    for (const bool escape : {true, false}) {
        SCOPED_TRACE(escape ? "Escape" : "Enter");
        const auto before = Patterns(m_fitting.block);
        if (escape)
            host::InputQueue::Get().Push(host::EscapeKey{});
        else
            host::InputQueue::Get().Push(host::EnterKey{});
        duct::DuctPartsHatchingCommand();
        EXPECT_EQ(Patterns(m_fitting.block), before);
        EXPECT_NE(host::Transcript::Get().Text().find(L"ﾀﾞｸﾄ経路を選択:"), std::wstring::npos);
        EXPECT_TRUE(host::InputQueue::Get().IsEmpty());
    }
}

// The pick is accepted and Enter confirms it, yet the block gets no hatch lines although the
// palette has a pattern. The highlight set by the pick must be gone as well.
TEST_F(PartsHatchingCommand, APartWhoseLinkKindIsZeroIsLeftAlone)
{
    Pick(m_unlinked.reference);
    host::InputQueue::Get().Push(host::EnterKey{});
    duct::DuctPartsHatchingCommand();
    EXPECT_TRUE(Patterns(m_unlinked.block).empty());
    EXPECT_FALSE(host::IsHighlighted(m_unlinked.reference));
}

// Two picks in one run show that the last one counts. The first pick has link kind 0 and does not
// end the picking, and its highlight must be cleared along with the fitting's.
TEST_F(PartsHatchingCommand, TheLastPartPickedIsHatchedAgainWithThePalettesPattern)
{
    const std::size_t linesBefore = Patterns(m_fitting.block).size();
    // The unlinked piece first, then the fitting; Escape ends the picking as Enter does.
    Pick(m_unlinked.reference);
    Pick(m_fitting.reference);
    host::InputQueue::Get().Push(host::EscapeKey{});
    duct::DuctPartsHatchingCommand();
    const auto patterns = Patterns(m_fitting.block);
    EXPECT_TRUE(AllAre(patterns, L"ANSI37")) << "the old hatch lines are replaced";
    EXPECT_GT(patterns.size(), linesBefore) << "ANSI37 has two families";
    // The marker's second item is an angle in radians: 5.759587 is 2π - π/6, or 330 degrees. The
    // part is placed at 30 degrees, so its turn appears with the opposite sign, brought into the
    // range from 0 to 2π.
    EXPECT_EQ(HatchMarkers(m_fitting.block).front()[1], L"5.759587") << "turned by 30 degrees";
    EXPECT_TRUE(Patterns(m_unlinked.block).empty());
    EXPECT_TRUE(host::HighlightedEntities().empty());
}

// Three runs that build on each other. The first picks just the bare part, so the fitting still
// has the ANSI31 from SetUp when the empty pattern is tried, and still has it when None must
// remove it. An empty name and None are thus different choices: the one keeps, the other clears.
TEST_F(PartsHatchingCommand, APartWithoutLinkRecordIsHatchedAndNoPatternKeepsTheHatch)
{
    const PlacedPart bare = PlacePart(Db(), L"RBL-3", 0.0, HiddenRectangle());
    Pick(bare.reference);
    host::InputQueue::Get().Push(host::EnterKey{});
    duct::DuctPartsHatchingCommand();
    EXPECT_TRUE(AllAre(Patterns(bare.block), L"ANSI37"));

    // With no pattern chosen in the palette the hatch the part has stays.
    Palette().m_strHatchPattern.clear();
    Pick(m_fitting.reference);
    host::InputQueue::Get().Push(host::EnterKey{});
    duct::DuctPartsHatchingCommand();
    EXPECT_TRUE(AllAre(Patterns(m_fitting.block), L"ANSI31"));

    // The palette's None takes the hatch away.
    Palette().m_strHatchPattern = L"None";
    Pick(m_fitting.reference);
    host::InputQueue::Get().Push(host::EnterKey{});
    duct::DuctPartsHatchingCommand();
    EXPECT_TRUE(Patterns(m_fitting.block).empty());
}

}  // namespace
}  // namespace tarvo::testing
