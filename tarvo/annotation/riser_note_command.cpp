// KX_ANNO_STAND from its start to its end: the mode switches, the risers kept and ordered, the
// arrow prototypes and settings, the style dialog, the riser dialog and its drag.
#include "tarvo/annotation/riser_note_command.h"

#include "tarvo/common/annotation_settings.h"
#include "tarvo/annotation/part_picks.h"
#include "tarvo/annotation/riser_note_dialogs.h"
#include "tarvo/annotation/riser_note_menu.h"
#include "tarvo/annotation/riser_note_placement.h"
#include "tarvo/annotation/riser_note_state.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/section/size_anno_text.h"
#include "tarvo/common/settings_access.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/part_blocks.h"

#include "hostutil/annotation_core.h"
#include "hostutil/entities_core.h"

#include "host/db/database.h"
#include "host/editor/command_line.h"
#include "host/ui/frame_window.h"
#include "host/ui/framework.h"
#include "host/ui/view.h"

#include <memory>
#include <vector>

namespace {

// Carries the riser-note command from its mode switches to its cleanup. All steps work on the one
// shared RiserNoteState: the selection fills its risers, the table dialogs take their columns from
// them, and the style dialog writes the scale, style and leader choice before the drag starts. The
// order counts: the base riser is noted before the risers are sorted, and the arrow prototypes are
// loaded before the dialogs and freed after them. An empty or failed selection ends the command
// before the prototypes are loaded.
bool OptionIsOn(const wchar_t* key)
{
    // The comparison is exact, so an empty value or "on" in lower case reads as off.
    return tarvo::ReadOption(key) == L"ON";
}

std::wstring RiserAttribute(host::ObjectId riser, const wchar_t* id)
{
    return CAttributeData().GetValueAttID(riser, id);
}

void ActivateDrawing()
{
    if (host::View* view = host::MainFrame().ActiveView())
        (void)view->Handle().TakeFocus();
}

// Needs state.noteLayer to be set already, which the command does just before the call. Without a
// working database it does nothing.
void CreateNoteLayer()
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return;
    host::ObjectId layer;
    (void)hostutil::FindOrCopyLayer(*db, RiserNote_State().noteLayer, layer);
}

}  // namespace

void RiserNote_TakeScaledTextSize(RiserNoteState& state)
{
    const AutoAnnoSettings& settings = AutoAnno_Settings();
    // Only kRiserPipe takes the pipe values; every other kind falls through to the duct ones.
    if (state.kind == kRiserPipe) {
        state.settings.textSize = KxceComn_GetScaleSize(1);
        state.settings.textGap = settings.pipe.routeDistance;
    } else {
        state.settings.textSize = KxceComn_GetScaleSize(2);
        state.settings.textGap = settings.duct.NoteSpacing;
    }
}

namespace {

// The style dialog; false unless a style was chosen.
bool ChooseStyle(RiserNoteState& state)
{
    CAnnotation1Dlg styles(&host::MainFrame());
    // A chosen picture ends the dialog with 1. Any other result returns here, before the state has
    // been changed.
    if (styles.RunModal() != 1)
        return false;
    RiserNote_ClearLeaderPoints();
    const double scale = KxComn_GetGlobalScale();
    // The scale must stay positive: 50 is kept as 50, while 0 or a negative value becomes 1.
    state.scale = scale > 0.0 ? scale : 1.0;
    const hostutil::annotation::TextStyleValues text =
        hostutil::annotation::CurrentTextStyleValues().value_or(
            hostutil::annotation::TextStyleValues{});
    state.styleTextHeight = text.textSize;
    state.widthFactor = text.widthFactor;
    state.style = styles.Style();
    state.threePointLeader = styles.ThreePointLeader();
    return true;
}

// The riser dialog of the kind, filled and shown; the drag runs from the base riser.
void PlaceNote(RiserNoteState& state)
{
    static std::unique_ptr<CAnnotation2Dlg> openRound;
    // Frees a round dialog still held from an earlier call before a new one can take its place.
    openRound.reset();
    host::Point3d start;
    (void)RiserNote_GetRiserPosition(state.baseRiser, start);
    if (state.kind == kRiserRectDuct) {
        auto dialog = std::make_unique<CAnnotation4Dlg>(&host::MainFrame());
        if (!dialog->CreateModeless(&host::MainFrame()))
            return;
        for (int i = 0; i < state.riserCount; ++i) {
            const host::ObjectId riser = state.risers[static_cast<std::size_t>(i)];
            // Columns follow the order of state.risers after the sort, with S121 as the width and
            // S122 as the height.
            dialog->SetColumn(i, RiserAttribute(riser, L"S121"), RiserAttribute(riser, L"S122"));
        }
        (void)dialog->Handle().Show(host::ShowCommand::Normal);
        (void)dialog->StartDrag(start);
        // StartDrag has destroyed the window on both of its paths, so only the dialog object is
        // left to free here.
        return;
    }
    openRound = std::make_unique<CAnnotation2Dlg>(&host::MainFrame());
    if (!openRound->CreateModeless(&host::MainFrame())) {
        openRound.reset();
        return;
    }
    openRound->ResetColumns();
    for (int i = 0; i < state.riserCount; ++i)
        openRound->SetColumn(i, RiserAttribute(state.risers[static_cast<std::size_t>(i)], L"S120"));
    (void)openRound->Handle().Show(host::ShowCommand::Normal);
    (void)openRound->StartDrag(start);
    openRound.reset();
}

}  // namespace

void RiserNote_Command()
{
    RiserNoteState& state = RiserNote_State();
    state.menuMode = false;
    state.sizeByScale = OptionIsOn(L"TNOTE_SIZE_SCALE");
    state.vizaMode = tarvo::ReadSetting(tarvo::res::kOptionSection, tarvo::res::kRiserVizaKey) ==
                     L"ON";
    // The menu replaces the whole sequence below and needs both the VIZA setting and its own
    // option to be on.
    if (state.vizaMode && OptionIsOn(L"ANNOTATION_STAND_V47X9Q")) {
        state.menuMode = true;
        ShowRiserNoteMenu();
        return;
    }
    RiserNote_SizeTextArrays(kRiserColumns);
    state.settings.drawSize = 1;
    ActivateDrawing();
    state.risers.clear();
    std::vector<host::ObjectId> selected;
    // Selecting into a local keeps state.kind unchanged when the user selects nothing.
    int kind = state.kind;
    if (SelectRiserSymbols(selected, kind, false) != 0 || selected.empty())
        return;
    state.kind = kind;
    RiserNote_KeepDistinctRisers(selected);
    RiserNote_MoveBaseRiserFirst();
    // Noted while the base riser still stands first, since the sort on the next line may move it.
    state.baseRiser = state.risers.front();
    RiserNote_SortRisers();
    RiserNote_LoadArrowShapes();
    state.noteLayer = tarvo::LoadText(tarvo::res::kRiserNoteLayer);
    CreateNoteLayer();
    RiserNote_LoadSettings(false);
    // Comes after the settings are loaded, so that the scaled text size and gap replace the loaded
    // ones.
    if (state.sizeByScale)
        RiserNote_TakeScaledTextSize(state);
    if (ChooseStyle(state))
        PlaceNote(state);
    // Also reached when the style dialog was closed without a choice, so the prototypes do not
    // outlive the command.
    RiserNote_FreeArrowShapes();
}
