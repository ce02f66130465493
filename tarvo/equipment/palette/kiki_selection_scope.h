// The program's quick-selection record around a placement drag: set aside while the drag runs,
// in force while the drag's placement handler runs. Each guard puts it back however its scope
// ends. Main thread only.
#pragma once

#include "tarvo/common/records/selection_data.h"

namespace tarvo::equipment {

// The record set aside for the scope when on; current again afterwards.
class SelectionSetAside {
public:
    explicit SelectionSetAside(bool on) : m_on(on)
    {
        if (m_on)
            RADUvezDisable();
    }
    ~SelectionSetAside()
    {
        if (m_on)
            RADUvezEnable();
    }
    SelectionSetAside(const SelectionSetAside&) = delete;
    SelectionSetAside& operator=(const SelectionSetAside&) = delete;

private:
    bool m_on;
};

// The record set aside by the drag made current for the scope when on; aside again afterwards.
class SelectionInForce {
public:
    explicit SelectionInForce(bool on) : m_on(on)
    {
        if (m_on)
            RADUvezEnable();
    }
    ~SelectionInForce()
    {
        if (m_on)
            RADUvezDisable();
    }
    SelectionInForce(const SelectionInForce&) = delete;
    SelectionInForce& operator=(const SelectionInForce&) = delete;

private:
    bool m_on;
};

}  // namespace tarvo::equipment
