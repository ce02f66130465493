// The parameter table of a parametric part and the row of its chosen model.
#include "tarvo/equipment/engine/part_parameter_rows.h"

#include "tarvo/equipment/palette/kiki_part_paths.h"

#include "host/base/encoding.h"

namespace tarvo::equipment {

std::wstring ParameterTablePath(const std::wstring& standardPartsFolder,
                                const std::wstring& setName)
{
    const bool leadingSeparator =
        !setName.empty() && (setName.front() == L'\\' || setName.front() == L'/');
    if (standardPartsFolder.empty() || setName.empty() || leadingSeparator ||
        !StaysBelowFolder(setName))
        return {};
    std::wstring folder = standardPartsFolder;
    if (folder.back() != L'\\')
        folder += L'\\';
    return folder + L"Paramcsv\\" + setName + L".csv";
}

int ReadPartParameterRow(const std::wstring& tablePath, const std::wstring& modelText,
                         tarvo::ParamValues& values)
{
    values.fill(tarvo::kUnsetParamValue);
    // The row reader answers "not found" for an unreadable table too; tell the two apart here.
    if (tablePath.empty() || !host::ReadTextFile(tablePath))
        return kParameterTableUnreadable;
    return KxceComn_ReadParamRow(tablePath, modelText, values) == 0 ? kParameterRowFound
                                                                     : kParameterRowMissing;
}

}  // namespace tarvo::equipment
