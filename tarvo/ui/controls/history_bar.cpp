// The recent-parts history bar and its preview buttons.
#include "tarvo/ui/controls/history_bar.h"

#include "kxcomn/data/part_previews.h"

#include "host/base/format.h"
#include "host/base/paths.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/ui/combo_box.h"
#include "host/ui/dialog.h"
#include "host/ui/dialogs.h"
#include "host/ui/dib.h"
#include "host/ui/frame_window.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/tool_tip.h"


namespace {

constexpr int kButtonLeftPx = 2;
constexpr int kButtonStepPx = 29;
constexpr int kButtonTopPx = 4;
constexpr int kButtonSizePx = 28;
constexpr int kPreviewPx = 16;
constexpr wchar_t kSaveFailed[] = L"%s に保存できません。確認してください";
constexpr wchar_t kBoxFilter[] = L"Data Files(*.box)|*.box|";


// The name a list shows in the combo box: no folder, no extension.
std::wstring BaseNameOf(const std::wstring& path)
{
    return host::SplitPath(path).baseName;
}

}  // namespace

host::DialogTemplate HistoryBarTemplate()
{
    using namespace host::style;
    host::DialogTemplate t;
    t.id = history_bar::kTemplateId;
    t.fontFace = L"ＭＳ Ｐゴシック";
    t.fontPt = 9;
    t.style = kChild | kClipChildren;
    t.rectDlu = {0, 0, 647, 26};
    t.items.push_back({history_bar::kListCombo, L"ComboBox", L"", {498, 6, 498 + 68, 6 + 168},
                       host::style::kComboDropList | kVScroll | kTabStop, 0});
    t.items.push_back({history_bar::kLoadButton, L"Button", L"読込", {567, 5, 567 + 23, 5 + 15},
                       kButtonPush | kTabStop, 0});
    return t;
}

// The bar's content: the template's combo box and load button, and the buttons made at run time.
class CHistoryBarContent : public host::Dialog {
public:
    explicit CHistoryBarContent(CHistoryBar& bar) : host::Dialog(HistoryBarTemplate()), m_bar(bar) {}
    ~CHistoryBarContent() override = default;

    bool OnInit() override
    {
        (void)m_combo.Bind(Item(history_bar::kListCombo));
        return true;
    }
    void OnAccept() override {}
    void OnDismiss() override {}

    host::LResult OnMessage(host::Message& m) override
    {
        if (m.id == host::msg::kCommand) {
            const int id = static_cast<int>(host::LowWord(m.wParam));
            const int code = static_cast<int>(host::HighWord(m.wParam));
            if (id == history_bar::kLoadButton && code == host::notify::kButtonClicked) {
                m_bar.LoadBoxFile();
                return 0;
            }
            // A user's pick in the host's combo box is a confirmed choice: the list changes.
            if (id == history_bar::kListCombo && code == host::notify::kComboSelChange) {
                m_bar.ShowList();
                return 0;
            }
        }
        return host::Dialog::OnMessage(m);
    }

    host::ComboBox& Combo() { return m_combo; }

private:
    CHistoryBar& m_bar;
    host::ComboBox m_combo;
};

CDxfBtn::CDxfBtn() = default;

CDxfBtn::~CDxfBtn()
{
    SetPicture(host::kNoIcon);
}

void CDxfBtn::SetPart(const std::wstring* partPath, const std::wstring* description)
{
    m_partPath = partPath != nullptr ? *partPath : std::wstring();
    m_description = description != nullptr ? *description : std::wstring();
    if (!Handle().Exists())
        return;
    if (m_toolTip == nullptr) {
        m_toolTip = std::make_unique<host::ToolTip>();
        if (!m_toolTip->Create(Handle())) {
            m_toolTip.reset();
            return;
        }
        m_toolTip->Activate(true);
        host::ToolInfo tool;
        tool.window = Handle();
        tool.text = m_description;
        (void)m_toolTip->AddTool(tool);
        return;
    }
    m_toolTip->UpdateTipText(Handle(), 0, m_description);
}

