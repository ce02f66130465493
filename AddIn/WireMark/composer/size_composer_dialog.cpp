/*
 * Builds a wire-size text from combo boxes that depend on each other. The division decides which
 * kinds are offered, both together name a folder, and that folder's tables fill the wire, earth
 * and raceway lists. Each change handler refills the lists below it and then calls the next
 * handler down, so a change near the top runs through the whole chain. Accepting leaves the dialog
 * open and posts the address of m_composed to the owner, so the dialog must still exist when the
 * owner handles that message.
 */
#include "AddIn/WireMark/composer/size_composer_dialog.h"

#include "AddIn/WireMark/composer/size_text.h"
#include "kxcomn/data/attribute_id_tables.h"
#include "kxcomn/data/route/folder_lists.h"

#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/controls.h"
#include "host/ui/edit_box.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <algorithm>

namespace composer_ids = wiremark::composer;

namespace {

constexpr wchar_t kWiringFolder[] = L"\\経路\\配線";

host::DialogTemplate ComposerTemplate()
{
    using namespace host::style;
    const unsigned list = kComboDropList | kVScroll | kTabStop;
    host::DialogTemplate t{.id = composer_ids::kResource,
                           .caption = L"詳細設定",
                           .fontFace = L"ＭＳ Ｐゴシック",
                           .fontPt = 9,
                           .style = kPopup | kCaption | kSysMenu,
                           .rectDlu = {0, 0, 260, 110}};
    // Takes a position and a size, while the template stores corners: 98, 3, 158, 200 becomes {98,
    // 3, 256, 203}. For a combo box the height includes the dropped list, hence the 200.
    auto add = [&](int id, const wchar_t* cls, const wchar_t* text, int x, int y, int w, int h,
                   unsigned style) {
        t.items.push_back({id, cls, text, {x, y, x + w, y + h}, style});
    };
    add(composer_ids::kDivision, L"ComboBox", L"", 4, 3, 90, 200, list);
    add(composer_ids::kKind, L"ComboBox", L"", 98, 3, 158, 200, list);
    add(-1, L"Static", L"電線", 4, 24, 40, 9, 0);
    add(composer_ids::kWireKind, L"ComboBox", L"", 4, 34, 60, 200, list);
    add(composer_ids::kWireSize, L"ComboBox", L"", 66, 34, 60, 200, list);
    add(-1, L"Static", L"アース", 130, 24, 40, 9, 0);
    add(composer_ids::kEarth, L"ComboBox", L"", 130, 34, 60, 200, list);
    add(-1, L"Static", L"管路材", 4, 52, 40, 9, 0);
    add(composer_ids::kRacewayKind, L"ComboBox", L"", 4, 62, 60, 200, list);
    add(composer_ids::kRacewaySize, L"ComboBox", L"", 66, 62, 60, 200, list);
    add(-1, L"Static", L"条数", 130, 52, 40, 9, 0);
    add(composer_ids::kCount, L"Edit", L"", 130, 62, 40, 12, kBorder | kTabStop | kEditAutoHScroll);
    add(host::kIdOk, L"Button", L"OK", 150, 90, 50, 14, kButtonDefaultPush | kTabStop);
    add(host::kIdCancel, L"Button", L"ｷｬﾝｾﾙ", 205, 90, 50, 14, kButtonPush | kTabStop);
    return t;
}

// Replaces the whole content and selects the first entry; an empty list ends with no selection.
// Selecting by message raises no selection-change notification, so a caller has to refresh the
// dependent lists itself.
void FillComposerList(host::WindowHandle box, const host::StringList& texts)
{
    (void)host::Send(box, host::msg::kComboResetContent);
    for (const std::wstring& text : texts)
        (void)host::Send(box, host::msg::kComboAddString, 0, host::LParamFromPointer(text.c_str()));
    (void)host::Send(box, host::msg::kComboSetCurSel, 0);
}

std::wstring ComposerChoice(host::WindowHandle box)
{
    const auto index = host::Send(box, host::msg::kComboGetCurSel);
    // An empty box or one without a selection reports a negative index and counts as an empty
    // choice.
    if (index < 0)
        return {};
    const auto length =
        host::Send(box, host::msg::kComboGetItemTextLength, static_cast<host::WParam>(index));
    // A failed length query is negative and is raised to 0, so the size never wraps. The extra
    // character takes the terminator the control writes: "IV" needs a buffer of 3, and the resize
    // below cuts it back to 2.
    std::wstring text(static_cast<std::size_t>(std::max<host::LResult>(length, 0)) + 1, L'\0');
    (void)host::Send(box, host::msg::kComboGetItemText, static_cast<host::WParam>(index),
                     host::LParamFromPointer(text.data()));
    text.resize(text.find(L'\0'));
    return text;
}

}  // namespace

// The owner is also kept as a plain pointer for the posted messages. It is not owned here and has
// to outlive the dialog; null just means that nothing is posted.
CDetailDlg::CDetailDlg(host::Window* owner)
    : host::Dialog(ComposerTemplate(), owner), m_owner(owner)
{
}

