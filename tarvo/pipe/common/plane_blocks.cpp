// Plan objects built from section elements and linked to them.
#include "tarvo/pipe/common/plane_blocks.h"

#include "tarvo/common/log_options.h"
#include "tarvo/pipe/common/prog_part_block.h"
#include "tarvo/pipe/common/part_block_definition.h"
#include "tarvo/common/section/plan_links.h"
#include "tarvo/pipe/common/reducer_heights.h"
#include "tarvo/pipe/common/route_mark_piece.h"
#include "tarvo/common/routines/named_blocks.h"
#include "tarvo/common/routines/route_rule_append.h"
#include "tarvo/duct/core/duct_number_text.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/common/routines/pipe_root.h"
#include "tarvo/pipe/common/special_parts.h"

#include "hostutil/blocks_core.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route_block_display.h"
#include "kxcomn/data/settings.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"

#include <array>
#include <cmath>
#include <memory>
#include <numbers>
#include <optional>

namespace tarvo {
namespace {

// Makes a plan object for a section element and ties the two together through KX_PLANE records.
// For a plane block, ReadElement first copies what is needed from the element, then the
// program-part builder supplies a drawing that becomes a fresh block and is placed by
// PlaceViewPart; if the builder fails, PlaceSpecialPart takes over. Joint code and elbow
// adjustments come last, because they work on the finished object. The pipe and route-mark entry
// points skip the block building but share LinkToElement. Helpers signal failure with an empty
// optional, which the entry points turn into -1.
constexpr double kDegToRad = std::numbers::pi / 180.0;
// The DXF reader option of block makers (the preview reader passes 0).
constexpr int kDxfBlockReading = 1;

// What is read of the section element before its plan object is made.
struct Element {
    std::wstring name;  // its part name, RBL9/RBT9 at a right angle renamed
    // Stays empty when the element has no link record; PlaneLinkRecord then yields an empty text.
    host::StringList linkFields;  // element 0 of KX_LINK split at "|"
    // Without a value when the element has no attribute record, in which case PlaceViewPart writes
    // none to the plan object.
    std::optional<host::StringList> attributes;
    std::wstring layer;
    host::Scale3d scale;
};

// Elbows and tees of the "9" series placed at a right angle are drawn in the plan by their
// straight ("S") variant.
std::wstring PlaneNameOf(const std::wstring& name, double rotationRad)
{
    // Cut to a whole degree; the small allowance keeps 90 from reading as 89.999...
    const int degrees = static_cast<int>(rotationRad / kDegToRad + 1e-9);
    // The cut makes the test lopsided: 90.4 degrees becomes 90 and counts as a right angle, while
    // 89.6 becomes 89 and keeps its name.
    if (degrees != 0 && degrees != 90 && degrees != 180 && degrees != 270)
        return name;
    if (name.starts_with(L"RBL9") || name.starts_with(L"RBT9"))
        return L"RBS" + name.substr(2);
    return name;
}

// Only an unreadable part name or a reference that cannot be opened makes this fail. Missing link
// or attribute records are tolerated and leave their fields empty.
std::optional<Element> ReadElement(host::ObjectId id)
{
    std::array<wchar_t, 1024> partName{};
    if (KxComn_GetIDByBlockName(id, partName.data()) != 0)
        return std::nullopt;
    auto reference = host::OpenForRead<host::BlockReference>(id);
    if (!reference)
        return std::nullopt;
    Element element;
    element.name = PlaneNameOf(partName.data(), reference->RotationRad());
    element.layer = reference->Layer();
    element.scale = reference->ScaleFactors();
    // Rotation, layer and scale are copied out above because the reference is not to be used once
    // closed; the records below are read by id.
    reference.Close();
    if (const auto link = hostutil::XDataStrings(id, kxcomn::kLinkApp); link && !link->empty())
        element.linkFields = host::Split(link->front(), L"|");
    element.attributes = hostutil::XDataStrings(id, kxcomn::kAttributeApp);
    return element;
}

// The element's KX_LINK fields but the last, field 5 being the view code, each closed by "|".
std::wstring PlaneLinkRecord(const host::StringList& fields, const std::wstring& viewCode)
{
    std::wstring record;
    // Writing i + 1 < size rather than i < size - 1 keeps an empty list from wrapping round to a
    // huge count. With fields a to g and view code 02 the result is "a|b|c|d|e|02|". With six
    // fields or fewer, field 5 is last or absent, so the view code does not appear.
    for (std::size_t i = 0; i + 1 < fields.size(); ++i)
        record += (i == 5 ? viewCode : fields[i]) + L"|";
    return record;
}

// The base angle of an "F" section in degrees and as its record text.
std::pair<double, std::wstring> BaseAngle(const std::wstring* angleText)
{
    // Number and text come from the same source, either the caller's text or the duct engine, so
    // that the rotation set by PlaceViewPart and the text recorded by LinkElementTo describe the
    // same angle.
    if (angleText != nullptr)
        return {host::WtoF(*angleText), *angleText};
    std::wstring text;
    DuctCore_GetBaseAngleText(text);
    return {duct::DuctEngine().baseAngleDeg, text};
}

// The plan object's link to its element: KX_PLANE [element handle] and the per-document record
// under code (without one, under the current section's code).
int LinkToElement(host::ObjectId planObject, host::ObjectId element, const std::wstring* code)
{
    // Without a code the whole job goes to KxceComn_SetPlane. With one, the handle is written here
    // first and the per-document record follows only if that worked. The outcome of the
    // per-document record is ignored, so 0 vouches for the object's own link alone.
    if (code == nullptr)
        return KxceComn_SetPlane(element, planObject, nullptr, kPlaneLinkApp);
    const host::StringList strings{KxceComn_GetHandleStringById(element)};
    if (strings.front().empty() ||
        hostutil::WriteXDataStrings(planObject, kPlaneLinkApp, strings) !=
            hostutil::XDataWrite::Written)
        return -1;
    (void)KxceComn_WriteDocPlaneLink(planObject, code, strings);
    return 0;
}

// The element's link to its plan object: KX_PLANE [plan handle, direction (, base-angle text for
// "F")].
void LinkElementTo(host::ObjectId element, host::ObjectId planObject, const std::wstring& direction,
                   const std::wstring* angleText)
{
    // For direction "F" and angle text "30" the extras are "F", "30"; for "A" they are just "A".
    host::StringList extras{direction};
    if (direction == L"F")
        extras.push_back(BaseAngle(angleText).second);
    (void)KxceComn_SetPlane(planObject, element, &extras, kPlaneLinkApp);
}

// The entities of the reference's block that lie on the riser layer go to layer "0".
void MoveRiserMembersToLayerZero(host::ObjectId reference)
{
    host::ObjectId block;
    if (auto opened = host::OpenForRead<host::BlockReference>(reference))
        block = opened->BlockRecordId();
    auto definition = host::OpenForRead<host::BlockRecord>(block);
    if (!definition)
        return;
    // The ids are taken as a list so that the definition can be closed before its members are
    // opened for writing. The change is made in the block definition, so it shows in every
    // reference to that block.
    const host::ObjectIdList members = definition->EntityIds();
    definition.Close();
    for (host::ObjectId member : members) {
        auto entity = host::OpenForWrite<host::Entity>(member);
        // Block entities on layer "0" take on the layer of the reference that shows them, whereas
        // entities on a named layer keep their own. Members on other layers are left alone.
        if (entity && host::CompareCaseless(entity->Layer(), STANDPIPE_LAYER) == 0)
            (void)entity->SetLayer(L"0");
    }
}

// Without a part of the other view: a pipe special part "RBE" stands for the element.
std::optional<host::ObjectId> PlaceSpecialPart(host::ObjectId elementId, const Element& element,
                                               const host::Point3d& point)
{
    host::ObjectId made;
    // Both a zero result and a non-null id are required, since everything below works through that
    // id. The two links written afterwards carry neither direction nor angle text, unlike those of
    // PlaceViewPart.
    if (PipeComn_InsertSpecialPart(CPipeRoot(), point, elementId, 0.0, 0.0, L"", &made, false,
                                   nullptr, L"RBE") != 0 ||
        made.IsNull())
        return std::nullopt;
    (void)LinkToElement(made, elementId, nullptr);
    (void)KxceComn_SetPlane(made, elementId, nullptr, kPlaneLinkApp);
    MoveRiserMembersToLayerZero(made);
    KxComn_ExChangeProperties(made, element.layer.c_str(), L"CONTINUOUS", 35, -1, 0, 0);
    return made;
}

// The part of the other view: a reference of the fresh block at the point, turned by the
// builder's angle (and the base angle for "F"), with the element's records.
std::optional<host::ObjectId> PlaceViewPart(host::ObjectId elementId, const Element& element,
                                            const std::wstring& blockName, double angleDeg,
                                            const std::wstring& viewCode,
                                            const std::wstring& direction,
                                            const std::wstring* angleText,
                                            const host::Point3d& point)
{
    host::Database* db = host::WorkingDatabase();
    // The block must already have been defined under this name in the working database, which
    // KxceComn_MakePlaneBlock does through KxceComn_DefinePartBlockFromRef just before calling.
    const std::optional<host::ObjectId> block =
        db != nullptr ? BlockIn(*db, blockName) : std::nullopt;
    if (!block)
        return std::nullopt;
    // Both angles are in degrees and are converted before adding: a builder angle of 90 with a
    // base angle of 30 in an "F" section gives 120 degrees, set as about 2.094 radians.
    double rotationRad = angleDeg * kDegToRad;
    if (direction == L"F")
        rotationRad += BaseAngle(angleText).first * kDegToRad;
    auto reference = std::make_unique<host::BlockReference>(point, *block);
    (void)reference->SetRotationRad(rotationRad);
    // Elements for which IsRootSD is non-zero get a continuous line and the common line weight and
    // are not scaled; the others take over the element's scale factors.
    if (CPipeRoot{}.IsRootSD(elementId) != 0) {
        (void)reference->SetLinetype(L"CONTINUOUS");
        (void)reference->SetLineWeight(gblComn_lineWeight);
    } else {
        (void)reference->SetScaleFactors(element.scale);
    }
    // Ownership of the reference passes on here, so from now on the object is reached only by its
    // id. The records have to wait until this point because they are written by id.
    const host::ObjectId made = AppendThroughRouteRules(std::move(reference));
    if (made.IsNull())
        return std::nullopt;
    KxComn_ExChangeProperties(made, 0);
    (void)hostutil::WriteXDataStrings(made, kxcomn::kLinkApp,
                                      {PlaneLinkRecord(element.linkFields, viewCode)});
    if (element.attributes)
        (void)hostutil::WriteXDataStrings(made, kxcomn::kAttributeApp, *element.attributes);
    (void)LinkToElement(made, elementId, nullptr);
    // Written last and in the opposite direction: the element now names the plan object, together
    // with the section direction.
    LinkElementTo(elementId, made, direction, angleText);
    return made;
}

// Straight elbows and tees seen from above or below take the code of their joint.
void SetJointCode(host::ObjectId made, const std::wstring& viewCode)
{
    if (viewCode != L"01" && viewCode != L"02")
        return;
    // SSCL is read from the made object further down, so this has to run after PlaceViewPart has
    // copied the element's attributes to it.
    const int kind = PipeComn_PgetPartsType(made);
    if (kind != 5 && kind != 6)
        return;
    host::ObjectId block;
    if (auto reference = host::OpenForRead<host::BlockReference>(made))
        block = reference->BlockRecordId();
    host::StringList element;
    // The element code sits on the block definition, not on the reference. Only the first string
    // is replaced; the others are written back as they were read.
    if (hostutil::ReadXDataStrings(block, kKxElementApp, element) != hostutil::XDataRead::Found ||
        element.empty())
        return;
    CAttributeData attributes;
    element.front() = JointElementCode(kind, attributes.GetValueAttID(made, L"SSCL"), element.front());
    (void)hostutil::WriteXDataStrings(block, kKxElementApp, element);
}

}  // namespace

// Kind 5 with joint number 2 and old code "RBL4-50" gives "RBL9-50"; joint number 1 gives
// "RBL4-50". With no joint number the digit is left out, giving "RBL-50". Any kind other than 5 is
// treated as a tee, so the caller filters the kinds beforehand.
std::wstring JointElementCode(int kind, const std::wstring& sscl, const std::wstring& oldCode)
{
    std::wstring code = kind == 5 ? L"RBL" : L"RBT";
    if (const int joint = JointNumber(sscl); joint != -1)
        code += joint == 2 || joint == 4 ? L"9" : L"4";
    const std::size_t dash = oldCode.find(L'-');
    return code + (dash == std::wstring::npos ? oldCode : oldCode.substr(dash));
}

}  // namespace tarvo

