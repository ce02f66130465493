// The add-in's process-wide state, one owner: the companion, the double-click editor's settings
// and the selection filter of the commands in KX3DCOM.csv. Main thread only; the unload and the
// test fixtures reset it.
#pragma once

#include "host/base/text.h"
#include "host/editor/selection_filter.h"

#include <memory>
#include <string>

namespace kxdrag3d {

class CKxDrag3D;

// The selection filter that maps 3D blocks back to their 2D sources while one of its commands
// runs (display/selection_filter.cpp).
class CSSGetFilter3D : public host::SelectionFilter {
public:
    host::StringList commands;  // from KX3DCOM.csv, in file order
    int mode = 0;               // 1 while the end of a listed command is watched

    // At the end of a selection during a listed command: each picked 3D block whose handle
    // resolves leaves the set, and its 2D source joins the set's end, last picked first.
    void OnSelectionEnd(host::Status status, unsigned flags, host::SelectionService& service,
                        host::SelectionSetName set) override;
};

struct Drag3dState {
    std::unique_ptr<CKxDrag3D> companion;
    std::unique_ptr<CSSGetFilter3D> filter;
    bool filterAttached = false;
    // The 3D viewport guard queued "'cvport n" and waits for a point that passes it.
    bool viewportSwitchQueued = false;
};

Drag3dState& AddInState();
// Detaches the filter, destroys the companion and forgets every member.
void ResetAddInState();

}  // namespace kxdrag3d
