/*
 * Answers the editor's requests to the desktop with Qt: messages, file and question dialogs,
 * settings, picture files, other programs and the clipboard. The dialogs run modally over m_owner,
 * and the caller's data is written only after the user accepts, so a cancelled dialog leaves it as
 * it was. Texts are put into the user's language on their way to a widget, and paths pass through
 * shownPath() and localPathOf() between the editor's strings and Qt's. File dialogs also leave
 * their last folder in the settings store, where the next run finds it.
 */
#include "app/face/qtplatform.h"

#include "app/aboutbox.h"
#include "app/face/aboutdialog.h"
#include "app/face/localpaths.h"
#include "app/face/settingsstore.h"
#include "imaging/picturefiles.h"
#include "language/translation.h"
#include "toolkit/files.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSpinBox>
#include <QStringList>
#include <QVBoxLayout>
#include <algorithm>
#include <climits>
#include <unistd.h>

namespace quendrel::face {

using language::translated;
using language::worded;

namespace {
QString qs(const std::string& s) { return QString::fromStdString(s); }

// Why a program did not start, from Qt's error code: its own text is English.
MessageKind startFailureReason(QProcess::ProcessError error) {
    // A code without a reason of its own leaves the switch and ends at the general answer below.
    switch (error) {
    case QProcess::FailedToStart:
        return MessageKind::ProgramMissing;
    case QProcess::Crashed:
        return MessageKind::ProgramClosedAtOnce;
    case QProcess::Timedout:
        return MessageKind::ProgramTimedOut;
    case QProcess::ReadError:
    case QProcess::WriteError:
        return MessageKind::ProgramCommunication;
    case QProcess::UnknownError:
        break;
    }
    return MessageKind::UnknownError;
}
} // namespace

// The filter alternates captions and patterns: "Immagini|*.png;*.bmp|Tutti|*.*" becomes "Immagini
// (*.png *.bmp);;Tutti (*.*)", with the captions translated. A last part without a partner is
// dropped.
QString qtFilter(const std::string& filter) {
    const QStringList parts = qs(filter).split('|');
    QStringList entries;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(';', ' ');
        // Both texts go in with a single arg() call, so a "%1" or "%2" inside a caption is not
        // replaced in its turn.
        entries << QStringLiteral("%1 (%2)").arg(translated(parts[i].toStdString()), patterns);
    }
    return entries.join(QStringLiteral(";;"));
}

MessageAnswer QtPlatform::messageBox(const Message& text, MessageButtons buttons, MessageIcon icon,
                                     const Message& title) {
    QMessageBox box(icon == MessageIcon::Error ? QMessageBox::Critical : QMessageBox::Information,
                    title.empty() ? QStringLiteral("Quendrel") : worded(title), worded(text), QMessageBox::NoButton,
                    m_owner);
    if (buttons == MessageButtons::YesNo || buttons == MessageButtons::YesNoCancel) {
        QPushButton* yes = box.addButton(translated("Sì"), QMessageBox::YesRole);
        QPushButton* no = box.addButton(translated("No"), QMessageBox::NoRole);
        QPushButton* cancel = nullptr;
        if (buttons == MessageButtons::YesNoCancel) {
            // Escape and the title bar's close answer "Annulla": nothing changes.
            cancel = box.addButton(translated("Annulla"), QMessageBox::RejectRole);
            box.setEscapeButton(cancel);
        }
        box.setDefaultButton(yes);
        box.exec();
        if (box.clickedButton() == yes) {
            return MessageAnswer::Yes;
        }
        // With two buttons, whatever ends the box other than Yes counts as No, since there is no
        // cancel to report. With three, only a click on No is No and the rest is Cancel.
        return box.clickedButton() == no || cancel == nullptr ? MessageAnswer::No : MessageAnswer::Cancel;
    }
    box.addButton(translated("OK"), QMessageBox::AcceptRole);
    // There is one possible answer, so how the box was closed is not looked at.
    box.exec();
    return MessageAnswer::Ok;
}

