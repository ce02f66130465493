// The object menu: the rows of the picked part's category menu file and of 共通.mni that its
// conditions allow, handed to the host or shown as the program's own owner-drawn menu.
#include "hostutil/commands.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/part_blocks.h"
#include "tarvo/common/windows/context_menus.h"
#include "tarvo/common/records/attribute_values.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/routines/part_reads.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/database.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/selection_pick.h"
#include "host/ui/frame_window.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <array>
#include <optional>

namespace tarvo {
namespace {

constexpr wchar_t k3dBlockPrefix[] = L"_KX_3D";

// The fixed entries of a part with attributes when no menu file has rows.
struct FixedEntry {
    int id;
    const wchar_t* caption;
    const wchar_t* command;
};
constexpr std::array<FixedEntry, 4> kEquipmentEntries{{
    {1, L"機器配置", L"KX_KIKI_PARTS"},
    {2, L"機器複写", L"KX_KIKI_COPY"},
    {3, L"機器移動", L"KX_KIKI_IDOU"},
    {4, L"属性編集", L"KX_ATTR_EDIT"},
}};

// The 2D part a 3D block stands for (its name continues with the part's handle); the object
// itself for anything else or a handle that names nothing.
host::ObjectId PartBehind(host::ObjectId id)
{
    const std::wstring name = tarvo::PartNameOf(id);
    if (!name.starts_with(k3dBlockPrefix))
        return id;
    const host::Database* db = id.GetDatabase();
    if (db == nullptr)
        return id;
    auto part = host::EntityByHandle(*db, std::wstring_view(name).substr(6));
    return part ? *part : id;
}

// The category word of a route kind; null for a kind outside the menus.
const wchar_t* CategoryOf(int kind)
{
    switch (kind) {
        case 0:
            return L"機器";
        case 1:
        case 5:
        case 6:
            return L"衛生";
        case 2:
            return L"空調";
        case 3:
        case 4:
            return L"電気";
        default:
            return nullptr;
    }
}

struct PickedPart {
    host::ObjectId id;
    std::wstring name;  // cut at its first "-"
    bool single = true;
    host::StringList attributes;  // KX_ATTR, empty when none
    bool hasAttributes = false;
};

bool ConditionHolds(const PickedPart& part, const std::wstring& key, const std::wstring& values)
{
    const host::StringList listed = host::Split(values, L",");
    if (key == L"種別") {
        for (const std::wstring& prefix : listed)
            if (part.name.starts_with(prefix))
                return true;
        return false;
    }
    if (key == L"単複")
        return !listed.empty() && listed.front() == (part.single ? L"単" : L"複");
    if (key == L"属性") {
        for (const std::wstring& id : listed)
            if (!AttributeValue(part.attributes, id).value_or(std::wstring()).empty())
                return true;
        return false;
    }
    return true;  // other keys are not conditions
}

// The key and value-list pairs from the end of the row backwards, the first failing one
// dropping it.
bool RowHolds(const PickedPart& part, const host::StringList& row)
{
    for (std::size_t values = row.size() - 1; values >= 3 && values < row.size(); values -= 2)
        if (!ConditionHolds(part, row[values - 1], row[values]))
            return false;
    return true;
}

std::vector<host::StringList> RowsThatHold(const PickedPart& part,
                                           std::vector<host::StringList> rows)
{
    std::erase_if(rows, [&](const host::StringList& row) { return !RowHolds(part, row); });
    return rows;
}

// A row's field, empty past its end.
const std::wstring& Field(const host::StringList& row, std::size_t index)
{
    static const std::wstring empty;
    return index < row.size() ? row[index] : empty;
}

std::optional<PickedPart> PickedProgramPart()
{
    host::Document* doc = host::DocumentManager::Get().Current();
    if (doc == nullptr)
        return std::nullopt;
    const host::ObjectIdList picked = doc->PickFirst();
    if (picked.size() != 1)
        return std::nullopt;
    PickedPart part;
    part.id = PartBehind(picked.front());
    host::StringList link;
    if (hostutil::ReadXDataStrings(part.id, kxcomn::kLinkApp, link) != hostutil::XDataRead::Found ||
        link.empty())
        return std::nullopt;
    const host::StringList fields = host::Split(link.front(), L"|");
    if (fields.size() >= 2)
        part.single = host::WtoI(fields[fields.size() - 2]) == 0;
    const std::wstring name = tarvo::PartNameOf(part.id);
    part.name = name.substr(0, name.find(L'-'));
    part.hasAttributes = hostutil::ReadXDataStrings(part.id, kxcomn::kAttributeApp,
                                                    part.attributes) == hostutil::XDataRead::Found;
    return part;
}

// Field 0 of the part's KX_LINK record as a number: the menu also takes a record of the kind
// alone (no "|"), which the library's route-kind read does not.
int MenuRouteKindOf(host::ObjectId id)
{
    host::StringList link;
    (void)hostutil::ReadXDataStrings(id, kxcomn::kLinkApp, link);
    return link.empty() ? -1 : host::WtoI(host::Split(link.front(), L"|").front());
}

}  // namespace
}  // namespace tarvo

