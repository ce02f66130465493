/*
 * Sums take-off items by key and writes one comma-separated line per key. Add fixes a line's
 * leading columns when its key is first met and afterwards only raises its totals. Take appends
 * unit, quantity and key and clears the batch, so it has to run when a group is complete and
 * before items of the next group come in. ZolmNames turns an entity's keys into names, one or more
 * for each key.
 */
#include "AddIn/KxAinReport/output/zolm_lines.h"

#include "AddIn/KxAinReport/output/code_lines.h"
#include "AddIn/KxAinReport/output/code_tables.h"
#include "AddIn/KxAinReport/output/quantity_text.h"

#include "host/base/format.h"
#include "host/base/text.h"

namespace kxreport {

void ZolmBatch::Add(const TakeOffItem& item, const std::vector<std::wstring>& keys, int named,
                    const std::function<std::wstring(const std::wstring&)>& zolmCode)
{
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const std::wstring& key = keys[i];
        const int kind = item.lengthFlag != 0 ? 0 : 1;
        // The fraction is dropped per item, before summing: lengths 1200.7 and 300.6 add up to
        // 1500, not 1501.
        const auto quantity = static_cast<long long>(item.length);
        bool met = false;
        for (Entry& entry : m_entries) {
            if (entry.key != key)
                continue;
            if (kind == 0)
                entry.length += quantity;
            else
                entry.count += item.count;
            met = true;
            break;
        }
        if (met)
            continue;
        std::wstring text;
        // The position in keys decides the form, not the key itself: with named 1, keys[0] gets
        // the item's name and attributes and keys[1] onwards get the code form.
        if (static_cast<int>(i) < named) {
            text = host::Format(L",,%s,", item.name);
            for (std::size_t a = 0; a < 4; ++a)
                text = host::Format(L"%s%s%s,", text, item.attributeTexts[a],
                                    item.attributeSuffixes[a]);
        } else {
            // The code and the key fill 名称 and 仕様1; three empty columns keep the unit under 単位.
            text = host::Format(L",,%s,%s,,,,", zolmCode ? zolmCode(key) : std::wstring(), key);
        }
        m_entries.push_back({key, text, kind, kind == 0 ? quantity : 0,
                             kind == 1 ? item.count : 0});
    }
}

std::wstring ZolmBatch::Take(const TakeOffItem& last, int unit, int digits)
{
    std::wstring out;
    for (const Entry& entry : m_entries) {
        out += entry.text;
        // A count line takes its unit from the last item, while length lines write their own. A
        // length of 1500 gives "mm,1500" for unit 1; otherwise 1.5 goes to MetreText for rounding.
        if (entry.kind == 1)
            out += host::Format(L"%s,%d,%s\n", last.unit, entry.count, entry.key);
        else if (unit == 1)
            out += host::Format(L"%s,%d,%s\n", L"mm", static_cast<int>(entry.length), entry.key);
        else
            out += L"m," + MetreText(static_cast<double>(entry.length) / 1000.0, digits) + L"," +
                   entry.key + L"\n";
    }
    m_entries.clear();
    return out;
}

std::vector<std::wstring> ZolmNames(const std::vector<std::wstring>& keys,
                                    const std::function<bool(const std::wstring&)>& hasCodeRow,
                                    const std::function<std::wstring(const std::wstring&)>& value,
                                    int& named)
{
    std::vector<std::wstring> names;
    named = 0;
    for (std::wstring key : keys) {
        const std::size_t amp = key.find(L'&');
        // The cut at "&" serves the look-up alone; key keeps its tail because the name expression
        // and the size expansion below need it.
        const std::wstring lookup = amp == std::wstring::npos ? key : key.substr(0, amp);
        // Without a look-up function each key becomes the placeholder, just as a key without a row
        // does.
        if (!hasCodeRow || !hasCodeRow(host::Trim(lookup)))
            key = kNoCodeKey;
        const std::size_t blank = key.find(L' ');
        if (blank != std::wstring::npos)
            key.erase(blank);
        // Set anew for each key, so a first key with three names and a second with one leave named
        // at 1.
        named = 1;
        std::wstring name;
        std::wstring sizes;
        // A key that is not built into sizes still yields exactly one name, which keeps named at
        // 1.
        if (!BuildKeyName(value, key, name, sizes)) {
            names.push_back(name);
            continue;
        }
        const std::vector<std::wstring> pieces = SizeExpansionNames(key, sizes);
        for (std::size_t k = 0; k < pieces.size(); ++k) {
            names.push_back(pieces[k]);
            if (k > 0)
                ++named;
        }
    }
    return names;
}

}  // namespace kxreport
