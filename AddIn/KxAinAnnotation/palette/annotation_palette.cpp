#include "AddIn/KxAinAnnotation/palette/annotation_palette.h"

#include "AddIn/shared/frame_state.h"
#include "kxcomn/data/palette_handover.h"

#include "host/base/resources.h"
#include "host/ui/frame_window.h"
#include "host/ui/messages.h"

#include <memory>

namespace kxannotation {

namespace {

constexpr int kPaletteResource = 200;
constexpr host::WParam kCancelCommand = 2;

std::unique_ptr<CAinAnnotation>& Slot()
{
    static std::unique_ptr<CAinAnnotation> palette;
    return palette;
}

}  // namespace

CAinAnnotation::CAinAnnotation(host::Window* parent)
    : host::Dialog(AnnotationPaletteTemplate(), parent)
{
}

CAinAnnotation::~CAinAnnotation() = default;

void CAinAnnotation::OnDismiss()
{
    (void)Handle().Show(host::ShowCommand::Hide);
}

host::DialogTemplate AnnotationPaletteTemplate()
{
    using namespace host::style;
    return {.id = kPaletteResource,
            .caption = L"経路属性表記",
            .fontFace = L"ＭＳ Ｐゴシック",
            .fontPt = 9,
            .style = kPopup | kCaption | kSysMenu,
            .rectDlu = {0, 0, 180, 200}};
}

CAinAnnotation* AnnotationPalette()
{
    CAinAnnotation* palette = Slot().get();
    return palette != nullptr && palette->Handle().Exists() ? palette : nullptr;
}

bool CreateAnnotationPalette()
{
    if (AnnotationPalette() != nullptr)
        return true;
    // The chosen resource module serves the palette while its window is made.
    auto palette = std::make_unique<CAinAnnotation>(&host::MainFrame());
    bool made = false;
    {
        const host::ScopedResourceModule resources(kxaddin::ResourceModule());
        made = palette->CreateModeless(&host::MainFrame());
    }
    // The host shows every dialog it makes; the palette waits hidden for a command.
    if (made)
        (void)palette->Handle().Show(host::ShowCommand::Hide);
    Slot() = made ? std::move(palette) : nullptr;
    return made;
}

bool ShowAnnotationPalette()
{
    if (!CreateAnnotationPalette())
        return false;
    const host::WindowHandle window = AnnotationPalette()->Handle();
    (void)window.TakeFocus();
    // Another program command starting sends the palette its cancel.
    KxComn_SetCurrentWindow(window, false, host::msg::kCommand, kCancelCommand, 0);
    (void)window.Show(host::ShowCommand::Normal);
    return true;
}

void DestroyAnnotationPalette()
{
    Slot().reset();
}

}  // namespace kxannotation
