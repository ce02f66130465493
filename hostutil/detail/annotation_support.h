// What the annotation functions share: the arrowhead tables, and scopes that put the current
// text style's values and the current dimension style back on every path.
#pragma once

#include "host/db/fwd.h"
#include "host/db/ids.h"

#include <string>

namespace hostutil::annotation {

inline constexpr int kArrowCount = 20;

bool IsArrowIndex(int index);
// The arrow block name of an index ("" for 0, the default arrow; "_DOT" for 1 ...); index 0-19.
std::wstring ArrowBlockName(int index);
// The leader dimension-style name of an index ("Leader$", "Leader$DOT" ...); index 0-19.
std::wstring LeaderStyleName(int index);

// The fixed text size and width factor of the current text style of db; false when it cannot be
// read.
bool ReadTextStyle(const host::Database& db, double& textSize, double& widthFactor);
// ApiComn_SetTextStyle on db.
void WriteTextStyle(host::Database& db, double textSize, double widthFactor);

// Remembers the current text style's size and width factor and writes them back when it ends.
class TextStyleScope {
public:
    explicit TextStyleScope(host::Database& db);
    ~TextStyleScope();
    TextStyleScope(const TextStyleScope&) = delete;
    TextStyleScope& operator=(const TextStyleScope&) = delete;

private:
    host::Database& m_db;
    bool m_saved = false;
    double m_textSize = 0.0;
    double m_widthFactor = 1.0;
};

// Remembers the current dimension style and makes it current again when it ends.
class DimStyleScope {
public:
    explicit DimStyleScope(host::Database& db);
    ~DimStyleScope();
    DimStyleScope(const DimStyleScope&) = delete;
    DimStyleScope& operator=(const DimStyleScope&) = delete;

private:
    host::Database& m_db;
    host::ObjectId m_style;
};

}  // namespace hostutil::annotation
