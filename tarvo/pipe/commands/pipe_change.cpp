// The change of drawn pipe routes to the pipe palette's current settings.
#include "tarvo/pipe/commands/pipe_change.h"

#include "tarvo/pipe/common/gas_materials.h"
#include "tarvo/common/routines/material_table.h"
#include "tarvo/pipe/common/part_file_insert.h"
#include "tarvo/pipe/common/piece_refit.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/common/routines/pipe_root.h"
#include "tarvo/pipe/common/route_part_picks.h"
#include "tarvo/pipe/edit/change_undo_mark.h"
#include "tarvo/pipe/edit/run_ports.h"
#include "tarvo/pipe/palette/pipe_palette_owner.h"
#include "tarvo/pipe/palette/pipe_view.h"
#include "tarvo/pipe/palette/pipe_view_ids.h"

#include "kxcomn/ui/j_combo_box.h"

#include "tarvo/common/hide/auto_hide.h"
#include "tarvo/pipe/common/prog_part_block.h"
#include "tarvo/common/progparts/custom_part_numbers.h"
#include "tarvo/common/hide/layer_locks.h"
#include "tarvo/common/modified_pieces.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/section/section_follow.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/common/change_queue_3d.h"
#include "tarvo/duct/commands/line_change_commands.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/duct/parts/connected_parts.h"
#include "tarvo/duct/core/route_edit_state.h"
#include "tarvo/common/routines/route_edit_routines.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/current_properties.h"
#include "kxcomn/data/part_paths.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/link_kinds.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/route_block_display.h"
#include "kxcomn/data/settings.h"
#include "kxcomn/data/tables.h"
#include "hostutil/blocks.h"
#include "hostutil/xdata_core.h"

#include "host/base/format.h"
#include "host/base/status.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/db/undo_history.h"
#include "host/editor/command_line.h"
#include "host/editor/sysvars.h"
#include "host/ui/dialogs.h"

#include <algorithm>
#include <cwctype>
#include <optional>

