// hostcad's job: the drawing to start from, the modules to load, the scripts to run, and what to
// write at the end.
#pragma once

#include "host/app/command_line.h"

namespace host {

// hostcad's exit codes.
enum class JobExit : int {
    Ok = 0,
    ScriptFailed = 1,  // a script line bad, failed or left over
    BadCommandLine = 2,
    LoadFailed = 3,   // a drawing or module did not load
    WriteFailed = 4,  // save or render failed
};

// Runs the job: the starting drawing becomes the first document, the modules load as plug-ins,
// the scripts run through the command loop, then the drawing is saved and rendered; at the end
// plug-ins hear PreQuit and the documents close. Scripts are parsed whole before anything runs; a
// failed step ends the job. The transcript goes to stdout unless quiet; messages naming the file
// and line go to stderr.
JobExit RunHostJob(const HostCommandLine& line);

}  // namespace host
