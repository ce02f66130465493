// The chosen pattern and its save into the working copy.
#include "tarvo/ui/variablepart/pattern_choice.h"

#include "tarvo/ui/ui_texts.h"
#include "tarvo/ui/variablepart/pattern_files.h"
#include "tarvo/ui/variablepart/variable_part_texts.h"

#include "host/base/format.h"
#include "host/ui/dialogs.h"
#include "host/ui/messages.h"

namespace tarvo::ui::variablepart {

// Holds one process-wide pattern choice and writes it into the working copy on request. The save
// reads the same object that PatternFiles hands out by reference, so both paths and the index have
// to be set there first. With a default or reset object the save returns false before it touches a
// file.
VariablePatternChoice& PatternFiles()
{
    static VariablePatternChoice choice;
    return choice;
}

void ResetPatternChoice()
{
    PatternFiles() = {};
}

}  // namespace tarvo::ui::variablepart

bool VariablePart_SavePatternChoice()
{
    namespace vp = tarvo::ui::variablepart;
    const vp::VariablePatternChoice& chosen = vp::PatternFiles();
    if (chosen.choice < 0 || chosen.patternFile.empty() || chosen.patternCopy.empty())
        return false;
    int error = 0;
    if (vp::SaveChoiceIntoWorkingCopy(chosen.patternFile, chosen.patternCopy, chosen.choice, error))
        return true;
    // Error 0 ends in false without a message, for example when an existing working copy cannot be
    // read.
    if (error != 0)
        (void)host::ShowMessageBox(
            {},
            host::Format(tarvo::ui::UiText(vp::text::kPatternNotCopied,
                                           L"パターンファイルのコピーに失敗しました(%d)."),
                         error),
            tarvo::ui::UiText(vp::text::kCaption, L"Tarvo"), host::MessageBoxButtons::Ok,
            host::MessageBoxIcon::Error);
    return false;
}
