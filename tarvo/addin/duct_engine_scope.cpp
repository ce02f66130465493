// The duct engine's palette values kept around an add-in's piece or fitting.
#include "tarvo/addin/duct_engine_scope.h"

namespace tarvo::addin {

// Copies the duct engine's size sets, size texts, parameter lists, slot and part state on
// construction and assigns the copies back on destruction, which undoes changes made to them in
// between.
DuctEngineScope::DuctEngineScope()
{
    const tarvo::duct::DuctEngineState& engine = tarvo::duct::DuctEngine();
    m_sizes = engine.fittingSizeSet;
    m_savedSizes = engine.savedFittingSizeSet;
    m_sizeTexts = engine.sizeTexts;
    m_paraLists = engine.ductParaLists;
    m_paraSlot = engine.ductParaSlot;
    m_partState = tarvo::duct::PartState();
}

DuctEngineScope::~DuctEngineScope()
{
    tarvo::duct::DuctEngineState& engine = tarvo::duct::DuctEngine();
    engine.fittingSizeSet = m_sizes;
    engine.savedFittingSizeSet = m_savedSizes;
    engine.sizeTexts = m_sizeTexts;
    engine.ductParaLists = m_paraLists;
    engine.ductParaSlot = m_paraSlot;
    // The part state is a separate object with its own accessor, so it needs its own assignment.
    tarvo::duct::PartState() = m_partState;
}

}  // namespace tarvo::addin
