#include "AddIn/KXGenTaniDlg/manager/management_dialog.h"

#include "AddIn/KXGenTaniDlg/app/strings.h"
#include "AddIn/KXGenTaniDlg/manager/room_usage_file.h"
#include "AddIn/KXGenTaniDlg/rooms/room_gathering.h"
#include "AddIn/KXGenTaniDlg/sections/room_sections.h"
#include "AddIn/KXGenTaniDlg/sections/section_blocks.h"

#include "hostutil/commands_core.h"
#include "kxcomn/data/palette_handover.h"
#include "kxcomn/data/part_blocks.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/open.h"
#include "host/editor/document_manager.h"
#include "host/ui/combo_box.h"
#include "host/ui/controls.h"
#include "host/ui/dialogs.h"
#include "host/ui/frame_window.h"
#include "host/ui/list_view.h"
#include "host/ui/messages.h"
#include "host/ui/windows.h"

#include <cwchar>
#include <cwctype>
#include <memory>
#include <optional>

namespace gentani {

namespace {

constexpr int kRedColour = 1;
constexpr int kNameColumnWidth = 130;
constexpr int kUsageColumnWidth = 184;

std::unique_ptr<CManagement>& ManagerSlot()
{
    static std::unique_ptr<CManagement> manager;
    return manager;
}

bool SameNameIgnoringCase(const std::wstring& a, const std::wstring& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::towupper(a[i]) != std::towupper(b[i]))
            return false;
    return true;
}

host::DialogItem ManagerItem(int id, std::wstring_view className, std::wstring text,
                             host::RectPx rect, unsigned style = 0)
{
    return {.id = id, .className = std::wstring(className), .text = std::move(text),
            .rectDlu = rect, .style = style | host::style::kVisible | host::style::kTabStop};
}

std::wstring ComboText(host::WindowHandle combo)
{
    const auto index = host::Send(combo, host::msg::kComboGetCurSel);
    if (index < 0)
        return {};
    const auto length =
        host::Send(combo, host::msg::kComboGetItemTextLength, static_cast<host::WParam>(index));
    std::wstring text(static_cast<std::size_t>(std::max<host::LResult>(length, 0)) + 1, L'\0');
    (void)host::Send(combo, host::msg::kComboGetItemText, static_cast<host::WParam>(index),
                     host::LParamFromPointer(text.data()));
    text.resize(std::wcslen(text.c_str()));
    return text;
}

std::unique_ptr<host::DocumentLock> LockCurrentDocument()
{
    host::Document* doc = host::DocumentManager::Get().Current();
    return doc != nullptr ? std::make_unique<host::DocumentLock>(*doc) : nullptr;
}

}  // namespace

host::DialogTemplate ManagerTemplate()
{
    using host::kStaticClass, host::kComboBoxClass, host::kButtonClass, host::kListViewClass;
    host::DialogTemplate t{.id = manager_id::kTemplate,
                           .caption = L"ﾏﾈｰｼﾞｬｰ",
                           .fontFace = L"ＭＳ Ｐゴシック",
                           .fontPt = 9,
                           .style = host::style::kPopup | host::style::kCaption |
                                    host::style::kSysMenu | host::style::kDialogFrame,
                           .rectDlu = {0, 0, 190, 203}};
    // Rectangles as left, top, right, bottom.
    t.items = {
        ManagerItem(-1, kStaticClass, L"データベース", {7, 10, 52, 19}),
        ManagerItem(manager_id::kBuildingUsage, kComboBoxClass, L"", {54, 7, 183, 105},
                    host::style::kComboDropList | host::style::kVScroll),
        ManagerItem(manager_id::kRooms, kListViewClass, L"", {5, 31, 185, 170},
                    host::style::kListViewReport | host::style::kListViewSingleSel |
                        host::style::kListViewShowSelAlways | host::style::kBorder),
        ManagerItem(manager_id::kSelectAll, kButtonClass, L"全選択", {7, 182, 40, 196}),
        ManagerItem(manager_id::kDeselectAll, kButtonClass, L"選択解除", {42, 182, 75, 196}),
        ManagerItem(manager_id::kSave, kButtonClass, L"保存", {104, 182, 142, 196}),
        ManagerItem(manager_id::kCreateSections, kButtonClass, L"区画作成", {145, 182, 183, 196}),
    };
    return t;
}

CManagement::CManagement(host::ObjectIdList roomIds, host::StringList roomNames,
                         host::Window* parent)
    : host::Dialog(ManagerTemplate(), parent), m_roomIds(std::move(roomIds)),
      m_roomNames(std::move(roomNames))
{
}

CManagement::~CManagement() = default;

