// The stool's placement window for now: the shared placement window of the steel add-ins with the
// stool's footprint as its outline. Its drag command is a stand-in until the stool's own
// placement is built, so nothing is placed through it yet.
#pragma once

#include "AddIn/Steel3D/placement/plot_dialog.h"

namespace step {

class CStoolPlotDlg final : public steel3d::CLadderPlotDlg {
public:
    explicit CStoolPlotDlg(host::Window* parent = nullptr) : steel3d::CLadderPlotDlg(parent) {}

    // Width by the two depths of the stool last confirmed.
    PlacementOutline Outline() const override;
    void PlaceAt(const host::Point3d& origin, double angleRad,
                 const host::Point3d& picked) override;
    const wchar_t* SettingsCommand() const override;
};

}  // namespace step
