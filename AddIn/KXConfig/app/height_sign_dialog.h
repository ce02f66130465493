// The height-sign dialog (200 "環境設定"): one check box that reverses the sign of pipe mounting
// heights, stored in KxConfig.ini [環境設定] 配管± and handed to Tarvo.arx on OK. Opened by
// _KX_Config when the full settings dialog is not chosen. Main thread only.
#pragma once

#include "host/ui/dialog.h"

namespace kxconfig::height_sign_ids {
inline constexpr int kResource = 200;
inline constexpr int kReverse = 200;
}  // namespace kxconfig::height_sign_ids

namespace kxconfig {

class CConfigDlg final : public host::Dialog {
public:
    // The box starts checked when KxConfig.ini's 配管± is exactly "ON".
    CConfigDlg();
    ~CConfigDlg() override;
    void ExchangeData(host::DataExchange& exchange) override;
    // With KxSetPlusMinus exported: writes "ON"/"OFF" and hands 1/0 over; then closes.
    void OnAccept() override;

private:
    int m_reverse = 0;
};

host::DialogTemplate HeightSignTemplate();

}  // namespace kxconfig
