// CDrawJosu, window 204 "凡例設定": the hidden window of the legend placement. It keeps the
// settings of section "配線特記凡例設定" read at its creation, owns the drag of the legend rows
// and places them when the user picks the point.
#pragma once

#include "AddIn/KXPlotImage/legend/legend_placement.h"

#include "host/ui/dialog.h"

#include <vector>

class CDrawJosu : public host::Dialog {
public:
    CDrawJosu();
    ~CDrawJosu() override;

    bool OnInit() override;
    void ExchangeData(host::DataExchange& exchange) override;
    host::LResult OnMessage(host::Message& m) override;

    void SetGlobalScale(double scale) { m_globalScale = scale; }
    const kxplot::LegendPlacementSettings& Settings() const { return m_settings; }

    // Builds the legend from the legend layout table and runs its drag; false when the legend
    // block cannot be made or filled. A cancelled drag leaves no block of the legend behind.
    bool StartLegendPlacement();

private:
    // Moves the legend to the point; with place, puts its rows into model space. -1 when the
    // entity is no block reference, else 1.
    int UpdateLegendPosition(host::Entity* legend, const host::Point3d& point, bool place);

    kxplot::LegendPlacementSettings m_settings;
    double m_globalScale = 1.0;
    std::vector<kxplot::LegendRowValues> m_rows;
};

namespace kxplot {

// KX_DRAWHANREI: makes the legend settings window once, gives it the global scale and runs the
// placement of the legend layout table of the last legend check.
void DrawLegendCommand();
// Destroys the window (unload and the test fixtures).
void DestroyLegendSettingsWindow();

}  // namespace kxplot
