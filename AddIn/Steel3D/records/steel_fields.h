// The fields of one line of a tower's steel record (KX_STEEL on the tower's block reference): one
// line per steel piece, read back by the other programs of the system. Steel3D_JoinSteelRecord
// (members.h) joins the fields with "|".
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>
#include <utility>

namespace host {
class DbObject;
}

// What a line takes from outside the piece: the placement window's height and EL texts, the
// steel of the three member groups, the hoop bar's and the plate's sizes, and the pipe catalogue.
// The plug-in fills it from its settings and its placement window.
struct SteelRecordContext {
    std::wstring heightText;                  // the placement window's height text
    std::wstring elText;                      // its EL text; the height text stands in when empty
    std::wstring sideKind, sideMember;        // piece type 1
    std::wstring supportKind, supportMember;  // type 2
    std::wstring cageKind, cageMember;        // type 3
    double holdWidth = 0, holdThickness = 0;  // types 4 and 6
    double plateH = 0, plateD = 0;            // type 5
    const host::StringList* pipeNames = nullptr;      // the pipe catalogue's names
    const host::StringList* pipeDiameters = nullptr;  // parallel to them
};

// Piece types: 1 ladder rail, 2 rung, 3 cage bar, 4 bent half of a hoop, 5 plate, 6 straight
// leg of a hoop; any other type has no kind and no member.
// Empties fields and fills the 32 fields of the piece (33 for type 4, whose centre point is the
// last): start and end give x and y, z the start's height and z + length the end's. 0.
int Steel3D_FillSteelFields(int type, host::ObjectId id, const host::Point3d& start,
                            const host::Point3d& end, const host::Point3d& centre,
                            double rotationRad, double z, double length,
                            const SteelRecordContext& context, host::StringList& fields);
// The size number of a member name: from the first ASCII digit on, digits and "."; 0 without.
double Steel3D_LeadingNumber(const std::wstring& text);
// The object's handle as text.
std::wstring Steel3D_HandleText(const host::DbObject& object);
// The handle of the object the id names; empty when it cannot be opened.
std::wstring Steel3D_HandleTextOfId(host::ObjectId id);
// A number as the record writes it: at most 15 significant digits, no trailing zeros ("%.*g").
std::wstring Steel3D_RecordNumber(double value);

// A steel block's record lines, one a piece in the order the pieces are made, each filled from
// the placement's context and joined as the record is kept.
class SteelRecordLines {
public:
    explicit SteelRecordLines(SteelRecordContext context) : m_context(std::move(context)) {}
    void Add(int type, host::ObjectId id, const host::Point3d& start, const host::Point3d& end,
             double rotationRad, double z, double length, const host::Point3d& centre = {});
    const host::StringList& Lines() const { return m_lines; }

private:
    SteelRecordContext m_context;
    host::StringList m_lines;
};
