/*
 * Runs a loop of pick, read, build and drag that ends at the first cancelled pick or failed step.
 * The block comes from the same builder as the automatic tags, but the user chooses its position,
 * and the placed reference gets a copy of the sleeve's KX_ATTR texts instead of a link item.
 */
#include "AddIn/KXTA/sleeves/sleeve_tag_command.h"

#include "AddIn/KXTA/app/strings.h"
#include "AddIn/KXTA/checks/beam_pick.h"
#include "AddIn/KXTA/records/main_plugin_queries.h"
#include "AddIn/KXTA/records/sleeve_attributes.h"
#include "AddIn/KXTA/sleeves/sleeve_tag.h"
#include "AddIn/KXTA/ui/block_jig.h"
#include "AddIn/KXTA/util/sleeve_drawing.h"

#include "host/editor/command_line.h"
#include "host/editor/prompts.h"

namespace kxta {

namespace {

constexpr double kTagCommandTurn = 2.3561944901923426;  // 3/4 of a half turn
constexpr double kTagCommandHalfTurn = 3.14159265358979;
const host::Point3d kTagDragStart{100.0, 100.0, 0.0};

}  // namespace

int PickSleeve(host::ObjectId& id)
{
    // Only a readable sleeve or a pick without a normal status leaves the loop; id is written only
    // in the first case.
    for (;;) {
        const host::Answer<host::Pick> pick =
            host::PickEntity({.prompt = LoadText(res::kPickSleeve), .flags = host::kNoNull});
        if (pick.status != host::Status::Normal)
            return kPickCancel;
        SleeveRecord sleeve;
        if (!ReadSleeveAttributes(pick.value.entity, sleeve)) {
            host::Print(LoadText(res::kNotASleeve));
            continue;
        }
        id = pick.value.entity;
        return kPickNormal;
    }
}

std::wstring SleeveCommandTagText(const SleeveRecord& sleeve, const KXTagParam& tags)
{
    return FormatSleeveTagText(sleeve, tags.writeElevation, 0);
}

bool MakeTagForSleeve(const SleeveRecord& sleeve, const KXTagParam& tags, host::ObjectId sleeveId)
{
    SleeveTagSize size;
    host::ObjectId block;
    if (!MakeSleeveTagBlock(sleeve, SleeveCommandTagText(sleeve, tags),
                            GetScale() * tags.textHeight, block, size))
        return false;
    double angle = sleeve.angle;
    // Turns a steep angle by a half turn for reading: 180 degrees becomes 0 and 270 becomes 90.
    if (angle > kTagCommandTurn)
        angle -= kTagCommandHalfTurn;
    cKXTA_BlockJig jig;
    host::ObjectId placed;
    jig.DragBlock(kTagDragStart, block, angle, placed);
    // A cancelled drag leaves placed null. The result is still true, so TagSleeves goes on to the
    // next pick.
    if (!placed.IsNull()) {
        host::StringList attr;
        if (ReadAppTexts(sleeveId, attr, L"KX_ATTR"))
            (void)WriteAppTexts(placed, attr, L"KX_ATTR");
    }
    return true;
}

int TagSleeves(const KXTagParam& tags)
{
    for (;;) {
        host::ObjectId id;
        if (PickSleeve(id) != kPickNormal)
            return 0;
        SleeveRecord sleeve;
        if (!ReadSleeveAttributes(id, sleeve))
            return 0;
        if (!MakeTagForSleeve(sleeve, tags, id))
            return 0;
    }
}

}  // namespace kxta
