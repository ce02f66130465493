// The pipe palette's list cascade: classification, use, the use's product file and route layer,
// the route table with its materials, height, variant layout and R drawing, and what a change of
// each list reloads.
#include "kxcomn/data/current_properties.h"
#include "kxcomn/data/data_warnings.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/settings.h"
#include "kxcomn/data/tables.h"
#include "kxcomn/ui/icon_combo_box.h"
#include "kxcomn/ui/j_combo_box.h"
#include "tarvo/common/routines/route_linetype.h"
#include "tarvo/common/files/pipe_readers.h"
#include "tarvo/common/files/project_file.h"
#include "tarvo/common/plugin_settings.h"
#include "tarvo/common/records/current_project.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/addin_values.h"
#include "tarvo/common/windows/route_attr_pane.h"
#include "tarvo/common/routines/material_joint_table.h"
#include "tarvo/common/routines/material_size_rows.h"
#include "tarvo/common/routines/route_layer_table.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/duct/piece/route_attr_merge.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/pipe/engine/route_texts.h"
#include "tarvo/pipe/engine/symbol_scale.h"
#include "tarvo/pipe/palette/pipe_route_table.h"
#include "tarvo/pipe/palette/pipe_view.h"
#include "tarvo/pipe/palette/pipe_view_ids.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/db/color.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

namespace {

namespace ids = tarvo::pipe::pipe_view;
namespace ctl = tarvo::duct::controls;
using tarvo::pipe::ReadPipeProduct;
using tarvo::pipe::RouteTableValue;

// Keeps the palette's dependent lists in step. A classification refills the uses, a use selects
// its product file, layer and route table, the table fills the materials and the height, and a
// material fills the sizes and joint settings. OnListChanged is the way in for a change of a list
// and runs the steps below it. ApplyUse must come before ApplyRouteTable, because it sets the
// table path the latter reads. The chosen texts live in the palette's members, so each step relies
// on the earlier ones having stored theirs.
constexpr wchar_t kConduitFittingCode[] = L"電線管";
constexpr wchar_t kVariantCode[] = L"MV";
constexpr wchar_t kPlantKind[] = L"プラント";
constexpr int kPipeRouteAttrKind = 1;  // the pipe palette among the route palettes

// The chosen row's text in column of a column list, else its shown text.
std::wstring ColumnText(const CJComboBox* list, int column)
{
    // A missing list gives an empty text. With no row selected the typed text counts, and a
    // selected row whose column is empty falls back to the row's shown text.
    if (list == nullptr)
        return {};
    const int row = list->Selection();
    if (row < 0)
        return list->Handle().Text();
    std::wstring text = list->GetItemDataString(row, column);
    return text.empty() ? list->ItemText(row) : text;
}

// The connection-shape row the system mode's KEITOU option gives the classification and use;
// the product file's row otherwise.
int SystemModeShapeRow(int productRow, const std::wstring& classification, const std::wstring& use)
{
    // The option is a row counted from 1, with an optional list after a slash. "3/A.B,C" gives row
    // 2 to use B of classification A and to every use of C, and the product's row to the rest; "3"
    // alone gives row 2 to all.
    const std::wstring option = tarvo::ReadOption(L"KEITOU");
    if (option.empty())
        return productRow;
    const auto slash = option.find(L'/');
    const int row = host::WtoI(option.substr(0, slash)) - 1;
    if (slash == std::wstring::npos)
        return row;
    const std::wstring list = option.substr(slash + 1);
    for (std::size_t start = 0; start <= list.size();) {
        const auto comma = list.find(L',', start);
        // Without a further comma the count is npos minus start, still far beyond the end, so
        // substr takes the last item whole.
        const std::wstring item = list.substr(start, comma - start);
        if (item == classification + L"." + use || item == classification)
            return row;
        if (comma == std::wstring::npos)
            break;
        start = comma + 1;
    }
    return productRow;
}

}  // namespace

