#include "AddIn/KXTA/app/stand_ins.h"

#include "hostutil/stand_in_line.h"

namespace kxta {

namespace {

struct TaStandIn {
    const char* kind;
    const char* name;
    const char* where;
    const char* owner;
};

constexpr char kBodies[] = "AddIn/KXTA/app/command_bodies.cpp";

constexpr TaStandIn kTaStandIns[] = {
    {"command", "KX_TA_SLEEVEIN", kBodies, "sleeve-creation dialog"},
    {"command", "KX_TA_TAGCOM", kBodies, "sleeve-tag command"},
    {"command", "KX_TA_MAKESLEEVECOM", kBodies, "make-sleeve command"},
    {"command", "KX_TA_SLEEVECHKCOM", kBodies, "sleeve spacing check and arrow marks"},
    {"command", "KX_TA_ATMOVESLEEVECOM", kBodies, "sleeve position auto-correction"},
};

}  // namespace

std::vector<std::string> StandInLines()
{
    std::vector<std::string> lines;
    for (const TaStandIn& s : kTaStandIns)
        lines.push_back(hostutil::StandInLine(s.kind, s.name, s.where, s.owner));
    return lines;
}

}  // namespace kxta
