// One object's DXF groups as a file or an entity list holds them, split into subclass sections at
// the 100 markers, for DbObject::ReadDxfFields. Points are single Point3d values (the x, y and z
// groups merged); references are ObjectIds.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/db/coded_value.h"
#include "host/export.h"

namespace host {

// The groups of one section; lookups return the first group of the code.
class HOST_API DxfSection {
public:
    DxfSection() = default;
    DxfSection(const CodedList* groups, std::size_t first, std::size_t last)
        : m_groups(groups), m_first(first), m_last(last)
    {
    }

    bool IsPresent() const { return m_groups != nullptr; }
    CodedList::const_iterator begin() const;
    CodedList::const_iterator end() const;
    const CodedValue* Find(int code) const;

    std::optional<std::wstring> Text(int code) const;
    std::optional<std::int32_t> Int(int code) const;
    std::optional<double> Real(int code) const;
    std::optional<Point3d> Point(int code) const;
    std::optional<ObjectId> Id(int code) const;

private:
    const CodedList* m_groups = nullptr;
    std::size_t m_first = 0;
    std::size_t m_last = 0;
};

class HOST_API DxfRecord {
public:
    explicit DxfRecord(CodedList groups) : m_groups(std::move(groups)) {}

    const CodedList& Groups() const { return m_groups; }
    // Hands the groups back (a reader reuses their storage for the next record); the record is
    // empty afterwards.
    CodedList TakeGroups() { return std::move(m_groups); }
    // The groups after {100, marker} up to the next 100 group; not present when the marker is
    // missing. A record without any marker (older files) answers every marker with all its groups.
    DxfSection Section(std::wstring_view marker) const;
    // The groups before the first marker.
    DxfSection Common() const;

    // What a kind did with a value it could not take as written (group code and what was done),
    // for the file reader to tell; the read itself goes on.
    struct Note {
        int code = 0;
        std::wstring text;
    };
    void AddNote(int code, std::wstring text) const { m_notes.push_back({code, std::move(text)}); }
    const std::vector<Note>& Notes() const { return m_notes; }

private:
    CodedList m_groups;
    mutable std::vector<Note> m_notes;
};

}  // namespace host
