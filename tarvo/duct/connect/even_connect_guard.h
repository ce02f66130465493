// What a direct even connection changes while its branches are re-routed, put back on every
// exit: objects erased without undo recording are unerased; the drawing-aid distances and the
// wiring correction angle, OSMODE bit 0x4000 and the hidden-line switch return to their values.
// Main thread only.
#pragma once

#include "host/db/ids.h"

#include <array>

namespace tarvo::duct {

class EvenConnectRunGuard {
public:
    // Erases the equipment without undo recording, sets the drawing aids to 0, switches OSMODE
    // bit 0x4000 on when it is off and the hidden-line switch off.
    explicit EvenConnectRunGuard(host::ObjectId equipment);
    // Restores the hidden-line switch, clears bit 0x4000 when this run set it, restores the
    // drawing aids and unerases every object still erased by the run, the equipment last.
    ~EvenConnectRunGuard();
    EvenConnectRunGuard(const EvenConnectRunGuard&) = delete;
    EvenConnectRunGuard& operator=(const EvenConnectRunGuard&) = delete;

    // Erases the object without undo recording; it is unerased on exit unless Unerase ran first.
    void Erase(host::ObjectId id);
    // Unerases the object now, undo recording on again.
    void Unerase(host::ObjectId id);

private:
    host::ObjectId m_equipment;
    host::ObjectIdList m_erased;  // erased by the run and not yet unerased
    double m_distance = 0.0;
    std::array<double, 2> m_coordinate{};
    double m_wiringAngle = 0.0;
    bool m_snapSet = false;
    bool m_hideSwitch = false;
};

// Erases (erase true) or unerases the object with its undo recording off; false when it cannot
// be opened for write or refuses.
bool EraseWithoutUndo(host::ObjectId id, bool erase);

}  // namespace tarvo::duct
