// The design manager's search bar and its keyword box.
#include "tarvo/ui/designmgr/find_bar.h"

#include "tarvo/ui/designmgr/search_history.h"

#include "host/base/format.h"
#include "host/ui/button.h"
#include "host/ui/key_state.h"
#include "host/ui/label.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"


namespace {

// Runs the part search from a small modeless bar and steps through its results. Return in the
// keyword box and the search button both end in OnSearch, which has the owner search and then
// records the keyword with its mode in the search history. The results and the current index
// belong to the owner; the bar changes the index through a reference and asks the owner to show
// the entry. Choosing an old keyword restores the mode it was searched with but does not start a
// search.
constexpr int kReturnKey = 0x0D;
constexpr int kEscapeKey = 0x1B;
constexpr int kDeleteKey = 0x2E;
constexpr int kControlKey = 0x11;

// Changes only the mark on the button. m_mode is set by the command handler, so code that switches
// the mode must send the command too.
void SetRadio(host::WindowHandle bar, int id, bool on)
{
    (void)host::Send(bar.Child(id), host::msg::kButtonSetCheck, on ? 1 : 0, 0);
}

}  // namespace

FindBarOwner::~FindBarOwner() = default;

host::DialogTemplate FindBarTemplate()
{
    using namespace host::style;
    host::DialogTemplate t;
    t.id = find_bar::kTemplateId;
    t.fontFace = L"ＭＳ Ｐゴシック";
    t.fontPt = 9;
    t.style = kChild | kClipChildren;
    t.rectDlu = {0, 0, 458, 36};
    // Takes position and size but stores corners: the search button's 3, 19, 33, 14 becomes the
    // rectangle 3, 19, 36, 33.
    const auto add = [&t](int id, const wchar_t* cls, const wchar_t* text, int x, int y, int w,
                          int h, unsigned style) {
        t.items.push_back({id, cls, text, {x, y, x + w, y + h}, style, 0});
    };
    add(find_bar::kFolderRadio, L"Button", L"ﾌｫﾙﾀﾞ", 1, 5, 27, 10, kButtonAutoRadio | kTabStop);
    add(find_bar::kPartNameRadio, L"Button", L"部品名", 34, 5, 32, 10, kButtonAutoRadio | kTabStop);
    // The height of a drop-down box includes its opened list, which is why 186 is far more than
    // the bar's own 36.
    add(find_bar::kKeywordCombo, L"ComboBox", L"", 72, 4, 84, 186, host::style::kComboDropDown | kVScroll | kTabStop);
    add(find_bar::kSearchButton, L"Button", L"検索", 3, 19, 33, 14, kButtonPush | kTabStop);
    add(find_bar::kFirstButton, L"Button", L"<<", 38, 19, 14, 14, kButtonPush | kTabStop);
    add(find_bar::kPreviousButton, L"Button", L"<", 53, 19, 14, 14, kButtonPush | kTabStop);
    add(find_bar::kNextButton, L"Button", L">", 72, 19, 14, 14, kButtonPush | kTabStop);
    add(find_bar::kLastButton, L"Button", L">>", 87, 19, 14, 14, kButtonPush | kTabStop);
    add(find_bar::kPositionLabel, L"Static", L"", 107, 23, 49, 8, host::style::kLabelLeft);
    return t;
}

CFindEdit::~CFindEdit() = default;

bool CFindEdit::PreTranslate(host::Message& m)
{
    if (m.id != host::msg::kKeyDown)
        return host::ComboBox::PreTranslate(m);
    const int key = static_cast<int>(m.wParam);
    // The key state is negative while the key is held down.
    const bool control = host::KeyState(kControlKey) < 0;
    // With Ctrl held every key qualifies, so combinations such as Ctrl+C and Ctrl+V reach the box
    // as well.
    if (key != kReturnKey && key != kEscapeKey && key != kDeleteKey && !control)
        return host::ComboBox::PreTranslate(m);
    if (key == kReturnKey)
        (void)host::Send(Handle().Parent(), find_bar::kKeywordEnterMessage, 0, 0);
    // The keys stay with the box: the host's own key handling must not take them.
    return host::DeliverAsOrdinaryKey(m);
}

