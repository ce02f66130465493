/*
 * Owns the one shared state object and answers look-ups in the size and material lists. The kxspec
 * look-ups scan a list given by the caller, and the global functions hand them the lists in
 * State(), so their answers follow whatever is loaded there at the time.
 */
#include "kxspec/tables/spec_state.h"

namespace kxspec {

SpecState& State()
{
    // Built on the first call and kept until the program ends, so the reference returned stays
    // valid.
    static SpecState state;
    return state;
}

void ResetSpecState()
{
    // Assigns into the same object: references to the state survive, but those to entries of its
    // lists do not.
    State() = SpecState();
}

// True says only that there are sizes to search; an unknown label also gives true, with value
// empty. The first match wins. value must not be the same string as label, because it is cleared
// first.
bool ValueOfLabel(const std::vector<FromToEntry>& sizes, const std::wstring& label, int bSize,
                  std::wstring& value)
{
    value.clear();
    if (sizes.empty())
        return false;
    for (const FromToEntry& entry : sizes) {
        if ((bSize != 0 ? entry.bLabel : entry.label) == label) {
            value = entry.value;
            break;
        }
    }
    return true;
}

bool LabelOfValue(const std::vector<FromToEntry>& sizes, const std::wstring& value, int bSize,
                  std::wstring& label)
{
    label.clear();
    if (sizes.empty())
        return false;
    for (const FromToEntry& entry : sizes) {
        // Compared as text, not as a number: "20" does not find an entry holding "20.0".
        if (entry.value == value) {
            label = bSize != 0 ? entry.bLabel : entry.label;
            break;
        }
    }
    return true;
}

bool MaterialExists(const std::vector<MaterialRecord>& materials, const std::wstring& category,
                    const std::wstring& material)
{
    for (const MaterialRecord& record : materials)
        if (record.category == category && record.material == material)
            return true;
    return false;
}

}  // namespace kxspec

bool FromTo_ValueOfLabel(const std::wstring& label, int bSize, std::wstring& value)
{
    return kxspec::ValueOfLabel(kxspec::State().sizes, label, bSize, value);
}

bool FromTo_LabelOfValue(const std::wstring& value, int bSize, std::wstring& label)
{
    return kxspec::LabelOfValue(kxspec::State().sizes, value, bSize, label);
}

void FromTo_Labels(int bSize, host::StringList& labels)
{
    // Labels keep the order of the size list, empty and repeated ones included, so a position in
    // one is valid in the other.
    labels.clear();
    for (const FromToEntry& entry : kxspec::State().sizes)
        labels.push_back(bSize != 0 ? entry.bLabel : entry.label);
}

bool Material_Exists(const std::wstring& category, const std::wstring& material)
{
    return kxspec::MaterialExists(kxspec::State().materials, category, material);
}

void Material_NamesOfCategory(const std::wstring& category, host::StringList& names)
{
    names.clear();
    for (const MaterialRecord& record : kxspec::State().materials)
        if (record.category == category)
            names.push_back(record.material);
}
