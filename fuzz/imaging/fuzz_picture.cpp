// libFuzzer entry: any bytes through the decoder the editor uses for built-in and
// loaded pictures. Beyond the sanitizers, a decoded picture must be opaque, its
// colour indexes (when it has them) one a pixel of its size, and a failure must carry
// no picture.
#include "imaging/picturefiles.h"

#include <QImageReader>
#include <QtGlobal>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Qt logs every broken input; silence keeps the fuzzer fast and its output readable.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    // A lower ceiling than the editor's keeps each run quick; the refusal path is the same.
    QImageReader::setAllocationLimit(32);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const quendrel::PictureLoad load = quendrel::imaging::loadPictureData(data, size, 0x00336699);
    if (!load.ok()) {
        if (!load.picture.isNull() || load.errorNumber != 481 || load.detail.empty()) {
            __builtin_trap();
        }
        return 0;
    }
    if (load.picture.isNull()) {
        __builtin_trap();
    }
    const quendrel::ColourIndexes& indexes = load.colourIndexes;
    if (!indexes.empty() && (indexes.width != load.picture.width() || indexes.height != load.picture.height() ||
                             indexes.indexes.size() != load.picture.pixels().size())) {
        __builtin_trap();
    }
    for (const quendrel::Rgb pixel : load.picture.pixels()) {
        if ((pixel >> 24) != 0xFF) {
            __builtin_trap();
        }
    }
    return 0;
}
