#include "AddIn/KxXrefCommands/extract/referenced_drawings.h"

#include "host/base/paths.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/xref_graph.h"
#include "host/dxf/dxf_file.h"

#include <algorithm>

namespace kxxref {

namespace {

// A drawing referring to itself, directly or through others, ends at this depth.
constexpr int kMaxNesting = 16;

void CollectNested(const host::Database& db, const host::Matrix3d& outer, int depth,
                   std::vector<ReferencedDrawing>& out)
{
    auto graph = host::XrefGraph(db);
    if (!graph || depth > kMaxNesting)
        return;
    for (std::size_t i = 1; i < graph->size(); ++i) {
        const host::XrefNode& node = (*graph)[i];
        if (!node.resolved)
            continue;
        const auto file = host::FindXrefFile(node.path, db.FileName());
        if (!file)
            continue;
        const host::Matrix3d transform = outer * node.transform;
        out.push_back({host::PathToText(*file), transform});
        if (auto nested = host::dxf::Read(*file))
            CollectNested(nested->db, transform, depth + 1, out);
    }
}

}  // namespace

int ReferencedDrawings(const host::Database& db, std::vector<ReferencedDrawing>& out)
{
    out.clear();
    if (!host::XrefGraph(db))
        return -1;
    CollectNested(db, host::Matrix3d::Identity(), 0, out);
    return static_cast<int>(out.size());
}

}  // namespace kxxref
