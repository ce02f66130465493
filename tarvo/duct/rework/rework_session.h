// The frame a size change runs in: it refuses to run while a drag samples (the drag shares the
// engine state), suspends 3D refreshes and takes the bus-duct flag from the first picked part,
// and on every way out resumes the refreshes once and puts the flag back. Main thread only.
#pragma once

#include "host/db/ids.h"

namespace tarvo::duct {

// Whether no drag is running its loop.
bool DragIsIdle();

class ReworkSession {
public:
    // Nothing is suspended or changed when a drag is running (Refused()).
    explicit ReworkSession(const host::ObjectIdList& picked);
    ~ReworkSession();
    ReworkSession(const ReworkSession&) = delete;
    ReworkSession& operator=(const ReworkSession&) = delete;

    bool Refused() const { return m_refused; }

private:
    bool m_refused = false;
    int m_busDuct = 0;
};

}  // namespace tarvo::duct
