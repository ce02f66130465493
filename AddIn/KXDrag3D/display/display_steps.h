// The companion's display steps: the 3D viewport guard at each drag start, the input-point
// monitor and the companion's selection function for the length of a drag, the switch-off of
// the 3D link, and the viewport pair built again after a watched command. The steps of 3D
// drawing derive from these.
#pragma once

#include "AddIn/KXDrag3D/companion/companion_steps.h"
#include "AddIn/KXDrag3D/display/viewport_guard.h"

#include <memory>

namespace kxdrag3d {

class DisplaySteps : public CompanionSteps {
public:
    ~DisplaySteps() override;

    void ApplyViewportGuard(CKxDrag3D& companion) override;
    void StartInputMonitor(CKxDrag3D& companion) override;
    void StopInputMonitor(CKxDrag3D& companion) override;
    void SwitchLinkOffWithout3dView(CKxDrag3D& companion) override;
    void InstallSelection(CKxDrag3D& companion) override;
    void RestoreSelection(CKxDrag3D& companion) override;
    void BuildViewportPair(CKxDrag3D& companion) override;

private:
    std::unique_ptr<CAcMonitor> m_monitor;
    bool m_monitoring = false;
};

}  // namespace kxdrag3d
