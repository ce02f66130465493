// Annotation scaling of route-piece texts: the "KXANNO" switch and attaching scales to objects.
#include "kxcomn/data/annotation_scaling.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/part_lookups.h"
#include "kxcomn/data/settings.h"
#include "kxcomn/data/settings_values.h"

#include "host/base/numbers.h"
#include "host/base/result.h"
#include "host/db/annotation_scale.h"
#include "host/db/block_record.h"
#include "host/db/coded_value.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

// Searched for anywhere in a scale's name when the caller gives no names: "KX 1:50" matches,
// "1:50" does not.
constexpr wchar_t kSuiteScaleMark[] = L"KX 1:";

// A missing TILEMODE, or one without an integer value, counts as model space; only 0 means a
// layout.
bool InModelSpace(const host::Database& db)
{
    auto tileMode = db.HeaderVar(L"TILEMODE");
    return !tileMode || host::IntOf(tileMode->value).value_or(1) != 0;
}

// The drawing's scale list when annotation scales can be attached now: always in model space; in
// a layout only when the current annotation scale is one of the list's and stays current once
// made so (checked twice, as making it current may settle another scale).
std::optional<host::AnnotationScaleCollection> UsableScales(host::Database& db)
{
    auto scales = host::AnnotationScaleCollection::Of(db);
    if (!scales || InModelSpace(db))
        return scales;
    // If scale A is current and making it current settles B, the second round starts from B and
    // succeeds once B stays. Even a caller that only tests the result can therefore change the
    // drawing's current scale.
    for (int attempt = 0; attempt < 2; ++attempt) {
        auto current = scales->Current();
        if (!current)
            return std::nullopt;
        if (scales->MakeCurrent(*current) != host::Status::Ok)
            return std::nullopt;
        auto settled = scales->Current();
        if (settled && scales->NameOf(*settled) == scales->NameOf(*current))
            return scales;
    }
    return std::nullopt;
}

// Whether the entity belongs to a route piece: its block's part name begins "RT" (any case).
bool InRoutePiece(const host::Entity& entity)
{
    // The data is read from the block that owns the entity, not from the entity itself. The call
    // to front() below relies on the empty test.
    const auto record = hostutil::XDataStrings(entity.BlockId(), kKxElementApp);
    if (!record || record->empty())
        return false;
    return host::EqualCaseless(host::Left(record->front(), 2), L"RT");
}

// Null names attaches the scales carrying the suite's mark; an empty list attaches none, yet the
// entity is still set annotative. Names the drawing does not have are passed over, and a scale
// that fails is logged without stopping the others.
void AttachScales(host::Entity& entity, host::AnnotationScaleCollection& scales,
                  const host::StringList* names)
{
    auto attach = [&](host::ObjectId scale) {
        if (!host::HasScaleContext(entity, scale) &&
            host::AddScaleContext(entity, scale) != host::Status::Ok)
            host::LogLine(L"annotation scaling: scale " + scales.NameOf(scale) + L" not attached");
    };
    if (names != nullptr) {
        for (const std::wstring& name : *names)
            if (auto scale = scales.Find(name))
                attach(*scale);
    } else {
        for (host::ObjectId scale : scales.Scales())
            if (scales.NameOf(scale).find(kSuiteScaleMark) != std::wstring::npos)
                attach(scale);
    }
    (void)host::SetAnnotative(entity, true);
    (void)host::SetAllScalesVisible(entity, true);
}

// Applies the scales to an open object; the object keeps the open mode it came with.
int ApplyScales(host::DbObject& object, const host::StringList* names)
{
    // Returns 0 both after applying scales and when there is nothing to do (state 0, not an
    // entity, not in a route piece), -1 when the entity cannot be made writable, -2 when its
    // drawing has no usable scales.
    if (kxcomn::AnnotationScalingState() == 0)
        return 0;
    auto* entity = host::Cast<host::Entity>(&object);
    if (entity == nullptr || !InRoutePiece(*entity))
        return 0;
    // Only an open mode raised here is lowered again below; an object that came in open for write
    // stays so for its caller.
    const bool upgraded = !entity->IsWriteEnabled();
    if (upgraded && entity->UpgradeOpen() != host::Status::Ok)
        return -1;
    int result = -2;
    // The scales must come from the entity's own drawing: no other drawing's scale can be attached.
    if (auto scales = UsableScales(*entity->GetDatabase())) {
        AttachScales(*entity, *scales, names);
        result = 0;
    }
    if (upgraded)
        (void)entity->DowngradeOpen();
    return result;
}

