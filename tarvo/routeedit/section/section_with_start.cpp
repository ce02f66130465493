// The section dialog's answer.
#include "tarvo/routeedit/section/section_with_start.h"

#include "hostutil/commands.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/pipe/common/pipe_section_state.h"
#include "tarvo/routeedit/section/section_with_dialog.h"

#include "host/base/format.h"
#include "host/ui/dialog.h"
#include "host/ui/messages.h"

namespace {

constexpr wchar_t kLeftMarkDrawing[] = L"%s\\断面生成\\断面記号左.dwg";
constexpr wchar_t kRightMarkDrawing[] = L"%s\\断面生成\\断面記号右.dwg";
constexpr wchar_t kSectionMarkCommand[] = L"KX_SECTION_MARK";

}  // namespace

SectionWithStart RunSectionWithDialog(SectionWithChoices& choices)
{
    CSecWith dialog;
    const int answer = dialog.RunModal();
    choices.letter = tarvo::section_with::DirectionLetter(dialog.m_direction);
    choices.lowerRange = dialog.m_lowerRange;
    choices.upperRange = dialog.m_upperRange;
    choices.ceiling = dialog.m_ceiling;
    choices.textSize = dialog.m_textSize;
    if (answer == tarvo::section_with::kMakeMarkResult) {
        auto& texts = tarvo::section::PipeSections().markTexts;
        const std::wstring system = tarvo::SystemFolder();
        texts[1] = dialog.m_letter;
        texts[2] = dialog.m_scale;
        texts[3] = host::Format(kLeftMarkDrawing, system);
        texts[4] = host::Format(kRightMarkDrawing, system);
        (void)ApiComn_sendCommand(kSectionMarkCommand, true, true, false);
        return SectionWithStart::MarkCommandQueued;
    }
    if (answer == tarvo::section_with::kFromMarkResult)
        return SectionWithStart::FromMark;  // the mark's own record gives letter and scale
    if (answer == host::kIdOk && !(choices.lowerRange == 0.0 && choices.upperRange == 0.0))
        return SectionWithStart::FromPoints;
    return SectionWithStart::Ended;
}
