// CSheetLink's writers and formatters: values, alignment, merging, border lines, number formats
// and column widths, and the border queries.
#include "sheetlink/sheet_link.h"

#include "sheetlink/book/entered_value.h"
#include "sheetlink/book/worksheet.h"
#include "sheetlink/border_codes.h"
#include "sheetlink/cell_names.h"
#include "sheetlink/detail/sheet_link_impl.h"

#include "host/base/format.h"
#include "host/base/result.h"

#include <cstdint>

namespace {

// Letters "C" and row 7 give "C7". The view is copied into a string first because a view need not
// end in a null character.
std::wstring WriteReference(std::wstring_view letters, int row)
{
    return host::Format(L"%s%d", std::wstring(letters), row);
}

}  // namespace

// Error 7 means no open sheet or an empty reference; 8 means that the reference could not be
// resolved or the sheet did not take the value. Recalculate runs only after a successful write.
bool CSheetLink::PutData(std::wstring_view reference, std::wstring_view text)
{
    return host::Guarded(false, [&] {
        if (!m_impl->worksheet || reference.empty()) {
            SetLastError(7);
            return false;
        }
        const auto area = m_impl->AreaOf(reference);
        // The area is tested first, so SetValue is not reached with an empty optional. The other
        // setters below rely on the same order.
        if (!area || !m_impl->LiveSheet()->SetValue(*area, sheetlink::book::EnteredValue(text))) {
            SetLastError(8);
            return false;
        }
        // The cells that depend on the new value show what it gives them, as in the application.
        m_impl->Recalculate(*area);
        return true;
    });
}

// The letters must be checked here: empty letters with row 5 would give the reference "5", which
// is not empty and so would pass the check in the other overload. The open sheet is left for that
// overload to test.
bool CSheetLink::PutData(std::wstring_view letters, int row, std::wstring_view text)
{
    if (letters.empty() || row < 0) {
        SetLastError(7);
        return false;
    }
    return PutData(WriteReference(letters, row), text);
}

// Writes the values to the right, one cell each: start "Y" with three values fills Y, Z and AA of
// the row. An empty list writes nothing and returns true.
bool CSheetLink::PutRowData(std::wstring_view startLetters, int row, const std::vector<std::wstring>* values)
{
    return host::Guarded(false, [&] {
        if (!m_impl->worksheet || startLetters.empty() || values == nullptr || row < 0) {
            SetLastError(7);
            return false;
        }
        std::wstring letters(startLetters);
        for (const auto& value : *values) {
            const auto area = m_impl->AreaOf(WriteReference(letters, row));
            if (!area || !m_impl->LiveSheet()->SetValue(*area, sheetlink::book::EnteredValue(value))) {
                SetLastError(8);
                return false;  // the cells before stay written
            }
            m_impl->Recalculate(*area);
            // Past ZZ the letters become "[A", which names no column, so a list that is too long
            // ends with error 8 at that value.
            MakeNextCell(letters);
        }
        return true;
    });
}

// Takes the same path as the text form, but the values go in as numbers and are not interpreted as
// entered text. Here too the cells written before a failure stay written.
bool CSheetLink::PutRowData(std::wstring_view startLetters, int row, std::vector<unsigned> values)
{
    return host::Guarded(false, [&] {
        if (!m_impl->worksheet || startLetters.empty() || row < 0) {
            SetLastError(7);
            return false;
        }
        std::wstring letters(startLetters);
        // 65535 is written as -1, 40000 as -25536 and 70000 as 4464. Only values up to 32767
        // arrive unchanged.
        for (const unsigned value : values) {
            // The low 16 bits as a signed 16-bit number, as the values have always been written.
            const auto number = static_cast<std::int16_t>(static_cast<std::uint16_t>(value & 0xFFFFu));
            const auto area = m_impl->AreaOf(WriteReference(letters, row));
            if (!area || !m_impl->LiveSheet()->SetValue(*area, sheetlink::book::CellValue::OfNumber(number))) {
                SetLastError(8);
                return false;
            }
            m_impl->Recalculate(*area);
            MakeNextCell(letters);
        }
        return true;
    });
}

