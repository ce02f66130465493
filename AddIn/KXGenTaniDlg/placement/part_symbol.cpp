#include "AddIn/KXGenTaniDlg/placement/part_symbol.h"

#include "AddIn/KXGenTaniDlg/parts/part_file_path.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/tables.h"

namespace gentani {

SymbolDrawing ChooseSymbolDrawing(const std::wstring& partFile, const std::wstring& tablePath)
{
    std::wstring table, suffix, folder, relativeFolder;
    SplitPartFilePath(partFile, table, suffix, folder, relativeFolder);
    SymbolDrawing result;
    result.path = partFile;
    result.variant = suffix.size() == 3 ? suffix.substr(1) : std::wstring();
    host::StringList fields;
    if (KxComn_ReadConfigFile(tablePath.c_str(), fields, 0, nullptr, L"|", 0) != 0) {
        result.scaleFixed = true;
        return result;
    }
    const CAttributeData attributes;
    const std::wstring symbolName = attributes.GetValueAtt(&fields, L"SSNM");
    const std::wstring symbolDrawing = attributes.GetValueAtt(&fields, L"SDNM");
    if (!symbolName.empty() && !symbolDrawing.empty())
        result.path = folder + symbolName + suffix + L".dxf";
    if (attributes.GetValueAtt(&fields, L"SSCL").empty())
        result.scaleFixed = true;
    return result;
}

}  // namespace gentani
