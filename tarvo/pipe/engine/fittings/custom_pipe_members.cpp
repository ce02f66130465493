// The customer's pipe members.
#include "tarvo/pipe/engine/fittings/custom_pipe_members.h"

#include "tarvo/pipe/engine/fittings/fitting_tables.h"
#include "tarvo/pipe/engine/pipe_palette_reads.h"

#include "tarvo/common/files/floor_wiring_readers.h"
#include "tarvo/common/records/frame_records.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/settings_access.h"

#include "kxcomn/data/tables.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/database.h"
#include "host/ui/dialogs.h"

#include <optional>
#include <vector>

namespace tarvo::pipe {
namespace {

constexpr int kKindsPerSelection = 18;

std::optional<std::vector<host::StringList>> ReadMemberTable(const std::wstring& path)
{
    auto rows = kxcomn::ReadTable(host::PathArg(path), 0, kxcomn::ColumnSelection(), L'|',
                                  kxcomn::TableRules{false, false});
    if (!rows)
        return std::nullopt;
    return std::move(*rows);
}

std::wstring MemberField(const host::StringList& row, std::size_t column)
{
    return column < row.size() ? host::Trim(row[column]) : std::wstring();
}

// Half the storey height of floor 1F as "%d"; the height's text itself when it is 0.
std::wstring HalfFirstStorey(const std::wstring& project)
{
    std::wstring storey;
    (void)KxPrj_GetFloorHeight(project.c_str(), L"1F", &storey, nullptr);
    const double height = host::WtoF(storey);
    return height != 0.0 ? host::Format(L"%d", static_cast<int>(height / 2.0)) : storey;
}

}  // namespace

int MemberRowOf(int pipeKindCode, int kindSelection)
{
    if (pipeKindCode < 800 || pipeKindCode > 849)
        return pipeKindCode - 850 + kKindsPerSelection * kindSelection;
    return pipeKindCode < 830 ? pipeKindCode - 800 : pipeKindCode - 812;
}

int ReadCustomPipeMember(const MemberChoice& choice, CustomPipeMember& found)
{
    const std::wstring system = SystemFolder();
    const std::wstring folder =
        ReadKey(JoinPath(system, L"Custom\\mv.ini"), L"フォルダ", L"行く先").value_or(L"");
    if (folder.empty())
        return -1;
    std::wstring project;
    if (KxceComn_GetProject(&project, host::WorkingDatabase()) != 0 || project.empty())
        return -1;
    const std::wstring projectName = host::Split(project, L"|").front();
    const std::wstring listPath = host::Format(L"%s\\Custom\\%s\\%s.csv", system, projectName,
                                               choice.listName);
    const auto list = ReadMemberTable(listPath);
    if (!list) {
        (void)host::ShowMessageBox({}, host::Format(LoadText(res::kFileNotFoundCheck), listPath),
                                   LoadText(res::kCaption), host::MessageBoxButtons::Ok,
                                   host::MessageBoxIcon::Error);
        return -2;
    }
    const int row = MemberRowOf(choice.pipeKindCode, choice.kindSelection);
    const bool firstKinds = choice.pipeKindCode >= 800 && choice.pipeKindCode <= 849;
    found.size = firstKinds ? HalfFirstStorey(project) : std::wstring();
    if (row < 0 || row >= static_cast<int>(list->size()))
        return -3;
    const host::StringList& member = (*list)[static_cast<std::size_t>(row)];
    const auto table = ReadMemberTable(host::Format(L"%s\\経路部品\\配管部材\\%s\\%s.csv", system, folder,
                                             MemberField(member, 1)));
    if (!table || table->empty() || table->front().empty())
        return -3;
    found.drawing = JoinPath(RoutePartsFolder(), MemberField(table->front(), 0));
    found.member = MemberField(member, 3);
    found.name = MemberField(member, 2);
    if (found.size.empty())
        found.size = MemberField(member, 4);
    return 0;
}

}  // namespace tarvo::pipe

int PipeComn_ReadCustomPipeMember(CPipeView* palette, std::wstring& member,
                                  std::wstring& drawing, std::wstring& size, std::wstring& name)
{
    using namespace tarvo::pipe;
    const PipePaletteReads* reads = PaletteReads();
    if (palette == nullptr || reads == nullptr)
        return -1;
    MemberChoice choice;
    choice.pipeKindCode = reads->PipeKindCode(*palette);
    choice.kindSelection = reads->KindSelection(*palette);
    choice.listName = reads->MemberListName(*palette);
    CustomPipeMember found;
    const int result = ReadCustomPipeMember(choice, found);
    if (result == 0) {
        member = found.member;
        drawing = found.drawing;
        size = found.size;
        name = found.name;
    }
    return result;
}
