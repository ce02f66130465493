// The stored flexible-duct fittings drawing: one fitting block per single-line programme, each a
// reference in model space to its own definition (arm lines of 200 from the centre and one
// connection point per arm end, or a riser's circle) with the fitting's KX_DUCTPARA list. Built
// in code; data/flex_fittings.dxf is the saved copy.
#pragma once

#include "kxcomn/data/layer_names.h"
#include "tarvo/duct/core/para_record.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/geom/point_vector.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

namespace tarvo::testing {

struct FlexFitting {
    const wchar_t* block;        // the definition's name
    std::vector<double> armDeg;  // empty: a riser drawn as its circle
    host::StringList para;
};

inline const std::vector<FlexFitting>& FlexFittings()
{
    static const std::vector<FlexFitting> rows = {
        {L"FLEX_Cheese",
         {180, 90, 0},
         {L"角T管", L"単線PG:Cheese", L"直付二又:直付", L"髭有無:無", L"ARM1:180.000000",
          L"ARM2:90.000000", L"ARM3:0.000000", L"複線PG:LJD140", L"VsNo:1", L"材質:0",
          L"複線角度:180.000000", L"ARML:200.000000", L"単線倍率:1.000000"}},
        {L"FLEX_Cross",
         {180, 90, 0, 270},
         {L"角クロス", L"単線PG:Cross", L"直付二又:直付", L"髭有無:有", L"ARM1:180.000000",
          L"ARM2:90.000000", L"ARM3:0.000000", L"ARM4:270.000000", L"複線PG:", L"VsNo:0", L"材質:0",
          L"ARML:200.000000", L"単線倍率:1.000000"}},
        {L"FLEX_Elbow",
         {180, 90},
         {L"丸ｴﾙﾎﾞｰ", L"単線PG:Elbow", L"直付二又:直付", L"髭有無:無", L"ARM1:180.000000",
          L"ARM2:90.000000", L"複線PG:LJD120", L"VsNo:0", L"材質:0", L"ARML:200.000000",
          L"単線倍率:1.000000"}},
        {L"FLEX_Hopper",
         {180, 0},
         {L"角ﾎｯﾊﾟｰ", L"単線PG:Hopper", L"直付二又:直付", L"髭有無:無", L"ARM1:180.000000",
          L"ARM2:0.000000", L"複線PG:LJD300", L"VsNo:0", L"材質:0", L"ARML:200.000000",
          L"単線倍率:1.000000"}},
        {L"FLEX_RtToRtParts",
         {180, 0},
         {L"丸ジョイント", L"単線PG:RtToRtParts", L"直付二又:直付", L"髭有無:無",
          L"ARM1:180.000000", L"複線PG:", L"VsNo:0", L"材質:0", L"ARML:200.000000",
          L"単線倍率:1.000000"}},
        {L"FLEX_SquareCircle",
         {180, 0},
         {L"角丸変換", L"単線PG:SquareCircle", L"直付二又:直付", L"髭有無:無", L"ARM1:180.000000",
          L"複線PG:LJD350", L"VsNo:0", L"材質:0", L"ARML:200.000000", L"単線倍率:1.000000"}},
        {L"FLEX_SDCheese_1",
         {180, 0, 90},
         {L"角立T管", L"単線PG:SDCheese", L"直付二又:直付", L"髭有無:無", L"ARM1:180.000000",
          L"ARM2:0.000000", L"ARM3:90.000000", L"UPDOWN:0", L"SWHTYPE:0", L"複線PG:LJD410",
          L"VsNo:1", L"材質:0", L"複線角度:0.000000", L"ARML:200.000000", L"単線倍率:1.000000"}},
        {L"FLEX_SDCheese_3",
         {180, 0, 90},
         {L"角T管", L"単線PG:SDCheese", L"直付二又:直付", L"髭有無:無", L"ARM1:180.000000",
          L"ARM2:180.000000", L"ARM3:180.000000", L"UPDOWN:0", L"SWHTYPE:0", L"複線PG:LJD140",
          L"VsNo:3", L"材質:0", L"複線角度:0.000000", L"ARML:200.000000", L"単線倍率:1.000000"}},
        {L"FLEX_SUCheese",
         {180, 0, 90},
         {L"丸立T管", L"単線PG:SUCheese", L"直付二又:直付", L"髭有無:無", L"ARM1:180.000000",
          L"ARM2:0.000000", L"ARM3:90.000000", L"UPDOWN:1", L"SWHTYPE:0", L"複線PG:LJD410",
          L"VsNo:1", L"材質:0", L"複線角度:0.000000", L"ARML:200.000000", L"単線倍率:1.000000"}},
        {L"FLEX_SDElbow",
         {180},
         {L"角立ｴﾙﾎﾞｰ", L"単線PG:SDElbow", L"直付二又:直付", L"髭有無:無", L"ARM1:180.000000",
          L"ARM2:0.000000", L"UPDOWN:0", L"SWHTYPE:0", L"複線PG:LJD420", L"VsNo:0", L"材質:0",
          L"複線角度:0.000000", L"ARML:200.000000", L"単線倍率:1.000000"}},
        {L"FLEX_SUElbow",
         {180},
         {L"丸立ｴﾙﾎﾞｰ", L"単線PG:SUElbow", L"直付二又:直付", L"髭有無:無", L"ARM1:180.000000",
          L"ARM2:0.000000", L"UPDOWN:1", L"SWHTYPE:0", L"複線PG:LJD420", L"VsNo:0", L"材質:0",
          L"複線角度:0.000000", L"ARML:200.000000", L"単線倍率:1.000000"}},
        {L"FLEX_SUElbow_Riser",
         {180},
         {L"丸立ｴﾙﾎﾞｰ", L"単線PG:SUElbow", L"直付二又:直付", L"髭有無:無", L"ARM1:180.000000",
          L"ARM2:0.000000", L"UPDOWN:1", L"SWHTYPE:1", L"複線PG:LJD420", L"VsNo:0", L"材質:0",
          L"複線角度:0.000000", L"立管上:1", L"ARML:200.000000", L"単線倍率:1.000000"}},
        {L"FLEX_StandDuct",
         {},
         {L"丸立管", L"単線PG:StandDuct", L"直付二又:直付", L"ARM1:0.000000", L"単線角度:0.000000",
          L"複線角度:0.000000", L"複線PG:", L"材質:0", L"D1:200", L"ARML:200.000000",
          L"単線倍率:1.000000"}},
        {L"FLEX_StandDuct_Single",
         {},
         {L"丸立管", L"単線PG:StandDuct", L"直付二又:直付", L"ARM1:0.000000", L"単線角度:0.000000",
          L"複線角度:0.000000", L"複線PG:", L"材質:0", L"D1:200", L"単独配置:1", L"ARML:200.000000",
          L"単線倍率:1.000000"}},
        {L"FLEX_S4Elbow",
         {180, 45},
         {L"角45ｴﾙﾎﾞｰ", L"単線PG:S4Elbow", L"直付二又:直付", L"髭有無:無", L"ARM1:180.000000",
          L"ARM2:45.000000", L"UPDOWN:0", L"SWHTYPE:0", L"複線PG:LJD125", L"VsNo:0", L"材質:0",
          L"複線角度:180.000000", L"ARML:200.000000", L"単線倍率:1.000000"}},
        {L"FLEX_S4Cheese",
         {180, 0, 45},
         {L"角45T管", L"単線PG:S4Cheese", L"直付二又:直付", L"髭有無:無", L"ARM1:180.000000",
          L"ARM2:0.000000", L"ARM3:45.000000", L"複線PG:LJD145", L"VsNo:0", L"材質:0",
          L"ARML:200.000000", L"単線倍率:1.000000"}},
    };
    return rows;
}

// The entities a fitting's definition is built with: one arm line and one connection point per
// arm, or a riser's circle of radius 70 with one connection point at its centre.
inline std::size_t FlexFittingEntityCount(const FlexFitting& fitting)
{
    return fitting.armDeg.empty() ? 2 : 2 * fitting.armDeg.size();
}

// Builds one fitting into db: its definition named name and a reference to it at at carrying the
// fitting's KX_DUCTPARA list. None when the definition or the reference could not be added.
inline std::optional<host::ObjectId> BuildFlexFitting(host::Database& db,
                                                      const FlexFitting& fitting,
                                                      const std::wstring& name,
                                                      const host::Point3d& at)
{
    (void)host::FindOrAddLayer(db, KXCONECT_LAYER);
    host::ObjectId block;
    {
        auto table = host::OpenForWrite<host::BlockTable>(db.BlockTableId());
        if (!table)
            return std::nullopt;
        auto added = table->Add(std::make_unique<host::BlockRecord>(name));
        if (!added)
            return std::nullopt;
        block = *added;
    }
    {
        auto record = host::OpenForWrite<host::BlockRecord>(block);
        const host::Point3d centre(0, 0, 0);
        bool appended = true;
        auto append = [&](std::unique_ptr<host::Entity> entity) {
            if (!record->AppendEntity(std::move(entity)))
                appended = false;
        };
        auto addPoint = [&](const host::Point3d& point) {
            auto entity = std::make_unique<host::PointEntity>(point);
            (void)entity->SetLayer(KXCONECT_LAYER);
            append(std::move(entity));
        };
        if (fitting.armDeg.empty()) {
            append(std::make_unique<host::Circle>(centre, host::Vector3d(0, 0, 1), 70.0));
            addPoint(centre);
        }
        for (const double deg : fitting.armDeg) {
            const double rad = deg * std::numbers::pi / 180.0;
            append(std::make_unique<host::Line>(
                centre, host::Point3d(200.0 * std::cos(rad), 200.0 * std::sin(rad), 0)));
        }
        for (const double deg : fitting.armDeg) {
            const double rad = deg * std::numbers::pi / 180.0;
            addPoint(host::Point3d(200.0 * std::cos(rad), 200.0 * std::sin(rad), 0));
        }
        if (!appended)
            return std::nullopt;
    }
    auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
    auto id = space->AppendEntity(std::make_unique<host::BlockReference>(at, block));
    space.Close();
    if (!id || !duct::StoreDuctParaRecord(*id, fitting.para))
        return std::nullopt;
    return *id;
}

// Builds every fitting into db, the references 1000 apart along x; the reference ids by block
// name.
inline std::map<std::wstring, host::ObjectId> BuildFlexFittings(host::Database& db)
{
    std::map<std::wstring, host::ObjectId> references;
    double x = 0.0;
    for (const FlexFitting& fitting : FlexFittings()) {
        const auto id = BuildFlexFitting(db, fitting, fitting.block, host::Point3d(x, 0, 0));
        EXPECT_TRUE(id) << host::ToUtf8(fitting.block);
        if (!id)
            continue;
        references[fitting.block] = *id;
        x += 1000.0;
    }
    return references;
}

}  // namespace tarvo::testing
