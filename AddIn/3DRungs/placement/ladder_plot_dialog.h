// The ladder's placement window: the shared placement window with the ladder's footprint as the
// outline, a ladder built at every accepted point and KX_3DRUNGS opening the ladder dialog again
// after Enter.
#pragma once

#include "AddIn/3DRungs/generation/ladder_generation.h"
#include "AddIn/Steel3D/placement/plot_dialog.h"

#include <memory>

namespace rungs {

class CRungsPlotDlg final : public steel3d::CLadderPlotDlg {
public:
    explicit CRungsPlotDlg(host::Window* parent = nullptr) : steel3d::CLadderPlotDlg(parent) {}

    // The footprint set when the ladder dialog was confirmed: the width along x, the top
    // extension's reach (or 100) along y; no stage arcs.
    PlacementOutline Outline() const override;
    void PlaceAt(const host::Point3d& origin, double angleRad,
                 const host::Point3d& picked) override;
    const wchar_t* SettingsCommand() const override;
};

// The placement window, dialog 201, a modeless child of the host's main frame; null when its
// window cannot be created.
std::unique_ptr<host::Window> MakeLadderPlacementWindow();

// The placement window's height, EL and floor; the initial ones when there is no window.
LadderPlacementTexts CurrentLadderPlacement();

}  // namespace rungs
