/*
 * Cuts text into fields in one pass, joining quoted pieces again as it goes, and trims only at the
 * end, so a space before an opening quote keeps it from starting a run.
 */
#include "AddIn/KxXrefCommands/layersets/field_split.h"

namespace kxxref {

namespace {

bool BeginsWithQuote(const std::wstring& piece)
{
    return !piece.empty() && piece.front() == L'"';
}

bool EndsWithQuote(const std::wstring& piece)
{
    return !piece.empty() && piece.back() == L'"';
}

}  // namespace

host::StringList SplitFields(std::wstring_view text, std::wstring_view separator)
{
    std::wstring untabbed(text);
    std::erase(untabbed, L'\t');
    if (separator.empty())
        return {host::Trim(untabbed)};

    host::StringList fields;
    bool quoted = false;
    // Empty pieces are kept so that later fields hold their positions.
    for (std::wstring& piece : host::Split(untabbed, separator, /*keepEmpty=*/true)) {
        if (quoted) {
            // Puts back the separator that Split took out: "a|b"|c gives "a|b" and c. A quote that
            // is never closed takes in the rest of the text.
            fields.back() += separator;
            fields.back() += piece;
            quoted = !EndsWithQuote(piece);
            continue;
        }
        // A lone quote both begins and ends with one, so it opens no run.
        quoted = BeginsWithQuote(piece) && !EndsWithQuote(piece);
        fields.push_back(std::move(piece));
    }
    for (std::wstring& field : fields)
        field = host::Trim(field);
    return fields;
}

}  // namespace kxxref
