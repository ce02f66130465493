// The line table and its bound.
#include "AddIn/KXRVMNFFILE/records/nf_line_table.h"

#include "AddIn/KXRVMNFFILE/services/nf_strings.h"

#include "host/base/format.h"
#include "host/ui/dialogs.h"

namespace kxrvmnf {

// Keeps ordered lists of element indices, each addressed by the number OpenLine returned for it.
// Lines are only added at the end, so a line's number holds until Clear; the other methods check
// it and refuse one that is not open.
int NfLineTable::OpenLine()
{
    if (LineCount() >= kMaxLines) {
        (void)host::ShowMessageBox({}, host::Format(Text(text_id::kTooManyLines), kMaxLines), L"",
                                   host::MessageBoxButtons::Ok, host::MessageBoxIcon::Warning);
        return kTooManyLines;
    }
    m_lines.emplace_back();
    return LineCount() - 1;
}

bool NfLineTable::Append(int line, int elementIndex)
{
    if (line < 0 || line >= LineCount())
        return false;
    m_lines[static_cast<std::size_t>(line)].push_back(elementIndex);
    return true;
}

bool NfLineTable::Insert(int line, int position, int elementIndex)
{
    if (line < 0 || line >= LineCount())
        return false;
    std::vector<int>& members = m_lines[static_cast<std::size_t>(line)];
    if (position < 0 || position > static_cast<int>(members.size()))
        return false;
    members.insert(members.begin() + position, elementIndex);
    return true;
}

const std::vector<int>& NfLineTable::Line(int line) const
{
    // Shared empty list, so that a reference can be returned for a bad index too.
    static const std::vector<int> kNoLine;
    if (line < 0 || line >= LineCount())
        return kNoLine;
    return m_lines[static_cast<std::size_t>(line)];
}

}  // namespace kxrvmnf
