/*
 * Turns each command and LISP call into one body run under the command frame. The work is layered:
 * the open-reference check where asked, then the tag settings for the bodies that take them, then
 * the frame with its lock and undo group, and innermost the count of what was placed. Commands and
 * their LISP twins share the same bodies and differ in whether the check runs. The two dialog
 * commands stay outside the frame, and results returned by the checks and sleeve functions are
 * dropped here.
 */
#include "AddIn/KXTA/app/command_bodies.h"

#include "AddIn/KXTA/app/command_frame.h"
#include "AddIn/KXTA/app/placed_report.h"
#include "AddIn/KXTA/app/strings.h"
#include "AddIn/KXTA/app/ta_windows.h"
#include "AddIn/KXTA/app/tag_settings.h"
#include "AddIn/KXTA/checks/interference_marks.h"
#include "AddIn/KXTA/checks/route_equipment_check.h"
#include "AddIn/KXTA/checks/route_route_check.h"
#include "AddIn/KXTA/checks/route_structure_check.h"
#include "AddIn/KXTA/commands/clear_commands.h"
#include "AddIn/KXTA/sleeves/beam_ranges.h"
#include "AddIn/KXTA/sleeves/make_sleeve.h"
#include "AddIn/KXTA/sleeves/sleeve_block.h"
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
    // The check has already run above if it was asked for; passing true would run it a second
    // time.
    RunInCommandFrame(false, [&] { body(tags); });
}

// The checks end saying how many marks they placed, the sleeve commands how many sleeves.
void MarkRoutes()
{
    RunAndReportPlaced(kInterferenceLayer, res::kMarksPlaced, [] { (void)CheckRouteRoute(); });
}
void MarkEquipment()
{
    RunAndReportPlaced(kInterferenceLayer, res::kMarksPlaced, [] { (void)CheckRouteEquipment(); });
}
void PlaceSleeves(const std::function<void()>& body)
{
    RunAndReportPlaced(kSleeveLayerName, res::kSleevesPlaced, body);
}
// The settings go unnamed because this body does not use them; the parameter is there to fit the
// function pointer RunTagged takes.
void SleevesAtOneBeam(KXTagParam)
{
    PlaceSleeves([] { (void)CheckRouteBeam(); });
}
void SleevesAtAllBeams(KXTagParam tags)
{
    // The settings are captured by reference, so the body has to run before PlaceSleeves returns.
    PlaceSleeves([&] { (void)CheckRouteStructure(tags); });
}

}  // namespace

void CourseSetCommand()
{
    if (KxTa_IsXrefOpen())
        return;
    // No lock and no undo group here: the drawing is changed later, by the commands the dialog's
    // buttons send, and each of those enters the frame itself.
    OpenInterferenceDialog();
}

void SleeveInCommand()
{
    if (KxTa_IsXrefOpen())
        return;
    OpenSleeveDialog();
}

void KutaiCommand() { RunTagged(true, SleevesAtOneBeam); }
void KutaiTCommand() { RunTagged(true, SleevesAtAllBeams); }
void ClearCommand()
{
    RunInCommandFrame(false, [] { (void)KxTa_ClearInterference(); });
}
void PipeCommand() { RunInCommandFrame(true, MarkRoutes); }
void EquipCommand() { RunInCommandFrame(true, MarkEquipment); }
void TagCommand()
{
    // RunTagged takes a plain function pointer, so this lambda must stay without captures; the
    // settings reach it as its argument.
    RunTagged(true, [](KXTagParam tags) { (void)TagSleeves(tags); });
}
void ClearTagCommand()
{
    RunInCommandFrame(false, [] { (void)KxTa_ClearSleevesAndTags(); });
}
void MakeSleeveCommand()
{
    RunInCommandFrame(false, [] {
        // The dialog is looked up when the body runs, inside the frame, not when the command is
        // registered.
        PlaceSleeves([] { (void)MakeSleeves(Windows().sleeveDialog.get()); });
    });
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
    RunInCommandFrame(true, [] { PlaceSleeves([] { (void)KxTa_MakeSlabSleeves(); }); });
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

// Same body as KutaiTCommand, but open references do not stop it. The tag settings are still read
// before the lock.
void KutaiTLisp() { RunTagged(false, SleevesAtAllBeams); }
void ClearLisp()
{
    RunInCommandFrame(false, [] { (void)KxTa_ClearInterference(); });
}
void EquipLisp() { RunInCommandFrame(false, MarkEquipment); }
void KutaiLisp() { RunTagged(false, SleevesAtOneBeam); }
void TagLisp()
{
    RunTagged(false, [](KXTagParam tags) { (void)TagSleeves(tags); });
}
void PipeLisp() { RunInCommandFrame(false, MarkRoutes); }

}  // namespace kxta
