#include "AddIn/WireMark/symbols/symbol_button.h"

#include "host/ui/icon.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

namespace wiremark {

namespace {

struct PaletteImageSets {
    PaletteSymbolImages pattern;
    PaletteSymbolImages stamp;
};

PaletteImageSets& ImageSets()
{
    static PaletteImageSets sets;
    return sets;
}

}  // namespace

PaletteSymbolImages& SymbolImagesOf(bool stampPalette)
{
    return stampPalette ? ImageSets().stamp : ImageSets().pattern;
}

void ResetPaletteSymbolImages()
{
    ImageSets() = {};
}

}  // namespace wiremark

CJosuButton::CJosuButton() = default;

CJosuButton::~CJosuButton()
{
    if (!Handle().IsNull())
        (void)host::DestroyIcon(SetImage(host::kNoIcon));
}

void CJosuButton::UpdateImage()
{
    const wiremark::PaletteSymbolImages& symbols = wiremark::SymbolImagesOf(m_mode);
    host::IconHandle picture = host::kNoIcon;
    if (!m_symbolFile.empty()) {
        for (std::size_t k = 0; k < symbols.names.size(); ++k) {
            if (host::EqualCaseless(symbols.names[k], m_symbolFile)) {
                picture = symbols.images.ExtractIcon(static_cast<int>(k));
                break;
            }
        }
    }
    // The button does not own its picture: the one it had goes here.
    (void)host::DestroyIcon(SetImage(picture));
}

bool CJosuButton::IsOverButton(host::LParam clientPoint) const
{
    const host::PointPx inParent =
        Handle().Parent().ToClient(Handle().ToScreen(host::PointFromLParam(clientPoint)));
    const host::RectPx placed = Handle().PlacedRect();
    // Edges included.
    return inParent.x >= placed.left && inParent.x <= placed.right && inParent.y >= placed.top &&
           inParent.y <= placed.bottom;
}

host::LResult CJosuButton::OnMessage(host::Message& m)
{
    if (m.id == host::msg::kRightButtonDown) {
        if (IsOverButton(m.lParam))
            (void)Handle().TakeFocus();
    } else if (m.id == host::msg::kRightButtonUp) {
        if (IsOverButton(m.lParam))
            (void)host::Send(Handle().Parent(), wiremark::kSymbolButtonRightClicked, m.wParam, 0);
    }
    return Default(m);
}
