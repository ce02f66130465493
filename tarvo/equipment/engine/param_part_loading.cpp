// A parametric part chosen in the palette turned into its insertion entity.
#include "tarvo/equipment/engine/param_part_loading.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/tables.h"
#include "tarvo/common/files/project_file.h"
#include "tarvo/common/resources.h"
#include "tarvo/equipment/engine/air_terminal_arrows.h"
#include "tarvo/equipment/engine/diagonal_outline.h"
#include "tarvo/equipment/engine/param_part_blocks.h"
#include "tarvo/equipment/engine/part_parameter_rows.h"
#include "tarvo/equipment/kiki_dialog.h"
#include "tarvo/equipment/palette/kiki_air_terminal.h"
#include "tarvo/equipment/palette/kiki_attribute_records.h"
#include "tarvo/equipment/palette/kiki_part_builders.h"
#include "tarvo/equipment/palette/kiki_part_paths.h"
#include "tarvo/equipment/palette/kiki_placement_settings.h"

#include "host/base/format.h"
#include "host/base/paths.h"
#include "host/db/entities/block_reference.h"
#include "host/ui/dialogs.h"

#include <cmath>
#include <optional>

namespace tarvo::equipment {
namespace {

std::optional<host::StringList> ReadPartTable(const std::wstring& path)
{
    host::StringList fields;
    if (path.empty() || KxComn_ReadConfigFile(path.c_str(), fields, 0, nullptr, L"|", 0) != 0)
        return std::nullopt;
    return fields;
}

void ShowParamPartError(const std::wstring& text)
{
    (void)host::ShowMessageBox({}, text, tarvo::LoadText(tarvo::res::kCaption),
                               host::MessageBoxButtons::Ok, host::MessageBoxIcon::Error);
}

double ParamPartDrawingScale()
{
    double scale = 1;
    if (KxComn_GetScale(&scale) != 0 || scale <= 0)
        scale = 1;
    return scale;
}

// The parameter table as the messages name it: the joined text even when the name is refused.
std::wstring ShownTablePath(const std::wstring& setName)
{
    std::wstring folder = tarvo::project::StandardPartsFolder();
    if (!folder.empty() && folder.back() != L'\\')
        folder += L'\\';
    return folder + L"Paramcsv\\" + setName + L".csv";
}

}  // namespace

namespace {

// The drawing of the parametric part in hand as its table gives it, with the palette told the
// part's view and whether it keeps the magnification; nullopt without a code.
std::optional<ParamPartDrawing> ParamPartInHand(CKikiDlg& palette)
{
    const KikiParametricPart& part = KikiPlacement().parametricPart;
    const std::optional<host::StringList> table = ReadPartTable(part.attrFile);
    if (!table)
        return std::nullopt;
    const CAttributeData data;
    const std::wstring code = data.GetValueAtt(&*table, part.doubleLine != 0 ? L"SDNM" : L"SSNM");
    if (code.empty() || code == L"-" || code == L"－")
        return std::nullopt;
    if (data.GetValueAtt(&*table, L"SSCL").empty()) {
        palette.m_work.effectiveScale = palette.m_scale;
        palette.m_work.fixedScale = true;
    }
    palette.m_work.viewLinkText = host::Format(L"%02d", part.view);
    // A part of the variable-part palette (kind 5) names its table's folder in its link, where an
    // edit of the placed part finds the table.
    if (const std::size_t slash = part.attrFile.rfind(L'\\');
        palette.m_mode == 5 && slash != std::wstring::npos)
        SetCurrentPartFolder(palette, RelativePartFolder(part.attrFile.substr(0, slash + 1)),
                             part.attrFile);
    return ParamPartDrawing{code, part.values, ParamPartDrawingScale(), part.view};
}

// The arrows of the air-terminal state about a body of the given half sizes; none when the
// state asks for none or the arrow block cannot be had.
void AddAirTerminalArrows(const KikiAirTerminal& air, double halfWidth, double halfDepth,
                          std::vector<std::unique_ptr<host::Entity>>& arrows)
{
    if (AirTerminalGroupSize(air) == 1)
        return;
    host::ObjectId block;
    if (LoadOutletArrowBlock(air.arrowReturn, block) != 0 || block.IsNull())
        return;
    for (const ArrowPlace& place :
         AirTerminalArrowPlaces(halfWidth, halfDepth, air.gap, air.arrowOnePlace == 1)) {
        auto arrow = std::make_unique<host::BlockReference>(place.at, block);
        (void)arrow->SetRotationRad(place.rotation);
        (void)arrow->SetLayer(kArrowLayer);
        (void)arrow->SetLinetype(L"ByLayer");
        (void)arrow->SetLineWeight(host::LineWeight::ByLayer);
        (void)arrow->SetColorIndex(256);
        arrows.push_back(std::move(arrow));
    }
}

}  // namespace

int KikiDlg_BuildParamBlock(CKikiDlg& palette, std::unique_ptr<host::Entity>& out,
                            const std::wstring& prefix)
{
    out.reset();
    const std::optional<ParamPartDrawing> drawing = ParamPartInHand(palette);
    if (!drawing)
        return -1;
    std::unique_ptr<host::BlockReference> reference;
    // A part whose outline the user drew by two corners is drawn by that outline.
    const int built =
        KikiPlacement().variablePart.outlinePicked
            ? BuildDrawnPartBlock(
                  [&palette](host::ObjectId record) { return BuildDiagonalOutline(palette, record); },
                  prefix, reference)
            : BuildParamPartBlock(*drawing, prefix, reference);
    if (built != 0)
        return -1;
    out = std::move(reference);
    return 0;
}

int KikiDlg_BuildParamPartWithArrows(CKikiDlg& palette, std::unique_ptr<host::Entity>& body,
                                     std::vector<std::unique_ptr<host::Entity>>& arrows)
{
    body.reset();
    const std::optional<ParamPartDrawing> drawing = ParamPartInHand(palette);
    std::unique_ptr<host::BlockReference> reference;
    if (!drawing || BuildParamPartBlock(*drawing, L"KK", reference) != 0)
        return -1;
    KikiAirTerminal& air = palette.m_update.airTerminal;
    const auto box = reference->GeomExtents();
    const bool sized = box && box->IsValid();
    air.halfWidth = sized ? std::fabs(box->Max().x - box->Min().x) * 0.5 : 0;
    air.halfDepth = sized ? std::fabs(box->Max().y - box->Min().y) * 0.5 : 0;
    air.gap = AirTerminalArrowGap(drawing->drawingScale);
    AddAirTerminalArrows(air, air.halfWidth, air.halfDepth, arrows);
    body = std::move(reference);
    return 0;
}

void InstallAirTerminalParts()
{
    SetOutletPartBuilder(&KikiDlg_BuildParamPartWithArrows);
}

void InstallParamPartBlocks()
{
    SetParamBlockBuilder(&KikiDlg_BuildParamBlock);
}

int KikiDlg_MakeParamPart(CKikiDlg& palette, const ParamPartRequest& request,
                          std::unique_ptr<host::Entity>& out)
{
    out.reset();
    const std::optional<host::StringList> table = ReadPartTable(request.attrFile);
    if (!table)
        return kParamPartTableUnreadable;
    const CAttributeData data;
    const std::wstring setName = data.GetValueAtt(&*table, L"SPRM");
    const std::wstring code =
        data.GetValueAtt(&*table, palette.m_doubleLine != 0 ? L"SDNM" : L"SSNM");
    if (setName.empty() || code.empty() || code[0] != L'P')
        return kNotParametricPart;
    // A set name leading out of the parameter folder names no table: it is reported missing.
    const std::wstring path =
        ParameterTablePath(tarvo::project::StandardPartsFolder(), setName);
    if (path.empty() || !host::PathExists(path)) {
        ShowParamPartError(host::Format(L"%sが見つかりません、確認してください。",
                                        (path.empty() ? ShownTablePath(setName) : path).c_str()));
        return kParamPartFailed;
    }
    KikiParametricPart& part = KikiPlacement().parametricPart;
    switch (ReadPartParameterRow(path, request.modelText, part.values)) {
    case kParameterRowFound:
        break;
    case kParameterTableUnreadable:
        ShowParamPartError(host::Format(L"%sを開けません、確認してください。", path.c_str()));
        return kParamPartFailed;
    default:
        ShowParamPartError(host::Format(L"%sに%sがありません、確認してください。", path.c_str(),
                                        request.modelText.c_str()));
        return kParamPartFailed;
    }
    part.view = request.view;
    part.attrFile = request.attrFile;
    part.doubleLine = palette.m_doubleLine;
    if (KikiDlg_BuildParamBlock(palette, out, palette.m_partName.empty() ? L"KK"
                                                                         : palette.m_partName) == 0)
        return kParamPartBuilt;
    ShowParamPartError(host::Format(L"可変部品を作成できません。\n%s\n%s", path.c_str(),
                                    request.modelText.c_str()));
    return kParamPartFailed;
}

}  // namespace tarvo::equipment
