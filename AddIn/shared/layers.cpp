#include "AddIn/shared/layers.h"

#include "kxcomn/data/current_properties.h"

#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <optional>
#include <string>

namespace kxaddin {

host::ObjectId FindOrCreateLayer(std::wstring_view name)
{
    host::Document* doc = host::DocumentManager::Get().Current();
    std::optional<host::DocumentLock> lock;
    if (doc != nullptr)
        lock.emplace(*doc);
    const std::wstring layerName(name);
    host::ObjectId id;
    if (KxComn_createLayer(layerName.c_str(), &id) < 0)
        return host::ObjectId{};
    return id;
}

}  // namespace kxaddin
