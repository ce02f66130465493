// The placement at an accepted drag point: every preview of the drag becomes a part in model
// space with its KX_LINK and KX_ATTR records, in a route group of its own and in the drag's undo
// list; flanged parts go to the 3D view and the parts' section views are drawn (not from a
// section drawing); then the preview of the next placement is built.
#include "hostutil/commands.h"
#include "hostutil/drag/drag.h"
#include "hostutil/blocks_core.h"
#include "hostutil/xdata.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/current_properties.h"
#include "kxcomn/data/route/part_groups.h"
#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/settings.h"
#include "tarvo/common/routines/handover_items.h"
#include "tarvo/common/plugin_settings.h"
#include "tarvo/ui/variablepart/pattern_choice.h"
#include "tarvo/common/progparts/custom_part_numbers.h"
#include "tarvo/pipe/common/pipe_part_block.h"
#include "tarvo/common/section/section_follow.h"
#include "tarvo/common/change_queue_3d.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/addin_values.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/duct/parts/duct_part_state.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/equipment/drag/placement_history.h"
#include "tarvo/equipment/kiki_dialog.h"
#include "tarvo/equipment/tower_link.h"
#include "tarvo/equipment/kiki_replace.h"
#include "tarvo/equipment/palette/kiki_attribute_records.h"
#include "tarvo/equipment/palette/kiki_drag_rules.h"
#include "tarvo/equipment/palette/kiki_drag_update.h"
#include "tarvo/equipment/palette/kiki_duct_riser_params.h"
#include "tarvo/equipment/palette/kiki_duct_side_records.h"
#include "tarvo/equipment/palette/kiki_fitting_records.h"
#include "tarvo/equipment/palette/kiki_ids.h"
#include "tarvo/equipment/palette/kiki_item_completion.h"
#include "tarvo/equipment/palette/kiki_layout.h"
#include "tarvo/equipment/palette/kiki_lookups.h"
#include "tarvo/equipment/palette/kiki_part_adders.h"
#include "tarvo/equipment/palette/kiki_part_link.h"
#include "tarvo/equipment/palette/kiki_part_paths.h"
#include "tarvo/equipment/drag/kiki_place_onto.h"
#include "tarvo/equipment/palette/kiki_part_style.h"
#include "tarvo/equipment/palette/kiki_placement_drag.h"
#include "tarvo/equipment/palette/kiki_placed_terminal_items.h"
#include "tarvo/equipment/palette/kiki_placement_settings.h"
#include "tarvo/equipment/palette/kiki_rack_riser_records.h"
#include "tarvo/equipment/palette/kiki_record_items.h"
#include "tarvo/equipment/palette/kiki_records.h"
#include "tarvo/equipment/palette/kiki_route_side_records.h"
#include "tarvo/equipment/palette/kiki_selection_scope.h"
#include "tarvo/equipment/palette/kiki_through_hole_finish.h"
#include "tarvo/equipment/palette/kiki_tower_preview.h"
#include "tarvo/equipment/palette/kiki_variable_items.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/pipe/palette/pipe_palette_owner.h"
#include "tarvo/pipe/palette/pipe_view.h"
#include "tarvo/rack/palette/rack_palette_host.h"
#include "tarvo/rack/rack_route_queries.h"
#include "tarvo/common/section/section_control.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/db/undo_history.h"
#include "host/editor/command_line.h"
#include "host/editor/document_manager.h"
#include "host/ui/key_state.h"
#include "host/ui/messages.h"

#include <algorithm>
#include <cwctype>
#include <optional>
#include <memory>

