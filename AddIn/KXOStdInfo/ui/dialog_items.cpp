/*
 * Builds dialog rows from a position and size, with short forms for group boxes and labels that
 * fill in the window class and style.
 */
#include "AddIn/KXOStdInfo/ui/dialog_items.h"

#include "AddIn/shared/dialog_item_at.h"

#include "host/ui/button.h"
#include "host/ui/label.h"

namespace kxostd {

namespace {
// Shared by all group boxes and labels, so none of them can be looked up by its id.
constexpr int kStaticId = -1;
}  // namespace

host::DialogItem Item(int id, const wchar_t* className, const wchar_t* text, int x, int y,
                      int width, int height, unsigned style)
{
    return kxaddin::DialogItemAt(id, className, text, x, y, width, height, style);
}

host::DialogItem GroupBox(const wchar_t* text, int x, int y, int width, int height)
{
    return Item(kStaticId, L"Button", text, x, y, width, height, host::style::kButtonGroupBox);
}

host::DialogItem Label(const wchar_t* text, int x, int y, int width, int height)
{
    return Item(kStaticId, L"Static", text, x, y, width, height, host::style::kLabelLeft);
}

}  // namespace kxostd