std::wstring CPipeView::UseFolder() const
{
    // The path is the parts folder, then kind, classification and use. The use is read from column
    // 1, because column 0 of that list holds its code.
    const std::wstring parts = tarvo::project::StandardPartsFolder();
    return host::Format(L"%s\\経路\\%s\\%s\\%s", parts, m_strKind,
                        ColumnText(m_classificationList.get(), 0), ColumnText(m_useList.get(), 1));
}

std::wstring CPipeView::GetUseCode(const std::wstring& useFolder)
{
    // The product file bears its folder's name: a folder ending in \X is read as \X\X.pro.
    const auto slash = useFolder.find_last_of(L'\\');
    const std::wstring name = slash == std::wstring::npos ? useFolder : useFolder.substr(slash + 1);
    std::wstring code;
    if (const auto product = ReadPipeProduct(useFolder + L"\\" + name + L".pro"))
        code = product->code;
    // A code starting with % counts as none. Codes shorter than four characters are filled with
    // blanks, so "AB" gets two and a missing code becomes four; longer ones stay as they are.
    if (!code.empty() && code[0] == L'%')
        code.clear();
    if (code.size() < 4)
        code.resize(4, L' ');
    return code;
}

void CPipeView::OnListChanged(int id)
{
    using namespace tarvo;
    // The files behind the lists all lie under the parts folder, so without it a change is
    // ignored, as is one for a control this palette does not have.
    if (project::StandardPartsFolder().empty() || !HasControl(id))
        return;
    const host::WindowHandle list = Item(id);
    // With no row selected, the text typed into the list is taken as the value.
    const std::wstring value = ctl::Selection(list) >= 0 ? ctl::SelectedText(list) : list.Text();
    switch (id) {
        case ids::kClassificationList: {
            m_strClassification = value;
            KxPrjPipeSystemNode* first = nullptr;
            if (KxPrj_ReadPipeSystem(CurrentProjectName().c_str(), value.c_str(), &first, nullptr,
                                     m_strKind.c_str()) &&
                first != nullptr && m_useList) {
                // The old uses are cleared only after the project's list has been read, so a
                // failed read leaves them standing.
                m_useList->ResetContent(2, 0, 0, 0, 1);
                host::StringList listed;
                const std::wstring parts = project::StandardPartsFolder();
                for (KxPrjPipeSystemNode* node = first; node != nullptr; node = node->next) {
                    if (node->record == nullptr)
                        continue;
                    const std::wstring folder = host::Format(L"%s\\経路\\%s\\%s\\%s", parts,
                                                             m_strKind, value, node->record->name);
                    // Nodes that share a record name lead to the same folder, and such a use is
                    // listed once.
                    if (std::find(listed.begin(), listed.end(), folder) != listed.end())
                        continue;
                    listed.push_back(folder);
                    (void)m_useList->AddItem(GetUseCode(folder), 0);
                    (void)m_useList->AddItem(node->record->name, 1);
                }
                (void)m_useList->SetCurSel(0);
                // Taken from the list after its first row is selected, so the member matches what
                // is shown.
                m_strUse = ColumnText(m_useList.get(), 1);
            }
            // The node list belongs to this function and is released on both paths, after the last
            // use of its records.
            KxPrj_FreePipeSystemList(first);
            (void)ApplyUse(0);
            TakeClassificationSpec();
            ApplyRouteTable();
            MergeRouteStart(tarvo::duct::DuctEngine().routeAttrLists.rtKubun);
            HideRouteAttrPane();
            break;
        }
        case ids::kUseList:
            // A new use leaves the classification and its spec alone; everything from the product
            // file downward is reloaded.
            m_strUse = ColumnText(m_useList.get(), 1);
            (void)ApplyUse(0);
            ApplyRouteTable();
            MergeRouteStart(tarvo::duct::DuctEngine().routeAttrLists.rtYouto);
            HideRouteAttrPane();
            break;
        case ids::kRiserList:
            m_strRiser = value;
            break;
        case ids::kShapeList:
            m_strShape = value;
            break;
        case ids::kSizeList: {
            m_strSize = value;
            std::wstring drawing;
            (void)CPipeView_SelectListEntry(*this, drawing, m_strSize);
            const host::WindowHandle bSizes = Item(ids::kBSizeList);
            // Both size lists are filled from the same rows in the same order, so a row number is
            // valid in either. Comparing first ends the exchange: when the change came from the
            // other list, the rows already agree.
            if (!bSizes.IsNull() && ctl::Selection(bSizes) != ctl::Selection(list)) {
                ctl::Select(bSizes, ctl::Selection(list));
                UpdateInsulation(true);
            }
            ApplySpec(false);
            SelectDefaultRadius();
            break;
        }
        case ids::kHeightList: {
            // The value is normalised to at most one decimal before it is stored and listed, so
            // that typed variants of one height do not stand as separate rows.
            m_strHeight = host::Format(L"%.1f", host::WtoF(value));
            TrimDecimalZeros(m_strHeight, 1);
            ctl::Select(list, ctl::AddNumber(list, m_strHeight, 99));
            PostElKillFocus(ids::kHeightList);
            SyncMirrorHeight();
            break;
        }
        case ids::kElList:
            PostElKillFocus(ids::kElList);
            break;
        case ids::kFloorList:
            SyncFloorLevel(2);
            break;
        case ids::kMaterialList:
            // Must run first: it stores the chosen material in m_strMaterial, which the height
            // lookup below passes on.
            FillSizeLists();
            if (!CurrentProjectName().empty()) {
                std::wstring height;
                (void)KxPrj_ReadPipeSystemHeight(CurrentProjectName().c_str(),
                                                 m_strClassification.c_str(), m_strUse.c_str(),
                                                 m_strMaterial.c_str(), height);
                // A material chosen by hand takes the project's height whatever m_bHeightReset
                // says, unlike in ApplyRouteTable; no height on record counts as 0.
                m_strHeight = height.empty() ? L"0" : height;
                ctl::Select(Item(ids::kHeightList),
                            ctl::AddNumber(Item(ids::kHeightList), m_strHeight, 0));
            }
            MergeRouteStart(tarvo::duct::DuctEngine().routeAttrLists.rtZaisitu);
            HideRouteAttrPane();
            break;
        case ids::kBSizeList: {
            const host::WindowHandle sizes = Item(ids::kSizeList);
            if (ctl::Selection(sizes) != ctl::Selection(list)) {
                ctl::Select(sizes, ctl::Selection(list));
                // The size list is announced so that the size case does the real work: it stores
                // the size and applies the spec.
                ctl::AnnounceSelection(Handle(), ids::kSizeList, sizes);
            }
            UpdateInsulation(true);
            SelectDefaultRadius();
            break;
        }
        case ids::kMirrorHeightList: {
            std::wstring height = host::Format(L"%.1f", host::WtoF(value));
            TrimDecimalZeros(height, 1);
            ctl::Select(list, ctl::AddNumber(list, height, 99));
            // With a plus/minus mode set the box shows the height with its sign turned, so it is
            // turned back here: 300 becomes -300 and -300 becomes 300. The formatted text has at
            // least one character, so height[0] exists.
            if (AddInSettings().plusMinusMode != 0)
                height = height[0] == L'-' ? height.substr(1) : L"-" + height;
            const host::WindowHandle heights = Item(ids::kHeightList);
            // The selection is cleared before the text is set. The height case reads a selected
            // row in preference to the text and would otherwise take the former height.
            ctl::Select(heights, -1);
            (void)heights.SetText(height);
            ctl::AnnounceSelection(Handle(), ids::kHeightList, heights);
            break;
        }
        case ids::kSectionDirectionList:
            // Both controls must exist before either is touched; they are usable only for
            // direction F.
            if (HasControl(ids::kAxisCheck) && HasControl(ids::kSectionAngleButton)) {
                ctl::Enable(Item(ids::kAxisCheck), value == L"F");
                ctl::Enable(Item(ids::kSectionAngleButton), value == L"F");
            }
            break;
        case ids::kHeightReferenceList:
            OnHeightReferenceChanged();
            break;
        default:
            break;
    }
}

