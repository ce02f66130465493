// The commands of the composite-drawing palette, its placement and the design manager's drawing
// registration, by name.
#include "tarvo/app/palettes/composite_palette.h"
#include "tarvo/app/palettes/composite_placement.h"
#include "tarvo/ui/designmgr/drawing_registration.h"

#include <iterator>

namespace tarvo::palettes {
namespace commands_local {

struct CompositeCommand {
    std::wstring_view name;
    CompositeCommandRoutine run;
};

constexpr CompositeCommand kCompositeCommands[] = {
    {L"KX_DWG_DDRAW", [] { ShowCompositePalette(kCompositeMode); }},
    {L"KX_DWG_SDRAW", [] { ShowCompositePalette(kStandardMode); }},
    {L"KX_DWG_DSAVE", &SaveCompositeDrawing},
    {L"KX_DWG_DRAW", &PlaceChosenDrawing},
    {L"KX_PLACE_DWG", &PlaceNamedDrawing},
    {L"KX_REG_DWG", &tarvo::ui::RegisterDrawingCommand},
};

}  // namespace commands_local

CompositeCommandRoutine CompositeCommandHandler(std::wstring_view globalName)
{
    for (const auto& command : commands_local::kCompositeCommands)
        if (command.name == globalName)
            return command.run;
    return nullptr;
}

}  // namespace tarvo::palettes