int KxceComn_MakePlaneBlock(host::ObjectId element, const std::wstring& direction,
                            const host::Point3d& point, host::ObjectId* newId,
                            const std::wstring* angleText)
{
    using namespace tarvo;
    const std::optional<Element> read = ReadElement(element);
    if (!read)
        return -1;
    // The name is cut at its first "-", so "RBSL9-50" asks for a free name based on "RBSL9"; a
    // name without a dash is used whole. This comes before the choice of path, so having no free
    // name also rules out the special part.
    const auto freshName = hostutil::FreeBlockName(read->name.substr(0, read->name.find(L'-')), 4);
    if (!freshName)
        return -1;
    double angleDeg = 0.0;
    std::wstring drawing, viewCode;
    std::optional<host::ObjectId> made;
    // The special part replaces only a failed builder. If the builder succeeds but its drawing
    // cannot be made into a block, made stays empty and the call returns -1.
    if (KxceComn_MakeProgPartBlock(element, direction, L"T", angleDeg, drawing, &viewCode) != 0)
        made = PlaceSpecialPart(element, *read, point);
    else if (KxceComn_DefinePartBlockFromRef(element, drawing, kDxfBlockReading, *freshName, true,
                                             CPipeRoot{}.IsRootSD(element) == 1) == 0)
        made = PlaceViewPart(element, *read, *freshName, angleDeg, viewCode, direction, angleText,
                             point);
    if (!made)
        return -1;
    SetJointCode(*made, viewCode);
    PipeComn_SetElbowP42(*made);
    // Set only on success; after -1 the caller's id is unchanged.
    if (newId != nullptr)
        *newId = *made;
    return 0;
}

