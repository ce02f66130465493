// What quick select's scans of model space share: the check that leaves out objects on locked
// layers (each locked layer named once a scan, the program's own layers unlocked at the first
// object taken), the status bar's meter over the scan, and how often the break key is looked at.
#pragma once

#include "host/db/fwd.h"

#include <cstddef>
#include <set>
#include <string>

namespace kxtool {

// The layer check of one scan: each locked layer reported once; the program's layers unlocked
// at the first candidate taken.
class LayerCheck {
public:
    explicit LayerCheck(host::Database& db) : m_db(db) {}

    // False for an object on a locked layer, or for every object while the current layer is
    // locked.
    bool Accepts(const host::Entity& entity);

private:
    host::Database& m_db;
    std::set<std::wstring> m_locked;
    bool m_unlocked = false;
};

// The status bar's meter "要素選択中…" for the length of one scan.
class ScanProgress {
public:
    explicit ScanProgress(int count);
    ~ScanProgress();
    ScanProgress(const ScanProgress&) = delete;
    ScanProgress& operator=(const ScanProgress&) = delete;
    void At(int position) const;
};

// How many candidates pass between two looks at the break key and moves of the meter.
inline constexpr std::size_t kBreakCheckEvery = 256;

}  // namespace kxtool
