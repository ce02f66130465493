// KX_PARTS_SELECT: the picker's run and what a choice in it becomes, the part's table, its
// drawing for the line mode and its companion part.
#include "tarvo/equipment/paramparts/route_part_picker.h"

#include "hostutil/commands_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/table_fields.h"
#include "kxcomn/data/tables.h"
#include "tarvo/common/modified_pieces.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/equipment/palette/part_drawing_check.h"
#include "tarvo/equipment/paramparts/parts_select_dialog.h"
#include "tarvo/common/routines/route_part_selection.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/ui/frame_window.h"
#include "host/ui/messages.h"

namespace tarvo::paramparts {
namespace {

constexpr wchar_t kPlaceCommand[] = L"KX_PIPE_OTHER";

// Every field of every row of a "|" table; nullopt when it cannot be read.
std::optional<host::StringList> TableFields(const std::wstring& path)
{
    auto rows = kxcomn::ReadTable(host::PathArg(path), 0, kxcomn::ColumnSelection(), L'|');
    if (!rows)
        return std::nullopt;
    host::StringList fields;
    for (const host::StringList& row : *rows)
        fields.insert(fields.end(), row.begin(), row.end());
    return fields;
}

struct FamilyPartTable {
    std::wstring path;
    host::StringList fields;  // every field of every row
};

// The part table that the family's table reference names on its first line (the table's name
// below the route-parts index folder, without ".csv"), read. nullopt, said with the file and line
// and the command failed, when the reference cannot be read or names no table there.
std::optional<FamilyPartTable> ReferencedPartTable(const std::wstring& reference)
{
    constexpr wchar_t kNotPlaced[] = L"; the part is not placed";
    const auto rows = kxcomn::ReadNumberedTable(host::PathArg(reference), 0, L'\n');
    if (!rows) {
        // A file that cannot be read was said by the reader in these words.
        equipment::RefusePartPlacement(rows.status() == host::Status::FileNotFound
                                           ? reference + L": not found" + kNotPlaced
                                           : rows.error().message);
        return std::nullopt;
    }
    (void)kxcomn::SayIfCutShort({reference, L""}, *rows);
    if (rows->empty() || rows->front().fields.empty() || rows->front().fields.front().empty()) {
        equipment::RefusePartPlacement(reference + L": no line names the part table" + kNotPlaced);
        return std::nullopt;
    }
    const kxcomn::NumberedRow& first = rows->front();
    const std::wstring& name = first.fields.front();
    const std::wstring at = host::Format(L"%s:%d: ", reference, first.line);
    const auto path = FileInFolder(RoutePartsIndexFolder(), name, L".csv");
    if (!path) {
        equipment::RefusePartPlacement(
            at + host::Format(L"\"%s\" names no table of the route-parts index folder", name) +
            kNotPlaced);
        return std::nullopt;
    }
    auto table = kxcomn::ReadTable(host::PathArg(*path), 0, kxcomn::ColumnSelection(), L'|');
    if (!table) {
        equipment::RefusePartPlacement(table.status() == host::Status::FileNotFound
                                           ? at + L"the part table " + *path + L" is not found" +
                                                 kNotPlaced
                                           : table.error().message);
        return std::nullopt;
    }
    FamilyPartTable part{*path, {}};
    for (const host::StringList& row : *table)
        part.fields.insert(part.fields.end(), row.begin(), row.end());
    return part;
}

// The variant's drawing in the family's folder, named by the part table's name item with the
// slot; nullopt, said and the command failed, when the table has no such name or it leads out.
std::optional<std::wstring> VariantDrawing(const FamilyPartTable& table, const std::wstring& folder,
                                           const std::wstring& nameItem, const std::wstring& suffix,
                                           int slot)
{
    const std::wstring name = CAttributeData().GetValueAtt(&table.fields, nameItem);
    if (name.empty()) {
        equipment::RefusePartPlacement(
            table.path + L": no " + nameItem +
            L" item (the name of the part's drawings); the part is not placed");
        return std::nullopt;
    }
    auto drawing = FileInFolder(folder, host::Format(L"%s%s-%02d", name, suffix, slot), L".dxf");
    if (!drawing)
        equipment::RefusePartPlacement(
            table.path +
            host::Format(L": %s \"%s\" names no drawing of the family's folder; the part is not "
                         L"placed",
                         nameItem, name));
    return drawing;
}

// The line mode is put back on every way out of the picker's run.
class LineModeKeeper {
public:
    LineModeKeeper() : m_saved(gblRoute_doubleLine) {}
    ~LineModeKeeper() { gblRoute_doubleLine = m_saved; }
    LineModeKeeper(const LineModeKeeper&) = delete;
    LineModeKeeper& operator=(const LineModeKeeper&) = delete;

private:
    bool m_saved;
};

struct Companion {
    std::wstring table;
    std::wstring drawing;
};

// The companion named by the dialog's text: none for an empty text or "なし"; nullopt when its
// table is needed and cannot be read (or its names leave the folders).
std::optional<Companion> ChooseCompanion(const CPartsSelect& dialog, const std::wstring& folder,
                                         bool doubleLine, int slot)
{
    const std::wstring& text = dialog.CompanionText();
    if (text.empty() || text == LoadText(res::kArrowNone))
        return Companion{};
    for (const host::StringList& row : dialog.CompanionRows()) {
        if (row.size() < 2 || row[0] != text)
            continue;
        if (gblRoutePart_flangeListName == gblRoutePart_withListName) {
            // The simultaneous placement list names a part file of the family's folder.
            if (auto with = FileInFolder(folder, row[1], L""))
                gblRoutePart_withPartPath = *with;
            return Companion{};
        }
        const auto table = FileInFolder(folder, row[1], L".csv");
        const auto fields = table ? TableFields(*table) : std::nullopt;
        if (!fields)
            return std::nullopt;
        CAttributeData attributes;
        const int size = host::WtoI(dialog.SizeText());
        const std::wstring name = doubleLine ? attributes.GetValueAtt(&*fields, L"SDNM") +
                                                   host::Format(L"%02dx%02d", size, size)
                                             : attributes.GetValueAtt(&*fields, L"SSNM");
        const auto drawing = FileInFolder(folder, host::Format(L"%s-%02d", name, slot), L".dxf");
        if (!drawing)
            return std::nullopt;
        return Companion{*table, *drawing};
    }
    return Companion{};
}

}  // namespace

std::wstring RoutePartFamilyPrefix(std::wstring_view drawing)
{
    const std::size_t dot = drawing.rfind(L'.');
    if (dot == std::wstring_view::npos || dot < 4)
        return {};
    return std::wstring(drawing.substr(0, dot - 4));
}

std::wstring RoutePartSlotPath(std::wstring_view prefix, int slot, bool doubleLine)
{
    return host::Format(doubleLine ? L"%sD-%02d.dxf" : L"%sS-%02d.dxf", std::wstring(prefix), slot);
}

std::wstring FolderOf(std::wstring_view path)
{
    const std::size_t slash = path.find_last_of(L"\\/");
    return slash == std::wstring_view::npos ? std::wstring()
                                            : std::wstring(path.substr(0, slash + 1));
}

std::wstring RoutePartsIndexFolder()
{
    const std::wstring folder = ReadSetting(res::kEnvironmentSection, res::kRoutePartsIndexKey);
    if (folder.empty() || folder.back() == L'\\')
        return folder;
    return folder + L'\\';
}

std::optional<std::wstring> FileInFolder(std::wstring_view folder, std::wstring_view name,
                                         std::wstring_view extension)
{
    if (folder.empty() || name.empty() || name.front() == L'\\' || name.front() == L'/' ||
        name.find(L':') != std::wstring_view::npos)
        return std::nullopt;
    for (std::size_t at = 0; at <= name.size();) {
        const std::size_t end = std::min(name.find_first_of(L"\\/", at), name.size());
        if (name.substr(at, end - at) == L"..")
            return std::nullopt;
        at = end + 1;
    }
    return std::wstring(folder) + std::wstring(name) + std::wstring(extension);
}

int SelectAndPlacePart()
{
    gblRoutePart_withListName = LoadText(res::kWithPartsListFile);
    const LineModeKeeper lineMode;
    if (gblRoute_conduitParts)
        gblRoute_doubleLine = true;
    CPartsSelect dialog(&host::MainFrame());
    if (dialog.RunModal() != host::kIdOk)
        return -1;
    const int slot = dialog.ChosenSlot();
    const std::wstring prefix = RoutePartFamilyPrefix(dialog.SlotPath(slot));
    const std::wstring folder = FolderOf(prefix);
    const auto table = ReferencedPartTable(prefix + L".csv");
    if (!table)
        return 0;
    const bool doubleLine = gblRoute_doubleLine || dialog.PaletteDoubleLine();
    const auto drawing = doubleLine
                             ? VariantDrawing(*table, folder, L"SDNM", dialog.SizeText(), slot)
                             : VariantDrawing(*table, folder, L"SSNM", L"", slot);
    if (!drawing)
        return 0;
    const auto companion = ChooseCompanion(dialog, folder, doubleLine, slot);
    dialog.FreeCompanionRows();
    if (!companion)
        return 0;
    gblRoutePart_tablePath = table->path;
    gblRoutePart_viewNo = slot;
    gblRoutePart_drawingPath = *drawing;
    gblRoutePart_size = dialog.SizeText();
    gblRoutePart_flangeDrawingPath = companion->drawing;
    gblRoutePart_flangeTablePath = companion->table;
    if (GetCurrentCmdName() != kPlaceCommand)
        (void)hostutil::SendCommandLine(kPlaceCommand, false, true, false);
    return 0;
}

void PartsSelectCommand()
{
    (void)SelectAndPlacePart();
}

}  // namespace tarvo::paramparts
