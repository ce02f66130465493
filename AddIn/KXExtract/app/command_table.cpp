// KXExtract.arx's record on the add-in frame: it refuses to load without Tarvo.arx and its
// KXAddinGetIniFile; its commands in registration order, each standing in until its body is built.
#include "AddIn/shared/frame_policy.h"

namespace kxaddin {

namespace {

constexpr unsigned kModal = 0;
constexpr unsigned kTransparentPickSet = 3;
constexpr unsigned kSession = 0x200000;
constexpr char kFile[] = "AddIn/KXExtract/app/command_table.cpp";

constexpr FrameCommand kCommands[] = {
    {L"KX_EXTRACT", L"KX_EXTRACT", kTransparentPickSet, nullptr, "Extraction commands and run", 0},
    {L"KX_EXTRACT", L"KX_EXTRACT_RUN", kSession, nullptr, "Extraction commands and run", 0},
    {L"KX_EXTRACT", L"KX_EXTRACT_CONT", kModal, nullptr, "Extraction commands and run", 0},
};

constexpr AddInPolicy kPolicy = {
    .moduleName = L"KXExtract.arx",
    .binding = MainBinding::Required,
    .lookUp = MainLookUp::ByName,
    .keepsSettingsPath = true,
    .languageModule = false,
    .commands = kCommands,
    .menu = nullptr,
    .commandFile = kFile,
    .texts = {},
};

}  // namespace

const AddInPolicy& ThisAddInPolicy()
{
    return kPolicy;
}

}  // namespace kxaddin
