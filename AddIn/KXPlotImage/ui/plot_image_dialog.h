// PlotImageDlg, dialog 200 "画像出力": the raster format, paper size and plot style table of the
// plot (or the layout's page setup unchanged) and whether the pick-up lists are written too. Its
// OK collects the legends of the check-target drawings, asks for the image file (and, on a layout
// tab, the layouts), writes the pick-up lists when asked and starts the plot.
#pragma once

#include "host/base/text.h"
#include "host/ui/dialog.h"

#include <string>

namespace kxplot {

namespace plot_dialog {
inline constexpr int kResource = 200;
inline constexpr int kFormat = 200, kPaper = 201, kStyleSwitch = 202, kStyle = 203;
inline constexpr int kDefaultSettings = 204, kFormatLabel = 205, kPaperLabel = 206;
inline constexpr int kPickup = 207;
}  // namespace plot_dialog

host::DialogTemplate PlotImageDialogTemplate();

// The save dialog's extension, filter and proposed name (step 6 of the dialog's OK).
struct ImageFileChoice {
    std::wstring extension;  // "TIF", ...; empty: none
    std::wstring filter;
    std::wstring proposal;
    int filterIndex = 1;  // preselected, from 1
};
// formatIndex: the selected raster format, -1 none.
ImageFileChoice ChooseImageFile(bool defaultSettings, const std::wstring& deviceName,
                                const host::StringList& formatNames,
                                const host::StringList& formatExtensions, int formatIndex,
                                const std::wstring& drawingPath, bool modelTab,
                                const std::wstring& currentTab);

class PlotImageDlg : public host::Dialog {
public:
    explicit PlotImageDlg(host::Window* parent = nullptr);

    bool OnInit() override;
    void OnAccept() override;
    host::LResult OnMessage(host::Message& m) override;

    bool PickupChecked() const { return m_pickup; }

private:
    void OnDefaultSettings();
    void OnStyleSwitch();
    void EnableChoices(bool on);
    bool Checked(int id) const;
    void ReadControls();
    // The body of the OK button after the layout list: false keeps the dialog open.
    bool Plot();

    bool m_defaultSettings = false;
    bool m_styleSwitch = true;
    bool m_pickup = false;
};

// Shows the dialog modally with the add-in's resources; the dialog's result. pickupChecked: the
// state of check box 207 when it closed.
int RunPlotImageDialog(bool& pickupChecked);

}  // namespace kxplot
