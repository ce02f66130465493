// The information setting over targets of a drawing: the dialog's information written, one
// circuit-number symbol for the run with the figure and the number, none when nothing was written.
#include "AddIn/KXEC/commands/circuit_setting_command.h"
#include "AddIn/KXEC/records/circuit_records.h"
#include "AddIn/KXEC/tests/appliance_fixture.h"
#include "kxcomn/data/layer_names.h"

#include "host/base/paths.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace kxec {
namespace {

using namespace kxec_test;

// The figure table and the figure files are read from the sample data in the source tree. The
// scale of 100 also enters the height of the symbol's text.
CircuitContext SettingContext()
{
    const auto folder = std::filesystem::path(KX_SOURCE_ROOT) / "data" / "System";
    return {host::PathArg(folder).Text(), 100.0};
}

// Counts what is in the model space of the working database, so that comparing before and after
// shows whether a figure was left loose there.
std::size_t ModelSpaceCount()
{
    if (auto space = host::OpenForRead<host::BlockRecord>(host::WorkingDatabase()->ModelSpaceId()))
        return space->EntityIds().size();
    return 0;
}

// Two appliances of kind 0 and a piece of kind 1 that has only a number item are set in one run.
// The appliances take capacity and voltage too, the piece takes the number alone, and all three
// share one symbol.
TEST(CircuitSettingCommand, SeveralTargetsWrittenGiveOneSymbolWithFigureAndNumber)
{
    kxcomn_test::RouteDrawingBuilder drawing;
    const host::ObjectIdList targets = {Appliance(drawing, L"EQ-1", Complete()),
                                        Appliance(drawing, L"EQ-2", Complete()),
                                        Appliance(drawing, L"RT-1", {{L"S007", L"x"}}, 1)};
    const std::size_t before = ModelSpaceCount();
    const CircuitInfo info{L"回路100.dxf", L"150", L"", L"2-4", L""};
    // LinkKind is passed in as the reader of piece kinds, so the run does not depend on the main
    // plug-in being loaded.
    const host::ObjectId symbol = SetCircuitInformation(targets, info, SettingContext(), LinkKind);
    ASSERT_FALSE(symbol.IsNull());
    EXPECT_EQ(CircuitValue(targets[1], kCapacityId), L"150");
    EXPECT_EQ(CircuitValue(targets[1], kVoltageId), L"100");  // from the figure's row
    EXPECT_EQ(CircuitValue(targets[2], kNumberId), L"2-4");
    EXPECT_EQ(ModelSpaceCount(), before);  // the figure went into the symbol

    host::ObjectIdList members;
    if (auto record = host::OpenForRead<host::BlockRecord>(symbol))
        members = record->EntityIds();
    // At least the number text and one entity of the figure are needed for the layer checks below
    // to mean anything.
    ASSERT_GE(members.size(), 2u);
    std::size_t onFrame = 0;
    for (const host::ObjectId id : members) {
        auto entity = host::OpenForRead<host::Entity>(id);
        ASSERT_TRUE(entity);
        if (auto* text = dynamic_cast<const host::Text*>(&*entity)) {
            EXPECT_EQ(text->TextString(), L"2-4");
            EXPECT_EQ(text->Layer(), KXTABLE_TEXTLAYER);
            EXPECT_DOUBLE_EQ(text->Height(), 250.0);  // 2.5 of the figure row × scale 100
        } else {
            EXPECT_EQ(entity->Layer(), KXTABLE_LAYER);
            ++onFrame;
        }
    }
    // All but one member are on the frame layer, so the symbol holds exactly one text, and the
    // loop has already compared that text with the number.
    EXPECT_EQ(onFrame, members.size() - 1);
}

// The appliance lacks the power kind item and the piece lacks the number item, so neither can take
// the information. A target is written completely or not at all: the appliance keeps number 1
// although it does have that item.
TEST(CircuitSettingCommand, NothingWrittenGivesNoSymbolAndNoFigure)
{
    kxcomn_test::RouteDrawingBuilder drawing;
    const host::ObjectIdList targets = {
        Appliance(drawing, L"EQ-1", {{L"S728", L"1"}, {L"S007", L"1"}, {L"S308", L"100"}}),
        Appliance(drawing, L"RT-1", {{L"SNAM", L"w"}}, 1)};
    const std::size_t before = ModelSpaceCount();
    const CircuitInfo info{L"回路100.dxf", L"150", L"", L"2-4", L""};
    EXPECT_TRUE(SetCircuitInformation(targets, info, SettingContext(), LinkKind).IsNull());
    EXPECT_EQ(CircuitValue(targets[0], kNumberId), L"1");
    // The count also covers the figure: with nothing written, none of its entities may remain in
    // model space.
    EXPECT_EQ(ModelSpaceCount(), before);
}

}  // namespace
}  // namespace kxec
