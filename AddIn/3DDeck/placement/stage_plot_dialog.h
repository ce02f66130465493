// CStagePlotDlg, dialog 128 "ステージ配置": the steel unit's placement window with the stage's
// layout, which holds the placement height and the angle while stages are placed (no floor or EL
// lists). Each update moves the stage's outline, each click builds a stage (Ctrl+click moves the
// base corner instead), Enter ends the placement and opens the stage dialog again, Esc ends it;
// "高" takes the height from a solid or structural member, or without a drag sends
// KX_3DDECK_GETELEV. Main thread only.
#pragma once

#include "AddIn/Steel3D/placement/plot_dialog.h"

namespace deck {

class CStagePlotDlg final : public steel3d::CLadderPlotDlg {
public:
    explicit CStagePlotDlg(host::Window* parent = nullptr);

    void ExchangeData(host::DataExchange& exchange) override;
    // The height pick-up: asks for a solid or structural member until one gives a height, the
    // pick gives no object, or the user cancels. 0.
    int PickInstallHeight() override;
    // A typed height that is no number warns and shows 0; the height in use stays.
    void OnHeightLeft() override;

    PlacementOutline Outline() const override;
    // Builds a stage from the base corner of the unturned outline at the picked point, turned
    // about that point, at the window's height.
    void PlaceAt(const host::Point3d& origin, double angleRad,
                 const host::Point3d& picked) override;
    const wchar_t* SettingsCommand() const override { return L"KX_3DDECK"; }
    const wchar_t* HeightCommand() const override { return L"KX_3DDECK_GETELEV"; }

protected:
    // The window opens with the height and angle it holds: it has no levels.
    void InitValues() override {}
    bool KeepsAngleOnBadEntry() const override { return true; }
};

// The placement window, when there is one.
CStagePlotDlg* StagePlotDialog();
// The preview's outline: the stage's width and depth, no arcs.
PlacementOutline StageOutline();

}  // namespace deck
