// The 45-degree height change of a selection of pipe route parts.
#include "tarvo/pipe/edit/pipe_height45_change.h"

#include "tarvo/pipe/edit/pipe_height_change.h"

#include "host/db/database.h"
#include "host/db/undo_history.h"

namespace {

// Makes everything the change does one undo step, however it ends.
class UndoGroupScope {
public:
    UndoGroupScope() : m_db(host::WorkingDatabase())
    {
        if (m_db != nullptr)
            host::BeginUndoGroup(*m_db);
    }
    ~UndoGroupScope()
    {
        if (m_db != nullptr)
            (void)host::EndUndoGroup(*m_db);
    }
    UndoGroupScope(const UndoGroupScope&) = delete;
    UndoGroupScope& operator=(const UndoGroupScope&) = delete;

private:
    host::Database* m_db;
};

}  // namespace

void PipeComn_PipeHeight45Change(double height, host::ObjectIdList located,
                                 std::vector<host::Point3d> points, host::ObjectIdList* parents,
                                 host::ObjectIdList* branches, int freeAngle)
{
    const UndoGroupScope step;
    tarvo::pipe::ChangePipeHeight(height, std::move(located), std::move(points), parents, branches,
                                  {.fortyFive = true, .freeAngle = freeAngle});
}
