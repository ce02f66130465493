// A parametric part chosen in the palette turned into its insertion entity.
#include "tarvo/equipment/engine/param_part_loading.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/tables.h"
#include "tarvo/app/files/project_file.h"
#include "tarvo/app/resources.h"
#include "tarvo/equipment/engine/param_part_blocks.h"
#include "tarvo/equipment/engine/part_parameter_rows.h"
#include "tarvo/equipment/kiki_dialog.h"
#include "tarvo/equipment/palette/kiki_placement_settings.h"
#include "tarvo/standin/owners.h"
#include "tarvo/standin/stand_ins.h"

#include "host/base/format.h"
#include "host/base/paths.h"
#include "host/db/entities/block_reference.h"
#include "host/ui/dialogs.h"

#include <optional>

namespace tarvo::equipment {
namespace {

// A part whose outline the user drew by two corners is drawn by the outline builder of the
// variable-part command, which is not here yet: such a part is refused.
const tarvo::StandInDeclaration kOutlinePartStandIn{
    tarvo::StandInKind::Refusal, "BuildDiagonalOutline", tarvo::owner::kVariableEquipment};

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

int KikiDlg_BuildParamBlock(CKikiDlg& palette, std::unique_ptr<host::Entity>& out,
                            const std::wstring& prefix)
{
    out.reset();
    const KikiParametricPart& part = KikiPlacement().parametricPart;
    const std::optional<host::StringList> table = ReadPartTable(part.attrFile);
    if (!table)
        return -1;
    const CAttributeData data;
    const std::wstring code = data.GetValueAtt(&*table, part.doubleLine != 0 ? L"SDNM" : L"SSNM");
    if (code.empty() || code == L"-" || code == L"－")
        return -1;
    if (data.GetValueAtt(&*table, L"SSCL").empty()) {
        palette.m_work.effectiveScale = palette.m_scale;
        palette.m_work.fixedScale = true;
    }
    palette.m_work.viewLinkText = host::Format(L"%02d", part.view);
    if (KikiPlacement().variablePart.outlinePicked)
        return -1;
    std::unique_ptr<host::BlockReference> reference;
    if (BuildParamPartBlock({code, part.values, ParamPartDrawingScale(), part.view}, prefix,
                            reference) != 0)
        return -1;
    out = std::move(reference);
    return 0;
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
