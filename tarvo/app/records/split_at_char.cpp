// The one-character splitter.
#include "tarvo/app/records/split_at_char.h"

// Gathers characters into piece and hands it over at each separator, so "a,,b," split at a comma
// gives "a", "" and "b".
void SplitAtChar(const wchar_t* text, host::StringList& pieces, wchar_t separator)
{
    if (text == nullptr)
        return;
    std::wstring piece;
    for (const wchar_t* c = text; *c != L'\0'; ++c) {
        if (*c == separator) {
            pieces.push_back(piece);
            piece.clear();
        } else {
            piece.push_back(*c);
        }
    }
    if (!piece.empty())
        pieces.push_back(piece);
}