namespace {

namespace ids = tarvo::pipe::pipe_view;
namespace ctl = tarvo::duct::controls;

// Rewrites the stored records and the look of drawn pipe routes to match the pipe palette, then
// has them redrawn. The main routine selects the parts, gathers the palette and drawing settings
// once, and sends each part to the piece or fitting rewrite; the rewritten list then goes through
// redraw, hiding, the 3D queue and the linked sections. A new record normally starts from a table
// template, and values belonging to the part itself are carried over from its old record, which
// must therefore be read before writing. Separate entry points change the sizes of programmed
// elbows.
constexpr int kChangedPiece = 1;
constexpr int kChangedSpecial = 7;
constexpr int kChangeUntouchedKind = 9;
constexpr wchar_t kChangeNoPalette[] = L"\n配管パレットを開いてから実行してください。";
constexpr wchar_t kChangeOnePickPrompt[] = L"\n配管経路を選択:";
constexpr wchar_t kChangeGasMismatch[] =
    L"部品材質.csvに<%s>、またはサイズ<%s>が登録されていません。";
constexpr wchar_t kChangeTwoPickPrompt[] = L"\n配管経路を選択 または 開始と終了経路を選択:";

std::wstring PipeChangeLower(std::wstring text)
{
    for (wchar_t& c : text)
        c = static_cast<wchar_t>(std::towlower(c));
    return text;
}

// The rows of the bore table, each split at "|".
std::optional<std::vector<host::StringList>> ReadPipeBoreTable()
{
    // No system folder and an unreadable table both give no value, which differs from a table
    // without rows.
    const std::wstring system =
        tarvo::ReadSetting(tarvo::res::kEnvironmentSection, tarvo::res::kSystemFolderKey);
    if (system.empty())
        return std::nullopt;
    auto rows = kxcomn::ReadTable(host::PathArg(system + L"\\配管口径.csv"), 0,
                                  kxcomn::ColumnSelection(), L'|');
    if (!rows)
        return std::nullopt;
    return std::move(*rows);
}

// The fields of the part's first KX_LINK string.
host::StringList ChangeLinkFields(host::ObjectId part)
{
    const auto link = hostutil::XDataStrings(part, kxcomn::kLinkApp);
    if (!link || link->empty())
        return {};
    return host::Split(link->front(), L"|");
}

// Only fields 1 and 2 have to agree; later ones may differ. A part without a link has no fields
// and so never matches, even when the reference has none either.
bool SamePipeSystem(const host::StringList& fields, const host::StringList& reference)
{
    return fields.size() > 2 && reference.size() > 2 && fields[1] == reference[1] &&
           fields[2] == reference[2];
}

// Sets the item's value (keeping its other fields) or appends the row.
void SetOrAddItem(host::StringList& rows, const std::wstring& id, const std::wstring& value,
              const std::wstring& addedRow)
{
    // Row 0 is not searched as an item. The bar in the comparison keeps an id from matching a
    // longer one that begins with it.
    for (std::size_t i = 1; i < rows.size(); ++i) {
        if (!rows[i].starts_with(id + L"|"))
            continue;
        host::StringList fields = host::Split(rows[i], L"|");
        fields[1] = value;
        std::wstring row;
        // Only an empty last field is dropped, so "S120|50|6|1|99|1|" set to 65 becomes
        // "S120|65|6|1|99|1|", without an extra bar at the end. Empty fields in the middle keep
        // their places.
        for (std::size_t f = 0; f < fields.size(); ++f)
            if (f + 1 < fields.size() || !fields[f].empty())
                row += fields[f] + L"|";
        rows[i] = row;
        return;
    }
    // An empty addedRow means the value is only set where the item exists.
    if (!addedRow.empty())
        rows.push_back(addedRow);
}

// Items the template does not have are left out rather than added.
void SetItem(host::StringList& rows, const std::wstring& id, const std::wstring& value)
{
    SetOrAddItem(rows, id, value, {});
}

// The value of the item in the rows; empty without it.
std::wstring AttributeItemValue(const host::StringList& rows, const std::wstring& id)
{
    for (std::size_t i = 1; i < rows.size(); ++i)
        if (rows[i].starts_with(id + L"|")) {
            const host::StringList fields = host::Split(rows[i], L"|");
            return fields.size() > 1 ? fields[1] : std::wstring();
        }
    return {};
}

// For example "$P01" with "50" gives "$P01|50|6|0|99|0|".
std::wstring AddedItemRow(const std::wstring& id, const std::wstring& value, bool input = false)
{
    return id + L"|" + value + (input ? L"|6|1|99|1|" : L"|6|0|99|0|");
}

// What every rewritten part takes from the palette and the drawing.
struct ChangeSettings {
    CPipeView* palette = nullptr;
    host::StringList reference;  // the first pick's link fields
    std::wstring material;
    std::wstring layer, linetype, lineWeight;
    int colour = 256;
};

// Turns the CECOLOR text into a colour index: "BYLAYER" or an empty text gives 256, "BYBLOCK"
// gives 0, and a number such as "3" gives 3.
int ChangeCurrentColour()
{
    const std::wstring text = PipeChangeLower(host::GetVarString(L"CECOLOR"));
    if (text == L"bylayer" || text.empty())
        return 256;
    if (text == L"byblock")
        return 0;
    return PipeComn_WideAtoi(text.c_str());
}

// The route table's product key ("1|", its two folders and product, each with "|").
std::wstring ProductKey(const CPipeView& palette)
{
    std::wstring key;
    KxComn_SplitProduct(key, 1, palette.m_strRouteTable.c_str(), nullptr, 2);
    return key;
}

// The bar is written even for an empty material, so the link fields after it keep their positions.
std::wstring ProductKeyWithMaterial(const ChangeSettings& settings)
{
    return ProductKey(*settings.palette) + settings.material + L"|";
}

// The text shown by the palette's control; empty without its window.
std::wstring ChangeControlText(const CPipeView& palette, int control)
{
    return palette.Handle().Exists() ? ctl::SelectedText(palette.Item(control)) : std::wstring();
}

// The line settings of a rewritten part: double-line parts are drawn continuous with the route
// line weight, single-line ones with the drawing's current linetype and line weight.
void ApplyChangeProperties(const ChangeSettings& settings, host::ObjectId part, int lineKind)
{
    // Line kind 1 means double-line. Layer and colour are the same for both kinds; only linetype
    // and line weight depend on it.
    const bool doubleLine = lineKind == 1;
    KxComn_ExChangeProperties(part, settings.layer.c_str(),
                              doubleLine ? L"CONTINUOUS" : settings.linetype.c_str(),
                              doubleLine ? static_cast<int>(gblComn_lineWeight)
                                         : PipeComn_WideAtoi(settings.lineWeight.c_str()),
                              settings.colour, 0, 0);
}

// The items a route piece and a fitting both take, set in the template or added after its own
// items in their order (S402 and $P01 go before, by the caller).
void SetSharedItems(const ChangeSettings& settings, host::ObjectId part, host::StringList& rows,
                    const std::wstring& p02, const std::wstring& p03)
{
    const CPipeView& palette = *settings.palette;
    const auto add = [&](const wchar_t* id, const std::wstring& value) {
        SetOrAddItem(rows, id, value, AddedItemRow(id, value));
    };
    add(L"$P02", p02);
    add(L"$P03", p03);
    // This only switches the item on. With the box clear, whatever the template holds stays.
    if (palette.Handle().Exists() && ctl::IsChecked(palette.Item(ids::kRealSizeCheck)))
        add(L"$PP1", L"1");
    if (palette.m_strKind == L"プラント")
        add(L"$PP2", L"1");
    // These come from the part's stored record, so this must run before the new rows are written.
    // Empty values are passed over and do not blank the template's.
    for (const wchar_t* id : {L"SELV", L"SELD", L"SFLN", L"$TCB"})
        if (const std::wstring old = tarvo::pipe::PartAttribute(part, id); !old.empty())
            SetOrAddItem(rows, id, old, std::wstring(id) + L"|" + old + L"|6|0|99|1|");
}

// The variant "MV" items: the distance kept, the storey and the insulation of the palette.
void SetVariantItems(const ChangeSettings& settings, host::ObjectId part, host::StringList& rows,
                     bool insulation)
{
    const CPipeView& palette = *settings.palette;
    if (palette.m_strVariant != L"MV")
        return;
    // SetItem changes only rows the template already has, so a template without these items stays
    // without them.
    SetItem(rows, L"SDST", tarvo::pipe::PartAttribute(part, L"SDST"));
    SetItem(rows, L"SI02", ChangeControlText(palette, ids::kStoreyList));
    if (insulation) {
        const std::wstring caption = palette.Handle().Exists()
                                         ? palette.Item(ids::kInsulationButton).Text()
                                         : std::wstring();
        SetItem(rows, L"SPNO", caption + L"," + palette.m_strInsulation);
    }
}

// The part's template when its table gives one, else none.
host::StringList ChangeTemplate(const std::wstring& table)
{
    return table.empty() ? host::StringList{} : tarvo::duct::FirstAttrTableRecord(table, 1.0);
}

// A double-line route-mark piece whose size was converted shows its material's drawing of the
// new size: a new route-mark block refitted to the piece's points with its notes, the old block
// erased once no reference uses it.
void ReloadRouteMark(host::ObjectId piece, const std::wstring& size, const std::wstring& material)
{
    // Each early return below comes before the block is switched, so a failed lookup leaves the
    // piece with its old drawing.
    std::wstring drawing;
    double diameter = 0;
    if (PipeComn_ReadMaterialTable(drawing, diameter, material, size, nullptr, nullptr) != 0)
        return;
    host::ObjectId block;
    if (PipeComn_ReloadRouteMarkFromDwg(&block, drawing, diameter) != 0 || block.IsNull())
        return;
    std::vector<host::Point3d> ends;
    (void)KxComn_GetConnectPoint(piece, ends, KXCONECT_LAYER.c_str(), nullptr);
    // Taken while the piece still shows its old block, because the new one has to be fitted to
    // these points. With fewer than two length marks the connection ends serve instead.
    std::vector<host::Point3d> lengths = tarvo::MarksOn(piece, KXLENGTH_LAYER);
    if (ends.size() < 2)
        return;
    if (lengths.size() < 2)
        lengths = {ends[0], ends[1]};
    const std::wstring height = tarvo::pipe::PartAttribute(piece, L"S401");
    std::wstring oldName;
    {
        // The scope closes the reference before the old block is erased below; the old name is
        // noted before the switch, since afterwards the reference points to the new block.
        auto reference = host::OpenForWrite<host::BlockReference>(piece);
        if (!reference)
            return;
        if (auto old = host::OpenForRead<host::BlockRecord>(reference->ReferencedBlockId()))
            oldName = old->Name();
        (void)reference->SetBlockRecordId(block);
        (void)PipeComn_UpdateSizeHeightNotes({ends[0], ends[1], lengths[0], lengths[1]},
                                             *reference, 0, size.c_str(), height.c_str(),
                                             material.c_str(), -1, &piece);
    }
    if (!oldName.empty())
        (void)ApiComn_BlockErase(oldName.c_str());
    PipeComn_RemoveXData(piece, L"T_ATT");
    PipeComn_UpdateDisplay();
}

// The route piece's records from the palette's route table (its own record when the table gives
// none); its line kind.
int RewritePiece(const ChangeSettings& settings, host::ObjectId piece)
{
    CPipeView& palette = *settings.palette;
    const CPipeRoot root;
    const int lineKind = root.IsRootSD(piece);
    std::wstring size = tarvo::pipe::PartAttribute(piece, L"S120");
    // Changes size in place when it finds the text in the bore table. Only -1 means it was
    // converted; other results leave it as it was.
    const bool converted = PipeComn_NormalizeBoreText(size) == -1;
    const std::wstring material = settings.material.empty()
                                      ? tarvo::pipe::PartAttribute(piece, L"S040")
                                      : settings.material;
    host::StringList rows = ChangeTemplate(palette.m_strRouteTable);
    // Without a template the piece's own record is edited instead. With neither, nothing is
    // written and only the line kind is returned.
    if (rows.empty())
        rows = hostutil::XDataStrings(piece, kxcomn::kAttributeApp).value_or(host::StringList{});
    if (rows.empty())
        return lineKind;
    // Reads the record as stored on the piece, so each use has to come before the writes further
    // down.
    const auto old = [&](const wchar_t* id) { return tarvo::pipe::PartAttribute(piece, id); };
    if (!palette.m_strPipeCode.empty())
        SetItem(rows, L"S501", palette.m_strPipeCode);
    SetItem(rows, L"S401", old(L"S401"));
    SetItem(rows, L"S120", size);
    SetItem(rows, L"S014", settings.lineWeight);
    SetItem(rows, L"S013", settings.linetype);
    if (!settings.material.empty())
        SetItem(rows, L"S040", settings.material);
    SetItem(rows, L"S304", old(L"S304"));
    // Added ahead of the shared items, since a row the template lacks goes at the end and the
    // order of the calls becomes the order of the rows.
    SetOrAddItem(rows, L"S402", old(L"S402"), AddedItemRow(L"S402", old(L"S402"), true));
    SetOrAddItem(rows, L"$P01", old(L"$P01"), AddedItemRow(L"$P01", old(L"$P01")));
    SetSharedItems(settings, piece, rows, old(L"$P02"), palette.m_strUse);
    SetVariantItems(settings, piece, rows, true);
    // The line kind closes the link as 1 or 0, after the product key, the material, and the
    // single-line and double-line type and weight.
    const std::wstring link = host::Format(
        L"%s%s|%s|%s|%s|%s|", ProductKeyWithMaterial(settings), palette.m_strSingleLineType,
        palette.m_strSingleLineWeight, palette.m_strDoubleLineType, palette.m_strDoubleLineWeight,
        lineKind == 1 ? L"1" : L"0");
    (void)hostutil::WriteXDataStrings(piece, kxcomn::kLinkApp, {link});
    (void)hostutil::WriteXDataStrings(piece, kxcomn::kAttributeApp, rows);
    // The mark is drawn for a size, so it is replaced only when the size text was converted. The
    // type check keeps kind 7 parts, which are rewritten here too, out of it.
    if (lineKind == 1 && converted && PipeComn_PgetPartsType(piece) == kChangedPiece)
        ReloadRouteMark(piece, size, material);
    ApplyChangeProperties(settings, piece, lineKind);
    return lineKind;
}

// The fitting table name: its $P03, else the kind its SSCL names after the last "/".
std::wstring FittingTableName(host::ObjectId fitting)
{
    std::wstring name = tarvo::pipe::PartAttribute(fitting, L"$P03");
    if (!name.empty())
        return name;
    const std::wstring scl = tarvo::pipe::PartAttribute(fitting, L"SSCL");
    const std::size_t slash = scl.rfind(L'/');
    // An SSCL ending in "/4" gives "T". Without a slash the value is 0, which like any unlisted
    // number gives a single blank.
    switch (slash == std::wstring::npos ? 0 : PipeComn_WideAtoi(scl.substr(slash + 1).c_str())) {
        case 2:
            return L"L";
        case 3:
            return L"45L";
        case 4:
            return L"T";
        case 5:
        case 7:
            return L"X";
        case 6:
            return L"Y";
        default:
            return L" ";
    }
}

}  // namespace

