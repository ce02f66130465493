/*
 * Reads the current drawing's reference graph into two lists kept in step, which are emptied first
 * so that a failure leaves them empty.
 */
#include "AddIn/kx3dview/convert/external_references.h"

#include "host/db/database.h"
#include "host/db/xref_graph.h"

namespace kx3d {

int ListExternalReferences(host::StringList& names, std::vector<host::Matrix3d>* transforms)
{
    names.clear();
    if (transforms != nullptr)
        transforms->clear();
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return -1;
    const auto graph = host::XrefGraph(*db);
    if (!graph)
        return -1;
    if (graph->size() <= 1)
        return 0;
    // Entry 0 is not counted as a reference: a graph of three entries gives two names.
    for (std::size_t i = 1; i < graph->size(); ++i) {
        names.push_back((*graph)[i].path);
        if (transforms != nullptr)
            transforms->push_back((*graph)[i].transform);
    }
    return static_cast<int>(graph->size() - 1);
}

}  // namespace kx3d
