#include "AddIn/KXTA/app/command_bodies.h"

#include "AddIn/KXTA/app/command_frame.h"
#include "AddIn/KXTA/app/ta_windows.h"
#include "AddIn/KXTA/app/tag_settings.h"
#include "AddIn/KXTA/checks/route_equipment_check.h"
#include "AddIn/KXTA/checks/route_route_check.h"
#include "AddIn/KXTA/checks/route_structure_check.h"
#include "AddIn/KXTA/commands/clear_commands.h"
#include "AddIn/KXTA/sleeves/beam_ranges.h"
#include "AddIn/KXTA/sleeves/make_sleeve.h"
#include "AddIn/KXTA/sleeves/slab_sleeves.h"
#include "AddIn/KXTA/sleeves/sleeve_auto_correct.h"
#include "AddIn/KXTA/sleeves/sleeve_spacing.h"
#include "AddIn/KXTA/sleeves/sleeve_tag_command.h"
#include "AddIn/KXTA/ui/sleeve_info_dialog.h"

namespace kxta {

namespace {

// The tag settings are read before the frame locks the document; a refused open-reference check
// stops the command before them.
void RunTagged(bool checkXref, void (*body)(KXTagParam))
{
    if (checkXref && KxTa_IsXrefOpen())
        return;
    const KXTagParam tags = ReadTagParam();
    RunInCommandFrame(false, [&] { body(tags); });
}

}  // namespace

void CourseSetCommand()
{
    if (KxTa_IsXrefOpen())
        return;
    OpenInterferenceDialog();
}

void SleeveInCommand()
{
    if (KxTa_IsXrefOpen())
        return;
    OpenSleeveDialog();
}

void KutaiCommand()
{
    RunTagged(true, [](KXTagParam) { (void)CheckRouteBeam(); });
}
void KutaiTCommand()
{
    RunTagged(true, [](KXTagParam tags) { (void)CheckRouteStructure(tags); });
}
void ClearCommand()
{
    RunInCommandFrame(false, [] { (void)KxTa_ClearInterference(); });
}
void PipeCommand() { RunInCommandFrame(true, [] { (void)CheckRouteRoute(); }); }
void EquipCommand() { RunInCommandFrame(true, [] { (void)CheckRouteEquipment(); }); }
void TagCommand()
{
    RunTagged(true, [](KXTagParam tags) { (void)TagSleeves(tags); });
}
void ClearTagCommand()
{
    RunInCommandFrame(false, [] { (void)KxTa_ClearSleevesAndTags(); });
}
void MakeSleeveCommand()
{
    RunInCommandFrame(false, [] { (void)MakeSleeves(Windows().sleeveDialog.get()); });
}
void BeamClearCommand()
{
    RunInCommandFrame(false, [] { (void)KxTa_ClearBeamThrough(); });
}
void SleeveArrowClearCommand()
{
    RunInCommandFrame(false, [] { (void)KxTa_ClearArrows(); });
}
void SlabPenetratingCommand()
{
    RunInCommandFrame(true, [] { (void)KxTa_MakeSlabSleeves(); });
}
void PenetratingBeamCommand()
{
    RunTagged(true, [](KXTagParam tags) { (void)KxTa_MakeBeamThroughRanges(tags); });
}
void SleeveCheckCommand()
{
    RunInCommandFrame(false, [] { (void)CheckSleeveSpacing(); });
}
void AutoMoveSleeveCommand()
{
    RunInCommandFrame(true, [] { (void)KxTa_AutoCorrectSleeves(); });
}

void KutaiTLisp()
{
    RunTagged(false, [](KXTagParam tags) { (void)CheckRouteStructure(tags); });
}
void ClearLisp()
{
    RunInCommandFrame(false, [] { (void)KxTa_ClearInterference(); });
}
void EquipLisp() { RunInCommandFrame(false, [] { (void)CheckRouteEquipment(); }); }
void KutaiLisp()
{
    RunTagged(false, [](KXTagParam) { (void)CheckRouteBeam(); });
}
void TagLisp()
{
    RunTagged(false, [](KXTagParam tags) { (void)TagSleeves(tags); });
}
void PipeLisp() { RunInCommandFrame(false, [] { (void)CheckRouteRoute(); }); }

}  // namespace kxta
