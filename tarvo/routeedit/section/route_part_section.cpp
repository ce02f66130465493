// Section blocks of route parts and their height order.
#include "tarvo/routeedit/section/route_part_section.h"

#include "hostutil/blocks.h"
#include "hostutil/entities.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/part_blocks.h"
#include "tarvo/common/routines/part_reads.h"
#include "kxcomn/data/route/part_properties.h"
#include "kxcomn/data/route/route_texts.h"
#include "kxcomn/data/route_block_display.h"
#include "kxcomn/data/settings.h"
#include "tarvo/common/hide/auto_hide.h"
#include "tarvo/pipe/common/prog_part_block.h"
#include "tarvo/common/section/plan_links.h"
#include "tarvo/common/routines/number_texts.h"
#include "tarvo/duct/core/duct_number_text.h"
#include "tarvo/common/routines/explode_hatches.h"
#include "tarvo/pipe/common/part_file_insert.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/common/routines/pipe_root.h"
#include "tarvo/routeedit/section/library_part_section.h"
#include "tarvo/pipe/common/linked_section_table.h"
#include "tarvo/routeedit/section/part_section_paths.h"
#include "tarvo/pipe/common/pipe_section_state.h"
#include "tarvo/routeedit/section/section_drawing_block.h"
#include "tarvo/routeedit/section/section_part_angles.h"

#include "host/base/paths.h"
#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/geom/angles.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <numbers>
#include <optional>
#include <vector>

