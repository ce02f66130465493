/*
 * Answers the drawing commands from the current sheet of the book, looked up again on each call,
 * so a change of pattern shows at the next question.
 */
#include "AddIn/OWireBundle/commands/editor_state.h"

#include "AddIn/OWireBundle/editor/row_queries.h"

namespace owirebundle {

int PatternEditorState::Place() const
{
    const PatternSheet* sheet = book.Current();
    return sheet != nullptr ? sheet->pipeSel : 0;
}

std::wstring PatternEditorState::WorkName(const std::wstring& code) const
{
    return wirebundle::WorkNameOfCode(code, trunkItems, generalItems);
}

bool PatternEditorState::TrunkList() const
{
    const PatternSheet* sheet = book.Current();
    return sheet == nullptr || sheet->trunk;
}

std::optional<std::vector<host::StringList>> PatternEditorState::ListRecords() const
{
    const PatternSheet* sheet = book.Current();
    if (sheet == nullptr)
        return std::nullopt;
    std::vector<host::StringList> rows = ListRows(*sheet);
    // A sheet without rows answers like a missing sheet, so callers need one check only.
    if (rows.empty())
        return std::nullopt;
    return rows;
}

}  // namespace owirebundle
