#include "AddIn/3DMast/app/stand_ins.h"

#include "hostutil/stand_in_line.h"

namespace mast {

namespace {

struct MastStandIn {
    const char* kind;
    const char* name;
    const char* where;
    const char* owner;
};

constexpr char kMastBodies[] = "AddIn/3DMast/app/mast_commands.cpp";

constexpr MastStandIn kMastStandIns[] = {
    {"command", "KX_3DMast", kMastBodies, "tower placement dialog"},
    {"command", "KX_3DMast_DRAG", kMastBodies, "tower placement drag"},
};

}  // namespace

std::vector<std::string> MastStandInLines()
{
    std::vector<std::string> lines;
    for (const MastStandIn& s : kMastStandIns)
        lines.push_back(hostutil::StandInLine(s.kind, s.name, s.where, s.owner));
    return lines;
}

}  // namespace mast
