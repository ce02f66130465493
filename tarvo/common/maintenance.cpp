// Layers, linetypes, empty groups and older drawings.
#include "tarvo/common/maintenance.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/current_properties.h"
#include "kxcomn/data/data_warnings.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/tables.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/routines/document_focus.h"
#include "tarvo/common/routines/pipe_common.h"

#include "host/base/paths.h"
#include "host/base/status.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/dictionary.h"
#include "host/db/group.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/command_line.h"
#include "host/editor/selection.h"
#include "host/editor/sysvars.h"
#include "host/editor/view.h"
#include "host/geom/matrix.h"
#include "host/ui/status_progress.h"

#include <algorithm>
#include <array>
#include <filesystem>

namespace tarvo {

namespace {

// Brings a drawing's layers, linetypes, groups and part links into the state the plug-in works
// with. The public functions are independent passes over the working drawing and keep no state
// between calls. Where a pass changes the records of a table or dictionary, it first copies the
// ids and lets the container go, then opens the records one at a time. Link conversion reads its
// replacement rows once and applies them to each selected part until the parts run out or the
// drawing proves not to need it.
constexpr wchar_t kResetLayerPrefix[] = L"_KX_";
constexpr wchar_t kReset3dLayerPrefix[] = L"_KX_3D";
constexpr wchar_t kProgramLinetypeFile[] = L"Kxce.lin";
constexpr wchar_t kOlderLinkTable[] = L"KxToQz.csv";
constexpr wchar_t kOlderLinkProgressLabel[] = L"機器調整中…";
constexpr wchar_t kOlderLinkConvertedLine[] = L"\nKorvex To Tarvo Convert";

// The layers ResetProgramLayers keeps frozen; every other program layer it thaws.
constexpr std::array<const wchar_t*, 11> kFrozenProgramLayers = {
    L"_KX_EQUIPORG", L"_KX_HIDE",    L"_KX_LENGTH", L"_KX_RECOVER", L"_KX_RESERVE", L"_KX_SNAP",
    L"_KX_SSPACE",   L"_KX_SUBHIDE", L"_KX_TEMP",   L"_KX_VERT",    L"_KX_作図線"};

// Creates the layer when missing; freezes it only when this call created it.
void MakeStandardLayer(const std::wstring& name, bool frozenWhenNew)
{
    // A result of 0 stands for a layer made just now; for any other result the freeze is skipped,
    // so a layer the user has thawed stays thawed when this runs again.
    if (KxComn_createLayer(name.c_str(), nullptr) == 0 && frozenWhenNew)
        (void)KxComn_layerFreez(name.c_str(), true);
}

bool IsListedFrozenLayer(std::wstring_view name)
{
    return std::any_of(kFrozenProgramLayers.begin(), kFrozenProgramLayers.end(),
                       [&](const wchar_t* frozen) { return name == frozen; });
}

bool IsResetProgramLayer(std::wstring_view name)
{
    const std::wstring upper = host::ToUpperAscii(name);
    // This test has to come before the wider prefix: "_kx_3dpipe" becomes "_KX_3DPIPE", which also
    // starts with "_KX_" and would otherwise be accepted.
    if (upper.starts_with(kReset3dLayerPrefix))
        return false;
    return upper.starts_with(kResetLayerPrefix) || upper == L"0";
}

// Unlocks the layer and, when the option asks for it, puts its on and frozen states right.
// True when the on or frozen state changed.
bool ResetProgramLayer(host::ObjectId id, bool resetStates)
{
    auto layer = host::OpenForWrite<host::LayerRecord>(id);
    if (!layer || !IsResetProgramLayer(layer->Name()))
        return false;
    // Unlocking happens with or without the option and is not reported as a change, so by itself
    // it causes no regeneration.
    if (layer->IsLocked())
        (void)layer->SetLocked(false);
    if (!resetStates)
        return false;
    bool changed = false;
    if (layer->IsOff()) {
        (void)layer->SetOff(false);
        changed = true;
    }
    const bool frozen = IsListedFrozenLayer(layer->Name());
    if (layer->IsFrozen() != frozen) {
        // The current layer cannot be frozen; it stays as it is.
        changed = host::Succeeded(layer->SetFrozen(frozen)) || changed;
    }
    return changed;
}

// Upper case with "/" as "\": the link texts and the table's fragments compare in this form.
std::wstring ComparableOlderLink(std::wstring_view text)
{
    std::wstring result = host::ToUpperWide(text);
    std::replace(result.begin(), result.end(), L'/', L'\\');
    return result;
}

// One row of the table. The replacement stays exactly as the table spells it, while the fragment
// is folded for comparing.
struct OlderLinkReplacement {
    std::wstring oldFragment;  // comparable form
    std::wstring replacement;
};

std::vector<OlderLinkReplacement> ReadOlderLinkRows(const std::wstring& path)
{
    std::vector<OlderLinkReplacement> rows;
    auto table = kxcomn::ReadTable(path, 0, kxcomn::ColumnSelection(), L'|');
    if (!table)
        return rows;
    // Rows without exactly two columns are dropped. The others keep the table's order, which
    // matters because the first matching row wins.
    for (const host::StringList& row : *table)
        if (row.size() == 2)
            rows.push_back({ComparableOlderLink(row[0]), row[1]});
    return rows;
}

// Rewrites the first element of the part's link when a row matches it. True when it was changed.
bool ConvertOlderLink(host::ObjectId id, const std::vector<OlderLinkReplacement>& rows)
{
    // The whole string list is read because the whole list is written back; the elements after the
    // first pass through unchanged.
    auto link = hostutil::XDataStrings(id, L"KX_LINK");
    if (!link || link->empty())
        return false;
    std::wstring element = ComparableOlderLink((*link)[0]);
    for (const OlderLinkReplacement& row : rows) {
        // An empty fragment is found at position 0 of every text, so without this test such a row
        // would match every link.
        if (row.oldFragment.empty() || element.find(row.oldFragment) == std::wstring::npos)
            continue;
        (void)host::ReplaceAll(element, row.oldFragment, row.replacement);
        (*link)[0] = element;
        (void)hostutil::WriteXDataStrings(id, L"KX_LINK", *link);
        return true;
    }
    return false;
}

}  // namespace

void MakeStandardLayers()
{
    // The flag matters only for layers missing from the drawing, so repeated calls leave the
    // frozen state of existing ones alone, apart from KXBASIS_LAYER, which is thawed each time.
    MakeStandardLayer(KXCONECT_LAYER, false);
    for (const std::wstring* name :
         {&KXLENGTH_LAYER, &KXHIDE_LAYER, &KXSHELTER_LAYER, &KXPRIMARY_LAYER})
        MakeStandardLayer(*name, true);
    for (const std::wstring* name : {&KXCENTERLINE_LAYER, &KXANNO_LAYER, &KXANNOSIZE_LAYER,
                                     &KXANNOFL_LAYER, &KXANNOVARIOUS_LAYER})
        MakeStandardLayer(*name, false);
    // The leaders of the size and elevation notes: a name of the plug-in's string table.
    MakeStandardLayer(tarvo::LoadText(tarvo::res::kLeaderLayer), false);
    for (const std::wstring* name : {&KXUNDRAW_LAYER, &STANDPIPE_LAYER, &KXSNAP_LAYER,
                                     &KXARRANGE_LAYER, &KXSERVICESPACE_LAYER, &KXBASIS_LAYER})
        MakeStandardLayer(*name, true);
    // The base-line layer is the one the user draws against: always thawed.
    (void)KxComn_layerFreez(KXBASIS_LAYER.c_str(), false);
    for (const std::wstring* name : {&KXSLENDER_LAYER, &KXMAINTE_LAYER, &KXOTHERS_LAYER})
        MakeStandardLayer(*name, false);
    MakeStandardLayer(KXSUBHIDE_LAYER, true);
}

void ResetProgramLayers()
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return;
    // "ON" may stand anywhere in the value here, whereas KxceComn_IsOptionOn wants it at the
    // beginning.
    const bool resetStates = Contains(ReadOption(L"OPEN_INIT_LAYER"), L"ON");
    bool changed = false;
    if (auto table = host::OpenForRead<host::LayerTable>(db->LayerTableId())) {
        const host::ObjectIdList layers = table->Records();
        table = {};
        // The call stands left of the "||" so that it runs for every layer; the other way round,
        // the first change would short-circuit the rest.
        for (const host::ObjectId id : layers)
            changed = ResetProgramLayer(id, resetStates) || changed;
    }
    // WORLDUCS is 0 when the current coordinate system is not the world one. Resetting it needs a
    // regeneration anyway, so layer changes are looked at only in the other branch and the drawing
    // regenerates at most once.
    if (host::GetVarInt(L"WORLDUCS") == 0) {
        (void)host::SetCurrentUcs(host::Matrix3d::Identity());
        host::Regen();
    } else if (changed) {
        host::Regen();
    }
}