namespace {

namespace ids = tarvo::equipment::kiki;
namespace ctl = tarvo::duct::controls;
using namespace tarvo::equipment::drag_rules;
using tarvo::equipment::KikiPlacement;

constexpr wchar_t kMissingTableMessage[] = L"\nCSVファイルが見つかりません。\n";
constexpr int kBatchMoveDrag = 7;
constexpr int kDuctRiserDrag = 2;
constexpr wchar_t kDuctFolder[] = L"\\経路\\ダクト";
constexpr int kSectionPieceContact = 4;
constexpr int kVariableKind = 5;
constexpr int kDuctFittingKind = 6;
constexpr int kRackRiserKind = 8;
constexpr int kWiringSideKind = 3;

// "%f" with the trailing zeros removed down to one decimal: 1.000000 gives "1.0".
std::wstring ScaleText(double value)
{
    std::wstring text = host::Format(L"%f", value);
    while (text.size() > 1 && text.back() == L'0' && text[text.size() - 2] != L'.')
        text.pop_back();
    return text;
}

void SetOrAppend(host::StringList& list, const std::wstring& id, const std::wstring& value,
                 const wchar_t* format)
{
    if (CAttributeData().SetAtAtt(&list, id, value) != 0)
        list.push_back(host::Format(format, value.c_str()));
}

// The single-line factor of a double-line part: 1 for equipment and wiring parts, the pipe
// palette's scale for pipe-side and variable parts, the duct palette's symbol factor for
// duct-side parts; none for the other kinds.
std::optional<double> DoubleLineFactor(int kind)
{
    if (kind == 0 || kind == 3)
        return 1.0;
    if (kind == 1 || kind == 5) {
        const CPipeView* pipe = tarvo::pipe::LivePipePalette();
        return pipe != nullptr ? pipe->m_dDrawingScale : 1.0;
    }
    if (kind == 2 || kind == 6) {
        const double factor = tarvo::duct::DuctEngine().route.DisplayFactor;
        return factor > 0.01 ? factor : 1.0;
    }
    return std::nullopt;
}

// The symbol scale item: a double-line part gets its single-line factor appended after the
// table's own item; a single-line part takes the palette's scale, a pipe-side part the route
// palette's factor, a duct-side part without the item the route palette's factor
// ("%.3lf").
void WriteSymbolScale(const CKikiDlg& palette, host::StringList& list)
{
    constexpr wchar_t kScaleItem[] = L"$P01|%s|6|0|99|0|";
    const int kind = palette.m_mode;
    const double routeFactor = palette.m_routeFactor != 0 ? palette.m_routeFactor : 1.0;
    if (palette.m_doubleLine != 0) {
        if (const std::optional<double> factor = DoubleLineFactor(kind))
            list.push_back(host::Format(kScaleItem, ScaleText(*factor).c_str()));
        return;
    }
    if (kind == 4 || kind == kBatchMoveDrag)
        return;
    if (kind == 1) {
        SetOrAppend(list, L"$P01", ScaleText(routeFactor), kScaleItem);
        return;
    }
    if (kind == 2 || kind == 6) {
        if (CAttributeData().SetAtAtt(&list, L"$P01", ScaleText(palette.m_scale)) != 0)
            list.push_back(
                host::Format(kScaleItem, host::Format(L"%.3lf", routeFactor).c_str()));
        return;
    }
    SetOrAppend(list, L"$P01", ScaleText(palette.m_scale), kScaleItem);
}

// Unless the TCB option is on, a height with a fraction keeps its integer part; "-" and "+" stay.
void TruncateHeight(host::StringList& list)
{
    std::wstring tcb;
    if (KxComn_GetEnv(tcb, KXCE_INIFILE.c_str(), L"ｵﾌﾟｼｮﾝ", L"TCB") == 0 &&
        tcb.find(L"ON") != std::wstring::npos)
        return;
    std::wstring item;
    if (CAttributeData().GetAtAtt(&list, L"S401", item) != 0)
        return;
    const std::size_t bar = item.find(L'|');
    const std::size_t end = bar == std::wstring::npos ? bar : item.find(L'|', bar + 1);
    if (bar == std::wstring::npos || end == std::wstring::npos)
        return;
    const std::wstring value = item.substr(bar + 1, end - bar - 1);
    if (value.empty() || value == L"-" || value == L"+")
        return;
    (void)CAttributeData().SetAtAtt(&list, L"S401", std::to_wstring(host::WtoI(value)));
}

// The duct riser's table: the route's own below the standard parts' duct folder, by the duct
// palette's two categories and its two further folder levels, the last twice.
std::wstring DuctRiserTable(const CKikiDlg& palette)
{
    std::wstring standard;
    if (KxComn_GetEnv(standard, KXCE_INIFILE.c_str(), L"環境設定", L"標準部品") != 0)
        return {};
    while (!standard.empty() && standard.back() == L'\\')
        standard.pop_back();
    return host::Format(L"%s%s\\%s\\%s\\%s\\%s\\%s.csv", standard.c_str(), kDuctFolder,
                        palette.m_category1.c_str(), palette.m_category2.c_str(),
                        palette.m_subCategory1.c_str(), palette.m_subCategory2.c_str(),
                        palette.m_subCategory2.c_str());
}

// The kinds whose records take the design manager's values: equipment, pipe-side, duct-side,
// wiring-side parts and rack risers.
bool TakesDesignManagerValues(int kind)
{
    return kind == 0 || kind == 1 || kind == 2 || kind == 3 || kind == kRackRiserKind;
}

// The part's attribute list from its table with the palette's values (a duct fitting also with
// those of the route it is placed on, located); empty when the table gives none.
host::StringList BuildAttributeList(const CKikiDlg& palette, host::ObjectId located)
{
    const bool ductRiser = palette.m_mode == 2 && palette.m_work.placementType == kDuctRiserDrag;
    std::wstring table =
        ductRiser ? DuctRiserTable(palette) : tarvo::equipment::CurrentPartTable(palette);
    // A wiring-side part of a wiring route reads the table of the route's categories.
    if (palette.m_mode == kWiringSideKind && !palette.m_category1.empty() &&
        !palette.m_category2.empty() && !palette.m_category3.empty())
        table = tarvo::equipment::WiringSideTable(palette);
    // A fitting from the duct palette's choice: a tee at a 45-degree branch reads the Y-piece
    // table.
    if (palette.m_mode == kDuctFittingKind)
        table = tarvo::equipment::FittingAttributeTable(table, tarvo::duct::PartState().sizeTable);
    host::StringList list;
    if (palette.m_mode == 4 || palette.m_mode == kBatchMoveDrag)
        list = palette.m_work.attributes;
    else if (table.empty() || KxceComn_LoadPartAttributes(table, list) != 0)
        return {};
    if (list.empty())
        return {};
    const double height = tarvo::equipment::VariablePartListHeight(palette, located);
    tarvo::equipment::SetAttributeScaleAndHeight(list, ductRiser ? 1.0 : palette.m_scale, height);
    if (palette.m_mode == kVariableKind)
        tarvo::equipment::WriteVariablePartItems(list);
    // Parts placed from the design manager take its values, all but the height (and a tower's
    // name).
    if (TakesDesignManagerValues(palette.m_mode))
        tarvo::equipment::CopyDesignManagerAttributes(list,
                                                      tarvo::equipment::IsTowerPart(palette));
    if (palette.m_mode == 1)
        tarvo::equipment::WritePipeSideRecords(
            tarvo::equipment::ReadPipeSideRecordSource(palette, table, located), list);
    if (palette.m_mode == 2 && !ductRiser)
        tarvo::equipment::WriteDuctSideRecords(
            tarvo::equipment::ReadDuctSideRecordSource(palette, located), list);
    if (ductRiser)
        tarvo::equipment::WriteDuctRiserRecords(tarvo::equipment::ReadDuctPaletteTexts(), list);
    if (palette.m_mode == kRackRiserKind)
        tarvo::equipment::WriteRackRiserRecords(tarvo::equipment::ReadRackRiserRecordSource(),
                                                list);
    if (palette.m_mode == kWiringSideKind)
        tarvo::equipment::WriteWiringSideRecords(palette.m_work.s501Text, palette.m_partName,
                                                 list);
    WriteSymbolScale(palette, list);
    if (!located.IsNull()) {
        const host::StringList locatedRecords =
            hostutil::XDataStrings(located, L"KX_ATTR").value_or(host::StringList{});
        tarvo::equipment::WriteLocatedSymbolScale(locatedRecords, list);
        if (palette.m_mode == 1 && (palette.m_contactKind == 2 || palette.m_contactKind == 3))
            tarvo::equipment::WritePipeSideLocatedRecords(
                locatedRecords, palette.m_contactKind == 3,
                KikiPlacement().partContactState != 0,
                CSecCtrl::GetDocumentRole(host::DocumentManager::Get().Current()) == kPlanDrawing,
                list);
    }
    palette.WriteElevationItems(list, ScaleText(height));
    // A duct fitting takes its route's values, or those of the duct palette on no route.
    if (palette.m_mode == kDuctFittingKind)
        tarvo::equipment::WriteFittingRecords(
            tarvo::equipment::ReadFittingRecordSource(palette, located),
            tarvo::duct::PartState().sizeTable, list);
    // Its own table gives the part's category and middle-class code, a part placed on a route
    // takes those it lacks, and the system and line number, from the route; the area item is added.
    const host::StringList route =
        located.IsNull() ? host::StringList{}
                         : hostutil::XDataStrings(located, L"KX_ATTR").value_or(host::StringList{});
    tarvo::SetHandoverItems(list, tarvo::HandoverValuesLacking(list, route), {});
    TruncateHeight(list);
    // The texts the variable-part command hands over: the customer variant's S100, S117 and
    // S002, and a pending request's equipment number.
    if (tarvo::Settings().rvmCustomer) {
        const auto& texts = KikiPlacement().variablePart.variantTexts;
        tarvo::equipment::SetOrAppendItem(list, L"S100", texts[0], L"S100|%s|1|1|99|1|");
        tarvo::equipment::SetOrAppendItem(list, L"S117", texts[1], L"S117|%s|1|1|99|1|");
        tarvo::equipment::SetOrAppendItem(list, L"S002", texts[2], L"S002|%s|1|1|99|1|");
    }
    const tarvo::equipment::KikiVariableRequest& request = KikiPlacement().variableRequest;
    if (palette.m_mode == kVariableKind && request.pending)
        tarvo::equipment::SetItemWhenGiven(list, L"S001", request.number);
    return list;
}

// KX_TOWER on each block of a tower: its own handle, then the handles of the body, skirt and
// base, as the tower reader (GetTowerLinkedId) takes them; none when a block cannot be read.
void WriteTowerRecords(const host::ObjectIdList& blocks)
{
    host::StringList handles;
    for (const host::ObjectId id : blocks) {
        if (!host::OpenForRead<host::Entity>(id))
            return;
        handles.push_back(id.GetHandle().ToText());
    }
    for (const host::ObjectId id : blocks)
        (void)hostutil::WriteXDataStrings(id, L"KX_TOWER", TowerRecordOf(id, handles));
}

// S401 of a tower block placed in plan raised by the block's height above the foot ("%g").
void RaiseTowerBlock(const CKikiDlg& palette, int block, host::StringList& attributes)
{
    std::wstring item;
    if (CAttributeData().GetAtAtt(&attributes, L"S401", item) != 0)
        return;
    const host::StringList fields = host::Split(item, L"|");
    const double height = fields.size() > 1 ? host::WtoF(fields[1]) : 0;
    const double raised = height + tarvo::equipment::GetTowerPreviewOffset(palette, block);
    (void)CAttributeData().SetAtAtt(&attributes, L"S401", host::Format(L"%g", raised));
}

// With the dialog's nozzle arrangement pending and the placed part's NSET item set: the request
// is ready for the nozzle add-in and KX_ARG_NOZZLE is queued.
bool NozzleArrangementStarts(host::ObjectId placed)
{
    tarvo::equipment::KikiVariablePart& part = KikiPlacement().variablePart;
    if (!part.nozzleRequestPending)
        return false;
    const host::StringList attributes =
        hostutil::XDataStrings(placed, L"KX_ATTR").value_or(host::StringList{});
    std::wstring item;
    if (CAttributeData().GetAtAtt(&attributes, L"NSET", item) != 0)
        return false;
    const host::StringList fields = host::Split(item, L"|");
    if (fields.size() < 2 || fields[1].empty())
        return false;
    part.nozzleRequestPending = false;
    part.nozzleRequestReady = true;
    (void)ApiComn_sendCommand(L"KX_ARG_NOZZLE", false, false, false);
    return true;
}

bool ContainsCaseless(const std::wstring& text, const std::wstring& part, std::size_t& at)
{
    std::wstring upperText = text, upperPart = part;
    for (wchar_t& c : upperText)
        c = static_cast<wchar_t>(std::towupper(c));
    for (wchar_t& c : upperPart)
        c = static_cast<wchar_t>(std::towupper(c));
    at = upperText.find(upperPart);
    return !upperPart.empty() && at != std::wstring::npos;
}

// The standard-parts folder (its trailing "\" dropped) cut out of the link at its first
// occurrence, ignoring case.
void CutStandardFolder(std::wstring& link)
{
    std::wstring standard;
    if (KxComn_GetEnv(standard, KXCE_INIFILE.c_str(), L"環境設定", L"標準部品") != 0)
        return;
    standard = NormalisedFolderPath(standard);
    while (!standard.empty() && standard.back() == L'\\')
        standard.pop_back();
    std::size_t at = 0;
    if (ContainsCaseless(link, standard, at))
        link.erase(at, standard.size());
}

// The KX_LINK text of a part placed from this palette, by palette kind.
std::wstring BuildLink(const CKikiDlg& palette, host::ObjectId located,
                       std::optional<int> linkWeight)
{
    const bool categories = !palette.m_category1.empty() && !palette.m_category2.empty();
    const int doubleLine = palette.m_doubleLine != 0 ? 1 : 0;
    const bool onRoute = (palette.m_contactKind == 2 || palette.m_contactKind == 3) &&
                         !located.IsNull();
    switch (palette.m_mode) {
        case 1:
            // A part placed on a route takes over the route's link.
            if (onRoute) {
                const host::StringList fields =
                    hostutil::XDataStrings(located, L"KX_LINK").value_or(host::StringList{});
                const std::wstring rebuilt = tarvo::equipment::PipeSideLinkFromLocated(
                    fields.empty() ? std::wstring() : fields.front(), palette.m_view,
                    PipeComn_PgetPartsType(located) == 1, linkWeight, doubleLine != 0);
                if (!rebuilt.empty())
                    return rebuilt;
            }
            if (!palette.m_linkText.empty())
                return palette.m_linkText;
            return categories ? host::Format(L"1|%s|%s|||%02d|%d|", palette.m_category1.c_str(),
                                             palette.m_category2.c_str(), palette.m_view,
                                             doubleLine)
                              : host::Format(L"1|||||%02d|%d|", palette.m_view, doubleLine);
        case 2:
        case 6:
            if (onRoute) {
                const host::StringList fields =
                    hostutil::XDataStrings(located, L"KX_LINK").value_or(host::StringList{});
                return fields.empty() ? std::wstring() : fields.front();
            }
            return host::Format(L"2||||%d|", doubleLine);
        case 3:
            if (!palette.m_linkText.empty())
                return palette.m_linkText;
            return categories ? host::Format(L"3|%s|%s||%d|", palette.m_category1.c_str(),
                                             palette.m_category2.c_str(), doubleLine)
                              : host::Format(L"3||||%d|", doubleLine);
        case 8:
            return palette.m_linkText;
        default:
            break;
    }
    std::wstring category1 = palette.m_category1, category2 = palette.m_category2;
    std::wstring view = palette.m_work.viewLinkText;
    std::wstring folder = NormalisedFolderPath(palette.m_work.partFolderText);
    int lineFlag = doubleLine;
    // A copy or a moved part keeps what its source's link says it is; a folder that would lead
    // out of the parts library is not taken over.
    if (palette.m_mode == 4 || palette.m_mode == kBatchMoveDrag) {
        const host::StringList source =
            hostutil::XDataStrings(palette.CopySourceId(), L"KX_LINK").value_or(host::StringList{});
        const host::StringList fields =
            source.empty() ? host::StringList{} : host::Split(source.front(), L"|");
        if (fields.size() > 5) {
            category1 = fields[1];
            category2 = fields[2];
            view = fields[3];
            folder = StaysBelowFolder(fields[4]) ? NormalisedFolderPath(fields[4]) : L"";
            lineFlag = host::WtoI(fields[5]);
        }
    }
    std::wstring link =
        !category1.empty() && !category2.empty()
            ? host::Format(L"0|%s|%s|%s|%s|%d|", category1.c_str(), category2.c_str(),
                           view.c_str(), folder.c_str(), lineFlag)
            : host::Format(L"0|||%s|%s|%d|", view.c_str(), folder.c_str(), lineFlag);
    CutStandardFolder(link);
    return link;
}

// The KX_LINK text of a tower's block, the standard-parts folder cut out.
std::wstring TowerLink(const CKikiDlg& palette, int block)
{
    const tarvo::equipment::KikiVariablePart& variable = KikiPlacement().variablePart;
    std::wstring link = tarvo::equipment::TowerLinkText(
        variable.towerDrawing, block, variable.towerRow, palette.m_work.viewLinkText,
        NormalisedFolderPath(palette.m_work.partFolderText), palette.m_doubleLine != 0 ? 1 : 0);
    CutStandardFolder(link);
    return link;
}

// Whether a placed part forms a group of its own: placed on nothing, or on an equipment part
// that belongs to no route group.
bool GroupsAlone(host::ObjectId located)
{
    if (located.IsNull())
        return true;
    const host::StringList link =
        hostutil::XDataStrings(located, L"KX_LINK").value_or(host::StringList{});
    const bool equipment = !link.empty() && link.front().rfind(L"0|", 0) == 0;
    return equipment && RootComn_GetRootGroups3(located, 0) == 0;
}

// A new anonymous route group holding the part alone.
void GroupAlone(host::ObjectId part)
{
    std::wstring name = L"RTGR";
    (void)RootComn_GetNewGroupName(name);
    host::ObjectId group;
    (void)RootComn_CreateNewGroup(name, part, group, false);
}

// Whether a copied or moved part is a parametric one: its SDNM value begins with "P".
bool IsParametricSource(const host::StringList& attributes)
{
    std::wstring symbol;
    if (CAttributeData().GetAtAtt(&attributes, L"SDNM", symbol) != 0)
        return false;
    const std::size_t bar = symbol.find(L'|');
    const std::size_t start =
        bar == std::wstring::npos ? std::wstring::npos : symbol.find_first_not_of(L' ', bar + 1);
    return start != std::wstring::npos && symbol[start] == L'P';
}

// The part into model space by what it is: a duct fitting with the route-part display of its
// layer (the fitting code D001 as drawn), a variable part or a copy of a parametric part with its
// members finished, anything else displayed by block.
int AddPlacedPart(const CKikiDlg& palette, std::unique_ptr<host::Entity>& part,
                  host::ObjectId& added)
{
    const int kind = palette.m_mode;
    if (kind == kDuctFittingKind)
        return KikiPlacement().currentPart.code == L"D001"
                   ? tarvo::equipment::AddPlainPartEntity(part, added)
                   : tarvo::equipment::AddRoutePartEntity(part, added);
    if (kind == kVariableKind || ((kind == 4 || kind == kBatchMoveDrag) &&
                                  IsParametricSource(palette.m_work.attributes)))
        return tarvo::equipment::AddFinishedPartEntity(part, added);
    return tarvo::equipment::AddPartEntity(part, added);
}

// A copy of the preview outside the drawing, so that the drag keeps and disposes its own.
std::unique_ptr<host::Entity> CopyOfPreview(const host::Entity& preview)
{
    std::unique_ptr<host::DbObject> copy = preview.Clone();
    if (host::Cast<host::Entity>(copy.get()) == nullptr)
        return {};
    return std::unique_ptr<host::Entity>(static_cast<host::Entity*>(copy.release()));
}

// Input ended without a point: the command the placement hands over to (the route palette's
// parts command) runs next. It is one command name; text with a blank or a line break is refused.
void SendFollowUpCommand()
{
    const std::wstring& command = KikiPlacement().partsCommand;
    if (command.empty() || command.find_first_of(L" \t\r\n") != std::wstring::npos)
        return;
    (void)ApiComn_sendCommand(command.c_str(), false, false, false);
}

// The part name of a preview: its block's name.
std::wstring PreviewPartName(const host::Entity& preview)
{
    const auto* reference = host::Cast<host::BlockReference>(&preview);
    return reference != nullptr ? hostutil::BlockNameOf(*reference).value_or(L"") : L"";
}

bool StartsWith(const std::wstring& text, const wchar_t* prefix)
{
    return text.rfind(prefix, 0) == 0;
}

// Layer, linetype, colour and line weight of a placed part: equipment takes the equipment line
// weight; route symbols ("RB", risers "RBS") by the line mode, a single-line symbol with its
// members styled too and, placed into a route, the weight of its scale family.
void ApplyPartLineProperties(const CKikiDlg& palette, host::ObjectId part,
                             const std::wstring& partName, const host::StringList& attributes,
                             std::size_t locatedCount, std::optional<int>& linkWeight)
{
    const int colour = host::WtoI(palette.m_colourIndex);
    const bool riser = StartsWith(partName, L"RBS");
    const bool symbol = StartsWith(partName, L"RB");
    const bool routePart = palette.m_compact != 0;
    if (!symbol) {
        SetPartProperties(part, palette.m_layer, palette.m_linetype, gblComn_kikiLineWeight,
                          colour);
        return;
    }
    host::LineWeight weight = host::LineWeight::W015;
    if (palette.m_doubleLine != 0) {
        auto reference = host::OpenForRead<host::BlockReference>(part);
        weight = reference ? reference->GetLineWeight() : weight;
        reference.Close();
        const bool keep = riser || (routePart && locatedCount == 1);
        if (!keep)
            weight = tarvo::ReadSetting(L"CUSTOM", L"CUSTOMNAME") == L"オルムンド"
                         ? host::LineWeight::W025
                         : host::LineWeight::W005;
        SetPartProperties(part, palette.m_layer, palette.m_linetype, weight, colour);
        return;
    }
    if (palette.m_mode != 2 && routePart && !riser) {
        linkWeight = tarvo::equipment::RouteSymbolLinkWeight(attributes);
        if (!linkWeight)
            weight = static_cast<host::LineWeight>(host::WtoI(KxComn_GetCurLineWeight()));
    }
    SetNestedPartProperties(part, palette.m_layer, palette.m_linetype, weight, colour);
    if (riser)
        if (auto reference = host::OpenForWrite<host::BlockReference>(part))
            (void)reference->SetLineWeight(
                static_cast<host::LineWeight>(host::WtoI(KxComn_GetCurLineWeight())));
}

// The model-space lines of the working drawing.
host::ObjectIdList ModelSpaceLines()
{
    host::ObjectIdList lines;
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return lines;
    auto model = host::OpenForRead<host::BlockRecord>(db->ModelSpaceId());
    if (!model)
        return lines;
    for (const host::ObjectId id : model->EntityIds())
        if (host::OpenForRead<host::Line>(id))
            lines.push_back(id);
    return lines;
}

// Negates a height for its lifetime.
class HeightSignScope {
public:
    HeightSignScope(double& height, bool negate) : m_height(height), m_negated(negate)
    {
        if (m_negated)
            m_height = -m_height;
    }
    ~HeightSignScope()
    {
        if (m_negated)
            m_height = -m_height;
    }
    HeightSignScope(const HeightSignScope&) = delete;
    HeightSignScope& operator=(const HeightSignScope&) = delete;

private:
    double& m_height;
    bool m_negated;
};

}  // namespace