// Releases the document locks taken for other drawings and makes the remembered document (and
// working drawing) current again.
class LockedDrawings {
public:
    LockedDrawings()
        : m_manager(host::DocumentManager::Get()),
          m_current(m_manager.Current()),
          m_working(host::WorkingDatabase())
    {
    }
    ~LockedDrawings()
    {
        for (host::Document* doc : m_locked)
            (void)m_manager.Unlock(*doc);
        if (m_current != nullptr && m_manager.Current() != m_current)
            (void)m_manager.SetCurrent(*m_current, false, false);
        // Tested after the document switch, so a working drawing moved by that switch is put back
        // too.
        if (host::WorkingDatabase() != m_working)
            host::SetWorkingDatabase(m_working);
    }
    LockedDrawings(const LockedDrawings&) = delete;
    LockedDrawings& operator=(const LockedDrawings&) = delete;

    // Makes the drawing that holds db current (without activating it) and locks it for writing,
    // once. False when no open document holds db or the lock is refused.
    bool Take(const host::Database& db)
    {
        host::Document* doc = m_manager.Of(db);
        if (doc == nullptr)
            return false;
        // Comes before the search in m_locked, because a document locked earlier may no longer be
        // current: in calls for drawings A, B, A, the third switches back to A without locking it
        // again.
        if (doc != m_manager.Current() &&
            m_manager.SetCurrent(*doc, false, false) != host::Status::Ok)
            return false;
        if (std::find(m_locked.begin(), m_locked.end(), doc) != m_locked.end())
            return true;
        if (m_manager.Lock(*doc, host::LockMode::Write) != host::Status::Ok)
            return false;
        m_locked.push_back(doc);
        return true;
    }

private:
    host::DocumentManager& m_manager;
    host::Document* m_current;
    host::Database* m_working;
    std::vector<host::Document*> m_locked;
};

// The model-space entities of db whose part class is a route piece, in model-space order.
host::ObjectIdList RoutePieces(const host::Database& db)
{
    host::ObjectIdList pieces;
    auto space = host::OpenForRead<host::BlockRecord>(db.ModelSpaceId());
    if (!space)
        return pieces;
    for (host::ObjectId id : space->EntityIds())
        if (kxcomn::route::PartClass(id) == 1)
            pieces.push_back(id);
    return pieces;
}

// The single-line texts (attribute definitions included) of the piece's block definition.
host::ObjectIdList TextsOf(host::ObjectId piece)
{
    host::ObjectIdList texts;
    host::ObjectId block;
    if (auto reference = host::OpenForRead<host::Entity>(piece))
        block = reference->ReferencedBlockId();
    auto definition = host::OpenForRead<host::BlockRecord>(block);
    if (!definition)
        return texts;
    for (host::ObjectId id : definition->EntityIds())
        if (host::OpenForRead<host::Text>(id))
            texts.push_back(id);
    return texts;
}

void MakePlain(host::ObjectId text)
{
    // Read access is enough to recognise texts that are already plain, so those are not opened for
    // write. A text shared by several pieces is changed once and skipped afterwards.
    auto opened = host::OpenForRead<host::Text>(text);
    if (!opened || !host::IsAnnotative(*opened) || opened.UpgradeToWrite() != host::Status::Ok)
        return;
    (void)host::SetAnnotative(*opened, false);
    (void)host::SetAllScalesVisible(*opened, false);
}

}  // namespace