// The index is translated before the sheet is touched, and one without a code counts as a bad
// argument, error 7. An empty reference is not checked here; it goes on to AreaOf, and a reference
// that gives no area ends in error 8.
bool CSheetLink::AlignmentHorizontal(std::wstring_view reference, int index)
{
    return host::Guarded(false, [&] {
        const auto code = sheetlink::HorizontalAlignmentCode(index);
        if (!m_impl->worksheet || !code) {
            SetLastError(7);
            return false;
        }
        const auto area = m_impl->AreaOf(reference);
        if (!area || !m_impl->LiveSheet()->SetHorizontalAlignment(*area, *code)) {
            SetLastError(8);
            return false;
        }
        return true;
    });
}

// Same steps as for the horizontal alignment, but the index is looked up by VerticalAlignmentCode,
// so the same number need not mean the same in both methods.
bool CSheetLink::AlignmentVertical(std::wstring_view reference, int index)
{
    return host::Guarded(false, [&] {
        const auto code = sheetlink::VerticalAlignmentCode(index);
        if (!m_impl->worksheet || !code) {
            SetLastError(7);
            return false;
        }
        const auto area = m_impl->AreaOf(reference);
        if (!area || !m_impl->LiveSheet()->SetVerticalAlignment(*area, *code)) {
            SetLastError(8);
            return false;
        }
        return true;
    });
}

// Merges the area from first to last and aligns the result. Both alignment indexes are translated
// up front, so a bad one gives error 7 before anything is merged.
bool CSheetLink::MergeCell(std::wstring_view first, std::wstring_view last, int horizontal, int vertical)
{
    return host::Guarded(false, [&] {
        const auto hCode = sheetlink::HorizontalAlignmentCode(horizontal);
        const auto vCode = sheetlink::VerticalAlignmentCode(vertical);
        if (!m_impl->worksheet || first.empty() || last.empty() || !hCode || !vCode) {
            SetLastError(7);
            return false;
        }
        const auto area = m_impl->AreaOf(first, last);
        auto* sheet = m_impl->LiveSheet();
        // The steps run from left to right and stop at the first failure. If an alignment is
        // refused, the call returns false with error 8 although the cells are already merged.
        if (!area || !sheet->Merge(*area) || !sheet->SetHorizontalAlignment(*area, *hCode) ||
            !sheet->SetVerticalAlignment(*area, *vCode)) {
            SetLastError(8);
            return false;
        }
        return true;
    });
}

// The style and the weight kind are looked up as a pair, so a combination without a line is
// refused with error 7 even if each number is valid elsewhere. `last` may be empty, which means
// that `first` alone names the area.
bool CSheetLink::SetCellBorder(std::wstring_view first, std::wstring_view last, int edge, int style, int weightKind)
{
    return host::Guarded(false, [&] {
        const auto edgeCode = sheetlink::EdgeCode(edge);
        const auto line = sheetlink::BorderLineFor(style, weightKind);
        if (!m_impl->worksheet || first.empty() || !edgeCode || !line) {
            SetLastError(7);
            return false;
        }
        // Only an empty `last` leads to the widening below. When both ends are given, the area is
        // used as spelled, even if they name the same cell of a merged area.
        auto area = last.empty() ? m_impl->AreaOf(first) : m_impl->AreaOf(first, last);
        // One cell of a merged area stands for the whole area.
        if (area && last.empty() && area->first == area->last)
            area = m_impl->LiveSheet()->MergeAreaOf(area->first);
        if (!area || !m_impl->LiveSheet()->SetEdge(*area, *edgeCode, *line)) {
            SetLastError(8);
            return false;
        }
        return true;
    });
}

