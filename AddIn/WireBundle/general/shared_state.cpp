/*
 * Keeps the module's one state in a function-local static, built on first use and overwritten with
 * defaults on reset.
 */
#include "AddIn/WireBundle/general/shared_state.h"

#include "AddIn/WireBundle/common/note/draw_note.h"

#include "host/ui/dialog.h"

namespace wirebundle::general {

SharedState& Shared()
{
    static SharedState state;
    return state;
}

void ResetShared()
{
    Shared() = SharedState{};
}

}  // namespace wirebundle::general
