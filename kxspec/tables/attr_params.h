// The attribute-ID parameter table (属性IDパラメータ.csv: attribute ID | value code | display
// text): value codes to the texts the spec grids show, and back.
#pragma once

#include "host/base/text.h"

#include <optional>
#include <string>
#include <vector>

namespace kxspec {

// The table read once, for the many look-ups of one dialog run; answers as the readers below do.
class AttrParamTable {
public:
    // nullopt when the file cannot be read or has no lines.
    static std::optional<AttrParamTable> Read(const std::wstring& path);

    std::wstring CodeOfText(const std::wstring& id, const std::wstring& text) const;
    host::StringList TextsOfCodes(const std::wstring& id, const host::StringList& codes) const;

private:
    std::vector<host::StringList> m_rows;  // rows of exactly three fields
};

}  // namespace kxspec

// The code of the first row with that ID and display text (empty when none); false when the
// table is unreadable or without lines. Reads the table on every call.
bool AttrParam_CodeOfText(const std::wstring& table, const std::wstring& id,
                          const std::wstring& text, std::wstring& code);
// One text per code (empty when no row gives it; the last matching row wins); false when there
// are no codes or the table is unreadable.
bool AttrParam_TextsOfCodes(const std::wstring& table, const std::wstring& id,
                            const host::StringList& codes, host::StringList& texts);