CKXContextMenu::CKXContextMenu()
{
    // The fixed entries live in a pop-up "Korvex" of their own.
    host::Menu& inner = m_equipmentMenu.AddSubMenu(L"Korvex");
    (void)inner;
}

CKXContextMenu::~CKXContextMenu() = default;

host::Menu* CKXContextMenu::GetMenu()
{
    const auto part = tarvo::PickedProgramPart();
    if (!part)
        return nullptr;
    const wchar_t* category = tarvo::CategoryOf(tarvo::MenuRouteKindOf(part->id));
    if (category == nullptr)
        return nullptr;
    const std::wstring folder = tarvo::MenuFolder();
    auto categoryRows =
        tarvo::ReadMenuTable(tarvo::JoinPath(folder, std::wstring(category) + L".mni"));
    std::erase_if(categoryRows, [](const host::StringList& row) {
        return row.size() < 3 || row[0].empty() || row[1].empty();
    });
    auto commonRows = tarvo::ReadMenuTable(tarvo::JoinPath(folder, L"共通.mni"));
    // A common row without a caption field would be read past its end.
    std::erase_if(commonRows, [](const host::StringList& row) { return row.size() < 2; });

    m_commands.clear();
    if (categoryRows.empty() && commonRows.empty()) {
        if (!part->hasAttributes)
            return nullptr;
        host::Menu& inner = *m_equipmentMenu.SubMenu(0);
        while (inner.Count() > 0)
            (void)inner.Remove(0);
        for (const tarvo::FixedEntry& entry : tarvo::kEquipmentEntries) {
            if (entry.id == 4)
                inner.AddItem(0, L"", host::kMenuSeparator);
            inner.AddItem(entry.id, entry.caption);
            m_commands.push_back(entry.command);
        }
        return &m_equipmentMenu;
    }

    std::vector<host::StringList> rows = tarvo::RowsThatHold(*part, std::move(categoryRows));
    const std::size_t categoryCount = rows.size();
    for (host::StringList& row : tarvo::RowsThatHold(*part, std::move(commonRows)))
        rows.push_back(std::move(row));

    m_outer = host::Menu();
    host::Menu& inner = m_outer.AddSubMenu(L"Tarvo");
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::wstring& command = rows[i][0];
        m_commands.push_back(command);
        if (command.empty() || (categoryCount != 0 && i == categoryCount))
            inner.AddItem(0, L"", host::kMenuSeparator);
        inner.AddItem(static_cast<int>(i + 1), rows[i][1]);
    }
    if (host::HostShortcutMenu(host::ShortcutMenuMode::Edit) != nullptr)
        return ShowOwnerDrawn(rows);
    return &m_outer;
}

host::Menu* CKXContextMenu::ShowOwnerDrawn(const std::vector<host::StringList>& rows)
{
    m_shown = host::Menu();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::wstring& command = rows[i][0];
        const std::wstring& caption = tarvo::Field(rows[i], 1);
        if (caption.empty()) {
            m_shown.AddItem(0, L"", host::kMenuSeparator);
            continue;
        }
        if (command.empty())
            m_shown.AddItem(0, L"", host::kMenuSeparator);
        m_shown.AddItem(static_cast<int>(i + 1), caption);
        // An icon that does not load leaves the entry without one.
        if (auto icon = tarvo::LoadMenuIcon(tarvo::Field(rows[i], 2)))
            (void)m_shown.SetItemImage(m_shown.Count() - 1, std::move(*icon));
    }
    const int chosen = host::TrackOwnContextMenu(m_shown, host::MainFrame().Handle());
    if (chosen >= 1 && chosen <= static_cast<int>(rows.size())) {
        OnCommand(static_cast<unsigned>(chosen));
        tarvo::ClearInputHistoryBit();
    } else if (chosen != 0) {
        (void)host::Post(host::MainFrame().Handle(), host::msg::kCommand,
                         host::MakeWParam(static_cast<unsigned>(chosen), 0), 0);
    }
    return nullptr;
}

void CKXContextMenu::OnCommand(unsigned id)
{
    if (id >= 1 && id <= m_commands.size() && !m_commands[id - 1].empty())
        (void)ApiComn_sendCommand(m_commands[id - 1].c_str(), false, false, true);
}
