// Editing of the SN01 note list by whole entries.
#include "AddIn/KxAinNoteModify/rules/note_list.h"

namespace kxnotemodify {
namespace {

// Keeps empty pieces, so there is at least one piece even for an empty text: "A,,B" gives "A", ""
// and "B". Callers drop the empty ones themselves.
std::vector<std::wstring> SplitAll(const std::wstring& text)
{
    std::vector<std::wstring> pieces;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = text.find(L',', start);
        pieces.push_back(
            text.substr(start, comma == std::wstring::npos ? std::wstring::npos : comma - start));
        if (comma == std::wstring::npos)
            return pieces;
        start = comma + 1;
    }
}

std::wstring JoinNonEmpty(const std::vector<std::wstring>& pieces)
{
    std::wstring joined;
    for (const std::wstring& piece : pieces) {
        if (piece.empty())
            continue;
        // Tests the result and not the index, so empty pieces at the front leave no leading comma.
        if (!joined.empty())
            joined += L',';
        joined += piece;
    }
    return joined;
}

}  // namespace

std::vector<std::wstring> SplitNoteLines(const std::wstring& text)
{
    std::vector<std::wstring> lines;
    // The temporary vector lives until the loop ends, so its pieces can be moved out instead of
    // copied.
    for (std::wstring& piece : SplitAll(text)) {
        if (!piece.empty())
            lines.push_back(std::move(piece));
    }
    return lines;
}

bool IsEmptyNoteList(const std::wstring& list)
{
    return list.empty() || list == L"-";
}

std::optional<std::wstring> RemoveNoteFromList(const std::wstring& list, const std::wstring& note)
{
    if (IsEmptyNoteList(list))
        return std::nullopt;
    std::vector<std::wstring> pieces = SplitAll(list);
    for (auto it = pieces.begin(); it != pieces.end(); ++it) {
        if (*it == note) {
            pieces.erase(it);
            // Returning at once keeps the erased iterator from being used again and limits the
            // removal to one entry: "A,B,A" without "A" gives "B,A". Removing the last entry gives
            // an empty string, not "-", and that is distinct from nullopt.
            return JoinNonEmpty(pieces);
        }
    }
    return std::nullopt;
}

std::wstring ReplaceNoteInList(const std::wstring& list, const std::wstring& oldText,
                               const std::wstring& newText)
{
    if (IsEmptyNoteList(list))
        return newText;
    std::vector<std::wstring> pieces = SplitAll(list);
    for (std::wstring& piece : pieces) {
        if (piece == oldText) {
            // An empty newText leaves an empty piece here, which JoinNonEmpty then drops; that is
            // how the entry gets removed. A comma inside newText makes it several entries at the
            // next split.
            piece = newText;
            return JoinNonEmpty(pieces);
        }
    }
    pieces.push_back(newText);
    return JoinNonEmpty(pieces);
}

std::wstring AppendNotesToList(const std::wstring& list, const std::wstring& typed)
{
    if (IsEmptyNoteList(list))
        return typed;
    // The old value is not split and joined again, so any empty pieces in it stay, unlike in a
    // removal or replacement.
    return list + L"," + typed;
}

std::wstring GetAttributeValueField(const std::wstring& item)
{
    const std::size_t first = item.find(L'|');
    if (first == std::wstring::npos)
        return {};
    const std::size_t second = item.find(L'|', first + 1);
    // In "SN01|A,B|" the bars are at 4 and 8, so 3 characters are taken from 5: "A,B". Without a
    // second bar the value runs to the end.
    return item.substr(first + 1,
                       second == std::wstring::npos ? std::wstring::npos : second - first - 1);
}

}  // namespace kxnotemodify
