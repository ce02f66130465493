// Layering of cell styles: later styles win field by field.
#include "host/ui/grid/cell_style.h"

namespace host::grid {

namespace {
// Merges optional style fields one at a time, in two steps. CellStyle::ChangeBy lays one style
// over another through TakeIfSet, so a field the later style leaves unset keeps its earlier value.
// Resolve then turns the merged style into plain values. Layering has to come before resolving,
// because a ResolvedCellStyle no longer tells a named field from a default.
template <class T>
void TakeIfSet(std::optional<T>& mine, const std::optional<T>& theirs)
{
    if (theirs)
        mine = theirs;
}
}  // namespace

// A field added to CellStyle needs its line here and in Resolve, or it is dropped silently.
void CellStyle::ChangeBy(const CellStyle& other)
{
    TakeIfSet(value, other.value);
    TakeIfSet(control, other.control);
    TakeIfSet(choiceList, other.choiceList);
    TakeIfSet(enabled, other.enabled);
    TakeIfSet(interior, other.interior);
    TakeIfSet(fontWeight, other.fontWeight);
    TakeIfSet(fontOrientation, other.fontOrientation);
    TakeIfSet(horizontal, other.horizontal);
    TakeIfSet(verticalCentre, other.verticalCentre);
    TakeIfSet(mergeCells, other.mergeCells);
}

ResolvedCellStyle Resolve(const CellStyle& style)
{
    ResolvedCellStyle r;
    // r starts out with the defaults, so an unset field falls back to its own.
    r.value = style.value.value_or(r.value);
    r.control = style.control.value_or(r.control);
    r.choiceList = style.choiceList.value_or(r.choiceList);
    r.enabled = style.enabled.value_or(r.enabled);
    r.interior = style.interior.value_or(r.interior);
    r.fontWeight = style.fontWeight.value_or(r.fontWeight);
    r.fontOrientation = style.fontOrientation.value_or(r.fontOrientation);
    r.horizontal = style.horizontal.value_or(r.horizontal);
    r.verticalCentre = style.verticalCentre.value_or(r.verticalCentre);
    r.mergeCells = style.mergeCells.value_or(r.mergeCells);
    return r;
}

}  // namespace host::grid
