#include "AddIn/KXToolAddIn/gallery/gallery_commands.h"

#include "AddIn/KXToolAddIn/gallery/gallery_layout.h"

#include "host/base/format.h"
#include "host/editor/command_line.h"
#include "host/editor/prompts.h"

namespace kxtool {

void DxfPitch_Command()
{
    GalleryLayout& layout = Gallery();
    const host::Answer<double> pitch =
        host::PromptReal({host::Format(L"\nﾋﾟｯﾁ: <%.1lf>:", layout.pitch)});
    if (pitch.status == host::Status::Normal)
        layout.pitch = pitch.value;
}

void DxfContinue_Command()
{
    host::Print(ToggleGalleryRestart(Gallery()) ? L"\n配置を初期化します。"
                                                : L"\n配置を継続します。");
}

}  // namespace kxtool
