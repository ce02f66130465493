/*
 * Owns the one process-wide pattern list and the index of its current pattern, with lookups by
 * name, compaction and validation on top. Its functions work on the same static object, so a
 * successful lookup changes what CurrentPattern returns afterwards. That pointer leads into the
 * vector: adding, deleting or clearing patterns can leave it dangling, so fetch it again after
 * such an edit.
 */
#include "AddIn/WireMark/patterns/pattern_list.h"

#include "AddIn/WireMark/app/strings.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/ui/dialogs.h"

namespace wiremark {

PatternList& Patterns()
{
    static PatternList list;
    return list;
}

void ClearPatternList()
{
    // Replacing the whole struct also drops the project's name.
    Patterns() = PatternList{};
}

WiringPattern* CurrentPattern()
{
    PatternList& list = Patterns();
    if (list.current < 0 || list.current >= static_cast<int>(list.patterns.size()))
        return nullptr;
    return &list.patterns[static_cast<std::size_t>(list.current)];
}

bool SelectPatternByName(const std::wstring& name)
{
    PatternList& list = Patterns();
    for (std::size_t i = 0; i < list.patterns.size(); ++i) {
        if (host::CompareCaseless(list.patterns[i].name, name) == 0) {
            list.current = static_cast<int>(i);
            return true;
        }
    }
    // The fallback moves the current index even though the name was not found; an empty list gets
    // -1, for which CurrentPattern answers null.
    list.current = list.patterns.empty() ? -1 : 0;
    return false;
}

bool FindPatternByExactName(const std::wstring& name)
{
    PatternList& list = Patterns();
    for (std::size_t i = 0; i < list.patterns.size(); ++i) {
        if (list.patterns[i].name == name) {
            list.current = static_cast<int>(i);
            return true;
        }
    }
    return false;
}

bool CompactAllPatterns()
{
    bool moved = false;
    for (WiringPattern& pattern : Patterns().patterns)
        moved = CompactRows(pattern) || moved;
    if (moved)
        (void)host::ShowMessageBox({}, LoadText(res::kBlankRowsRemoved), LoadText(res::kCaption),
                                   host::MessageBoxButtons::Ok, host::MessageBoxIcon::Information);
    return moved;
}

PatternCheck ValidateAllPatterns(const std::wstring& heightText)
{
    if (heightText.empty())
        return {-1, {}, -1};
    // Written as a negated comparison so that a NaN is refused as well.
    if (!(host::WtoF(heightText) > 0))
        return {-2, {}, -1};
    for (const WiringPattern& pattern : Patterns().patterns) {
        const int row = FirstIncompleteRow(pattern);
        if (row >= 0)
            return {-3, pattern.name, row};
    }
    return {};
}

}  // namespace wiremark
