#include "AddIn/KXUserParts/layers/layer_visibility.h"

#include "host/base/format.h"
#include "host/base/text.h"
#include "host/db/database.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <algorithm>
#include <functional>
#include <optional>

namespace kxup {

namespace {

// Runs change on every layer of the current drawing, opened for write, with the document locked.
void ForEachLayer(const std::function<void(host::LayerRecord&)>& change)
{
    host::Document* doc = host::DocumentManager::Get().Current();
    if (doc == nullptr)
        return;
    const host::DocumentLock lock(*doc);
    host::Database& db = doc->GetDatabase();
    host::ObjectIdList layers;
    if (auto table = host::OpenForRead<host::LayerTable>(db.LayerTableId()))
        layers = table->Records();
    for (const host::ObjectId id : layers)
        if (auto layer = host::OpenForWrite<host::LayerRecord>(id))
            change(*layer);
}

// The code layer (1, 2, 3, 6 or 11) the name is; nullopt for any other name.
std::optional<int> CheckedCodeLayer(std::wstring_view name)
{
    for (const int layer : kCheckedCodeLayers)
        if (host::EqualCaseless(name, host::Format(L"%d", layer)))
            return layer;
    return std::nullopt;
}

}  // namespace

void ApplyLayerChoices(const std::array<int, kCodeLayerCount>& pressed, const LayerColours& colours)
{
    const bool nonePressed =
        std::none_of(pressed.begin(), pressed.end(), [](int flag) { return flag != 0; });
    ForEachLayer([&](host::LayerRecord& layer) {
        if (layer.IsLocked())
            (void)layer.SetLocked(false);
        const std::optional<int> code = CheckedCodeLayer(layer.Name());
        if (!code) {
            (void)layer.SetOff(true);
            return;
        }
        (void)layer.SetColor(host::Color::FromIndex(colours.indexes[*code - 1]));
        (void)layer.SetOff(!(nonePressed || pressed[*code - 1] != 0));
    });
}

void ShowAllLayers()
{
    ForEachLayer([](host::LayerRecord& layer) { (void)layer.SetOff(false); });
}

}  // namespace kxup
