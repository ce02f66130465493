// Index files of the duct parts library.
#include "tarvo/duct/library/index_files.h"

#include "tarvo/common/resources.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/duct/library/library_paths.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/state/duct_palette_model.h"

#include "kxcomn/data/tables.h"

#include "host/base/format.h"
#include "host/base/text.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <string>

namespace tarvo::duct {
namespace {

// Reads "|" tables of the parts library as flat field lists and finds a kind's size table through
// its index file. DuctCore_GetSizeTablePath checks the window, the mode and the two names, in that
// order, before it reads the index; the mode picks the format here, and two index fields complete
// the second path.
constexpr wchar_t kIndexFormats[2][32] = {L"%s%s\\%s\\%s\\%s.spi", L"%s%s\\%s\\%s\\%s.fle"};
constexpr wchar_t kSizeTableFormat[] = L"%s%s\\%s\\%s\\%s\\%s\\%s.csv";
// Index 2 is the highest field used, so three fields must be present.
constexpr std::size_t kIndexFields = 3;

// The order matters: each test guards the pointer that the next one follows.
bool HasWindow(const DuctPaletteModel* palette)
{
    return palette != nullptr && palette->m_pDisplay != nullptr && palette->m_pDisplay->HasWindow();
}

}  // namespace

std::wstring StandardPartsFolder()
{
    return ReadSetting(res::kEnvironmentSection, res::kStandardPartsKey);
}

host::StringList ReadFlatTable(const std::wstring& path)
{
    host::StringList fields;
    auto rows = kxcomn::ReadTable(host::PathArg(path), 0, kxcomn::ColumnSelection(), L'|');
    if (!rows)
        return fields;  // a missing or unreadable table is no error here
    // rows is local, so its strings can be moved out. Row limits are lost: rows "a", "b" and "c"
    // become a, b, c.
    for (host::StringList& row : *rows)
        std::move(row.begin(), row.end(), std::back_inserter(fields));
    return fields;
}

// The result points into fields and is valid only while that list lives unchanged. Every field is
// compared, not just those in a name position, and the search ends at the first match.
const std::wstring* FieldAfter(const host::StringList& fields, const std::wstring& name)
{
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (host::EqualCaseless(fields[i], name))
            return i + 1 < fields.size() ? &fields[i + 1] : nullptr;
    }
    return nullptr;
}

}  // namespace tarvo::duct

int DuctCore_GetSizeTablePath(int mode, const tarvo::duct::DuctPaletteModel* palette,
                              std::wstring& path,
                              host::StringList& fields)
{
    using namespace tarvo::duct;
    if (!HasWindow(palette))
        return -1;
    const std::wstring parts = StandardPartsFolder();
    // mode indexes kIndexFormats, so other values must stop here.
    if (mode != 0 && mode != 1)
        return -2;
    const std::wstring& division = palette->m_strDivision;
    const std::wstring& kind = palette->m_strUse;
    // This exit leaves both path and fields as the caller passed them.
    if (!IsSafePathComponent(division) || !IsSafePathComponent(kind))
        return 0;
    const std::wstring folder = DuctEngine().route.RouteFolder;
    fields = ReadFlatTable(host::Format(kIndexFormats[mode], parts, folder, division, kind, kind));
    // No separator is put between parts and folder, so one of them must supply it. Index fields x,
    // A, B lead to A\B\B.csv below the kind's folder.
    if (fields.size() >= kIndexFields)
        path = host::Format(kSizeTableFormat, parts, folder, division, kind, fields[1], fields[2],
                            fields[2]);
    return 0;
}
