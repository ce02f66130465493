// The layout rules of a side note.
#include "AddIn/KxAinNoteModify/rules/note_layout.h"

#include <cmath>
#include <cwchar>
#include <numbers>

namespace kxnotemodify {

// The division cancels the reference's own scaling: 2.5 at drawing scale 100 and Y factor -2 gives
// 125, shown as 250.
std::optional<double> NoteHeight(double sizeMm, double drawingScale, double refScaleY)
{
    if (sizeMm <= 0.0 || drawingScale <= 0.0 || std::fabs(refScaleY) <= 0.0)
        return std::nullopt;
    return sizeMm * drawingScale / std::fabs(refScaleY);
}

double NoteLinePitch(double height)
{
    return 1.25 * height;
}

std::optional<int> NoteAngleDeg(const std::wstring& angleText)
{
    if (angleText.empty())
        return std::nullopt;
    wchar_t* end = nullptr;
    const double degrees = std::wcstod(angleText.c_str(), &end);
    // wcstod stops right after the number, so trailing blanks are stepped over here: "45 " is
    // accepted, while "45x" is refused by the next test.
    while (end != nullptr && (*end == L' ' || *end == L'\t'))
        ++end;
    // The limit of 1e6 keeps the later cast to int within range, and isfinite refuses "inf" and
    // "nan".
    if (end == angleText.c_str() || (end != nullptr && *end != L'\0') || !std::isfinite(degrees) ||
        std::fabs(degrees) > 1e6)
        return std::nullopt;
    // Dropping the fraction rounds towards zero, so -10.7 + 0.5 gives -10, as the palette has
    // always read it.
    int whole = static_cast<int>(std::trunc(degrees + 0.5));
    // One subtraction only: 360 becomes 0 but 725 becomes 365. Negative angles pass through
    // unchanged.
    if (whole >= 360)
        whole -= 360;
    return whole;
}

double CommittedNoteRotationRad(double worldAngleRad, double refRotationRad)
{
    double rotation = worldAngleRad - refRotationRad;
    if (rotation < 0.0)
        rotation += 2.0 * std::numbers::pi;
    return rotation;
}

std::optional<NoteAlignment> BasePositionAlignment(int code)
{
    if (code < 1 || code > 9)
        return std::nullopt;
    static constexpr host::TextHorzMode kColumns[] = {
        host::TextHorzMode::Left, host::TextHorzMode::Center, host::TextHorzMode::Right};
    static constexpr host::TextVertMode kRows[] = {
        host::TextVertMode::Top, host::TextVertMode::Middle, host::TextVertMode::Base};
    // Codes run along the rows, so 6 gives column 5 % 3 = 2 (Right) and row 5 / 3 = 1 (Middle).
    return NoteAlignment{kColumns[(code - 1) % 3], kRows[(code - 1) / 3]};
}

}  // namespace kxnotemodify
