// The add-in's one window-message filter, installed at load: click editing and hover tips work
// behind it. It lets every message pass while the add-in dispatches pending messages itself (the
// pump flag); while neither switch of the status-bar tool is on it offers only the light move,
// which looks at nothing but a press, so that the host's messages cost it next to nothing then.
#pragma once

#include "host/ui/message.h"

namespace kxtool {

// Never takes a message: a click that started an edit is turned into a mouse move at its point,
// which the window then sees instead.
void FilterToolMessage(host::Message& message);

// Installs or removes the filter; the pump flag starts cleared.
bool StartMessageFilter();
void StopMessageFilter();

// Whether the add-in is dispatching pending messages itself; the filter then does nothing.
bool IsPumpingMessages();

// Sets the pump flag for its scope.
class PumpingMessages {
public:
    PumpingMessages();
    ~PumpingMessages();
    PumpingMessages(const PumpingMessages&) = delete;
    PumpingMessages& operator=(const PumpingMessages&) = delete;

private:
    bool m_previous;
};

}  // namespace kxtool
