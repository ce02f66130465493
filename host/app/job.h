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

// Runs the job; messages naming the file go to stderr. Scripts are checked before anything is
// saved; a failed step ends the job.
JobExit RunHostJob(const HostCommandLine& line);

}  // namespace host
