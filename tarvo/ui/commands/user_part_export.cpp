// The user-part export: the selection with its marker points, the view, the template and the
// output drawing asked for, and the two files written.
#include "tarvo/ui/commands/user_part_export.h"

#include "tarvo/ui/ui_texts.h"

#include "kxcomn/data/part_drawing_export.h"
#include "kxcomn/data/settings.h"
#include "kxcomn/data/tables.h"

#include "host/base/encoding.h"
#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/db/database.h"
#include "host/db/entities/point_entity.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/prompts.h"
#include "host/editor/selection.h"
#include "host/ui/dialogs.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <optional>

namespace tarvo::ui {
namespace {

namespace user_part_text {
constexpr unsigned kCaption = 100;
constexpr unsigned kOriginError = 648;
constexpr unsigned kConnectionError = 649;
constexpr unsigned kViewPrompt = 650;
constexpr unsigned kCannotSave = 653;
}  // namespace user_part_text

constexpr wchar_t kOriginLayer[] = L"6";
constexpr wchar_t kConnectionLayer[] = L"11";
constexpr std::size_t kPaddedWidth = 60;

void ShowUserPartBox(unsigned id, const wchar_t* fallback, host::MessageBoxIcon icon,
                     const std::wstring& argument = {})
{
    std::wstring text = UiText(id, fallback);
    if (!argument.empty())
        text = host::Format(text, argument);
    (void)host::ShowMessageBox({}, text, UiText(user_part_text::kCaption, L"Tarvo"),
                               host::MessageBoxButtons::Ok, icon);
}

struct UserPartSelection {
    host::ObjectIdList ids;
    std::optional<host::Point3d> origin;
    int origins = 0;
    int connections = 0;
};

std::optional<UserPartSelection> SelectUserPartEntities()
{
    const host::CodedList filter{{0, std::wstring(kxcomn::kPartGeometryKinds)}};
    host::SelectionSetName name{};
    if (host::SelectionGet(L"", nullptr, nullptr, &filter, name) != host::Status::Normal)
        return std::nullopt;
    const host::SelectionSet set(name);
    UserPartSelection selection;
    for (const host::ObjectId id : set.Ids()) {
        selection.ids.push_back(id);
        auto point = host::OpenForRead<host::PointEntity>(id);
        if (!point)
            continue;
        if (host::EqualCaseless(point->Layer(), kOriginLayer)) {
            selection.origin = point->Position();
            ++selection.origins;
        } else if (host::EqualCaseless(point->Layer(), kConnectionLayer)) {
            ++selection.connections;
        }
    }
    if (selection.ids.empty())
        return std::nullopt;
    return selection;
}

// 1 to 6; empty input and anything else give 1. nullopt for Escape.
std::optional<int> AskView()
{
    const host::Answer<std::wstring> answer = host::PromptKeyword(
        {UiText(user_part_text::kViewPrompt,
                L"\n視方向(<1>/1=平面/2=底面/3=右側面/4=左側面/5=正面/6=背面):"),
         0, L"1 2 3 4 5 6"});
    if (answer.status == host::Status::Cancel || answer.status == host::Status::Error)
        return std::nullopt;
    const std::wstring& word = answer.status == host::Status::Keyword ? answer.keyword : answer.value;
    const int view = host::WtoI(word);
    return view >= 1 && view <= 6 ? view : 1;
}

std::optional<std::wstring> ChooseFile(bool save, const std::wstring& extension,
                                       const std::wstring& filter, const std::wstring& folder)
{
    host::FileDialogSpec spec;
    spec.save = save;
    spec.extension = extension;
    spec.filter = filter;
    spec.file = folder;
    spec.overwritePrompt = save;
    spec.mustExist = !save;
    const std::optional<host::StringList> chosen = host::RunFileDialog(spec);
    if (!chosen || chosen->empty())
        return std::nullopt;
    return chosen->front();
}

// The selection, moved from the origin to (0, 0, 0), as a drawing of its own, in the host's
// current format.
bool WriteUserPartDrawing(const host::ObjectIdList& ids, const host::Point3d& origin,
                          const std::wstring& path)
{
    return static_cast<bool>(
        kxcomn::WritePartDrawing(ids, origin, host::NormalizePath(path), host::dxf::WriteOptions{}));
}

}  // namespace

UserPartFiles UserPartFilesFor(const std::wstring& chosenPath, int view)
{
    const host::PathParts parts = host::SplitPath(chosenPath);
    const std::wstring base = host::MakePath({parts.drive, parts.folder, parts.baseName, L""});
    return {kxcomn::PartDrawingFileName(base, view), base + L".csv", parts.baseName};
}

std::wstring UserPartAttributeText(const std::vector<host::StringList>& rows,
                                   const std::wstring& partName)
{
    std::wstring text;
    for (host::StringList row : rows) {
        if (row.size() >= 3 &&
            (host::EqualCaseless(row[2], L"SSNM") || host::EqualCaseless(row[2], L"SDNM"))) {
            if (row.size() == 3)
                row.push_back(partName);
            else
                row[3] = partName;
        }
        std::wstring line;
        for (std::size_t column = 0; column < row.size(); ++column) {
            if (column > 0)
                line += L"|";
            line += row[column];
            // The columns after the name start at one place, for readers of the file.
            if (column == 3 && row.size() > 4 && line.size() < kPaddedWidth)
                line.append(kPaddedWidth - line.size(), L' ');
        }
        text += line + L"\n";
    }
    return text;
}

void RunUserPartsCommand()
{
    if (host::Document* doc = host::DocumentManager::Get().Current())
        (void)host::Post(doc->ViewHandle(), host::msg::kActivate, 1, 0);
    const std::optional<UserPartSelection> selection = SelectUserPartEntities();
    if (!selection)
        return;
    if (selection->origins != 1 || !selection->origin) {
        ShowUserPartBox(user_part_text::kOriginError, L"原点ｴﾗｰ", host::MessageBoxIcon::Information);
        return;
    }
    if (selection->connections == 0) {
        ShowUserPartBox(user_part_text::kConnectionError, L"接続点ｴﾗｰ",
                        host::MessageBoxIcon::Information);
        return;
    }
    const std::optional<int> view = AskView();
    if (!view)
        return;
    std::wstring systemFolder;
    (void)KxComn_GetSystemPath(systemFolder);
    const std::optional<std::wstring> templatePath =
        ChooseFile(false, L"*.csv", L"Data Files(*.csv)|*.csv|", systemFolder);
    if (!templatePath)
        return;
    const std::optional<std::wstring> drawingPath =
        ChooseFile(true, L"*.dxf", L"Data Files(*.dxf)|*.dxf|", L"");
    if (!drawingPath)
        return;
    const UserPartFiles files = UserPartFilesFor(*drawingPath, *view);
    if (!WriteUserPartDrawing(selection->ids, *selection->origin, files.drawing))
        return;
    std::vector<host::StringList*> rows;
    if (KxComn_ReadConfigFile(templatePath->c_str(), rows, 0, nullptr, L"|", 0) != 0) {
        KxComn_RemoveAllFree(rows);
        return;
    }
    std::vector<host::StringList> table;
    for (const host::StringList* row : rows)
        if (row != nullptr)
            table.push_back(*row);
    KxComn_RemoveAllFree(rows);
    // The attribute file is written in the template's own encoding.
    const host::Result<host::DecodedText> decoded = host::ReadTextFile(*templatePath);
    const host::TextEncoding encoding = decoded ? decoded->encoding : host::TextEncoding::Cp932;
    if (host::WriteTextFile(files.attributes, UserPartAttributeText(table, files.partName),
                            encoding) != host::Status::Ok)
        ShowUserPartBox(user_part_text::kCannotSave, L"%s に保存できません。確認してください",
                        host::MessageBoxIcon::Error, files.attributes);
}

}  // namespace tarvo::ui