namespace {

// Makes one plan part into a section block at most once per run record, and compares two entries
// by height for sorting. DrawRoutePartSection filters by height, looks the part up in the run
// record, then sends equipment to DrawPartSection and other parts to DrawFittingSection. The
// fitting path turns attributes and the link record into a table lookup, takes a drawing suffix
// and rotation from it, inserts that drawing and writes the links. Both paths add to the caller's
// record through RecordRunSection, which a later call for the same part relies on.
std::wstring RoutePartAttribute(host::ObjectId part, const std::wstring& id)
{
    return CAttributeData().GetValueAttID(part, id);
}

// fmod keeps the sign of its input, so negative angles need one more full turn: 450 gives 90, and
// -90 gives 270.
double IntoRoutePartTurn(double degrees)
{
    degrees = std::fmod(degrees, 360.0);
    return degrees < 0.0 ? degrees + 360.0 : degrees;
}

std::optional<int> WholeNumber(const std::wstring& text)
{
    return host::ParseIntStrict(text);
}

// A size text "A x B" of two whole numbers: (A, B).
std::optional<std::pair<int, int>> SizePair(const std::wstring& size)
{
    // Exactly one lower-case x is accepted: 300x200 gives (300, 200), while 300x200x100 and a
    // single number give nothing.
    const std::size_t x = size.find(L'x');
    if (x == std::wstring::npos || size.find(L'x', x + 1) != std::wstring::npos)
        return std::nullopt;
    const auto a = WholeNumber(size.substr(0, x));
    const auto b = WholeNumber(size.substr(x + 1));
    if (!a || !b)
        return std::nullopt;
    return std::pair{*a, *b};
}

std::wstring JoinedDrawing(std::wstring folder, const std::wstring& name)
{
    if (!folder.empty() && folder.back() != L'\\')
        folder += L'\\';
    return folder + name;
}

// The turn back to the plan of the section letter: B by -270, C by -180, D and F by -90 degrees.
double PlanTurnBackDeg(const std::wstring& letter)
{
    if (letter == L"B")
        return -270.0;
    if (letter == L"C")
        return -180.0;
    if (letter == L"D" || letter == L"F")
        return -90.0;
    return 0.0;
}

// The letter comes from the current section direction. Only F adds a second item, the base angle
// text.
host::StringList SectionLetterExtras()
{
    host::StringList extras = {GetSectionDirectionCode()};
    if (extras.front() == L"F") {
        std::wstring angle;
        DuctCore_GetBaseAngleText(angle);
        extras.push_back(angle);
    }
    return extras;
}

// The two lists grow together because DrawRoutePartSection uses a part's index in planParts to
// find its block in sections. Call this only once the section exists.
void RecordRunSection(tarvo::section::SectionRunRecord& run, host::ObjectId part,
                      host::ObjectId section)
{
    run.planParts.push_back(part);
    run.sections.push_back(section);
    (void)KxceComn_SetPlane(section, part, nullptr, tarvo::kPlaneLinkApp);
}

// The rotation is in whole degrees from 0 to below 360 and serves the table lookup; the drawn
// block takes its rotation from the table. The scale keeps its signs and goes onto the block
// unchanged.
struct FittingPlacement {
    host::Point3d position;
    host::Scale3d scale;
    double rotationDeg = 0.0;
    bool mirrored = false;
};

std::optional<FittingPlacement> ReadFittingPlacement(host::ObjectId part)
{
    auto reference = host::OpenForRead<host::BlockReference>(part);
    if (!reference)
        return std::nullopt;
    FittingPlacement placed;
    placed.position = reference->Position();
    placed.scale = reference->ScaleFactors();
    // Rounding comes before the wrap, so 359.7 becomes 360 and then 0 instead of staying at 360.
    placed.rotationDeg =
        IntoRoutePartTurn(std::round(host::RadToDeg(reference->RotationRad())));
    // A z axis turned over counts as mirrored with the rotation left alone. This is tested first,
    // so such a part does not get the half turn below even if its x scale is negative.
    if (reference->BlockTransform()(2, 2) == -1.0) {
        placed.mirrored = true;
    } else if (placed.scale.sx < 0.0) {
        // A flip in x equals a flip in y followed by a half turn, so the angle moves by 180: 270
        // becomes 450 and then 90.
        placed.mirrored = true;
        placed.rotationDeg += 180.0;
        if (placed.rotationDeg >= 360.0)
            placed.rotationDeg -= 360.0;
    }
    return placed;
}

std::optional<std::wstring> FreeSectionName(host::ObjectId part)
{
    std::array<wchar_t, 512> name{};
    if (KxComn_GetIDByBlockName(part, name.data()) != 0)
        return std::nullopt;
    const std::wstring wanted = std::wstring(name.data()) + L"SEC";
    // The margin leaves room in the buffer for the call below to lengthen the name in place; the
    // longest name that passes has 503 characters.
    if (wanted.size() + 8 >= name.size())
        return std::nullopt;
    std::copy(wanted.begin(), wanted.end(), name.begin());
    // The suffix has overwritten the terminator of the shorter ID, so a new one must be set before
    // the buffer is used as a string again.
    name[wanted.size()] = L'\0';
    if (ApiComn_SpaceBlockName(name.data(), 4) != 0)
        return std::nullopt;
    return std::wstring(name.data());
}

bool RouteIsSloped(host::ObjectId route)
{
    if (route.IsNull())
        return false;
    const double slope = std::fabs(host::WtoF(RoutePartAttribute(route, L"S402")));
    // An S402 of 0, 1 or -1 counts as not sloped. The answer decides whether DrawFittingSection
    // keeps fractions of a degree.
    return slope != 0.0 && slope != 1.0;
}

// Linetype and line weight of the section block: from the link record when it has ten fields
// or more (fields 8 and 9 for a route-mark part, else 6 and 7), else CONTINUOUS and the route
// line weight.
std::pair<std::wstring, int> SectionLineSettings(const host::StringList& fields, bool routeMark)
{
    if (fields.size() >= 10) {
        const std::size_t first = routeMark ? 8 : 6;
        return {fields[first], host::WtoI(fields[first + 1])};
    }
    return {L"CONTINUOUS", static_cast<int>(gblComn_lineWeight)};
}

// Steps that can fail come before the block reference is added, so a return of -1 leaves no new
// reference in the drawing and no entry in the run record. The writes after that do not change the
// result.
int DrawFittingSection(host::ObjectId part, const std::wstring& nameAttribute, int routeMark,
                       const host::Matrix3d& transform, tarvo::section::SectionRunRecord& run,
                       host::ObjectId& section, const std::wstring& direction,
                       const host::Point3d& base, host::ObjectId route, std::wstring* why)
{
    const std::wstring folder = tarvo::RoutePartIndexFolder();
    if (folder.empty())
        return -1;
    const std::wstring sscl = RoutePartAttribute(part, L"SSCL");
    const std::size_t slash = sscl.rfind(L'/');
    if (slash == std::wstring::npos)
        return -1;
    // The table kind is the number after the last slash of SSCL. Without a slash, or with -1
    // there, the part is not drawn.
    const int tableKind = host::WtoI(sscl.substr(slash + 1));
    if (tableKind == -1)
        return -1;
    std::wstring angle3d = RoutePartAttribute(part, L"$3SA");
    if (angle3d.empty())
        angle3d = RoutePartAttribute(part, L"$3UA");
    const std::optional<FittingPlacement> placed = ReadFittingPlacement(part);
    if (!placed)
        return -1;
    const std::optional<std::wstring> blockName = FreeSectionName(part);
    if (!blockName)
        return -1;

    std::wstring size = RoutePartAttribute(part, L"SSP1");
    bool sizeFlag = false;
    // A smaller first number sets the flag, and equal numbers do not. For SDNM the size goes into
    // the file name with the larger number first: 200x300 becomes 300x200.
    if (const auto pair = SizePair(size); pair && pair->first < pair->second) {
        sizeFlag = true;
        if (nameAttribute == L"SDNM")
            size = host::Format(L"%sx%s", std::to_wstring(pair->second).c_str(),
                                std::to_wstring(pair->first).c_str());
    }
    const auto link = hostutil::XDataStrings(part, L"KX_LINK");
    if (!link || link->empty())
        return -1;
    host::StringList fields = host::Split(link->front(), L"|");
    std::wstring key = fields.size() > 5 ? fields[5] : std::wstring();
    double angleDeg = placed->rotationDeg;
    // $VER replaces the key from the link record, and its second and fourth items are taken off
    // the angle. With a placement of 30 and the items K,90,0,45 the key is K and the angle 30 - 90
    // - 45 = -105, wrapped to 255.
    if (const std::wstring version = RoutePartAttribute(part, L"$VER"); !version.empty()) {
        const host::StringList items = host::Split(version, L",");
        key = items[0];
        const double second = items.size() > 1 ? host::WtoF(items[1]) : 0.0;
        const double fourth = items.size() > 3 ? host::WtoF(items[3]) : 0.0;
        angleDeg = IntoRoutePartTurn(angleDeg - second - fourth);
    }
    // Any 3D angle text forces kind 1, whatever SSCL says. The flag changes meaning with the kind:
    // for 1 it tells the size order, for others whether the part is mirrored.
    const int kind = angle3d.empty() ? tableKind : 1;
    const int flag = kind == 1 ? (sizeFlag ? 1 : 0) : (placed->mirrored ? 1 : 0);
    std::wstring suffix;
    double rotationDeg = 0.0;
    if (LookupSectionDrawing(part, angleDeg, key, flag, kind, suffix, rotationDeg,
                             RoutePartAttribute(part, L"SVSS"), true, route) != 0) {
        if (why != nullptr)
            *why = tarvo::section::LinkedSectionMiss(key, angleDeg, flag, kind);
        return -1;
    }

    const std::wstring name = RoutePartAttribute(part, nameAttribute);
    // With the name AB, size 300x200 and suffix 1, SDNM gives AB300x200-1 and SSNM gives AB-1.
    std::wstring drawingName =
        nameAttribute == L"SDNM" ? name + size + L"-" + suffix : name + L"-" + suffix;
    // A part drawn alike at every size (a valve) has one double-line drawing, named without the
    // size: it serves where the library has none of the part's own size.
    if (nameAttribute == L"SDNM" && !size.empty() &&
        !host::FindCaseless(std::wstring_view(JoinedDrawing(folder, drawingName + L".dxf"))) &&
        host::FindCaseless(std::wstring_view(JoinedDrawing(folder, name + L"-" + suffix + L".dxf"))))
        drawingName = name + L"-" + suffix;
    // An empty name would still leave a text of size and suffix, so it is tested separately.
    if (name.empty() || !tarvo::section::StaysInPartsFolder(drawingName))
        return -1;
    const std::wstring drawing = JoinedDrawing(folder, drawingName + L".dxf");
    // Each drawing is read once and kept; the part's block is a copy of it.
    std::unique_ptr<host::BlockReference> reference;
    if (InsertSectionDrawingBlock(reference, drawing, 1.0, *blockName, why) != 0 || !reference)
        return -1;

    // The section point is built before the transform: x from the plan plus $SSP, y from the
    // height S401. Plan x 1000, $SSP 50 and S401 2700 give (1050, 2700), whatever the plan y was.
    host::Point3d at = placed->position;
    if (const std::wstring offset = RoutePartAttribute(part, L"$SSP"); !offset.empty())
        at.x += host::WtoF(offset);
    at.y = host::WtoF(RoutePartAttribute(part, L"S401"));
    at.TransformBy(transform);
    // Off a slope the angle is rounded to a whole degree, so 89.6 becomes 90; on a sloped route
    // the fraction is kept.
    const double rotationRad = RouteIsSloped(route)
                                   ? KxceComn_DegToRad(rotationDeg)
                                   : host::DegToRad(std::round(rotationDeg));
    (void)reference->SetPosition(at);
    (void)reference->SetRotationRad(rotationRad);
    (void)reference->SetScaleFactors(placed->scale);
    (void)ExplodeHatchesInDefinition(reference->BlockRecordId());
    host::ObjectId added;
    // The smart pointer gives up the block before the add. If the add fails the block still
    // belongs to this function and is deleted here; after a success it must not be.
    host::BlockReference* raw = reference.release();
    if (RuleComn_addEntity(raw, &added) != 0) {
        delete raw;
        return -1;
    }
    SnapSectionRotationTo3DAngle(part, added);

    // The part's own link stays as it is. In the copy, field 5 changes from the lookup key to the
    // suffix found, and a link with fewer fields is copied unchanged.
    host::StringList sectionLink = *link;
    if (fields.size() > 5)
        fields[5] = suffix;
    sectionLink.front() = host::Join(fields, L"|");
    (void)hostutil::WriteXDataStrings(added, L"KX_LINK", sectionLink);
    (void)hostutil::WriteXDataStrings(
        added, L"KX_ATTR", hostutil::XDataStrings(part, L"KX_ATTR").value_or(host::StringList{}));
    const host::StringList extras = SectionLetterExtras();
    (void)KxceComn_SetPlane(part, added, &extras, tarvo::kPlaneLinkApp);
    // This starts from the plan position, not from the moved section point. For letter C and base
    // (0, 0), a part at (100, 50) is recorded as (-100, -50).
    host::Point3d origin = placed->position;
    origin.TransformBy(host::Matrix3d::Rotation(
        PlanTurnBackDeg(GetSectionDirectionCode()) * std::numbers::pi / 180.0,
        host::Vector3d(0, 0, 1), base));
    (void)hostutil::WriteXDataStrings(
        added, L"KX_PORIGIN", {host::Format(L"%lf", origin.x), host::Format(L"%lf", origin.y)});
    (void)hostutil::WriteXDataStrings(added, L"KX_REPORT", {L"0"});
    RecordRunSection(run, part, added);

    std::wstring layer, linetype;
    // Only the layer and colour read here are passed on; linetype and weight come from
    // SectionLineSettings.
    int lineWeight = 0, colour = 0;
    (void)RootComn_GetRootLineInfo(part, nullptr, layer, linetype, lineWeight, colour);
    const auto [sectionLinetype, sectionWeight] =
        SectionLineSettings(host::Split(link->front(), L"|"), routeMark != 0);
    KxComn_ExChangeProperties(added, layer.c_str(), sectionLinetype.c_str(), sectionWeight, colour,
                              0, 0);
    if (!tarvo::section::PipeSections().nozzleMode)
        if (host::Database* db = host::WorkingDatabase())
            (void)KxceComn_HideUnderPart(added, direction.c_str(), *db);
    section = added;
    return 0;
}

}  // namespace