// The size of n is the state to store, its sign picks the texts: 0 makes them plain, a positive n
// gives scales to those not yet annotative, a negative n to annotative ones as well. From state 0,
// n = -1 stores 1 and includes annotative texts; from state 1 it returns 0 at once, as the wanted
// state is already there.
int kxcomn::SwitchAnnotationScaling(int n)
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return -1;
    const int state = AnnotationScalingState();
    if (n == 0 && !InModelSpace(*db) && !UsableScales(*db))
        return -1;
    const long long wanted = std::llabs(static_cast<long long>(n));  // no overflow at INT_MIN
    if (state == wanted)
        return 0;

    const host::ObjectIdList pieces = RoutePieces(*db);
    // Must precede ApplyAnnotationScales: ApplyScales reads the state back and does nothing while
    // it is 0. A failed write is logged and the work goes on.
    if (kxcomn::WriteCustomVariable(kxcomn::kAnnoScaleVariable, std::to_wstring(wanted)) != 0)
        host::LogLine(L"annotation scaling: the state could not be stored in the drawing");

    host::ObjectIdList noted;
    for (host::ObjectId piece : pieces) {
        for (host::ObjectId text : TextsOf(piece)) {
            if (n == 0) {
                MakePlain(text);
                continue;
            }
            // Pieces sharing one block definition offer the same text again, so the search keeps
            // each id in the list once. The texts are changed only after the loops, when these
            // read handles are closed.
            auto opened = host::OpenForRead<host::Text>(text);
            if (opened && (n < 0 || !host::IsAnnotative(*opened)) &&
                std::find(noted.begin(), noted.end(), text) == noted.end())
                noted.push_back(text);
        }
    }
    if (!noted.empty())
        ApplyAnnotationScales(noted, nullptr);

    if (host::Document* doc = host::DocumentManager::Get().Current()) {
        doc->QueueGraphicsFlush();
        doc->FlushGraphics();
        doc->UpdateDisplay();
    }
    return 0;
}

int kxcomn::AnnotationScalingState()
{
    std::wstring value;
    // A variable that cannot be read counts as state 0, scaling off.
    return ReadCustomVariable(kxcomn::kAnnoScaleVariable, value) == 0 ? host::WtoI(value) : 0;
}

int kxcomn::ApplyAnnotationScales(host::DbObject& object, const host::StringList* names)
{
    host::Document* current = host::DocumentManager::Get().Current();
    if (current == nullptr)
        return ApplyScales(object, names);
    // Held until ApplyScales has returned, so its upgrade to write happens under the lock.
    host::DocumentLock lock(*current, host::LockMode::Write);
    return ApplyScales(object, names);
}

void kxcomn::ApplyAnnotationScales(const host::ObjectIdList& ids, const host::StringList* names)
{
    // Declared outside the loop so that each object is closed before the locks are released, and a
    // document locked for one id serves later ids.
    LockedDrawings locks;
    for (host::ObjectId id : ids) {
        auto opened = host::OpenForRead<host::DbObject>(id);
        if (!opened)
            continue;
        host::Status status = opened.UpgradeToWrite();
        // Only a lock violation is retried, after locking the object's own document; another
        // refusal skips the object. Results of ApplyScales are dropped, so one failure does not
        // hold up the rest.
        if (status == host::Status::LockViolation && locks.Take(*opened->GetDatabase()))
            status = opened.UpgradeToWrite();
        if (status == host::Status::Ok)
            (void)ApplyScales(*opened, names);
    }
}

int kxcomn::ApplyAnnotationScales(host::ObjectId id, const host::StringList* names)
{
    // An id that cannot be opened for write gives 0, like an object with nothing to do. Once open,
    // ApplyScales finds write access and leaves the mode alone.
    auto opened = host::OpenForWrite<host::DbObject>(id);
    if (!opened)
        return 0;
    return ApplyAnnotationScales(*opened, names);
}

int KxComn_GetEnableAnnoScale() noexcept
{
    return host::Guarded(0, [] { return kxcomn::AnnotationScalingState(); });
}

int KxComn_SetEnableAnnoScale(int n) noexcept
{
    return host::Guarded(0, [n] { return kxcomn::SwitchAnnotationScaling(n); });
}

int KxComn_SetAnnotationScale(host::DbObject* object, const host::StringList* names) noexcept
{
    if (object == nullptr)
        return -1;
    return host::Guarded(-1, [&] { return kxcomn::ApplyAnnotationScales(*object, names); });
}

int KxComn_SetAnnotationScale(host::ObjectIdList ids, const host::StringList* names) noexcept
{
    // The list overload reports nothing about single objects, so 0 does not tell whether scales
    // were attached.
    return host::Guarded(0, [&] {
        kxcomn::ApplyAnnotationScales(ids, names);
        return 0;
    });
}

int KxComn_SetAnnotationScale(host::ObjectId id, const host::StringList* names) noexcept
{
    return host::Guarded(0, [&] { return kxcomn::ApplyAnnotationScales(id, names); });
}
