// The least a render from the command line can cost: a program that starts, loads
// QtGui and decodes the tileset picture, and writes nothing.
#include <QCoreApplication>
#include <QImageReader>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        return 2;
    }
    QImageReader reader(QString::fromLocal8Bit(argv[1]));
    return reader.read().isNull() ? 1 : 0;
}