int DrawRoutePartSection(host::ObjectId part, const std::wstring& /*unused*/, double factor,
                         const host::Matrix3d& transform, tarvo::section::SectionRunRecord& run,
                         host::ObjectId& section, double upper, double lower,
                         const std::wstring& direction, const host::Point3d& base,
                         host::ObjectId route, std::wstring* why)
{
    const double height = host::WtoF(RoutePartAttribute(part, L"S401"));
    // Both limits are inclusive: from 0 to 3000 a part at 3000 stays. Equal limits switch the test
    // off. It runs before the record lookup, so a part drawn earlier still gives -1 when it is
    // outside the limits of this call.
    if (upper != lower && (height < lower || height > upper))
        return -1;
    const int routeMark = CPipeRoot().IsRootSD(part);
    // The choice also decides the file name, since only SDNM drawings carry the size.
    const std::wstring nameAttribute =
        routeMark != 0 || RoutePartAttribute(part, L"$PP1") == L"1" ? L"SDNM" : L"SSNM";
    const auto drawn = std::find(run.planParts.begin(), run.planParts.end(), part);
    if (drawn != run.planParts.end()) {
        const auto index = static_cast<std::size_t>(drawn - run.planParts.begin());
        if (index < run.sections.size())
            section = run.sections[index];
        return 0;
    }
    if (PipeComn_PgetPartsType(part) == 0) {
        const int result = DrawPartSection(part, nameAttribute, factor, transform, section, upper,
                                           lower, direction, why);
        // DrawFittingSection records its own block, so only the equipment path records here, and a
        // failed part can be tried again.
        if (result == 0)
            RecordRunSection(run, part, section);
        return result;
    }
    return DrawFittingSection(part, nameAttribute, routeMark, transform, run, section, direction,
                              base, route, why);
}

// The result is a signed difference, not a yes or no: heights 2700 and 2400 give -300, which
// places the first entry ahead, and equal heights give 0.
double CompareSectionPartHeight(const tarvo::section::SectionSortEntry& first,
                                const tarvo::section::SectionSortEntry& second)
{
    const auto heightOf = [](const tarvo::section::SectionSortEntry& entry) {
        if (PipeComn_PgetPartsType(entry.part) != 0)
            return static_cast<double>(host::WtoI(RoutePartAttribute(entry.part, L"S401")));
        const host::Point3d at(entry.x, entry.y, 0);
        const host::Point3d top(entry.x, entry.y + entry.heightExtent, 0);
        // The first point that matches wins, so the order of the connection points matters. For an
        // entry at (100, 500) with extent 300, points within 2 of (100, 500) or (100, 800)
        // qualify.
        for (const host::Point3d& point : tarvo::ConnectPointsOf(entry.section)) {
            const host::Point3d flat(point.x, point.y, 0);
            if (flat.DistanceTo(at) <= 2.0 || flat.DistanceTo(top) <= 2.0)
                return point.y;
        }
        return entry.y;
    };
    return heightOf(second) - heightOf(first);
}
