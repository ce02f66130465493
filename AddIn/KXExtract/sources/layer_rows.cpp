/*
 * Builds the layer list from the sources' layer tables and changes its check states by name. Each
 * row carries a file name, used for matching against names in the drawing, and a key, by which the
 * filter tells apart two files with the same base name. Picks and 見たままｵﾝ go by names because the
 * working drawing knows a reference's layer only as "file|layer".
 */
#include "AddIn/KXExtract/sources/layer_rows.h"

#include "AddIn/KXExtract/filter/extract_filter.h"

#include "host/base/paths.h"
#include "host/db/database.h"
#include "host/db/layer_record.h"
#include "host/db/symbol_table.h"
#include "host/dxf/dxf_file.h"

namespace kxextract {

namespace {

void AppendRows(const std::wstring& key, const host::StringList& names, std::vector<LayerRow>& rows)
{
    const std::wstring fileName = SourceFileName(key == kOwnDrawingKey ? L"" : key);
    for (const std::wstring& name : names)
        rows.push_back({fileName, name, key, false});
}

// Has to give the spelling used as key in LayerOnStates; a row whose name is not found there keeps
// its state.
std::wstring ShownName(const LayerRow& row)
{
    return row.key == kOwnDrawingKey ? row.layer : row.fileName + L"|" + row.layer;
}

}  // namespace

std::vector<LayerRow> BuildLayerRows(const host::Database& own,
                                     const std::vector<ExtractSource>& sources)
{
    std::vector<LayerRow> rows;
    AppendRows(kOwnDrawingKey, Extract_GetLayerNames(own), rows);
    // Starts at 1 because entry 0 is the own drawing, whose rows were just added.
    for (std::size_t i = 1; i < sources.size(); ++i) {
        auto read = host::dxf::Read(host::ToPath(sources[i].path));
        if (read)
            AppendRows(sources[i].path, Extract_GetLayerNames(read->db), rows);
    }
    return rows;
}

int CheckRowsOfPickedLayer(std::vector<LayerRow>& rows, const std::wstring& layerName)
{
    const host::StringList fields = host::Split(layerName, L"|");
    int checked = 0;
    for (LayerRow& row : rows) {
        // Example: "plan|WALL" splits into two fields and checks layer "WALL" of file "plan";
        // plain "WALL" gives one field and can only check a row of the own drawing. The key's path
        // is not compared, so references with equal file names are checked together.
        const bool hit =
            row.key == kOwnDrawingKey
                ? row.layer == layerName
                : fields.size() == 2 && fields[0] == row.fileName && fields[1] == row.layer;
        if (hit && !row.checked) {
            row.checked = true;
            ++checked;
        }
    }
    return checked;
}

void ApplyLayersAsShown(std::vector<LayerRow>& rows, const std::map<std::wstring, bool>& layerOn)
{
    for (LayerRow& row : rows)
        if (const auto found = layerOn.find(ShownName(row)); found != layerOn.end())
            row.checked = found->second;
}

std::map<std::wstring, bool> LayerOnStates(const host::Database& db)
{
    std::map<std::wstring, bool> states;
    auto table = db.OpenForRead<host::SymbolTable>(db.LayerTableId());
    // An empty map makes ApplyLayersAsShown leave the rows as they are.
    if (!table)
        return states;
    const host::ObjectIdList records = table->Records();
    table.Close();
    for (host::ObjectId id : records)
        if (auto layer = host::OpenForRead<host::LayerRecord>(id))
            states[layer->Name()] = !layer->IsOff();
    return states;
}

}  // namespace kxextract
