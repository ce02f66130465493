// The scope guard of a direct even connection.
#include "tarvo/duct/connect/even_connect_guard.h"

#include "tarvo/common/hide/hide_model.h"
#include "tarvo/common/windows/drawing_aid_dialog.h"
#include "tarvo/duct/connect/even_connect_jobs.h"

#include "host/db/object.h"
#include "host/db/open.h"
#include "host/editor/sysvars.h"

#include <algorithm>

namespace tarvo::duct {
namespace {

// Takes objects out of the drawing for the length of a scope by erasing them without undo records,
// and saves the settings that would disturb the re-routing before overwriting them. The list of
// erased ids links Erase, Unerase and the destructor: an id is on it from its erasing until it is
// brought back, and the destructor works off what remains.
constexpr int kSnapBit = 0x4000;
constexpr std::size_t kWiringAngle = 2;  // the third correction angle

}  // namespace

bool EraseWithoutUndo(host::ObjectId id, bool erase)
{
    // The second argument lets an already erased object be opened, without which nothing could be
    // unerased.
    auto object = host::OpenForWrite<host::DbObject>(id, true);
    if (!object)
        return false;
    if (object->IsErased() == erase)
        return true;
    object->DisableUndoRecording(true);
    const bool done = object->Erase(erase) == host::Status::Ok;
    // Recording is switched on again whether or not Erase succeeded, so a refusal does not leave
    // the object without undo.
    object->DisableUndoRecording(false);
    return done;
}

EvenConnectRunGuard::EvenConnectRunGuard(host::ObjectId equipment) : m_equipment(equipment)
{
    (void)EraseWithoutUndo(equipment, true);
    DrawingAids& aids = DrawingAidValues();
    m_distance = aids.distanceCorrection;
    m_coordinate = aids.coordinateCorrection;
    m_wiringAngle = aids.angles[kWiringAngle];
    aids.distanceCorrection = 0.0;
    aids.coordinateCorrection = {0.0, 0.0};
    aids.angles[kWiringAngle] = 0.0;
    const int osmode = host::GetVarInt(L"OSMODE");
    // With OSMODE 0x21 the value becomes 0x4021 and m_snapSet is true if the host accepts it. With
    // 0x4021 at the start nothing is set, and the destructor leaves the bit on.
    if ((osmode & kSnapBit) == 0) {
        m_snapSet = host::SetVarInt(L"OSMODE", osmode | kSnapBit) == host::Status::Normal;
    }
    wiring::EvenConnectRun().directSnapSet = m_snapSet;
    m_hideSwitch = IsHideSwitchOn();
    SetHideSwitch(false);
}

EvenConnectRunGuard::~EvenConnectRunGuard()
{
    SetHideSwitch(m_hideSwitch);
    // OSMODE is read afresh and only the one bit is cleared, so other bits changed during the run
    // survive.
    const int osmode = host::GetVarInt(L"OSMODE");
    if (m_snapSet && (osmode & kSnapBit) != 0)
        (void)host::SetVarInt(L"OSMODE", osmode & ~kSnapBit);
    wiring::EvenConnectRun().directSnapSet = false;
    DrawingAids& aids = DrawingAidValues();
    aids.distanceCorrection = m_distance;
    aids.coordinateCorrection = m_coordinate;
    aids.angles[kWiringAngle] = m_wiringAngle;
    for (const host::ObjectId id : m_erased)
        (void)EraseWithoutUndo(id, false);
    (void)EraseWithoutUndo(m_equipment, false);
}

void EvenConnectRunGuard::Erase(host::ObjectId id)
{
    if (id.IsNull() || !EraseWithoutUndo(id, true))
        return;
    // An id handed in twice is listed once; a junction part may be shared by several records.
    if (std::find(m_erased.begin(), m_erased.end(), id) == m_erased.end())
        m_erased.push_back(id);
}

void EvenConnectRunGuard::Unerase(host::ObjectId id)
{
    if (id.IsNull())
        return;
    (void)EraseWithoutUndo(id, false);
    // Off the list, the object is no longer the destructor's concern.
    m_erased.erase(std::remove(m_erased.begin(), m_erased.end(), id), m_erased.end());
}

}  // namespace tarvo::duct
