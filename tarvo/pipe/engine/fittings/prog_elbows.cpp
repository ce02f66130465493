// Programmed elbows of the preview: the rows of the round-elbow generator, the insertion that
// turns a fitting into one, the refusal of unsuitable double-line parts and the free-angle elbow.
#include "tarvo/pipe/engine/fittings/prog_elbows.h"

#include "tarvo/pipe/engine/fittings/fitting_palette_values.h"
#include "tarvo/pipe/engine/fittings/param_branch_parts.h"
#include "tarvo/pipe/engine/fittings/pipe_drag_state.h"

#include "tarvo/pipe/common/prog_part_builder.h"
#include "tarvo/pipe/common/part_file_insert.h"
#include "tarvo/pipe/common/part_members.h"
#include "tarvo/pipe/common/prog_part_block.h"

#include "hostutil/blocks.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/data_warnings.h"
#include "kxcomn/data/part_paths.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/geom/point_vector.h"
#include "host/geom/scale3d.h"

#include <array>
#include <cmath>

namespace tarvo::pipe {
namespace {

// The view number of a part drawing: the number after the last "-" of its file name.
int DrawingView(const std::wstring& path)
{
    int view = 0;
    KxComn_GetPartsInfo(path, nullptr, nullptr, nullptr, &view, nullptr);
    return view;
}

// An empty block under a free name of the prefix and a reference to it at point; false when
// the block table cannot be opened.
bool MakeEmptyElbow(std::unique_ptr<host::BlockReference>& reference, const std::wstring& prefix,
                    const host::Point3d& point)
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return false;
    std::array<wchar_t, 260> name{};
    // At most 259 characters are copied into the zeroed buffer, since copy() writes no terminator
    // of its own. The call below then works on the buffer itself, and the block is added under the
    // name found there.
    prefix.copy(name.data(), name.size() - 1);
    if (ApiComn_SpaceBlockName(name.data(), 4) != 0)
        return false;
    host::ObjectId block;
    {
        auto table = host::OpenForWrite<host::BlockTable>(db->BlockTableId());
        if (!table)
            return false;
        auto made = table->Add(std::make_unique<host::BlockRecord>(name.data()));
        if (!made)
            return false;
        block = *made;
    }
    // The caller's reference is replaced only once the block exists; each failure above leaves it
    // untouched.
    reference = std::make_unique<host::BlockReference>(point, block);
    return true;
}

// 0.0 stands for "the part gives no diameter"; the callers then take the palette's outer diameter.
double PartDiameter(const host::ObjectId* routePart)
{
    if (routePart == nullptr)
        return 0.0;
    CAttributeData attributes;
    return host::WtoF(attributes.GetValueAttID(*routePart, L"$P40"));
}

// Rebuilds the block definition behind the reference, so every reference to that block changes
// with it. The generator's result is dropped, and a definition that cannot be opened is passed
// over without a word; a caller that needs to know must look at the block afterwards, as
// InsertPartProgElbow does with MadeAnElbow.
void Regenerate(host::BlockReference& reference, host::StringList& rows, int view,
                bool doubleLine)
{
    if (auto definition = host::OpenForWrite<host::BlockRecord>(reference.BlockRecordId()))
        (void)KxceComn_BuildProgPartBtr(*definition, &LJD420, rows,
                                        progparts::kElbowParameterCount, view, doubleLine, true);
}

// Whether the rebuild left a bent elbow: its rows recorded on the block (a single-line elbow
// keeps its drawing's members and only records them) and something to draw.
bool MadeAnElbow(const host::BlockReference& reference)
{
    {
        auto definition = host::OpenForRead<host::BlockRecord>(reference.BlockRecordId());
        if (!definition || definition->EntityIds().empty())
            return false;
    }
    host::StringList rows;
    return hostutil::ReadXDataStrings(reference.BlockRecordId(), tarvo::kProgPartsApp, rows) ==
               hostutil::XDataRead::Found &&
           !rows.empty();
}

// The round-elbow generator draws a bend only outside the pipe: a radius not above half the
// diameter cannot be drawn in any view.
bool BendFitsPipe(double diameter, double radius)
{
    // Equality is refused as well: for a diameter of 100, radius 50 does not fit and radius 51
    // does.
    return radius > diameter / 2.0;
}

// Says once why the round-elbow generator drew no elbow for the drawing.
void SayElbowNotMade(const std::wstring& path, double diameter, double radius)
{
    kxcomn::WarnDataOnce(host::Format(
        L"%s: bent elbow of outer diameter %.15g: the bend radius %.15g is not more than half the "
        L"diameter; the elbow is not drawn",
        path.c_str(), diameter, radius));
}

// Takes back the block made for an elbow that was not made.
void EraseDefinition(host::ObjectId block)
{
    if (auto definition = host::OpenForWrite<host::BlockRecord>(block)) {
        for (const host::ObjectId id : definition->EntityIds())
            if (auto entity = host::OpenForWrite<host::Entity>(id))
                (void)entity->Erase();
        (void)definition->Erase();
    }
}

int CurrentColour()
{
    const host::Database* db = host::WorkingDatabase();
    return db != nullptr ? HeaderInt(*db, L"CECOLOR", 256) : 256;
}

std::wstring CurrentLayerName()
{
    const host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return {};
    auto layer = host::OpenForRead<host::LayerRecord>(db->CurrentLayer());
    return layer ? layer->Name() : L"";
}

// The reference and its block's members on the current layer take the current colour.
void TakeCurrentColour(host::BlockReference& reference)
{
    // The colour goes on the reference whatever its layer is. The member ids are copied out first,
    // so that the definition is closed before its members are opened for write; members on other
    // layers keep their colours.
    const int colour = CurrentColour();
    (void)reference.SetColorIndex(colour);
    const std::wstring layer = CurrentLayerName();
    host::ObjectIdList members;
    if (auto definition = host::OpenForRead<host::BlockRecord>(reference.BlockRecordId()))
        members = definition->EntityIds();
    for (host::ObjectId id : members)
        if (auto entity = host::OpenForWrite<host::Entity>(id))
            if (entity->Layer() == layer)
                (void)entity->SetColorIndex(colour);
}

}  // namespace

