// The pipe palette's answers to what the route drawing engine reads and sets while a route is
// drawn (part of PipeViewReads, tarvo/pipe/engine/pipe_palette_reads.h).
#include "tarvo/duct/palette/duct_view_controls.h"
#include "tarvo/pipe/palette/pipe_view.h"
#include "tarvo/pipe/palette/pipe_view_ids.h"
#include "tarvo/pipe/palette/pipe_view_reads.h"

#include "host/base/text.h"

namespace tarvo::pipe {
namespace {

namespace ctl = tarvo::duct::controls;
namespace ids = tarvo::pipe::pipe_view;

}  // namespace

std::wstring PipeViewReads::HeightText(const CPipeView& palette) const
{
    return palette.m_strHeight;
}

void PipeViewReads::SetHeightText(CPipeView& palette, const std::wstring& text) const
{
    palette.m_strHeight = text;
    if (!palette.Handle().Exists())
        return;
    const host::WindowHandle list = palette.Item(ids::kHeightList);
    int row = ctl::FindExact(list, text);
    if (row < 0)
        row = ctl::AddNumber(list, text, 99);
    ctl::Select(list, row);
    ctl::AnnounceSelection(palette.Handle(), ids::kHeightList, list);
}

void PipeViewReads::LockHeightControls(CPipeView& palette) const
{
    if (!palette.Handle().Exists())
        return;
    ctl::Enable(palette.Item(ids::kHeightList), false);
    const host::WindowHandle riser = palette.Item(ids::kRiserList);
    if (ctl::Count(riser) > 1)
        ctl::Select(riser, 1);
    ctl::Enable(riser, false);
    ctl::Enable(palette.Item(ids::kSizeList), true);
}

std::wstring PipeViewReads::RouteTable(const CPipeView& palette) const
{
    return palette.m_strRouteTable;
}

std::wstring PipeViewReads::SystemText(const CPipeView& palette) const
{
    return palette.m_strPipeCode;
}

std::wstring PipeViewReads::SingleLineType(const CPipeView& palette) const
{
    return palette.m_strSingleLineType;
}

std::wstring PipeViewReads::SingleLineWeight(const CPipeView& palette) const
{
    return palette.m_strSingleLineWeight;
}

std::wstring PipeViewReads::DoubleLineType(const CPipeView& palette) const
{
    return palette.m_strDoubleLineType;
}

std::wstring PipeViewReads::DoubleLineWeight(const CPipeView& palette) const
{
    return palette.m_strDoubleLineWeight;
}

double PipeViewReads::SetHeightOffsetByReference(CPipeView& palette) const
{
    const int reference = palette.GetTcbMode();
    const double size = palette.m_dSizeValue1;
    palette.m_dHeightOffset = reference == 0 ? -size / 2.0 : reference == 1 ? 0.0 : size / 2.0;
    return palette.m_dHeightOffset;
}

host::ObjectIdList& PipeViewReads::PlacedParts(CPipeView& palette) const
{
    return palette.m_routeParts;
}

host::ObjectIdList& PipeViewReads::RouteGroups(CPipeView& palette) const
{
    return palette.m_routeGroups;
}

bool PipeViewReads::SmallSizeSingleLine(const CPipeView& palette) const
{
    return palette.m_bSmallSizeSingle;
}

std::wstring PipeViewReads::SingleLineSizeLimit(const CPipeView& palette) const
{
    return palette.m_strSingleLineSize;
}

void PipeViewReads::ToggleJointDirection(CPipeView& palette) const
{
    if (!palette.Handle().Exists())
        return;
    const host::WindowHandle box = palette.Item(ids::kJointDirectionCheck);
    ctl::SetCheck(box, !ctl::IsChecked(box));
}

void PipeViewReads::SetHeights3D(CPipeView& palette, double next, double last) const
{
    palette.m_dNextHeight3D = next;
    palette.m_dLastHeight3D = last;
}

int PipeViewReads::LevelChangeKind(const CPipeView& palette) const
{
    return palette.m_nLevelChange;
}

int PipeViewReads::HeightLock(const CPipeView& palette) const
{
    return palette.m_nHeightLock;
}

bool PipeViewReads::AutomaticInput(const CPipeView& palette) const
{
    return palette.m_nAutoMode != 0;
}

bool PipeViewReads::SelectBoxEntry(CPipeView& palette, int control, const std::wstring& text,
                                   bool caseless) const
{
    if (!palette.Handle().Exists())
        return false;
    const host::WindowHandle box = palette.Item(control);
    int row = -1;
    for (int i = 0; i < ctl::Count(box) && row < 0; ++i) {
        const std::wstring item = ctl::ItemText(box, i);
        if (caseless ? host::CompareCaseless(item, text) == 0 : item == text)
            row = i;
    }
    if (row < 0)
        return false;
    if (ctl::Selection(box) != row) {
        ctl::Select(box, row);
        ctl::AnnounceSelection(palette.Handle(), control, box);
    }
    return true;
}

void PipeViewReads::SelectBoxIndex(CPipeView& palette, int control, int index) const
{
    if (!palette.Handle().Exists())
        return;
    const host::WindowHandle box = palette.Item(control);
    if (index < 0 || index >= ctl::Count(box) || ctl::Selection(box) == index)
        return;
    ctl::Select(box, index);
    ctl::AnnounceSelection(palette.Handle(), control, box);
}

void PipeViewReads::EnableBox(CPipeView& palette, int control, bool enable) const
{
    if (palette.Handle().Exists())
        ctl::Enable(palette.Item(control), enable);
}

void PipeViewReads::SetHeightOffset(CPipeView& palette, double offset) const
{
    palette.m_dHeightOffset = offset;
}

int PipeViewReads::RiserSelection(const CPipeView& palette) const
{
    if (!palette.Handle().Exists())
        return -1;
    return ctl::Selection(palette.Item(ids::kRiserList));
}

}  // namespace tarvo::pipe
