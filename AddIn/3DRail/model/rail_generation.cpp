/*
 * Builds one handrail from the shared Rail() parameters as a block and its reference. The members
 * are drawn in the block's own coordinates with the foot at z 0, so position, height and angle
 * enter only through the reference. Each member adds its record line to a list as it is made. Once
 * the reference exists, the whole list is attached to it, and the parameters go to the ini file
 * last.
 */
#include "AddIn/3DRail/model/rail_generation.h"

#include "AddIn/3DRail/app/rail_state.h"
#include "AddIn/3DRail/members/rail_members.h"
#include "AddIn/3DRail/model/rail_layout.h"
#include "AddIn/3DRail/records/rail_records.h"
#include "AddIn/Steel3D/project_floors.h"
#include "AddIn/Steel3D/records/frame_attributes.h"
#include "AddIn/Steel3D/records/steel_block.h"
#include "AddIn/Steel3D/steel_state.h"
#include "hostutil/xdata.h"

#include "host/db/block_record.h"

namespace rail {

namespace {

constexpr wchar_t kBlockPrefix[] = L"AAAA";
constexpr int kCounterWidth = 4;
constexpr wchar_t kSteelApp[] = L"KX_STEEL";
constexpr int kHandrailRole = 0;  // top rails
constexpr int kSupportRole = 1;   // posts and middle rails

// Makes members into the block and keeps each one's record line.
class HandrailMaker {
public:
    // Keeps references to the block and the list, so both must outlive the maker; the placement's
    // texts are copied.
    HandrailMaker(host::BlockRecord& block, const RailPlacement& placement, host::StringList& lines)
        : m_block(block),
          m_lines(lines),
          m_record{placement.heightText, placement.elText, placement.hasProject}
    {
    }
    // The post's diameter.
    double Post(const host::Point3d& at, double lengthMm)
    {
        host::ObjectId id;
        double size = 0;
        std::wstring sizeText;
        // The two zeros are the roll and the foot height: a post stands on z 0 of the block.
        Rail_MakePost(id, kSupportRole, at, 0.0, 0.0, lengthMm, Rail().steelTransparency, size,
                      sizeText, &m_block);
        // Filled after the member is made, because sizeText comes back from Rail_MakePost.
        host::StringList fields;
        Rail_PostRecord(fields, kSupportRole, at, 0.0, lengthMm, m_record, sizeText);
        Keep(fields);
        return size;
    }
    void RailOf(int role, const host::Point3d& start, const host::Point3d& end, double heightMm)
    {
        host::ObjectId id;
        double size = 0;
        std::wstring sizeText;
        // The 0.0 means not reversed, so the member runs the same way as the start and end in its
        // record.
        Rail_MakeRail(id, role, start, end, 0.0, heightMm, Rail().steelTransparency, size, sizeText,
                      &m_block);
        host::StringList fields;
        Rail_RailRecord(fields, role, start, end, heightMm, m_record, sizeText);
        Keep(fields);
    }

private:
    void Keep(const host::StringList& fields)
    {
        std::wstring line;
        Rail_JoinRecord(line, fields);
        m_lines.push_back(line);
    }

