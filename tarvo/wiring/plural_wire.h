// KX_PLURAL (複数配線): up to ten lines of text attached to a program object as its KX_PLURAL
// record, edited in the dialog CPluralWire (template 7000) on the first object of each selection
// until the user ends the selection. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/ui/dialog.h"

#include <array>
#include <string>
#include <string_view>

namespace tarvo::wiring {

inline constexpr wchar_t kPluralApp[] = L"KX_PLURAL";
inline constexpr int kPluralLineCount = 10;
using PluralLines = std::array<std::wstring, kPluralLineCount>;

// Template 7000 "複数配線": ten line edits 7001 to 7010, OK and Cancel.
host::DialogTemplate PluralWireTemplate();
// The record's one element: every non-empty line followed by "|", in line order ("A|B|" for
// lines 2 and 5 holding A and B); empty when all lines are.
std::wstring JoinPluralLines(const PluralLines& lines);
// The lines of a stored element: its first ten "|" fields, in order; the rest are dropped.
PluralLines SplitPluralRecord(std::wstring_view element);
// Whether some line holds "|", which the record cannot keep apart from its separators.
bool HasSeparatorInLines(const PluralLines& lines);

// One pass of the command: 0 asks for the next selection, any other value ends the command.
int EditPluralWiring();
// KX_PLURAL.
void PluralWiringCommand();

}  // namespace tarvo::wiring

class CPluralWire : public host::Dialog {
public:
    explicit CPluralWire(host::Window* parent = nullptr);
    ~CPluralWire() override;

    void ExchangeData(host::DataExchange& exchange) override;
    // The object's KX_PLURAL record into the lines (all empty without one).
    void LoadPluralLines(host::ObjectId object);
    // The lines as the object's KX_PLURAL record: 0 written, 1 when the object cannot be opened.
    int StorePluralLines(host::ObjectId object) const;

    tarvo::wiring::PluralLines m_lines;  // lines 1 to 10 (m_strLine1 ... m_strLine10)
};
