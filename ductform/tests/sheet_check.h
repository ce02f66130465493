// Test support for the contact sheets: the sheet's drawing saved and audited by ezdxf through the
// block-extents script, and pictured.
#pragma once

#include "host/db/fwd.h"
#include "host/db/ids.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ductform::test {

// The suite's linetype file, which the sheets load for their dashed lines.
std::filesystem::path SheetLinetypes();

// The entities of the named block; a failed expectation and none when there is no such block.
std::vector<host::ObjectId> SheetBlockEntities(host::Database& db, std::wstring_view name);

// Saves the drawing as dir/name (dir made when missing), runs the block-extents script over the
// blocks whose names start with prefix, and expects its audit line to report no error. The report
// read past its audit line, for callers that go on to check the blocks' extents; none after a
// failure, which the expectations have recorded.
std::optional<std::ifstream> SaveSheetAndAudit(const host::Database& db,
                                               const std::filesystem::path& dir,
                                               const std::string& name, const std::string& prefix);

// Expects the drawing pictured into dir/name at the size (pixels).
void ExpectSheetPicture(const host::Database& db, const std::filesystem::path& file, int width,
                        int height);

}  // namespace ductform::test