void CDxfBtn::SetPicture(host::IconHandle picture)
{
    if (m_picture != host::kNoIcon)
        (void)host::DestroyIcon(m_picture);
    m_picture = picture;
    if (Handle().Exists())
        (void)SetImage(picture);
}

host::IconHandle CDxfBtn::TakePicture()
{
    const host::IconHandle picture = m_picture;
    m_picture = host::kNoIcon;
    if (Handle().Exists())
        (void)SetImage(host::kNoIcon);
    return picture;
}

PartPlaceInfo CDxfBtn::Part() const
{
    return {m_partPath, m_description, {}, 0};
}

bool CDxfBtn::PreTranslate(host::Message& m)
{
    if (!m_description.empty() && m_toolTip != nullptr)
        m_toolTip->RelayEvent(m);
    return host::Button::PreTranslate(m);
}

bool CDxfBtn::OnReflected(host::Message& m, host::LResult& result)
{
    if (m.id != host::msg::kCommand ||
        static_cast<int>(host::HighWord(m.wParam)) != host::notify::kButtonClicked)
        return host::Button::OnReflected(m, result);
    result = 0;
    if (m_description.empty())
        return true;
    if (const tarvo::ui::HistoryPartChooser choose = tarvo::ui::HistoryBarPartChooser())
        choose(Part());
    return true;
}

CHistoryBar::CHistoryBar() = default;

CHistoryBar::~CHistoryBar()
{
    for (auto& button : m_buttons)
        button.reset();
    if (m_content && m_content->Handle().Exists())
        m_content->Handle().Destroy();
}

bool CHistoryBar::CreateInFrame(host::FrameWindow& frame)
{
    if (Handle().Exists())
        return true;
    m_content = std::make_unique<CHistoryBarContent>(*this);
    if (!CreateWithDialog(frame, *m_content, L"", history_bar::kBarId) || !CreateButtons()) {
        m_content.reset();
        return false;
    }
    SetDockSides(host::dock_side::kBottom);
    frame.AllowDocking(frame.DockingSides() | host::dock_side::kBottom);
    frame.DockBar(*this, host::DockSide::Bottom);
    frame.ShowBar(*this, true, false);
    InitHistory();
    return true;
}

bool CHistoryBar::CreateButtons()
{
    const host::WindowHandle content = ContentWindow();
    for (std::size_t i = 0; i < m_buttons.size(); ++i) {
        auto button = std::make_unique<CDxfBtn>();
        const int left = kButtonLeftPx + kButtonStepPx * static_cast<int>(i);
        if (!button->Create({.className = std::wstring(L"Button"),
                             .style = host::style::kChild | host::style::kVisible |
                                      host::style::kButtonBitmap,
                             .exStyle = host::style::kExStaticEdge,
                             .rect = {left, kButtonTopPx, left + kButtonSizePx,
                                      kButtonTopPx + kButtonSizePx},
                             .parent = content,
                             .id = history_bar::kFirstButton + static_cast<int>(i)}))
            return false;
        m_buttons[i] = std::move(button);
    }
    return true;
}

CDxfBtn* CHistoryBar::Button(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_buttons.size()))
        return nullptr;
    return m_buttons[static_cast<std::size_t>(index)].get();
}

host::WindowHandle CHistoryBar::ContentWindow() const
{
    return m_content ? m_content->Handle() : host::WindowHandle{};
}

void CHistoryBar::InitHistory()
{
    const std::wstring file = tarvo::ui::CurrentHistoryFile();
    m_history = tarvo::ui::ReadHistoryList(file);
    m_files.clear();
    if (m_content)
        m_content->Combo().ResetContent();
    AddListItem(file);
}

void CHistoryBar::AddListItem(const std::wstring& file)
{
    m_files.push_back(file);
    if (!m_content)
        return;
    host::ComboBox& combo = m_content->Combo();
    const int item = combo.AddString(BaseNameOf(file));
    (void)combo.SetSelection(item);
    ShowList();
}

void CHistoryBar::ReloadHistory()
{
    InitHistory();
}

