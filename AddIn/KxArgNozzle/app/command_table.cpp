// KxArgNozzle.arx's record on the add-in frame: it loads with or without Tarvo.arx, reads its
// settings at the load when the main plug-in names its settings file, and registers its commands
// in table order, each standing in, with one line, until its body is built.
#include "AddIn/KxArgNozzle/app/nozzle_settings.h"
#include "AddIn/shared/frame_policy.h"

namespace kxaddin {

namespace {

constexpr unsigned kTransparent = 0x1;

constexpr char kFile[] = "AddIn/KxArgNozzle/app/command_table.cpp";
constexpr char kNozzleListOwner[] =
    "A user lists the nozzles of equipment with KX_ARG_NOZZLE: the nozzle list dialog with its "
    "checks, the nozzle part files and last values, and the nozzle request handed over by "
    "equipment placement";
constexpr char kOwner[] =
    "A user arranges nozzles on equipment in plan and in sections made for them, and places the "
    "nozzle list table, with the nozzles example";

constexpr FrameCommand kCommands[] = {
    {L"KX", L"KX_ARG_NOZZLE", kTransparent, nullptr, kNozzleListOwner, 0, nullptr},
    {L"KX", L"KX_ARG_NOZZLELIST", kTransparent, nullptr, kOwner, 0, nullptr},
    {L"KX", L"ARRANGE_NOZZLE", kTransparent, nullptr, kOwner, 0, nullptr},
    {L"KX", L"SECTION_KIKIFORNOZZLE", kTransparent, nullptr, kOwner, 0, nullptr},
    {L"KX", L"REFLECT_PLANE_NOZZLE", kTransparent, nullptr, kOwner, 0, nullptr},
    {L"KX", L"DELETE_SECTION_FIGURE", kTransparent, nullptr, kOwner, 0, nullptr},
};

constexpr AddInHooks kHooks = {.load = &kxnozzle::ReadSettingsAtLoad,
                               .unload = &kxnozzle::ForgetSettings};

constexpr AddInPolicy kPolicy = {
    .moduleName = L"KxArgNozzle.arx",
    .binding = MainBinding::OptionalAtExtras,
    .lookUp = MainLookUp::AttachHandle,
    .keepsSettingsPath = true,
    .commands = kCommands,
    .commandFile = kFile,
    .hooks = &kHooks,
    .removesRowsOneByOne = true,
};

}  // namespace

const AddInPolicy& ThisAddInPolicy()
{
    return kPolicy;
}

}  // namespace kxaddin
