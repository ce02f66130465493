// The settings routine of a side-note text.
#include "AddIn/KxAinNoteModify/rules/apply_note_settings.h"

#include "AddIn/KxAinNoteModify/rules/note_layout.h"
#include "AddIn/KxAinNoteModify/rules/note_list.h"

#include <cmath>
#include <cwchar>
#include <numbers>

namespace kxnotemodify {
namespace {

std::wstring Trimmed(const std::wstring& text)
{
    const std::size_t first = text.find_first_not_of(L" \t");
    if (first == std::wstring::npos)
        return {};
    return text.substr(first, text.find_last_not_of(L" \t") - first + 1);
}

double WithFullTurn(double angleRad)
{
    return angleRad < 0.0 ? angleRad + 2.0 * std::numbers::pi : angleRad;
}

}  // namespace

// Every early return comes before the first setter, so a text is either left alone or taken
// through all the steps. The steps are ordered: the drag or commit block at the end overwrites the
// place, and at a commit also the rotation, set earlier.
bool ApplyNoteSettings(const NoteSettings& palette, const std::wstring& paletteText,
                       const NoteApplyContext& context, int lineIndex, host::Text& text,
                       double packageRotationRad)
{
    std::wstring note = paletteText;
    if (lineIndex >= 0) {
        const std::vector<std::wstring> lines = SplitNoteLines(paletteText);
        if (static_cast<std::size_t>(lineIndex) >= lines.size())
            return false;
        note = lines[static_cast<std::size_t>(lineIndex)];
    }
    const bool package = palette.mode == kModePackage;
    const bool individual = palette.mode == kModeIndividual;
    // Package mode skips the trimming and the blank test because it never writes the string; the
    // text keeps its own.
    if (!package) {
        note = Trimmed(note);
        if (note.empty())
            return true;
    }
    // Checked even when the size and aspect boxes are off, so a palette size of 0 also stops a
    // change of colour alone.
    const auto height = NoteHeight(palette.size, context.drawingScale, context.refScaleY);
    if (!height || palette.aspect <= 0.0)
        return true;
    if (!package)
        (void)text.SetTextString(note);

    // A ticked box with a position that has no code changes nothing; it does not fall back to the
    // picked note's alignment.
    if (palette.checkBasePosition) {
        if (const auto code = BasePositionCode(palette.basePosition)) {
            const NoteAlignment alignment = *BasePositionAlignment(*code);
            (void)text.SetHorizontalMode(alignment.horizontal);
            (void)text.SetVerticalMode(alignment.vertical);
        }
    } else if (individual) {
        (void)text.SetHorizontalMode(context.noteHMode);
        (void)text.SetVerticalMode(context.noteVMode);
    }

    if (palette.checkColor)
        (void)text.SetColorIndex(std::wcstol(palette.colorIndexText.c_str(), nullptr, 10));
    else if (!context.inDatabase)
        (void)text.SetColorIndex(0);  // ByBlock

    double pitch = 0.0;
    if (palette.checkSize) {
        (void)text.SetHeight(*height);
        pitch = NoteLinePitch(*height);
    } else if (individual) {
        (void)text.SetHeight(context.noteHeight);
    }

    if (palette.checkAspect)
        (void)text.SetWidthFactor(palette.aspect);
    else if (individual)
        (void)text.SetWidthFactor(context.noteWidthFactor);

    // An angle text that NoteAngleDeg refuses counts as 0 degrees.
    const double angleRad = NoteAngleDeg(context.angleText).value_or(0) * std::numbers::pi / 180.0;
    // Package mode ends with this value: 30 degrees in a reference turned by 90 is stored as 300.
    // In the other modes it is the world angle for the preview, and the commit below replaces it
    // with one relative to the reference.
    if (palette.checkAngle)
        (void)text.SetRotationRad(package ? WithFullTurn(angleRad - packageRotationRad) : angleRad);
    else if (individual)
        (void)text.SetRotationRad(context.noteRotationRad + context.refRotationRad);

    const bool addition = palette.mode == kModeAddition;
    if (context.dragActive) {
        const host::Point3d origin{0.0, addition && lineIndex > 0 ? lineIndex * pitch : 0.0, 0.0};
        (void)text.SetPosition(origin);
        (void)text.SetAlignmentPoint(origin);
    } else if (individual || addition) {
        // After Enter only the position is kept; the rotation below is still written.
        if (!context.enterPressed) {
            const double dx =
                (context.acceptPoint.x - context.refPosition.x) / std::fabs(context.refScaleX);
            // The Y factor cannot be zero here, since NoteHeight has already refused it.
            const double dy =
                (context.acceptPoint.y - context.refPosition.y) / std::fabs(context.refScaleY);
            const double c = std::cos(-context.refRotationRad),
                         s = std::sin(-context.refRotationRad);
            // With the reference at (100, 100), both factors 2 and a turn of 90 degrees, an accept
            // point of (100, 120) gives dx 0 and dy 10, then (10, 0) in the block.
            host::Point3d p{dx * c - dy * s, dx * s + dy * c, 0.0};
            if (addition && lineIndex > 0)
                p.y += lineIndex * pitch;
            (void)text.SetPosition(p);
            (void)text.SetAlignmentPoint(p);
        }
        (void)text.SetRotationRad(WithFullTurn(
            palette.checkAngle ? angleRad - context.refRotationRad : context.noteRotationRad));
    }
    return true;
}

}  // namespace kxnotemodify
