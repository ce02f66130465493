/*
 * Keeps the state of an automatic run on the drawing's pieces themselves, as extended data under
 * two application names. WriteAutomaticRow reads the number mark to tell a piece's first write
 * from a later one, stores the wire and then moves the mark on. Marks left from an earlier run
 * would turn a first write into an added wire, so ClearAutoFlags has to run before the first write
 * of a run.
 */
#include "AddIn/OWireBundle/commands/run_marks.h"

#include "AddIn/WireBundle/common/color_marks.h"
#include "AddIn/WireBundle/common/part_class.h"
#include "hostutil/xdata.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"

#include "host/editor/command_line.h"

#include <cwchar>

namespace owirebundle {
namespace {

std::wstring FirstText(host::ObjectId piece, const wchar_t* app)
{
    const auto texts = hostutil::XDataStrings(piece, app);
    return texts && !texts->empty() ? texts->front() : std::wstring();
}

}  // namespace

int ReadAutoFlag(host::ObjectId piece)
{
    const std::wstring text = FirstText(piece, kAutoFlagApp);
    // Text without leading digits converts to 0, the same answer as a missing mark.
    return text.empty() ? 0 : static_cast<int>(std::wcstol(text.c_str(), nullptr, 10));
}

bool WriteAutoFlag(host::ObjectId piece, int number)
{
    return hostutil::WriteXDataStrings(piece, kAutoFlagApp, {std::to_wstring(number)}) ==
           hostutil::XDataWrite::Written;
}

std::wstring ReadPanelLink(host::ObjectId piece) { return FirstText(piece, kPanelLinkApp); }

bool WritePanelLink(host::ObjectId piece, const std::wstring& names)
{
    return hostutil::WriteXDataStrings(piece, kPanelLinkApp, {names}) ==
           hostutil::XDataWrite::Written;
}

void ClearAutoFlags(const std::vector<host::ObjectId>& pieces)
{
    for (host::ObjectId piece : pieces) {
        for (const wchar_t* app : {kAutoFlagApp, kPanelLinkApp}) {
            if (hostutil::HasXData(piece, app))
                (void)hostutil::RemoveXData(piece, app);
        }
    }
}

bool WriteAutomaticRow(host::ObjectId piece, const wirebundle::Wire& wire)
{
    // The records are read as one list, changed in memory and written back together, so a failure
    // before the write leaves the mark as it was.
    host::StringList items = wirebundle::AttributeItemsOf(piece);
    if (items.empty()) {
        host::PrintF(L"\nERROR:複数配線属性が設定取得出来ません。");
        return false;
    }
    // Read before the mark is rewritten below; afterwards the piece would no longer count as
    // unwritten.
    const bool firstOfRun = ReadAutoFlag(piece) == 0;
    const int written = wirebundle::WriteAutomaticWire(wire, firstOfRun, items);
    if (ApiComn_appendAttributesArray(piece, kxcomn::kAttributeApp, &items, true) != 0) {
        host::PrintF(L"\nERROR:複数配線属性が設定出来ません。");
        return false;
    }
    // The mark counts the first wire as 0: 1 after it, 3 after MW02.
    (void)WriteAutoFlag(piece, firstOfRun ? 1 : written + 1);
    wirebundle::RestorePieceColor(piece);
    return true;
}

}  // namespace owirebundle