int CPipeView::ApplyUse(int keep)
{
    using namespace tarvo;
    const std::wstring folder = UseFolder();
    // The folder is built with fixed separators, so a backslash is found every time. The last part
    // is the use, and it names both files inside the folder.
    const auto slash = folder.find_last_of(L'\\');
    const std::wstring name = folder.substr(slash + 1);
    // Set even when no product file can be read, because ApplyRouteTable, which runs next, works
    // from this path.
    m_strRouteTable = folder + L"\\" + name + L".csv";
    // Without a classification and a use (none listed) there is no product file to read.
    const bool chosen = !ColumnText(m_classificationList.get(), 0).empty() && !name.empty();
    const auto product = chosen ? ReadPipeProduct(folder + L"\\" + name + L".pro") : std::nullopt;
    if (product) {
        // A field missing from the product file leaves the member at its previous value instead of
        // clearing it.
        const auto take = [](const std::optional<std::wstring>& field, std::wstring& into) {
            if (field)
                into = *field;
        };
        // With keep other than 0 the current weight, linetype, colour and layer stay untouched,
        // and only the drawing parameters and the symbol scale are refreshed.
        if (keep == 0) {
            m_strProductKey = product->code;
            take(product->lineWeight, m_strSingleLineWeight);
            take(product->linetype, m_strSingleLineType);
            m_strDoubleLineWeight = host::Format(L"%d", static_cast<int>(gblComn_lineWeight));
            m_strDoubleLineType = L"CONTINUOUS";
            // Both pairs of weight and linetype are stored, and the check picks the one that
            // becomes current now, so the other is at hand when the check changes.
            const bool doubleLine = ctl::IsChecked(Item(ids::kSingleDoubleCheck));
            KxComn_SetCurLineWeight(
                (doubleLine ? m_strDoubleLineWeight : m_strSingleLineWeight).c_str(), 1);
            // The use's linetype may be one of the program's (HIDDEN2 of KxHide.lin).
            tarvo::SetCurrentRouteLinetype(doubleLine ? m_strDoubleLineType : m_strSingleLineType);
            int shapeRow = product->shapeRow.value_or(0);
            if (Settings().keitouMode)
                shapeRow = SystemModeShapeRow(shapeRow, m_strClassification, m_strUse);
            const host::WindowHandle manual = Item(ids::kManualJointCheck);
            // The shape is preset only if the manual joint check is absent or off, so a user's own
            // choice survives. A product file without a shape row presets nothing, even in system
            // mode.
            if ((manual.IsNull() || !ctl::IsChecked(manual)) && m_shapeList && product->shapeRow)
                (void)m_shapeList->SetSelection(shapeRow);
        }
        m_dAppliedScale = KxComn_GetGlobalScale();
        m_strDrawingParameters = product->drawingParameters.value_or(std::wstring());
        PipeComn_SetSymbolScale(
            m_strDrawingParameters.empty() ? nullptr : m_strDrawingParameters.c_str(),
            m_dDrawingScale);
    }
    if (keep == 0) {
        std::wstring layer;
        int colour = 0;
        // Looked up from the folder, not the product file, so it works without one. A lookup that
        // fails leaves the current colour and layer as they are.
        if (CPipeView_FindRouteLayer(folder, layer, colour) == 0) {
            KxComn_SetCurColor(colour, 1);
            KxComn_SetCurLayer(layer.c_str(), 1);
        }
    }
    return 0;
}