// The second size picks the joint folder. With "100x50" and a boundary of 65, 50 is below and the
// lower joint is used; a size equal to the boundary takes the upper one. A fitting with a single
// size counts as 0.
std::wstring PipeComn_FittingTablePath(const CPipeView& palette, host::ObjectId fitting)
{
    const std::wstring index =
        tarvo::ReadSetting(tarvo::res::kEnvironmentSection, tarvo::res::kRoutePartsIndexKey);
    const host::StringList sizes =
        host::Split(tarvo::pipe::PartAttribute(fitting, L"SSP1"), L"x");
    const int second = sizes.size() > 1 ? PipeComn_WideAtoi(sizes[1].c_str()) : 0;
    const std::wstring& joint = second < PipeComn_WideAtoi(palette.m_strJointBoundary.c_str())
                                    ? palette.m_strJointBelow
                                    : palette.m_strJointAbove;
    return index + L"\\" + joint + L"\\" + FittingTableName(fitting) + L".csv";
}

namespace {

// The entries of the programmed part's record beginning with the key take the value; none is
// added. The block shown again when one changed.
void SetProgPartsEntry(host::ObjectId block, const std::wstring& key, double value)
{
    auto strings = hostutil::XDataStrings(block, tarvo::kProgPartsApp);
    if (!strings)
        return;
    bool changed = false;
    for (std::wstring& entry : *strings)
        if (entry.starts_with(key)) {
            // The rest of the entry is replaced: "R2:" with 75 becomes "R2:75.000000". Every entry
            // with that beginning is changed, not just the first.
            entry = key + host::Format(L"%lf", value);
            changed = true;
        }
    // The display is refreshed only after a change that was really written.
    if (changed && hostutil::WriteXDataStrings(block, tarvo::kProgPartsApp, *strings) ==
                       hostutil::XDataWrite::Written)
        PipeComn_UpdateDisplay();
}

// With [ｵﾌﾟｼｮﾝ] RSIZE_MODIFY exactly "ON" and the palette's R button pressed in, a programmed
// elbow takes the palette's radius and second size.
void ChangeProgrammedElbowSizes(const CPipeView& palette, host::ObjectId fitting)
{
    if (tarvo::ReadOption(L"RSIZE_MODIFY") != L"ON" || !palette.Handle().Exists() ||
        !ctl::IsChecked(palette.Item(ids::kRDrawingCheck)))
        return;
    auto reference = host::OpenForRead<host::BlockReference>(fitting);
    if (!reference)
        return;
    // The sizes are stored on the block, not on the reference, so all references to this block
    // share the change. The reference is closed before the block's record is written.
    const host::ObjectId block = reference->ReferencedBlockId();
    reference.Close();
    PipeComn_SetProgPartsRadius(
        block, std::wcstod(ChangeControlText(palette, ids::kRadiusList).c_str(), nullptr));
    PipeComn_SetProgPartsValue(block, L"D1:", palette.m_dSizeValue2);
    PipeComn_SetProgPartsValue(block, L"D2:", palette.m_dSizeValue2);
}

// The fitting's records from its fitting table, or without a template only its link record and
// drawing scale; its line kind when a template was used.
std::optional<int> RewriteFitting(const ChangeSettings& settings, host::ObjectId fitting)
{
    CPipeView& palette = *settings.palette;
    const auto old = [&](const wchar_t* id) { return tarvo::pipe::PartAttribute(fitting, id); };
    // Each size is converted on its own and the list joined again with x, so a fitting keeps its
    // number of sizes and their order.
    host::StringList sizes = host::Split(old(L"SSP1"), L"x");
    for (std::wstring& size : sizes)
        (void)PipeComn_NormalizeBoreText(size);
    std::wstring ports;
    for (const std::wstring& size : sizes)
        ports += (ports.empty() ? L"" : L"x") + size;
    // Worked out before any write, and stored as $P03 further down. A name first derived from SSCL
    // is thus found directly at the next change.
    const std::wstring tableName = FittingTableName(fitting);
    host::StringList rows = ChangeTemplate(PipeComn_FittingTablePath(palette, fitting));
    const host::StringList oldLink = ChangeLinkFields(fitting);
    // Stays empty without a template, and the caller then keeps the line kind of an earlier part.
    std::optional<int> templateLineKind;
    if (!rows.empty()) {
        const int lineKind = CPipeRoot{}.IsRootSD(fitting);
        if (!palette.m_strPipeCode.empty())
            SetItem(rows, L"S501", palette.m_strPipeCode);
        SetItem(rows, L"S401", old(L"S401"));
        SetItem(rows, L"SSP1", ports);
        SetItem(rows, L"S014", settings.lineWeight);
        SetItem(rows, L"S013", settings.linetype);
        if (!settings.material.empty())
            SetItem(rows, L"S040", settings.material);
        if (!palette.m_strDrawingParameters.empty()) {
            // Only the text before the slash is replaced. The number after it has to survive,
            // because FittingTableName reads the kind of fitting from there.
            const std::wstring scl = AttributeItemValue(rows, L"SSCL");
            if (const std::size_t slash = scl.find(L'/'); slash != std::wstring::npos)
                SetItem(rows, L"SSCL", palette.m_strDrawingParameters + scl.substr(slash));
        }
        // Four significant digits: 50 stays "50" and 33.3333 becomes "33.33". Unlike a route
        // piece, which keeps its old $P01, a fitting takes the palette's scale.
        const std::wstring scale = host::Format(L"%.*g", 4, palette.m_dDrawingScale);
        SetOrAddItem(rows, L"$P01", scale, AddedItemRow(L"$P01", scale));
        SetSharedItems(settings, fitting, rows, old(L"$P02"), tableName);
        const bool programmed = old(L"PROG") == L"1";
        SetVariantItems(settings, fitting, rows, programmed);
        // Carried over because the template's PROG would otherwise replace the fitting's own
        // value.
        if (palette.m_strVariant == L"MV" && !programmed)
            SetItem(rows, L"PROG", old(L"PROG"));
        // Unlike a piece's link, this one keeps the fitting's old field 5 between the material and
        // the line types. A shorter old link leaves that field empty, so the later ones stay in
        // position.
        const std::wstring link =
            ProductKeyWithMaterial(settings) + (oldLink.size() > 5 ? oldLink[5] : L"") + L"|" +
            palette.m_strSingleLineType + L"|" + palette.m_strSingleLineWeight + L"|" +
            palette.m_strDoubleLineType + L"|" + palette.m_strDoubleLineWeight + L"|" +
            (lineKind == 1 ? L"1|" : L"0|");
        (void)hostutil::WriteXDataStrings(fitting, kxcomn::kLinkApp, {link});
        (void)hostutil::WriteXDataStrings(fitting, kxcomn::kAttributeApp, rows);
        if (palette.m_strVariant == L"MV" && !programmed)
            KxceComn_ApplyCustomSpec(fitting, nullptr);
        ApplyChangeProperties(settings, fitting, lineKind);
        templateLineKind = lineKind;
    } else {
        rows = hostutil::XDataStrings(fitting, kxcomn::kAttributeApp).value_or(host::StringList{});
        if (!rows.empty()) {
            SetItem(rows, L"SSP1", ports);
            // The scale is refreshed only where the fitting already had one.
            if (!old(L"$P01").empty())
                SetItem(rows, L"$P01", host::Format(L"%.*g", 4, palette.m_dDrawingScale));
            (void)hostutil::WriteXDataStrings(fitting, kxcomn::kAttributeApp, rows);
        }
        std::wstring link = ProductKey(palette);
        // The product key stands in for old fields 0 to 3; from field 4 on the old link is kept.
        // An empty last field is dropped so that no extra bar is added.
        for (std::size_t i = 4; i < oldLink.size(); ++i)
            if (i + 1 < oldLink.size() || !oldLink[i].empty())
                link += oldLink[i] + L"|";
        (void)hostutil::WriteXDataStrings(fitting, kxcomn::kLinkApp, {link});
        // No line kind is worked out on this path, so the drawing's current linetype and weight
        // are applied directly.
        KxComn_ExChangeProperties(fitting, settings.layer.c_str(), settings.linetype.c_str(),
                                  PipeComn_WideAtoi(settings.lineWeight.c_str()), settings.colour,
                                  0, 0);
    }
    // Runs with or without a template, after the records are written.
    ChangeProgrammedElbowSizes(palette, fitting);
    return templateLineKind;
}

bool IsChangeRoutePiece(host::ObjectId part)
{
    return PipeComn_PgetPartsType(part) == kChangedPiece;
}

// Two picks: the run between them along the route. The route network search (the two-part
// search switch on) runs from the first piece's first end and, when that run does not lead from
// the first pick to the second, from its other end; the run is cut to the stretch from the first
// pick to the second. None when they lie on no one run.
std::optional<host::ObjectIdList> ChangeRunBetween(host::ObjectId first, host::ObjectId second)
{
    tarvo::routeedit::ScopedRouteEditFlag searching(
        tarvo::routeedit::RouteEditFlagValues().twoPartSearch);
    for (const host::Point3d& start : tarvo::pipe::RunPortsOf(first)) {
        host::ObjectIdList path, others;
        if (tarvo::routeedit::SearchRouteNetwork(1, 2, kxcomn::route::kPipeRouteKind, first, second, start, 0,
                                  path, others, 0, 1) != 0)
            continue;
        // Cutting from both ends turns [A, F, B, S, C] into [F, B, S] for picks F and S. If S
        // comes before F, as in [S, B, F, C], nothing is left and the next start point is tried.
        while (!path.empty() && path.front() != first)
            path.erase(path.begin());
        while (!path.empty() && path.back() != second)
            path.pop_back();
        if (path.size() >= 2)
            return path;
    }
    return std::nullopt;
}

// The picks and the parts they select; none when the user cancelled.
std::optional<std::pair<host::ObjectIdList, host::ObjectIdList>> SelectChangeRoutes(host::ObjectId piece)
{
    // Only the beginning is compared, so an option text that goes on after "ON" also switches to
    // two picks.
    const bool twoPicks = tarvo::ReadOption(L"CHPIPE").starts_with(L"ON");
    for (;;) {
        host::ObjectIdList picks;
        // With a piece given by the caller there is nothing to ask again, so each path for it must
        // return and not loop.
        if (!piece.IsNull()) {
            picks = {piece};
        } else {
            // Two picks: the second ends the selection at once, Enter after the first keeps it.
            const int status =
                twoPicks ? PipeComn_SelectRoutePart(kChangeTwoPickPrompt, picks, 2, true, 2)
                         : PipeComn_SelectRoutePart(kChangeOnePickPrompt, picks, 1, true, 1);
            // Enter after one pick arrives as status Error with that pick in the list, and would
            // otherwise look like a failure.
            const bool enterAfterOne =
                twoPicks && status == static_cast<int>(host::Status::Error) && picks.size() == 1;
            if ((status != static_cast<int>(host::Status::Normal) && !enterAfterOne) ||
                picks.empty())
                return std::nullopt;
            if (picks.size() == 2 && picks[0] == picks[1])
                picks.pop_back();  // one piece picked twice is a pick of its route
        }
        if (!std::all_of(picks.begin(), picks.end(), IsChangeRoutePiece)) {
            if (!piece.IsNull())
                return std::nullopt;  // a caller's id that is no route piece ends the command
            continue;
        }
        // When no run joins the two pieces, the user is asked again rather than the command
        // ending.
        if (picks.size() == 2) {
            if (auto run = ChangeRunBetween(picks[0], picks[1]))
                return std::pair{picks, *run};
            continue;
        }
        // The pick's route group, then the members connected to the pick.
        const host::ObjectId group =
            RuleComn_getGroupID(picks.front(), kxcomn::route::kPipeRouteKind);
        host::ObjectIdList parts;
        if (group.IsNull() || RootComn_GetGroupMember(group, parts) != 0)
            return std::nullopt;
        DuctView_CollectConnectedParts(picks.front(), parts);
        // Makes sure the picked piece itself is among the parts to change, whatever the collecting
        // step left in the list.
        if (std::find(parts.begin(), parts.end(), picks.front()) == parts.end())
            parts.insert(parts.begin(), picks.front());
        return std::pair{picks, parts};
    }
}

bool AnyChangeLayerLocked(const host::ObjectIdList& parts)
{
    // The general check comes first and then each part's own layer; a single locked one is enough
    // to stop the change.
    if (KxceComn_CheckLayerLock(nullptr, false) == 1)
        return true;
    return std::any_of(parts.begin(), parts.end(), [](host::ObjectId part) {
        return KxceComn_CheckEntityLayerLock(part, false) == 1;
    });
}

// Holds the gas rows for the length of the command and frees them on each way out, including the
// early return after the change is taken back.
struct PipeChangeGasRows {
    GasTable rows;
    ~PipeChangeGasRows() { KxComn_RemoveAllFree(rows); }
};

// The use code: column 0 of the palette's use list, trailing blanks removed.
std::wstring UseCode(const CPipeView& palette)
{
    std::wstring code;
    if (palette.m_useList && palette.Handle().Exists())
        (void)palette.m_useList->GetLBText(ctl::Selection(palette.Item(ids::kUseList)), code, 0);
    while (!code.empty() && code.back() == L' ')
        code.pop_back();
    return code;
}

// The part's gas name for the palette's use: the family before the first "," becomes the use
// code and the row is chosen anew. False, with the warning shown, when the name has no "," or
// no row fits.
bool RenameGasPart(host::ObjectId part, const std::wstring& snam, const std::wstring& useCode,
                   const GasTable& table)
{
    // With use code "G" the name "A,B,C" becomes "G,B,C"; everything after the first comma is
    // kept.
    const std::size_t comma = snam.find(L',');
    const std::wstring renamed =
        comma == std::wstring::npos ? snam : useCode + L"," + snam.substr(comma + 1);
    host::StringList criteria;
    // The order matters: the first call fills the criteria that the second uses to select the row.
    // A name without a comma gets as far as the warning only.
    if (comma != std::wstring::npos &&
        PipeComn_GetGasData(part, table, &criteria, nullptr, renamed.c_str()) == 0 &&
        PipeComn_SelectGasData(part, criteria, table) == 0)
        return true;
    // A route piece holds its size in S120, a fitting in SSP1; the message shows the one that
    // applies.
    const bool piece = PipeComn_PgetPartsType(part) == kChangedPiece;
    const std::wstring size = tarvo::pipe::PartAttribute(part, piece ? L"S120" : L"SSP1");
    (void)host::ShowMessageBox({}, host::Format(kChangeGasMismatch, renamed, size),
                               tarvo::LoadText(tarvo::res::kCaption), host::MessageBoxButtons::Ok,
                               host::MessageBoxIcon::Warning);
    return false;
}

}  // namespace