namespace {

// Where each dialog was last used, kept across runs.
QString folderKey(const FileDialog& dialog) { return QStringLiteral("cartelle/") + qs(dialog.name); }

// A dialog opens on the file it last chose in this run, or in the folder it was
// last used in before.
QString startPath(const FileDialog& dialog) {
    if (!dialog.fileName.empty()) {
        return shownPath(dialog.fileName);
    }
    return SettingsStore::instance().value(folderKey(dialog)).toString();
}

bool runFileDialog(QWidget* owner, FileDialog& dialog, QFileDialog::AcceptMode mode) {
    QFileDialog box(owner, translated(dialog.dialogTitle), startPath(dialog), qtFilter(dialog.filter));
    box.setAcceptMode(mode);
    box.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    const QStringList types = box.nameFilters();
    // Index 0 needs no call, as the dialog starts on its first type. An index outside the list is
    // ignored in the same way.
    if (dialog.filterIndex > 0 && dialog.filterIndex < types.size()) {
        box.selectNameFilter(types[dialog.filterIndex]);
    }
    if (!dialog.defaultExtension.empty()) {
        // A name typed without an extension takes the chosen type's ("*.lz"), else the dialog's own.
        const auto suffixOf = [&dialog](const QString& type) {
            // The first pattern decides: "(*.lz *.bin)" gives "lz". "(*.*)" does not match,
            // because a star is not a word character, and falls back to the dialog's own
            // extension.
            const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("\\(\\*\\.(\\w+)")).match(type);
            return m.hasMatch() ? m.captured(1) : qs(dialog.defaultExtension);
        };
        box.setDefaultSuffix(suffixOf(box.selectedNameFilter()));
        // The suffix must follow each change of type while the dialog is open, or a name typed
        // later would get the extension of the type shown at the start.
        QObject::connect(&box, &QFileDialog::filterSelected, &box,
                         [&box, suffixOf](const QString& type) { box.setDefaultSuffix(suffixOf(type)); });
    }
    // Nothing in `dialog` has been changed so far, so returning here keeps the earlier file and
    // type.
    if (box.exec() != QDialog::Accepted || box.selectedFiles().isEmpty()) {
        return false;
    }
    // indexOf() gives -1 for a type not in the list, which is stored as 0, the first type.
    dialog.filterIndex = std::max<int>(0, static_cast<int>(types.indexOf(box.selectedNameFilter())));
    const QFileInfo chosen(box.selectedFiles().constFirst());
    dialog.fileName = localPathOf(chosen.absoluteFilePath());
    dialog.fileTitle = fileTitleOf(dialog.fileName);
    SettingsStore::instance().setValue(folderKey(dialog), chosen.absolutePath());
    return true;
}

} // namespace

bool QtPlatform::showOpenDialog(FileDialog& dialog) { return runFileDialog(m_owner, dialog, QFileDialog::AcceptOpen); }

bool QtPlatform::showSaveDialog(FileDialog& dialog) { return runFileDialog(m_owner, dialog, QFileDialog::AcceptSave); }

namespace {

// A question's dialog: its title, its text above what it asks (when it has one).
QVBoxLayout* questionLayout(QDialog& box, const Message& title, const Message& text) {
    box.setWindowTitle(worded(title));
    // The layout and the widgets built for it have the dialog as their parent, so they are deleted
    // with it when the caller's local QDialog goes out of scope.
    auto* layout = new QVBoxLayout(&box);
    if (!text.empty()) {
        auto* label = new QLabel(worded(text), &box);
        label->setWordWrap(true);
        layout->addWidget(label);
    }
    return layout;
}

} // namespace

