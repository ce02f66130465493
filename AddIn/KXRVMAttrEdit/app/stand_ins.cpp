#include "AddIn/KXRVMAttrEdit/app/stand_ins.h"

namespace kxattredit {

namespace {

constexpr unsigned kTransparent = 0x1;

constexpr char kOwner[] =
    "A user edits the attribute records of blocks with the attribute-pattern editor: its dialog, "
    "the pattern files and the item move dialog";

constexpr kxaddin::FrameCommand kCommands[] = {
    {L"KXRVM", L"_AttrEdit", kTransparent, nullptr, kOwner, 0, L"KXRVM_AttrEdit"},
};

}  // namespace

std::span<const kxaddin::FrameCommand> StandInCommands()
{
    return kCommands;
}

}  // namespace kxattredit