host::IconHandle CHistoryBar::RenderPreview(const std::wstring& partPath)
{
    // The part drawn in black on the button face, 16 pixels square; a drawing that cannot be
    // read leaves the face alone.
    host::DeviceBitmap picture;
    KxComn_CreateImageBitMap(picture, partPath.c_str(), Handle(), {0, 0, kPreviewPx, kPreviewPx},
                             1);
    return host::CreateIconFromImage(picture.image);
}

void CHistoryBar::ShowEntry(int button, const PartPlaceInfo& entry)
{
    CDxfBtn* target = Button(button);
    if (target == nullptr)
        return;
    target->SetPicture(RenderPreview(entry.partPath));
    target->SetPart(&entry.partPath, &entry.description);
}

void CHistoryBar::ShowList()
{
    const int chosen = m_content ? m_content->Combo().Selection() : 0;
    std::vector<PartPlaceInfo> shown;
    if (chosen <= 0)
        shown = m_history;
    else if (chosen < static_cast<int>(m_files.size()))
        shown = tarvo::ui::ReadHistoryList(m_files[static_cast<std::size_t>(chosen)]);
    int i = 0;
    for (; i < static_cast<int>(shown.size()) && i < static_cast<int>(m_buttons.size()); ++i)
        ShowEntry(i, shown[static_cast<std::size_t>(i)]);
    for (; i < static_cast<int>(m_buttons.size()); ++i) {
        if (CDxfBtn* empty = Button(i)) {
            empty->SetPicture(host::kNoIcon);
            empty->SetPart(nullptr, nullptr);
        }
    }
}

void CHistoryBar::AddHistory(const PartPlaceInfo& entry)
{
    for (const PartPlaceInfo& kept : m_history)
        if (tarvo::ui::IsSamePlacement(kept, entry))
            return;
    const bool currentShown = !m_content || m_content->Combo().Selection() <= 0;
    if (m_history.size() >= tarvo::ui::kHistoryEntries) {
        m_history.erase(m_history.begin());
        if (currentShown) {
            // Every picture moves one button to the left.
            for (int i = 0; i + 1 < static_cast<int>(m_buttons.size()); ++i) {
                CDxfBtn* left = Button(i);
                CDxfBtn* right = Button(i + 1);
                left->SetPicture(right->TakePicture());
                const PartPlaceInfo& moved = m_history[static_cast<std::size_t>(i)];
                left->SetPart(&moved.partPath, &moved.description);
            }
        }
    }
    m_history.push_back(entry);
    if (currentShown)
        ShowEntry(static_cast<int>(m_history.size()) - 1, m_history.back());
}

void CHistoryBar::SaveHistory(const std::wstring& path)
{
    if (m_history.empty() || path.empty())
        return;
    if (!tarvo::ui::WriteHistoryList(path, m_history)) {
        (void)host::ShowMessageBox(Handle(), host::Format(kSaveFailed, path.c_str()), L"",
                                   host::MessageBoxButtons::Ok, host::MessageBoxIcon::Error);
        return;
    }
    if (m_files.empty())
        m_files.push_back(path);
    else
        m_files.front() = path;
    if (!m_content)
        return;
    host::ComboBox& combo = m_content->Combo();
    const int selection = combo.Selection();
    (void)combo.DeleteString(0);
    (void)combo.InsertString(0, BaseNameOf(path));
    (void)combo.SetSelection(selection);
}

void CHistoryBar::LoadBoxFile()
{
    host::FileDialogSpec spec;
    spec.filter = kBoxFilter;
    spec.mustExist = true;
    const auto chosen = host::RunFileDialog(spec);
    if (!chosen || chosen->empty())
        return;
    AddListItem(chosen->front());
}

namespace tarvo::ui {

std::unique_ptr<CHistoryBar> CreateHistoryBar()
{
    auto bar = std::make_unique<CHistoryBar>();
    if (!bar->CreateInFrame(host::MainFrame()))
        return nullptr;
    return bar;
}

HistoryPartChooser& HistoryBarPartChooser()
{
    static HistoryPartChooser chooser = nullptr;
    return chooser;
}

std::wstring CurrentHistoryFile()
{
    const host::Document* doc = host::DocumentManager::Get().Current();
    return doc != nullptr ? HistoryFileName(doc->FileName()) : std::wstring();
}

}  // namespace tarvo::ui
