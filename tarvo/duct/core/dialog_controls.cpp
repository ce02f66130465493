// The palette's control helpers.
#include "tarvo/duct/core/dialog_controls.h"

#include "kxcomn/data/combo_box_numbers.h"

#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/controls.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

namespace tarvo::duct::controls {
namespace {

// The index is widened as a signed value first, so -1 reaches the list as -1 at full parameter
// width. The text is passed by pointer, which is why the message is sent and not posted: the
// string has to live until the list has handled it.
host::LResult SendText(host::WindowHandle list, host::MessageId id, int index,
                       const std::wstring& text)
{
    return host::Send(list, id, static_cast<host::WParam>(static_cast<host::LParam>(index)),
                      host::LParamFromPointer(text.c_str()));
}

// Runs work on the list as a combo box object: the one bound to it, else one bound for the call.
template <class Work>
auto WithComboBox(host::WindowHandle list, Work work)
{
    // An object already bound to the list is used directly, so the list is not bound a second
    // time.
    if (auto* bound = dynamic_cast<host::ComboBox*>(host::Window::FromHandle(list)))
        return work(*bound);
    host::ComboBox box;
    box.Bind(list);
    // The result is taken while the box is still bound and handed back after the release, so work
    // has to return a value; a void one would not compile.
    auto result = work(box);
    box.Unbind();
    return result;
}

}  // namespace

int Selection(host::WindowHandle list)
{
    // A missing list reads as -1, the same as a list with nothing selected.
    return list.Exists() ? static_cast<int>(host::Send(list, host::msg::kComboGetCurSel)) : -1;
}

int Count(host::WindowHandle list)
{
    return list.Exists() ? static_cast<int>(host::Send(list, host::msg::kComboGetCount)) : 0;
}

std::wstring ItemText(host::WindowHandle list, int index)
{
    // The range test also takes in the -1 of Selection, which is how SelectedText gives an empty
    // string when nothing is selected.
    if (!list.Exists() || index < 0 || index >= Count(list))
        return {};
    return WithComboBox(list, [&](host::ComboBox& box) { return box.ItemText(index); });
}

std::wstring SelectedText(host::WindowHandle list)
{
    return ItemText(list, Selection(list));
}

int FindPrefix(host::WindowHandle list, const std::wstring& text)
{
    if (!list.Exists())
        return -1;
    // A start of -1 makes the search begin at the first row. The match is on the beginning of a
    // row and ignores case.
    const auto found = SendText(list, host::msg::kComboFindString, -1, text);
    return found == host::kControlError ? -1 : static_cast<int>(found);
}

int FindExact(host::WindowHandle list, const std::wstring& text)
{
    if (!list.Exists())
        return -1;
    // The list's own exact search ignores case, so each hit is compared again with case. Looking
    // for "ABC" in rows "abc" and "ABC", row 0 is refused and row 1 returned. Looking for "Abc",
    // rows 0 and 1 are both refused, the search wraps to row 0, and that ends it with -1.
    int after = -1;
    for (;;) {
        const auto found = SendText(list, host::msg::kComboFindStringExact, after, text);
        // The search goes round to the top; coming back to a row already seen ends it.
        if (found == host::kControlError || static_cast<int>(found) <= after)
            return -1;
        if (ItemText(list, static_cast<int>(found)) == text)
            return static_cast<int>(found);
        after = static_cast<int>(found);
    }
}

void Select(host::WindowHandle list, int index)
{
    // An index of -1 clears the selection. The list sends no change notice for a selection set
    // this way; AnnounceSelection does that.
    if (list.Exists())
        (void)host::Send(list, host::msg::kComboSetCurSel,
                         static_cast<host::WParam>(static_cast<host::LParam>(index)));
}

void Reset(host::WindowHandle list)
{
    if (list.Exists())
        (void)host::Send(list, host::msg::kComboResetContent);
}

int Add(host::WindowHandle list, const std::wstring& text)
{
    // The 0 is a filler, as adding takes no index. In a sorted list the returned row need not be
    // the last one.
    return list.Exists() ? static_cast<int>(SendText(list, host::msg::kComboAddString, 0, text))
                         : -1;
}

int Insert(host::WindowHandle list, int index, const std::wstring& text)
{
    // An index of -1 puts the text at the end, and a sorted list is not sorted again after an
    // insert.
    return list.Exists()
               ? static_cast<int>(SendText(list, host::msg::kComboInsertString, index, text))
               : -1;
}

void Enable(host::WindowHandle control, bool enable)
{
    if (control.Exists())
        (void)control.Enable(enable);
}

void Show(host::WindowHandle control, bool show)
{
    if (control.Exists())
        (void)control.Show(show ? host::ShowCommand::Show : host::ShowCommand::Hide);
}

bool IsChecked(host::WindowHandle box)
{
    // Only the checked state counts; the third state of a three-state box reads as not checked,
    // and so does a missing box.
    return box.Exists() && host::Send(box, host::msg::kButtonGetCheck) == host::kChecked;
}

void SetCheck(host::WindowHandle box, bool checked)
{
    if (box.Exists())
        (void)host::Send(box, host::msg::kButtonSetCheck,
                         static_cast<host::WParam>(checked ? host::kChecked : host::kUnchecked));
}

int AddNumber(host::WindowHandle list, const std::wstring& text, int formatMode)
{
    if (!list.Exists())
        return -1;
    // The number helper takes a combo box object and not a handle, hence the detour through
    // WithComboBox.
    return WithComboBox(list, [&](host::ComboBox& box) {
        return KxComn_ComboBoxAdd(&box, text.c_str(), formatMode);
    });
}

void AnnounceSelection(host::WindowHandle dialog, int listId, host::WindowHandle list, bool queued)
{
    // Builds the command message a combo box sends its parent when the user picks a row: id and
    // notice in one parameter, the list's handle in the other.
    const host::WParam change = host::MakeWParam(listId, host::notify::kComboSelChange);
    // Queued, the dialog handles the change later from its message loop; sent, its handler has
    // finished before this returns, so the caller must expect changed controls at once.
    if (queued)
        (void)host::Post(dialog, host::msg::kCommand, change, list.AsLParam());
    else
        (void)host::Send(dialog, host::msg::kCommand, change, list.AsLParam());
}

}  // namespace tarvo::duct::controls

std::wstring DuctCore_GetComboSel(host::WindowHandle window, int id)
{
    // Goes by the control id in the given window; a control that does not exist or has no
    // selection gives an empty string.
    return tarvo::duct::controls::SelectedText(window.Child(id));
}
