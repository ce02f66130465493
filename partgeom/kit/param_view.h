// A part's parameter array as the builders read it: a count of given values and a pad value for
// every index at or past the count, so that no builder reads beyond what its caller passed. It
// records the highest index read, which states what a builder needs of its caller.
#pragma once

namespace partgeom::kit {

class ParamView {
public:
    // values may be null only with count 0.
    ParamView(const double* values, int count, double pad)
        : m_values(values), m_count(values != nullptr && count > 0 ? count : 0), m_pad(pad)
    {
    }

    // The value at index, or the pad value at or past the count (and below 0).
    double operator[](int index) const
    {
        if (index > m_highestRead)
            m_highestRead = index;
        return index >= 0 && index < m_count ? m_values[index] : m_pad;
    }
    // -1 when nothing was read.
    int HighestRead() const { return m_highestRead; }
    int Count() const { return m_count; }
    double Pad() const { return m_pad; }

private:
    const double* m_values;
    int m_count;
    double m_pad;
    mutable int m_highestRead = -1;
};

}  // namespace partgeom::kit
