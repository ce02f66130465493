// Section blocks of equipment and library parts.
#include "tarvo/routeedit/section/library_part_section.h"

#include "hostutil/blocks.h"
#include "hostutil/entities.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/part_properties.h"
#include "kxcomn/data/route/route_texts.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "kxcomn/data/route_block_display.h"
#include "kxcomn/data/settings.h"
#include "tarvo/common/modified_pieces.h"
#include "tarvo/common/progparts/param_part_draw.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/section/plan_links.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/duct/core/duct_number_text.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/common/routines/explode_hatches.h"
#include "tarvo/common/routines/product_drawing.h"
#include "tarvo/pipe/common/part_file_insert.h"
#include "tarvo/pipe/common/linked_section_table.h"
#include "tarvo/routeedit/section/parametric_section_view.h"
#include "tarvo/routeedit/section/part_section_paths.h"
#include "tarvo/pipe/common/pipe_section_state.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/geom/angles.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cwctype>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

namespace {

// Turns one plan part into a section block and a reference to it in model space. DrawPartSection
// filters the part, gathers its records into a LibraryPart and passes that down one of two routes,
// chosen by KX_LINK field 4: a ready-made drawing from the parts folder, or a view built from
// parameters. Both routes end in AddSectionReference, which hands the reference to the drawing and
// writes the records. The section letter, the angles and the current command come from state set
// outside these functions, so they must be in place before the call.
constexpr int kMaxParameterValues = 20;

std::wstring LibraryAttribute(host::ObjectId part, const std::wstring& id)
{
    return CAttributeData().GetValueAttID(part, id);
}

std::wstring TrimmedField(std::wstring text)
{
    const auto blank = [](wchar_t c) { return std::iswspace(c) != 0; };
    // The front goes first, so an all-blank text is already empty when the tail is cut. base()
    // turns the reverse iterator into the position just after the last non-blank character: "  AB
    // " becomes "AB".
    text.erase(text.begin(), std::find_if_not(text.begin(), text.end(), blank));
    text.erase(std::find_if_not(text.rbegin(), text.rend(), blank).base(), text.end());
    return text;
}

// What the section block takes from the plan part.
struct LibraryPart {
    host::ObjectId id;
    host::StringList link;       // the whole KX_LINK record
    host::StringList linkFields;  // its element 0 split at "|"
    host::StringList attributes;  // the whole KX_ATTR record
    host::Point3d position;
    host::Scale3d scale;
    double rotationDeg = 0.0;  // whole degrees
    double height = 0.0;       // S401
    std::wstring layer, linetype;
    int lineWeight = 0, colour = 0;
};

std::optional<LibraryPart> ReadLibraryPart(host::ObjectId id)
{
    LibraryPart part;
    part.id = id;
    {
        auto reference = host::OpenForRead<host::BlockReference>(id);
        if (!reference)
            return std::nullopt;
        part.position = reference->Position();
        part.scale = reference->ScaleFactors();
        // Rounding comes before the fold, so 359.6 becomes 360 and then 0, and -90 becomes 270.
        // The whole value in 0 to 359 lets the view choice compare it exactly with the right
        // angles.
        part.rotationDeg = std::round(host::RadToDeg(reference->RotationRad()));
        part.rotationDeg = std::fmod(part.rotationDeg, 360.0);
        if (part.rotationDeg < 0.0)
            part.rotationDeg += 360.0;
    }
    const auto link = hostutil::XDataStrings(id, L"KX_LINK");
    // An empty record is refused like a missing one, which guarantees an element 0 for the later
    // calls to front().
    if (!link || link->empty())
        return std::nullopt;
    part.link = *link;
    part.linkFields = host::Split(link->front(), L"|");
    part.attributes = hostutil::XDataStrings(id, L"KX_ATTR").value_or(host::StringList{});
    part.height = host::WtoF(LibraryAttribute(id, L"S401"));
    (void)RootComn_GetRootLineInfo(id, nullptr, part.layer, part.linetype, part.lineWeight,
                                   part.colour);
    return part;
}

std::wstring LinkField(const LibraryPart& part, std::size_t index)
{
    // Short records are allowed: a field past the end reads as empty, so one test covers both a
    // missing and an empty field.
    return index < part.linkFields.size() ? part.linkFields[index] : std::wstring();
}

// The plan part's earlier section block goes, except while the section-with command runs (it
// keeps every section it draws).
void EraseEarlierSection(host::ObjectId part)
{
    const std::wstring handle = tarvo::PlaneHandleOf(part);
    if (handle.empty() || GetCurrentCmdName() == L"KX_SECTION_WITH")
        return;
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return;
    const host::ObjectId earlier = tarvo::IdOfHandleText(*db, handle);
    // A recorded handle can outlive its object, so the id is opened once to prove that it still
    // resolves. That open is a temporary of the condition and ends before the erase starts.
    if (!earlier.IsNull() && host::OpenForRead<host::DbObject>(earlier))
        (void)RuleComn_eraseAll(earlier);
}

// The section letter and, for "F", the reference angle text.
host::StringList SectionPlaneExtras()
{
    host::StringList extras = {GetSectionDirectionCode()};
    if (extras.front() == L"F") {
        std::wstring angle;
        DuctCore_GetBaseAngleText(angle);
        extras.push_back(angle);
    }
    return extras;
}

// A free block name: the part name followed by "SEC" and a counter.
std::optional<std::wstring> SectionBlockName(host::ObjectId part)
{
    std::array<wchar_t, 512> name{};
    if (KxComn_GetIDByBlockName(part, name.data()) != 0)
        return std::nullopt;
    std::wstring wanted = std::wstring(name.data()) + L"SEC";
    // Eight characters are kept back for the counter and the terminator, as the next call writes
    // its result into this same 512-character buffer. The longest name accepted, "SEC" included,
    // is 503 characters, since 504 + 8 reaches 512.
    if (wanted.size() + 8 >= name.size())
        return std::nullopt;
    std::copy(wanted.begin(), wanted.end(), name.begin());
    name[wanted.size()] = L'\0';
    if (ApiComn_SpaceBlockName(name.data(), 4) != 0)
        return std::nullopt;
    return std::wstring(name.data());
}

host::Point3d SectionInsertion(const LibraryPart& part, const host::Matrix3d& transform,
                               double liftY = 0.0, double shiftX = 0.0)
{
    // The plan x is kept, the height S401 takes the place of y, and the plan y drops out. A part
    // at (1200, 800, 0) with S401 2500 and a lift of 300 gives (1200, 2800, 0). The offsets are
    // added before the transform, so they are turned and moved with the point.
    host::Point3d at(part.position.x + shiftX, part.height + liftY, part.position.z);
    at.TransformBy(transform);
    return at;
}

// Adds the reference to model space with the part's records and display. The reference is the
// drawing's once added.
int AddSectionReference(const LibraryPart& part, std::unique_ptr<host::BlockReference> reference,
                        const host::StringList& link, int memberMode, host::ObjectId& section)
{
    host::ObjectId added;
    // The smart pointer has to let go before the add, or it would delete an object the database
    // holds. When the add fails nothing else owns the reference, so it is deleted by hand.
    host::BlockReference* raw = reference.release();
    if (RuleComn_addEntity(raw, &added) != 0) {
        delete raw;
        return -1;
    }
    (void)hostutil::WriteXDataStrings(added, L"KX_LINK", link);
    (void)hostutil::WriteXDataStrings(added, L"KX_ATTR", part.attributes);
    const host::StringList extras = SectionPlaneExtras();
    (void)KxceComn_SetPlane(part.id, added, &extras, tarvo::kPlaneLinkApp);
    (void)hostutil::WriteXDataStrings(added, L"KX_REPORT", {L"0"});
    // Only the layer and colour come from the plan part; the linetype is fixed and the weight is
    // taken from gblComn_lineWeight.
    KxComn_ExChangeProperties(added, part.layer.c_str(), L"CONTINUOUS",
                              static_cast<int>(gblComn_lineWeight), part.colour, memberMode, 0);
    section = added;
    return 0;
}

std::unique_ptr<host::BlockReference> CreateSectionReference(const std::wstring& block,
                                                             const host::Point3d& at,
                                                             double rotationDeg)
{
    host::BlockReference* made = nullptr;
    // The scale is 1 on each axis here. The table route sets the part's own scale afterwards; the
    // parametric route keeps 1, as its block is already drawn from the part's parameter values.
    if (ApiComn_CreateInsert(&made, block.c_str(), at, host::DegToRad(rotationDeg), 1, 1, 1) != 0)
        return nullptr;
    return std::unique_ptr<host::BlockReference>(made);
}

host::ObjectId BlockIdOf(const host::BlockReference& reference)
{
    return reference.BlockRecordId();
}

int DrawTableSection(const LibraryPart& part, const std::wstring& folder,
                     const std::wstring& nameAttribute, const std::wstring& blockName,
                     const host::Matrix3d& transform, host::ObjectId& section, std::wstring* why)
{
    const std::wstring name = LibraryAttribute(part.id, nameAttribute);
    const std::wstring subfolder = TrimmedField(LinkField(part, 4));
    // Name and subfolder come from the part's records and become pieces of a file path, so a
    // drive, a leading slash or a ".." step refuses the part before the table is consulted.
    if (name.empty() || !tarvo::section::StaysInPartsFolder(name) ||
        !tarvo::section::StaysInPartsFolder(subfolder))
        return -1;
    std::wstring suffix;
    double rotationDeg = 0.0;
    if (LookupSectionDrawing(part.id, part.rotationDeg, LinkField(part, 3), 0, 0, suffix,
                             rotationDeg, LibraryAttribute(part.id, L"SVSS"), true) != 0) {
        if (why != nullptr)
            *why = tarvo::section::LinkedSectionMiss(LinkField(part, 3), part.rotationDeg, 0, 0);
        return -1;
    }
    if (!tarvo::section::StaysInPartsFolder(suffix))
        return -1;
    // A separator is added only where one is missing: folder "Parts", subfolder "VALVE", name
    // "V100" and suffix "02" give "Parts\VALVE\V100-02.dxf".
    std::wstring drawing = folder;
    if (!drawing.empty() && drawing.back() != L'\\')
        drawing += L'\\';
    drawing += subfolder;
    if (!subfolder.empty() && drawing.back() != L'\\')
        drawing += L'\\';
    drawing += name + L"-" + suffix + L".dxf";
    // The block maker takes what it can of a damaged drawing: the drawing is read whole first, so
    // that one missing, cut short or not a drawing at all refuses the part, saying why.
    if (auto read = tarvo::ReadProductDrawing(drawing); !read) {
        if (why != nullptr)
            *why = read.error().message;
        return -1;
    }
    if (PipeComn_MakeBlockFromDxf(blockName, drawing, true, nameAttribute == L"SDNM" ? 1 : 0) != 0)
        return -1;
    // The turn is the one the lookup returned, not the plan rotation, which only served to find
    // the drawing.
    auto reference = CreateSectionReference(blockName, SectionInsertion(part, transform),
                                            std::round(rotationDeg));
    if (!reference)
        return -1;
    (void)reference->SetScaleFactors(part.scale);
    (void)ExplodeHatchesInDefinition(BlockIdOf(*reference));
    host::StringList link = part.link;
    host::StringList fields = part.linkFields;
    // The section's copy of the link names the drawing actually used: "x|y|1|01|VALVE" with suffix
    // "02" is stored as "x|y|1|02|VALVE". The plan part's own record is not changed.
    if (fields.size() > 3)
        fields[3] = suffix;
    link.front() = host::Join(fields, L"|");
    return AddSectionReference(part, std::move(reference), link, 0, section);
}

// The highest point of the block's entities off the basis layer, as a magnitude.
double DrawnHeightOf(host::ObjectId block)
{
    double top = -999999999.0;
    auto record = host::OpenForRead<host::BlockRecord>(block);
    if (!record)
        return 0.0;
    for (host::ObjectId id : record->EntityIds()) {
        auto entity = host::OpenForRead<host::Entity>(id);
        if (!entity || host::EqualCaseless(entity->Layer(), KXBASIS_LAYER))
            continue;
        // An entity without extents is passed over. Max().y is measured from the block origin,
        // which AddEmptyBlock puts at zero, so it serves directly as a height.
        if (auto extents = entity->GeomExtents())
            top = std::max(top, extents->Max().y);
    }
    return std::fabs(top);
}

std::optional<host::ObjectId> AddEmptyBlock(const std::wstring& name)
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return std::nullopt;
    auto table = host::OpenForWrite<host::BlockTable>(db->BlockTableId());
    if (!table)
        return std::nullopt;
    auto record = std::make_unique<host::BlockRecord>(name);
    (void)record->SetOrigin(host::Point3d());
    auto added = table->Add(std::move(record));
    if (!added)
        return std::nullopt;
    return *added;
}

