// XrefPrintStyle: the modal box (dialog 204, "印刷スタイル選択") offering the drawing's named plot
// styles for a group, sorted, the first selected; the user may type another name. A drawing
// without plot styles gives an empty list.
#pragma once

#include "host/db/fwd.h"
#include "host/ui/dialog.h"

#include <string>

namespace kxxref::print_style_ids {
inline constexpr int kResource = 204;
inline constexpr int kStyles = 213;
}  // namespace kxxref::print_style_ids

class XrefPrintStyle final : public host::Dialog {
public:
    // db: the drawing whose plot styles are listed; null: the working drawing.
    explicit XrefPrintStyle(const host::Database* db = nullptr, host::Window* parent = nullptr);
    ~XrefPrintStyle() override;

    // The combo box's text after OK (possibly empty).
    const std::wstring& Result() const { return m_result; }

    bool OnInit() override;
    void OnAccept() override;

private:
    const host::Database* m_db;
    std::wstring m_result;
};
