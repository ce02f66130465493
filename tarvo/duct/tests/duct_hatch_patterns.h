// The host's predefined hatch patterns taken from the sample data's pattern file, which holds
// every pattern the duct hatching names; tests that hatch load it in their set-up.
#pragma once

#include "host/db/hatch_pattern.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace tarvo::testing {

inline void LoadSamplePatterns()
{
    ASSERT_EQ(host::LoadHatchPatternFile(std::filesystem::path(KX_SOURCE_ROOT) / "data" / "System" /
                                         "kx.pat"),
              host::Status::Ok);
}

}  // namespace tarvo::testing
