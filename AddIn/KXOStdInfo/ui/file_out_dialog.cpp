/*
 * Lets the user choose the kind, separator and class of a take-off output file. OnInit loads the
 * last choice, or defaults, into m_choice and shows it; OnMessage keeps m_choice in step with
 * clicks and list changes; OnAccept saves it. The controls only mirror m_choice, which matters
 * because the two sets of options form one radio group and clear each other's marks.
 */
#include "AddIn/KXOStdInfo/ui/file_out_dialog.h"

#include "AddIn/KXOStdInfo/ui/dialog_items.h"

#include "host/base/text.h"
#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/messages.h"

#include <array>

namespace kxostd {

// Item order is also the tab order, and the kGroup style on the first option opens the group that
// the other options join.
host::DialogTemplate FileOutDialogTemplate()
{
    using namespace host::style;
    namespace ids = fileout_ids;
    host::DialogTemplate t{.id = ids::kResource,
                           .caption = L"ﾌｧｲﾙ出力",
                           .fontFace = L"ＭＳ Ｐゴシック",
                           .fontPt = 9,
                           .style = kPopup | kCaption | kSysMenu,
                           .rectDlu = {0, 0, 187, 109}};
    const unsigned radio = kButtonAutoRadio | kTabStop;
    // The six options are one group, so the dialog marks the other set again after a click.
    t.items = {
        Item(host::kIdOk, L"Button", L"出力", 20, 88, 50, 14, kButtonDefaultPush | kTabStop),
        Item(host::kIdCancel, L"Button", L"ｷｬﾝｾﾙ", 110, 88, 50, 14, kButtonPush | kTabStop),
        Item(ids::kKindTakeoff, L"Button", L"拾い", 10, 17, 29, 10, radio | kGroup),
        Item(ids::kKindSummary, L"Button", L"集計", 10, 37, 30, 10, radio),
        Item(ids::kKindCodes, L"Button", L"CI-NETｺｰﾄﾞ", 10, 57, 51, 10, radio),
        Label(L"出力区分", 70, 19, 28, 8),
        Item(ids::kOutputClass, L"ComboBox", L"", 115, 19, 59, 48,
             kComboDropList | kVScroll | kTabStop),
        Label(L"区切り記号", 71, 39, 34, 8),
        Item(ids::kComma, L"Button", L"ｶﾝﾏ", 115, 39, 28, 10, radio),
        Item(ids::kBar, L"Button", L"ﾊﾟｲﾌﾟﾗｲﾝ", 115, 53, 44, 10, radio),
        Item(ids::kTab, L"Button", L"ﾀﾌﾞ", 115, 67, 25, 10, radio),
        GroupBox(L"CI-NETｺｰﾄﾞ", 7, 7, 173, 76),
    };
    return t;
}

namespace {

// The position in the array is the value kept in m_choice, so the order must not change: for
// separators 0 is the comma, 1 the bar and 2 the tab. Saved choices depend on it too.
constexpr std::array<int, 3> kKindOptions = {fileout_ids::kKindTakeoff, fileout_ids::kKindSummary,
                                             fileout_ids::kKindCodes};
constexpr std::array<int, 3> kSeparatorOptions = {fileout_ids::kComma, fileout_ids::kBar,
                                                  fileout_ids::kTab};

// Gives null when the item has no Button object behind it; MarkOne then skips that option.
host::Button* ButtonOf(const host::Dialog& dialog, int id)
{
    return dynamic_cast<host::Button*>(host::Window::FromHandle(dialog.Item(id)));
}

host::ComboBox* ClassList(const host::Dialog& dialog)
{
    return dynamic_cast<host::ComboBox*>(
        host::Window::FromHandle(dialog.Item(fileout_ids::kOutputClass)));
}

// Marks the option of value in the set (none for a value outside it) and clears the others.
void MarkOne(const host::Dialog& dialog, const std::array<int, 3>& options, int value)
{
    for (int i = 0; i < 3; ++i)
        if (host::Button* button = ButtonOf(dialog, options[i]))
            button->SetCheck(i == value ? host::kChecked : host::kUnchecked);
}

}  // namespace

}  // namespace kxostd

