#include "AddIn/KxLinkFile/app/stand_ins.h"

namespace kxlinkfile {

namespace {

constexpr unsigned kSession = 0x200000;
constexpr unsigned kTransparent = 0x1;
constexpr unsigned kTransparentPickSet = 0x3;
constexpr host::CommandFlags kNoHistory = host::CommandFlags::NoHistory;

constexpr char kOwner[] =
    "A user links files to drawing elements with KX_LINK_FILE: links kept in the element's record, "
    "link marks, linked drawings and files opened from a mark or a drawing number, and a picture "
    "preview";

constexpr kxaddin::FrameCommand kCommands[] = {
    {L"KX", L"KX_LINK_FILE", kTransparentPickSet, nullptr, kOwner, 0, nullptr},
    {L"KX", L"KX_LOAD_FILE", kTransparentPickSet, nullptr, kOwner, 0, nullptr, nullptr, kNoHistory},
    {L"KX", L"KX_LOAD_FILE_TEXT", kTransparentPickSet, nullptr, kOwner, 0, nullptr, nullptr,
     kNoHistory},
    {L"KX", L"KX_DEF_FILE", kTransparent, nullptr, kOwner, 0, nullptr, nullptr, kNoHistory},
    {L"KX", L"KX_SAVE_FILE", kTransparent, nullptr, kOwner, 0, nullptr, nullptr, kNoHistory},
    {L"KX", L"OPEN_DWG", kSession, nullptr, kOwner, 0, nullptr, nullptr, kNoHistory},
};

}  // namespace

std::span<const kxaddin::FrameCommand> StandInCommands()
{
    return kCommands;
}

}  // namespace kxlinkfile
