// KxAinAnnotation.arx's record on the add-in frame: it loads with or without Tarvo.arx (the steps
// that need the main plug-in are then skipped), keeps the main settings path when Tarvo.arx
// offers it and chooses its language module from it; its four commands go into the group KXADDIN,
// which other add-ins share, so the unload removes them one by one after the palette is gone.
#include "AddIn/KxAinAnnotation/app/annotation_commands.h"
#include "AddIn/KxAinAnnotation/palette/annotation_palette.h"
#include "AddIn/shared/frame_policy.h"

namespace kxaddin {

namespace {

constexpr wchar_t kGroup[] = L"KXADDIN";
constexpr unsigned kPickSet = 2;
constexpr char kFile[] = "AddIn/KxAinAnnotation/app/command_table.cpp";

constexpr FrameCommand kCommands[] = {
    {kGroup, L"KX_AIN_ANNOTATION", kPickSet, &kxannotation::AinAnnotation_Command, "", 0},
    {kGroup, L"KX_AIN_ANNOTATION_ENTRY", kPickSet, &kxannotation::AinAnnotationEntry_Command, "", 0},
    {kGroup, L"KX_AIN_ANNOTATION_MOVE", kPickSet, &kxannotation::AinAnnotationMove_Command, "", 0},
    {kGroup, L"KX_AIN_ANNOTATION_DELETE", kPickSet, &kxannotation::AinAnnotationDelete_Command, "",
     0},
};

const AddInHooks kHooks = {.unload = &kxannotation::DestroyAnnotationPalette};

}  // namespace

const AddInPolicy& ThisAddInPolicy()
{
    static const AddInPolicy policy = {
        .moduleName = L"KxAinAnnotation.arx",
        .binding = MainBinding::OptionalAtExtras,
        .lookUp = MainLookUp::AttachHandle,
        .keepsSettingsPath = true,
        .languageModule = true,
        .commands = kCommands,
        .commandFile = kFile,
        .hooks = &kHooks,
    };
    return policy;
}

}  // namespace kxaddin