host::LResult CKikiDlg::OnDragAccept(dragdata& data)
{
    if (m_drag == nullptr)
        return 0;
    // The quick selection the drag set aside is in force while a part is placed.
    const tarvo::equipment::SelectionInForce selection(m_work.selectionSetAside);
    const host::KeyModifiers held = host::HeldModifiers();
    if (held.shift || held.alt) {
        // Shift turns the part on the cursor, Alt shows its next view; nothing is placed.
        (void)HandlePaletteButton(held.shift ? ids::kTurnLeftButton : ids::kViewButton);
        return -1;
    }
    if (m_replaceRequest != 0) {
        const host::Entity* preview = m_drag->Length() > 0 ? m_drag->At(0) : nullptr;
        HandOverForReplace(preview);
        m_drag->locateClear();
        m_drag->RemoveAll(1);
        m_continuing = false;
        return 0;
    }
    ctl::Enable(Item(ids::kViewButton), false);
    if (data.status == -1) {
        SendFollowUpCommand();
        // A variable part's pending request gives up its texts, and its source part is let go.
        tarvo::equipment::KikiVariableRequest& request = KikiPlacement().variableRequest;
        if (m_mode == kVariableKind && request.pending) {
            request.height.clear();
            request.elevation.clear();
            request.floor.clear();
            request.number.clear();
        }
        tarvo::equipment::ReleaseRiser(*this);
        // A rack riser's size panel, held while the riser was dragged, is the user's again.
        if (m_mode == kRackRiserKind)
            if (CCRackView* rack = tarvo::rack::RackPaletteWindow())
                tarvo::rack::EnableWholeSizePanel(*rack);
        m_continuing = false;
        return 0;
    }

    // "2部品間": the first two points are the reference points; the third places.
    if (m_operation == kOperationBetweenParts) {
        if (m_handlers.betweenPicks < 2) {
            const std::size_t pick = static_cast<std::size_t>(m_handlers.betweenPicks);
            if (m_locate.twoPartStage <= m_handlers.betweenPicks) {
                m_locate.twoPartPoints[pick] = data.point;
                m_locate.twoPartStage = m_handlers.betweenPicks + 1;
            }
            ++m_handlers.betweenPicks;
            return 1;
        }
        m_handlers.betweenPicks = 0;
        m_locate.twoPartStage = 0;
        m_locate.twoParts = {};
        m_locate.twoPartPoints = {};
    }
    // "一括" and "作図線交点": the rectangle's first corner, its diagonal corner, then the
    // placing point.
    if (m_operation == kOperationBatch || m_operation == kOperationCrossPoints) {
        tarvo::equipment::KikiLayoutRect& rect = m_layoutRect;
        const bool crossings = m_operation == kOperationCrossPoints;
        if (rect.crossCount == 0) {
            rect.points.fill(data.point);
            rect.crossPoints.clear();
            rect.crossCount = 1;
            return 1;
        }
        if (rect.crossCount == 1) {
            rect.points[4] = rect.points[1] = data.point;
            rect.crossAngle = m_pickedAngle;
            rect.crossCount = 2;
            if (crossings) {
                (void)tarvo::equipment::GetLayoutCorner(rect, data.point, m_pickedAngle);
                std::vector<host::Point3d> found;
                (void)tarvo::equipment::CollectCrossPointsInRect(
                    rect.points[0], rect.points[4], rect.points[2], rect.points[3],
                    ModelSpaceLines(), {}, {}, found);
                if (found.empty()) {
                    rect.crossCount = 0;
                    rect.crossPoints.clear();
                } else {
                    rect.crossPoints = std::move(found);
                    ctl::Enable(Item(ids::kPickAngleButton), false);
                    ctl::Enable(Item(ids::kPickedAngleEdit), false);
                }
            }
            return 1;
        }
        rect.crossCount = 0;
        if (crossings) {
            rect.crossPoints.clear();
            ctl::Enable(Item(ids::kPickAngleButton), true);
            ctl::Enable(Item(ids::kPickedAngleEdit), true);
        }
    }

    // In plus/minus mode a part placed on nothing is placed below the reference; the palette's
    // height is negated for this placement only, whatever way the placement ends.
    const bool negated = tarvo::AddInSettings().plusMinusMode != 0 && data.locate.ids.empty() &&
                         m_locate.adoptedPiece.IsNull() && m_partName != L"RBS" &&
                         (m_mode == 0 || m_mode == 1);
    const HeightSignScope heightSign(m_height, negated);
    // A part standing on the riser it follows is placed on that riser: equipment the drag
    // located after the riser (the part kept to its riser over it) keeps its place.
    const host::ObjectId followedRiser = tarvo::equipment::FollowedRiser(*this, data);
    const host::ObjectId located = !followedRiser.IsNull()    ? followedRiser
                                   : !data.locate.ids.empty() ? data.locate.ids.front()
                                                              : m_locate.boundPiece;
    host::StringList attributes = BuildAttributeList(*this, located);
    // A variable part that follows a riser takes the riser's records; with no riser under it
    // nothing is placed and the drag goes on.
    const double heightBefore = m_height;
    int noRiser = 0;
    if (tarvo::equipment::CopyRiserRecords(*this, attributes, noRiser) && noRiser != 0)
        return 1;
    if (m_height != heightBefore && !attributes.empty()) {
        (void)CAttributeData().SetAtAtt(&attributes, L"S401", host::Format(L"%f", m_height));
        TruncateHeight(attributes);
    }
    // A pipe-size part's port records follow its size.
    tarvo::equipment::WritePipePortRecords(*this, attributes);
    if (attributes.empty())
        host::Print(kMissingTableMessage);
    std::optional<int> linkWeight;
    std::wstring link;
    bool linkBuilt = false;
    const bool ductRiser = m_mode == 2 && m_work.placementType == kDuctRiserDrag;
    const host::StringList ductParameters =
        ductRiser ? tarvo::equipment::DuctRiserParameters(
                        *this, tarvo::equipment::ReadDuctRiserOwner(*this))
        : m_mode == kDuctFittingKind ? tarvo::equipment::FittingParameters(*this)
                                     : host::StringList{};
    const bool grouped =
        (m_mode == 0 || m_mode == 4 || m_mode == kBatchMoveDrag) && GroupsAlone(located);
    const bool customerVariant = tarvo::equipment::IsCustomerVariant();
    // A route part placed on a section route piece is made in the plan too; when the plan has no
    // drawing of it the placement is undone back to this mark.
    const bool onSection = tarvo::equipment::PlacesOnSection(*this);
    if (onSection)
        if (host::Database* db = host::WorkingDatabase())
            host::SetUndoMark(*db);
    // The parts of this placement, and those of them that carry flanges (shown in 3D).
    host::ObjectIdList placedNow, flanged;
    const bool tower = tarvo::equipment::IsTowerPart(*this);
    const bool towerInPlan = tower &&
                             (m_work.viewLinkText == L"01" || m_work.viewLinkText == L"02");
    // An air terminal's copy is its body, the part, followed by its arrows.
    const int terminalGroup = tarvo::equipment::AirTerminalGroupSize(m_update.airTerminal);
    const bool slopeItems = tarvo::equipment::PlacesSlopeItems(*this);
    int previewBlock = 0;
    for (int i = 0; i < m_drag->Length(); ++i) {
        const host::Entity* preview = m_drag->At(i);
        if (preview == nullptr || host::Cast<host::BlockReference>(preview) == nullptr)
            continue;
        const bool arrow = previewBlock % terminalGroup != 0;
        const int towerBlock = previewBlock++ % tarvo::equipment::kTowerBlocks;
        const std::wstring partName = PreviewPartName(*preview);
        std::unique_ptr<host::Entity> part = CopyOfPreview(*preview);
        host::ObjectId added;
        if (!part || AddPlacedPart(*this, part, added) != 0 || added.IsNull())
            continue;
        if (arrow) {
            PlaceArrow(added);
            continue;
        }
        // A through-hole shows only its points; its information box comes at the end.
        if (m_update.throughHole && m_update.placedThroughHole.IsNull()) {
            m_update.placedThroughHole = added;
            (void)tarvo::equipment::HidePlacedThroughHole(*this);
        }
        if (m_centreLine == 0)
            EraseBasisLayerEntities(added);
        ApplyPartLineProperties(*this, added, partName, attributes, data.locate.ids.size(),
                                linkWeight);
        if (m_mode >= 0 && m_mode <= kBatchMoveDrag) {
            m_drag->EnableUndo(1);
            m_handlers.placedParts.push_back(added);
        }
        if (grouped)
            GroupAlone(added);
        if (!linkBuilt) {
            link = BuildLink(*this, located, linkWeight);
            linkBuilt = true;
        }
        // A tower's blocks link to the tower drawing, the skirt and the base to their own names.
        const tarvo::equipment::KikiVariablePart& variable = KikiPlacement().variablePart;
        const host::StringList linkRecord{
            tower && m_mode == 5 && !variable.towerDrawing.empty() && variable.towerRow >= 0
                ? TowerLink(*this, towerBlock)
                : link};
        (void)ApiComn_appendAttributesArray(added, L"KX_LINK", &linkRecord, false);
        if (!attributes.empty())
            tarvo::equipment::CompletePlacedItems(*this, attributes);
        if (!attributes.empty()) {
            // In plan a tower's body and skirt stand at their heights above the foot.
            host::StringList own = attributes;
            if (towerInPlan && towerBlock < 2)
                RaiseTowerBlock(*this, towerBlock, own);
            if (tower && towerBlock > 0)
                tarvo::equipment::SetTowerPieceItems(*this, towerBlock, own);
            if (slopeItems)
                (void)tarvo::equipment::WritePlacedTerminalSlopeItems(*this, located, own);
            (void)ApiComn_appendAttributesArray(added, L"KX_ATTR", &own, false);
            if (slopeItems)
                tarvo::equipment::WriteKeptSlopeRecord(*this, added);
        }
        if (!ductParameters.empty())
            (void)ApiComn_appendAttributesArray(added, L"KX_DUCTPARA", &ductParameters, false);
        // The customer variant's pipe-side parts take the customer's own part rules.
        if (m_mode == 1 && customerVariant)
            KxceComn_ApplyCustomSpec(added, nullptr);
        placedNow.push_back(added);
        if (m_contactKind != kSectionPieceContact && hostutil::HasXData(added, L"KX_FLANGE"))
            flanged.push_back(added);
    }
    // A tower's three blocks find each other by their handles.
    if (tarvo::equipment::IsTowerPart(*this) &&
        placedNow.size() == static_cast<std::size_t>(tarvo::equipment::kTowerBlocks))
        WriteTowerRecords(placedNow);
    // The first part placed on a located route piece, symbol or equipment is cut into that route
    // or takes the located part's place.
    host::ObjectIdList changed = placedNow.empty() ? host::ObjectIdList{}
                                                   : tarvo::equipment::PlaceOntoLocated(
                                                         *this, located, placedNow.front());
    if (onSection && !placedNow.empty() &&
        !tarvo::equipment::PlaceOntoSection(*this, located, placedNow.front())) {
        // Undone back to the mark: nothing of this placement is left to take back with U.
        auto& placed = m_handlers.placedParts;
        for (const host::ObjectId id : placedNow)
            placed.erase(std::remove(placed.begin(), placed.end(), id), placed.end());
        placedNow.clear();
        flanged.clear();
        changed.clear();
    }
    // A section drawing shows no 3D model and makes no sections of its own parts.
    const bool sectionDocument = ctl::InSectionDrawing();
    if (!sectionDocument) {
        KxceComn_Draw3DList(flanged, 0, 1);
        KxceComn_Draw3DList(changed, 0, 1);
    }
    m_drag->locateClear();
    m_drag->RemoveAll(1);
    // The sections are made from the list, which they take.
    const host::ObjectId firstPlaced = placedNow.empty() ? host::ObjectId{} : placedNow.front();
    if (m_compact == 0 && !placedNow.empty() && !sectionDocument)
        tarvo::MakeLinkedObjectSections(placedNow);
    // The sections took the list: whether anything was placed is kept in its first part.
    if (!firstPlaced.IsNull() && (m_mode == 0 || m_mode == 4 || m_mode == 7))
        tarvo::equipment::AddPlacementToHistory(m_scale, tarvo::equipment::VariablePartListHeight(*this, located));
    m_work.s501Text.clear();
    m_contactKind = -1;
    ClearReverseButton();
    // The pattern chosen in the dimension dialog opens first the next time: it goes into the
    // working copy of the part's pattern file once, after the first part placed with it.
    if (!firstPlaced.IsNull() && tarvo::ui::variablepart::PatternFiles().choice >= 0) {
        (void)VariablePart_SavePatternChoice();
        tarvo::ui::variablepart::PatternFiles().choice = -1;
    }
    // A part with a nozzle set starts the nozzle arrangement the dialog asked for; the drag ends.
    if (!firstPlaced.IsNull() && NozzleArrangementStarts(firstPlaced)) {
        FinishThroughHole(firstPlaced);
        m_continuing = false;
        return 0;
    }
    // A batch move and a move of one part (the copy palette opened to move) place once: the
    // drag ends, and its caller erases what was moved.
    if (m_work.placementType == kBatchMoveDrag || (m_mode == 4 && m_copyMode == 0)) {
        m_continuing = false;
        return 0;
    }
    // The guide lines and curves picked for this placement are not the next one's.
    m_locate.lines.clear();
    m_locate.curves.clear();
    m_continuing = AppendNextPreview();
    FinishThroughHole(firstPlaced);
    return m_continuing ? 1 : 0;
}