// Returns the row of the palette's size list when the text is there, -1 when it was replaced by
// the other column of the bore table, and 0 when nothing was found. Since 0 can also be the first
// row, only -1 tells a caller that the text changed.
int PipeComn_NormalizeBoreText(std::wstring& text)
{
    if (CPipeView* palette = tarvo::pipe::LivePipePalette()) {
        // Tried first, so a size the palette already offers is not converted to the other
        // notation.
        const int index = ctl::FindExact(palette->Item(ids::kSizeList), text);
        if (index >= 0)
            return index;
    }
    const auto rows = ReadPipeBoreTable();
    if (!rows)
        return 0;
    const std::wstring wanted = PipeChangeLower(text);
    for (const host::StringList& row : *rows) {
        if (row.size() < 2)
            continue;
        // Conversion works both ways: with a row "50|2B" the text "2b" becomes "50" and "50"
        // becomes "2B". Case is ignored, and the first row that fits wins.
        if (PipeChangeLower(row[0]) == wanted) {
            text = row[1];
            return -1;
        }
        if (PipeChangeLower(row[1]) == wanted) {
            text = row[0];
            return -1;
        }
    }
    return 0;
}

// Everything that can stop the command quietly (no palette, no selection, no parts index, a locked
// layer) is checked before the first write. The steps that act on the whole route wait until all
// parts are rewritten.
void PipeComn_ChangePipeRoutes(host::ObjectId piece)
{
    CPipeView* palette = tarvo::pipe::LivePipePalette();
    if (palette == nullptr) {
        host::Print(kChangeNoPalette);
        return;
    }
    const auto selected = SelectChangeRoutes(piece);
    if (!selected)
        return;
    const auto& [picks, parts] = *selected;
    // The fitting table paths are built from this setting, so without it nothing is begun.
    if (tarvo::ReadSetting(tarvo::res::kEnvironmentSection, tarvo::res::kRoutePartsIndexKey).empty())
        return;
    if (AnyChangeLayerLocked(parts))
        return;  // nothing is changed on a locked layer
    ChangeSettings settings;
    settings.palette = palette;
    // Copied before the loop, which rewrites the first pick's link as well; the later parts must
    // be compared with the old link.
    settings.reference = ChangeLinkFields(picks.front());
    settings.material = palette->Handle().Exists()
                            ? ctl::SelectedText(palette->Item(ids::kMaterialList))
                            : palette->m_strMaterial;
    if (settings.material.empty())
        settings.material = palette->m_strMaterial;
    settings.layer = host::GetVarString(L"CLAYER");
    settings.linetype = KxComn_GetCurCeltype();
    settings.lineWeight = KxComn_GetCurLineWeight();
    settings.colour = ChangeCurrentColour();
    // Gas piping: every part's gas name follows the new use; a part without its row takes the
    // whole change back (to the mark set here, nothing queued).
    PipeChangeGasRows gas;
    if (palette->m_strClassification == L"ガス")
        (void)PipeComn_ReadGasMaterials(gas.rows);
    // Has to be set before the first part is written, since going back returns to this point.
    // Without gas rows the mark is created with false.
    tarvo::pipe::ChangeUndoMark mark(!gas.rows.empty());
    const std::wstring useCode = UseCode(*palette);
    host::ObjectIdList rewritten;
    // Starts at 1, so the double-line redraw is used when no part supplies a line kind.
    int lastLineKind = 1;  // of the last part rewritten from a template
    for (const host::ObjectId part : parts) {
        if (!SamePipeSystem(ChangeLinkFields(part), settings.reference))
            continue;
        // Read before the rewrite, because the new record comes from a template and need not hold
        // the old name. An empty name skips the gas step for this part.
        const std::wstring snam =
            gas.rows.empty() ? std::wstring() : tarvo::pipe::PartAttribute(part, L"SNAM");
        const int kind = PipeComn_PgetPartsType(part);
        // Kinds 1 and 7 are rewritten as route pieces, the rest of 2 to 12 except 9 as fittings.
        // Other parts are left alone and do not reach the redraw.
        if (kind == kChangedPiece || kind == kChangedSpecial) {
            lastLineKind = RewritePiece(settings, part);
        } else if (kind >= 2 && kind <= 12 && kind != kChangeUntouchedKind) {
            if (const std::optional<int> lineKind = RewriteFitting(settings, part))
                lastLineKind = *lineKind;
        } else {
            continue;
        }
        // Comes after the rewrite so that the gas row is chosen on the new record and not
        // overwritten by it. One failure ends the command before any redraw or queueing.
        if (!snam.empty() && !RenameGasPart(part, snam, useCode, gas.rows)) {
            mark.GoBack();
            return;
        }
        rewritten.push_back(part);
    }
    if (rewritten.empty())
        return;
    // For "MV" the fittings keep their rewritten records but are left out of redraw, hiding, the
    // 3D queue and the section update.
    if (palette->m_strVariant == L"MV")
        std::erase_if(rewritten, [](host::ObjectId part) {
            const int kind = PipeComn_PgetPartsType(part);
            return kind != kChangedPiece && kind != kChangedSpecial;
        });
    // One redraw serves the whole selection, and the line kind of the last part that gave one
    // decides which. The list goes in by address, so the steps below work with it as the redraw
    // leaves it.
    if (lastLineKind == 1)
        ChgeComn_RootDouble(picks, 0, &rewritten);
    else
        ChgeComn_RootSingle(picks, 0, &rewritten, false);
    host::ObjectIdList pieces;
    for (const host::ObjectId part : rewritten)
        if (IsChangeRoutePiece(part)) {
            (void)KxceComn_AutoHideEntity(part);
            pieces.push_back(part);
        }
    KxceComn_Draw3DList(rewritten, 2, 1);
    tarvo::UpdateLinkedSections(rewritten);
}

