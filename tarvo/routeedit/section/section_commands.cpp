// The section commands by name.
#include "tarvo/routeedit/section/section_commands.h"

#include "tarvo/routeedit/section/box_section_command.h"
#include "tarvo/routeedit/section/section_mark_command.h"
#include "tarvo/routeedit/section/section_with_plan.h"

#include <utility>

namespace tarvo {
namespace {

constexpr std::pair<std::wstring_view, SectionCommandRoutine> kSectionCommands[] = {
    {L"KX_SECTION_MARK", &SectionMarkCommand},
    {L"KX_SECTION_WITH", &SectionWithCommand},
    {L"KX_BOX_SECTION", &BoxSectionCommand},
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