// Asks for columns, rows and, where offered, the order of the cells. The buttons' handler fills
// `answer` while the dialog runs, and the dialog's own result is not used.
MapSizeAnswer QtPlatform::askMapSize(const MapSizeQuestion& question) {
    QDialog box(m_owner);
    QVBoxLayout* layout = questionLayout(box, question.title, question.text);
    auto* form = new QFormLayout;
    auto spin = [&box](int value) {
        auto* s = new QSpinBox(&box);
        s->setRange(1, kMaxMapSide); // a size outside 1 ... 256 cannot be entered
        // The range has to be set first: a new spin box goes from 0 to 99 and would cut a value
        // such as 128 down to 99.
        s->setValue(value);
        return s;
    };
    QSpinBox* columns = spin(question.columns);
    QSpinBox* rows = spin(question.rows);
    // Stays null when the order is not offered; each later use tests for that.
    QCheckBox* screenblocks = nullptr;
    if (question.offerOrder) {
        screenblocks = new QCheckBox(translated("&A screenblock (32 × 32 celle, come le legge il GBA)"), &box);
        screenblocks->setChecked(question.screenblocks);
    }
    if (!question.offers.empty()) {
        // A proposed size fills in the fields and the order; the fields can still be changed after.
        auto* offers = new QComboBox(&box);
        for (const MapSizeOffer& offer : question.offers) {
            offers->addItem(worded(offer.caption));
        }
        // The list opens on the offer equal to the values already in the fields, order included.
        // When none is equal, index -1 leaves the list without a choice, so it does not name a
        // size that the fields do not show.
        const auto prefilled = std::find_if(question.offers.begin(), question.offers.end(), [&](const MapSizeOffer& o) {
            return o.columns == question.columns && o.rows == question.rows && o.screenblocks == question.screenblocks;
        });
        offers->setCurrentIndex(
            prefilled == question.offers.end() ? -1 : static_cast<int>(prefilled - question.offers.begin()));
        // activated() comes only from the user's own choice, not from setCurrentIndex() above, and
        // also when the same entry is picked again, which restores an offer after the fields were
        // edited. The references captured stay valid because the dialog runs inside this call.
        QObject::connect(offers, &QComboBox::activated, &box, [&question, columns, rows, screenblocks](int index) {
            const MapSizeOffer& offer = question.offers.at(static_cast<std::size_t>(index));
            columns->setValue(offer.columns);
            rows->setValue(offer.rows);
            if (screenblocks != nullptr) {
                screenblocks->setChecked(offer.screenblocks);
            }
        });
        form->addRow(translated("Dimensioni &proposte:"), offers);
    }
    form->addRow(translated("&Colonne:"), columns);
    form->addRow(translated("&Righe:"), rows);
    if (screenblocks != nullptr) {
        form->addRow(screenblocks);
    }
    layout->addLayout(form);
    auto* buttons = new QDialogButtonBox(&box);
    QPushButton* ok = buttons->addButton(translated("OK"), QDialogButtonBox::AcceptRole);
    QPushButton* current = nullptr;
    if (question.offerCurrentSize) {
        current = buttons->addButton(translated("Dimensioni attuali"), QDialogButtonBox::ActionRole);
    }
    buttons->addButton(translated("Annulla"), QDialogButtonBox::RejectRole);
    ok->setDefault(true);
    MapSizeAnswer answer;
    // One handler serves the three buttons, because one with ActionRole does not close the dialog
    // by itself. When the current size is not offered, `current` is null and no clicked button
    // equals it.
    QObject::connect(buttons, &QDialogButtonBox::clicked, &box, [&](QAbstractButton* b) {
        if (b == ok) {
            answer = {MapSizeAnswer::Choice::Size, columns->value(), rows->value()};
            // Without the check box, answer.screenblocks keeps its default.
            if (screenblocks != nullptr) {
                answer.screenblocks = screenblocks->isChecked();
            }
            box.accept();
        } else if (b == current) {
            answer.choice = MapSizeAnswer::Choice::CurrentSize;
            box.accept();
        } else {
            box.reject();
        }
    });
    layout->addWidget(buttons);
    // After Annulla, Escape or the title bar's close, `answer` is still as it was constructed, and
    // that is how the caller learns that nothing was chosen.
    box.exec();
    return answer;
}

