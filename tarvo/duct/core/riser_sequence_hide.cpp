// Hidden lines around a riser sequence.
#include "tarvo/duct/core/riser_sequence_hide.h"

#include "tarvo/common/hide/auto_hide.h"
#include "tarvo/common/hide/hide_cutting.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/core/part_fact_readers.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include <array>
#include <cstddef>
#include <utility>

namespace {

bool IsRiserSequence(const host::ObjectIdList& pieces)
{
    constexpr std::array<int, 4> kSequenceKinds{1, 52, 51, 1};
    if (pieces.size() < kSequenceKinds.size())
        return false;
    for (std::size_t i = 0; i < kSequenceKinds.size(); ++i) {
        if (DuctCore_GetPartKindDetail(pieces[i]) != kSequenceKinds[i])
            return false;
    }
    return true;
}

}  // namespace

void DuctCore_HideRiserSequence(const host::ObjectIdList& pieces)
{
    if (!IsRiserSequence(pieces))
        return;
    for (std::size_t i = 1; i < 4; ++i)
        KxceComn_RehideRoutes(pieces[i]);
    // Pairs (lower, upper) by piece number from 1.
    using Pair = std::pair<int, int>;
    constexpr std::array<Pair, 4> kTopHigher{{{2, 3}, {1, 2}, {1, 3}, {1, 4}}};
    constexpr std::array<Pair, 4> kOtherwise{{{3, 2}, {2, 1}, {3, 1}, {4, 1}}};
    // a > b: the second piece stands higher than the third.
    const bool topHigher = DuctCore_GetS401Value(pieces[1]) > DuctCore_GetS401Value(pieces[2]);
    for (const auto& [lower, upper] : topHigher ? kTopHigher : kOtherwise)
        (void)KxceComn_HideUnderObject(pieces[upper - 1], pieces[lower - 1], nullptr, false);
    ++tarvo::duct::DuctEngine().riserSequencesHidden;
}
