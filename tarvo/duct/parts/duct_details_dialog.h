// CDuctDetailsDlg ("詳細設定"): the scale of the duct and flexible-duct palettes' detail settings,
// accepted from 0.1 to 10000; the dialog framework refuses anything else and stays open. Main
// thread only.
#pragma once

#include "host/ui/dialog.h"

class CDuctDetailsDlg : public host::Dialog {
public:
    explicit CDuctDetailsDlg(host::Window* parent = nullptr);
    ~CDuctDetailsDlg() override;

    // Stores value and runs the dialog: kIdOk (m_scale then holds the accepted scale) or
    // kIdCancel.
    int DoModal(double value);

    void ExchangeData(host::DataExchange& exchange) override;

    double m_scale = 1.0;
};

namespace tarvo::duct::duct_details {
inline constexpr int kTemplateId = 436;
inline constexpr int kScaleEdit = 437;
inline constexpr double kMinScale = 0.1;
inline constexpr double kMaxScale = 10000.0;

host::DialogTemplate DuctDetailsTemplate();
}  // namespace tarvo::duct::duct_details

namespace tarvo::duct {
// The details dialog for a palette's scale (0 is offered as 1): true with the accepted scale in
// scale after OK; false, scale untouched, after Cancel.
bool AskDetailScale(double& scale, host::Window* parent = nullptr);
}  // namespace tarvo::duct
