/*
 * Splits the decoded text at line feeds, collects names in a local list and hands them over at the
 * very end, so a refusal halfway leaves the caller's list as it was.
 */
#include "AddIn/KxXrefCommands/groupedit/group_layer_file.h"

#include "AddIn/KxXrefCommands/layersets/field_split.h"
#include "AddIn/KxXrefCommands/layersets/layer_rows.h"

#include "host/base/encoding.h"

namespace kxxref {

bool ReadGroupLayerFile(const host::PathArg& path, host::StringList& names)
{
    auto decoded = host::ReadTextFile(path);
    if (!decoded)
        return false;
    host::StringList read;
    bool signed_ = false;
    for (std::wstring line : host::Split(decoded->text, L"\n")) {
        // Splitting at the line feed leaves the carriage return of a CRLF line, which would make
        // the signature comparison fail.
        if (!line.empty() && line.back() == L'\r')
            line.pop_back();
        if (line.empty() || line.front() == L'#')
            continue;
        if (!signed_) {
            if (line != kGroupLayerSignature)
                return false;
            signed_ = true;
            continue;
        }
        const host::StringList fields = SplitFields(line, kRowSeparator);
        if (!fields.empty() && !fields.front().empty())
            read.push_back(fields.front());
    }
    // Reached without a signature when the text holds nothing but empty and "#" lines.
    if (!signed_)
        return false;
    names = std::move(read);
    return true;
}

}  // namespace kxxref