// Lists the project's classifications of the current kind and selects the first. With cascadeNow
// the dependent lists are reloaded by a direct call before the floors are loaded; otherwise the
// change is only announced to the palette.
void CPipeView::ReloadClassifications(bool cascadeNow)
{
    if (!m_classificationList)
        return;
    host::StringList systems;
    (void)KxPrj_ReadPipeSystems(tarvo::CurrentProjectName().c_str(), systems, m_strKind.c_str());
    m_classificationList->ResetContent(1, 0, 0, 0, 0);
    for (const std::wstring& system : systems)
        (void)m_classificationList->AddItem(system, 0);
    (void)m_classificationList->SetCurSel(0);
    if (cascadeNow) {
        OnListChanged(ids::kClassificationList);
        LoadFloors(true);
    } else {
        ctl::AnnounceSelection(Handle(), ids::kClassificationList, Item(ids::kClassificationList));
        LoadFloors(false);
    }
}

void CPipeView::ApplyRouteTable()
{
    using namespace tarvo;
    // This field is the gate for the whole function: without it nothing below runs, and the lists,
    // the height and the layout stay as they are.
    const auto pipeCode = RouteTableValue(m_strRouteTable, L"S501");
    if (!pipeCode) {
        // A table that is missing or cannot be read is said where the use is listed.
        if (KxComn_findFile(m_strRouteTable.c_str()) == 1)
            kxcomn::WarnDataOnce(m_strRouteTable +
                                 L": no S501 (pipe code) field; the use lists no materials");
        return;
    }
    m_strPipeCode = *pipeCode;
    m_strFittingCode = RouteTableValue(m_strRouteTable, L"S330").value_or(L"");
    if (m_strFittingCode.empty())
        m_strFittingCode = kConduitFittingCode;

    host::StringList materials;
    (void)KxPrj_ReadPipeKinds(CurrentProjectName().c_str(), m_strClassification.c_str(),
                              m_strUse.c_str(), materials, m_strKind.c_str());
    const host::WindowHandle materialList = Item(ids::kMaterialList);
    ctl::Reset(materialList);
    for (const std::wstring& material : materials)
        if (!material.empty() && ctl::FindExact(materialList, material) < 0)
            (void)ctl::Add(materialList, material);
    // The first material is selected before the height is read, since the lookup uses the list's
    // selected text.
    ctl::Select(materialList, 0);

    std::wstring height;
    // The project's system height only: without a project there is none ("0").
    (void)KxPrj_ReadPipeSystemHeight(CurrentProjectName().c_str(), m_strClassification.c_str(),
                                     m_strUse.c_str(), ctl::SelectedText(materialList).c_str(),
                                     height);
    // With m_bHeightReset off, the height already set is kept across a change of use.
    if (m_bHeightReset)
        m_strHeight = height.empty() ? L"0" : height;
    // Comes after the project's height because system mode overrides it.
    if (Settings().keitouMode)
        m_strHeight = L"0";
    ctl::Select(Item(ids::kHeightList), ctl::AddNumber(Item(ids::kHeightList), m_strHeight, 0));
    SyncMirrorHeight();
    SyncFloorLevel(0);
    // Needs the material selection made above, from which it takes the names of its tables.
    FillSizeLists();

    ApplyVariantLayout(RouteTableValue(m_strRouteTable, L"SCO.").value_or(L""));
    ApplyRDrawing(RDrawingAllowed());
    UpdateInsulation(true);
    // Has to follow ApplyRDrawing, which calls UpdateShapeEnable and could enable the shapes
    // again.
    if (m_strKind == kPlantKind)
        ctl::Enable(Item(ids::kShapeList), false);
    UpdateRealSizeCheck();
    // Placed last because the radius is looked up by the size that FillSizeLists has selected.
    SelectDefaultRadius();
}

