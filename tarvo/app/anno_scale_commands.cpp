// The commands that switch the annotation scaling of route notes.
#include "tarvo/app/anno_scale_commands.h"

#include "tarvo/app/reactors.h"
#include "tarvo/app/shell.h"

#include "kxcomn/data/annotation_scaling.h"

namespace tarvo {
namespace {

// Turns the editor reactor off for the switch, so the texts it touches are not taken for user
// edits, and on again afterwards.
void SwitchAnnoScale(int state)
{
    if (KxComn_GetEnableAnnoScale() == state)
        return;
    CKXEditorReactor* reactor = Shell().editorReactor.get();
    if (reactor != nullptr)
        reactor->enabled = false;
    (void)KxComn_SetEnableAnnoScale(state);
    if (reactor != nullptr)
        reactor->enabled = true;
}

}  // namespace

void AnnoScaleOn()
{
    SwitchAnnoScale(1);
}

void AnnoScaleOff()
{
    SwitchAnnoScale(0);
}

}  // namespace tarvo
