// cKXta_BeamInfoDlg "梁情報入力": the width, depth and level of a beam picked as lines (the dialog
// proposes 350, 700 and the floor height) or of a beam object (mode 1: its own values), given
// before the structure check. The caller sets the mode and, in mode 1, the values, shows it
// modally and reads GetBeamInfo after OK.
#pragma once

#include "AddIn/KXTA/ui/numeric_edit.h"

#include "host/ui/dialog.h"

namespace kxta::beam_dialog {
inline constexpr int kResource = 201;
inline constexpr int kLevel = 202;
inline constexpr int kDepth = 203;
inline constexpr int kWidth = 204;
inline constexpr int kLevelLabel = 237;
inline constexpr int kObjectMode = 1;  // the values come from a beam object
}  // namespace kxta::beam_dialog

host::DialogTemplate BeamInfoDialogTemplate();

class cKXta_BeamInfoDlg : public host::Dialog {
public:
    explicit cKXta_BeamInfoDlg(host::Window* parent = nullptr);

    virtual bool GetBeamInfo(double& width, double& depth, double& level) const;

    bool OnInit() override;
    void OnAccept() override;
    void ExchangeData(host::DataExchange& exchange) override;

    double m_width = 0.0;
    double m_depth = 0.0;
    double m_level = 0.0;  // the floor height, or the beam object's top level
    int m_mode = 0;

private:
    void PlaceOnActiveView();

    cKXTA_CustomEdit2 m_levelField;
    cKXTA_CustomEdit2 m_depthField;
    cKXTA_CustomEdit2 m_widthField;
};
