// The main dialog bar as the engines find it among the registered palettes.
#include "tarvo/common/windows/main_bar_port.h"

#include "tarvo/common/windows/palette_registry.h"

#include "host/ui/framework.h"

tarvo::bar::MainBarPort* tarvo::bar::ExistingMainBar()
{
    return dynamic_cast<MainBarPort*>(FindPalette(PaletteKind::MainDialogBar));
}
