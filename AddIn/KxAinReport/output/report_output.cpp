/*
 * Turns the state held in the shared work record into one run of the take-off writer.
 * WriteReportFiles reads the code set's column count and the code tables, hands the writer its
 * settings and callbacks, shows one message and frees the tree when the result asks for it. While
 * the writer walks the tree, the callbacks find an item's entity by its handle through
 * WithItemEntity and turn it into code lines, ゾルム names or link records. They read the work record
 * again on each call, so its choices and tables must stay in place until the writer returns.
 */
#include "AddIn/KxAinReport/output/report_output.h"

#include "AddIn/KxAinReport/app/addin_state.h"
#include "AddIn/KxAinReport/app/main_plugin.h"
#include "AddIn/KxAinReport/app/strings.h"
#include "AddIn/KxAinReport/output/code_lines.h"
#include "AddIn/KxAinReport/output/code_tables.h"
#include "AddIn/KxAinReport/output/entity_keys.h"
#include "AddIn/KxAinReport/output/link_records.h"
#include "AddIn/KxAinReport/takeoff/route_lookups.h"
#include "AddIn/KxAinReport/output/zolm_lines.h"
#include "AddIn/KxAinReport/takeoff/item_comparison.h"
#include "AddIn/KxAinReport/takeoff/item_fill.h"
#include "AddIn/KxAinReport/takeoff/item_tree.h"
#include "AddIn/KxAinReport/takeoff/name_lookups.h"
#include "AddIn/KxAinReport/takeoff/work_record.h"

#include "host/base/numbers.h"
#include "host/base/profile.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/xref_graph.h"
#include "host/dxf/xref_read.h"
#include "host/db/open.h"
#include "host/ui/dialogs.h"
#include "host/ui/frame_window.h"
#include "kxcomn/data/left_out_parts.h"
#include "kxcomn/data/tables.h"

#include <algorithm>
#include <functional>