host::LResult CFindEdit::OnMessage(host::Message& m)
{
    // Return that arrives as a character asks for the search too and ends here, without going on
    // to the base box.
    if (m.id == host::msg::kChar && m.wParam == kReturnKey) {
        (void)host::Send(Handle().Parent(), find_bar::kKeywordEnterMessage, 0, 0);
        return 0;
    }
    return host::ComboBox::OnMessage(m);
}

CFindBar::CFindBar(FindBarOwner& owner) : host::Dialog(FindBarTemplate()), m_owner(owner) {}

CFindBar::~CFindBar() = default;

// The bar is left hidden after creation, so the caller has to show it; false means that no window
// was made.
bool CFindBar::CreateIn(host::Window& parent)
{
    if (!CreateModeless(&parent))
        return false;
    (void)Handle().Reparent(parent.Handle());
    Handle().Show(host::ShowCommand::Hide);
    return true;
}

void CFindBar::SetPositionText(const std::wstring& text)
{
    (void)Item(find_bar::kPositionLabel).SetText(text);
}

bool CFindBar::OnInit()
{
    // There is nothing to step through until a search has found more than one part.
    EnableNavigation(false, false, false, false);
    SetRadio(Handle(), find_bar::kFolderRadio, true);
    (void)m_keywordBox.Bind(Item(find_bar::kKeywordCombo));
    // Inserted at their positions: the list keeps the history's order though the box sorts.
    int position = 0;
    for (const std::wstring& keyword : tarvo::ui::SearchHistoryKeywords(tarvo::ui::SearchHistoryFile()))
        (void)m_keywordBox.InsertString(position++, keyword);
    return true;
}

host::LResult CFindBar::OnMessage(host::Message& m)
{
    // Passed on as a press of the search button, so both ways of starting a search share one path.
    if (m.id == find_bar::kKeywordEnterMessage) {
        (void)host::Send(Handle(), host::msg::kCommand, host::MakeWParam(find_bar::kSearchButton, 0), 0);
        return 0;
    }
    if (m.id != host::msg::kCommand)
        return host::Dialog::OnMessage(m);
    // The low word of a command names the control and the high word its notification code, which
    // matters here only for the keyword box.
    const int id = static_cast<int>(host::LowWord(m.wParam));
    const int code = static_cast<int>(host::HighWord(m.wParam));
    switch (id) {
        case find_bar::kSearchButton:
            OnSearch();
            return 0;
        case find_bar::kFirstButton:
        case find_bar::kPreviousButton:
        case find_bar::kNextButton:
        case find_bar::kLastButton:
            OnNavigate(id);
            return 0;
        case find_bar::kFolderRadio:
            m_mode = tarvo::ui::kFolderSearch;
            return 0;
        case find_bar::kPartNameRadio:
            m_mode = tarvo::ui::kPartNameSearch;
            return 0;
        // Leaves the switch instead of returning, so the base dialog still gets the box's
        // notifications.
        case find_bar::kKeywordCombo:
            if (code == host::notify::kComboSelChange)
                OnHistoryChosen();
            break;
        default:
            break;
    }
    return host::Dialog::OnMessage(m);
}

void CFindBar::OnSearch()
{
    const std::wstring keyword = Item(find_bar::kKeywordCombo).Text();
    // An empty keyword leaves the earlier results and the position text as they are.
    if (keyword.empty())
        return;
    const int found = m_owner.SearchParts(keyword);
    SetPositionText(host::Format(L"1/%d", found));
    if (found <= 0)
        return;
    // The first result is current after a search, so only forward steps make sense: 3 results
    // enable the last two buttons, a single one enables none.
    EnableNavigation(false, false, found > 1, found > 1);
    // Reached only when something was found, so keywords without results do not enter the history.
    // The box gets the keyword at the top only if the history reports it as added.
    if (tarvo::ui::AddToSearchHistory(tarvo::ui::SearchHistoryFile(), keyword, m_mode))
        (void)m_keywordBox.InsertString(0, keyword);
}

