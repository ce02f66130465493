#include "AddIn/3DDeck/app/stand_ins.h"

#include "hostutil/stand_in_line.h"

#include "host/base/text.h"
#include "host/editor/command_line.h"

namespace deck {

namespace {

constexpr char kStageDialogFile[] = "AddIn/3DDeck/dialog/stage_dialog.cpp";
// The stairs dialog and its grid are still to come; the stairs flow opens through them.
constexpr char kStairsOwner[] =
    "Stairs and handrails on a steel stage: the user picks a deck and a side, the stairs dialog "
    "with its grid checks every value, flights rise between decks, handrails run round each deck";

}  // namespace

std::vector<std::string> DeckStandInLines()
{
    return {
        hostutil::StandInLine("refusal", host::ToUtf8(L"階段作図"), kStageDialogFile,
                              kStairsOwner),
    };
}

void RunStageFlowStandIn(const wchar_t* button)
{
    host::Print(std::wstring(L"\n") + button + L" is not available yet\n");
}

}  // namespace deck
