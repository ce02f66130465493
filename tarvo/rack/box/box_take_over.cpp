// A box route started on an existing part: the pit's connection descriptor, or another part's
// link record and size, chosen in the palette's lists as a user would choose them.
#include "tarvo/rack/box/box_view.h"

#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/rack/box/box_palette_values.h"
#include "tarvo/rack/box/box_view_ids.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/ui/j_combo_box.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/geom/fwd.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <algorithm>
#include <cwctype>

namespace tarvo::rack::box {
namespace {

namespace ids = view_ids;
namespace ctl = duct::controls;

// Carries the route settings of an existing part into the palette by selecting matching rows in
// its lists. TakeOverBoxPart gathers the wanted texts from a pit's descriptor or a part's link
// record, and ChooseTakenOver looks each one up and announces a changed selection to the palette.
// The lists are set in the order division, use, material, diameter, shape, so each announcement is
// made before the next list is searched. SelectBoxKindByPath does the same for division and use
// from a table's path.
bool SameTakeOverText(std::wstring_view a, std::wstring_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::towlower(a[i]) != std::towlower(b[i]))
            return false;
    return true;
}

// A combo box sends no change notice when its selection is set from code, so the command a user's
// choice would cause is sent by hand.
void AnnounceTakeOver(CBoxView& palette, int controlId)
{
    (void)host::Send(palette.Handle(), host::msg::kCommand,
                     host::MakeWParam(static_cast<unsigned>(controlId),
                                      static_cast<unsigned>(host::notify::kComboSelChange)),
                     palette.Item(controlId).AsLParam());
}

// The row whose text (in column of a multi-column list, else the item text) equals text ignoring
// case, selected and announced when that changes the selection. True when it did.
bool ChooseTakenOver(CBoxView& palette, int controlId, const CJComboBox* columns, int column,
                     const std::wstring& text)
{
    // An empty text means the part says nothing about this list, whose selection then stays.
    if (text.empty())
        return false;
    const host::WindowHandle list = palette.Item(controlId);
    for (int row = 0; row < ctl::Count(list); ++row) {
        const std::wstring item =
            columns != nullptr ? columns->GetItemDataString(row, column) : ctl::ItemText(list, row);
        if (!SameTakeOverText(item, text))
            continue;
        // Already selected, so nothing is announced. False therefore means no match or no change,
        // which TakeOverBoxPart relies on at its end.
        if (ctl::Selection(list) == row)
            return false;
        ctl::Select(list, row);
        AnnounceTakeOver(palette, controlId);
        return true;
    }
    return false;
}

// A link record with too few fields gives an empty text, which ChooseTakenOver passes over.
std::wstring LinkField(const host::StringList& fields, std::size_t index)
{
    return index < fields.size() ? fields[index] : std::wstring();
}

}  // namespace

void SelectBoxKindByPath(CBoxView& palette, const std::wstring& path)
{
    // "<...>\<division>\<use>\<use>.csv": the use is the table's folder, the division its parent.
    std::wstring folder = host::SplitPath(path).folder;
    // Both kinds of slash are accepted by making them one before the split.
    std::replace(folder.begin(), folder.end(), L'/', L'\\');
    const host::StringList folders = host::Split(folder, L"\\", false);
    if (folders.size() < 2)
        return;
    (void)ChooseTakenOver(palette, ids::kDivisionList, palette.DivisionList(), 0,
                          folders[folders.size() - 2]);
    (void)ChooseTakenOver(palette, ids::kUseList, palette.UseList(), 1, folders.back());
}

void TakeOverBoxPart(CBoxView& palette, host::ObjectId part, const host::Point3d& point)
{
    const auto link = hostutil::XDataStrings(part, L"KX_LINK");
    // A part without a link record leaves the palette untouched.
    if (!link || link->empty())
        return;
    const host::StringList fields = host::Split(link->front(), L"|");
    PitRouteChoice choice;
    if (PipeComn_PgetPartsType(part) == 0) {
        host::ObjectId pit = part;
        host::Point3d near = point;
        host::Point3d found;
        int number = 0;
        std::wstring descriptor;
        // Connection points are numbered from 1: the one nearest the picked point, say number 2,
        // is described by SPP2. SPPX is read when no point is found or its own descriptor is
        // empty.
        if (KxComn_GetNearConnectPoint(pit, near, found, &number) == 0 && number > 0)
            descriptor = pipe::PartAttribute(part, host::Format(L"SPP%d", number).c_str());
        if (descriptor.empty())
            descriptor = pipe::PartAttribute(part, L"SPPX");
        const auto parsed = ParsePitDescriptor(descriptor);
        // Only a pit that says it joins box-route pipes hands its route over.
        if (!parsed)
            return;
        choice = *parsed;
    } else {
        // Fields count from 0. The shape stays empty on this path, so the pit shape and size lists
        // are left alone.
        choice.division = LinkField(fields, 2);
        choice.use = LinkField(fields, 3);
        choice.material = LinkField(fields, 5);
        choice.diameter = pipe::PartAttribute(part, L"S120");
    }
    const bool division = ChooseTakenOver(palette, ids::kDivisionList, palette.DivisionList(), 0,
                                          choice.division);
    const bool use =
        ChooseTakenOver(palette, ids::kUseList, palette.UseList(), 1, choice.use);
    (void)ChooseTakenOver(palette, ids::kMaterialList, nullptr, 0, choice.material);
    (void)ChooseTakenOver(palette, ids::kDiameterList, nullptr, 0, choice.diameter);
    (void)ChooseTakenOver(palette, ids::kShapeList, nullptr, 0, choice.shape);
    // Only a pit's descriptor can fill the shape. The size is selected after the shape has been
    // announced, and without an announcement of its own; a size not in the list changes nothing.
    if (!choice.shape.empty()) {
        const std::wstring size =
            PitSizeText(host::WtoI(pipe::PartAttribute(part, L"SSL0")),
                        host::WtoI(pipe::PartAttribute(part, L"SSW0")));
        const host::WindowHandle sizes = palette.Item(ids::kPitSizeList);
        if (const int row = ctl::FindExact(sizes, size); row >= 0)
            ctl::Select(sizes, row);
    }
    // If neither division nor use changed, no command went out for them, so the palette is told
    // directly to apply the kind. An empty division leads here too, even when the use did change.
    if ((!division && !use) || choice.division.empty())
        (void)host::Send(palette.Handle(), ids::kApplyKind, 1, 0);
}

}  // namespace tarvo::rack::box
