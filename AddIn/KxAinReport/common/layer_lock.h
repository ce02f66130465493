// The locked-layer test every drawing-changing loop of the add-in runs before it touches an
// entity, and the release of the program's own layers that goes with it. Working drawing only.
#pragma once

#include "kxcomn/data/layer_lock.h"

#include "host/db/ids.h"

#include <string>
#include <vector>

namespace kxreport {

// 0 usable; 1 locked: the entity's layer, or else the drawing's current layer, is locked and
// string 133 naming that layer was shown in an error box; -1 the entity or its layer cannot be
// opened. A usable entity has the program layers released first.
int TestEntityLayerLocked(host::ObjectId entity);

// Unlocks every locked layer whose name is exactly one of the program's layers, "1" to "16" or
// "0"; other locked layers stay locked (the common library's routine).
using kxcomn::ReleaseProgramLayers;

// The layers a loop has already reported: TestEntityLayerLocked runs once per layer.
class LockedLayerList {
public:
    explicit LockedLayerList(std::vector<std::wstring>& names) : m_names(names) {}
    // Whether the entity may be changed: false for an entity on a layer reported before, or one
    // the test reports now (its layer joins the list).
    bool Usable(host::ObjectId entity);

private:
    std::vector<std::wstring>& m_names;
};

}  // namespace kxreport
