// The contact sheet of the internal side-view and end-view builders: one labelled block per row
// of the builders' table (sheet/builder_rows.h), the first list drawn in the visible lines'
// colour and the second, the silhouette, on the hiding layer in its colour.
#pragma once

#include "host/base/result.h"
#include "host/db/fwd.h"

#include <filesystem>

namespace ductform::sheet {

// Draws the blocks "KXBUILDER_<row number>" and inserts them in model space, eight to a row in
// table order, each labelled with its row's label and shown at one size. The linetypes of
// linFile are loaded first when it can be read. The library state is as before when it returns.
// The number of blocks drawn; an error when one could not be added.
host::Result<int> WriteBuilderSheet(host::Database& db, const std::filesystem::path& linFile);

}  // namespace ductform::sheet
