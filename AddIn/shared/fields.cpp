#include "AddIn/shared/fields.h"

#include <algorithm>

namespace kxaddin {

namespace {

bool BeginsWithQuote(std::wstring_view piece)
{
    return !piece.empty() && piece.front() == L'"';
}

bool EndsWithQuote(std::wstring_view piece)
{
    return !piece.empty() && piece.back() == L'"';
}

}  // namespace

int SplitFields(std::wstring_view text, std::wstring_view separator, host::StringList& fields)
{
    fields.clear();
    std::wstring clean(text);
    clean.erase(std::remove(clean.begin(), clean.end(), L'\t'), clean.end());
    if (separator.empty()) {
        fields.push_back(host::Trim(clean));
        return 1;
    }
    bool inRun = false;
    for (const std::wstring& piece : host::Split(clean, separator, true)) {
        if (inRun) {
            fields.back().append(separator).append(piece);
            inRun = !EndsWithQuote(piece);
            continue;
        }
        fields.push_back(piece);
        // A lone quote both begins and ends with one, so it opens no run.
        inRun = BeginsWithQuote(piece) && !EndsWithQuote(piece);
    }
    for (std::wstring& field : fields)
        field = host::Trim(field);
    return static_cast<int>(fields.size());
}

std::wstring JoinFields(const host::StringList& fields, std::wstring_view separator)
{
    // The separator goes before every field but the first, so a leading empty field survives.
    std::wstring joined;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            joined.append(separator);
        joined.append(fields[i]);
    }
    return joined;
}

}  // namespace kxaddin