int CPipeView::RDrawingAllowed() const
{
    // A table without this entry simply offers no R drawing. An entry that is present but neither
    // 0 nor 1, such as "2" or "yes", has the same effect but is also reported with its line and
    // field.
    const auto entry = tarvo::pipe::FindRouteTableEntry(m_strRouteTable, L"SJT.");
    if (!entry)
        return 0;
    // A flag that is no 0 or 1 (a word, an overflow) offers no R drawing, and is said.
    const auto flag = host::ParseIntStrict(entry->value);
    if (flag && (*flag == 0 || *flag == 1))
        return *flag;
    kxcomn::WarnDataOnce(
        host::Format(L"%s:%d: field %d (SJT. value): \"%s\" is no whole number from 0 to 1; the R "
                     L"drawing is not offered",
                     m_strRouteTable, entry->line, static_cast<int>(entry->field), entry->value));
    return 0;
}

void CPipeView::ApplyVariantLayout(const std::wstring& tableCode)
{
    std::wstring code = tableCode;
    // "MV,X" stores X as the extra text and goes on as "MV"; "MV" alone stores the use instead.
    // For another customer the code is emptied, which gives the ordinary layout.
    if (code.starts_with(kVariantCode)) {
        if (tarvo::ReadSetting(L"CUSTOM", L"CUSTOMNAME") == ids::kCustomerName) {
            const auto comma = code.find(L',');
            m_strVariantExtra = comma == std::wstring::npos ? m_strUse : code.substr(comma + 1);
            code = code.substr(0, comma);
        } else {
            code.clear();
        }
    }
    // Compared after the extra text is cut off, so going from "MV,X" to "MV,Y" updates the extra
    // but does not lay out the controls again.
    if (code == m_strVariant)
        return;
    m_strVariant = code;
    const bool variant = code == kVariantCode;
    // The storey list and insulation button are exchanged with the riser position button: one side
    // is enabled and shown while the other is disabled and hidden.
    for (const int id : {ids::kStoreyList, ids::kInsulationButton}) {
        ctl::Enable(Item(id), variant);
        ctl::Show(Item(id), variant);
    }
    ctl::Enable(Item(ids::kRiserPositionButton), !variant);
    ctl::Show(Item(ids::kRiserPositionButton), !variant);
    // The lists keep the height of their field; only where they stand and their width change.
    const auto place = [](host::WindowHandle list, int left, int width) {
        const host::RectPx now = list.PlacedRect();
        (void)list.Place({left, now.top, left + width, now.top + now.Height()});
    };
    const host::WindowHandle classes = Item(ids::kClassificationList);
    const host::WindowHandle uses = Item(ids::kUseList);
    if (variant) {
        place(classes, 8, 90);
        place(uses, 96, 150);
    } else {
        // The first list runs from 8 to 198, which leaves a gap of 6 before the second at 204.
        place(classes, 8, 190);
        place(uses, 204, 190);
    }
}

