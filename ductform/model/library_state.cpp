// The library's one state record (library_state.h).
#include "ductform/model/library_state.h"

namespace ductform {

LibraryState& State() noexcept
{
    // Main thread only, like every call of the library.
    static LibraryState state;
    return state;
}

void ResetLibraryState() noexcept
{
    State() = LibraryState{};
}

}  // namespace ductform