// The format string is passed on without a check of its own, even when empty; if the sheet refuses
// it, the result is error 8, the same as for a bad reference.
bool CSheetLink::SetCellNumberFormat(std::wstring_view reference, std::wstring format)
{
    return host::Guarded(false, [&] {
        if (!m_impl->worksheet || reference.empty()) {
            SetLastError(7);
            return false;
        }
        const auto area = m_impl->AreaOf(reference);
        if (!area || !m_impl->LiveSheet()->SetNumberFormat(*area, format)) {
            SetLastError(8);
            return false;
        }
        return true;
    });
}

// Sets the width of whole columns, although the area is found through a cell.
bool CSheetLink::SetCellWidth(std::wstring_view letters, double width)
{
    return host::Guarded(false, [&] {
        if (!m_impl->worksheet || letters.empty()) {
            SetLastError(7);
            return false;
        }
        // Row 1 is added only to form a valid reference: "C" becomes "C1", and just the column
        // numbers of the area are used afterwards.
        const auto area = m_impl->AreaOf(host::Format(L"%s1", std::wstring(letters)));
        // The application takes widths of 0 to 255 characters.
        if (!area || !(width >= 0.0 && width <= 255.0)) {
            // The width test is a negated "inside the limits", so a NaN fails it too, while 0 and
            // 255 themselves pass. A width outside gives error 8, not the 7 of the other argument
            // checks.
            SetLastError(8);
            return false;
        }
        m_impl->LiveSheet()->SetColumnWidth(area->first.column, area->last.column, width);
        return true;
    });
}

// Returns one bit for each edge index from 0 to 7 that has a line: lines on indexes 0 and 3 give 1
// + 8 = 9. A result of 0 means no lines, and -1 means failure, so callers must not test the result
// as a plain truth value.
int CSheetLink::GetBorderStatus(std::wstring_view reference)
{
    return host::Guarded(-1, [&] {
        if (!m_impl->worksheet || reference.empty()) {
            SetLastError(7);
            return -1;
        }
        const auto area = m_impl->AreaOf(reference);
        if (!area) {
            SetLastError(8);
            return -1;
        }
        int mask = 0;
        // The result of EdgeCode is used without a test, so each index of this loop must have a
        // code. Check that before raising the limit.
        for (int index = 0; index < 8; ++index) {
            // An edge for which the sheet gives no line style leaves its bit clear, just like an
            // edge without a line.
            const auto lineStyle = m_impl->LiveSheet()->EdgeLineStyle(*area, *sheetlink::EdgeCode(index));
            if (lineStyle && *lineStyle != sheetlink::book::kLineNone)
                mask |= 1 << index;
        }
        return mask;
    });
}

// False can mean no line, a cell that does not answer for its merged area, or a failure. Of these
// only the failures set an error code here, 7 or 8.
bool CSheetLink::GetRightBorder(std::wstring_view reference)
{
    return host::Guarded(false, [&] {
        if (!m_impl->worksheet || reference.empty()) {
            SetLastError(7);
            return false;
        }
        const auto area = m_impl->AreaOf(reference);
        if (!area) {
            SetLastError(8);
            return false;
        }
        auto* sheet = m_impl->LiveSheet();
        // Two cases count as merged: a single cell inside a merged area, and a reference that
        // covers exactly one whole merged area.
        const bool merged = area->first == area->last ? sheet->IsMerged(area->first)
                                                      : sheet->MergeAreaOf(area->first) == *area;
        if (merged) {
            // Only the bottom-right cell of a merged area answers, spelled as the area's address
            // spells it.
            const std::wstring address = sheetlink::book::AddressOf(sheet->MergeAreaOf(area->first));
            // For an area spelled "B2:D5" the part after the colon is "D5", so "D5" goes on to the
            // line check, while "C3" and "B2:D5" itself return false. The comparison is by exact
            // text, so "d5" does not match either.
            const std::size_t colon = address.find(L':', 1);
            if (colon != std::wstring::npos && address.substr(colon + 1) != reference)
                return false;
        }
        // Asks about the area as the caller named it. For a merged area that is its bottom-right
        // cell, not the whole area.
        const auto lineStyle = sheet->EdgeLineStyle(*area, 10);
        return lineStyle && *lineStyle != sheetlink::book::kLineNone;
    });
}