void CKikiDlg::PlaceArrow(host::ObjectId arrow)
{
    if (auto entity = host::OpenForWrite<host::Entity>(arrow)) {
        (void)entity->SetLayer(tarvo::equipment::kArrowLayer);
        tarvo::equipment::StyleArrow(*entity);
    }
    if (m_mode >= 0 && m_mode <= kBatchMoveDrag) {
        m_drag->EnableUndo(1);
        m_handlers.placedParts.push_back(arrow);
    }
}

void CKikiDlg::FinishThroughHole(host::ObjectId firstPlaced)
{
    // A placement undone (a section without its plan drawing) leaves nothing to note.
    const host::ObjectId hole = m_update.placedThroughHole;
    std::optional<host::Point3d> at;
    if (!hole.IsNull() && hole == firstPlaced)
        if (auto part = host::OpenForRead<host::BlockReference>(hole))
            at = part->Position();
    if (at) {
        const host::Entity* preview =
            m_drag != nullptr && m_drag->Length() > 0 ? m_drag->At(0) : nullptr;
        (void)tarvo::equipment::DrawThroughHoleInfo(*this, preview, *at);
    }
    m_update.placedThroughHole = {};
}

void CKikiDlg::ClearReverseButton()
{
    if (m_reverseButton.IsNull() || !m_reverseButton.IsEnabled())
        return;
    m_update.reversed = false;
    ctl::SetCheck(m_reverseButton, false);
    ctl::Enable(m_reverseButton, false);
    ctl::Show(m_reverseButton, false);
}
