/*
 * Flips the vertical text position of chosen dimensions by overriding DIMTAD on the entity itself,
 * so the dimension style is not edited.
 */
#include "AddIn/KXIsoPipe/dims/dim_text_position.h"

#include "host/db/coded_value.h"
#include "host/db/entities/dimension.h"
#include "host/db/open.h"
#include "host/editor/selection.h"

namespace kxisopipe {

namespace {

constexpr std::int16_t kTextAbove = 1;
constexpr std::int16_t kTextBelow = 4;

}  // namespace

bool ToggleDimTextPosition(host::ObjectId dimension)
{
    auto dim = host::OpenForWrite<host::Dimension>(dimension);
    if (!dim)
        return false;
    const std::optional<host::Value> now = dim->DimVar(L"DIMTAD");
    // A value that is missing or no integer reads as 0 and so counts as not below.
    const bool below = now && host::IntOf(*now).value_or(0) == kTextBelow;
    if (dim->SetDimVar(L"DIMTAD", host::Value(below ? kTextAbove : kTextBelow)) !=
        host::Status::Ok)
        return false;
    (void)dim->RecomputeBlock();
    // The recompute comes after the override so that the dimension's graphics are built with the
    // new position.
    return true;
}

void DimTextPositionCommand()
{
    static const host::CodedList filter{{0, std::wstring(L"DIMENSION")}};
    host::SelectionSetName chosen{};
    if (host::SelectionGet(L"", nullptr, nullptr, &filter, chosen, nullptr) !=
        host::Status::Normal)
        return;
    // Dimensions that cannot be changed are passed over.
    for (host::ObjectId id : host::SelectionSet(chosen).Ids())
        (void)ToggleDimTextPosition(id);
}

}  // namespace kxisopipe