int KxceComn_MakePipePlane(const std::wstring& direction, const host::Point3d& start,
                           host::ObjectId element, double lowerHeight, double upperHeight,
                           host::ObjectId* newId, const std::wstring& prefix)
{
    using namespace tarvo;
    host::ObjectId made;
    if (PipeComn_InsertSpecialPart(CPipeRoot(), start, element, lowerHeight, upperHeight, L"",
                                   &made, false, nullptr, prefix) != 0 ||
        made.IsNull())
        return -1;
    (void)LinkToElement(made, element, &direction);
    // With no angle text given, an "F" section records the duct engine's base-angle text.
    LinkElementTo(element, made, direction, nullptr);
    KxceComn_RecalcSelv(made);
    if (newId != nullptr)
        *newId = made;
    return 0;
}

int KxceComn_MakeRouteMarkPlane(host::ObjectId object, std::vector<host::Point3d> points,
                                const std::wstring& sectionCode, host::ObjectId* newId)
{
    using namespace tarvo;
    host::ObjectId made;
    if (PipeComn_MakeRouteMarkPiece(object, std::move(points), &made) != 0)
        return -1;
    // Only the piece receives a link here; nothing is written back to the source object.
    KxComn_ExChangeProperties(made, 0);
    (void)LinkToElement(made, object, &sectionCode);
    if (newId != nullptr)
        *newId = made;
    return 0;
}

