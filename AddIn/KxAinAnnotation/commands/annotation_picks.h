// The picks of the working commands: a pipe or duct route to annotate, and an annotation text
// (inside a route block or free), each refused while its layer or the current layer is locked.
#pragma once

#include "host/base/status.h"
#include "host/db/ids.h"

#include <string>

namespace kxannotation {

struct PipeKindAnswer {
    bool accepted = false;
    bool noFiller = false;
};

// A pipe by its $P02: plain ("" or "1") and "4" (joined without filler) are annotated; flexible
// pipes, conduits and others are not.
PipeKindAnswer PipeKindOf(const std::wstring& p02);

// False (after the locked-layer message) when the entity's layer or the current layer is
// locked, or when the entity or its layer cannot be opened; true after the program's own layers
// were unlocked.
bool LayerUsable(host::ObjectId entity);

struct RoutePick {
    host::Status status = host::Status::Cancel;  // Normal, None (nothing picked) or Cancel
    host::ObjectId route{};
    bool noFiller = false;
};
// Repeats the question until a route that can be annotated is picked, Enter or Esc.
RoutePick PickAnnotationRoute();

struct TextPick {
    host::Status status = host::Status::Cancel;
    host::ObjectId text{};
    host::ObjectId route{};  // the outermost reference holding the text; null for a free text
};
TextPick PickAnnotationText();

}  // namespace kxannotation
