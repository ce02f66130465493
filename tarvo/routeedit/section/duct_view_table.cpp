// The duct section view table and the section letters.
#include "tarvo/routeedit/section/duct_view_table.h"

#include "tarvo/common/settings_access.h"
#include "tarvo/duct/core/fitting_para_reads.h"

#include "host/base/file_cache.h"
#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/base/text.h"

namespace {

// Fills a process-wide table from a text file named in the settings and looks up the view and
// angle for a representation number and direction. Rows go by that number less one, columns by
// 45-degree sectors. Loading writes over single cells without clearing the rest, so cells absent
// from the file keep their values until a reset. Before any load the cells are zero and lookups
// fail.
constexpr std::size_t kShortestViewLine = 4;
constexpr int kViewStepDeg = 45;

int ViewTableField(const std::wstring& field)
{
    std::wstring text = field;
    TrimRightInPlace(text);
    return host::WtoI(text);
}

}  // namespace

namespace tarvo::section {

std::wstring SectionLetterOfAngle(int angleDeg)
{
    // Only exact quarter turns match; 360 and -90 are not brought into range and give F.
    switch (angleDeg) {
        case 0: return L"A";
        case 90: return L"D";
        case 180: return L"C";
        case 270: return L"B";
        default: return L"F";
    }
}

void ApplyDuctViewLine(std::wstring_view line, tarvo::duct::ViewDirectionTable& table)
{
    // The length test comes first, so front() is not reached on an empty line.
    if (line.size() < kShortestViewLine || line.front() == L'#')
        return;
    const host::StringList fields = host::Split(line, L"|");
    if (fields.size() < 4)
        return;
    const int vsNo = ViewTableField(fields[0]);
    const int direction = ViewTableField(fields[1]);
    const int column = direction / kViewStepDeg;
    // The line "2|90|3|180" passes with column 2 and sets row 1 to view 3, angle 180. Direction is
    // tested for itself because -10 / 45 is 0 and would pass as a column.
    if (vsNo < 1 || vsNo > tarvo::duct::kViewRepresentations || direction < 0 ||
        column >= tarvo::duct::kViewSectors)
        return;
    tarvo::duct::PartView& cell =
        table[static_cast<std::size_t>(vsNo - 1)][static_cast<std::size_t>(column)];
    cell.view = ViewTableField(fields[2]);
    cell.angleDeg = ViewTableField(fields[3]);
}

int LoadViewTableFile(const wchar_t* settingKey, tarvo::duct::ViewDirectionTable& table)
{
    const std::wstring file = tarvo::ReadSetting(L"環境設定", settingKey);
    if (file.empty())
        return -1;
    const auto decoded = host::ReadTextFileCached(host::PathArg(file));
    if (!decoded)
        return -1;
    for (std::wstring line : host::Split((*decoded)->text, L"\n")) {
        if (line.size() > 512)
            line.resize(512);
        TrimRightInPlace(line);
        ApplyDuctViewLine(line, table);
    }
    return 0;
}

tarvo::duct::ViewDirectionTable& DuctViewTable()
{
    static tarvo::duct::ViewDirectionTable table{};
    return table;
}

void ResetDuctViewTable()
{
    DuctViewTable() = {};
}

}  // namespace tarvo::section

int LoadDuctViewTable()
{
    return tarvo::section::LoadViewTableFile(L"ﾀﾞｸﾄ視方向", tarvo::section::DuctViewTable());
}

bool GetDuctViewNo(int vsNo, int directionDeg, int& view, int& angleDeg)
{
    if (vsNo < 1 || vsNo > tarvo::duct::kViewRepresentations)
        return false;
    // The second remainder handles negative directions: -90 becomes 270, which is column 6.
    const int direction = ((directionDeg % 360) + 360) % 360;
    const tarvo::duct::PartView& cell =
        tarvo::section::DuctViewTable()[static_cast<std::size_t>(vsNo - 1)]
                                       [static_cast<std::size_t>(direction / kViewStepDeg)];
    // An unfilled cell reports failure and leaves both outputs as the caller set them.
    if (cell.view <= 0)
        return false;
    view = cell.view;
    angleDeg = cell.angleDeg;
    return true;
}
