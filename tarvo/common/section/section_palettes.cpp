// Reading and writing the linked-section row of the route palettes.
#include "tarvo/common/section/section_palettes.h"

#include "host/base/numbers.h"
#include "host/ui/button.h"
#include "host/ui/message.h"

namespace tarvo {

std::optional<PaletteKind> RoutePaletteOfKind(int kind)
{
    switch (kind) {
    case 1: return PaletteKind::Pipe;
    case 2: return PaletteKind::Duct;
    case 4: return PaletteKind::CableRack;
    case 5: return PaletteKind::FlexDuct;
    default: return std::nullopt;
    }
}

std::wstring PaletteControlText(PaletteKind palette, int controlId)
{
    const host::WindowHandle window = PaletteWindow(palette);
    return window.IsNull() ? std::wstring() : window.Child(controlId).Text();
}

double PaletteInterval(PaletteKind palette)
{
    return host::WtoF(PaletteControlText(palette, section_control::kInterval));
}

void ShowArbitraryAngle(const std::wstring& angleText)
{
    struct Row {
        PaletteKind palette;
        int axisId;
    };
    constexpr Row kRows[] = {
        {PaletteKind::Pipe, section_control::kPipeAxis},
        {PaletteKind::Duct, section_control::kDuctAxis},
    };
    for (const Row& row : kRows) {
        const host::WindowHandle window = PaletteWindow(row.palette);
        if (window.IsNull())
            continue;
        (void)window.Child(section_control::kAngle).SetText(angleText);
        (void)host::Send(window.Child(row.axisId), host::msg::kButtonSetCheck,
                         angleText.empty() ? 0 : 1);
    }
}

}  // namespace tarvo
