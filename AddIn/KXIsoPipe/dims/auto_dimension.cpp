/*
 * Collects candidate entities, puts them through one filter and dimensions those that pass.
 * AutoDimensionCommand starts from the pick-first set or, if that is empty, from the $ISO entities
 * of model space, then builds one context of settings that the whole pass shares. Outside an
 * automatic run the answer at the prompt replaces that starting set. TakesAutoDimension then
 * decides per entity, and DrawDimension does the drawing.
 */
#include "AddIn/KXIsoPipe/dims/auto_dimension.h"

#include "AddIn/KXIsoPipe/app/iso_options.h"
#include "AddIn/KXIsoPipe/app/iso_texts.h"
#include "AddIn/KXIsoPipe/commands/creation_commands.h"
#include "AddIn/KXIsoPipe/dims/draw_dimension.h"
#include "AddIn/KXIsoPipe/palette/palette_command.h"
#include "AddIn/KXIsoPipe/palette/view_inf_dialog.h"
#include "AddIn/KXIsoPipe/settings/iso_dim_settings.h"
#include "AddIn/KXIsoPipe/settings/iso_files.h"
#include "AddIn/KXIsoPipe/shared/activate_drawing.h"
#include "AddIn/KXIsoPipe/shared/part_kind.h"
#include "AddIn/KXIsoPipe/symbols/iso_records.h"
#include "hostutil/drag/drag.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/part_blocks.h"

#include "host/base/numbers.h"
#include "host/base/profile.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/prompts.h"
#include "host/editor/selection.h"
#include "host/editor/sysvars.h"

namespace kxisopipe {

namespace {

constexpr wchar_t kPartListSection[] = L"経路部品寸法";
// ERRNO after a selection prompt answered with Enter alone.
constexpr int kEmptyAnswer = 52;

// The objects to dimension: those chosen at the prompt, or the whole drawing's on Enter; nullopt
// when the user cancelled or the choice failed (reported then).
std::optional<host::ObjectIdList> ChosenObjects()
{
    host::SelectionSetName chosen{};
    const host::SelectionPrompts prompts{.select = IsoText(text::kObjectsOrAll), .remove = L""};
    host::Status status =
        host::SelectionGet(L":$", nullptr, nullptr, &IsoFilter(), chosen, &prompts);
    if (status == host::Status::Cancel)
        return std::nullopt;
    // Enter alone comes back as Error, just like a real failure, so ERRNO tells them apart. The
    // second call takes the whole drawing through the same filter, and its status goes through the
    // same two checks below.
    if (status == host::Status::Error && host::GetVarInt(L"ERRNO") == kEmptyAnswer)
        status = host::SelectionGet(L"X", nullptr, nullptr, &IsoFilter(), chosen, nullptr);
    if (status == host::Status::Cancel)
        return std::nullopt;
    if (status != host::Status::Normal) {
        host::Print(IsoText(text::kNothingOrError));
        return std::nullopt;
    }
    return host::SelectionSet(chosen).Ids();
}

}  // namespace

host::ObjectIdList SelectIsoPieces()
{
    host::ObjectIdList pieces;
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return pieces;
    host::ObjectIdList members;
    if (auto space = host::OpenForRead<host::BlockRecord>(db->ModelSpaceId()))
        members = space->EntityIds();
    CAttributeData attributes;
    for (host::ObjectId id : members)
        if (attributes.GetValueAttID(id, L"$ISO") == L"1")
            pieces.push_back(id);
    // An existing pick-first set is replaced only when something was found.
    if (!pieces.empty())
        if (host::Document* doc = host::DocumentManager::Get().Current())
            doc->SetPickFirst(pieces);
    return pieces;
}

bool TakesAutoDimension(host::ObjectId id, const host::StringList& partList)
{
    // A first link field of 2 or more keeps the entity out; no fields, or a first field of 0 or 1,
    // lets it go on to the kind test.
    const host::StringList link = LinkFields(id);
    if (!link.empty() && host::WtoI(link.front()) > 1)
        return false;
    const int kind = PartKindOfName(PartNameOf(id));
    if (kind == kRoutePieceKind || kind == kVerticalPieceKind)
        return true;
    if (kind != kRbrPartKind || partList.empty())
        return false;
    CAttributeData attributes;
    const std::wstring drawing = attributes.GetValueAttID(id, L"SDNM");
    // An empty line has to be passed over, because every name starts with the empty string and one
    // blank entry would let all these parts in.
    for (const std::wstring& prefix : partList)
        if (!prefix.empty() && drawing.starts_with(prefix))
            return true;
    return false;
}

host::StringList AutoDimPartList()
{
    const std::wstring file = IsoSettingsFile();
    return file.empty() ? host::StringList{} : host::ReadProfileSection(file, kPartListSection);
}

IsoDimSettings LoadAutoDimSettings()
{
    CViewInfDlg* palette = Palette();
    if (palette == nullptr)
        return LoadIsoDimSettings(CDrag::scale());
    // The defaults go to the settings unscaled and are scaled afterwards for the palette; scaling
    // first would store lengths that already contain the drawing scale.
    if (!palette->ReadDimSettings()) {
        IsoDimSettings defaults;
        (void)WriteIsoDimSettings(defaults);
        ScaleIsoDimLengths(defaults, CDrag::scale());
        palette->SetDimSettings(defaults);
    }
    return palette->DimSettings();
}

void AutoDimensionCommand()
{
    const bool slopeRightValue = SlopeRightValueOn();
    host::Document* doc = host::DocumentManager::Get().Current();
    host::ObjectIdList pieces = doc != nullptr ? doc->PickFirst() : host::ObjectIdList{};
    if (pieces.empty())
        pieces = SelectIsoPieces();
    // This also ends a run that would have prompted: with no pre-selection and no isometric pieces
    // in model space, the prompt is not reached.
    if (pieces.empty())
        return;
    // The text direction of the run is the palette's before the settings are read again.
    const CViewInfDlg* palette = Palette();
    const int textDirection = palette != nullptr ? palette->DimSettings().textDirection : 0;
    IsoDimContext context = ReadIsoDimContext(slopeRightValue);
    // Loading may replace the palette's settings, which is why the text direction was copied
    // beforehand and is put back on the next line.
    context.settings = LoadAutoDimSettings();
    context.settings.textDirection = textDirection;
    ActivateDrawing();
    // From here the pieces gathered above count only in an automatic run; otherwise the user's
    // choice takes their place.
    if (!RunState().automatic) {
        std::optional<host::ObjectIdList> chosen = ChosenObjects();
        if (!chosen)
            return;
        pieces = std::move(*chosen);
        if (pieces.empty()) {
            host::Print(IsoText(text::kNothing));
            return;
        }
    }
    const host::StringList partList = AutoDimPartList();
    // A piece that cannot be dimensioned is passed over without a message, and the pass goes on
    // with the next one.
    for (host::ObjectId id : pieces)
        if (TakesAutoDimension(id, partList))
            (void)DrawDimension(id, context);
}

}  // namespace kxisopipe
