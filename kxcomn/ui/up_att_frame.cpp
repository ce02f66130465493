// The attribute record window: its frame, the record list pane and the record attribute view.
#include "kxcomn/ui/up_att_frame.h"

#include "hostutil/commands_core.h"
#include "kxcomn/data/palette_handover.h"
#include "kxcomn/data/resources.h"
#include "kxcomn/data/tables.h"
#include "kxcomn/ui/in_place_editors.h"

#include "host/base/encoding.h"
#include "host/base/format.h"
#include "host/base/paths.h"
#include "host/base/result.h"
#include "host/base/text.h"
#include "host/editor/document_manager.h"
#include "host/ui/dialogs.h"
#include "host/ui/frame_window.h"
#include "host/ui/messages.h"
#include "host/ui/parent_frame.h"

namespace kxcomn {
namespace {

// Shared by every record window of the process.
bool g_routeFile = false;
int g_jobFlag = 0;

// Fields counted from 0: 2 the ID, 3 the value, 4 the type, 9 the caption.
constexpr int kRecId = 2;
constexpr int kRecValue = 3;
constexpr int kRecType = 4;
constexpr int kRecCaption = 9;
constexpr int kRecMinShown = 9;
constexpr int kRecSavedFields = 10;

constexpr int kRecordButtonHeightPx = 23;
constexpr int kRecordListTopPx = 70;

host::StringList SplitAttributeRecord(std::wstring_view record)
{
    host::StringList fields;
    AppendFields(record, L'|', ColumnSelection(), fields);
    return fields;
}

std::wstring PadSavedValue(std::wstring value)
{
    if (value.size() < kSavedValueChars)
        value.append(kSavedValueChars - value.size(), L' ');
    return value;
}

std::wstring JoinSavedFields(const host::StringList& fields)
{
    std::wstring joined;
    for (int i = 0; i < kRecSavedFields; ++i) {
        if (i != 0)
            joined += L'|';
        joined += fields[i];
    }
    return joined;
}

}  // namespace

bool IsRouteAttributeFile(std::wstring_view path)
{
    // Callers name the file with "\"; a path the host already normalised has "/".
    return host::FindCaseless(path, L"\\RootAttr.dat") >= 0 ||
           host::FindCaseless(path, L"/RootAttr.dat") >= 0;
}

std::wstring SavedRecordForm(const std::wstring& record)
{
    host::StringList fields = SplitAttributeRecord(record);
    if (static_cast<int>(fields.size()) < kRecSavedFields)
        return record;
    const std::wstring& id = fields[kRecId];
    std::wstring& value = fields[kRecValue];
    const bool blankScale = host::StartsWithCaseless(id, L"SSCL") && value.starts_with(L"-");
    const bool blankPipe = host::StartsWithCaseless(id, L"SPP") &&
                           !host::StartsWithCaseless(value, L"P") &&
                           !host::StartsWithCaseless(value, L"D");
    if (blankScale || blankPipe)
        value = L" ";
    value = PadSavedValue(value);
    return JoinSavedFields(fields);
}

host::Result<std::string> RecordFileBytes(const host::StringList& records, bool routeFile)
{
    std::wstring text;
    for (const std::wstring& record : records) {
        text += record;
        if (routeFile)
            text += L'\n';
    }
    // The file is written as text: every line break becomes CR LF.
    host::ReplaceAll(text, L"\n", L"\r\n");
    auto bytes = host::Encode(text, host::TextEncoding::Cp932);
    if (!bytes)
        return bytes.error();
    // A character CP932 has no form for comes back as "?": refuse rather than lose it.
    auto back =
        host::DecodeAs(std::span(reinterpret_cast<const std::byte*>(bytes->data()), bytes->size()),
                       host::TextEncoding::Cp932);
    if (!back || *back != text) {
        std::size_t at = 0;
        while (back && at < back->size() && at < text.size() && (*back)[at] == text[at])
            ++at;
        const std::wstring what = at < text.size() ? text.substr(at, 1) : std::wstring();
        return host::Error{host::Status::WriteFailed,
                           L"character \"" + what + L"\" has no CP932 form"};
    }
    return bytes;
}

}  // namespace kxcomn

// --- the record list pane ----------------------------------------------------------------------

CUPEntView::CUPEntView() = default;
CUPEntView::~CUPEntView() = default;

bool CUPEntView::RouteFileFlag()
{
    return kxcomn::g_routeFile;
}