std::wstring CManagement::BuildingUsage() const
{
    return ComboText(Item(manager_id::kBuildingUsage));
}

bool CManagement::OnInit()
{
    (void)host::Dialog::OnInit();
    if (!m_list.Bind(Item(manager_id::kRooms)) || !ManagerTablesFolder())
        return false;
    const host::WindowHandle combo = Item(manager_id::kBuildingUsage);
    for (const std::wstring& usage : ReadManagerBuildingUsages())
        (void)host::Send(combo, host::msg::kComboAddString, 0, host::LParamFromPointer(usage.c_str()));
    (void)host::Send(combo, host::msg::kComboSetCurSel, 0);
    (void)m_list.InsertColumn(0, LoadText(res::kRoomNameColumn), kNameColumnWidth);
    (void)m_list.InsertColumn(1, LoadText(res::kSectionColumn), kUsageColumnWidth);
    for (const std::wstring& name : m_roomNames) {
        bool listed = false;
        for (int row = 0; row < m_list.Count() && !listed; ++row)
            listed = SameNameIgnoringCase(m_list.ItemText(row, 0), name);
        if (listed)
            continue;
        (void)m_list.InsertItem(m_list.Count(), name);
        m_list.CheckFlags().push_back(1);
    }
    FillRoomUsageColumn();
    (void)Item(manager_id::kSelectAll).Show(host::ShowCommand::Hide);
    (void)Item(manager_id::kDeselectAll).Show(host::ShowCommand::Hide);
    return true;
}

void CManagement::FillRoomUsageColumn()
{
    const std::wstring building = BuildingUsage();
    const host::StringList usages = ReadManagerRoomUsages(building);
    m_list.SetChoiceTexts(usages);
    const std::wstring fallback = usages.empty() ? std::wstring() : usages.front();
    m_assignmentFile = AssignmentFilePath(building).value_or(std::wstring());
    const std::vector<host::StringList> rows =
        m_assignmentFile.empty() ? std::vector<host::StringList>{}
                                 : ReadAssignmentRows(m_assignmentFile);
    for (int row = 0; row < m_list.Count(); ++row) {
        std::wstring usage = AssignedRoomUsage(rows, m_list.ItemText(row, 0), fallback);
        if (std::find(usages.begin(), usages.end(), usage) == usages.end())
            usage = fallback;
        (void)m_list.SetItemText(row, 1, usage);
    }
}

host::ObjectIdList CManagement::RoomsNamed(const std::wstring& name) const
{
    host::ObjectIdList ids;
    for (std::size_t i = 0; i < m_roomIds.size() && i < m_roomNames.size(); ++i)
        if (m_roomNames[i] == name)
            ids.push_back(m_roomIds[i]);
    return ids;
}

void CManagement::ClearOutlines()
{
    (void)host::MainWindow().TakeFocus();
    if (m_outlines.empty())
        return;
    auto lock = LockCurrentDocument();
    for (const host::ObjectId id : m_outlines)
        if (auto entity = host::OpenForWrite<host::Entity>(id)) {
            entity->DisableUndoRecording(true);
            (void)entity->Erase();
        }
    m_outlines.clear();
}

void CManagement::OnListMenu(int row, int item)
{
    if (row < 0 || row >= m_list.Count())
        return;
    const std::wstring name = m_list.ItemText(row, 0);
    const host::ObjectIdList rooms = RoomsNamed(name);
    if (rooms.empty() || (item != kCustomObjectItem && item != kSingleSectionItem))
        return;
    ClearOutlines();
    if (item == kSingleSectionItem) {
        PendingSections& pending = PendingRooms();
        const std::wstring usage = m_list.ItemText(row, 1);
        for (const host::ObjectId room : rooms) {
            pending.roomIds.push_back(room);
            pending.roomUsages.push_back(usage);
            pending.roomNames.push_back(name);
        }
        pending.buildingUsage = BuildingUsage();
        CreatePendingSections(false);
        return;
    }
    auto lock = LockCurrentDocument();
    host::Database* db = host::WorkingDatabase();
    for (const host::ObjectId room : rooms) {
        std::unique_ptr<host::Polyline> outline = GetRoomOutlineInHost(room);
        if (!outline || db == nullptr)
            continue;
        std::vector<host::Point2d> loop;
        for (int i = 0; i < outline->NumVerts(); ++i)
            loop.push_back(outline->Point2dAt(i).value());
        if (loop.empty())
            continue;
        loop.push_back(loop.front());
        (void)outline->SetColorIndex(kRedColour);
        host::ObjectId outlineId;
        host::Polyline* raw = outline.release();
        if (KxComn_addEntity(raw, &outlineId) != 0) {
            delete raw;
            continue;
        }
        m_outlines.push_back(outlineId);
        if (auto space = host::OpenForWrite<host::BlockRecord>(db->ModelSpaceId())) {
            const host::ObjectId hatch =
                AddSectionHatch(*space, loop, std::vector<double>(loop.size(), 0.0),
                                kSectionPattern, kSectionHatchScale);
            if (!hatch.IsNull())
                m_outlines.push_back(hatch);
        }
    }
}

