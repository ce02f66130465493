// The size edits of the parts dialog as the size rules see them: the offered rows, label
// 9006 + i naming edit 9026 + i.
#pragma once

#include "tarvo/duct/parts/size_rules.h"

class CDuctParts;

namespace tarvo::duct {

class DialogShownSizes final : public ShownSizes {
public:
    explicit DialogShownSizes(CDuctParts& dialog) : m_dialog(dialog) {}
    bool GetShownText(std::wstring_view name, std::wstring& text) const override;
    bool SetShownText(std::wstring_view name, const std::wstring& text) override;

private:
    // The offered row whose label is name; -1 when none.
    int RowOf(std::wstring_view name) const;

    CDuctParts& m_dialog;
};

}  // namespace tarvo::duct
