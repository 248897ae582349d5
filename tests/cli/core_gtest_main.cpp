// GoogleTest entry for the command line's process tests: the window they compare
// with reads and writes its pictures through QtGui under a core application
// alone, as the command line does, so nothing here needs a display either.
#include <QCoreApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
