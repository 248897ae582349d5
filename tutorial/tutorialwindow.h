#pragma once

#include "tutorial/steps.h"

#include <QWidget>
#include <span>

class QLabel;
class QListWidget;
class QPushButton;
class QTextBrowser;

namespace quendrel::tutorial {

// The tutorial's only window: the list of steps on the left, the current step
// on the right, and the buttons to walk through them.
class TutorialWindow : public QWidget {
public:
    explicit TutorialWindow(std::span<const TutorialStep> steps, QWidget* parent = nullptr);

    int currentStep() const { return m_current; }
    int stepCount() const { return static_cast<int>(m_steps.size()); }
    void showStep(int index);

private:
    std::span<const TutorialStep> m_steps;
    int m_current = -1;
    QListWidget* m_list = nullptr;
    QTextBrowser* m_text = nullptr;
    QLabel* m_position = nullptr;
    QPushButton* m_back = nullptr;
    QPushButton* m_next = nullptr;
    QPushButton* m_close = nullptr;
};

} // namespace quendrel::tutorial
