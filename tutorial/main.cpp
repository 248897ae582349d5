// The tutorial program the editor starts from "Strumenti": no arguments, one window.
#include "tutorial/steps.h"
#include "tutorial/tutorialwindow.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tutorial"));
    quendrel::tutorial::TutorialWindow window(quendrel::tutorial::tutorialSteps());
    window.show();
    return app.exec();
}
