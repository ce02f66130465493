// The style of one grid cell: every field is optional, so a style applied to a cell or a range
// changes only what it names and leaves the rest as it was.
#pragma once

#include "host/export.h"
#include "host/ui/painting.h"

#include <optional>
#include <string>

namespace host::grid {

// The control a cell edits with when none is named: a plain text field.
constexpr int kDefaultCellControl = 0;

// Which equal neighbours a cell merges with (the grid's merge mode must be on as well).
namespace merge {
constexpr unsigned kNone = 0x0, kHorizontal = 0x1, kVertical = 0x2;
}

// How the text sits in its cell.
enum class CellAlign { Left, Centre, Right };

struct CellStyle {
    std::optional<std::wstring> value;
    std::optional<int> control;            // a control registered with the grid, or kDefault…
    std::optional<std::wstring> choiceList;  // the choices of a list control, one text
    std::optional<bool> enabled;
    std::optional<Rgb> interior;
    std::optional<int> fontWeight;       // kFontWeightNormal, kFontWeightBold
    std::optional<int> fontOrientation;  // tenths of a degree, counter-clockwise
    std::optional<CellAlign> horizontal;
    std::optional<bool> verticalCentre;
    std::optional<unsigned> mergeCells;  // merge:: flags

    // Takes over every field other names.
    HOST_API void ChangeBy(const CellStyle& other);
    friend bool operator==(const CellStyle&, const CellStyle&) = default;
};

// What a cell shows when its style names nothing: empty text, the default control, enabled,
// white, normal weight, upright, left and vertically centred, no merging.
struct ResolvedCellStyle {
    std::wstring value;
    int control = kDefaultCellControl;
    std::wstring choiceList;
    bool enabled = true;
    Rgb interior{255, 255, 255};
    int fontWeight = kFontWeightNormal;
    int fontOrientation = 0;
    CellAlign horizontal = CellAlign::Left;
    bool verticalCentre = true;
    unsigned mergeCells = merge::kNone;
};

HOST_API ResolvedCellStyle Resolve(const CellStyle& style);

}  // namespace host::grid
