// The wall lines of an architectural plan as candidates of the wall tracer (wall_chain.h): the
// entities on the wall layers "A31", "A41_31" and "A42" of the drawing, or of the external
// reference a pick lay in, each a line or an insert's wall lines in drawing coordinates. Shared
// by the add-ins that trace rooms from walls. Main thread only.
#pragma once

#include "kxcomn/data/wall_chain.h"
#include "kxcomn/export.h"

#include "host/db/ids.h"
#include "host/geom/matrix.h"

#include <optional>
#include <string>

namespace kxcomn {

// Where the walls are: in the drawing, or in the external reference inserted as outermost,
// whose walls transform places in drawing coordinates.
struct WallSource {
    bool fromReference = false;
    host::ObjectId outermost{};
    host::Matrix3d transform{};
};

enum class WallSearchFailure {
    ReferenceUnreadable,   // the external-reference insert cannot be opened
    ReferenceNotInsert,    // it is no block reference
    DefinitionUnreadable,  // its block cannot be opened
    SelectionFailed,       // the drawing's selection by wall layer failed
    NoneInDrawing,         // the drawing has no entity on a wall layer
};

// The layer's own name: after the last "|" for a layer of an external reference.
KXCOMN_API std::wstring WallLayerName(const std::wstring& layer, bool fromReference);
// "A31" or "A41_31", and "A42" when asked for.
KXCOMN_API bool IsWallLayer(const std::wstring& name, bool withA42);
// The entities on the wall layers in the order found (the reference's definition, else the
// drawing's selection); nullopt with the reason in failure when they cannot be listed, or when
// the drawing (not a reference) has none.
KXCOMN_API std::optional<host::ObjectIdList> WallEntities(const WallSource& source,
                                                          WallSearchFailure* failure = nullptr);
// A candidate of the list: a line, or the lines on A31 and A41_31 of an insert's block, in
// drawing coordinates; nullopt for any other entity kind.
KXCOMN_API std::optional<WallCandidate> WallCandidateOf(host::ObjectId id,
                                                        const WallSource& source);

}  // namespace kxcomn