// A radius below half the diameter is replaced by the next whole number above that half. With
// diameter 114.3 the half is 57.15, so "50" becomes floor(58.15) = 58, while "60" stays 60. A
// radius of exactly half is not raised, and BendFitsPipe then refuses it.
double ElbowBendRadius(const std::wstring& radiusText, double diameter)
{
    const double radius = host::WtoF(radiusText);
    const double half = diameter / 2.0;
    return radius < half ? std::floor(half + 1.0) : radius;
}

std::wstring ElbowAngleRow(int view, const std::wstring& prefix, const ElbowPaletteValues& palette)
{
    // These views take 90 before the prefix is looked at, so even an "RB45" part gets "A2:90"
    // here.
    if (view >= 7 && view <= 18)
        return L"A2:90";
    // When the two level-change values differ, the angle is the number after the first two
    // characters of the prefix: "RB30L" gives "A2:30". A prefix of two characters or fewer, or one
    // whose number is 0, falls back to 90.
    if (palette.levelChange[0] != palette.levelChange[1]) {
        const double angle = prefix.size() > 2 ? host::WtoF(prefix.substr(2)) : 0.0;
        return angle != 0.0 ? host::Format(L"A2:%.15g", angle) : L"A2:90";
    }
    return prefix.find(L"RB45") != std::wstring::npos ? L"A2:45" : L"A2:90";
}

// Both diameter rows take the same value, so the elbow has one size at both ends. The view in the
// VsNo row should be the one also passed to Regenerate, as both callers do, so that the recorded
// rows agree with what was drawn.
host::StringList ElbowRows(double diameter, double radius, const std::wstring& angleRow, int view)
{
    return {host::Format(L"D1:%lf", diameter),
            host::Format(L"D2:%lf", diameter),
            L"L1:0",
            L"L2:0",
            L"B:0",
            host::Format(L"R2:%lf", radius),
            angleRow,
            L"複線PG:LJD420",
            host::Format(L"VsNo:%d", view),
            L"材質:0"};
}

// Walks back from the last "-" over digits, "." and "x": a base of "T100x80-02" gives "100x80". No
// dash gives no value, but a dash without a size before it, as in "ELB-02", gives an empty text,
// which InsertPartChecked does not refuse.
std::optional<std::wstring> DrawingSizeField(const std::wstring& path)
{
    std::wstring base;
    KxComn_GetPartsInfo(path, nullptr, nullptr, nullptr, nullptr, &base);
    const std::size_t dash = base.rfind(L'-');
    if (dash == std::wstring::npos)
        return std::nullopt;
    std::size_t first = dash;
    // Testing first before base[first - 1] is read keeps the walk inside the text when the size
    // reaches back to its start.
    while (first > 0) {
        const wchar_t c = base[first - 1];
        if (!(std::iswdigit(c) || c == L'.' || c == L'x'))
            break;
        --first;
    }
    return base.substr(first, dash - first);
}