CDetailDlg::~CDetailDlg() = default;

bool CDetailDlg::OnInit()
{
    host::StringList divisions;
    std::wstring first;
    (void)RootComn_DivisionComboboxDataSetting(kWiringFolder, divisions, first);
    FillComposerList(Item(composer_ids::kDivision), divisions);
    // Starts the chain by hand, since filling the division list notified nobody. It must come
    // after that fill, because it reads the selected division.
    DivisionChanged();
    return host::Dialog::OnInit();
}

void CDetailDlg::DivisionChanged()
{
    host::StringList kinds;
    std::wstring first;
    // This path starts at the wiring folder without the parts folder in front. KindChanged adds
    // that root, as its path is used to read the table files.
    const std::wstring folder =
        std::wstring(kWiringFolder) + L"\\" + ComposerChoice(Item(composer_ids::kDivision));
    (void)RootComn_DivisionComboboxDataSetting(folder.c_str(), kinds, first);
    FillComposerList(Item(composer_ids::kKind), kinds);
    KindChanged();
}

void CDetailDlg::KindChanged()
{
    // An unknown parts folder adds an empty string instead of stopping the refresh.
    m_kindFolder = kxcomn::StandardPartsFolder().value_or(std::wstring()) + kWiringFolder + L"\\" +
                   ComposerChoice(Item(composer_ids::kDivision)) + L"\\" +
                   ComposerChoice(Item(composer_ids::kKind));
    // A table that cannot be read leaves its lists as they were.
    m_wires = wiremark::ReadKindTable(m_kindFolder, wiremark::kWireSizeTable);
    if (m_wires)
        FillComposerList(Item(composer_ids::kWireKind), wiremark::DistinctKinds(*m_wires));
    // The earth table is needed only for this one fill and stays local. The wire and raceway
    // tables are members, because their size lists are filtered again at each change of kind.
    if (const auto earths = wiremark::ReadKindTable(m_kindFolder, wiremark::kEarthSizeTable))
        FillComposerList(Item(composer_ids::kEarth), wiremark::FirstColumn(*earths));
    m_raceways = wiremark::ReadKindTable(m_kindFolder, wiremark::kRacewaySizeTable);
    if (m_raceways)
        FillComposerList(Item(composer_ids::kRacewayKind), wiremark::DistinctKinds(*m_raceways));
    // Both must run after the kind lists are filled, since they filter by the kind now selected.
    // After a failed read the optional is empty, and they leave the size list alone on later kind
    // changes too.
    WireKindChanged();
    RacewayKindChanged();
}

void CDetailDlg::WireKindChanged()
{
    if (m_wires)
        FillComposerList(
            Item(composer_ids::kWireSize),
            wiremark::SizesOfKind(*m_wires, ComposerChoice(Item(composer_ids::kWireKind))));
}

void CDetailDlg::RacewayKindChanged()
{
    if (m_raceways)
        FillComposerList(
            Item(composer_ids::kRacewaySize),
            wiremark::SizesOfKind(*m_raceways, ComposerChoice(Item(composer_ids::kRacewayKind))));
}

void CDetailDlg::OnAccept()
{
    // The values must stand in the member order of SizeChoices. All members are strings, so a
    // swapped pair would still compile and give a wrong text.
    m_composed = wiremark::ComposeSizeText(
        {ComposerChoice(Item(composer_ids::kWireKind)),
         ComposerChoice(Item(composer_ids::kWireSize)), ComposerChoice(Item(composer_ids::kEarth)),
         ComposerChoice(Item(composer_ids::kRacewayKind)),
         ComposerChoice(Item(composer_ids::kRacewaySize)), Item(composer_ids::kCount).Text()});
    // Post returns before the owner has handled the message, so the text has to be a member and
    // not a local. A further OK writes into the same string, and the owner then finds the latest
    // text at that address.
    if (m_owner != nullptr)
        (void)host::Post(m_owner->Handle(), composer_ids::kComposedMessage,
                         host::WParamFromPointer(&m_composed));
}

void CDetailDlg::OnDismiss()
{
    // The notice is only queued, so the owner's handler does not run from inside this method.
    if (m_owner != nullptr)
        (void)host::Post(m_owner->Handle(), composer_ids::kClosedMessage);
    End(host::kIdCancel);
}

host::LResult CDetailDlg::OnMessage(host::Message& m)
{
    if (m.id == host::msg::kKeepFocus)
        return 1;
    if (m.id == host::msg::kCommand && host::HighWord(m.wParam) == host::notify::kComboSelChange) {
        // Only boxes with dependent lists have a case. The size and earth boxes are simply read at
        // OK.
        switch (static_cast<int>(host::LowWord(m.wParam))) {
            case composer_ids::kDivision:
                DivisionChanged();
                return 0;
            case composer_ids::kKind:
                KindChanged();
                return 0;
            case composer_ids::kWireKind:
                WireKindChanged();
                return 0;
            case composer_ids::kRacewayKind:
                RacewayKindChanged();
                return 0;
            default:
                break;
        }
    }
    return host::Dialog::OnMessage(m);
}
