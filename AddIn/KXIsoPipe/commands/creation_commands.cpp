/*
 * Carries a selection from a plan into a new isometric drawing through three commands, each
 * sending the next. The first saves the selection and its source, the second opens a drawing from
 * a template, and the third copies the objects over, converts them and, in automatic mode, sends
 * the dimension and sign commands. What has to outlive a command sits in the single run state,
 * which the first command must have filled before the third can work. Objects are told apart by
 * the first field of their link data.
 */
#include "AddIn/KXIsoPipe/commands/creation_commands.h"

#include "AddIn/KXIsoPipe/app/iso_options.h"
#include "AddIn/KXIsoPipe/app/iso_texts.h"
#include "AddIn/KXIsoPipe/convert/conversion_ids.h"
#include "AddIn/KXIsoPipe/convert/iso_conversion.h"
#include "AddIn/KXIsoPipe/palette/palette_command.h"
#include "AddIn/KXIsoPipe/palette/palette_ids.h"
#include "AddIn/KXIsoPipe/palette/view_inf_dialog.h"
#include "AddIn/KXIsoPipe/settings/iso_files.h"
#include "AddIn/KXIsoPipe/shared/part_kind.h"
#include "AddIn/KXIsoPipe/symbols/iso_records.h"
#include "AddIn/shared/main_plugin_binder.h"
#include "hostutil/command_state.h"
#include "hostutil/commands.h"
#include "hostutil/entities.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/route_connection_queries.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/db/database.h"
#include "host/db/dictionary.h"
#include "host/db/entities/block_reference.h"
#include "host/db/group.h"
#include "host/db/open.h"
#include "host/db/summary_info.h"
#include "host/editor/command_line.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/prompts.h"
#include "host/editor/sysvars.h"
#include "host/ui/message.h"

#include <algorithm>
#include <set>

