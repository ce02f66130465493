// Annotation texts of route blocks: size, height and use texts on the annotation layers inside a
// route line's block. They are hidden while route lines are rebuilt, shown again afterwards, and
// copied from an old route line onto a new one with their wording recomputed from the new line's
// attributes.
#pragma once

#include "kxcomn/export.h"

#include "host/base/text.h"
#include "host/db/fwd.h"
#include "host/db/ids.h"
#include "host/geom/matrix.h"

#include <cstddef>
#include <optional>
#include <string_view>

namespace host {
class BlockReference;
}

extern "C" {

// Shows (hide 0) or hides (hide 1) the texts on the three annotation layers inside the block of
// a route block (part name beginning "RT"); anything else, or a null pointer, is left alone.
KXCOMN_API void RuleComn_setAnnotationVisibility(host::BlockReference* reference,
                                                 int hide) noexcept;
// The same for an id; nothing when it cannot be opened.
KXCOMN_API void RuleComn_setAnnotationVisibilityById(host::ObjectId id, int hide) noexcept;

// Hides the annotation texts of the entity when the show switch is off, then appends it with
// KxComn_addEntity and gives that result (-1 for a null entity). 0, the drawing has the entity;
// on any other result it stays the caller's, so a preview list can go on holding it.
KXCOMN_API int RuleComn_addEntity(host::Entity* entity, host::ObjectId* id) noexcept;

// Sets the keep switch (initially off), which the route replacement reads.
KXCOMN_API void RuleComn_keepAnnotation(bool keep) noexcept;

// Mode 0 appends to texts the ids of the texts inside the target's block whose layer is in
// layers (ignoring case). Any other mode copies: layers and texts are parallel, entry i of texts
// is the source text for layer i; the block's texts on a listed layer are replaced by clones of
// their source (moved by *transform), and sources left over are cloned into the block with their
// wording computed from the target's attributes (mode 99 takes the level SELV for every height
// text). Returns the target's block transform; identity when the target is no readable block
// reference. A copying mode with a null transform changes nothing.
KXCOMN_API host::Matrix3d RuleComn_annotation(int mode, host::ObjectId target,
                                              host::StringList& layers, host::ObjectIdList& texts,
                                              host::Matrix3d* transform) noexcept;

// Index of the first entry equal to name ignoring case; -1 when none (or name is null).
KXCOMN_API int RuleComn_findLayerIndex(host::StringList& layers, const wchar_t* name) noexcept;

}  // extern "C"

namespace kxcomn::route {

// The show switch (initially on): while it is off RuleComn_addEntity hides the annotation texts
// of every route block it adds. Only the route replacement turns it off and on again.
KXCOMN_API bool AnnotationShown() noexcept;
KXCOMN_API void SetAnnotationShown(bool shown) noexcept;
// The keep switch (initially off), set by RuleComn_keepAnnotation.
KXCOMN_API bool AnnotationKept() noexcept;
KXCOMN_API void SetAnnotationKept(bool keep) noexcept;
// Index of the first layer equal to name ignoring case; nullopt when none.
std::optional<std::size_t> LayerIndex(const host::StringList& layers, std::wstring_view name);

}  // namespace kxcomn::route
