// The pattern editor's patterns of one project, in the order of its drop-down, and which one is
// current: adding, deleting, choosing, saving under another name and placing the search result.
// Names are unique, compared exactly; at most 50 patterns, the search result included.
#pragma once

#include "AddIn/OWireBundle/editor/pattern_sheet.h"

#include <optional>
#include <string>
#include <vector>

namespace owirebundle {

class PatternBook {
public:
    const std::vector<PatternSheet>& Sheets() const { return m_sheets; }
    int Count() const { return static_cast<int>(m_sheets.size()); }
    // The current sheet; null when the project has no pattern.
    PatternSheet* Current();
    const PatternSheet* Current() const;
    int CurrentIndex() const { return m_current; }

    // Replaces the patterns with the file's, none current; used when a project is read.
    void Load(const std::vector<wirebundle::Pattern>& patterns);
    void Clear();
    // The stored patterns for the project file, the search result left out.
    std::vector<wirebundle::Pattern> ForFile() const;

    // The error that refuses a new pattern of that name, or empty: "これ以上登録できません。"
    // at 50 patterns, "入力したパターン名は既に存在します。" for a name in use.
    std::wstring RefusalForNewName(const std::wstring& name) const;
    // Appends an empty trunk pattern and makes it current; false when refused.
    bool AddPattern(const std::wstring& name);
    // Removes the current pattern; the one before it becomes current, or the next when it was
    // the first. The error "最後のパターンは削除出来ません。" for the only pattern, else empty.
    std::wstring DeleteCurrent();
    // Makes the pattern of that exact name current; false when there is none.
    bool Choose(const std::wstring& name);
    // Makes the pattern of that name, ignoring case, current, or the first; false when empty.
    bool SelectCaseless(const std::wstring& name);
    // Copies the current rows (ticks clear) into a new pattern of that name, made current; the
    // previous pattern becomes stored as the file keeps it (unchanged when the file lacks it).
    bool SaveCurrentAs(const std::wstring& name, const std::optional<wirebundle::Pattern>& stored);
    // Puts a search result last, in place of an earlier one, and makes it current.
    void PlaceSearchResult(PatternSheet result);

private:
    int IndexOf(const std::wstring& name) const;

    std::vector<PatternSheet> m_sheets;
    int m_current = -1;
};

}  // namespace owirebundle
