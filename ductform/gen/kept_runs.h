// Generator runs kept for the next same run. A drawing's route previews and fitting blocks draw
// the same few fittings (one size, one view) again and again, and a run depends on nothing but the
// generator, the view, the record and the library's state. A run of the same four is answered
// with a copy of the one kept: the list with every field of every node, the record as the run
// left it (some generators write back what they worked out) and the library's state as the run
// left it. Only runs that drew (0) are kept; the last few are. Main thread only, like every call
// of the library.
#pragma once

#include "ductform/gen/generators.h"

#include <cstddef>
#include <cstdint>

extern "C" {

// Runs generator on record, which holds gen::kMaxRecordLength values (every value a generator
// may read), or answers from a kept run as that run would. The result and *result as the
// generator's (generators.h); when memory is short for a kept run's copy, the generator runs.
DUCTFORM_API std::int32_t KXRunGeneratorKept(KXFittingGenerator generator, std::uint32_t type,
                                             double* record, KXGroup** result) noexcept;

}  // extern "C"

namespace ductform::gen {

// How many runs are kept at most: the fittings of a route point's preview and commit.
inline constexpr std::size_t kKeptRuns = 16;
// The most nodes a kept run's list holds (a few megabytes of the library's nodes): a larger list
// (a seamed elbow's thousands of seam pieces) is drawn again rather than held twice.
inline constexpr std::size_t kKeptNodesAtMost = 4096;

// Drops every kept run (tests).
void ForgetKeptRuns() noexcept;
// How many runs are kept now.
std::size_t KeptRunCount() noexcept;

}  // namespace ductform::gen
