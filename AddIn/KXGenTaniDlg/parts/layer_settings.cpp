// The layer settings of a part: the row of the layer settings table whose part-name prefix is the
// longest one the part name begins with.
#include "AddIn/KXGenTaniDlg/app/strings.h"
#include "AddIn/KXGenTaniDlg/parts/delimited_table.h"
#include "AddIn/KXGenTaniDlg/records/gentani_bar.h"

#include "hostutil/files_core.h"

#include "host/base/numbers.h"
#include "host/base/text.h"

namespace {

constexpr std::size_t kPrefixColumn = 6;

int PackedColour(const std::array<std::wstring, 5>& texts)
{
    const auto part = [&](std::size_t i) { return host::WtoI(texts[i]) & 0xff; };
    return part(2) | part(3) << 8 | part(4) << 16;
}

// The first row, longest prefix first, whose column 6 equals the start of the part name.
const host::StringList* MatchingRow(const std::vector<host::StringList>& rows,
                                    const std::wstring& partName)
{
    for (std::size_t n = partName.size(); n >= 1; --n) {
        const std::wstring start = partName.substr(0, n);
        for (const host::StringList& row : rows)
            if (row.size() > kPrefixColumn && host::CompareCaseless(row[kPrefixColumn], start) == 0)
                return &row;
    }
    return nullptr;
}

}  // namespace

int CGentaniJob01::LookupLayerSettings(const std::wstring& partName,
                                       std::array<std::wstring, 5>& texts, bool isRoute)
{
    using namespace gentani;
    const auto tablePath = hostutil::ReadEnvText(
        MainSettingsFile(), LoadText(res::kSettingsSection),
        LoadText(isRoute ? res::kRouteLayersKey : res::kEquipmentLayersKey));
    int matched = 0;
    if (!tablePath || tablePath->empty()) {
        // No table: the caller's texts stand, the empty ones read 0.
        const bool colourMissing = texts[2].empty() || texts[3].empty() || texts[4].empty();
        for (std::wstring& text : texts)
            if (text.empty())
                text = L"0";
        m_layerSettings.texts = texts;
        if (colourMissing)
            m_layerSettings.packedColour = PackedColour(texts);
        return 0;
    }
    std::vector<host::StringList> rows;
    (void)ReadDelimitedTable(*tablePath, rows, 2, nullptr, L'|');
    texts = {};
    m_layerSettings = GentaniLayerSettings();
    if (const host::StringList* row = MatchingRow(rows, partName)) {
        for (std::size_t i = 0; i < texts.size(); ++i)
            texts[i] = (*row)[i];
        matched = 1;
    }
    for (std::wstring& text : texts)
        if (text.empty())
            text = L"0";
    m_layerSettings.texts = texts;
    m_layerSettings.packedColour = PackedColour(texts);
    return matched;
}
