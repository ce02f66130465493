// The line table of one export run: up to 3002 lines, each an ordered list of element indices
// (positions in the element list).
#pragma once

#include <vector>

namespace kxrvmnf {

class NfLineTable {
public:
    static constexpr int kMaxLines = 3002;
    // The result of a line the table has no room for.
    static constexpr int kTooManyLines = -14;

    // Opens a new empty line and gives its index; kTooManyLines, with message 131 naming the
    // limit, when all 3002 lines are in use (the table is unchanged then).
    int OpenLine();
    // Appends the element index to the line; false for a line that is not open.
    bool Append(int line, int elementIndex);
    // Inserts the element index before position (the end when position is the line's size);
    // false for a line that is not open or a position outside it.
    bool Insert(int line, int position, int elementIndex);
    int LineCount() const { return static_cast<int>(m_lines.size()); }
    // The element indices of the line; empty for a line that is not open.
    const std::vector<int>& Line(int line) const;
    void Clear() { m_lines.clear(); }

private:
    std::vector<std::vector<int>> m_lines;
};

}  // namespace kxrvmnf