int CUPEntView::GetFlag() const
{
    return kxcomn::g_jobFlag;
}

void CUPEntView::SetFlag(int flag)
{
    kxcomn::g_jobFlag = flag;
}

host::LResult CUPEntView::OnMessage(host::Message& m)
{
    switch (m.id) {
        case host::msg::kCreate:
            if (host::View::OnMessage(m) == -1)
                return -1;
            return OnCreate();
        case host::msg::kSize: {
            const host::LResult result = host::View::OnMessage(m);
            OnSize(static_cast<std::int16_t>(host::LowWord(m.lParam)),
                   static_cast<std::int16_t>(host::HighWord(m.lParam)));
            return result;
        }
        case host::msg::kContextMenu:
            return 0;
        case host::msg::kCommand:
            switch (host::LowWord(m.wParam)) {
                case kxcomn::kUpdateButtonId:
                    OnUpdateAttributes();
                    return 0;
                case kxcomn::kConfirmButtonId:
                    OnUpdateAttributes2();
                    return 0;
                case kxcomn::kBackButtonId:
                    OnUpdateAttributes3();
                    return 0;
                default:
                    break;
            }
            break;
        case host::msg::kNotify: {
            const auto* header = host::PointerFromParam<const host::NotifyHeader>(m.lParam);
            if (header->id == kxcomn::kEntityListId &&
                header->code == host::notify::kListItemChanged) {
                if (host::PointerFromParam<const host::ListViewNotify>(m.lParam)->newState != 0)
                    SelectChild(m_records);
                return 0;
            }
            break;
        }
        default:
            break;
    }
    return host::View::OnMessage(m);
}

int CUPEntView::OnCreate()
{
    struct ButtonRow {
        host::Button& button;
        unsigned text;
        int id;
        int top;
    };
    const ButtonRow buttons[] = {
        {m_modify, kxcomn::res::kModifyButton, kxcomn::kUpdateButtonId, 0},
        {m_confirm, kxcomn::res::kConfirmButton, kxcomn::kConfirmButtonId, 24},
        {m_back, kxcomn::res::kBackButton, kxcomn::kBackButtonId, 47},
    };
    for (const ButtonRow& b : buttons) {
        if (!b.button.Create({.className = L"Button",
                              .text = kxcomn::LoadText(b.text),
                              .style = host::style::kChild | host::style::kVisible,
                              .rect = {0, b.top, 60, b.top + kxcomn::kRecordButtonHeightPx},
                              .parent = Handle(),
                              .id = b.id}))
            return -1;
    }
    return kxcomn::CreateEntityGrid(m_list, Handle(), L"    ") ? 0 : -1;
}

void CUPEntView::OnSize(int widthPx, int heightPx)
{
    if (m_list.Handle().IsNull())
        return;
    m_modify.Handle().Place({0, 0, widthPx, kxcomn::kRecordButtonHeightPx});
    m_confirm.Handle().Place({0, 24, widthPx, 24 + kxcomn::kRecordButtonHeightPx});
    m_back.Handle().Place({0, 47, widthPx, 47 + kxcomn::kRecordButtonHeightPx});
    m_list.Handle().Place(
        {0, kxcomn::kRecordListTopPx, widthPx, std::max(kxcomn::kRecordListTopPx, heightPx)});
}

int CUPEntView::DataDisp(const host::StringList& records, const std::wstring& path,
                         const std::wstring& rowText, const std::wstring& groupName,
                         const std::wstring& confirmCommand, const std::wstring& backCommand)
{
    if (records.empty())
        return -1;
    m_records = records;
    m_path = path;
    m_confirmCommand = confirmCommand;
    m_backCommand = backCommand;
    kxcomn::g_routeFile = kxcomn::IsRouteAttributeFile(path);
    m_groups.clear();
    auto group = std::make_unique<EntViewGroup>();
    group->name = groupName;
    group->entries.push_back(std::make_unique<EntViewEntry>(EntViewEntry{{rowText}, {}}));
    m_groups.push_back(std::move(group));
    for (const std::wstring& record : m_records) {
        const host::StringList fields = kxcomn::SplitAttributeRecord(record);
        m_attributeIds.push_back(fields.size() > kxcomn::kRecId ? fields[kxcomn::kRecId]
                                                                : std::wstring());
    }
    AddListView(m_records);
    return 0;
}

void CUPEntView::AddListView(const host::StringList& records)
{
    kxcomn::FillEntityRows(m_list, m_groups);
    SelectChild(records);
}