int DrawParametricSection(const LibraryPart& part, const std::wstring& folder,
                          const std::wstring& blockName, const host::Matrix3d& transform,
                          host::ObjectId& section)
{
    std::wstring code = LibraryAttribute(part.id, L"SSNM");
    // An empty or "-" SSNM means there is no separate section code, and the SDNM code is used
    // instead. Either way only "P" codes go on, and link field 5 must be filled.
    if (code.empty() || code == L"-")
        code = LibraryAttribute(part.id, L"SDNM");
    if (!code.starts_with(L"P") || LinkField(part, 5).empty())
        return -1;
    // Link field 1 holds the parameter file's path and field 2 the row to read. The path is moved
    // under the current parts folder, so a record written with another root is read from here.
    const auto file = tarvo::section::RelocateParameterPath(folder, LinkField(part, 1));
    if (!file)
        return -1;
    host::StringList ids;
    if (ReadParameterIdList(*file, host::WtoI(LinkField(part, 2)), ids) != 0)
        return -1;
    std::vector<double> values;
    for (const std::wstring& id : ids) {
        // The builder gets the values in the order of the id list. Reading stops at 20, and
        // further ids are ignored.
        if (values.size() == kMaxParameterValues)
            break;
        values.push_back(host::WtoF(LibraryAttribute(part.id, id)));
    }

    tarvo::section::ParametricViewQuery query;
    query.code = code;
    query.viewCode = part.linkFields.size() > 3 ? part.linkFields[3] : L"01";
    query.letter = GetSectionDirectionCode();
    query.rotationDeg = part.rotationDeg;
    query.referenceAngleDeg = tarvo::duct::DuctEngine().baseAngleDeg;
    query.freeAngleDeg = GetSectionViewAngle();
    const int view = tarvo::section::ParametricSectionView(query);
    // Tested before the block is added, so a part with no matching view leaves no empty definition
    // in the drawing.
    if (view < 0)
        return -1;

    const auto block = AddEmptyBlock(blockName);
    if (!block)
        return -1;
    double scale = 1.0;
    (void)KxComn_GetScale(&scale);
    if (tarvo::progparts::DrawParamPartCounted(code.c_str(), *block, values.data(),
                                               static_cast<int>(values.size()), 0.0, scale,
                                               view) != 0)
        return -1;

    tarvo::section::ParametricTilt tilt;
    tilt.pmsk = tarvo::section::PmskMode(LibraryAttribute(part.id, L"PMSK"));
    tilt.pmss = host::WtoF(LibraryAttribute(part.id, L"PMSS"));
    tilt.pmsa = host::WtoF(LibraryAttribute(part.id, L"PMSA"));
    tilt.pmsd = host::WtoI(LibraryAttribute(part.id, L"PMSD"));
    // The height can be measured only after the builder has filled the block. It matters for PMSK
    // modes 1 and 2 in the side, front and back views (3 to 6); with 0 the lift and the tilt shift
    // both come out as 0.
    const double heightH =
        (tilt.pmsk == 1 || tilt.pmsk == 2) && view >= 3 ? DrawnHeightOf(*block) : 0.0;
    const tarvo::section::ParametricPlacement placed =
        tarvo::section::PlaceParametricView(query, view, tilt, heightH);
    auto reference = CreateSectionReference(
        blockName, SectionInsertion(part, transform, placed.liftY, placed.shiftX),
        placed.rotationDeg);
    if (!reference)
        return -1;
    return AddSectionReference(part, std::move(reference), part.link, 1, section);
}

}  // namespace

