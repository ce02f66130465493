// The part-to-3D dispatch: the conversions tried in a fixed order on a loaded record, the first
// that accepts the part ending it and leaving in the record what the 3D builder needs.
#include "AddIn/kx3dview/parts/part_record.h"

#include "AddIn/kx3dview/convert/conversion_state.h"
#include "AddIn/kx3dview/convert/rise_elbows.h"
#include "AddIn/kx3dview/settings/env3d.h"

namespace kx3d {

namespace {

// Every try is named in trace, when one is given.
class DispatchTries {
public:
    explicit DispatchTries(host::StringList* trace) : m_trace(trace) {}
    bool operator()(const wchar_t* name, bool accepted) const
    {
        if (m_trace)
            m_trace->push_back(accepted ? std::wstring(name) + L" accepted" : std::wstring(name));
        return accepted;
    }

private:
    host::StringList* m_trace;
};

// A round pipe piece with a neighbour is fitted between its neighbours' bodies after the first
// pass.
bool NeedsConnectionPass(const Ckx2dparts& part)
{
    if (!part.isPipePart() || !part.isRoundPart())
        return false;
    for (const Ckx2dparts::ConnectInfo& connection : part.connections)
        if (!connection.connectedHandle.empty())
            return true;
    return false;
}

}  // namespace

bool Ckx2dparts::dispatch(host::StringList* trace)
{
    const DispatchTries tried(trace);
    // The conversions run one by one (a later one is never tried once an earlier accepted).
    // A rectangular piece beside rise elbows is fitted to their legs' ends.
    const auto fitted = [&](bool accepted) {
        if (accepted && attribute(Env().ductKakuMaru) == L"KAKU")
            (void)FitBetweenRiseElbows(*this);
        return accepted;
    };
    const auto straight = [&] { return fitted(tried(L"straight piece", convStraightPiece())); };
    const auto kaku = [&] { return fitted(tried(L"rectangular duct", convKakuDuct())); };
    bool rackOut = false;
    const auto rack = [&] { return tried(L"cable rack", prepareRackPiece(rackOut)); };

    if (attribute(Env().z).empty()) {
        if (straight() || kaku()) {
            builtFromXml = true;
            connectionPass = NeedsConnectionPass(*this);
            return true;
        }
        if (!rack())
            return false;
        if (rackOut)
            builtFromXml = true;
        connectionPass = rackOut;
        return true;
    }
    InsulationAllowance() = 0.0;
    if (tried(L"part drawing", findPartDrawing()))
        return true;
    if (rack()) {
        if (rackOut)
            builtFromXml = true;
        connectionPass = rackOut;
        return true;
    }
    if (tried(L"pipe category", sizeRacewayPart()) ||
        tried(L"equipment figure", sizeDxfEquipment()))
        return true;
    if (tried(L"equipment parameters", loadEquipmentParams())) {
        // A generated equipment part's table names its sizes, not a shape: it is their box.
        (void)convEquipmentBox();
        return true;
    }
    if (tried(L"parametric row", convParamRow()))
        return true;
    if (tried(L"library fitting", convTugite())) {
        madeFromFittingLibrary = true;
        return true;
    }
    // A riser's two plan points lie apart, so the straight piece would take it for a level pipe.
    if (tried(L"pipe riser", convPipeRiser())) {
        builtFromXml = true;
        return true;
    }
    if (straight() || kaku()) {
        builtFromXml = true;
        connectionPass = NeedsConnectionPass(*this);
        return true;
    }
    if (tried(L"pipe fitting", convPipeFitting())) {
        builtFromXml = true;
        return true;
    }
    return tried(L"equipment box", convEquipmentBox());
}

}  // namespace kx3d
