#include "AddIn/KxArgNozzle/ui/nozzle_combo.h"

#include "kxcomn/ui/in_place_editors.h"

#include "host/ui/font_metrics.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/painting.h"
#include "host/ui/screen_metrics.h"

#include <algorithm>

namespace {

constexpr int kDropDownMarginPx = 3;

}  // namespace

CNozzleComboInListView::~CNozzleComboInListView() = default;

int CNozzleComboInListView::DropDownWidth() const
{
    const host::Font font{kxcomn::FontOfWindow(Handle())};
    int widest = 0;
    for (int i = 0; i < Count(); ++i)
        widest = std::max(widest, host::MeasureTextWidth(font, ItemText(i)));
    return widest + host::SystemMetric(host::metric::kVerticalScrollBarWidth) +
           host::MeasureTextWidth(font, L"0") + kDropDownMarginPx;
}

bool CNozzleComboInListView::OnReflected(host::Message& m, host::LResult& result)
{
    if (m.id == host::msg::kCommand &&
        static_cast<int>(host::HighWord(m.wParam)) == host::notify::kComboDropDown) {
        (void)SetDroppedWidth(DropDownWidth());
        result = 0;
        return true;
    }
    return CComboInListView::OnReflected(m, result);
}
