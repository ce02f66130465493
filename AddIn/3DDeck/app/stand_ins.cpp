#include "AddIn/3DDeck/app/stand_ins.h"

#include "hostutil/stand_in_line.h"

namespace deck {

namespace {

constexpr char kDeckBodies[] = "AddIn/3DDeck/app/deck_commands.cpp";
constexpr char kStageDialogsOwner[] = "3D steel structures: stage dialogs and drawing";

}  // namespace

std::vector<std::string> DeckStandInLines()
{
    return {hostutil::StandInLine("command", "KX_3DDECK", kDeckBodies, kStageDialogsOwner)};
}

}  // namespace deck