void KxceComn_RecalcSelv(host::ObjectId id)
{
    if (!KxceComn_IsOptionOn(L"EL_ROUTE"))
        return;
    CAttributeData attributes;
    const std::wstring selv = attributes.GetValueAttID(id, L"SELV");
    const std::wstring seld = attributes.GetValueAttID(id, L"SELD");
    if (selv.empty() || seld.empty())
        return;
    const double sum = host::WtoF(attributes.GetValueAttID(id, kxcomn::kHeightId)) + host::WtoF(seld);
    // A height of 2500 and a SELD of 300 make 2800: a SELV of 2800.6 is left alone, while 2900 is
    // replaced by "2800". A difference of exactly 1 is still accepted.
    if (std::abs(host::WtoF(selv) - sum) <= 1.0)
        return;
    // The full record is read, changed in one place and written back, so the other attributes
    // survive. If SELV cannot be set in it, nothing is written.
    auto record = hostutil::XDataStrings(id, kxcomn::kAttributeApp);
    if (!record)
        return;
    std::wstring text = host::Format(L"%.*g", 15, sum);
    DuctCore_TrimDecimalText(text, false);
    if (attributes.SetAtAtt(&*record, L"SELV", text) == 0)
        (void)hostutil::WriteXDataStrings(id, kxcomn::kAttributeApp, *record);
}
