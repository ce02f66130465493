// The tower's placement window: the shared placement window with the tower's outline, a tower
// built at every accepted point and KX_3DMast opening the settings again after Enter.
#pragma once

#include "AddIn/Steel3D/placement/plot_dialog.h"

namespace mast {

class CTowerPlotDlg final : public steel3d::CLadderPlotDlg {
public:
    explicit CTowerPlotDlg(host::Window* parent = nullptr) : steel3d::CLadderPlotDlg(parent) {}

    PlacementOutline Outline() const override;
    void PlaceAt(const host::Point3d& origin, double angleRad,
                 const host::Point3d& picked) override;
    const wchar_t* SettingsCommand() const override;
};

}  // namespace mast
