// The detail dialog "詳細" of the air-outlet palette: the text height H and width factor R of the
// next table. Modeless, made at its first opening and only hidden by OK and Cancel; OK stores
// both values in the module and in KxConfig.ini, whatever number was typed (0 included).
#pragma once

#include "host/ui/dialog.h"

namespace seikilist {

class CSyousai final : public host::Dialog {
public:
    explicit CSyousai(host::Window* parent);
    ~CSyousai() override;

    bool OnInit() override;
    void OnAccept() override;
    void OnDismiss() override;
    void ExchangeData(host::DataExchange& exchange) override;
    host::LResult OnMessage(host::Message& m) override;

private:
    void ShowStoredValues();

    double m_height = 0;
    double m_widthFactor = 0;
};

// Shows the detail dialog (focused when it is up already), made on first use under the main
// frame; false when it cannot be made.
bool ShowDetailDialog();
// Destroys the detail dialog when there is one (the palette closes).
void DestroyDetailDialog();
// The detail dialog while its window exists; null otherwise.
CSyousai* DetailDialog();

}  // namespace seikilist
