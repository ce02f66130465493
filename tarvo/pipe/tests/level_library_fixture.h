// The parts library the level-change rebuilds draw from, installed for a test: the sample
// route-parts index with the joint and reducer drawings where its tables name them, the edit
// engine's part tables of the small-size family as attribute rows, and the material tables.
#pragma once

#include "tarvo/app/tests/tarvo_fixture.h"

#include <string>

namespace tarvo::testing {

// The [環境設定] line that names the installed index folder.
inline const char* const kLevelLibrarySetting = "経路部品索引=C:\\kx\\Parts\\配管部品";

inline void InstallLevelLibrary(const fs::path& installation)
{
    const fs::path sample = fs::path(KX_SOURCE_ROOT) / "data" / "Parts" / "経路部品";
    const fs::path index = installation / "Parts" / "配管部品";
    fs::copy(fs::path(KX_SOURCE_ROOT) / "data" / "System" / "材質",
             installation / "System" / "材質", fs::copy_options::recursive);
    fs::copy(sample / "配管部品", index, fs::copy_options::recursive);
    // The fitting drawings take the place of the section drawings of the same names.
    for (const char* lines : {"単線", "複線"})
        fs::copy(sample / "配管継手" / lines, index / lines,
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    for (const char* kind : {"T", "L", "45L", "Y", "S", "SE"})
        WriteBytes(index / "ねじ込み" / (std::string(kind) + ".csv"),
                   std::string("SSNM|単線/") + kind + "|6|0|99|0|\nSDNM|複線/" + kind +
                       "|6|0|99|0|\nS040|SGP|1|1|6|0|\n");
}

// The welded family the material's fitting index names from 65 up, with its tee, reducer and
// cross tables as attribute rows, for tests whose sizes reach it.
inline void InstallWeldedTables(const fs::path& installation)
{
    const fs::path welded = installation / "Parts" / "配管部品" / "溶接";
    for (const char* kind : {"T", "S", "X"})
        WriteBytes(welded / (std::string(kind) + ".csv"),
                   std::string("SSNM|単線/") + kind + "|6|0|99|0|\nSDNM|複線/" + kind +
                       "|6|0|99|0|\nS040|SGP|1|1|6|0|\n");
}

}  // namespace tarvo::testing
