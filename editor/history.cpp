/*
 * Keeps undo and redo steps on two stacks, with m_bytes as their running total. A taken step
 * leaves the total until undone() or redone() counts it afresh on the other stack. Whatever adds
 * bytes then trims to the budget.
 */
#include "editor/history.h"

#include <utility>

namespace quendrel {

std::size_t EditStep::bytes() const { return sizeof(EditStep) + cells.bytes() + (tileset ? tileset->bytes() : 0); }

void EditHistory::setBudget(std::size_t bytes) {
    m_budget = bytes;
    trim();
}

void EditHistory::trim() {
    while (m_bytes > m_budget) {
        if (m_undo.size() > 1) {
            dropOldest();
        } else if (m_redo.size() > 1) {
            m_bytes -= m_redo.front().bytes();
            m_redo.erase(m_redo.begin());
        } else {
            return;
        }
    }
}

void EditHistory::push(EditStep step) {
    for (const EditStep& s : m_redo) {
        m_bytes -= s.bytes();
    }
    m_redo.clear();
    // Numbers are not reused: after steps 1 and 2, undoing 2 and pushing gives 3, so a save at 2
    // stays distinct.
    step.state = m_nextState++;
    m_bytes += step.bytes();
    m_undo.push_back(std::move(step));
    trim();
}

void EditHistory::dropOldest() {
    m_bytes -= m_undo.front().bytes();
    // state() falls back to this number once no undo step is left.
    m_baseState = m_undo.front().state;
    m_undo.pop_front();
}

EditStep EditHistory::takeUndo() {
    EditStep step = std::move(m_undo.back());
    m_undo.pop_back();
    m_bytes -= step.bytes();
    return step;
}

void EditHistory::undone(EditStep step) {
    m_bytes += step.bytes();
    m_redo.push_back(std::move(step));
    trim();
}

EditStep EditHistory::takeRedo() {
    // Needs canRedo() to hold, as back() on an empty vector is undefined.
    EditStep step = std::move(m_redo.back());
    m_redo.pop_back();
    m_bytes -= step.bytes();
    return step;
}

void EditHistory::redone(EditStep step) {
    m_bytes += step.bytes();
    m_undo.push_back(std::move(step));
    trim();
}

} // namespace quendrel
