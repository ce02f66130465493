/*
 * Hands out the one JwState object, built on first use.
 */
#include "AddIn/KXJWTrans/app/jw_state.h"

namespace kxjwtrans {

JwState& State()
{
    static JwState state;
    return state;
}

}  // namespace kxjwtrans
