// The connection shapes of single-line pipes: the folders below "<system>\単線配管\" (one per shape:
// its "形状.dxf" and its symbol tables), in the order "単線配管.odr" lists them. The palette's shape
// list, the bender shape and the symbol look-up all read the order here, so that a row naming no
// folder of its own is refused in one place. Main thread only.
#pragma once

#include <string>
#include <vector>

namespace tarvo::pipe {

// The order file of the shapes in singleLineFolder ("<system>\単線配管\", with its "\").
std::wstring SingleLineShapeOrderFile(const std::wstring& singleLineFolder);

// The shape names the order file lists, in its order, each once: "#" rows and empty names are
// passed over, and so is a name that is no folder name ("..", a path), which is said once with the
// file and its line. Empty when the file is missing or cannot be read.
std::vector<std::wstring> SingleLineShapeOrder(const std::wstring& singleLineFolder);

}  // namespace tarvo::pipe