    host::BlockRecord& m_block;
    host::StringList& m_lines;
    RailRecordPlacement m_record;
};

}  // namespace

void BuildHandrail(host::BlockRecord& block, const RailPlacement& placement,
                   host::StringList& lines)
{
    const RailParams& p = Rail().params;
    const double upper = p.upperHeightMm, lower = p.lowerHeightMm, spacing = p.postSpacingMm;
    // Leaves the block and lines untouched when neither height is above 0; the negated form also
    // catches two NaN heights.
    if (!(upper > 0 || lower > 0))
        return;
    // With upper 900 and lower 400 the posts and top rail reach 1300 and the middle rail lies at
    // 400. With upper 0 it would coincide with the top rail, so it is left out.
    const double postMm = upper + lower;
    const bool middleRail = upper > 0 && lower > 0;
    const auto corner = RailCorners(p);
    const double left = p.leftWidthMm, middle = p.middleWidthMm, right = p.rightWidthMm;
    HandrailMaker make(block, placement, lines);
    double d1 = 0, d2 = 0;
    const bool hasMiddle = middle > 0;
    if (hasMiddle) {
        d1 = make.Post(corner[1], postMm);
        d2 = make.Post(corner[2], postMm);
        // From the right corner towards the left.
        for (int k = 1, n = IntermediatePostCount(middle, spacing); k <= n; ++k)
            (void)make.Post({middle - k * spacing, left, 0}, postMm);
        // The top rail runs half a post diameter past each corner axis to cover the posts: a
        // middle width of 1000 with 34 mm posts gives x from -17 to 1017. The middle rail below
        // stops at the axes.
        make.RailOf(kHandrailRole, {-d1 / 2, left, 0}, {middle + d2 / 2, left, 0}, postMm);
        if (middleRail)
            make.RailOf(kSupportRole, corner[1], corner[2], lower);
    }
    if (left > 0) {
        // The middle run has already made this corner post and set d1; only without that run is it
        // made here.
        if (!hasMiddle)
            d1 = make.Post(corner[1], postMm);
        // Counted from the corner towards the origin: left 1500 with spacing 400 gives posts at y
        // 1100, 700 and 300.
        for (int k = 1, n = IntermediatePostCount(left, spacing); k <= n; ++k)
            (void)make.Post({0, left - k * spacing, 0}, postMm);
        const double d0 = make.Post(corner[0], postMm);
        make.RailOf(kHandrailRole, {0, left + d1 / 2, 0}, {0, -d0 / 2, 0}, postMm);
        if (middleRail)
            make.RailOf(kSupportRole, corner[1], corner[0], lower);
    }
    if (right > 0) {
        if (!hasMiddle)
            d2 = make.Post(corner[2], postMm);
        for (int k = 1, n = IntermediatePostCount(right, spacing); k <= n; ++k)
            (void)make.Post({middle, left - k * spacing, 0}, postMm);
        const double d3 = make.Post(corner[3], postMm);
        // The far end may have a negative y: left 500 and right 800 end at -300, less half the end
        // post.
        make.RailOf(kHandrailRole, {middle, left + d2 / 2, 0}, {middle, left - right - d3 / 2, 0},
                    postMm);
        if (middleRail)
            make.RailOf(kSupportRole, corner[2], corner[3], lower);
    }
}

host::ObjectId GenerateHandrail(const host::Point3d& at, double angleRad,
                                const RailPlacement& placement)
{
    SteelBlockPlacement where;
    where.blockPrefix = kBlockPrefix;
    where.counterWidth = kCounterWidth;
    where.at = {at.x, at.y, placement.heightMm};
    where.angleRad = angleRad;
    where.recordApp = kSteelApp;
    where.floorName = placement.floorName;
    // Declared outside both callbacks: the first fills it, the second attaches it to the
    // reference.
    host::StringList lines;
    const host::ObjectId id = Steel3D_PlaceSteelBlockOrNothing(
        where,
        [&](host::BlockRecord& block) {
            BuildHandrail(block, placement, lines);
            return true;  // a member's failure is not tested: its record is still kept
        },
        [&](host::ObjectId reference) {
            (void)ApiComn_appendAttributesArray(reference, kSteelApp, &lines, true);
            if (Steel3D_IsCustomerVariant())
                Steel3D_WriteFrameAttributes(reference, placement.floorName, L"110", L"手摺");
        });
    // A null id returns before the settings are written. A failed settings write does not change
    // the result, since the handrail already stands.
    if (id.IsNull())
        return id;
    (void)WriteRailParams(steel3d::Steel3D_State().configIni, Rail().params);
    return id;
}

}  // namespace rail