void CPipeView::ApplyRDrawing(int allowed)
{
    const host::WindowHandle r = Item(ids::kRDrawingCheck);
    const host::WindowHandle radius = Item(ids::kRadiusList);
    const host::WindowHandle shape = Item(ids::kShapeList);
    // Starts from what the table allows; a stored RPIPE value can replace it only when R drawing
    // is allowed at all.
    int on = allowed;
    if (allowed != 0) {
        for (const host::WindowHandle control : {radius, r}) {
            ctl::Enable(control, true);
            ctl::Show(control, true);
        }
        ctl::Enable(shape, false);
        ctl::Show(shape, false);
        // This is the choice OnRDrawingCheck saved. Without one, R drawing starts switched on; a
        // stored 0 keeps the check available but brings the shapes back in place of the radius.
        if (const auto rpipe = tarvo::ReadKey(tarvo::ConfigFile(), L"ROUTE", L"RPIPE")) {
            on = host::WtoI(*rpipe);
            if (on == 0) {
                ctl::Enable(radius, false);
                ctl::Show(radius, false);
                UpdateShapeEnable();
                ctl::Show(shape, true);
            }
        }
    } else {
        for (const host::WindowHandle control : {radius, r}) {
            ctl::Enable(control, false);
            ctl::Show(control, false);
        }
        UpdateShapeEnable();
        ctl::Show(shape, true);
    }
    ctl::SetCheck(r, on != 0);
}

