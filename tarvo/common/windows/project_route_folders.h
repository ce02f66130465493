// The route folders of the current project that narrow the design manager's pipe-route and
// duct-route tabs. Main thread only.
#pragma once

namespace tarvo {

// Rebuilds the two lists (tarvo::ui::ProjectRouteFolders) from the current project: the pipe
// list from its pipe systems and their entries under "<standard parts>\経路\配管\", the duct
// list from its duct kinds, uses, types and size tables under "<standard parts>\経路\ダクト\",
// every path in upper case. Without a current project both lists are empty.
void BuildProjectRouteFolderLists();

}  // namespace tarvo