void CManagement::SaveOrCreate(bool create)
{
    host::ObjectIdList ids;
    host::StringList usages, names;
    for (int row = 0; row < m_list.Count(); ++row) {
        if (create && (static_cast<std::size_t>(row) >= m_list.CheckFlags().size() ||
                       m_list.CheckFlags()[static_cast<std::size_t>(row)] != 1))
            continue;
        const std::wstring name = m_list.ItemText(row, 0);
        const std::wstring usage = m_list.ItemText(row, 1);
        for (const host::ObjectId room : RoomsNamed(name)) {
            ids.push_back(room);
            usages.push_back(usage);
            names.push_back(name);
        }
    }
    if (ids.empty())
        return;
    if (!m_assignmentFile.empty())
        (void)SaveRoomAssignments(m_assignmentFile, names, usages);
    if (!create)
        return;
    PendingSections& pending = PendingRooms();
    pending.roomIds.insert(pending.roomIds.end(), ids.begin(), ids.end());
    pending.roomUsages.insert(pending.roomUsages.end(), usages.begin(), usages.end());
    pending.roomNames.insert(pending.roomNames.end(), names.begin(), names.end());
    pending.buildingUsage = BuildingUsage();
    (void)host::Post(Handle(), host::msg::kClose);
    (void)hostutil::SendCommandLine(L"KX_CAL_GENTANI_TAREA", true, false, true);
}

void CManagement::CloseManager()
{
    ClearOutlines();
    (void)Handle().Destroy();
}

host::LResult CManagement::OnMessage(host::Message& m)
{
    if (m.id == host::msg::kKeepFocus)
        return 1;
    if (m.id == kRowMenuMessage) {
        OnListMenu(static_cast<int>(host::HighWord(m.wParam)),
                   static_cast<int>(host::LowWord(m.wParam)));
        return 0;
    }
    if (m.id == host::msg::kClose) {
        CloseManager();
        return 0;
    }
    if (m.id == host::msg::kCommand) {
        const int id = static_cast<int>(host::LowWord(m.wParam));
        const int code = static_cast<int>(host::HighWord(m.wParam));
        if (id == manager_id::kBuildingUsage && code == host::notify::kComboSelChange) {
            FillRoomUsageColumn();
            return 0;
        }
        if (code == host::notify::kButtonClicked) {
            switch (id) {
                case manager_id::kSave: SaveOrCreate(false); return 0;
                case manager_id::kCreateSections: SaveOrCreate(true); return 0;
                case host::kIdOk:
                    // Another command started: the manager closes.
                    (void)host::Post(Handle(), host::msg::kClose);
                    return 0;
                case host::kIdCancel: CloseManager(); return 0;
                default: break;
            }
        }
    }
    return host::Dialog::OnMessage(m);
}

CManagement* CurrentManager()
{
    CManagement* manager = ManagerSlot().get();
    return manager != nullptr && manager->Handle().Exists() ? manager : nullptr;
}

void OpenRoomManager()
{
    if (CManagement* manager = CurrentManager()) {
        if (!manager->Handle().IsVisible())
            (void)manager->Handle().Show(host::ShowCommand::Show);
        return;
    }
    host::ObjectIdList ids;
    host::StringList names;
    CollectRooms(ids, names);
    if (ids.empty()) {
        (void)host::ShowMessageBox(host::MainWindow(), LoadText(res::kNoRoomObjects), L"",
                                   host::MessageBoxButtons::Ok, host::MessageBoxIcon::Error);
        return;
    }
    auto& slot = ManagerSlot();
    slot = std::make_unique<CManagement>(std::move(ids), std::move(names), nullptr);
    if (!slot->CreateModeless(nullptr)) {
        slot.reset();
        return;
    }
    (void)slot->Handle().Show(host::ShowCommand::Show);
    KxComn_SetCurrentWindow(slot->Handle(), false, host::msg::kCommand, host::kIdOk, 0);
}

void DestroyRoomManager()
{
    auto& slot = ManagerSlot();
    if (slot && slot->Handle().Exists())
        (void)slot->Handle().Destroy();
    slot.reset();
}

}  // namespace gentani
