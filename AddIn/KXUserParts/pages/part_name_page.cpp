/*
 * Asks for a new part's name and up to three folder levels below a base folder. DoModal stores the
 * base folder, OnInit shows its last part, and OnAccept gathers the inputs into m_fields and lets
 * AcceptPartName decide whether the page may end. m_fields outlives the window, so a name entered
 * earlier appears again when the same page object is run once more.
 */
#include "AddIn/KXUserParts/pages/part_name_page.h"

#include "AddIn/KXUserParts/app/module_state.h"
#include "AddIn/KXUserParts/app/path_names.h"
#include "AddIn/shared/language_texts.h"

#include "host/base/resources.h"
#include "host/ui/button.h"
#include "host/ui/edit_box.h"
#include "host/ui/label.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

namespace name_ids = kxup::part_name_page;

host::DialogTemplate PartNamePageTemplate()
{
    using namespace host::style;
    // Rows give position and size, while the template wants corners; the loop at the end converts
    // them.
    struct Row {
        int id;
        const wchar_t* className;
        const wchar_t* text;
        int x, y, width, height;
        unsigned style;
    };
    // The order of the rows is also the tab order: the three levels, the name, then the buttons.
    // The level boxes need consecutive ids from kLevel1, since OnAccept reads them by offset.
    const Row rows[] = {
        {name_ids::kFolderLabel, L"Static", L"部品フォルダ", 14, 18, 50, 9, kLabelLeft},
        {name_ids::kBaseName, L"Static", L"", 66, 18, 150, 9, kLabelLeft},
        {name_ids::kLevelHint, L"Static", L"階層フォルダを作成する場合は以下に入力", 14, 32, 200, 9,
         kLabelLeft},
        {name_ids::kLevel1, L"Edit", L"", 14, 44, 200, 13, kBorder | kEditAutoHScroll | kTabStop},
        {name_ids::kLevel1 + 1, L"Edit", L"", 14, 60, 200, 13,
         kBorder | kEditAutoHScroll | kTabStop},
        {name_ids::kLevel1 + 2, L"Edit", L"", 14, 76, 200, 13,
         kBorder | kEditAutoHScroll | kTabStop},
        {name_ids::kName, L"Edit", L"", 14, 112, 200, 13, kBorder | kEditAutoHScroll | kTabStop},
        {host::kIdOk, L"Button", L"次へ", 40, 140, 50, 14, kButtonDefaultPush | kTabStop},
        {name_ids::kBack, L"Button", L"戻る", 96, 140, 50, 14, kTabStop},
        {host::kIdCancel, L"Button", L"ｷｬﾝｾﾙ", 152, 140, 50, 14, kTabStop},
        // The group boxes last, beneath the controls they frame.
        {name_ids::kFolderGroup, L"Button", L"フォルダ", 7, 5, 214, 91, kButtonGroupBox},
        {name_ids::kNameGroup, L"Button", L"部品名", 7, 100, 214, 32, kButtonGroupBox},
    };
    host::DialogTemplate t{.id = name_ids::kResource,
                           .caption = L"部品名入力",
                           .fontFace = L"ＭＳ Ｐゴシック",
                           .fontPt = 9,
                           .style = kPopup | kCaption | kSysMenu | kDialogFrame,
                           .rectDlu = {0, 0, 228, 162}};
    // The first level box, for example, goes from 14, 44 with size 200 by 13 to the corners 14,
    // 44, 214, 57.
    for (const Row& r : rows)
        t.items.push_back(
            {r.id, r.className, r.text, {r.x, r.y, r.x + r.width, r.y + r.height}, r.style});
    return t;
}

CUserPartsdlg3::CUserPartsdlg3() : host::Dialog(PartNamePageTemplate()) {}

CUserPartsdlg3::~CUserPartsdlg3() = default;

int CUserPartsdlg3::DoModal(const std::wstring& baseFolder)
{
    // Stored before RunModal, because OnInit reads it while the window is being set up.
    m_fields.baseFolder = baseFolder;
    const host::ScopedResourceModule resources(kxaddin::SelectedResourceModule());
    return RunModal();
}

bool CUserPartsdlg3::OnInit()
{
    host::Dialog::OnInit();
    // For display; the full path stays in baseFolder for the later steps.
    m_fields.folderDisplayName = kxup::StripFolder(m_fields.baseFolder);
    (void)Item(name_ids::kBaseName).SetText(m_fields.folderDisplayName);
    if (!m_fields.partName.empty())
        (void)Item(name_ids::kName).SetText(m_fields.partName);
    return true;
}

void CUserPartsdlg3::OnAccept()
{
    // The fields are overwritten at every attempt, accepted or not, so m_fields holds what was
    // last tried.
    m_fields.partName = Item(name_ids::kName).Text();
    for (int i = 0; i < 3; ++i)
        m_fields.levels[static_cast<std::size_t>(i)] = Item(name_ids::kLevel1 + i).Text();
    // No code means that the input was not accepted: the page stays open with the text still in
    // its boxes, and the user can correct it.
    if (const std::optional<int> code = kxup::AcceptPartName(m_fields))
        End(*code);
}

host::LResult CUserPartsdlg3::OnMessage(host::Message& m)
{
    if (m.id == host::msg::kCommand && host::HighWord(m.wParam) == host::notify::kButtonClicked &&
        host::LowWord(m.wParam) == name_ids::kBack) {
        // Ends without reading the boxes, so text typed since the last attempt is dropped and
        // m_fields keeps its earlier values.
        End(3);
        return 0;
    }
    return host::Dialog::OnMessage(m);
}
