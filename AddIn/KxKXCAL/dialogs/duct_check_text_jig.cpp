/*
 * Turns the check lines into a text block and hands it to the inherited placement; if the block
 * cannot be made, the run ends before any drag starts.
 */
#include "AddIn/KxKXCAL/dialogs/duct_check_text_jig.h"

#include "AddIn/KxKXCAL/app/strings.h"
#include "AddIn/KxKXCAL/toolbox/text_block.h"

cChkDuctTextJig::cChkDuctTextJig() = default;
cChkDuctTextJig::~cChkDuctTextJig() = default;

bool cChkDuctTextJig::run(const std::vector<std::wstring>& lines, double textHeight,
                          double textWidth)
{
    host::ObjectId block;
    if (!CalComn_MakeTextBlock(lines, textHeight, textWidth,
                               kxcal::LoadText(kxcal::res::kTableTextLayer), L"", block))
        return false;
    startPlacement(block, kxcal::LoadText(kxcal::res::kTableFrameLayer), 0.0);
    // Reports that the placement was started, not where or whether the user set the block down.
    return true;
}