void CUPEntView::SelectChild(const host::StringList& records)
{
    if (kxcomn::SoleSelectedEntry(m_list) != nullptr)
        SSAdd(records);
}

void CUPEntView::SSAdd(const host::StringList& records)
{
    if (records.empty())
        return;
    if (CUPAttView* pane = RightPane())
        pane->AddListView(records, &m_attributeIds);
    SSDel();
}

void CUPEntView::SSDel()
{
    (void)host::MainWindow().TakeFocus();
    if (host::Document* doc = host::DocumentManager::Get().Current())
        doc->SetPickFirst({});
}

CUPAttView* CUPEntView::RightPane() const
{
    for (host::WindowHandle up = Handle().Parent(); !up.IsNull(); up = up.Parent())
        if (auto* frame = dynamic_cast<CUPAttFrameWnd*>(host::Window::FromHandle(up)))
            return frame->GetRightPane();
    return nullptr;
}

int CUPEntView::GetAtAtt(const host::StringList& records, const std::wstring& id,
                         std::wstring& value) const
{
    for (std::size_t i = 0; i < records.size(); ++i) {
        const host::StringList fields = kxcomn::SplitAttributeRecord(records[i]);
        if (fields.size() > kxcomn::kRecValue && host::EqualCaseless(fields[kxcomn::kRecId], id)) {
            value = fields[kxcomn::kRecValue];
            return static_cast<int>(i);
        }
    }
    return -1;
}

void CUPEntView::SetAtAtt(int index, host::StringList& records, const std::wstring& id,
                          const std::wstring& value)
{
    (void)id;  // the index already names the record
    if (index < 0 || static_cast<std::size_t>(index) >= records.size())
        return;
    host::StringList fields = kxcomn::SplitAttributeRecord(records[index]);
    if (static_cast<int>(fields.size()) < kxcomn::kRecSavedFields)
        return;
    fields[kxcomn::kRecValue] =
        value.size() < kxcomn::kPadEditedBelowChars ? kxcomn::PadSavedValue(value) : value;
    records[index] = kxcomn::JoinSavedFields(fields);
}

void CUPEntView::SetAtAtt3Space(host::StringList& records)
{
    for (std::wstring& record : records)
        record = kxcomn::SavedRecordForm(record);
}

void CUPEntView::OnUpdateAttributes()
{
    CUPAttView* pane = RightPane();
    host::StringList names, values;
    if (pane == nullptr || pane->GetAttSel(names, values) != 0) {
        host::ShowMessageBox(Handle(), kxcomn::LoadText(kxcomn::res::kSelectRecordItem), L"",
                             host::MessageBoxButtons::Ok, host::MessageBoxIcon::Error);
        return;
    }
    auto parameters = kxcomn::ReadParameterTableForWrite();
    if (!parameters)
        return;
    const kxcomn::AttributeChanges changes =
        kxcomn::BuildAttributeChanges(names, values, *parameters);
    kxcomn::FreeRows(*parameters);
    kxcomn::CurrentDocumentWriteLock lock;
    for (const auto& [id, value] : changes) {
        std::wstring old;
        const int index = GetAtAtt(m_records, id, old);
        if (index >= 0)
            SetAtAtt(index, m_records, id, value);
    }
}

void CUPEntView::SaveCSVFile()
{
    if (m_path.empty())
        return;
    kxcomn::g_routeFile = kxcomn::IsRouteAttributeFile(m_path);
    SetAtAtt3Space(m_records);
    const auto bytes = kxcomn::RecordFileBytes(m_records, kxcomn::g_routeFile);
    host::Status written = host::Status::WriteFailed;
    if (bytes)
        written = host::ReplaceFileAtomically(m_path, *bytes);
    else
        host::LogLine(m_path + L": " + bytes.error().message);
    if (!host::Succeeded(written))
        host::ShowMessageBox(Handle(),
                             host::Format(kxcomn::LoadText(kxcomn::res::kCannotSave), m_path), L"",
                             host::MessageBoxButtons::Ok, host::MessageBoxIcon::Error);
}

void CUPEntView::Send(const std::wstring& command)
{
    if (!command.empty())
        (void)hostutil::SendCommandLine(command, false, false, false);
}

