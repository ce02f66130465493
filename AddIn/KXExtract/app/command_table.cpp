// KXExtract.arx's record on the add-in frame: it refuses to load without Tarvo.arx and its
// KXAddinGetIniFile, keeping the main settings file's path for the kind folders; its three
// commands in registration order; the palette and the run's record let go at unload.
#include "AddIn/KXExtract/run/extract_commands.h"
#include "AddIn/KXExtract/run/run_state.h"
#include "AddIn/KXExtract/ui/extract_palette.h"
#include "AddIn/shared/frame_policy.h"

namespace kxaddin {

namespace {

constexpr unsigned kModal = 0;
constexpr unsigned kTransparentPickSet = 3;
constexpr unsigned kSession = 0x200000;
constexpr char kFile[] = "AddIn/KXExtract/app/command_table.cpp";

constexpr FrameCommand kCommands[] = {
    {L"KX_EXTRACT", L"KX_EXTRACT", kTransparentPickSet, kxextract::ExtractShowDialog, nullptr, 0},
    {L"KX_EXTRACT", L"KX_EXTRACT_RUN", kSession, kxextract::ExtractRun, nullptr, 0},
    {L"KX_EXTRACT", L"KX_EXTRACT_CONT", kModal, kxextract::ExtractContinue, nullptr, 0},
};

void Unload()
{
    kxextract::DestroyExtractPalette();
    kxextract::ResetRunState();
}

constexpr AddInHooks kHooks = {.unload = Unload};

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
    .hooks = &kHooks,
};

}  // namespace

const AddInPolicy& ThisAddInPolicy()
{
    return kPolicy;
}

}  // namespace kxaddin
