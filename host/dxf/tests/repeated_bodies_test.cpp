// Solids written one after another with the very same facets share one made body, and every
// other solid still gets its own: each ACDSDATA record holds the body of its own solid.
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/opaque_entity.h"
#include "host/dxf/dxf_file.h"
#include "host/dxf/modeler_data.h"
#include "host/dxf/record_output.h"
#include "host/geom/matrix.h"
#include "host/solid/acis_body.h"
#include "host/solid/solid_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace host::dxf {
namespace {

// The bodies of the ACDSDATA records, in order, from their 310 groups.
std::vector<std::string> RecordBodies(const std::string& text)
{
    // DXF text comes in pairs of lines, a group code and then its value, so both are read together
    // and an odd last line ends the loop.
    std::vector<std::string> bodies;
    std::istringstream in(text);
    std::string code, value;
    bool inRecord = false;
    // Clearing bit 0x20 turns a lower case letter into its capital, so 'a' and 'A' both give 10.
    // Characters that are not hex digits are not caught.
    auto nibble = [](char c) { return c <= '9' ? c - '0' : (c & ~0x20) - 'A' + 10; };
    while (std::getline(in, code) && std::getline(in, value)) {
        // A file with CR LF line ends leaves the CR on the value, where it would spoil the
        // comparison with the record name. The code line needs no such step, since stoi stops at
        // the first character after the number.
        if (!value.empty() && value.back() == '\r')
            value.pop_back();
        const int group = std::stoi(code);
        if (group == 0) {
            // Group 0 starts the next record, so one of another type also ends the collecting.
            inRecord = value == "ACDSRECORD";
            if (inRecord)
                bodies.emplace_back();
        } else if (inRecord && group == 310) {
            // Two digits make one byte: "4A" gives 4 * 16 + 10 = 74. Further 310 groups of the
            // same record are appended to the same string, so a body split over several groups
            // comes out whole.
            for (std::size_t i = 0; i + 1 < value.size(); i += 2)
                bodies.back() += static_cast<char>(nibble(value[i]) * 16 + nibble(value[i + 1]));
        }
    }
    std::erase_if(bodies, [](const std::string& b) { return b.empty(); });  // the schemas' records
    return bodies;
}

TEST(RepeatedBodies, EachRecordHoldsItsOwnSolidsBodyWhenSolidsRepeat)
{
    Database db = Database::CreateDefault();
    const SolidModel pipe = *SolidModel::Frustum(1000, 30, 30);
    const SolidModel box = *SolidModel::Box(10, 20, 30);
    // The same shape shifted along X: it differs from the pipe in its coordinates, not in its
    // form, so a body must not be shared on likeness of shape alone.
    const SolidModel moved = *pipe.Transformed(Matrix3d::Translation({500, 0, 0}));
    // Runs of the same solid, a solid seen before after others, and one alike but moved.
    const std::vector<const SolidModel*> order{&pipe, &pipe, &box, &pipe, &moved, &box, &moved};
    {
        auto space = db.OpenForWrite<BlockRecord>(db.ModelSpaceId());
        for (const SolidModel* model : order)
            ASSERT_TRUE(space->AppendEntity(std::make_unique<Solid3d>(*model)));
    }
    WriteOptions options;
    options.version = L"AC1032";
    const auto text = WriteText(db, options);
    ASSERT_TRUE(text.HasValue());
    const std::vector<std::string> bodies = RecordBodies(*text);
    ASSERT_EQ(bodies.size(), order.size());
    // Relies on the records coming in the order the solids were appended. From index 2 on each
    // solid differs from the one before it, so a body wrongly carried over from the neighbour
    // shows at 2, 3, 4, 5 or 6; index 1 is the true repeat.
    for (std::size_t i = 0; i < order.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(bodies[i], FacetedBodyBinary(order[i]->FileFacets()));
    }
    EXPECT_NE(bodies[0], bodies[4]);  // moved: its own points
}

// The text of each 3DSOLID's body groups (1 and 3), in order.
std::vector<std::string> TextBodies(const std::string& text)
{
    std::vector<std::string> bodies;
    std::istringstream in(text);
    std::string code, value;
    bool inSolid = false;
    while (std::getline(in, code) && std::getline(in, value)) {
        if (!value.empty() && value.back() == '\r')
            value.pop_back();
        const int group = std::stoi(code);
        if (group == 0) {
            inSolid = value == "3DSOLID";
            if (inSolid)
                bodies.emplace_back();
        } else if (inSolid && (group == 1 || group == 3)) {
            // Group 1 starts a new line and group 3 continues it, so the groups 1 "ab", 3 "cd", 1
            // "ef" give "\nabcd\nef". Keeping the line starts makes a difference in how the text
            // is divided show up too.
            bodies.back() += (group == 1 ? "\n" : "") + value;
        }
    }
    return bodies;
}

TEST(RepeatedBodies, EachSolidOfAFileOfTheTextFormHoldsItsOwnBodyWhenSolidsRepeat)
{
    const SolidModel pipe = *SolidModel::Frustum(1000, 30, 30);
    const SolidModel box = *SolidModel::Box(10, 20, 30);
    const SolidModel moved = *pipe.Transformed(Matrix3d::Translation({500, 0, 0}));
    WriteOptions options;
    options.version = L"AC1018";
    // A solid's body as a file of it alone holds it.
    auto aloneBody = [&](const SolidModel& model) {
        // A fresh database for each call means no earlier solid exists whose body could be reused,
        // which makes the result a fair reference for the mixed file. The checks are EXPECT
        // because ASSERT cannot be used in a function that returns a value.
        Database db = Database::CreateDefault();
        auto space = db.OpenForWrite<BlockRecord>(db.ModelSpaceId());
        EXPECT_TRUE(space->AppendEntity(std::make_unique<Solid3d>(model)));
        space.Close();
        const auto text = WriteText(db, options);
        EXPECT_TRUE(text.HasValue());
        const auto bodies = text ? TextBodies(*text) : std::vector<std::string>{};
        EXPECT_EQ(bodies.size(), 1u);
        return bodies.empty() ? std::string() : bodies.front();
    };
    const std::vector<const SolidModel*> order{&pipe, &pipe, &box, &pipe, &moved, &box, &moved};
    Database db = Database::CreateDefault();
    {
        auto space = db.OpenForWrite<BlockRecord>(db.ModelSpaceId());
        for (const SolidModel* model : order)
            ASSERT_TRUE(space->AppendEntity(std::make_unique<Solid3d>(*model)));
    }
    const auto text = WriteText(db, options);
    ASSERT_TRUE(text.HasValue());
    const std::vector<std::string> bodies = TextBodies(*text);
    ASSERT_EQ(bodies.size(), order.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        SCOPED_TRACE(i);
        // Without this, a body missing from both files would compare as equal empty strings.
        EXPECT_FALSE(bodies[i].empty());
        EXPECT_EQ(bodies[i], aloneBody(*order[i]));
    }
    EXPECT_NE(bodies[0], bodies[4]);  // moved: its own points
    EXPECT_NE(bodies[0], bodies[2]);
}

TEST(RepeatedBodies, EachSolidsRecordIsItsFieldsWithItsBodyGroupsAfterTheVersion)
{
    const SolidModel pipe = *SolidModel::Frustum(1000, 30, 30);
    const SolidModel box = *SolidModel::Box(10, 20, 30);
    Database db = Database::CreateDefault();
    std::vector<ObjectId> solids;
    {
        auto space = db.OpenForWrite<BlockRecord>(db.ModelSpaceId());
        for (const SolidModel* model : {&pipe, &box, &pipe, &pipe, &box}) {
            auto added = space->AppendEntity(std::make_unique<Solid3d>(*model));
            ASSERT_TRUE(added);
            solids.push_back(*added);
        }
    }
    WriteOptions options;
    options.version = L"AC1018";
    const auto text = WriteText(db, options);
    ASSERT_TRUE(text.HasValue());
    for (ObjectId id : solids) {
        auto solid = db.OpenForRead<Solid3d>(id);
        ASSERT_TRUE(solid);
        // The record as the body's groups give it, one value at a time.
        CodedList fields;
        solid->AppendDxfFields(fields);
        // The body is made afresh from the solid's own facets, so the expected record owes nothing
        // to what was written for the solid before it.
        const CodedList body = modeler_data_steps::TextBodyGroups(solid->Model()->FileFacets());
        // The body groups belong directly after the first group 70: fields 70, x become 70, body
        // groups, x. The insertion may invalidate the iterator, which is not used again
        // afterwards.
        auto version70 = std::find_if(fields.begin(), fields.end(),
                                      [](const CodedValue& g) { return g.code == 70; });
        ASSERT_NE(version70, fields.end());
        fields.insert(version70 + 1, body.begin(), body.end());
        // Uses the digits setting of the write above; with another one the reals could be spelled
        // differently and the search would fail.
        GroupWriter expected(options.significantDigits);
        WriteObjectRecord(expected, *solid, L"3DSOLID", 5, &fields);
        // The record has to appear as one unbroken stretch of the file, so a group out of order or
        // an extra one between fails the test.
        EXPECT_NE(text->find(expected.Buffer()), std::string::npos) << id.GetHandle().Value();
    }
}

}  // namespace
}  // namespace host::dxf
