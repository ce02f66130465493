// The detail-size dialog of the wiring palette: its template, its lists and the text it makes.
#include "tarvo/wiring/wiring_size.h"

#include "tarvo/common/settings_access.h"
#include "tarvo/duct/core/dialog_controls.h"

#include "kxcomn/data/tables.h"

#include "host/base/paths.h"
#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/edit_box.h"
#include "host/ui/messages.h"

#include <utility>

namespace tarvo::wiring {
namespace {

// These ids join the template's items to the Item() lookups in the handlers below; both sides use
// the constants, so an id is changed in one place.
constexpr int kSizeTemplateId = 536;
constexpr int kWireKind = 265;
constexpr int kWireSize = 276;
constexpr int kEarthSize = 281;
constexpr int kConduitKind = 282;
constexpr int kConduitSize = 283;
constexpr int kCount = 269;
constexpr wchar_t kWireTable[] = L"配線サイズ.dat";
// Only the first column of this table is used, while the wire and conduit tables also supply sizes
// from their second column.
constexpr wchar_t kEarthTable[] = L"アースサイズ.dat";
constexpr wchar_t kConduitTable[] = L"管路材サイズ.dat";

}  // namespace

host::DialogTemplate WiringSizeTemplate()
{
    using namespace host::style;
    host::DialogTemplate t{.id = kSizeTemplateId,
                           .caption = L"詳細設定",
                           .fontFace = L"ＭＳ Ｐゴシック",
                           .fontPt = 9,
                           .style = kPopup | kCaption | kSysMenu,
                           .rectDlu = {0, 0, 253, 41}};
    // The height of a drop-down combo box includes its opened list, which is why the boxes reach
    // down to 105 in a dialog only 41 units high.
    constexpr unsigned kList = kComboDropList | kVScroll | kTabStop;
    t.items.push_back({kWireKind, L"ComboBox", L"", {5, 5, 45, 105}, kList});
    t.items.push_back({kWireSize, L"ComboBox", L"", {48, 5, 88, 105}, kList});
    t.items.push_back({kEarthSize, L"ComboBox", L"", {91, 5, 131, 105}, kList});
    t.items.push_back({kConduitKind, L"ComboBox", L"", {134, 5, 164, 105}, kList});
    t.items.push_back({kConduitSize, L"ComboBox", L"", {167, 5, 207, 105}, kList});
    // A plain edit field without a digits-only style: its text goes into the notation as typed.
    t.items.push_back({kCount, L"Edit", L"", {210, 5, 248, 17},
                       kEditAutoHScroll | kBorder | kTabStop});
    t.items.push_back({host::kIdOk, L"Button", L"OK", {140, 23, 190, 37},
                       kButtonDefaultPush | kTabStop});
    t.items.push_back({host::kIdCancel, L"Button", L"ｷｬﾝｾﾙ", {198, 23, 248, 37}, kTabStop});
    return t;
}

host::StringList FirstColumnsOf(const std::vector<host::StringList>& rows)
{
    host::StringList firsts;
    for (const host::StringList& row : rows) {
        if (row.empty())
            continue;
        // Only the last kept text is compared, so rows of one kind have to stand together in the
        // table: A, A, B, A gives A, B, A. Skipped empty rows do not break a run.
        if (firsts.empty() || firsts.back() != row.front())
            firsts.push_back(row.front());
    }
    return firsts;
}

host::StringList SecondColumnsFor(const std::vector<host::StringList>& rows,
                                  const std::wstring& first)
{
    host::StringList seconds;
    // The size test comes first, so front() and row[1] are never read from a row too short for
    // them. Repeated sizes are kept, unlike repeated kinds.
    for (const host::StringList& row : rows)
        if (row.size() >= 2 && row.front() == first)
            seconds.push_back(row[1]);
    return seconds;
}

std::wstring ComposeWireSizeText(const std::wstring& kind, const std::wstring& size,
                                 const std::wstring& earth, const std::wstring& conduitKind,
                                 const std::wstring& conduitSize, const std::wstring& count)
{
    // For example "IV", "1.6", earth "E2", conduit "PF" and "16", count "3" give "IV1.6
    // E2(PF16)x3".
    std::wstring text = kind + size;
    if (!earth.empty()) {
        text += L' ';
        if (earth != L"-")
            text += earth;
    }
    // A "-" kind drops the conduit size along with the kind.
    if (conduitKind != L"-") {
        // Brackets are written only when there is something to put in them, so an empty kind and
        // size do not leave "()".
        const bool conduit = !conduitKind.empty() || !conduitSize.empty();
        if (conduit)
            text += L'(';
        text += conduitKind + conduitSize;
        if (conduit)
            text += L')';
    }
    if (!count.empty())
        text += L'x' + count;
    // Removes the blank a "-" earth leaves when nothing follows it: "IV1.6 " becomes "IV1.6". With
    // a conduit or count behind it the blank stays, as in "IV1.6 (PF16)".
    while (!text.empty() && text.back() == L' ')
        text.pop_back();
    return text;
}

}  // namespace tarvo::wiring