// Inserts the part's drawing and, for a radius bend, has the generator rebuild the inserted block.
// The result is that of the insertion unless palette values are there, the radius bend is on and
// the prefix holds an "L"; only then does the elbow work below begin.
int InsertPartProgElbow(const std::optional<ElbowPaletteValues>& palette,
                        std::unique_ptr<host::BlockReference>& reference,
                        const std::wstring& path, const std::wstring& prefix,
                        const host::Point3d& point, bool flag, bool doubleLine,
                        const host::ObjectId* routePart)
{
    const int inserted =
        PipeComn_InsertPartFile(reference, path, prefix, point, flag, doubleLine ? 1 : 0, nullptr);
    if (!palette || !palette->radiusBend || prefix.find(L'L') == std::wstring::npos)
        return inserted;
    const int view = DrawingView(path);
    // A failed insertion does not end the work: the generator can draw into an empty block, so an
    // elbow without a readable drawing may still be made. Only when that block cannot be had
    // either is the insertion's error returned.
    if (inserted != 0 && !MakeEmptyElbow(reference, prefix, point))
        return inserted;
    // The radius is measured against the palette's diameter even where the part gives its own.
    const double partDiameter = PartDiameter(routePart);
    const double diameter = partDiameter != 0.0 ? partDiameter : palette->outerDiameter;
    // The two diameters can therefore disagree: with 100 in the palette, 200 on the part and the
    // text "60", the radius stays 60, which is not above 100, so BendFitsPipe refuses the bend.
    const double radius = ElbowBendRadius(palette->radiusText, palette->outerDiameter);
    host::StringList rows = ElbowRows(diameter, radius, ElbowAngleRow(view, prefix, *palette), view);
    Regenerate(*reference, rows, view, doubleLine);
    // Judged by what the block now holds, since Regenerate reports nothing. A success here also
    // overrides an insertion that failed, because the empty block has been filled.
    if (MadeAnElbow(*reference))
        return 0;
    // Any other refusal of the generator leaves the drawing as drawn: only a bend that does not
    // fit the pipe cannot be drawn at all.
    if (inserted == 0 && (diameter <= 0.0 || BendFitsPipe(diameter, radius)))
        return 0;
    // A block answered as made would be drawn as nothing, or as the drawing's straight members
    // where a bend was asked for.
    if (inserted == 0)
        SayElbowNotMade(path, diameter, radius);
    else
        EraseDefinition(reference->BlockRecordId());
    // The caller gets no reference together with a non-zero result. An insertion error keeps its
    // own code; after a successful insertion kElbowNotMade is needed, since 0 would announce a
    // part that is not there.
    reference.reset();
    return inserted != 0 ? inserted : kElbowNotMade;
}

// Single-line parts go straight to the elbow insertion without any check. Double-line parts need a
// size field in their drawing name, may be refused by their sizes, and have the parametric branch
// part as a second attempt.
int InsertPartChecked(const std::optional<ElbowPaletteValues>& palette,
                      std::unique_ptr<host::BlockReference>& reference, const std::wstring& path,
                      const std::wstring& prefix, const host::Point3d& point, bool flag,
                      bool doubleLine, const host::ObjectId* routePart, const std::wstring& extra,
                      std::wstring* pendingText)
{
    if (!doubleLine)
        return InsertPartProgElbow(palette, reference, path, prefix, point, flag, doubleLine,
                                   routePart);
    const auto sizeField = DrawingSizeField(path);
    if (!sizeField)
        return -1;
    const host::StringList sizes = host::Split(*sizeField, L"x");
    // Refuses only when all the conditions meet. With ",ES" in the option text and a height
    // reference other than 1, "100x80x50" is turned away, while "100x100x50" passes because its
    // first two sizes are equal, and "100x80" because it has only two.
    if (palette && palette->heightReference != 1 && sizes.size() == 3 && sizes[0] != sizes[1] &&
        palette->optionText.find(L",ES") != std::wstring::npos)
        return -1;
    int result =
        InsertPartProgElbow(palette, reference, path, prefix, point, flag, doubleLine, routePart);
    // Tried only after the insertion has failed; its result takes the place of the earlier error
    // code. A missing route part is passed on as the null id.
    if (result != 0 && palette && palette->parametric3D)
        result = PipeComn_InsertParamBranchPart(reference, path, prefix, point, flag, doubleLine,
                                                routePart != nullptr ? *routePart
                                                                     : host::ObjectId{},
                                                extra, pendingText);
    return result;
}

