// The section commands by name.
#include "tarvo/routeedit/section/section_commands.h"

#include "tarvo/routeedit/section/box_section_command.h"
#include "tarvo/routeedit/section/section_mark_command.h"
#include "tarvo/routeedit/section/section_with_plan.h"

#include "hostutil/current_layer_scope.h"

#include <utility>

namespace tarvo {
namespace {

using hostutil::KeepingCurrentLayer;

// A section draws on its own layers and opens the route palettes it needs, which make their
// layers current: the user's current layer comes back when the command ends, however it ends.
constexpr std::pair<std::wstring_view, SectionCommandRoutine> kSectionCommands[] = {
    {L"KX_SECTION_MARK", &KeepingCurrentLayer<&SectionMarkCommand>},
    {L"KX_SECTION_WITH", &KeepingCurrentLayer<&SectionWithCommand>},
    {L"KX_BOX_SECTION", &KeepingCurrentLayer<&BoxSectionCommand>},
};

}  // namespace

SectionCommandRoutine SectionCommandHandler(std::wstring_view globalName)
{
    for (const auto& [name, routine] : kSectionCommands)
        if (name == globalName)
            return routine;
    return nullptr;
}

}  // namespace tarvo
