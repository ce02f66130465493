/*
 * Linear searches over the dialog's rows, where no match counts as unchecked. Kind names compare
 * without case, while source keys and layers have to match exactly.
 */
#include "AddIn/KXExtract/filter/list_lookups.h"

#include "host/base/text.h"

namespace kxextract {

bool Extract_IsListChecked(const std::vector<ListRow>& list, std::wstring_view name)
{
    for (const ListRow& row : list)
        if (host::EqualCaseless(row.text, name))
            return row.checked;
    return false;
}

bool HasCheckedLayer(const std::vector<LayerRow>& rows, std::wstring_view key)
{
    // An unchecked row does not end the search, since a source has one row per layer.
    for (const LayerRow& row : rows)
        if (row.key == key && row.checked)
            return true;
    return false;
}

bool IsLayerChecked(const ExtractSettings& settings, std::wstring_view key, std::wstring_view layer)
{
    if (!settings.layers)
        return false;
    for (const LayerRow& row : settings.layerRows)
        if (row.key == key && row.layer == layer)
            return row.checked;
    return false;
}

}  // namespace kxextract
