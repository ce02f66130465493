// The calculation object's life and its tables: creation, destruction, the index by object id
// beside the ordered element table, and the resets of its records.
#include "AddIn/KxKXCAL/calc/cal_com_func.h"

cKXCAL_ComFunc::cKXCAL_ComFunc(short kind) : m_kind(kind)
{
    ResetTables();
}

cKXCAL_ComFunc::~cKXCAL_ComFunc()
{
    // Not virtual here: a derived object is gone already, and the base's own tables are emptied.
    cKXCAL_ComFunc::ResetTables();
}

void cKXCAL_ComFunc::Reindex()
{
    m_index.clear();
    for (int i = 0; i < static_cast<int>(m_elements.size()); ++i)
        m_index.try_emplace(m_elements[i].id, i);  // the first record of an id answers
}

CalElement* cKXCAL_ComFunc::ElementOf(host::ObjectId id)
{
    const int index = FindElementIndex(id);
    return index < 0 ? nullptr : &m_elements[index];
}

const CalElement* cKXCAL_ComFunc::ElementOf(host::ObjectId id) const
{
    const int index = FindElementIndex(id);
    return index < 0 ? nullptr : &m_elements[index];
}

void cKXCAL_ComFunc::ResetTables()
{
    m_elements.clear();
    m_index.clear();
    m_colours.clear();
    m_pipeList.clear();
    m_symbolBlocks.clear();
    const std::size_t fileReads = m_tables.fileReads;  // counts over the object's whole life
    m_tables = CalTables{};
    m_tables.fileReads = fileReads;
}

void cKXCAL_ComFunc::ResetElement(CalElement& element) const
{
    element = CalElement{};
}

void cKXCAL_ComFunc::ResetDuctCheckValues(DuctCheckValues& values, bool withTextSize) const
{
    const DuctCheckValues fresh;
    values.airVolume = values.velocity = values.unitLoss = values.pressureLoss = 0.0;
    if (withTextSize) {
        values.textHeight = fresh.textHeight;
        values.textWidth = fresh.textWidth;
    }
}
