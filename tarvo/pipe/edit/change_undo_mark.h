// The undo mark an edit sets where its change starts, inside the running command: going back to
// it takes exactly that change back and leaves the command's undo groups open. Marks nest: going
// back to an inner one leaves the outer one set. Main thread only.
#pragma once

#include "host/db/database.h"
#include "host/db/undo_history.h"

namespace tarvo::pipe {

class ChangeUndoMark {
public:
    // No mark (and GoBack does nothing) unless wanted.
    explicit ChangeUndoMark(bool wanted) : m_db(wanted ? host::WorkingDatabase() : nullptr)
    {
        if (m_db == nullptr)
            return;
        m_groups = host::UndoGroupDepth(*m_db);
        host::SetUndoMark(*m_db);
        Reopen();
    }
    ChangeUndoMark(const ChangeUndoMark&) = delete;
    ChangeUndoMark& operator=(const ChangeUndoMark&) = delete;

    void GoBack()
    {
        if (m_db == nullptr)
            return;
        (void)host::UndoBackToMark(*m_db);
        Reopen();
        m_db = nullptr;  // the mark is gone with it
    }

private:
    void Reopen()
    {
        for (int i = 0; i < m_groups; ++i)
            host::BeginUndoGroup(*m_db);
    }
    host::Database* m_db;
    int m_groups = 0;
};

}  // namespace tarvo::pipe