void EnsureLinetype(const wchar_t* name)
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr || name == nullptr)
        return;
    // The table belongs to this if statement and is closed when it ends, before the load below
    // adds records to it. A table that cannot be opened also ends the call.
    if (auto table = host::OpenForRead<host::LinetypeTable>(db->LinetypeTableId());
        !table || table->Has(name))
        return;
    const std::filesystem::path file =
        host::NormalizePath(JoinPath(SystemFolder(), kProgramLinetypeFile));
    // The pattern loads every linetype of the file, not just the requested one. Whether the call
    // succeeded is then judged by looking for the name again; the status only goes into the
    // warning.
    const host::Status status = db->LoadLinetypes(L"*", file);
    // The drawing goes on without it; the user is told which file lacked it.
    if (auto table = host::OpenForRead<host::LinetypeTable>(db->LinetypeTableId());
        table && !table->Has(name))
        kxcomn::WarnDataOnce(host::PathToText(file) + L": no linetype " + name + L" (" +
                             host::StatusName(status) + L")");
}

void PurgeEmptyGroups()
{
    host::Database* db = host::WorkingDatabase();
    // Without a working drawing an opened object holding an error takes the place of the
    // dictionary, so both failures end in the same message below.
    auto dictionary = db == nullptr ? host::Opened<host::Dictionary>(host::Status::NullId)
                                    : host::OpenForRead<host::Dictionary>(db->GroupDictionaryId());
    if (!dictionary) {
        host::Print(L"\nCannot get group dictionary.");
        return;
    }
    // Erasing a group affects the dictionary that lists it, so the entries are copied and the
    // dictionary is closed before the loop.
    const auto entries = dictionary->Entries();
    dictionary = {};
    for (const auto& [name, id] : entries) {
        // Names beginning with "*" belong to anonymous groups. A group the user named is kept even
        // when it is empty.
        if (!name.starts_with(L"*"))
            continue;
        auto object = host::OpenForWrite<host::DbObject>(id);
        if (!object) {
            host::Print(L"\nCannot get group from group dictionary.");
            continue;
        }
        auto* group = dynamic_cast<host::Group*>(&*object);
        if (group == nullptr) {
            host::Print(L"\nA none AcDbGroup object found in the group dictionary.");
            continue;
        }
        if (group->AllEntityIds().empty())
            (void)group->Erase();
    }
}

