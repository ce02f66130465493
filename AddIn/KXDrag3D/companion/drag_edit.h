// CDragEdit: the two small edit boxes the companion shows at the cursor for typed values (the
// first one, 20005, takes the height). Escape in a box asks the drag to end at its next step;
// Enter hides the box and lets the next sample count as a move. Hidden while no value is typed.
#pragma once

#include "host/ui/edit_box.h"

namespace kxdrag3d {

class CKxDrag3D;

inline constexpr int kHeightEditId = 20005;
inline constexpr int kSecondEditId = 20006;

class CDragEdit : public host::EditBox {
public:
    explicit CDragEdit(CKxDrag3D& companion) : m_companion(companion) {}

    // A hidden child of parent at (0, 0, 100, 18) in the default GUI font (the host's edit boxes
    // keep no inner margins).
    bool CreateHidden(host::WindowHandle parent, int id);
    host::LResult OnMessage(host::Message& m) override;

private:
    CKxDrag3D& m_companion;
};

}  // namespace kxdrag3d
