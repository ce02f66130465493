// The equipment page's pitch and offset fields, filled from a part placement.
#include "tarvo/app/bar/dialog_bar.h"

#include "kxcomn/data/string_utils.h"
#include "tarvo/common/windows/palette_registry.h"

void CTarvoDlgBar::ShowEquipmentPitches(double front, double depth, double offset)
{
    if (tarvo::FindPalette(tarvo::PaletteKind::Equipment) == nullptr)
        return;
    const std::pair<int, double> fields[] = {{12150, front}, {12152, depth}, {12153, offset}};
    for (const auto& [id, value] : fields)
        if (host::WindowHandle field = Control(id); field.Exists())
            field.SetText(KxComn_RealFormat(value, 1, 1));
}
