#include "AddIn/KxXrefCommands/groupedit/drawing_layer_names.h"

#include "host/db/database.h"
#include "host/db/symbol_table.h"

namespace kxxref {

bool IsTakeableLayerName(std::wstring_view name)
{
    return name.find(L"_KX") == std::wstring_view::npos && name != L"図面領域" &&
           host::CompareCaseless(name, L"DefPoints") != 0 &&
           name.find(L'|') == std::wstring_view::npos;
}

host::StringList DrawingLayerNames(const host::Database& db)
{
    host::StringList names;
    auto table = db.OpenForRead<host::SymbolTable>(db.LayerTableId());
    if (!table)
        return names;
    for (host::ObjectId id : table->Records()) {
        auto layer = db.OpenForRead<host::SymbolRecord>(id);
        if (layer && IsTakeableLayerName(layer->Name()))
            names.push_back(layer->Name());
    }
    return names;
}

}  // namespace kxxref
