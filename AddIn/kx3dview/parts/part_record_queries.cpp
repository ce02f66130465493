// The record's questions about the part itself: the floor height from the drawing frame, whether
// it stands vertical, its insulation thickness, the material table of a pipe, and the
// command-line listing.
#include "AddIn/kx3dview/parts/part_record.h"

#include "AddIn/kx3dview/app/mode_state.h"
#include "AddIn/kx3dview/convert/conversion_support.h"
#include "AddIn/kx3dview/settings/env3d.h"
#include "AddIn/kx3dview/tables/sleeve_tables.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/symbol_table.h"
#include "host/editor/command_line.h"
#include "host/geom/tolerance.h"
#include "hostutil/xdata_core.h"

#include <cmath>

namespace kx3d {

// Walks from the block table to the KX_WAKU definition, to its first reference, to that
// reference's KX_FLOOR strings. Any step that yields nothing ends in the configured
// vertPipeTopHeight, so a caller cannot tell a fallback from a height that was read.
int Ckx2dparts::floorHeight() const
{
    const int fallback = Env().vertPipeTopHeight;
    if (!database)
        return fallback;
    auto table = host::OpenForRead<host::BlockTable>(database->BlockTableId());
    if (!table)
        return fallback;
    const auto frameId = table->GetId(L"KX_WAKU");
    if (!frameId)
        return fallback;
    auto frame = host::OpenForRead<host::BlockRecord>(*frameId);
    if (!frame)
        return fallback;
    const host::ObjectIdList references = frame->BlockReferenceIds();
    if (references.empty())
        return fallback;
    // Only the first reference listed is consulted. The height is the second string, hence the
    // size test before index 1 is used.
    const auto floor = hostutil::XDataStrings(references.front(), L"KX_FLOOR");
    if (!floor || floor->size() < 2)
        return fallback;
    // The fraction is cut toward zero, not rounded: 2800.9 gives 2800.
    return static_cast<int>(std::trunc(host::WtoF((*floor)[1])));
}

bool Ckx2dparts::isVertical() const
{
    // A first link field of 4 admits a part that neither the round nor the rectangular rule
    // matches.
    const bool riserKind = !linkFields.empty() && host::WtoI(linkFields.front()) == 4;
    if (!isRoundPart() && !isRectangularDuct() && !riserKind)
        return false;
    // The pipe palette's riser symbol has its two points apart in plan, where the routes meet it.
    if (isPipeRiser())
        return true;
    // With fewer than two points there is no plan run to measure, so the part counts as standing.
    if (connections.size() < 2)
        return true;
    const double tolerance = host::GetTolerance().equalPoint;
    const host::Point3d& a = connections[0].worldPoint;
    const host::Point3d& b = connections[1].worldPoint;
    // Each axis is compared on its own and z is left out: (0,0,0) and (0,0,3000) are vertical,
    // whatever the height between them.
    return std::abs(a.x - b.x) <= tolerance && std::abs(a.y - b.y) <= tolerance;
}

bool Ckx2dparts::insulationThickness(double& out) const
{
    // Cleared before the tests, so a false return leaves 0 in out and not the caller's old value.
    out = 0;
    if (!isRectangularDuct() || connections.empty())
        return false;
    if (attribute(Env().ductWidth).empty())
        return false;
    out = DuctInsulationAllowance(*this);
    return true;
}

std::wstring Ckx2dparts::pipeTableFile() const
{
    const Cenv3d& env = Env();
    std::wstring name = attribute(env.dualName);
    if (const std::wstring sprm = attribute(L"SPRM"); !sprm.empty()) {
        // A last link field other than "0" selects the dual-line code. A record without link
        // fields uses the single-line one.
        const bool dual = !linkFields.empty() && linkFields.back() != L"0";
        const std::wstring code = dual ? attribute(env.dualName) : attribute(env.singleName);
        // SPRM replaces the name only if the chosen code starts with P; otherwise the dualName
        // attribute stands.
        if (!code.empty() && code.front() == L'P')
            name = sprm;
    }
    // A part with any fitting parameter gets no table. The empty-name test also protects the
    // back() call that follows.
    if (!parameters.empty() || name.empty())
        return {};
    if (name.back() == L'-')
        name.pop_back();
    // The parts are joined without a separator, so pipedir must bring its own. A name "SGP-" ends
    // as "SGP.csv", with just one hyphen dropped.
    return env.pipedir + name + L".csv";
}

void Ckx2dparts::print() const
{
    std::wstring text = L"\n";
    text += L"ハンドル:" + m_handle + L"\n";
    text += host::Format(L"挿入点: %lf, %lf, %lf\n", position.x, position.y, position.z);
    text += host::Format(L"回転角度: %lf\n", rotation);
    text += host::Format(L"拡大率:%lf, %lf, %lf\n", scale.sx, scale.sy, scale.sz);
    text += L"KX_LINK: ";
    for (const std::wstring& field : linkFields)
        text += field + L", ";
    text += L"\n";
    text += L"KX_ATTR: \n";
    for (const auto& [id, value] : attributes)
        text += id + L" -> " + value + L"\n";
    text += L"KX_DUCTPARA: \n";
    for (const auto& [key, value] : parameters)
        text += key + L" -> " + value + L"\n";
    text += L"接続点:\n";
    for (const ConnectInfo& c : connections)
        text += host::Format(L"%lf, %lf, %lf\n", c.worldPoint.x, c.worldPoint.y, c.worldPoint.z);
    host::Print(text);
}

}  // namespace kx3d
