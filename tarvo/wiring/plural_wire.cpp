/*
 * Lets the user edit up to ten texts that an object carries as one "|"-separated string in its
 * extended data. The command repeats a pass until it returns something other than 0; a pass
 * selects an object, loads its string into the dialog's lines, runs the dialog and, after OK,
 * writes the lines back. The lines travel in m_lines, so loading comes before the modal run and
 * storing after it. The separator check stands between, because a text containing "|" would come
 * back as two lines.
 */
#include "tarvo/wiring/plural_wire.h"

#include "tarvo/common/routines/document_focus.h"

#include "hostutil/commands_core.h"
#include "hostutil/xdata.h"
#include "hostutil/xdata_core.h"

#include "host/base/status.h"
#include "host/base/text.h"
#include "host/editor/command_line.h"
#include "host/editor/selection.h"
#include "host/editor/sysvars.h"
#include "host/ui/button.h"
#include "host/ui/data_exchange.h"
#include "host/ui/edit_box.h"
#include "host/ui/frame_window.h"
#include "host/ui/messages.h"

namespace tarvo::wiring {
namespace {

constexpr int kPluralTemplateId = 7000;
constexpr int kFirstLineEdit = 7001;
constexpr int kPickFoundNothing = 7;  // ERRNO
constexpr wchar_t kSeparatorRefused[] =
    L"\n複数配線の行に「|」は使えません。図形は変更されていません。";

}  // namespace

host::DialogTemplate PluralWireTemplate()
{
    using namespace host::style;
    host::DialogTemplate t{.id = kPluralTemplateId,
                           .caption = L"複数配線",
                           .fontFace = L"ＭＳ Ｐゴシック",
                           .fontPt = 9,
                           .style = kPopup | kCaption | kSysMenu,
                           .rectDlu = {0, 0, 138, 191}};
    for (int line = 0; line < kPluralLineCount; ++line) {
        // Integer division drops one unit on every second line, so the tops run 7, 24, 40, 57 and
        // so on; the tenth edit starts at 7 + 153 - 4 = 156 and ends at 170, exactly where the
        // buttons begin.
        const int top = 7 + line * 17 - line / 2;
        t.items.push_back({kFirstLineEdit + line, L"Edit", L"", {7, top, 131, top + 14},
                           kEditAutoHScroll | kBorder | kTabStop});
    }
    t.items.push_back({host::kIdOk, L"Button", L"OK", {14, 170, 64, 184},
                       kButtonDefaultPush | kTabStop});
    t.items.push_back({host::kIdCancel, L"Button", L"ｷｬﾝｾﾙ", {74, 170, 124, 184}, kTabStop});
    return t;
}

std::wstring JoinPluralLines(const PluralLines& lines)
{
    std::wstring element;
    for (const std::wstring& line : lines)
        if (!line.empty())
            element += line + L"|";
    return element;
}

PluralLines SplitPluralRecord(std::wstring_view element)
{
    PluralLines lines;
    const host::StringList fields = host::Split(element, L"|", true);
    for (std::size_t i = 0; i < fields.size() && i < lines.size(); ++i)
        lines[i] = fields[i];
    return lines;
}

bool HasSeparatorInLines(const PluralLines& lines)
{
    for (const std::wstring& line : lines)
        if (line.find(L'|') != std::wstring::npos)
            return true;
    return false;
}

int EditPluralWiring()
{
    const host::CodedList filter{{-3, {}}, {1001, std::wstring(L"KX_LINK,KX_ATTR")}};
    host::SelectionSetName name{};
    const int status = hostutil::SelectObjects(nullptr, nullptr, nullptr, &filter, name);
    // A pick that hit nothing counts as a miss and asks again; any other error, like any status
    // but Normal below, ends the command.
    if (status == static_cast<int>(host::Status::Error))
        return host::GetVarInt(L"ERRNO") == kPickFoundNothing ? 0 : 1;
    if (status != static_cast<int>(host::Status::Normal))
        return 1;
    const host::SelectionSet set(name);
    const host::ObjectIdList ids = set.Ids();
    if (ids.empty())
        return 0;
    const host::ObjectId object = ids.front();
    if (object.IsNull())
        return 1;
    CPluralWire dialog(&host::MainFrame());
    dialog.LoadPluralLines(object);
    // Cancel stores nothing yet returns 0, so the command goes on to the next selection.
    if (dialog.RunModal() != host::kIdOk)
        return 0;
    if (HasSeparatorInLines(dialog.m_lines)) {
        host::Print(kSeparatorRefused);
        return 0;
    }
    return dialog.StorePluralLines(object) != 0 ? 1 : 0;
}

void PluralWiringCommand()
{
    PostActivateToDocument();
    while (EditPluralWiring() == 0) {
    }
}

}  // namespace tarvo::wiring

CPluralWire::CPluralWire(host::Window* parent)
    : host::Dialog(tarvo::wiring::PluralWireTemplate(), parent)
{
}

CPluralWire::~CPluralWire() = default;

void CPluralWire::ExchangeData(host::DataExchange& exchange)
{
    for (int line = 0; line < tarvo::wiring::kPluralLineCount; ++line)
        exchange.Text(tarvo::wiring::kFirstLineEdit + line,
                      m_lines[static_cast<std::size_t>(line)]);
}

void CPluralWire::LoadPluralLines(host::ObjectId object)
{
    // Without a record m_lines stays as it is, which is all empty in a newly built dialog.
    host::StringList record;
    if (hostutil::ReadXDataStrings(object, tarvo::wiring::kPluralApp, record) ==
            hostutil::XDataRead::Found &&
        !record.empty())
        m_lines = tarvo::wiring::SplitPluralRecord(record.front());
}

int CPluralWire::StorePluralLines(host::ObjectId object) const
{
    const host::StringList record{tarvo::wiring::JoinPluralLines(m_lines)};
    return ApiComn_appendAttributesArray(object, tarvo::wiring::kPluralApp, &record, true);
}
