#pragma once

#include "app/aboutbox.h"

#include <QDialog>

namespace quendrel::face {

// The About box's window: a fixed tool window owned by the main window, shown modally.
class AboutDialog : public QDialog {
public:
    AboutDialog(Form2& form, QWidget* owner);

private:
    Form2& m_form;
};

} // namespace quendrel::face