void CPipeView::FillSizeLists()
{
    using namespace tarvo;
    const std::wstring system = SystemFolder();
    // Read before the paths are built, since the material names both tables: X-RT.csv for the
    // sizes and X-RB.csv for the fittings.
    m_strMaterial = ctl::SelectedText(Item(ids::kMaterialList));
    const std::wstring sizeTable = host::Format(L"%s\\材質\\%s-RT.csv", system, m_strMaterial);
    m_strFittingTable = host::Format(L"%s\\材質\\%s-RB.csv", system, m_strMaterial);
    const host::WindowHandle sizes = Item(ids::kSizeList);
    const host::WindowHandle bSizes = Item(ids::kBSizeList);
    ctl::Reset(sizes);
    ctl::Reset(bSizes);
    // Without a listed size the list stays empty and no size is chosen; without a material
    // there is no table to read.
    m_sizeRows =
        m_strMaterial.empty() ? std::vector<host::StringList>() : ListedSizeRows(sizeTable);
    // When the variant has filled the lists itself the ordinary rows are skipped, but the joint
    // settings and the spec still have to follow the new material.
    if (m_bCustomerVariant && FillVariantSizes()) {
        ReadJointSettings();
        ApplySpec(false);
        return;
    }
    // Row 0 is the fallback. If the current size also exists in the new material it stays chosen,
    // so changing the material does not lose it.
    int chosen = 0;
    for (std::size_t i = 0; i < m_sizeRows.size(); ++i) {
        const host::StringList& row = m_sizeRows[i];
        if (row.empty())
            continue;
        // The list's own index is kept rather than i, because skipped empty rows make the two
        // differ.
        const int index = ctl::Add(sizes, row[0]);
        if (row.size() > 2)
            (void)host::Send(sizes, host::msg::kComboSetItemData, index, host::WtoI(row[2]));
        // The eighth field is the text for this list, with the size itself as a substitute. Adding
        // one entry per row, whatever its length, keeps the two lists aligned by row number.
        if (!bSizes.IsNull())
            (void)ctl::Add(bSizes, row.size() > 7 ? row[7] : row[0]);
        if (row[0] == m_strSize) {
            chosen = index;
            std::wstring drawing;
            (void)CPipeView_SelectListEntry(*this, drawing, m_strSize);
        }
    }
    ctl::Select(sizes, chosen);
    ctl::Select(bSizes, chosen);
    // Read back from the list, so the member follows the fallback to row 0 before the spec is
    // applied.
    m_strSize = ctl::SelectedText(sizes);
    ReadJointSettings();
    ApplySpec(false);
}

void CPipeView::ReadJointSettings()
{
    // Cleared first, so that when neither source below has values the previous material's do not
    // remain.
    m_strJointAbove.clear();
    m_strJointBelow.clear();
    m_strJointBoundary.clear();
    if (tarvo::BeginsWith(tarvo::ReadOption(L"TSUGITE_CONFIG"), L"ON")) {
        const std::wstring key = m_strClassification + L":" + m_strUse + L":" + m_strMaterial;
        const std::wstring value =
            tarvo::ReadKey(tarvo::ConfigFile(), L"配管詳細", key).value_or(L"");
        const host::StringList items = host::Split(value, L",");
        // An entry counts only with exactly three items. "A,B,50" is taken as above, below and
        // boundary and goes before the material's table; "A,B" is passed over and the table is
        // read.
        if (!value.empty() && items.size() == 3) {
            m_strJointAbove = items[0];
            m_strJointBelow = items[1];
            m_strJointBoundary = items[2];
            return;
        }
    }
    if (m_strMaterial.empty())
        return;
    if (const auto folders = tarvo::ReadJointFolders(m_strFittingTable, m_strFittingCode)) {
        m_strJointAbove = folders->fromBoundary;
        m_strJointBelow = folders->belowBoundary;
        m_strJointBoundary = folders->boundarySize;
    }
}

