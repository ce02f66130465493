// The gas-material data exports.
#include "tarvo/addin/gas_data_exports.h"

#include "tarvo/pipe/common/gas_materials.h"

#include "host/base/result.h"

int KxGetGasData(host::ObjectId part, const std::vector<host::StringList*>& table,
                 host::StringList* criteria, const wchar_t* columns) noexcept
{
    return host::Guarded(-1, [&] {
        return PipeComn_GetGasData(part, table, criteria, columns, nullptr);
    });
}

int KxReadGasFile(std::vector<host::StringList*>& rows) noexcept
{
    return host::Guarded(-1, [&] { return PipeComn_ReadGasTable(rows); });
}