namespace kxisopipe {

namespace {

using DwgLoadFn = void (*)(int enabled) noexcept;

constexpr int kRouteKind = 1;
constexpr wchar_t kIsoGroup[] = L"KXISO";
constexpr wchar_t kIsoMarker[] = L"アイソメ図";

void Send(const wchar_t* command)
{
    (void)ApiComn_sendCommand(command, true, false, true);
}

int LinkKind(host::ObjectId id)
{
    const host::StringList fields = LinkFields(id);
    // -1 stands for an object without link data, which keeps it apart from the real kinds 0 and 1.
    return fields.empty() ? -1 : host::WtoI(fields.front());
}

std::wstring SourcePartName(host::ObjectId id)
{
    // The zeroed buffer makes the name empty when the look-up writes nothing.
    wchar_t name[260] = {};
    (void)KxComn_GetIDByBlockName(id, name);
    return name;
}

// The flag tells whether a selection is held. Flag and name are cleared together, so a second call
// frees nothing twice.
void FreeSaved()
{
    IsoRunState& state = RunState();
    if (state.hasSelection)
        (void)host::SelectionFree(state.savedSelection);
    state.hasSelection = false;
    state.savedSelection = {};
}

// The automatic mode's first prompt: a picked route piece brings its whole connected run.
host::ObjectIdList PickedRuns(const host::ObjectIdList& picked)
{
    host::ObjectIdList result;
    std::set<std::uint64_t> groupsMet;
    for (host::ObjectId id : picked) {
        // Only route pieces count here: link kind 1 and, by the block's name, part kind 1 as well.
        // Other picked objects are dropped.
        if (LinkKind(id) != kRouteKind || PartKindOfName(SourcePartName(id)) != 1)
            continue;
        const host::ObjectId group = RuleComn_getGroupID(id, kRouteKind);
        // A piece in no group has no candidates to be connected to, so it stands for itself.
        if (group.IsNull()) {
            result.push_back(id);
            continue;
        }
        // A group is walked once, from the first of its pieces that was picked; further picks in
        // the same group are passed over.
        if (!groupsMet.insert(group.GetHandle().Value()).second)
            continue;
        host::ObjectIdList candidates;
        if (auto opened = host::OpenForRead<host::Group>(group))
            candidates = opened->AllEntityIds();
        CollectConnectedRoutes(id, result, candidates);
    }
    return result;
}

// The template of the new drawing in the system folder, where the main plug-in keeps its own;
// the host reads the DXF beside a ".dwt" name.
std::filesystem::path TemplatePath(const wchar_t* name)
{
    const std::wstring folder = IsoSystemFolder();
    // The empty path tells the caller that there is no template, and it then opens no drawing.
    if (folder.empty())
        return {};
    return host::PathArg(folder + L"\\" + name).Resolve();
}

// The continuation hands this to the command watch on KX_ISO_45SIGN. Automatic mode stays on until
// it is called.
void OnSignsEnded()
{
    ApiComn_CommandStateEnd();
    RunState().automatic = false;
}

}  // namespace

const host::CodedList& IsoFilter()
{
    // Code -3 opens the extended-data part of the filter and 1001 names the application; the comma
    // separates alternatives, so either name is enough.
    static const host::CodedList filter{{-3, host::Value{}},
                                        {1001, std::wstring(L"KX_LINK,KX_ATTR")}};
    return filter;
}

IsoRunState& RunState()
{
    static IsoRunState state;
    return state;
}

void ResetRunState()
{
    // This has to come before the state is overwritten, because the name needed to free the
    // selection is lost with it.
    FreeSaved();
    RunState() = {};
}

// Both 0 and 1 mean yes, so callers must test for >= 0 and not for truth. Kind 0 passes without a
// look at its attributes. For a route $P02 decides: "" and "1" give 1, while "2" gives -1.
int IsIsoSource(host::ObjectId id)
{
    const int kind = LinkKind(id);
    if (kind == 0)
        return 0;
    if (kind != kRouteKind)
        return -1;
    CAttributeData attributes;
    const std::wstring owner = attributes.GetValueAttID(id, L"$P02");
    return owner.empty() || owner == L"1" ? 1 : -1;
}

host::ObjectId CreateIsoGroup(host::Database& db)
{
    auto groups = db.OpenForWrite<host::Dictionary>(db.GroupDictionaryId());
    if (!groups)
        return {};
    auto made = groups->SetAt(kIsoGroup, std::make_unique<host::Group>(kIsoGroup, false));
    return made ? made.ValueOr(host::ObjectId{}) : host::ObjectId{};
}

// The walk goes depth first: with A joined to B and B to C, a start at A appends B, and walking B
// appends C. The start itself is neither appended nor taken out of the candidates unless the query
// returns it. The caller's candidate list is used up on the way.
void CollectConnectedRoutes(host::ObjectId start, host::ObjectIdList& result,
                            host::ObjectIdList& candidates)
{
    host::ObjectIdList found;
    (void)RootComn_GetConnectBlock4(candidates, start, found, 0, 0);
    for (host::ObjectId id : found) {
        result.push_back(id);
        // Found pieces leave the shared list before any of them is walked; otherwise a closed loop
        // of pipes would send the recursion round without end.
        candidates.erase(std::remove(candidates.begin(), candidates.end(), id), candidates.end());
    }
    for (host::ObjectId id : found)
        CollectConnectedRoutes(id, result, candidates);
}

void PipeGoCommand()
{
    IsoRunState& state = RunState();
    // A selection left from an earlier run that never reached the continuation is given back here.
    FreeSaved();
    bool automatic = false;
    if (HasIsoWord(L"AUTO")) {
        host::SelectionSetName first{};
        const host::SelectionPrompts prompts{
            .select = L"\n配管経路を選択またｵﾌﾞｼﾞｪｸﾄで選択したい場合はEnter:"};
        const host::Status status =
            host::SelectionGet(L":$", nullptr, nullptr, &IsoFilter(), first, &prompts);
        if (status == host::Status::Cancel)
            return;
        // Any answer but Cancel turns automatic mode on, so Enter keeps it on and merely leaves
        // the choice to the selection below.
        automatic = true;
        if (status == host::Status::Normal) {
            const host::ObjectIdList picked = host::SelectionSet(first).Ids();
            // The runs found are only proposed as the document's pick-first selection. What gets
            // saved is the result of the second selection call.
            if (host::Document* doc = host::DocumentManager::Get().Current())
                doc->SetPickFirst(PickedRuns(picked));
        }
    }
    host::SelectionSetName chosen{};
    const host::Status status =
        host::SelectionGet(L"", nullptr, nullptr, &IsoFilter(), chosen, nullptr);
    if (status == host::Status::Cancel)
        return;
    if (status != host::Status::Normal) {
        host::Print(IsoText(text::kNothingOrError));
        return;
    }
    host::SelectionSet set(chosen);
    const host::ObjectIdList ids = set.Ids();
    // One fitting object is enough, and the whole set is then saved. As -1 counts too, an object
    // that carries only attribute data lets the command go on; the continuation sorts out the
    // unsuitable ones with IsIsoSource.
    const bool usable = std::any_of(ids.begin(), ids.end(), [](host::ObjectId id) {
        const int kind = LinkKind(id);
        return kind == 0 || kind == 1 || kind == -1;
    });
    if (ids.empty() || !usable) {
        host::Print(IsoText(text::kNothing));
        return;
    }
    // Release keeps the selection alive beyond the local set. From here on the run state owns it,
    // and FreeSaved or the continuation must give it back.
    state.savedSelection = set.Release();
    state.hasSelection = true;
    state.automatic = automatic;
    // Database and document are noted while the plan is still current; once the new drawing is
    // open, the same calls would return that one.
    state.sourceDatabase = host::WorkingDatabase();
    state.sourceDocument = host::DocumentManager::Get().Current();
    Send(L"KX_ISO_PIPE_RUN");
    if (CViewInfDlg* palette = Palette())
        (void)host::Send(palette->Handle(), palette::kShowAgain, 0, 0);
}

void PipeRunCommand()
{
    // The main plug-in gets this call before the new drawing is opened. If it lacks the export,
    // the command goes on without it.
    if (const auto dwgLoad = kxaddin::MainExportAs<DwgLoadFn>(L"KXAddinDwgLoad"))
        dwgLoad(0);
    host::DocumentManager& documents = host::DocumentManager::Get();
    (void)documents.EnableActivation();
    // The word that switches the parts-list command on also chooses the template.
    const wchar_t* templateName = HasIsoWord(L"BUHIN") ? L"KXiso.dwt" : L"Kxce.dwt";
    // Without the new drawing the continuation would copy the plan into itself: it is not sent.
    const std::filesystem::path path = TemplatePath(templateName);
    // On failure the saved selection stays in the run state until the next KX_ISO_PIPE_GO or a
    // reset frees it.
    if (path.empty() || !documents.New(path))
        return;
    Send(L"KX_ISO_PIPE_CONT");
}

void PipeContCommand()
{
    IsoRunState& state = RunState();
    // The plan is never copied into itself.
    if (state.sourceDatabase == nullptr || state.sourceDatabase == host::WorkingDatabase()) {
        host::Print(IsoText(text::kNoSourceDrawing));
        FreeSaved();
        state.automatic = false;
        return;
    }
    host::Print(IsoText(text::kMaking3d));
    host::ObjectIdList sources;
    if (state.hasSelection)
        for (host::ObjectId id : host::SelectionSet(state.savedSelection).Ids())
            if (IsIsoSource(id) >= 0)
                sources.push_back(id);
    // The temporary set above took the selection over, so the state only forgets it; calling
    // FreeSaved here would free it a second time.
    state.hasSelection = false;
    state.savedSelection = {};
    host::Database* target = host::WorkingDatabase();
    if (!sources.empty() && target != nullptr) {
        const host::ObjectId isoGroup = CreateIsoGroup(*target);
        host::SummaryInfo info = target->GetSummaryInfo();
        // The properties are read, changed in this one field and written back, which keeps the
        // template's other entries.
        info.revisionNumber = kIsoMarker;
        (void)target->SetSummaryInfo(info);
        (void)host::SetVarInt(L"TILEMODE", 1);
        // Declared outside the branches so that the copy outlives the lock, which is held for the
        // copying alone and not for the insertion or conversion.
        host::Result<host::Database> copy = host::Status::NotApplicable;
        if (state.sourceDocument != nullptr) {
            const host::DocumentLock lock(*state.sourceDocument);
            // The origin as base point here and the identity matrix at the insertion together
            // leave the objects at their plan coordinates.
            copy = state.sourceDatabase->Wblock(sources, host::Point3d::kOrigin);
        } else {
            copy = state.sourceDatabase->Wblock(sources, host::Point3d::kOrigin);
        }
        if (!copy) {
            host::Print(host::Format(IsoText(text::kTemporaryUnwritten),
                                     static_cast<int>(copy.error().status)));
        } else if (const host::Status inserted =
                       target->Insert(host::Matrix3d::Identity(), *copy, true);
                   inserted != host::Status::Ok) {
            host::Print(host::Format(IsoText(text::kNotInserted), static_cast<int>(inserted)));
        } else if (ConvertToIsometric()) {
            // The model's objects go into the drawing's group, which an empty one would not
            // survive a reader's audit.
            if (auto group = host::OpenForWrite<host::Group>(isoGroup))
                for (host::ObjectId id : Conversion().isoObjIds)
                    if (!id.IsNull() && host::OpenForRead<host::Entity>(id))
                        (void)group->Append(id);
        }
    }
    host::Print(L"\n");
    if (state.automatic) {
        // Dimensions come before signs. The watch is set on the second command, since its end also
        // ends automatic mode.
        Send(L"KX_ISO_AUTO_DIM");
        Send(L"KX_ISO_45SIGN");
        ApiComn_CommandStateBegin(L"KX_ISO_45SIGN", &OnSignsEnded, nullptr, nullptr, nullptr,
                                  nullptr);
    }
}

void TestAttCommand()
{
    host::Print(L"\n");
    const host::Answer<host::Pick> answer =
        host::PickEntity({.prompt = IsoText(text::kPickObject)});
    if (answer.status != host::Status::Normal)
        return;
    const host::ObjectId picked = answer.value.entity;
    host::Print(L"\n");
    const host::StringList fields = LinkFields(picked);
    // The view code is the sixth link field, so an object with shorter data ends the command
    // without a message.
    if (fields.size() < 6)
        return;
    const int code = host::WtoI(fields[5]);
    auto reference = host::OpenForRead<host::BlockReference>(picked);
    if (!reference)
        return;
    host::Print(host::Format(IsoText(text::kViewAndAngle), code,
                             ApiComn_ConvToAngle(reference->RotationRad())));
}

}  // namespace kxisopipe