void CPipeView::SelectDefaultRadius()
{
    const std::wstring system = tarvo::SystemFolder();
    const auto rows =
        tarvo::pipe::ReadTableRows(system + L"\\プロジェクト定義データ\\配管内R初期値.dat", 0);
    // Without the file of default radii, both lists keep their selection.
    if (!rows)
        return;
    const std::wstring size = ctl::SelectedText(Item(ids::kSizeList));
    for (const host::StringList& row : *rows) {
        // The first row for the selected size decides, and the search ends there. A size without a
        // row changes nothing.
        if (row.size() < 2 || row[0] != size)
            continue;
        for (const int id : {ids::kRConnectRadiusList, ids::kRadiusList}) {
            const host::WindowHandle list = Item(id);
            if (list.IsNull())
                continue;
            int index = ctl::FindExact(list, row[1]);
            // A default the list lacks is added so that it can be selected. The radius list is
            // filled through its own object if there is one, the other through the plain control.
            if (index < 0)
                index = id == ids::kRadiusList && m_radiusList ? m_radiusList->AddItem(row[1], 0)
                                                               : ctl::Add(list, row[1]);
            ctl::Select(list, index);
        }
        return;
    }
}

// The route's attribute rows take those the changed choice decides (ids) from a fresh
// route-start list, while route-attribute transfer is on.
void CPipeView::MergeRouteStart(const host::StringList& ids)
{
    // The call wants a list for this argument; nothing reads it afterwards, and it goes at return.
    host::StringList saved;
    DuctCore_MergeRouteStartAttrs(kPipeRouteAttrKind, m_routeAttrRows, saved, ids);
}

// With EL routing and a project the list's typed-value rule follows the selection.
void CPipeView::PostElKillFocus(int id)
{
    // The message is posted, not sent, so it is handled after the list change in progress has
    // finished.
    if (!m_bElRouting || tarvo::CurrentProjectName().empty())
        return;
    (void)host::Post(Handle(), host::msg::kCommand,
                     host::MakeWParam(id, host::notify::kComboKillFocus), Item(id).AsLParam());
}

void CPipeView::CommitHeightText()
{
    const host::WindowHandle list = Item(ids::kHeightList);
    // Reads the text in the field and ignores any selected row, unlike OnListChanged, because the
    // typed height is what is being committed.
    m_strHeight = host::Format(L"%.1f", host::WtoF(list.Text()));
    TrimDecimalZeros(m_strHeight, 1);
    ctl::Select(list, ctl::AddNumber(list, m_strHeight, 99));
    (void)list.SetText(m_strHeight);
    // The plus-minus box shown in the height's place follows the typed height too.
    SyncMirrorHeight();
}

int CPipeView_FindRouteLayer(const std::wstring& path, std::wstring& layer, int& colour)
{
    host::Color found;
    // On failure colour is not written, so callers must test for 0 before using it.
    if (LookUpRouteLayer(path, layer, found) != 0)
        return -1;
    colour = found.Index();
    return 0;
}

void CPipeView_SetRouteKind(CPipeView& palette, const std::wstring& kind)
{
    // Choosing the same kind again must not reset the lists and lose the user's choices.
    if (kind == palette.m_strKind)
        return;
    // Stored before the change is announced, because the cascade builds its folders and project
    // queries from this member.
    palette.m_strKind = kind;
    if (palette.m_classificationList) {
        host::StringList systems;
        (void)KxPrj_ReadPipeSystems(tarvo::CurrentProjectName().c_str(), systems, kind.c_str());
        palette.m_classificationList->ResetContent(1, 0, 0, 0, 0);
        for (std::size_t i = 0; i < systems.size(); ++i) {
            // Each row carries its index in the project's list as item data.
            const int row = palette.m_classificationList->AddItem(systems[i], 0);
            (void)palette.m_classificationList->SetItemData(row, static_cast<host::LParam>(i));
        }
        (void)palette.m_classificationList->SetCurSel(0);
    }
    ctl::AnnounceSelection(palette.Handle(), ids::kClassificationList,
                           palette.Item(ids::kClassificationList));
    // Conduits are set to double line after the list is announced, and the section row becomes
    // available unless system mode is on. Other kinds leave both controls as they are.
    if (kind == kConduitFittingCode) {
        ctl::SetCheck(palette.Item(ids::kSingleDoubleCheck), true);
        if (!tarvo::Settings().keitouMode)
            ctl::Enable(palette.Item(ids::kSectionRowButton), true);
    }
}
