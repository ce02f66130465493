// What the duct engine keeps of the parts library between calls: the kind-use lists of the first
// two divisions and the view-direction table of duct parts. Held in the engine state; main
// thread only.
#pragma once

#include "tarvo/duct/state/kind_use_lists.h"

#include "host/base/text.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace tarvo::duct {

// One entry of the view-direction table: the pre-drawn view and its insertion angle. A view
// below 1 means the direction sector has none.
struct PartView {
    int view = 0;
    int angleDeg = 0;
};

inline constexpr int kViewRepresentations = 6;  // VsNo 1 to 6
inline constexpr int kViewSectors = 8;          // sector k is the direction k * 45 degrees

// Row VsNo - 1, column sector.
using ViewDirectionTable = std::array<std::array<PartView, kViewSectors>, kViewRepresentations>;

// A table of the library as last read, with the stamp of the file it came from: the file found
// for the Windows path and its size and modification time (nanoseconds); read again when the
// stamp differs, when the file is gone, or while it is too fresh for its time to be trusted. The
// stamp is looked at again only after a short interval.
struct TableMemoEntry {
    std::string resolvedPath;  // native; empty when the file was not found
    std::int64_t size = -1;
    std::int64_t timeNs = 0;
    bool settled = false;
    std::int64_t checkedAtNs = 0;  // steady clock of the last look at the file
    host::StringList fields;
    std::vector<host::StringList> rows;  // the table kept row by row (MemoRowTable)
};

// The tables and the standard-parts setting the library readers ask again and again, keyed by
// their Windows path (the main settings file by its own name).
struct LibraryTableMemo {
    std::map<std::wstring, TableMemoEntry> tables;
    std::map<std::wstring, TableMemoEntry> rowTables;
    std::map<std::wstring, TableMemoEntry> settings;
};

}  // namespace tarvo::duct
