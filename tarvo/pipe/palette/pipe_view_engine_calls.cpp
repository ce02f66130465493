// Palette calls of the pipe engines and the line-switch commands: the line-number list refreshed,
// flanged slope ends told apart, and the riser drawing of a size or of the single-line riser.
#include "kxcomn/data/part_blocks.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "tarvo/pipe/common/prog_part_block.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/routines/pipe_root.h"
#include "tarvo/pipe/palette/pipe_view.h"

#include "host/base/format.h"
#include "host/base/text.h"

// Connects the engines and commands to palette and part data through free functions, so that
// callers need no palette members themselves. The palette supplies the line numbers, the size rows
// and the plant setting, while the flange test relies on the part's own data alone. The functions
// keep no state between calls.
void CPipeView_LineNumberAdded(CPipeView& palette)
{
    palette.FillLineNumbers();
}

bool CPipeView_IsFlangedSlopeEnd(CPipeView& /*palette*/, host::ObjectId part)
{
    const std::wstring item5 = CPipeRoot{}.GetLinkItem5(part);
    if (item5 != L"03" && item5 != L"04")
        return false;
    const auto attributes = hostutil::XDataStrings(part, kxcomn::kAttributeApp);
    if (!attributes)
        return false;
    for (std::size_t i = 1; i < attributes->size(); ++i) {
        const host::StringList fields = host::Split((*attributes)[i], L"|");
        // The first FGTP entry that has a second field decides: a value such as X means flanged,
        // while an empty one or a dash does not.
        if (fields.size() > 1 && host::EqualCaseless(fields[0], L"FGTP"))
            return !fields[1].empty() && fields[1] != L"-";
    }
    return false;
}

int CPipeView_GetRiserPartFile(CPipeView& palette, std::wstring& file, bool byName,
                               const std::wstring& name)
{
    int code = 0;
    if (byName) {
        std::wstring drawing;
        // Names match regardless of case and the first match ends the search; the drawing name is
        // the row's seventh column.
        for (const host::StringList& row : palette.m_sizeRows)
            if (!row.empty() && host::EqualCaseless(row[0], name)) {
                drawing = row.size() > 6 ? row[6] : L"";
                break;
            }
        file = host::Format(L"%s\\立管\\%s.dxf", tarvo::SystemFolder(), drawing);
        code = 2;
    } else {
        file = host::Format(palette.m_bPlant ? L"%s\\その他部品\\単線実寸立管-01.dxf"
                                             : L"%s\\その他部品\\単線立管-01.dxf",
                            tarvo::RoutePartIndexFolder());
        code = palette.m_bPlant ? 3 : 1;
    }
    std::wstring figure;
    KXComn_GetKxfNameFromDxfName(file.c_str(), &figure);
    // The code (2 by name, 3 for plant, 1 otherwise) is returned only if the drawing exists in
    // either format, else 0. The path is filled in both cases.
    return KXComn_DxfOrKxfFileExistOrNot(file.c_str(), figure.c_str()) != 0 ? code : 0;
}
