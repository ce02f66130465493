// The size change's frame: idle drag, 3D suspension and the bus-duct flag.
#include "tarvo/duct/rework/rework_session.h"

#include "tarvo/common/change_queue_3d.h"
#include "tarvo/duct/core/part_params.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "kxcomn/data/route/connect_mark_memo.h"

#include "hostutil/drag/drag.h"

#include "host/base/numbers.h"
#include "host/db/database.h"

namespace tarvo::duct {

bool DragIsIdle()
{
    return CDrag::Running() == nullptr;
}

ReworkSession::ReworkSession(const host::ObjectIdList& picked)
{
    // A refused session returns before it suspends or saves anything, and m_refused makes the
    // destructor skip its work, so no resume runs without a suspend.
    if (!DragIsIdle()) {
        m_refused = true;
        return;
    }
    KxceComn_Suspend3D(1, true);
    m_marks = std::make_unique<kxcomn::route::ConnectMarkMemo>(host::WorkingDatabase());
    int& busDuct = DuctEngine().attrDefaults.busDuct;
    // The old flag is saved before the first part's text replaces it; "1" gives 1, and "0" gives
    // 0.
    m_busDuct = busDuct;
    if (!picked.empty())
        busDuct = host::WtoI(DuctCore_GetBD1Text(picked.front())) != 0 ? 1 : 0;
}

ReworkSession::~ReworkSession()
{
    if (m_refused)
        return;
    // Undone in reverse order, so 3D refreshes resume only once the flag is back.
    m_marks.reset();
    DuctEngine().attrDefaults.busDuct = m_busDuct;
    KxceComn_Suspend3D(0, true);
}

}  // namespace tarvo::duct
