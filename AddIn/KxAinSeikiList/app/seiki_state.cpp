/*
 * Holds the one state object; a reset assigns into it, so references to it stay valid.
 */
#include "AddIn/KxAinSeikiList/app/seiki_state.h"

namespace seikilist {

SeikiState& State()
{
    static SeikiState state;
    return state;
}

void ResetState()
{
    State() = SeikiState{};
}

}  // namespace seikilist
