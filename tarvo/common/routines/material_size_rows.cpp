// Reading the listed sizes of a material's route table.
#include "tarvo/common/routines/material_size_rows.h"

#include "kxcomn/data/data_warnings.h"
#include "kxcomn/data/table_fields.h"
#include "kxcomn/data/tables.h"

#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/base/result.h"

#include <cmath>

namespace tarvo {
namespace {

constexpr std::size_t kOuterDiameterField = 3;  // counted from 1
constexpr double kMostOuterDiameterMm = 100000.0;
constexpr wchar_t kNoSizesLeft[] = L"; the material has no sizes";

bool HasListedDiameter(const kxcomn::NumberedRow& row)
{
    if (row.fields.size() < kOuterDiameterField)
        return false;
    const auto value = host::ParseRealStrict(row.fields[kOuterDiameterField - 1]);
    return value && std::isfinite(*value) && *value >= 0.0 && *value <= kMostOuterDiameterMm;
}

}  // namespace

std::vector<host::StringList> ListedSizeRows(const std::wstring& table)
{
    const auto rows = kxcomn::ReadSharedTable(host::PathArg(table), 0, L'|');
    if (!rows) {
        if (rows.status() == host::Status::FileNotFound)
            kxcomn::WarnDataOnce(table + L": not found" + kNoSizesLeft);
        return {};
    }
    if ((*rows)->empty())
        kxcomn::WarnDataOnce(table + L": no size row" + kNoSizesLeft);
    const kxcomn::TableSite site{table, L"; this and later such rows are passed over"};
    const bool cut = kxcomn::SayIfCutShort(site, **rows);
    std::vector<host::StringList> listed;
    bool refusalSaid = false;
    for (std::size_t i = 0; i + (cut ? 1 : 0) < (*rows)->size(); ++i) {
        const kxcomn::NumberedRow& row = (**rows)[i];
        if (HasListedDiameter(row)) {
            listed.push_back(row.fields);
            continue;
        }
        // A large damaged table refuses many rows for one cause: the first says it.
        if (!refusalSaid)
            (void)kxcomn::RealField(site, row, kOuterDiameterField, L"outer diameter", 0.0,
                                    kMostOuterDiameterMm);
        refusalSaid = true;
    }
    return listed;
}

}  // namespace tarvo
