// KXJWTrans.arx's record on the add-in frame: it loads with or without Tarvo.arx and registers
// its commands in table order, each standing in, with one line, until its body is built.
#include "AddIn/shared/frame_policy.h"

namespace kxaddin {

namespace {

constexpr unsigned kSession = 0x200000;
constexpr unsigned kTransparent = 0x1;

constexpr char kFile[] = "AddIn/KXJWTrans/app/command_table.cpp";

constexpr char kOwner[] =
    "A user converts drawings to and from JW files with KX_JWTRANS: the conversion centre, the "
    "converter's command file and settings, the prepared export drawing and the batch conversions";

constexpr FrameCommand kCommands[] = {
    {L"KXJWTRANS", L"KX_JWTRANS", kTransparent, nullptr, kOwner, 0, nullptr},
    {L"KXJWTRANS", L"KX2JW", kTransparent, nullptr, kOwner, 0, nullptr},
    {L"KXJWTRANS", L"KX2JWF", kTransparent, nullptr, kOwner, 0, nullptr},
    {L"KXJWTRANS", L"JW2KXF", kTransparent, nullptr, kOwner, 0, nullptr},
    {L"KXJWTRANS", L"KX2JWP", kTransparent, nullptr, kOwner, 0, nullptr},
    {L"KXJWTRANS", L"KXJWTRANS_SAVE", kTransparent, nullptr, kOwner, 0, nullptr},
    {L"KXJWTRANS", L"KXJWTRANS_CLOSE", kTransparent, nullptr, kOwner, 0, nullptr},
    {L"KXJWTRANS", L"JW2KX", kTransparent, nullptr, kOwner, 0, nullptr},
    {L"KXJWTRANS", L"KXJWTRANS_OPEN", kSession, nullptr, kOwner, 0, nullptr},
    {L"KXJWTRANS", L"KXJWTRANS_OPENSAVE", kSession, nullptr, kOwner, 0, nullptr},
    {L"KXJWTRANS", L"KXJWTRANS_ONLYCLOSE", kSession, nullptr, kOwner, 0, nullptr},
};

constexpr AddInPolicy kPolicy = {
    .moduleName = L"KXJWTrans.arx",
    .binding = MainBinding::None,
    .lookUp = MainLookUp::ByName,
    .keepsSettingsPath = false,
    .commands = kCommands,
    .commandFile = kFile,
    .removesRowsOneByOne = false,
};

}  // namespace

const AddInPolicy& ThisAddInPolicy()
{
    return kPolicy;
}

}  // namespace kxaddin