int DrawPartSection(host::ObjectId part, const std::wstring& nameAttribute, double /*unused*/,
                    const host::Matrix3d& transform, host::ObjectId& section, double upper,
                    double lower, const std::wstring& /*direction*/, std::wstring* why)
{
    // This test comes before the erase: a part refused here keeps its earlier section block, while
    // for one refused further down the erase has already run.
    if (LibraryAttribute(part, L"S3DK") == L"1")
        return -1;
    EraseEarlierSection(part);
    const double height = host::WtoF(LibraryAttribute(part, L"S401"));
    // Equal limits switch the height test off. The limits themselves count as inside: with lower
    // 1000 and upper 3000, a part at 3000 is drawn and one at 3001 is not.
    if (upper != lower && (height < lower || height > upper))
        return -1;
    const std::optional<LibraryPart> read = ReadLibraryPart(part);
    if (!read)
        return -1;
    const std::wstring folder =
        tarvo::ReadSetting(tarvo::res::kEnvironmentSection, tarvo::res::kStandardPartsKey);
    if (folder.empty())
        return -1;
    const std::optional<std::wstring> blockName = SectionBlockName(part);
    if (!blockName)
        return -1;
    // Trimming matters for the choice: a field 4 holding only spaces counts as empty and sends the
    // part to the parametric route.
    if (!TrimmedField(LinkField(*read, 4)).empty())
        return DrawTableSection(*read, folder, nameAttribute, *blockName, transform, section, why);
    return DrawParametricSection(*read, folder, *blockName, transform, section);
}
