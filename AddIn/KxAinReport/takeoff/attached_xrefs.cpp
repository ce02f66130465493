/*
 * Walks the reference graph of the working drawing and gathers the stored paths in graph order.
 */
#include "AddIn/KxAinReport/takeoff/attached_xrefs.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/open.h"
#include "host/db/xref_graph.h"

namespace kxreport {

std::vector<std::wstring> ListAttachedXrefs()
{
    std::vector<std::wstring> paths;
    const host::Database* drawing = host::WorkingDatabase();
    if (drawing == nullptr)
        return paths;
    const auto graph = host::XrefGraph(*drawing);
    if (!graph)
        return paths;
    for (std::size_t i = 1; i < graph->size(); ++i) {  // node 0 is the drawing itself
        const host::XrefNode& node = (*graph)[i];
        // A reference whose block cannot be opened takes no number. CollectFromXrefs counts by the
        // same test, so item numbers and this list stay in step.
        if (host::OpenForRead<host::BlockRecord>(node.block))
            paths.push_back(node.path);
    }
    return paths;
}

}  // namespace kxreport
