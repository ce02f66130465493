// A window of a program outside the host, as a script stands it up with @foreign-window: found by
// its class like the real one, it answers copy-data messages with the number given and writes
// each payload to the transcript, so a job shows what a plug-in sent.
#pragma once

#include "host/ui/fwd.h"
#include "host/ui/window_handle.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace host {

// Creates the top-level window (hidden) of that class, registering the class when it is new; an
// existing window of the class takes the new answer instead. Null when the class name is taken
// by another kind of window or the window cannot be made.
WindowHandle OpenForeignWindow(std::wstring_view className, std::int64_t answer);

// The transcript line of one payload: "@foreign-window "Class": data 0, 3 bytes: 02 00 ff".
std::wstring ForeignPayloadLine(std::wstring_view className, std::uintptr_t data, const void* bytes,
                                std::uint32_t size);

}  // namespace host
