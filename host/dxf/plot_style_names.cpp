/*
 * Lists the names held by one entry of the named-object dictionary, reading either the keys of a
 * live dictionary or the text groups of a record kept whole. A lookup that fails on the way gives
 * an empty list, just as an entry without names does.
 */
#include "host/dxf/plot_style_names.h"

#include "host/db/database.h"
#include "host/db/dictionary.h"
#include "host/dxf/opaque_objects.h"

namespace host::dxf {

namespace {

constexpr wchar_t kPlotStyleDictionary[] = L"ACAD_PLOTSTYLENAME";
constexpr int kEntryKeyCode = 3;  // a dictionary record's entry names

}  // namespace

std::vector<std::wstring> PlotStyleNames(const Database& db)
{
    std::vector<std::wstring> names;
    auto named = db.OpenForRead<Dictionary>(db.NamedObjectsDictionaryId());
    if (!named)
        return names;
    auto found = named->GetAt(kPlotStyleDictionary);
    // Closed before the entry is opened, so this function does not hold both at once.
    named.Close();
    if (!found)
        return names;
    auto entry = db.OpenForRead(*found);
    if (!entry)
        return names;
    if (const auto* dictionary = Cast<Dictionary>(entry.get())) {
        for (const auto& [key, id] : dictionary->Entries())
            names.push_back(key);
    } else if (const auto* kept = Cast<OpaqueObject>(entry.get())) {
        // A file's ACDBDICTIONARYWDFLT: its entries are the 3/350 pairs of its groups.
        for (const CodedValue& group : kept->Groups())
            if (group.code == kEntryKeyCode)
                if (const auto* key = std::get_if<std::wstring>(&group.value))
                    names.push_back(*key);
    }
    return names;
}

}  // namespace host::dxf