CWiringSize::CWiringSize(std::wstring folder, host::Window* parent)
    : host::Dialog(tarvo::wiring::WiringSizeTemplate(), parent), m_strFolder(std::move(folder))
{
}

CWiringSize::~CWiringSize() = default;

std::vector<host::StringList> CWiringSize::ReadSizeTable(const wchar_t* name) const
{
    // The file is read anew on every call, so a change of kind sees the table as it is on disk at
    // that moment. A failed read gives no rows.
    const std::wstring path = tarvo::JoinPath(m_strFolder, name);
    std::vector<host::StringList*> owned;
    std::vector<host::StringList> rows;
    if (KxComn_ReadConfigFile(path.c_str(), owned, 0, nullptr, L"|", 0) == 0)
        for (const host::StringList* row : owned)
            if (row != nullptr)
                rows.push_back(*row);
    // The reader hands over rows by pointer. They are copied into rows first and freed here, also
    // after a failed read, so the result does not depend on the freed memory.
    KxComn_RemoveAllFree(owned);
    return rows;
}

void CWiringSize::FillFirstColumns(int listId, const wchar_t* table)
{
    const host::StringList firsts = tarvo::wiring::FirstColumnsOf(ReadSizeTable(table));
    // A missing or empty table leaves the list as it was.
    if (firsts.empty())
        return;
    const host::WindowHandle list = Item(listId);
    tarvo::duct::controls::Reset(list);
    for (const std::wstring& text : firsts)
        (void)tarvo::duct::controls::Add(list, text);
    // Selecting the first entry gives FillSecondColumns a kind to look up.
    tarvo::duct::controls::Select(list, 0);
}

void CWiringSize::FillSecondColumns(int listId, const wchar_t* table, int firstListId)
{
    // Unlike the first-column lists, this one is emptied even when no row matches; otherwise sizes
    // of the previous kind would remain on offer.
    const host::WindowHandle list = Item(listId);
    tarvo::duct::controls::Reset(list);
    for (const std::wstring& text : tarvo::wiring::SecondColumnsFor(
             ReadSizeTable(table), tarvo::duct::controls::SelectedText(Item(firstListId))))
        (void)tarvo::duct::controls::Add(list, text);
    tarvo::duct::controls::Select(list, 0);
}

bool CWiringSize::OnInit()
{
    using namespace tarvo::wiring;
    const bool result = host::Dialog::OnInit();
    // The kind lists come first because the two size lists filled after them depend on the kind
    // selected there.
    FillFirstColumns(kWireKind, kWireTable);
    FillFirstColumns(kEarthSize, kEarthTable);
    FillFirstColumns(kConduitKind, kConduitTable);
    FillSecondColumns(kWireSize, kWireTable, kWireKind);
    FillSecondColumns(kConduitSize, kConduitTable, kConduitKind);
    return result;
}

host::LResult CWiringSize::OnMessage(host::Message& m)
{
    using namespace tarvo::wiring;
    // For a command message the high word of wParam carries the notification and the low word the
    // control's id.
    if (m.id == host::msg::kCommand &&
        host::HighWord(m.wParam) == static_cast<unsigned>(host::notify::kComboSelChange)) {
        const int id = static_cast<int>(host::LowWord(m.wParam));
        if (id == kWireKind)
            FillSecondColumns(kWireSize, kWireTable, kWireKind);
        else if (id == kConduitKind)
            FillSecondColumns(kConduitSize, kConduitTable, kConduitKind);
    }
    // The base class gets every message, including the selection changes handled above.
    return host::Dialog::OnMessage(m);
}

void CWiringSize::OnAccept()
{
    using namespace tarvo::wiring;
    namespace ctl = tarvo::duct::controls;
    // The text is composed before the base class accepts the dialog, while the controls still hold
    // the user's choices. The count is the edit field's text, the others are list selections.
    m_strResult = ComposeWireSizeText(ctl::SelectedText(Item(kWireKind)),
                                      ctl::SelectedText(Item(kWireSize)),
                                      ctl::SelectedText(Item(kEarthSize)),
                                      ctl::SelectedText(Item(kConduitKind)),
                                      ctl::SelectedText(Item(kConduitSize)),
                                      Item(kCount).Text());
    host::Dialog::OnAccept();
}