void ConvertOlderDrawing(bool convertAll)
{
    const std::wstring tablePath = JoinPath(SystemFolder(), kOlderLinkTable);
    // The presence of the table switches the conversion on; without it the drawing is not even
    // searched.
    if (!host::PathExists(tablePath))
        return;
    PostActivateToDocument();
    // The comma means either application name, so parts carrying only KX_ATTR are selected too;
    // the loop therefore tests for KX_LINK again.
    const host::CodedList filter{{-3, {}}, {1001, std::wstring(L"KX_LINK,KX_ATTR")}};
    auto selection = host::SelectionSet::Select(L"X", &filter);
    if (!selection || selection->Ids().empty())
        return;
    const host::ObjectIdList parts = selection->Ids();
    const std::vector<OlderLinkReplacement> rows = ReadOlderLinkRows(tablePath);
    host::ProgressMeter& meter = host::StatusProgress();
    (void)meter.Start(kOlderLinkProgressLabel, 0, static_cast<int>(parts.size()));
    bool converted = false;
    int position = 0;
    for (const host::ObjectId id : parts) {
        (void)meter.SetPosition(++position);
        // Parts skipped here do not count as the first linked part, so they cannot end the loop
        // early.
        if (PipeComn_PgetPartsType(id) != 0 || !hostutil::HasXData(id, L"KX_LINK"))
            continue;
        // Take parts A without KX_LINK, B whose link matches no row and C whose link matches. A is
        // skipped, B ends the loop and C stays as it was, unless convertAll is set. If C came
        // before B, converted would already be true and the loop would run to the end.
        if (ConvertOlderLink(id, rows)) {
            converted = true;
            continue;
        }
        // The first linked part tells whether this is a drawing of the older product at all.
        if (!convertAll && !converted)
            break;
    }
    (void)meter.Restore();
    // With convertAll the line is printed even when no link matched, as long as the selection held
    // something.
    if (convertAll || converted)
        host::Print(kOlderLinkConvertedLine);
}

}  // namespace tarvo
