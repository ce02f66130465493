// KxAinKikiNo.arx's record on the add-in frame: it refuses to load without Tarvo.arx and its
// KXAddinGetIniFile; it chooses its language module from the main settings; its four commands go
// into the group KXADDIN, which other add-ins share, so the unload removes them one by one and
// destroys the palette before the module goes.
#include "AddIn/KxAinKikiNo/app/kikino_texts.h"
#include "AddIn/KxAinKikiNo/attributes/number_commands.h"
#include "AddIn/KxAinKikiNo/palette/kikino_palette.h"
#include "AddIn/KxAinKikiNo/symbols/symbol_placement.h"
#include "AddIn/shared/frame_policy.h"

namespace kxaddin {

namespace {

constexpr wchar_t kGroup[] = L"KXADDIN";
constexpr unsigned kPickSet = 2;
constexpr char kFile[] = "AddIn/KxAinKikiNo/app/command_table.cpp";

void OpenPalette()
{
    (void)kikino::ShowKikiNoPalette();
}

constexpr FrameCommand kCommands[] = {
    {kGroup, L"KX_AIN_KIKINO", kPickSet, &OpenPalette, nullptr, 0},
    {kGroup, L"KX_AIN_KIKINO_SETSYMBOL", kPickSet, &kikino::SetSymbolCommand, nullptr, 0},
    {kGroup, L"KX_AIN_KIKINO_GETATT", kPickSet, &kikino::GetAttributesCommand, nullptr, 0},
    {kGroup, L"KX_AIN_KIKINO_SETATT", kPickSet, &kikino::SetAttributesCommand, nullptr, 0},
};

constexpr AddInHooks kHooks = {.unload = &kikino::DestroyKikiNoPalette};

}  // namespace

const AddInPolicy& ThisAddInPolicy()
{
    // Built at the first call, in the load: the texts live in their own file.
    static const AddInPolicy policy = {
        .moduleName = L"KxAinKikiNo.arx",
        .binding = MainBinding::Required,
        .lookUp = MainLookUp::AttachHandle,
        .keepsSettingsPath = true,
        .languageModule = true,
        .commands = kCommands,
        .commandFile = kFile,
        .texts = kikino::KikiNoTexts(),
        .hooks = &kHooks,
    };
    return policy;
}

}  // namespace kxaddin