void CFindBar::OnHistoryChosen()
{
    // The item is read from the list because the box's edit text is not yet updated when the
    // selection change is notified.
    const int chosen = m_keywordBox.Selection();
    if (chosen < 0)
        return;
    const auto mode = tarvo::ui::SearchHistoryMode(tarvo::ui::SearchHistoryFile(),
                                                   m_keywordBox.ItemText(chosen));
    // A keyword without a stored mode leaves the current mode alone.
    if (!mode)
        return;
    const bool partNames = *mode != 0;
    // Setting one radio button by message does not clear the other, so both are set; the command
    // sent afterwards brings m_mode into line.
    SetRadio(Handle(), find_bar::kPartNameRadio, partNames);
    SetRadio(Handle(), find_bar::kFolderRadio, !partNames);
    (void)host::Send(Handle(), host::msg::kCommand,
                     host::MakeWParam(partNames ? find_bar::kPartNameRadio : find_bar::kFolderRadio, 0), 0);
}

// Moves the owner's index, shows that result, then refreshes the position text and the buttons.
// Both are references, so the new index is still there at the next press.
void CFindBar::OnNavigate(int button)
{
    std::vector<std::wstring>& results = m_owner.SearchResults();
    int& index = m_owner.ResultIndex();
    const int count = static_cast<int>(results.size());
    // An index outside the results shows nothing.
    const auto show = [&] {
        if (index >= 0 && index < count)
            (void)m_owner.ShowSearchResult(results[static_cast<std::size_t>(index)]);
    };
    switch (button) {
        case find_bar::kFirstButton:
            if (count > 0) {
                index = 0;
                show();
            }
            ShowPosition();
            EnableNavigation(false, false, true, true);
            return;
        case find_bar::kLastButton:
            if (count > 0) {
                // With 5 results the index becomes 4 and the label reads "5/5".
                index = count - 1;
                show();
            }
            ShowPosition();
            EnableNavigation(true, true, false, false);
            return;
        case find_bar::kNextButton: {
            if (count > 0 && index < count) {
                ++index;
                show();
            }
            ShowPosition();
            // Tested after the step: with 5 results, going from index 2 to 3 shows "4/5" and keeps
            // the forward buttons, and the next press reaches 4 and turns them off.
            const bool atEnd = index + 1 == count;
            EnableNavigation(true, true, !atEnd, !atEnd);
            return;
        }
        case find_bar::kPreviousButton: {
            if (count > 0 || index != 0) {
                --index;
                if (index >= 0)
                    show();
            }
            ShowPosition();
            // The one-based position decides the buttons: stepping back from index 2 to 1 gives 2
            // and keeps all four, and stepping to 0 gives 1 and turns off the backward pair.
            const int shown = count > 0 ? index + 1 : 0;
            if (shown > 1)
                EnableNavigation(true, true, true, true);
            else
                EnableNavigation(false, false, true, true);
            return;
        }
        default:
            return;
    }
}

void CFindBar::EnableNavigation(bool first, bool previous, bool next, bool last)
{
    (void)Item(find_bar::kFirstButton).Enable(first);
    (void)Item(find_bar::kPreviousButton).Enable(previous);
    (void)Item(find_bar::kNextButton).Enable(next);
    (void)Item(find_bar::kLastButton).Enable(last);
}

// The index counts from zero and the label from one; without results it reads "0/0" whatever the
// index holds.
void CFindBar::ShowPosition()
{
    const int count = static_cast<int>(m_owner.SearchResults().size());
    const int index = m_owner.ResultIndex();
    SetPositionText(host::Format(L"%d/%d", count > 0 ? index + 1 : 0, count));
}