CFileOutDlg::CFileOutDlg(std::wstring stdFolder, host::Window* parent)
    : host::Dialog(kxostd::FileOutDialogTemplate(), parent), m_stdFolder(std::move(stdFolder))
{
}

CFileOutDlg::~CFileOutDlg() = default;

// Needed whenever m_choice is replaced as a whole; a click restores just the set it did not belong
// to.
void CFileOutDlg::MarkOptions()
{
    kxostd::MarkOne(*this, kxostd::kKindOptions, m_choice.kind);
    kxostd::MarkOne(*this, kxostd::kSeparatorOptions, m_choice.separator);
}

// The controls are bound first, then the choice is loaded, and after that the marks and the class
// list are set from it.
bool CFileOutDlg::OnInit()
{
    using namespace kxostd;
    (void)host::Dialog::OnInit();
    // Slots 0 to 2 hold the kinds and 3 to 5 the separators.
    for (int i = 0; i < 3; ++i) {
        (void)m_options[i].Bind(Item(kKindOptions[i]));
        (void)m_options[3 + i].Bind(Item(kSeparatorOptions[i]));
    }
    (void)m_classList.Bind(Item(fileout_ids::kOutputClass));
    (void)Item(fileout_ids::kKindCodes).Show(host::ShowCommand::Hide);
    const host::StringList classes = ReadOutputClasses(OutputClassFile(m_stdFolder));
    const auto kept = LoadLastValues(LastValuesFile(m_stdFolder));
    m_choice = kept.value_or(OutputChoice{});
    // The first class of the file is the default just when nothing was saved; a saved class, even
    // an empty one, is left as it is.
    if (!kept)
        m_choice.outputClass = classes.empty() ? std::wstring() : classes.front();
    MarkOptions();
    if (host::ComboBox* list = ClassList(*this)) {
        list->ResetContent();
        for (const std::wstring& line : classes)
            (void)list->AddString(line);
        // An empty line gives the selection below something to stand on when the class file has no
        // entries.
        if (classes.empty())
            (void)list->AddString(L"");
        int shown = 0;
        // Compared in upper case, so a saved a材 finds A材. Without saved values the loop does not
        // run and the first line is shown.
        for (std::size_t i = 0; kept && i < classes.size(); ++i)
            if (!m_choice.outputClass.empty() &&
                host::ToUpperWide(classes[i]) == host::ToUpperWide(m_choice.outputClass)) {
                shown = static_cast<int>(i);
                break;
            }
        (void)list->SetSelection(shown);
    }
    return true;
}

// Saving is done here alone, so cancelling leaves the last values as they were. A failed save does
// not keep the dialog open.
void CFileOutDlg::OnAccept()
{
    (void)kxostd::SaveLastValues(kxostd::LastValuesFile(m_stdFolder), m_choice);
    End(host::kIdOk);
}

host::LResult CFileOutDlg::OnMessage(host::Message& m)
{
    using namespace kxostd;
    if (m.id == host::msg::kCommand) {
        // A command message packs the control id in the low word and the notification code in the
        // high word.
        const int id = static_cast<int>(host::LowWord(m.wParam));
        const int code = static_cast<int>(host::HighWord(m.wParam));
        if (code == host::notify::kButtonClicked) {
            for (int i = 0; i < 3; ++i) {
                // With the tab (2) marked, a click on 集計 sets kind to 1 and clears the tab's mark;
                // the separator is still 2 in m_choice, and MarkOne shows it again.
                if (id == kKindOptions[i]) {
                    m_choice.kind = i;
                    MarkOne(*this, kSeparatorOptions, m_choice.separator);
                }
                if (id == kSeparatorOptions[i]) {
                    m_choice.separator = i;
                    MarkOne(*this, kKindOptions, m_choice.kind);
                }
            }
        }
        if (id == fileout_ids::kOutputClass && code == host::notify::kComboSelChange)
            if (host::ComboBox* list = ClassList(*this))
                m_choice.outputClass = list->ItemText(list->Selection());
    }
    // The base class gets the message in every case, after m_choice has been updated, since it
    // still has to handle buttons such as OK and Cancel.
    return host::Dialog::OnMessage(m);
}
