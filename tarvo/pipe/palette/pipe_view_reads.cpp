// The pipe palette's answers to the route engine's reads: its members and control states.
#include "tarvo/pipe/palette/pipe_view_reads.h"

#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/pipe/palette/pipe_palette_owner.h"
#include "tarvo/pipe/palette/pipe_view.h"
#include "tarvo/pipe/palette/pipe_view_ids.h"

#include "host/base/numbers.h"

namespace tarvo::pipe {
namespace {

namespace ctl = tarvo::duct::controls;
namespace ids = tarvo::pipe::pipe_view;

// Answers the route engine's questions about the palette without the engine touching the dialog
// itself. InstallPipeViewReads registers one shared object, and the engine then passes the palette
// to ask about with nearly every call. Some answers come from members and do not depend on the
// window; others read a control and need a fallback while the window does not exist. Most methods
// leave the palette alone, but ClearThreeDPartChoice writes to it.
bool Checked(const CPipeView& palette, int id)
{
    // The window test comes first and short-circuits, so no control is looked up without a window.
    // Every check box read here therefore answers false when the palette has no window.
    return palette.Handle().Exists() && ctl::IsChecked(palette.Item(id));
}

}  // namespace

std::wstring PipeViewReads::SizeText(const CPipeView& palette) const
{
    return palette.m_strSize;
}

std::wstring PipeViewReads::MaterialName(const CPipeView& palette) const
{
    return palette.m_strMaterial;
}

std::wstring PipeViewReads::MaterialBoxText(const CPipeView& palette) const
{
    // The text shown in the list wins over the stored material. The member answers when there is
    // no window or nothing is selected, so the result is empty only if the member is too.
    if (palette.Handle().Exists()) {
        const std::wstring shown = ctl::SelectedText(palette.Item(ids::kMaterialList));
        if (!shown.empty())
            return shown;
    }
    return palette.m_strMaterial;
}

std::wstring PipeViewReads::KindName(const CPipeView& palette) const
{
    return palette.m_strKind;
}

std::wstring PipeViewReads::ProductKey(const CPipeView& palette) const
{
    return palette.m_strProductKey;
}

double PipeViewReads::FirstDiameter(const CPipeView& palette) const
{
    return palette.m_dSizeValue1;
}

double PipeViewReads::SecondDiameter(const CPipeView& palette) const
{
    return palette.m_dSizeValue2;
}

// Takes a palette that is not const because CPipeView_SelectListEntry works on it.
std::optional<std::wstring> PipeViewReads::MaterialDrawing(CPipeView& palette,
                                                           const std::wstring& size) const
{
    std::wstring drawing;
    // Zero means success here. Any other value becomes nullopt, so the caller can tell a failed
    // selection from a drawing name that is empty.
    if (CPipeView_SelectListEntry(palette, drawing, size) != 0)
        return std::nullopt;
    return drawing;
}

std::wstring PipeViewReads::JointThreshold(const CPipeView& palette) const
{
    return palette.m_strJointBoundary;
}

std::wstring PipeViewReads::JointFolderSmall(const CPipeView& palette) const
{
    return palette.m_strJointBelow;
}

std::wstring PipeViewReads::JointFolderLarge(const CPipeView& palette) const
{
    return palette.m_strJointAbove;
}

bool PipeViewReads::RadiusBend(const CPipeView& palette) const
{
    return Checked(palette, ids::kRDrawingCheck);
}

std::wstring PipeViewReads::RadiusText(const CPipeView& palette) const
{
    // Without a window there is no stored radius to fall back on, unlike the material text, and
    // the answer is empty.
    if (!palette.Handle().Exists())
        return {};
    return ctl::SelectedText(palette.Item(ids::kRadiusList));
}

bool PipeViewReads::DoubleLine(const CPipeView& palette) const
{
    return Checked(palette, ids::kSingleDoubleCheck);
}

bool PipeViewReads::PlantMode(const CPipeView& palette) const
{
    return palette.m_bPlant;
}

bool PipeViewReads::RealSize(const CPipeView& palette) const
{
    return Checked(palette, ids::kRealSizeCheck);
}

int PipeViewReads::ShapeIndex(const CPipeView& palette) const
{
    // A missing window answers -1, which cannot be mistaken for the first row, index 0.
    if (!palette.Handle().Exists())
        return -1;
    return ctl::Selection(palette.Item(ids::kShapeList));
}

int PipeViewReads::ElbowKind(const CPipeView& palette) const
{
    // The same member answers CornerKind, so the two reads always agree and a change to
    // m_nCornerKind affects both.
    return palette.m_nCornerKind;
}

bool PipeViewReads::Boss(const CPipeView& palette) const
{
    return palette.m_bBoss;
}

int PipeViewReads::HeightReference(CPipeView& palette) const
{
    return CPipeView_GetHeightRef(palette);
}

double PipeViewReads::NextHeight3D(const CPipeView& palette) const
{
    return palette.m_dNextHeight3D;
}

double PipeViewReads::LastHeight3D(const CPipeView& palette) const
{
    return palette.m_dLastHeight3D;
}

std::wstring PipeViewReads::SlopeTable(const CPipeView& palette) const
{
    return palette.m_strSlopeTable;
}

std::wstring PipeViewReads::SlopeSizeText(const CPipeView& palette) const
{
    return palette.m_strSlopeSizeText;
}

std::wstring PipeViewReads::WaterOption(const CPipeView& palette) const
{
    return palette.m_strWaterOption;
}

CPipeView* PipeViewReads::LivePalette() const
{
    // Asks the palette owner at each call, so the pointer is not remembered here between calls.
    return LivePipePalette();
}

bool PipeViewReads::Route3D(const CPipeView& palette) const
{
    return palette.m_bRoute3D;
}

std::wstring PipeViewReads::TcbOption(const CPipeView& palette) const
{
    return palette.m_strTcbOption;
}

int PipeViewReads::CornerKind(const CPipeView& palette) const
{
    return palette.m_nCornerKind;
}

bool PipeViewReads::JointDirection(const CPipeView& palette) const
{
    return Checked(palette, ids::kJointDirectionCheck);
}

host::ObjectId PipeViewReads::LastPlacedPart(const CPipeView& palette) const
{
    // The route parts are kept in order, so back() is the latest one. The empty test is required
    // because back() on an empty vector is undefined; the caller gets a default ObjectId instead.
    return palette.m_routeParts.empty() ? host::ObjectId{} : palette.m_routeParts.back();
}

bool PipeViewReads::SpecActive(const CPipeView& palette) const
{
    return palette.m_bSpecActive;
}

std::wstring PipeViewReads::SpecEntry(const CPipeView& palette, int number) const
{
    // Numbers 0 to 3 are valid. Both -1 and 4 give an empty string rather than an index outside
    // the range.
    return number >= 0 && number < 4 ? palette.m_specTexts[number] : std::wstring();
}

bool PipeViewReads::SpecSwitch(const CPipeView& palette) const
{
    return Checked(palette, ids::kSpecCheck);
}

int PipeViewReads::PipeKindCode(const CPipeView& palette) const
{
    // The code is stored as text and converted at each read, so "12" is answered as 12.
    return host::WtoI(palette.m_strPipeCode);
}

int PipeViewReads::KindSelection(const CPipeView& palette) const
{
    // The fallback is 0 here, whereas ShapeIndex gives -1. A caller cannot tell a missing window
    // from the first row by this answer.
    return palette.Handle().Exists() ? ctl::Selection(palette.Item(ids::kUseList)) : 0;
}

std::wstring PipeViewReads::MemberListName(const CPipeView& palette) const
{
    return palette.m_strUse;
}

int PipeViewReads::ThreeDPartRow(const CPipeView& palette) const
{
    return palette.m_nExtra3DPart;
}

bool PipeViewReads::FirstThreeDPart(const CPipeView& palette) const
{
    return palette.m_bExtra3D;
}

void PipeViewReads::ClearThreeDPartChoice(CPipeView& palette) const
{
    // Row and flag are reset together, so that ThreeDPartRow and FirstThreeDPart do not answer
    // from different choices. Afterwards they give -1 and false.
    palette.m_nExtra3DPart = -1;
    palette.m_bExtra3D = false;
}

std::wstring PipeViewReads::JointDirectionOption(const CPipeView& palette) const
{
    return palette.m_strJointDirection;
}

host::ObjectId PipeViewReads::FirstPlacedPart(const CPipeView& palette) const
{
    // Counterpart of LastPlacedPart, with the same default for an empty route. With one part both
    // return the same id.
    return palette.m_routeParts.empty() ? host::ObjectId{} : palette.m_routeParts.front();
}

void InstallPipeViewReads()
{
    // Static, because SetPaletteReads is given its address and the object must outlive this call.
    // It is built on the first call, and calling again registers the same object.
    static const PipeViewReads reads;
    SetPaletteReads(&reads);
}

}  // namespace tarvo::pipe
