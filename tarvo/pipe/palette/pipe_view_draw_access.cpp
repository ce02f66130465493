// The pipe palette's side of the route drawing engine's access (drag_palette_access.h).
#include "tarvo/duct/palette/duct_view_controls.h"
#include "tarvo/pipe/engine/drag_palette_access.h"
#include "tarvo/pipe/palette/pipe_view.h"
#include "tarvo/pipe/palette/pipe_view_ids.h"

namespace tarvo::pipe {
namespace {

namespace ctl = tarvo::duct::controls;
namespace ids = tarvo::pipe::pipe_view;

// Gives the route drawing engine access to a pipe palette through one stateless object that
// InstallPipeViewDrawAccess registers. Each call receives the palette it works on, so nothing is
// remembered here between calls. Text and numbers are returned as copies, while the part and group
// lists are handed out by reference and stay the palette's own. Where a method touches controls,
// it first checks that the palette window exists.
class PipeViewDrawAccess final : public PipeDrawPalette {
public:
    std::wstring HeightText(const CPipeView& palette) const override
    {
        return palette.m_strHeight;
    }

    void SetHeightText(CPipeView& palette, const std::wstring& text) const override
    {
        // The member is written before the window check, so the new height is kept even when there
        // is no window to show it.
        palette.m_strHeight = text;
        if (!palette.Handle().Exists())
            return;
        const host::WindowHandle list = palette.Item(ids::kHeightList);
        int row = ctl::FindExact(list, text);
        // A height that is not listed yet is added, and the row AddNumber returns is the one
        // selected.
        if (row < 0)
            row = ctl::AddNumber(list, text, 99);
        ctl::Select(list, row);
        ctl::AnnounceSelection(palette.Handle(), ids::kHeightList, list);
    }

    // Switches off the height and riser lists and switches on the size list. It announces no
    // selection, unlike SetHeightText.
    void LockHeightControls(CPipeView& palette) const override
    {
        if (!palette.Handle().Exists())
            return;
        ctl::Enable(palette.Item(ids::kHeightList), false);
        const host::WindowHandle riser = palette.Item(ids::kRiserList);
        // Row 1 exists only from two rows on; with a single row or none the selection stays as it
        // is.
        if (ctl::Count(riser) > 1)
            ctl::Select(riser, 1);
        ctl::Enable(riser, false);
        ctl::Enable(palette.Item(ids::kSizeList), true);
    }

    std::wstring RouteTable(const CPipeView& palette) const override
    {
        return palette.m_strRouteTable;
    }

    std::wstring SystemText(const CPipeView& palette) const override
    {
        return palette.m_strPipeCode;
    }

    std::wstring SingleLineType(const CPipeView& palette) const override
    {
        return palette.m_strSingleLineType;
    }

    std::wstring SingleLineWeight(const CPipeView& palette) const override
    {
        return palette.m_strSingleLineWeight;
    }

    std::wstring DoubleLineType(const CPipeView& palette) const override
    {
        return palette.m_strDoubleLineType;
    }

    std::wstring DoubleLineWeight(const CPipeView& palette) const override
    {
        return palette.m_strDoubleLineWeight;
    }

    double SetHeightOffsetByReference(CPipeView& palette) const override
    {
        const int reference = palette.GetTcbMode();
        const double size = palette.m_dSizeValue1;
        // Reference 0 gives minus half the size, 1 gives zero and any other value plus half: a
        // size of 100 yields -50, 0 or 50. The result is both stored and returned.
        palette.m_dHeightOffset = reference == 0 ? -size / 2.0 : reference == 1 ? 0.0 : size / 2.0;
        return palette.m_dHeightOffset;
    }

    // What the caller adds or removes changes the palette's list directly, and the reference is
    // valid only as long as the palette lives.
    host::ObjectIdList& PlacedParts(CPipeView& palette) const override
    {
        return palette.m_routeParts;
    }

    host::ObjectIdList& RouteGroups(CPipeView& palette) const override
    {
        return palette.m_routeGroups;
    }

    bool SmallSizeSingleLine(const CPipeView& palette) const override
    {
        return palette.m_bSmallSizeSingle;
    }

    std::wstring SingleLineSizeLimit(const CPipeView& palette) const override
    {
        return palette.m_strSingleLineSize;
    }

    void ToggleJointDirection(CPipeView& palette) const override
    {
        if (!palette.Handle().Exists())
            return;
        const host::WindowHandle box = palette.Item(ids::kJointDirectionCheck);
        // The new state is the inverse of what the box shows now, so two calls cancel out.
        ctl::SetCheck(box, !ctl::IsChecked(box));
    }

    std::wstring BendCoverOption(const CPipeView& palette) const override
    {
        return palette.m_strBendCoverOption;
    }

    std::wstring CoverSizeLimit(const CPipeView& palette) const override
    {
        return palette.m_strCoverSizeLimit;
    }

    std::wstring CoverFolderLarge(const CPipeView& palette) const override
    {
        return palette.m_strCoverFolderLarge;
    }

    std::wstring CoverFolderSmall(const CPipeView& palette) const override
    {
        return palette.m_strCoverFolderSmall;
    }

    void SetHeights3D(CPipeView& palette, double next, double last) const override
    {
        palette.m_dNextHeight3D = next;
        palette.m_dLastHeight3D = last;
    }
};

}  // namespace

void InstallPipeViewDrawAccess()
{
    // The function-local static is built on the first call and lives until the program ends, so
    // the registered pointer stays valid. A further call registers the same address again.
    static const PipeViewDrawAccess access;
    SetDrawPalette(&access);
}

}  // namespace tarvo::pipe
