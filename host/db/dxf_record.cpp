// Subclass sections of a DXF record.
#include "host/db/dxf_record.h"

namespace host {

// Splits a record's flat group list into index ranges at the 100 groups and looks values up by
// code inside one range. Section and Common copy no groups: the DxfSection they return points into
// the record's own list, so it is usable only while the record lives and keeps its groups.
// Iteration and Find stay within the half-open range m_first to m_last, and the typed getters go
// through Find.
CodedList::const_iterator DxfSection::begin() const
{
    // A section that is not present gives equal value-initialized iterators here and in end(), so
    // a range-for over it runs zero times.
    return m_groups != nullptr ? m_groups->begin() + static_cast<std::ptrdiff_t>(m_first)
                               : CodedList::const_iterator{};
}

CodedList::const_iterator DxfSection::end() const
{
    return m_groups != nullptr ? m_groups->begin() + static_cast<std::ptrdiff_t>(m_last)
                               : CodedList::const_iterator{};
}

const CodedValue* DxfSection::Find(int code) const
{
    if (m_groups == nullptr)
        return nullptr;
    for (std::size_t i = m_first; i < m_last; ++i) {
        if ((*m_groups)[i].code == code)
            return &(*m_groups)[i];
    }
    return nullptr;
}

std::optional<std::wstring> DxfSection::Text(int code) const
{
    const CodedValue* cv = Find(code);
    // Only the first group of the code is converted; a later one is not tried.
    return cv != nullptr ? TextOf(cv->value) : std::nullopt;
}

std::optional<std::int32_t> DxfSection::Int(int code) const
{
    const CodedValue* cv = Find(code);
    return cv != nullptr ? IntOf(cv->value) : std::nullopt;
}

std::optional<double> DxfSection::Real(int code) const
{
    const CodedValue* cv = Find(code);
    return cv != nullptr ? RealOf(cv->value) : std::nullopt;
}

std::optional<Point3d> DxfSection::Point(int code) const
{
    const CodedValue* cv = Find(code);
    return cv != nullptr ? PointOf(cv->value) : std::nullopt;
}

std::optional<ObjectId> DxfSection::Id(int code) const
{
    const CodedValue* cv = Find(code);
    return cv != nullptr ? IdOf(cv->value) : std::nullopt;
}

DxfSection DxfRecord::Section(std::wstring_view marker) const
{
    bool anyMarker = false;
    for (std::size_t i = 0; i < m_groups.size(); ++i) {
        if (m_groups[i].code != 100)
            continue;
        // Set before the name is compared, so a record that has only other markers answers not
        // present instead of all its groups.
        anyMarker = true;
        // Every entity read asks for its subclasses by marker; compare in place, not a copy.
        const auto* name = std::get_if<std::wstring>(&m_groups[i].value);
        if (name == nullptr || *name != marker)
            continue;
        // With codes 0, 100, 10, 11, 100, 40, a match at index 1 gives the range 2 to 4: groups 10
        // and 11.
        std::size_t last = i + 1;
        while (last < m_groups.size() && m_groups[last].code != 100)
            ++last;
        return DxfSection(&m_groups, i + 1, last);
    }
    if (!anyMarker)
        return DxfSection(&m_groups, 0, m_groups.size());
    return {};
}

DxfSection DxfRecord::Common() const
{
    // Without a marker this runs to the end and covers the whole record.
    std::size_t last = 0;
    while (last < m_groups.size() && m_groups[last].code != 100)
        ++last;
    return DxfSection(&m_groups, 0, last);
}

}  // namespace host
