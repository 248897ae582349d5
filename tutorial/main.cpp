// The tutorial program the editor starts from "Strumenti": no arguments, one window,
// in the language the locale chooses (the editor passes its own in LANGUAGE).
#include "language/language.h"
#include "tutorial/steps.h"
#include "tutorial/tutorialwindow.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tutorial"));
    using namespace quendrel::language;
    installLanguage(languageOfEnvironment(processEnvironment()), "tutorial");
    quendrel::tutorial::TutorialWindow window(quendrel::tutorial::tutorialSteps());
    window.show();
    return app.exec();
}
