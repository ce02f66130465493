// The line properties a regenerated fitting takes over from the part it replaces: on its block's
// members and on the reference itself. Main thread only.
#pragma once

#include "host/db/fwd.h"
#include "host/db/ids.h"

#include <string>

// The members of the part's block first get the layer, linetype and lineweight (members on the
// reserved layers keep theirs) together with the colour: memberLinetype and memberLineweight when
// useMember is set, else linetype and lineweight. Then the part itself gets the colour unless it
// is -1, the layer and the linetype unless empty, and the lineweight. The part is a new entity not
// yet added to a drawing (the member restyling ends an open of a drawing's entity, so one there is
// refused): 0, -1 for a null part or one in a drawing (nothing changed).
int DuctCore_SetPartProps(host::Entity* part, const std::wstring& layer,
                          const std::wstring& linetype, int lineweight, int colour,
                          const std::wstring& memberLinetype, int memberLineweight, int useMember);

// Opens the object for write and sets the colour unless it is -1, the layer and the linetype
// unless empty, and always the lineweight. 0; -1 when it cannot be opened as an entity.
int DuctCore_SetEntityProps(host::ObjectId id, const std::wstring& layer,
                            const std::wstring& linetype, int lineweight, int colour);
