// What the general build's record commands and its trunk-list window share: the exchange list of
// wire texts, the note mode, the window itself, the note object and whether a note is being
// placed. One owner for the module; main thread only.
#pragma once

#include "host/base/text.h"

#include <memory>

class CDrawNote;
namespace host {
class Dialog;
class Window;
}  // namespace host

namespace wirebundle::general {

inline constexpr int kNoteSizeOnly = 1;
inline constexpr int kNoteTrunkOnly = 2;
inline constexpr int kNoteBoth = 3;

// Sent to the main window when KXMW_GETATT has left the read wires in the exchange list.
inline constexpr unsigned kWiresReadMessage = 2029;

struct SharedState {
    // Wire texts: "MW%02d|t!s!p!w!l|..." items from the window, "t!s!p!w!l" from the commands.
    host::StringList exchange;
    int noteMode = kNoteBoth;
    host::Window* mainWindow = nullptr;        // null while the window is not open
    std::unique_ptr<host::Dialog> mainDialog;  // the trunk list KX_WIREBUNDLE opened
    std::unique_ptr<CDrawNote> note;
    bool noting = false;
};
SharedState& Shared();
// Forgets everything (the module's unload): the note object is destroyed.
void ResetShared();

}  // namespace wirebundle::general
