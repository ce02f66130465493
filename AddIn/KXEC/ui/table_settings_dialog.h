// The modal dialog "容量集計表設定" asking the capacity table's text height, text width and line
// spacing in unsigned numeric fields. A text that is not a number counts as 0; the table then
// degrades without failing. Main thread only.
#pragma once

#include "AddIn/KXEC/table/capacity_layout.h"
#include "AddIn/shared/numeric_field.h"

#include "host/ui/dialog.h"

namespace kxec::settings_ids {
inline constexpr int kResource = 201;
inline constexpr int kTextHeight = 209;
inline constexpr int kTextWidth = 210;
inline constexpr int kLineSpacing = 211;
}  // namespace kxec::settings_ids

class cKXTA_SetUpText : public host::Dialog {
public:
    explicit cKXTA_SetUpText(host::Window* parent = nullptr);
    ~cKXTA_SetUpText() override;

    // The settings OK stored; the defaults until then.
    kxec::TableSettings Settings() const { return m_settings; }

    bool OnInit() override;
    void OnAccept() override;

private:
    kxec::TableSettings m_settings;
    kxaddin::UnsignedField m_height;
    kxaddin::UnsignedField m_width;
    kxaddin::UnsignedField m_spacing;
};
