// A picked conduit part's settings taken into the conduit palette.
#include "tarvo/rack/conduit/denro_engine.h"
#include "tarvo/rack/conduit/denro_view.h"
#include "tarvo/rack/conduit/denro_view_ids.h"

#include "tarvo/common/routines/display_routines.h"
#include "tarvo/duct/core/dialog_controls.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

namespace tarvo::rack::conduit {
namespace {

namespace ids = view_ids;
namespace ctl = duct::controls;

// The row equal to text ignoring case; -1 when none.
int FindDenroRowIgnoringCase(host::WindowHandle list, const std::wstring& text)
{
    const std::wstring wanted = host::ToUpperWide(text);
    for (int i = 0; i < ctl::Count(list); ++i)
        if (host::ToUpperWide(ctl::ItemText(list, i)) == wanted)
            return i;
    return -1;
}

void AnnounceDenroChange(CDenroView& palette, int controlId)
{
    (void)host::Send(palette.Handle(), host::msg::kCommand,
                     host::MakeWParam(static_cast<unsigned>(controlId),
                                      static_cast<unsigned>(host::notify::kComboSelChange)),
                     palette.Item(controlId).AsLParam());
}

// The row selected and announced when the list has it and it was not selected yet (or always,
// with announceAlways, when the list has it).
void SelectAndAnnounceDenro(CDenroView& palette, int controlId, const std::wstring& text,
                       bool announceAlways)
{
    const host::WindowHandle list = palette.Item(controlId);
    const int row = FindDenroRowIgnoringCase(list, text);
    if (row < 0)
        return;
    const bool changed = ctl::Selection(list) != row;
    ctl::Select(list, row);
    if (changed || announceAlways)
        AnnounceDenroChange(palette, controlId);
}

}  // namespace

int AdoptPickedDenro(host::ObjectId part, CDenroView& palette)
{
    const auto link = hostutil::XDataStrings(part, L"KX_LINK");
    if (!link || link->empty())
        return -1;
    const host::StringList fields = host::Split(link->front(), L"|");
    if (fields.empty())
        return -1;
    if (fields[0] == L"0")
        return 0;
    if (fields[0] != L"1")
        return -1;
    if (fields.size() > 5 && !fields[2].empty() && !fields[3].empty() && !fields[5].empty()) {
        SelectAndAnnounceDenro(palette, ids::kDivisionList, fields[2], false);
        SelectAndAnnounceDenro(palette, ids::kUsageList, fields[3], false);
        SelectAndAnnounceDenro(palette, ids::kMaterialList, fields[5], true);
        CAttributeData attributes;
        const std::wstring height =
            host::Format(L"%.*g", 15, host::WtoF(attributes.GetValueAttID(part, L"S401")));
        const host::WindowHandle heights = palette.Item(ids::kHeightList);
        int row = ctl::FindExact(heights, height);
        if (row < 0)
            row = ctl::AddNumber(heights, height, 0);
        if (row >= 0) {
            ctl::Select(heights, row);
            AnnounceDenroChange(palette, ids::kHeightList);
        }
        std::wstring size = attributes.GetValueAttID(part, L"S120");
        if (size.empty()) {
            const std::wstring shape = attributes.GetValueAttID(part, L"SSP1");
            const std::size_t first = shape.find(L'x');
            if (first != std::wstring::npos) {
                const std::size_t second = shape.find(L'x', first + 1);
                size = shape.substr(first + 1, second == std::wstring::npos
                                                   ? std::wstring::npos
                                                   : second - first - 1);
            }
        }
        SelectAndAnnounceDenro(palette, ids::kSizeList, size, true);
    }
    KxceComn_SetCurrentFromRoute(part);
    (void)palette.UpdateSavedSelections();
    return 0;
}

}  // namespace tarvo::rack::conduit
