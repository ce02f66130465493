// The property-list walk of the pipe rebuild.
#include "AddIn/KXIfc/rebuild/pipe_record.h"

#include "host/base/format.h"
#include "host/base/text.h"

#include <cwchar>

namespace kxifc {

namespace {

// Walks a flat list of property strings once, front to back, and sorts what it recognises into a
// PipeRecord. A set name switches the PipeSet in force, and that state decides how later entries
// are read: as name and value pairs for Common and PipeCommon, one by one in search of "cp" for
// Flexible, and not at all for None. Point texts go through SplitPipeText and ReadPipePoint, and
// unknown names leave the record as it is. The two formatters at the end take no part in the walk.
enum class PipeSet { None, Common, PipeCommon, Flexible };

bool SameName(const std::wstring& a, const wchar_t* b) { return host::EqualCaseless(a, b); }

PipeSet SetOfName(const std::wstring& name)
{
    if (SameName(name, L"Pset_BE-Bridge_Common"))
        return PipeSet::Common;
    if (SameName(name, L"Pset_BE-Bridge_PipeCommon"))
        return PipeSet::PipeCommon;
    if (SameName(name, L"Pset_BE-Bridge_FlexibleSegment"))
        return PipeSet::Flexible;
    return PipeSet::None;
}

// Empty fields are kept, so "a,,b" gives three parts and an empty text gives one empty part; the
// result is never an empty list.
host::StringList SplitPipeText(const std::wstring& text, wchar_t separator)
{
    host::StringList parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::wstring::npos ? std::wstring::npos
                                                                     : at - start));
        if (at == std::wstring::npos)
            return parts;
        start = at + 1;
    }
}

// The point of "x,y,z"; false (point unchanged) with fewer than three fields.
bool ReadPipePoint(const std::wstring& text, host::Point3d& point)
{
    const host::StringList fields = SplitPipeText(text, L',');
    if (fields.size() < 3)
        return false;
    // wcstod gets no end pointer, so text that is no number counts as 0 and trailing characters
    // are dropped: "2.5mm" reads as 2.5. Fields after the third are ignored.
    point = {std::wcstod(fields[0].c_str(), nullptr), std::wcstod(fields[1].c_str(), nullptr),
             std::wcstod(fields[2].c_str(), nullptr)};
    return true;
}

bool NameStartsWith(const std::wstring& name, const wchar_t* prefix)
{
    const std::size_t n = std::wcslen(prefix);
    // The name must be longer than the prefix: "connecting_point_1" matches, "connecting_point_"
    // alone does not.
    return name.size() > n && host::EqualCaseless(name.substr(0, n), prefix);
}

void TakeCommon(PipeRecord& record, const std::wstring& name, const std::wstring& value)
{
    if (SameName(name, L"data_class"))
        record.dataClass = value;
    else if (SameName(name, L"setting_basis_point") || SameName(name, L"tarvo_basis_point"))
        (void)ReadPipePoint(value, record.basisPoint);
    else if (NameStartsWith(name, L"connecting_point_")) {
        host::Point3d p;
        (void)ReadPipePoint(value, p);
        // Pushed even when the text could not be read, so every connecting_point_ entry adds one
        // point; the flexible route drops such points instead.
        record.connectPoints.push_back(p);
    } else if (SameName(name, L"main_vecter"))
        (void)ReadPipePoint(value, record.mainVector);
    else if (SameName(name, L"sub_vecter"))
        (void)ReadPipePoint(value, record.subVector);
}

void TakePipeCommon(PipeRecord& record, const std::wstring& name, const std::wstring& value)
{
    if (SameName(name, L"large_material_code"))
        record.largeCode = value;
    else if (SameName(name, L"middle_material_code"))
        record.middleCode = value;
    else if (SameName(name, L"small_material_code"))
        record.smallCode = value;
    else if (NameStartsWith(name, L"nominal_outer_size_")) {
        const double size = std::wcstod(value.c_str(), nullptr);
        // Text that does not parse also reads as 0 and is dropped, so sizes 50, 0 and 25 come out
        // as "50x25".
        if (size != 0.0)
            record.nominalSizes.push_back(size);
    }
}

}  // namespace

PipeRecord ReadPipeRecord(const host::StringList& list)
{
    PipeRecord record;
    PipeSet set = PipeSet::None;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::wstring& entry = list[i];
        const PipeSet named = SetOfName(entry);
        // Tested before any pairing, so a set name ends the previous set wherever a name is
        // expected. A value consumed with its name never reaches this test.
        if (named != PipeSet::None) {
            set = named;
            continue;
        }
        const bool hasValue = i + 1 < list.size();
        switch (set) {
        case PipeSet::Common:
        case PipeSet::PipeCommon: {
            // A name at the very end of the list is still taken, with an empty value.
            const std::wstring value = hasValue ? list[i + 1] : std::wstring();
            if (set == PipeSet::Common)
                TakeCommon(record, entry, value);
            else
                TakePipeCommon(record, entry, value);
            // Together with the loop's own step this moves on two entries; otherwise the value
            // would be read as the next name.
            ++i;  // name then value
            break;
        }
        case PipeSet::Flexible:
            if (SameName(entry, L"cp") && hasValue) {
                for (const std::wstring& text : SplitPipeText(list[i + 1], L';')) {
                    host::Point3d p;
                    // A trailing ";" leaves an empty last part, which fails here and adds no
                    // point.
                    if (ReadPipePoint(text, p))
                        record.flexiblePoints.push_back(p);
                }
                ++i;
            }
            break;
        case PipeSet::None:
            break;
        }
    }
    return record;
}

// "%g" keeps six significant digits and drops trailing zeros: 50.0 gives "50", 1234567 gives
// "1.23457e+06".
std::wstring GNumberText(double value) { return host::Format(L"%g", value); }

std::wstring PipeSizeText(const std::vector<double>& sizes)
{
    std::wstring text;
    for (std::size_t i = 0; i < sizes.size(); ++i)
        text += (i > 0 ? L"x" : L"") + GNumberText(sizes[i]);
    return text;
}

}  // namespace kxifc
