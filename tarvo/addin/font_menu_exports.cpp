// The add-in interface's distance-display font and menu hand-over.
#include "tarvo/addin/font_menu_exports.h"

#include "tarvo/addin/addin_state.h"
#include "tarvo/common/windows/drawing_aid_dialog.h"

#include "host/base/result.h"
#include "host/ui/painting.h"

// Refreshes the shared font record from the drawing aids' values and returns its address; the menu
// function beside it does nothing.
host::FontSpec* KXAddinGetFont() noexcept
{
    host::FontSpec& record = tarvo::addin::DistanceFontRecord();
    (void)host::Guarded(0, [&] {
        // If building the font throws, the record keeps its earlier contents.
        record = tarvo::drawing_aid::ToFontSpec(tarvo::DrawingAidValues().font);
        return 0;
    });
    return &record;
}

void KXAddinAddMenu(const std::vector<KXMenuParam>* /*items*/, const wchar_t* /*group*/) noexcept
{
}
