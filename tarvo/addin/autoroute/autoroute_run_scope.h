// What a run changes for as long as it lasts and gives back on every path, a failed connection
// and Esc included: OSMODE at 0, one undo group (the pipe commits set no undo marks inside it, so
// one UNDO takes the whole run back) and, in direct mode, the 3D updates held. Main thread only.
#pragma once

#include "tarvo/pipe/engine/commit_drag_parts.h"

namespace host {
class Database;
}

namespace tarvo::addin::autoroute {

class RunScope {
public:
    explicit RunScope(bool direct);
    ~RunScope();
    RunScope(const RunScope&) = delete;
    RunScope& operator=(const RunScope&) = delete;

private:
    int m_osmode;
    bool m_direct;
    host::Database* m_db;
    PipeCommitMarksOff m_oneUndoStep;
};

}  // namespace tarvo::addin::autoroute
