// What a run that leaves parts out tells the user: how many and why, each reason with the first
// parts it struck named by handle and part name, and a failed command, so that a script stops
// there. The take-offs and the exports share it.
#pragma once

#include "kxcomn/export.h"

#include "host/db/ids.h"

#include <cstddef>
#include <string>
#include <vector>

namespace kxcomn {

// How many parts a message names before it counts the rest.
inline constexpr std::size_t kNamedParts = 3;

// A part as the messages name it: its handle and its part name ("2E8 RBL-15"); the handle alone
// for an entity that is no part, "-" for an id that names nothing.
KXCOMN_API std::wstring PartLabel(host::ObjectId part);

// "20 個（2E8 RBL-15、4FB RBL-34、51F RTM-40 ほか 17 個）": the count and the first labels.
KXCOMN_API std::wstring CountAndFirstLabels(int count, const std::vector<std::wstring>& labels);
// The same for a list of parts: its size and the labels of its first kNamedParts.
KXCOMN_API std::wstring CountAndFirstParts(const host::ObjectIdList& parts);

// The parts of one run left out, by reason in the order the reasons were first met.
class KXCOMN_API LeftOutParts {
public:
    // Counts the part under reason (a text of the run's own, e.g. its log line).
    void Add(host::ObjectId part, const std::wstring& reason);
    int Count() const { return m_count; }
    bool Empty() const { return m_count == 0; }
    // heading (a format whose one %d takes the count), then a line per reason:
    // "・<reason>: <count and first labels>".
    std::wstring Describe(const wchar_t* heading) const;

private:
    struct Reason {
        std::wstring text;
        int count = 0;
        std::vector<std::wstring> labels;  // of its first kNamedParts parts
    };
    std::vector<Reason> m_reasons;
    int m_count = 0;
};

// Prints text on the command line and fails the running command with its first line as the
// problem, so that a script ends there and hostcad exits non-zero; at the command prompt (a
// palette's button) the step of the window action fails.
KXCOMN_API void FailRunWith(const std::wstring& text);

}  // namespace kxcomn
