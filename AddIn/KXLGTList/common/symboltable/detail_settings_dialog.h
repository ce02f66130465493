// The modal detail dialog (template 201, "詳細設定"): text height, width factor, line spacing and
// the four text column widths, shown as whole numbers. OK checks them in order and keeps the
// dialog open on the last failing edit; the symbol column width keeps its value.
#pragma once

#include "AddIn/KXLGTList/common/symboltable/table_kind.h"
#include "AddIn/KXLGTList/common/symboltable/table_settings.h"

#include "host/ui/dialog.h"

namespace symboltable {

host::DialogTemplate DetailSettingsTemplate();

class DetailSettingsDialog final : public host::Dialog {
public:
    DetailSettingsDialog(const TableKind& kind, const TableSettings& settings,
                         host::Window* parent);
    ~DetailSettingsDialog() override;

    void ExchangeData(host::DataExchange& exchange) override;
    void OnAccept() override;

    // The values after OK.
    const TableSettings& Settings() const { return m_settings; }

private:
    TableSettings m_settings;
    int m_categoryWidth, m_nameWidth, m_countWidth, m_remarkWidth;
};

}  // namespace symboltable