void CUPEntView::HidePalette()
{
    for (host::WindowHandle up = Handle().Parent(); !up.IsNull(); up = up.Parent()) {
        if (dynamic_cast<CUPAttFrameWnd*>(host::Window::FromHandle(up)) != nullptr) {
            kxcomn::ShowPalette(up, static_cast<int>(host::ShowCommand::Hide));
            return;
        }
    }
}

void CUPEntView::OnUpdateAttributes2()
{
    SaveCSVFile();
    Send(m_confirmCommand);
    if (kxcomn::g_routeFile)
        HidePalette();
}

void CUPEntView::OnUpdateAttributes3()
{
    if (!kxcomn::g_routeFile)
        SaveCSVFile();
    Send(m_backCommand);
    if (kxcomn::g_routeFile)
        HidePalette();
}

// --- the record attribute view -----------------------------------------------------------------

CUPAttView::CUPAttView() = default;
CUPAttView::~CUPAttView() = default;

kxcomn::AttributeTables& CUPAttView::Tables() const
{
    return m_tables;
}

void CUPAttView::AddListView(const host::StringList& records, const host::StringList* idList)
{
    (void)idList;
    ResetContent();
    std::vector<kxcomn::PropertyItemDescriptor> descriptors;
    for (const std::wstring& record : records) {
        host::StringList fields = kxcomn::SplitAttributeRecord(record);
        if (static_cast<int>(fields.size()) < kxcomn::kRecMinShown)
            continue;
        const std::wstring& id = fields[kxcomn::kRecId];
        const std::wstring caption = fields.size() > kxcomn::kRecCaption
                                         ? fields[kxcomn::kRecCaption]
                                         : kxcomn::TitleOf(m_tables.titles, id);
        // As an attribute item: ID, value, type, input "1", number, display "1" (black), title.
        host::StringList item{
            id, fields[kxcomn::kRecValue], fields[kxcomn::kRecType], L"1", L"", L"1", L"", caption};
        if (fields[kxcomn::kRecType] != L"9")
            item[kxcomn::kAttType] = L"0";
        if (auto descriptor = kxcomn::AttributeDescriptor(item, m_tables.parameters))
            descriptors.push_back(std::move(*descriptor));
    }
    kxcomn::PropertyCategoryDescriptor general{kxcomn::LoadText(kxcomn::res::kGeneralCategory),
                                               std::move(descriptors)};
    const int next = Manager().AddCategoryFromDescriptors(general, 1);
    Manager().AddCategoryFromDescriptors({L"", {}}, next + 1);
    List().SetItemManager(&Manager());
}

int CUPAttView::GetAttAllData(int count, host::StringList& names, host::StringList& values)
{
    const int selected = List().CurrentRow();
    if (selected < 0)
        return -1;
    for (int row = 1; row <= count; ++row) {
        const CPropertyItem* item = List().ItemAt(row);
        if (item == nullptr || dynamic_cast<const CPropertyItemCategory*>(item) != nullptr)
            return -1;
        names.push_back(item->GetName());
        values.push_back(item->ValueText());
    }
    return 0;
}

// --- the frame ---------------------------------------------------------------------------------

CUPAttFrameWnd::CUPAttFrameWnd() = default;
CUPAttFrameWnd::~CUPAttFrameWnd() = default;

bool CUPAttFrameWnd::OnCreateClient()
{
    std::vector<std::pair<std::unique_ptr<host::Window>, host::SizePx>> panes;
    panes.emplace_back(std::make_unique<CUPEntView>(), kxcomn::kLeftPaneSize);
    panes.emplace_back(std::make_unique<CUPAttView>(), kxcomn::kRightPaneSize);
    return kxcomn::CreateSplitterPanes(*this, m_wndSplitter, std::move(panes));
}

CUPEntView* CUPAttFrameWnd::GetLeftPane() const
{
    return PaneAs<CUPEntView>(0, 0);
}

CUPAttView* CUPAttFrameWnd::GetRightPane() const
{
    return PaneAs<CUPAttView>(0, 1);
}

void CUPAttFrameWnd::FrameDestroyWindow()
{
    Handle().Destroy();
}

bool CUPAttFrameWnd::PreTranslate(host::Message& m)
{
    if (m.id == host::msg::kKeyDown && m.wParam == static_cast<host::WParam>(kxcomn::kKeyEscape)) {
        const host::WindowHandle palette = host::ParentFrame(Handle());
        if (!palette.IsNull() && palette.IsVisible())
            palette.Show(host::ShowCommand::Hide);
    }
    return SplitterFrame::PreTranslate(m);
}
