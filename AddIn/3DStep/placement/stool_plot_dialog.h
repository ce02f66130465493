// CStoolPlotDlg, dialog 103 "踏み台配置": the steel unit's placement window with the stool's
// layout. It holds the floor, the height, the EL and the angle while stools are placed; each
// update moves the stool's plan outline, each click builds a stool (Ctrl+click moves the base
// corner instead), Enter hides it and opens the stool dialog again, Esc hides it. It lives until
// the add-in is unloaded and is brought up to date each time KX_3DSTEP shows it again. Main
// thread only.
#pragma once

#include "AddIn/Steel3D/placement/plot_dialog.h"

#include <memory>
#include <string>

namespace step {

// What a stool takes from the placement window when it is built.
struct StoolPlacement {
    double heightMm = 0;      // the value of the height field's text at that moment
    double elMm = 0;          // the value of the EL field's text
    bool hasProject = false;  // the window's project flag: the records carry the EL
    std::wstring floorName;   // the selected floor; empty when none
};

class CStoolPlotDlg final : public steel3d::CLadderPlotDlg {
public:
    explicit CStoolPlotDlg(host::Window* parent = nullptr);

    // The length L = n x d + D along x (n the stored step index, d the tread depth, D the top
    // board's depth) by the width W along y.
    PlacementOutline Outline() const override;
    void PlaceAt(const host::Point3d& origin, double angleRad,
                 const host::Point3d& picked) override;
    const wchar_t* SettingsCommand() const override;
    // Turns the angle in the edit by degrees, kept in [0, 360) and shown as "%g".
    void OnTurn(double degrees) override;
    // A typed angle that is no number shows message 1014 and the angle in use again.
    void OnAngleLeft() override;
    // The height pick-up ("高" and the drag's option Z): the height found is chosen in the height
    // list as if the user had chosen it. 0.
    int PickInstallHeight() override;
    // The project may have changed since the window was shown: another project (or a first one)
    // starts from no floor and "0" for height and EL; the same project keeps every value.
    void Refresh() override;

    // The values a stool is built with; the height member takes the height field's value.
    StoolPlacement TakePlacement();

    unsigned char m_byProject = 0;  // 1 while the drawing has a project name

protected:
    void InitValues() override;
    void EndPlacementWindow() override;
};

// The placement window, a modeless child of the host's main frame; null when its window cannot
// be created.
std::unique_ptr<host::Window> MakeStoolPlotWindow();
// The placement window, when there is one.
CStoolPlotDlg* StoolPlotDialog();

}  // namespace step
