// Running parsed scripts: their input goes to the command loop of the current document, their
// "@context" requests are carried out between the inputs around them, and the transcript is
// shown as it grows.
#pragma once

#include "host/app/script_parser.h"

#include <cstddef>
#include <string>
#include <vector>

namespace host {

// Prints the transcript lines added since the last call to stdout, unless quiet.
class TranscriptEcho {
public:
    explicit TranscriptEcho(bool quiet) : m_quiet(quiet) {}
    void Flush();

private:
    bool m_quiet;
    std::size_t m_printed = 0;
};

// Runs the events of one script in the current document, with the script bit of CMDACTIVE set
// while it runs. Stops at the first problem and returns it as "<file>:<line>: <problem>"
// ("unknown command \"X\"", "no prompt waits for a pick"); answers that no prompt took after the
// last command are "<file>:<line>: input left over: <as written>". Empty when the whole script
// ran. Whatever is still queued after a problem is dropped.
std::wstring RunScriptEvents(const std::vector<ScriptEvent>& events, TranscriptEcho& echo);

}  // namespace host
