// The frame a size change runs in: it refuses to run while a drag samples (the drag shares the
// engine state), suspends 3D refreshes, takes the bus-duct flag from the first picked part and
// keeps the connection marks of block definitions read during the change (a definition redrawn
// or rebuilt meanwhile is read afresh); on every way out it resumes the refreshes once, puts the
// flag back and forgets the marks. Main thread only.
#pragma once

#include "host/db/ids.h"

#include <memory>

namespace kxcomn::route {
class ConnectMarkMemo;
}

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
    std::unique_ptr<kxcomn::route::ConnectMarkMemo> m_marks;
};

}  // namespace tarvo::duct
