/*
 * Lists the drawings that an extraction reads and the layers a drawing offers for the layer list.
 * BuildSourceList puts the own drawing at entry 0 with an empty path, and callers rely on both.
 * Extract_GetXrefSources appends the references depth first, each followed by those nested in it
 * and each with its transform into the own drawing.
 */
#include "AddIn/KXExtract/sources/xref_sources.h"

#include "AddIn/KXExtract/filter/extract_filter.h"

#include "host/base/paths.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/layer_record.h"
#include "host/db/symbol_table.h"
#include "host/db/xref_graph.h"
#include "host/dxf/dxf_file.h"

namespace kxextract {

namespace {

// A drawing that refers to itself, directly or through others, ends its branch at this depth.
constexpr int kMaxNesting = 16;

void AppendReferences(const host::Database& db, const host::Matrix3d& outer, int depth,
                      std::vector<ExtractSource>& out)
{
    auto graph = host::XrefGraph(db);
    if (!graph)
        return;
    for (std::size_t i = 1; i < graph->size(); ++i) {
        const host::XrefNode& node = (*graph)[i];
        if (!host::OpenForRead<host::BlockRecord>(node.block))
            continue;
        // The inner transform acts first, then the outer one: with an inner shift of 5 and an
        // outer scale of 2, x = 1 goes to 6 and then to 12; the other order would give 7.
        const host::Matrix3d transform = outer * node.transform;
        const auto file = host::FindXrefFile(node.path, db.FileName());
        // A file that is not found is still listed under its recorded path, so the run can print a
        // read error for it.
        out.push_back({file ? host::PathToText(*file) : node.path, node.path, transform});
        // An entry at the depth limit is listed but its own references are not followed.
        if (!file || depth >= kMaxNesting)
            continue;
        if (auto nested = host::dxf::Read(*file))
            AppendReferences(nested->db, transform, depth + 1, out);
    }
}

}  // namespace

int Extract_GetXrefSources(const host::Database& db, std::vector<ExtractSource>& out)
{
    // Tells a failed graph, -1, from a drawing without references, 0, since AppendReferences
    // returns nothing in either case.
    if (!host::XrefGraph(db))
        return -1;
    // The list may already hold entries, as it does in BuildSourceList; only the added ones count.
    const std::size_t before = out.size();
    AppendReferences(db, host::Matrix3d::Identity(), 0, out);
    return static_cast<int>(out.size() - before);
}

std::vector<ExtractSource> BuildSourceList(const host::Database& own)
{
    std::vector<ExtractSource> sources{{L"", L"", host::Matrix3d::Identity()}};
    (void)Extract_GetXrefSources(own, sources);
    return sources;
}

std::wstring SourceFileName(const std::wstring& path)
{
    if (path.empty())
        return kOwnDrawingKey;
    return host::SplitPath(path).baseName;
}

host::StringList Extract_GetLayerNames(const host::Database& db)
{
    host::StringList names;
    auto table = db.OpenForRead<host::SymbolTable>(db.LayerTableId());
    if (!table)
        return names;
    const host::ObjectIdList records = table->Records();
    table.Close();
    for (host::ObjectId id : records) {
        auto layer = host::OpenForRead<host::SymbolRecord>(id);
        if (!layer)
            continue;
        // A name with "|" belongs to a reference, whose layers are listed from its own drawing, so
        // keeping it here would list the layer twice.
        const std::wstring& name = layer->Name();
        if (name.find(L"_KX") != std::wstring::npos || name.find(L'|') != std::wstring::npos ||
            name == L"図面領域" || host::EqualCaseless(name, L"DefPoints"))
            continue;
        names.push_back(name);
    }
    return names;
}

}  // namespace kxextract
