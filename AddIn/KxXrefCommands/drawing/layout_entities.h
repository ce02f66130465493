// The entities of a drawing's layouts (model space and the paper spaces) by layer, as the
// host's all-entities selection with a layer filter finds them: entities inside block
// definitions are not among them. One walk answers every layer.
#pragma once

#include "host/db/fwd.h"
#include "host/db/ids.h"

#include <string>
#include <string_view>
#include <unordered_map>

namespace kxxref {

class LayoutEntities {
public:
    explicit LayoutEntities(const host::Database& db);

    // In drawing order; empty for a layer without entities. Names compare ignoring case.
    const host::ObjectIdList& OnLayer(std::wstring_view layerName) const;

private:
    std::unordered_map<std::wstring, host::ObjectIdList> m_byLayer;
};

}  // namespace kxxref
