// The annotation entities among the note copies of a piece's snapshot.
#include "tarvo/common/rebuild/route_run.h"

#include "kxcomn/data/layer_names.h"

#include "host/base/text.h"
#include "host/db/entity.h"

#include <algorithm>
#include <array>

namespace {

// Counts the snapshot copies whose layer matches one of four annotation layer names, ignoring
// case.
bool OnAnnotationLayer(const std::wstring& layer)
{
    // Holds pointers, so the names are compared as they stand at the call and no strings are
    // copied.
    const std::array<const std::wstring*, 4> layers{&KXANNOSIZE_LAYER, &KXANNOFL_LAYER,
                                                    &KXANNOVARIOUS_LAYER, &KXANNO_LAYER};
    return std::any_of(layers.begin(), layers.end(),
                       [&](const std::wstring* name) { return host::EqualCaseless(layer, *name); });
}

}  // namespace

int CountAnnotationEntities(const tarvo::routeedit::EntityCopies& copies)
{
    return static_cast<int>(std::count_if(copies.begin(), copies.end(), [](const auto& copy) {
        // The null test must come first, since the layer is read through the pointer.
        return copy != nullptr && OnAnnotationLayer(copy->Layer());
    }));
}