std::optional<int> QtPlatform::askNumber(const NumberQuestion& question) {
    QDialog box(m_owner);
    QVBoxLayout* layout = questionLayout(box, question.title, question.text);
    auto* form = new QFormLayout;
    auto* number = new QSpinBox(&box);
    number->setRange(question.minimum, question.maximum); // nothing outside can be entered
    // A starting value beyond the limits is moved to the nearer one, so the number shown is within
    // the range from the start.
    number->setValue(question.value);
    form->addRow(worded(question.label), number);
    layout->addLayout(form);
    auto* buttons = new QDialogButtonBox(&box);
    buttons->addButton(translated("OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(translated("Annulla"), QDialogButtonBox::RejectRole);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &box, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &box, &QDialog::reject);
    layout->addWidget(buttons);
    // An empty optional keeps a cancelled question apart from an entered number, 0 included.
    if (box.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return number->value();
}

// `question` is both the starting state of the dialog and the place of its answer; it changes only
// when true is returned.
bool QtPlatform::askPictureImport(PictureImportQuestion& question) {
    QDialog box(m_owner);
    box.setWindowTitle(translated("Importa immagine"));
    auto* layout = new QVBoxLayout(&box);
    auto* form = new QFormLayout;
    auto* mode = new QComboBox(&box);
    // The position in this list is the mode's number, written back as it is at the end: 0 for
    // 4BPP, 1 for 8BPP, 2 for 8BPP testo. Another order would change what a stored mode means.
    for (const char* name : {"4BPP", "8BPP", "8BPP testo"}) {
        mode->addItem(translated(name));
    }
    // A mode outside the list is brought to its nearest end, so 7 opens on the last entry and a
    // choice is always shown.
    mode->setCurrentIndex(std::clamp(question.mode, 0, 2));
    auto* flips = new QCheckBox(translated("I tile specchiati sono lo stesso tile con i flip"), &box);
    flips->setChecked(question.flips);
    // As for the map's size, the range precedes the value, so a number outside it is moved to the
    // nearer limit.
    auto spin = [&box](int low, int high, int value) {
        auto* s = new QSpinBox(&box);
        s->setRange(low, high);
        s->setValue(value);
        return s;
    };
    QSpinBox* palettes = spin(1, 16, question.palettes);
    QSpinBox* bank = spin(0, 15, question.paletteBank);
    QSpinBox* width = spin(1, kMaxMapSide, question.tilesetWidth);
    auto* blank = new QCheckBox(translated("Il tile 0 è un tile vuoto"), &box);
    blank->setChecked(question.keepBlank);
    form->addRow(translated("&Metodo:"), mode);
    form->addRow(flips);
    form->addRow(translated("&Palette:"), palettes);
    form->addRow(translated("P&rima palette:"), bank);
    form->addRow(translated("&Tile per riga:"), width);
    form->addRow(blank);
    layout->addLayout(form);
    // 8BPP has one palette and no flips: those choices go with 4BPP only.
    const auto fitMode = [=] {
        const bool fourBpp = mode->currentIndex() == 0;
        palettes->setEnabled(fourBpp);
        bank->setEnabled(fourBpp);
        // Only entry 1 switches the flips off. Palettes and flips are therefore on and on for
        // entry 0, off and off for entry 1, off and on for entry 2.
        flips->setEnabled(mode->currentIndex() != 1);
    };
    QObject::connect(mode, &QComboBox::currentIndexChanged, &box, fitMode);
    // The starting entry was chosen before the signal was connected, so the fields are fitted once
    // by hand.
    fitMode();
    auto* buttons = new QDialogButtonBox(&box);
    QPushButton* ok = buttons->addButton(translated("OK"), QDialogButtonBox::AcceptRole);
    buttons->addButton(translated("Annulla"), QDialogButtonBox::RejectRole);
    ok->setDefault(true);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &box, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &box, &QDialog::reject);
    layout->addWidget(buttons);
    if (box.exec() != QDialog::Accepted) {
        return false;
    }
    // Fields switched off by the mode are written back too, with the value they show, so palettes,
    // paletteBank and flips are to be read together with the mode.
    question.mode = mode->currentIndex();
    question.flips = flips->isChecked();
    question.palettes = palettes->value();
    question.paletteBank = bank->value();
    question.tilesetWidth = width->value();
    question.keepBlank = blank->isChecked();
    return true;
}

std::string QtPlatform::setting(const std::string& key) { return SettingsStore::instance().text(qs(key)); }

void QtPlatform::setSetting(const std::string& key, const std::string& value) {
    SettingsStore::instance().setText(qs(key), value);
}

std::string QtPlatform::programFolder() {
    // The system's bytes for the folder: Qt's text of it loses a name that is not UTF-8.
    char exe[PATH_MAX];
    // On Linux this link names the running program. readlink() adds no closing zero and cuts a
    // long path without an error, so the length is used to build the string, and a result that
    // fills the whole buffer is treated as cut and left to the fallback.
    const ssize_t length = ::readlink("/proc/self/exe", exe, sizeof exe);
    if (length > 0 && static_cast<std::size_t>(length) < sizeof exe) {
        const std::string program(exe, static_cast<std::size_t>(length));
        const std::size_t slash = program.rfind('/');
        if (slash != std::string::npos) {
            // "/opt/quendrel/editor" gives "/opt/quendrel". For a program directly under the root
            // the slash is at 0, and "/" is returned in place of an empty text.
            return slash == 0 ? "/" : program.substr(0, slash);
        }
    }
    // Reached when the link cannot be read or its text does not fit; the folder then comes from
    // Qt, encoded again as a file name.
    return QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString();
}

PictureLoad QtPlatform::loadPngPicture(const std::string& sPath, int& lWidth, int& lHeight, std::uint32_t lBackColor,
                                       bool bKeepAspect) {
    return imaging::LoadPngPicture(sPath, lWidth, lHeight, lBackColor, bKeepAspect);
}

PictureLoad QtPlatform::loadPicture(const std::string& path) { return imaging::loadPicture(path); }

PictureLoad QtPlatform::loadBuiltInPicture(const std::string& name) {
    // The pictures are Qt resources, part of the program itself. The .gif is tried before the
    // .bmp, and the first that opens settles the result: if its data cannot be decoded, the other
    // is not tried.
    for (const char* ext : {".gif", ".bmp"}) {
        QFile file(QStringLiteral(":/tilesets/%1%2").arg(qs(name), QLatin1String(ext)));
        if (file.open(QIODevice::ReadOnly)) {
            const QByteArray bytes = file.readAll();
            return imaging::loadPictureData(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                            static_cast<std::size_t>(bytes.size()));
        }
    }
    // Neither resource opened. The failure is given both as a number with plain text and as a
    // Message that carries the picture's name.
    PictureLoad missing;
    missing.failure = PictureFailure::Missing;
    missing.errorNumber = 53;
    missing.errorSource = "Quendrel";
    missing.errorDescription = "File non trovato";
    missing.detail = Message(MessageKind::BuiltInTilesetMissing, {name});
    return missing;
}

PictureSave QtPlatform::savePicture(const Picture& picture, const std::string& path, std::span<const Rgb> colourTable) {
    return imaging::savePicture(picture, path, colourTable);
}

PictureSave QtPlatform::saveIndexedPicture(const ColourIndexes& picture, const std::string& path) {
    return imaging::saveIndexedPng(picture, path);
}

// The program is detached, so it goes on when the editor ends, and true says only that it started,
// not how it fared.
bool QtPlatform::startProcess(const std::string& program, Message& error) {
    QProcess process;
    process.setProgram(shownPath(program));
    // The program starts in its own folder, whatever folder the editor runs in.
    process.setWorkingDirectory(QFileInfo(shownPath(program)).absolutePath());
    if (process.startDetached()) {
        return true;
    }
    // The reason is itself a Message, placed as the argument of the outer one, so both parts can
    // be worded in the user's language.
    error = Message(MessageKind::ProcessCouldNotStart, {Message(startFailureReason(process.error()))});
    return false;
}

void QtPlatform::showModal(Form& form) {
    // The form's real class picks the dialog: a Form2 gets the about dialog, and another form
    // returns at once with nothing shown.
    if (auto* about = dynamic_cast<Form2*>(&form)) {
        AboutDialog dialog(*about, m_owner);
        dialog.exec();
    }
}

void QtPlatform::endProgram() {
    // The window is closed before the application is told to quit, so its own close handling runs
    // first. Without an owner only the quit is left.
    if (m_owner != nullptr) {
        m_owner->close();
    }
    QCoreApplication::quit();
}

namespace {
// The editor's own format of copied cells on the system's clipboard.
const QString kCellsFormat = QStringLiteral("application/x-quendrel-cells");
} // namespace

// The same cells are offered in two forms: the exact bytes under the editor's own format, which
// cellsOnClipboard() reads back, and a text that other programs can paste.
void QtPlatform::putCellsOnClipboard(std::span<const std::uint8_t> cells, const std::string& text) {
    auto* data = new QMimeData;
    // QByteArray copies the bytes, so the caller's span may go away after the call.
    data->setData(kCellsFormat,
                  QByteArray(reinterpret_cast<const char*>(cells.data()), static_cast<qsizetype>(cells.size())));
    data->setText(QString::fromStdString(text));
    QGuiApplication::clipboard()->setMimeData(data); // the clipboard owns it
}

std::vector<std::uint8_t> QtPlatform::cellsOnClipboard() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    // An empty clipboard and one filled by another program both give an empty vector, so the
    // caller has one case to test.
    if (data == nullptr || !data->hasFormat(kCellsFormat)) {
        return {};
    }
    // The array is held in a variable so that begin() and end() belong to the same one; two calls
    // to data() could return two separate arrays.
    const QByteArray bytes = data->data(kCellsFormat);
    return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

} // namespace quendrel::face
