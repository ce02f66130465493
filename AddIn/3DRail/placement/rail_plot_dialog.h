// C3DRailPlotDlg, dialog 104 "手摺配置": the steel unit's placement window with the handrail's
// layout. It holds the floor, the height, the EL and the angle while handrails are placed; each
// update moves the handrail's U outline, each click places a handrail (Ctrl+click moves the base
// corner over the corners its legs give), Enter hides it and opens the parameter dialog again, Esc
// hides it. It lives until the add-in is unloaded and is brought up to date each time KX_3DRAIL
// shows it again. Main thread only.
#pragma once

#include "AddIn/3DRail/model/rail_generation.h"
#include "AddIn/3DRail/settings/rail_settings.h"
#include "AddIn/Steel3D/placement/plot_dialog.h"

#include <memory>

namespace rail {

// The handrail's outline: the four corners of its legs (a negative width taken as 0) and the base
// corners Ctrl+click runs through, corners that coincide because a width is 0 left out.
PlacementOutline RailOutline(const RailParams& params);

class C3DRailPlotDlg final : public steel3d::CLadderPlotDlg {
public:
    explicit C3DRailPlotDlg(host::Window* parent = nullptr);

    PlacementOutline Outline() const override;
    void PlaceAt(const host::Point3d& origin, double angleRad,
                 const host::Point3d& picked) override;
    const wchar_t* SettingsCommand() const override;
    const wchar_t* HeightCommand() const override;
    const wchar_t* HeightPickPrompt() const override;
    // The drawing's project may have changed since the window was shown: the floor and EL lists
    // are reloaded only for another project; without a project they are disabled.
    void Refresh() override;

    // What the handrail placed now takes: the height number and the height and EL texts.
    RailPlacement TakePlacement();

protected:
    void InitValues() override;
    // A typed angle that is no number leaves the angle in use.
    bool KeepsAngleOnBadEntry() const override { return true; }
    void EndPlacementWindow() override;
};

// The placement window, a modeless child of the host's main frame; null when its window cannot
// be created.
std::unique_ptr<host::Window> MakeRailPlotWindow();

}  // namespace rail
