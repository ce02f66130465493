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

constexpr wchar_t kSectionMarkCommand[] = L"KX_SECTION_MARK";

// The letter and scale the dialog shows: the view's title and letter take them, as the mark
// made from them would.
void KeepLetterAndScale(const CSecWith& dialog)
{
    auto& texts = tarvo::section::PipeSections().markTexts;
    texts[1] = dialog.m_values.letter;
    texts[2] = dialog.m_values.scale;
}

}  // namespace

SectionWithStart RunSectionWithDialog(SectionWithChoices& choices)
{
    CSecWith dialog;
    const int answer = dialog.RunModal();
    choices.letter = dialog.m_directionCode;
    choices.lowerRange = dialog.m_values.lowerRange;
    choices.upperRange = dialog.m_values.upperRange;
    choices.ceiling = dialog.m_values.ceiling;
    choices.textSize = dialog.m_values.textSize;
    if (answer == tarvo::section_with::kMakeMarkResult) {
        KeepLetterAndScale(dialog);
        auto& texts = tarvo::section::PipeSections().markTexts;
        texts[3] = dialog.m_leftSymbolPath;
        texts[4] = dialog.m_rightSymbolPath;
        (void)ApiComn_sendCommand(kSectionMarkCommand, true, true, false);
        return SectionWithStart::MarkCommandQueued;
    }
    if (answer == tarvo::section_with::kFromMarkResult)
        return SectionWithStart::FromMark;  // the mark's own record gives letter and scale
    if (answer == host::kIdOk && !(choices.lowerRange == 0.0 && choices.upperRange == 0.0)) {
        KeepLetterAndScale(dialog);
        return SectionWithStart::FromPoints;
    }
    return SectionWithStart::Ended;
}
