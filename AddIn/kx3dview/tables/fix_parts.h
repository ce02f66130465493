// Part-kind tables: rules that map a plan part's attributes (its KX_ATTR map, attribute ID to
// value) to the 3D part definition that represents it. A rule line is
// "name|kind|key|value[|key|value...]", e.g. "直管/chokkan_01.kxx||SBNM|SGP".
#pragma once

#include "host/base/paths.h"
#include "host/base/text.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace kx3d {

// A part's attributes: ID -> value.
using AttributeMap = std::map<std::wstring, std::wstring, std::less<>>;

class CfixParts {
public:
    // One condition: the part's attribute key equals value; with default "implied" a part
    // without the attribute counts as matching too.
    struct Cattrval {
        std::wstring key;
        std::wstring value;
        std::wstring def;
    };
    // One rule, in file order.
    struct ConeParts {
        std::wstring name;  // the 3D part definition (below the 3D parts folder)
        std::wstring kind;  // "pipe" for straight runs; may be empty
        std::vector<Cattrval> conditions;
    };

    // Parses the line and appends its rule; false, nothing added, for a refused line (fewer than
    // four fields or an odd count, an empty name, a pair with an empty value or a key that is no attribute ID
    // (upper-case letters and digits), a name that leads out of the 3D parts folder: a ".."
    // step, an absolute or a drive path).
    bool addLine(std::wstring_view line);
    // Appends a rule per line of the file (CP932 or UTF-8); false at the first refused line
    // (the rules before it stay), when the file cannot be read or when it holds no line. A line
    // the file repeats adds its rule once.
    // problem, when given, then names the file and the line ("pipe.csv:3: ...").
    bool load(const host::PathArg& path, std::wstring* problem = nullptr);

    // The first rule all of whose conditions hold for the part; null when none.
    const ConeParts* match(const AttributeMap& part) const;
    // The matching rule's name or kind; null when no rule matches.
    const std::wstring* matchName(const AttributeMap& part) const;
    const std::wstring* matchKind(const AttributeMap& part) const;
    bool matches(const AttributeMap& part) const { return match(part) != nullptr; }

    const std::vector<ConeParts>& rules() const { return m_rules; }
    void clear() { m_rules.clear(); }

private:
    std::vector<ConeParts> m_rules;
};

// The trimmed, non-empty lines of a list file, appended to out; a file that cannot be read adds
// nothing.
void ReadListFile(const host::PathArg& path, host::StringList& out);

}  // namespace kx3d
