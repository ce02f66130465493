// The hidden-line pass over a riser sequence runs only for piece, RBST, RBSL, piece.
#include "tarvo/duct/core/riser_sequence_hide.h"

#include "tarvo/app/tests/route_drawing_fixture.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

// The pass is observed through the engine's counter of hidden sequences, not through the drawn
// lines.
class RiserSequenceHideTest : public RouteDrawingTest {
protected:
    // Each part is 100 long from x, so parts placed at 0, 100, 200 and 300 lie end to end.
    host::ObjectId Part(const std::wstring& name, double x, const wchar_t* height)
    {
        return builder->PartAt(name, {x, 0, 0}, {{x, 0, 0}, {x + 100, 0, 0}}, 2,
                               {{L"S401", height}});
    }
};

TEST_F(RiserSequenceHideTest, OnlyAPieceRiserTopSlopePieceSequenceIsProcessed)
{
    const host::ObjectId first = Part(L"RT-001", 0, L"2500");
    const host::ObjectId top = Part(L"RBSTD-001", 100, L"3000");
    const host::ObjectId slope = Part(L"RBSLU-001", 200, L"2800");
    const host::ObjectId last = Part(L"RT-002", 300, L"2800");
    struct Case {
        const char* what;
        host::ObjectIdList pieces;
        int processed;
    };
    // Each refused list breaks one condition: too short, the two symbols swapped, or a symbol
    // where the first piece belongs. Entries after the fourth do not matter, so the five-part list
    // still counts once.
    const Case cases[] = {
        {"three pieces", {first, top, slope}, 0},
        {"symbols the other way round", {first, slope, top, last}, 0},
        {"no piece first", {top, top, slope, last}, 0},
        {"the sequence", {first, top, slope, last}, 1},
        {"the sequence with more after it", {first, top, slope, last, first}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starting from 5 tells an added count from one that is overwritten: a processed list must
        // leave 6, a refused one 5.
        duct::DuctEngine().riserSequencesHidden = 5;
        DuctCore_HideRiserSequence(c.pieces);
        EXPECT_EQ(duct::DuctEngine().riserSequencesHidden, 5 + c.processed);
    }
}

}  // namespace
}  // namespace tarvo::testing