namespace kxreport {

namespace report_output_local {

// A missing value gives empty text, and the paths built on it then begin with the set folder or
// the file name itself.
std::wstring SystemFolderText()
{
    return MainConfigValue(LoadText(res::kSettingsSection), LoadText(res::kSystemFolderKey))
        .value_or(L"");
}

// The quantity columns per line of the chosen code set's 拾い設定.csv; unchanged without one.
void ReadSetQuantityColumns(const std::wstring& system)
{
    // Without a chosen code set the number already in the work record stays, as it does when the
    // read fails or finds no positive number.
    TakeOffWorkRecord& work = TakeOffWork();
    if (work.codeSetFolder.empty())
        return;
    std::wstring path = system + work.codeSetFolder;
    // The folder may come with or without its closing backslash; without this step the file name
    // would run into the folder name.
    if (!path.ends_with(L'\\'))
        path += L'\\';
    std::vector<host::StringList*> read;
    if (KxComn_ReadConfigFile((path + L"拾い設定.csv").c_str(), read, 0, nullptr, L"|", 0) == 0) {
        for (const host::StringList* r : read) {
            if (r != nullptr && r->size() >= 2 &&
                host::Trim((*r)[0]) == LoadText(res::kQuantityColumnsKey)) {
                // The first row with the key decides, even when its number is unusable: "12" sets
                // 12, while 0 or -3 keeps the earlier count and still ends the search.
                const int columns = host::WtoI(host::Trim((*r)[1]));
                if (columns > 0)
                    work.quantityColumns = columns;
                break;
            }
        }
    }
    // The rows are released whether or not the read succeeded, so no return may be added between
    // the read and this call.
    KxComn_RemoveAllFree(read);
}

// Finds the number through two parallel lists: the position of the handle in itemHandles is the
// position of its number in listNumbers. The loop stops at the shorter list. An unlisted item
// gives 0, which makes the writer leave its line out.
int SerialNumberOf(const TakeOffItem& item)
{
    const TakeOffWorkRecord& work = TakeOffWork();
    // The lists hold handles as decimal text of the joined 64-bit value: high 1 and low 16 give
    // "4294967312", not a hexadecimal form.
    const std::wstring handle = std::to_wstring(
        (static_cast<std::uint64_t>(item.handleHigh) << 32) | item.handleLow);
    for (std::size_t i = 0; i < work.itemHandles.size() && i < work.listNumbers.size(); ++i)
        if (work.itemHandles[i] == handle)
            return host::WtoI(work.listNumbers[i]);
    return 0;
}

// Turns one entity into code lines: the rules accept or refuse it, CodeKeys gives its keys, and
// CollectCodeLines appends the lines and errors. A refused entity adds neither.
void CollectFor(host::ObjectId id, const TakeOffItem& item, std::vector<std::wstring>& lines,
                std::vector<std::wstring>& errors)
{
    TakeOffWorkRecord& work = TakeOffWork();
    const CodeEntity entity = ReadCodeEntity(id);
    const CodeRules rules{work.joints, work.valves, work.materialDivision, work.morvanCustomer};
    bool routePiece = false;
    const int kind = AcceptedCodeKind(entity, item.externalDrawing, rules, routePiece);
    if (kind < 0)
        return;
    CodeLineSettings settings;
    settings.ciNetCodes = &work.ciNetCodes;
    settings.workClassCodes = &work.workClassCodes;
    settings.separator = work.separatorText;
    settings.unit = work.quantityUnit;
    settings.decimals = work.decimals;
    settings.bSize = AddInState().pipeBSize;
    settings.toBSize = [](const std::wstring& value) { return ToBSize(value); };
    // A nonzero result from ParameterName becomes empty text, so a partly filled name is not
    // passed on.
    settings.parameterName = [](const std::wstring& attributeId, const std::wstring& code) {
        std::wstring name;
        return ParameterName(attributeId, code, name) == 0 ? name : std::wstring();
    };
    settings.kind = kind;
    // The sheet area travels through the work record: zeroed before CodeKeys runs and copied to
    // the settings after it. Without the reset an area left by an earlier item would count for
    // this one, and copying it earlier would hand on the zero.
    work.ductSheetArea = 0;
    const std::vector<std::wstring> keys = CodeKeys(entity, kind, routePiece, item,
                                                    work.pipingCodes, work.wiringCodes,
                                                    settings.conduitClass);
    settings.ductSheetArea = work.ductSheetArea;
    CollectCodeLines(entity, item, keys, settings, lines, errors);
}

// Runs use on the item's entity in the current drawing, or in its external drawing read for the
// moment; nothing when there is no such entity.
void WithItemEntity(const TakeOffItem& item, const std::function<void(host::ObjectId)>& use)
{
    // externalDrawing chooses the source: 0 is the current drawing, a positive number counts
    // external drawings from 1, and a negative one names none.
    const host::Database* drawing = host::WorkingDatabase();
    if (drawing == nullptr || item.externalDrawing < 0)
        return;
    const host::Handle handle((static_cast<std::uint64_t>(item.handleHigh) << 32) |
                              item.handleLow);
    if (item.externalDrawing == 0) {
        const auto id = drawing->IdFromHandle(handle);
        if (id && !id->IsErased())
            use(*id);
        return;
    }
    const auto graph = host::XrefGraph(*drawing);
    if (!graph)
        return;
    // n counts just the nodes whose block can be opened, starting after node 0. If node 2 of nodes
    // 1 to 3 cannot be opened, externalDrawing 2 means node 3. The number stored in an item fits
    // only while this counting rule is kept.
    int n = 0;
    for (std::size_t i = 1; i < graph->size(); ++i) {
        const host::XrefNode& node = (*graph)[i];
        if (!host::OpenForRead<host::BlockRecord>(node.block))
            continue;
        if (++n != item.externalDrawing)
            continue;
        if (node.path.empty())
            return;
        // The external drawing's database lives until this function returns, so use must finish
        // its work with the id inside the call and not keep it.
        auto side = host::dxf::ReadXrefDrawing(*drawing, node);
        if (!side)
            return;
        const auto id = side->db.IdFromHandle(handle);
        auto space = side->db.OpenForRead<host::BlockRecord>(side->db.ModelSpaceId());
        if (!id || !space)
            return;
        // A handle can also name an object outside model space, such as one inside a block
        // definition; just the entities listed in model space are passed on.
        const host::ObjectIdList ids = space->EntityIds();
        if (std::find(ids.begin(), ids.end(), *id) != ids.end())
            use(*id);
        return;
    }
}

// Trims blanks from the row's first cell but compares the key as given, so a key with blanks
// around it finds no row. The scan is linear and runs through the whole table for an unknown key.
bool HasCiNetRow(const std::wstring& key)
{
    for (const host::StringList& row : TakeOffWork().ciNetCodes)
        if (!row.empty() && host::Trim(row[0], L" ") == key)
            return true;
    return false;
}

// The ゾルム names of an item's entity: the checks without PROG and material division, and a
// pipe piece's piping code only for $P02 1, 2 or 4.
std::vector<std::wstring> ItemZolmNames(const TakeOffItem& item, int& named)
{
    // Both results start empty, so an entity that is not found or not accepted gives no names and
    // a count of 0.
    std::vector<std::wstring> names;
    named = 0;
    WithItemEntity(item, [&](host::ObjectId id) {
        TakeOffWorkRecord& work = TakeOffWork();
        const CodeEntity entity = ReadCodeEntity(id);
        const CodeRules rules{work.joints, work.valves, 2, false};
        bool routePiece = false;
        const int kind = AcceptedCodeKind(entity, item.externalDrawing, rules, routePiece);
        if (kind < 0)
            return;
        const std::wstring p02 = entity.value(L"$P02");
        const bool piping = p02 == L"1" || p02 == L"2" || p02 == L"4";
        int conduitClass = 0;
        // A piece of kind 1 with another $P02 is looked up as kind 0: kind 1 with "3" passes 0,
        // kind 1 with "2" stays 1, and other kinds pass unchanged.
        const std::vector<std::wstring> keys =
            CodeKeys(entity, kind == 1 && !piping ? 0 : kind, routePiece, item, work.pipingCodes,
                     work.wiringCodes, conduitClass);
        names = ZolmNames(keys, HasCiNetRow, entity.value, named);
    });
    return names;
}

// The link-file records of an item's entity (customer モルヴァン).
void ItemLinkRecords(const TakeOffItem& item, const LinkColumns& columns,
                     std::vector<LinkRecord>& records)
{
    WithItemEntity(item, [&](host::ObjectId id) {
        const TakeOffWorkRecord& work = TakeOffWork();
        LinkSource source;
        source.entity = ReadCodeEntity(id);
        source.handle = host::Handle((static_cast<std::uint64_t>(item.handleHigh) << 32) |
                                     item.handleLow).ToText();
        if (source.entity.elementName.starts_with(L"RB"))
            (void)RouteUsage(id, source.usage);
        // Counts the ends that have a class: 4 and -1 give one socket, two classes give two, and
        // -1 twice gives none. When the lookup fails, source.sockets keeps its initial value.
        int first = -1;
        int second = -1;
        if (RouteEndClasses(id, first, second) == 0)
            source.sockets = (first != -1 ? 1 : 0) + (second != -1 ? 1 : 0);
        LinkContext context;
        context.codes = &work.ciNetCodes;
        context.materials = &work.pipeMaterials;
        context.sleeves = &work.sleeves;
        context.fittings = &work.fittings;
        context.destinations = &work.destinations;
        context.waterTapBoxes = work.routeEnds.waterTapBoxes;
        const std::wstring settings = SystemFolderText() + LoadText(res::kMorvanSettingsFile);
        // The settings path is captured by value, so the callback does not depend on the local
        // string. A missing entry reads as empty text.
        context.socketOf = [settings](const std::wstring& s330, const std::wstring& key) {
            return host::ReadProfileString(settings, LoadText(res::kSealingSocketSection) + L":" +
                                                         s330, key, L"");
        };
        context.separator = work.separatorText;
        context.unit = work.quantityUnit;
        context.decimals = work.decimals;
        context.bSize = AddInState().pipeBSize;
        context.columns = columns;
        AppendLinkRecords(source, item, context, records);
    });
}

// What the closing message says instead of the documented one when the last run left elements
// out, with the log's name; empty when it took every element.
std::wstring Shortfall()
{
    // Empty text is the signal that the writer's own message applies; WriteReportFiles also takes
    // its icon from it.
    const TakeOffWorkRecord& work = TakeOffWork();
    if (work.leftOut.Empty())
        return {};
    std::wstring text = work.leftOut.Describe(LoadText(res::kElementsLeftOut).c_str());
    if (!work.errorLogPath.empty())
        text += L"\n" + work.errorLogPath;
    return text;
}

}  // namespace report_output_local

// The code lines of an item's entity.
void ItemCodeLines(const TakeOffItem& item, std::vector<std::wstring>& lines,
                   std::vector<std::wstring>& errors)
{
    report_output_local::WithItemEntity(
        item, [&](host::ObjectId id) { report_output_local::CollectFor(id, item, lines, errors); });
}


ReportSettings CurrentReportSettings()
{
    const TakeOffWorkRecord& work = TakeOffWork();
    ReportSettings settings;
    settings.outputClass = work.outputClass;
    settings.serialNumbers = work.serialNumbers;
    settings.unit = work.quantityUnit;
    settings.decimals = work.decimals;
    settings.quantityColumns = work.quantityColumns;
    // The customer モルヴァン setting overrides the CI-NET main file and the ゾルム sheet: with all three
    // chosen, just morvan reaches the writer as true.
    settings.ciNetOutput = work.ciNetOutput && !work.morvanCustomer;
    settings.trailingMark = work.tsignOption;
    settings.zolm = work.zolmOutput && !work.morvanCustomer;
    settings.morvan = work.morvanCustomer;
    settings.socketLength = work.routeEnds.sealingSocketLength;
    settings.separator = work.separatorText;
    settings.allTitles = LoadText(res::kAllTitles);
    // Places beyond the work record's list take the text for no filter, so a list of five leaves
    // the sixth and seventh filters open. An empty string there would instead match just empty
    // titles.
    for (std::size_t i = 0; i < settings.filters.size(); ++i)
        settings.filters[i] = i < work.filters.size() ? work.filters[i] : settings.allTitles;
    settings.floorName = work.floorName;
    settings.outputPath = work.outputPath;
    return settings;
}

// The order matters: the column count and tables are read before the settings are built and the
// writer starts, and the tree is freed last because the hooks receive its items.
ReportResult WriteReportFiles()
{
    using namespace report_output_local;
    TakeOffWorkRecord& work = TakeOffWork();
    const std::wstring system = SystemFolderText();
    ReadSetQuantityColumns(system);
    work.codeLines.clear();
    work.errorLines.clear();
    // The code lookups of class 2 and of the ゾルム sheet need these tables; the plain take-off and
    // aggregate sheets run without loading them.
    if (work.outputClass == 2 || (work.outputClass == 1 && work.zolmOutput))
        LoadCodeTables(system);
    ReportHooks hooks;
    hooks.serialNumber = SerialNumberOf;
    // ItemsDiffer answers the opposite question: 0 means equal, so the result is turned round
    // here.
    hooks.sameGroup = [](const TakeOffItem& a, const TakeOffItem& b) {
        return ItemsDiffer(a, b) == 0;
    };
    hooks.codeLines = ItemCodeLines;
    hooks.ciNetCodes = &work.ciNetCodes;
    hooks.zolmNames = ItemZolmNames;
    hooks.linkRecords = ItemLinkRecords;
    hooks.zolmCode = [](const std::wstring& key) {
        std::wstring code;
        (void)ZolmCodeFor(TakeOffWork().zolmCiNetCodes, key, code);
        return code;
    };
    const ReportResult result = WriteTakeOffReport(work.root, CurrentReportSettings(), hooks);
    // Left-out elements are looked at just after a run without an error, so that their text does
    // not hide the reason a file could not be written.
    const std::wstring shortfall = result.error ? std::wstring() : report_output_local::Shortfall();
    (void)host::ShowMessageBox(host::MainFrame().Handle(),
                               shortfall.empty() ? LoadText(result.messageId) : shortfall, L"",
                               host::MessageBoxButtons::Ok,
                               result.error       ? host::MessageBoxIcon::Error
                               : shortfall.empty() ? host::MessageBoxIcon::Information
                                                   : host::MessageBoxIcon::Warning);
    // A sheet short of elements is not told as made; a script stops here.
    if (!shortfall.empty())
        kxcomn::FailRunWith(shortfall);
    // A missing index row or a failure of the main file keeps the tree, while a failure of the
    // link, aggregate or error file still frees it. A kept tree already has its quantities made
    // non-negative.
    if (result.freeTree)
        FreeItemTree();
    return result;
}

}  // namespace kxreport
