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
// runs; what it does to a selection belongs to the selection steps to come.
class CSSGetFilter3D : public host::SelectionFilter {
public:
    host::StringList commands;  // from KX3DCOM.csv, in file order
    int mode = 0;
};

struct Drag3dState {
    std::unique_ptr<CKxDrag3D> companion;
    std::unique_ptr<CSSGetFilter3D> filter;
    bool filterAttached = false;
};

Drag3dState& AddInState();
// Detaches the filter, destroys the companion and forgets every member.
void ResetAddInState();

}  // namespace kxdrag3d
