#include "AddIn/KXDrag3D/app/palette_bindings.h"

#include "AddIn/KXDrag3D/app/module_bindings.h"
#include "AddIn/shared/main_plugin_binder.h"

#include "host/base/modules.h"

namespace kxdrag3d {
namespace {

using PartsFn = int (*)(const host::Window*, host::ObjectIdList*) noexcept;
using TextFn = int (*)(const host::Window*, int, std::wstring*) noexcept;
using NumberFn = int (*)(const host::Window*, int, double*) noexcept;
using SetNumberFn = int (*)(const host::Window*, int, double) noexcept;
using RemovePartFn = int (*)(const host::Window*, host::ObjectId) noexcept;

// The exporter's text and read-only number fields.
constexpr int kShapeText = 0;
constexpr int kSizeText = 1;
constexpr int kSecondText = 2;
constexpr int kConnectShapeText = 3;
constexpr int kHeightListId = 15;
constexpr int kContinuesFromPrevious = 16;
constexpr int kPlacementPending = 17;
constexpr int kDrawingState = 19;
constexpr int kCursorStart = 20;
constexpr int kZeroHeight = 21;

double NumberOf(NumberFn get, const host::Window* owner, int field)
{
    double value = 0.0;
    return get(owner, field, &value) == 1 ? value : 0.0;
}

// Only a palette that keeps the field answers it.
std::optional<double> AnsweredNumberOf(NumberFn get, const host::Window* owner, int field)
{
    double value = 0.0;
    return get(owner, field, &value) == 1 ? std::optional<double>(value) : std::nullopt;
}

std::wstring TextOf(TextFn get, const host::Window* owner, int field)
{
    std::wstring text;
    return get(owner, field, &text) == 1 ? text : std::wstring{};
}

}  // namespace

PaletteRefs ReadPalette(const host::Window* owner)
{
    PaletteRefs refs;
    const auto parts = kxaddin::MainExportAs<PartsFn>(L"KxDragPalette_Parts");
    const auto text = kxaddin::MainExportAs<TextFn>(L"KxDragPalette_Text");
    const auto number = kxaddin::MainExportAs<NumberFn>(L"KxDragPalette_Number");
    if (owner == nullptr || parts == nullptr || text == nullptr || number == nullptr ||
        parts(owner, &refs.parts) != 1)
        return PaletteRefs{};
    refs.bound = true;
    refs.shape = TextOf(text, owner, kShapeText);
    refs.size = TextOf(text, owner, kSizeText);
    refs.second = TextOf(text, owner, kSecondText);
    refs.connectShape = TextOf(text, owner, kConnectShapeText);
    refs.riseAngle = NumberOf(number, owner, static_cast<int>(PaletteField::RiseAngle));
    refs.riseAxis = {NumberOf(number, owner, static_cast<int>(PaletteField::RiseAxisX)),
                     NumberOf(number, owner, static_cast<int>(PaletteField::RiseAxisY)),
                     NumberOf(number, owner, static_cast<int>(PaletteField::RiseAxisZ))};
    refs.height = NumberOf(number, owner, static_cast<int>(PaletteField::Height));
    refs.heightListId = static_cast<int>(NumberOf(number, owner, kHeightListId));
    refs.continuesFromPrevious = NumberOf(number, owner, kContinuesFromPrevious) != 0.0;
    refs.placementPending = NumberOf(number, owner, kPlacementPending) != 0.0;
    refs.drawingState = static_cast<int>(NumberOf(number, owner, kDrawingState));
    refs.cursorStart = NumberOf(number, owner, kCursorStart) != 0.0;
    refs.zeroHeight = NumberOf(number, owner, kZeroHeight) != 0.0;
    if (const auto style =
            AnsweredNumberOf(number, owner, static_cast<int>(PaletteField::RiserStyle)))
        refs.riserStyle = static_cast<int>(*style);
    return refs;
}

bool SetPaletteNumber(const host::Window* owner, PaletteField field, double value)
{
    const auto set = kxaddin::MainExportAs<SetNumberFn>(L"KxDragPalette_SetNumber");
    return owner != nullptr && set != nullptr && set(owner, static_cast<int>(field), value) == 1;
}

bool RemovePalettePart(const host::Window* owner, host::ObjectId part)
{
    const auto remove = kxaddin::MainExportAs<RemovePartFn>(L"KxDragPalette_RemovePart");
    return owner != nullptr && remove != nullptr && remove(owner, part) == 1;
}

}  // namespace kxdrag3d
