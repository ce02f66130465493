/*
 * Turns a route piece's comma-separated cable items into note text. Entry i of each item belongs
 * to cable i, so NoteLines checks that the lists agree in length and then runs the format once per
 * cable.
 */
#include "AddIn/KXSetCableInfo/notes/note_lines.h"

#include "AddIn/KXSetCableInfo/routes/cable_items.h"

namespace cableinfo {

namespace {

// The item's entries; a missing or empty item gives one empty entry.
host::StringList EntriesOf(const host::StringList& items, const wchar_t* id)
{
    return host::Split(CableItemValue(items, id).value_or(L""), L",");
}

// Lets the sub-number lists be shorter than the others; a missing entry reads as no sub-number.
std::wstring EntryAt(const host::StringList& entries, std::size_t i)
{
    return i < entries.size() ? entries[i] : std::wstring{};
}

}  // namespace

std::optional<host::StringList> NoteLines(const host::StringList& items, const NoteFormat& f)
{
    const host::StringList sizes = EntriesOf(items, L"CB03");
    const host::StringList froms = EntriesOf(items, L"CB04");
    const host::StringList tos = EntriesOf(items, L"CB06");
    const host::StringList numbers = EntriesOf(items, L"CB08");
    const host::StringList fromSubs = EntriesOf(items, L"CB09");
    const host::StringList toSubs = EntriesOf(items, L"CB10");
    // CB09 and CB10 are left out of this check, since EntryAt covers their gaps. The other lists
    // are indexed directly below and must match.
    const std::size_t count = sizes.size();
    if (froms.size() != count || tos.size() != count || numbers.size() != count)
        return std::nullopt;
    const auto mark = [&](const host::StringList& marks, const host::StringList& subs,
                          std::size_t i) {
        std::wstring text = marks[i];
        if (f.subNo && !EntryAt(subs, i).empty())
            text += f.separator + EntryAt(subs, i);
        return text;
    };
    host::StringList lines;
    for (std::size_t i = 0; i < count; ++i) {
        std::wstring line;
        // Set while the last letter met was left out, so the characters after it are dropped too.
        // With format "C D A B", number W1, size 5.5 and fromTo off, C, D and their blanks vanish
        // and the line is "W1 5.5".
        bool afterDropped = false;
        for (const wchar_t c : f.format) {
            std::optional<std::wstring> field;
            bool letter = true;
            switch (c) {
                case L'A':
                    if (f.cableNo)
                        field = numbers[i];
                    break;
                case L'B':
                    field = sizes[i];
                    break;
                case L'C':
                    if (f.fromTo)
                        field = mark(froms, fromSubs, i);
                    break;
                case L'D':
                    if (f.fromTo)
                        field = mark(tos, toSubs, i);
                    break;
                default:
                    letter = false;
                    break;
            }
            if (!letter) {
                if (!afterDropped)
                    line += c;
                continue;
            }
            // An empty value still counts as written, so the characters after it stay; only a
            // switched-off letter drops them.
            afterDropped = !field;
            if (field)
                line += *field;
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace cableinfo
