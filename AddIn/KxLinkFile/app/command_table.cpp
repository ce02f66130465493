// KxLinkFile.arx's record on the add-in frame: it loads with or without Tarvo.arx and registers
// its commands in table order, each standing in, with one line, until its body is built.
#include "AddIn/shared/frame_policy.h"

namespace kxaddin {

namespace {

constexpr unsigned kSession = 0x200000;
constexpr unsigned kTransparent = 0x1;
constexpr unsigned kTransparentPickSet = 0x3;
constexpr host::CommandFlags kNoHistory = host::CommandFlags::NoHistory;
constexpr char kFile[] = "AddIn/KxLinkFile/app/command_table.cpp";

constexpr char kOwner[] =
    "A user links files to drawing elements with KX_LINK_FILE: links kept in the element's record, "
    "link marks, linked drawings and files opened from a mark or a drawing number, and a picture "
    "preview";

constexpr FrameCommand kCommands[] = {
    {L"KX", L"KX_LINK_FILE", kTransparentPickSet, nullptr, kOwner, 0, nullptr},
    {L"KX", L"KX_LOAD_FILE", kTransparentPickSet, nullptr, kOwner, 0, nullptr, nullptr, kNoHistory},
    {L"KX", L"KX_LOAD_FILE_TEXT", kTransparentPickSet, nullptr, kOwner, 0, nullptr, nullptr,
     kNoHistory},
    {L"KX", L"KX_DEF_FILE", kTransparent, nullptr, kOwner, 0, nullptr, nullptr, kNoHistory},
    {L"KX", L"KX_SAVE_FILE", kTransparent, nullptr, kOwner, 0, nullptr, nullptr, kNoHistory},
    {L"KX", L"OPEN_DWG", kSession, nullptr, kOwner, 0, nullptr, nullptr, kNoHistory},
};

constexpr AddInPolicy kPolicy = {
    .moduleName = L"KxLinkFile.arx",
    .binding = MainBinding::OptionalAtExtras,
    .lookUp = MainLookUp::AttachHandle,
    .keepsSettingsPath = true,
    .commands = kCommands,
    .commandFile = kFile,
    .removesRowsOneByOne = true,
};

}  // namespace

const AddInPolicy& ThisAddInPolicy()
{
    return kPolicy;
}

}  // namespace kxaddin
