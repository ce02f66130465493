// The current layer of a drawing kept for one command: a command that makes layers of its own
// current while it draws (a section opening a palette, a rework, a placement) leaves the user's
// layer current when it ends, however it ends.
#pragma once

#include "hostutil/export.h"

#include "host/db/ids.h"

namespace host {
class Document;
}

namespace hostutil {

class HOSTUTIL_API CurrentLayerScope {
public:
    // Keeps the current layer of the working drawing's document (nothing without one).
    CurrentLayerScope();
    // Makes the kept layer current again in the drawing it was kept from, when that drawing is
    // still open, the layer still there and another current; else nothing changes.
    ~CurrentLayerScope();
    CurrentLayerScope(const CurrentLayerScope&) = delete;
    CurrentLayerScope& operator=(const CurrentLayerScope&) = delete;

private:
    host::Document* m_document = nullptr;
    host::ObjectId m_layer;
};

// A command routine run with the user's current layer kept around it.
template <void (*Run)()>
void KeepingCurrentLayer()
{
    const CurrentLayerScope keep;
    Run();
}

}  // namespace hostutil