// Rebuilds the block of an existing elbow for any bend angle. The position is kept, but the
// rotation becomes the one passed in and the scale ends at 1, whatever both were before.
int SetFreeElbowParams(const ElbowPaletteValues& palette, host::BlockReference& elbow,
                       double rotationRad, double bendAngleDeg, int view,
                       host::ObjectId routePart, bool doubleLine)
{
    // Saved before the reference is moved to the origin; the rebuild runs with the reference
    // unturned and unscaled there, and the placing follows it.
    const host::Point3d position = elbow.Position();
    (void)elbow.SetRotationRad(0.0);
    (void)elbow.SetScaleFactors(host::Scale3d(1.0, 1.0, 1.0));
    (void)elbow.SetPosition(host::Point3d::kOrigin);
    const double partDiameter = PartDiameter(&routePart);
    const double diameter = partDiameter != 0.0 ? partDiameter : palette.outerDiameter;
    // Here the radius is measured against the diameter actually drawn, unlike in
    // InsertPartProgElbow: with 200 on the part and the text "60" it is raised to 101, so the bend
    // fits.
    const double radius = ElbowBendRadius(palette.radiusText, diameter);
    host::StringList rows =
        ElbowRows(diameter, radius, host::Format(L"A2:%lf", bendAngleDeg), view);
    Regenerate(elbow, rows, view, doubleLine);
    (void)elbow.SetRotationRad(rotationRad);
    (void)elbow.SetScaleFactors(host::Scale3d(1.0, 1.0, 1.0));
    (void)elbow.SetPosition(position);
    // Has to follow the rebuild, so that the members it colours are those the block holds
    // afterwards.
    TakeCurrentColour(elbow);
    // The result does not tell whether the generator drew anything; no check such as MadeAnElbow
    // is made here.
    return 0;
}

}  // namespace tarvo::pipe

int PipeComn_InsertPartProgElbow(std::unique_ptr<host::BlockReference>& reference,
                                 const std::wstring& path, const std::wstring& prefix,
                                 const host::Point3d& point, bool flag, bool doubleLine,
                                 const host::ObjectId* routePart)
{
    // Rebuilding needs palette values: if the call with nullptr gives none, this is a plain
    // insertion of the drawing file.
    return tarvo::pipe::InsertPartProgElbow(tarvo::pipe::ElbowPaletteValuesOf(nullptr), reference,
                                            path, prefix, point, flag, doubleLine, routePart);
}

int PipeComn_InsertPartChecked(CPipeView* palette,
                               std::unique_ptr<host::BlockReference>& reference,
                               const std::wstring& path, const std::wstring& prefix,
                               const host::Point3d& point, bool flag, bool doubleLine,
                               const host::ObjectId* routePart, const std::wstring& extra)
{
    // The pending text of the drag record is handed through to the parametric branch part, the one
    // step of InsertPartChecked that is given it.
    return tarvo::pipe::InsertPartChecked(tarvo::pipe::ElbowPaletteValuesOf(palette), reference,
                                          path, prefix, point, flag, doubleLine, routePart, extra,
                                          &PipeDrag().m_pending3DText);
}

int PipeComn_SetFreeElbowParams(host::BlockReference& elbow, CPipeView* palette,
                                double rotationRad, double bendAngleDeg, int view,
                                host::ObjectId routePart)
{
    // Without palette values a default set is used and the rebuild still runs, whereas the
    // insertion routines skip it in that case. The drawing mode comes from the drag record, not
    // from an argument.
    const auto values = tarvo::pipe::ElbowPaletteValuesOf(palette);
    return tarvo::pipe::SetFreeElbowParams(values.value_or(tarvo::pipe::ElbowPaletteValues{}),
                                           elbow, rotationRad, bendAngleDeg, view, routePart,
                                           PipeDrag().m_doubleLine != 0);
}