void PipeComn_SetProgPartsRadius(host::ObjectId block, double radius)
{
    SetProgPartsEntry(block, L"R2:", radius);
}

void PipeComn_SetProgPartsValue(host::ObjectId block, const std::wstring& key, double value)
{
    SetProgPartsEntry(block, key, value);
}

void PipeComn_ChangeElbowRadius(const host::ObjectIdList& elbows, double radius)
{
    // The redraws run as the pipe change does, which is how the line switch knows them.
    const std::wstring command = GetCurrentCmdName();
    SetCurrentCmdName(L"KX_PIPE_CHANGE");
    // Gathers the route pieces at all the elbows, so that hiding, the 3D queue and the sections
    // are handled once at the end and not for each elbow.
    host::ObjectIdList collected;
    const CPipeRoot root;
    for (const host::ObjectId elbow : elbows) {
        host::ObjectId block;
        // The reference is open only for this statement and closed again before the block's
        // entries are written.
        if (auto reference = host::OpenForRead<host::BlockReference>(elbow))
            block = reference->ReferencedBlockId();
        if (block.IsNull())
            continue;
        PipeComn_SetProgPartsRadius(block, radius);
        host::ObjectIdList connected;
        (void)RuleComn_getGroupRootIDs(elbow, connected, 0, kxcomn::route::kPipeRouteKind);
        // The elbow goes first and its neighbouring pieces follow; the collecting loop below
        // relies on this when it starts at 1 to leave the elbow out.
        host::ObjectIdList run{elbow};
        for (const host::ObjectId part : connected) {
            const int kind = PipeComn_PgetPartsType(part);
            if (part != elbow && (kind == kChangedPiece || kind == kChangedSpecial))
                run.push_back(part);
        }
        if (root.IsRootSD(elbow) == 1)
            ChgeComn_RootDouble({elbow}, 0, &run);
        else
            ChgeComn_RootSingle({elbow}, 0, &run, false);
        for (std::size_t i = 1; i < run.size(); ++i)
            if (std::find(collected.begin(), collected.end(), run[i]) == collected.end())
                collected.push_back(run[i]);
    }
    // Put back once the redraws are done, since only they need the other command name.
    SetCurrentCmdName(command);
    for (const host::ObjectId piece : collected)
        (void)KxceComn_AutoHideEntity(piece);
    if (collected.empty())
        return;
    // The 3D queue gets its own copy, so the section update still sees the collected list as it
    // was.
    host::ObjectIdList queued = collected;
    KxceComn_Draw3DList(queued, 2, 1);
    tarvo::UpdateLinkedSections(collected);
}

void PipeView_ChangePipes()
{
    // The null id makes the routine ask the user for the picks.
    PipeComn_ChangePipeRoutes({});
}
