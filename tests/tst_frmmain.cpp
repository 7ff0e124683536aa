// The main window driven as a person would: its controls, the interplay of
// the level options with the delete boxes, the password checks and whole
// runs on real files, with every message box answered.
// Names that are not UTF-8 are POSIX's: Windows keeps every name in UTF-16.
#ifndef _WIN32
#include "byteprocess.h"
#endif
#include "frmfixture.h"

#include "engine/shiftcipher.h"
#include "host/filenames.h"
#include "windows/frmmain.h"
#include "windows/windowlook.h"

#include <QAccessible>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QProgressBar>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>
#include <qpa/qplatformdrag.h>
#include <qpa/qwindowsysteminterface.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace vantrel;
using namespace vantrel::testing;

using Answers = QList<QMessageBox::StandardButton>;

namespace
{

// Short names so that the scripted replies in the data tables read as plain Yes and No.
constexpr auto Yes = QMessageBox::Yes;
constexpr auto No = QMessageBox::No;

// Gives the bytes that one Mix pass over plain should write, repeating the password along the
// data. For "report" and "pw" the pairs are r-p, e-w, p-p, o-w, r-p, t-w. Feeding the result back
// in adds a further layer, which is how wholeRuns builds its deeper files. The password must not
// be empty, as its length is the divisor.
QByteArray mixed(const QByteArray &plain, const QByteArray &password)
{
    QByteArray out = plain;
    // The cast through unsigned char keeps password bytes from 0x80 up positive: 0xE9 goes in as
    // 233, where a signed char would widen to -23.
    for (qsizetype i = 0; i < out.size(); ++i)
        out[i] = MIXCHAR(
            out[i], static_cast<qint16>(static_cast<unsigned char>(password[i % password.size()])));
    return out;
}

// Builds repeatable test data. Stepping by 7 passes through all 256 byte values, since 7 and 256
// share no factor, and i / 251 shifts the pattern so that it does not simply repeat after 256
// bytes: byte 0 is 0, byte 1 is 7, byte 251 is 222 and byte 256 is 1, not 0 again.
QByteArray sampleBytes(int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 7 + i / 251) % 256);
    return bytes;
}

// Replaces whatever the file held. The result is false when the file cannot be opened or takes
// fewer bytes than given. The file closes as the function returns, so a run started afterwards
// finds the contents on disk.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Gives an empty array both for an empty file and for one that cannot be opened, so a comparison
// proves that the file exists only when the expected bytes are not empty.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Counts the bar's paints and the values it showed when painted.
class PaintWatcher : public QObject
{
public:
    // Installing the filter in the constructor means that watching starts at once; paints from
    // before that are not in the list.
    explicit PaintWatcher(QProgressBar *bar) : bar(bar) { bar->installEventFilter(this); }
    // A value painted several times in a row is kept once: paints at 0, 0, 40, 40 and 80 leave 0,
    // 40, 80.
    QList<int> paintedValues;

protected:
    // Runs before the bar handles the event, so value() is what the coming paint will draw.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == bar && event->type() == QEvent::Paint &&
            (paintedValues.isEmpty() || paintedValues.last() != bar->value()))
            paintedValues.append(bar->value());
        // Returning false passes the event on; true would swallow the paint and the bar would
        // never be drawn.
        return false;
    }

private:
    QProgressBar *bar;
};

// Device pixels along one line of a picture, first to last.
struct PixelSpan {
    int first = 0;
    // Both ends belong to the span, so a single pixel has first equal to last, and a picture 100
    // pixels wide ends at 99.
    int last = 0;
};

// The run of pixels, along the row or column through middle, that shows
// the colour middle shows: inside a frame drawn across the line, the frame's
// inside. Two levels of difference are the smoothing of a frame drawn at a
// fractional scale, not a border.
PixelSpan sameColourAround(const QImage &picture, QPoint middle, Qt::Orientation line)
{
    // The colour at middle is the reference for the whole walk. Comparing with it, and not with
    // the neighbouring pixel, keeps a slow change of shade from carrying the span across a border
    // step by step.
    const QColor inside = picture.pixelColor(middle);
    auto same = [&](int along) {
        const QPoint at =
            line == Qt::Vertical ? QPoint(middle.x(), along) : QPoint(along, middle.y());
        const QColor shown = picture.pixelColor(at);
        return qAbs(shown.red() - inside.red()) <= 2 && qAbs(shown.green() - inside.green()) <= 2 &&
               qAbs(shown.blue() - inside.blue()) <= 2 && qAbs(shown.alpha() - inside.alpha()) <= 2;
    };
    // The walk starts from middle, which must lie inside the picture, and goes outwards both ways
    // along the chosen line.
    const int start = line == Qt::Vertical ? middle.y() : middle.x();
    const int end = (line == Qt::Vertical ? picture.height() : picture.width()) - 1;
    PixelSpan span{start, start};
    // The bounds are tested before the pixel is read. A span that reaches 0 or end therefore met
    // no other colour on that side, and levelOptionsInsideFrame takes that as a border not found.
    while (span.first > 0 && same(span.first - 1))
        --span.first;
    while (span.last < end && same(span.last + 1))
        ++span.last;
    return span;
}

// The device pixels a length from start to start + size covers at scale.
PixelSpan coveredPixels(int start, int size, qreal scale)
{
    // Rounds outwards, so a pixel covered in part counts as covered. A start of 5 and a size of 3
    // at scale 1.5 run from 7.5 to 12, which gives pixels 7 to 11; the 1 is taken off because last
    // is inclusive.
    return {static_cast<int>(std::floor(start * scale)),
            static_cast<int>(std::ceil((start + size) * scale)) - 1};
}

// Sets the working folder for one test and restores it after.
class WorkingFolder
{
public:
    // The old folder is read in the initialiser, before the body changes it. The working folder
    // belongs to the whole process, so it must be put back even when a failed check leaves the
    // test early, which the destructor sees to.
    explicit WorkingFolder(const QString &path) : previous(QDir::currentPath())
    {
        QDir::setCurrent(path);
    }
    ~WorkingFolder() { QDir::setCurrent(previous); }

private:
    QString previous;
};

// What Qt reported back for the two steps of a drag: whether the widget would take the data while
// hovering, and whether it took the drop.
struct DropAnswer {
    bool dragAccepted = false;
    bool dropAccepted = false;
};

// Drags data over the middle of target and drops it there, through the
// platform's entry points, so that Qt routes both to the widget under the
// pointer as it does for a drag from another program.
DropAnswer dragAndDrop(QWidget *target, const QMimeData &data)
{
    // The platform's entry points take the native window, which exists once the window has been
    // shown, and a position counted from that window's corner. That is why the centre is mapped
    // from the target to its top-level window.
    QWindow *window = target->window()->windowHandle();
    const QPoint at = target->mapTo(target->window(), target->rect().center());
    const QPlatformDragQtResponse drag = QWindowSystemInterface::handleDrag(
        window, &data, at, Qt::CopyAction, Qt::LeftButton, Qt::NoModifier);
    // A drop after a refused drag must change nothing either.
    const QPlatformDropQtResponse drop = QWindowSystemInterface::handleDrop(
        window, &data, at, Qt::CopyAction, Qt::LeftButton, Qt::NoModifier);
    return {drag.isAccepted(), drop.isAccepted()};
}

// A share, \\host\share, on a folder of this machine for one test: under
// Wine a folder of its prefix's dosdevices\unc\host is one; on Windows the
// administrative share of the test folder's drive (C$) reaches that folder,
// where the user may use it.
class StagedShare
{
public:
    // Tries the Wine folder first, then the drive share. Any step that fails leaves share empty,
    // which is how filesOnAShare learns that it has to skip.
    explicit StagedShare(const QString &testFolder)
    {
        const QString winePrefix = qEnvironmentVariable("WINEPREFIX");
        if (!winePrefix.isEmpty()) {
            // Z: is the drive on which Wine shows the host's root folder, so a host path with Z:
            // in front is usable from the Windows side.
            hostFolder = QStringLiteral("Z:") + winePrefix + QStringLiteral("/dosdevices/unc/") +
                         QLatin1String(wineHost);
            if (!QDir().mkpath(hostFolder))
                return;
            // The XXXXXX is replaced by characters that make the name unique, so two runs at once
            // do not get the same share.
            shareFolder =
                std::make_unique<QTemporaryDir>(hostFolder + QStringLiteral("/share-XXXXXX"));
            if (!shareFolder->isValid())
                return;
            // The folder's own name becomes the share's name: a local path ending in
            // /unc/vantrel-tests/share-Ab12Cd is reached as \\vantrel-tests\share-Ab12Cd.
            local = shareFolder->path();
            share = QStringLiteral("\\\\") + QLatin1String(wineHost) + QLatin1Char('\\') +
                    QFileInfo(local).fileName();
        } else if (testFolder.size() > 2 && testFolder[1] == QLatin1Char(':')) {
            // The drive letter moves into the share's name and the rest of the path follows:
            // C:/Temp/x becomes \\localhost\C$\Temp\x. The folder stays the caller's, and the
            // destructor does not touch it.
            local = testFolder;
            share = QStringLiteral("\\\\localhost\\") + testFolder[0] + QLatin1Char('$') +
                    QDir::toNativeSeparators(testFolder.mid(2));
        }
        // Building the name does not prove that it can be reached, for instance where the user has
        // no right to C$. A share that does not open as a folder is dropped here, so a share that
        // is not empty could be opened at this point.
        if (!QFileInfo(share).isDir())
            share.clear();
    }
    ~StagedShare()
    {
        // The order matters: rmdir removes empty folders only, so the share inside has to go
        // first. If another run still has a share under the same host folder, rmdir fails and
        // leaves that folder to it.
        shareFolder.reset();
        if (!hostFolder.isEmpty())
            QDir().rmdir(hostFolder);
    }
    StagedShare(const StagedShare &) = delete;
    StagedShare &operator=(const StagedShare &) = delete;

    // Holds the address in backslash form, the form the input box is expected to show. Callers
    // must test it for empty before use.
    QString share; // "\\host\share"; empty when none could be staged
    // Files are written and read back through this path, so the checks do not themselves depend on
    // the share.
    QString local; // the same folder by a local path

private:
    static constexpr const char *wineHost = "vantrel-tests";
    QString hostFolder;
    std::unique_ptr<QTemporaryDir> shareFolder;
};

} // namespace

// Qt Test runs the private slots in the order declared. A slot whose name ends in _data fills the
// table for its namesake, and init() and cleanup() surround each row, so no row sees the window or
// the files of the one before. The checks go through the controls' object names and the window's
// state().
class TestFrmMain : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void controlsAsDesigned_data();
    void controlsAsDesigned();
    void windowAsLoaded();
    void iconSizes_data();
    void iconSizes();
    void noCaptionIsClipped();
    void levelOptionsInsideFrame_data();
    void levelOptionsInsideFrame();
    void captionFaceIsFound();
    void tabOrderAndAccessibleNames();
    void tabRounds_data();
    void tabRounds();
    void arrowsStayInTheirSet_data();
    void arrowsStayInTheirSet();

    void opensOnFile_data();
    void opensOnFile();
    void layerFileOpensReadyToUnmix();
    void namesNotUtf8Open_data();
    void namesNotUtf8Open();

    void fileDrops_data();
    void fileDrops();
    void textDragsStayText();
    void namesNotUtf8Dropped_data();
    void namesNotUtf8Dropped();
    void filesOnAShare_data();
    void filesOnAShare();
    void hostNamedInDrop_data();
    void hostNamedInDrop();

    void interplay_data();
    void interplay();

    void passwordChecks_data();
    void passwordChecks();

    void wholeRuns_data();
    void wholeRuns();
    void progressMovesDuringRun();
    void layerQuestionBox();
    void unmixCaptionComesAndGoes();
    void upgradeDoesNothing();

    void escapeActsAsExit_data();
    void escapeActsAsExit();
    void exitEndsProgramAndClosesPicker();
    void closeBoxLeavesPickerRunning();

private:
    // Looks the control up in the window of the moment. Pointers fetched before reopenOn() belong
    // to the deleted window, so they have to be fetched again after it.
    template <typename T> T *child(const char *name) const { return control<T>(window, name); }
    void click(const char *name) { clickIndicator(child<QAbstractButton>(name)); }
    // Presses the action button and waits for the run, which goes on a
    // thread of its own, to end; false if it never does.
    [[nodiscard]] bool clickMix();
    void reopenOn(const QString &file);
    QString selectedLevel() const;

    // Becomes null by itself when the window is deleted, which is what the tests for Escape, Exit
    // and the close box wait for.
    QPointer<frmMain> window;
    // One folder for the whole suite: cleanup() empties it between rows, but its path stays the
    // same.
    QTemporaryDir dir;
};

void TestFrmMain::init()
{
    QVERIFY(openMainWindow(window));
}

void TestFrmMain::cleanup()
{
    // The window goes first, so that nothing of it is still at work on the files when they are
    // removed.
    closeWindows(window);
    // removeRecursively() takes the folder itself along with its contents, and QTemporaryDir does
    // not make it a second time, so the next line puts it back for the following row.
    QDir(dir.path()).removeRecursively();
    QDir().mkpath(dir.path());
}

bool TestFrmMain::clickMix()
{
    // The spy has to exist before the click, because a run refused at the password check may end
    // while the click is still being handled.
    QSignalSpy ended(window.data(), &frmMain::runEnded);
    QTest::mouseClick(child<QPushButton>("cmdMix"), Qt::LeftButton);
    // wait() notices only signals that come after it starts, so one already recorded is looked for
    // first. The wait is up to 60 seconds. Message boxes hold a run up, so callers set up their
    // BoxAnswerer before calling this.
    return !ended.isEmpty() || ended.wait(60000);
}

// Gives the object name of the checked level, in the form the data tables use, or an empty string
// when none of the four is checked.
QString TestFrmMain::selectedLevel() const
{
    for (const char *name : {"optLow", "optMedium", "optHigh", "optMax"})
        if (child<QRadioButton>(name)->isChecked())
            return QString::fromLatin1(name);
    return {};
}

// One row for each control, named after it, so that a failure says at once which control differs.
// Captions carry the & that marks the access key.
void TestFrmMain::controlsAsDesigned_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("inFrame");

    const QString high =
        QStringLiteral("Will perform Super encryption, with flush of original file.");
    // The defaults describe the common case: no tool tip, enabled, and placed directly in the
    // window. Only the rows that differ spell the rest out.
    auto row = [](const char *name, const char *kind, const char *caption, const QString &tip = {},
                  bool enabled = true, bool inFrame = false) {
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(kind)
                            << QString::fromLatin1(caption) << tip << enabled << inFrame;
    };
    row("optMix", "QRadioButton", "M&Ix file");
    row("optUnMix", "QRadioButton", "&UnMix file");
    row("lblMulti", "QLabel", "Multi Mix/UnMix:");
    row("cmbMulti", "QComboBox", "1");
    row("cmdInput", "QPushButton", "&Select", QStringLiteral("Browse for file(s) to mix"));
    row("lblInput", "QLabel", "file(s) to MIX");
    row("txtInput", "QLineEdit", "");
    row("lblPass", "QLabel", "Enter password:");
    row("txtPass", "QLineEdit", "");
    row("lblVerify", "QLabel", "Verify password:");
    row("txtVerify", "QLineEdit", "");
    row("fraOptions", "QGroupBox", "MIX Options:");
    row("optLow", "QRadioButton", "Lo&W", QStringLiteral("Will perform standard encryption"), true,
        true);
    row("optMedium", "QRadioButton", "&Medium", QStringLiteral("Will perform Super encryption"),
        true, true);
    row("optHigh", "QRadioButton", "&High", high, true, true);
    row("optMax", "QRadioButton", "For upgrade", high, false, true);
    row("chkDelete", "QCheckBox", "&Auto delete",
        QStringLiteral("Tells Vantrel to delete original file after flush"));
    row("chkFlush", "QCheckBox", "F&Lush",
        QStringLiteral("Tells Vantrel to 'flush' original file after MIX"));
    row("cmdMix", "QPushButton", "&MIX");
    row("cmdHelp", "QPushButton", "&Help");
    row("cmdExit", "QPushButton", "E&Xit");
    row("ProgressBar1", "QProgressBar", "");
}

void TestFrmMain::controlsAsDesigned()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QString, caption);
    QFETCH(QString, toolTip);
    QFETCH(bool, enabled);
    QFETCH(bool, inFrame);

    // Looked up as a plain QWidget, so that a control of the wrong class is found and reported
    // with its class name by the check on kind instead of looking as if it were missing.
    auto *control = window->findChild<QWidget *>(name);
    QVERIFY(control);
    QVERIFY2(control->inherits(kind.toLatin1()), control->metaObject()->className());
    // Each kind of control keeps its caption elsewhere. QAbstractButton covers push buttons,
    // options and check boxes alike. The progress bar matches no branch, so shown stays empty and
    // equals the empty caption in its row.
    QString shown;
    if (auto *button = qobject_cast<QAbstractButton *>(control))
        shown = button->text();
    else if (auto *label = qobject_cast<QLabel *>(control))
        shown = label->text();
    else if (auto *frame = qobject_cast<QGroupBox *>(control))
        shown = frame->title();
    else if (auto *combo = qobject_cast<QComboBox *>(control))
        shown = combo->currentText();
    else if (auto *box = qobject_cast<QLineEdit *>(control))
        shown = box->text();
    QCOMPARE(shown, caption);
    QCOMPARE(control->toolTip(), toolTip);
    QCOMPARE(control->isEnabled(), enabled);
    // The parent matters beyond looks: options with the same parent exclude one another, so the
    // levels inside the frame stay independent of the Mix and UnMix options outside it.
    QCOMPARE(control->parentWidget()->objectName(),
             inFrame ? QStringLiteral("fraOptions") : QStringLiteral("frmMain"));
    QVERIFY(control->isVisible());
}

void TestFrmMain::windowAsLoaded()
{
    QCOMPARE(window->windowTitle(), QStringLiteral("Vantrel 042200"));
    QCOMPARE(window->size(), QSize(310, 195));
    // Equal limits mean that the window cannot be resized.
    QCOMPARE(window->minimumSize(), window->maximumSize());
    QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(window->windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!window->windowIcon().isNull());
    QVERIFY(window->windowIcon().availableSizes().contains(QSize(32, 32)));
    // Centred before it is shown, when the frame is not yet known: a frame
    // that a window manager adds afterwards moves the centre by up to half
    // its own size. Its size arrives from the window manager in its time.
    QString placed;
    // Allows half of what the frame adds, plus 3 pixels. A frame that adds 10 x 40 may shift the
    // centre by 8 across and 23 down. The text in placed is rebuilt on each call, so a failure
    // reports the last position tried.
    const auto centredButForFrame = [&] {
        const QRect frame = window->frameGeometry();
        const QSize added = frame.size() - window->size();
        const QPoint offCentre = frame.center() - window->screen()->availableGeometry().center();
        placed = QStringLiteral("off centre by %1, %2 with a frame adding %3 x %4")
                     .arg(offCentre.x())
                     .arg(offCentre.y())
                     .arg(added.width())
                     .arg(added.height());
        return qAbs(offCentre.x()) <= added.width() / 2 + 3 &&
               qAbs(offCentre.y()) <= added.height() / 2 + 3;
    };
    QTRY_VERIFY2(centredButForFrame(), qPrintable(placed));

    QCOMPARE(window->state().multi, 1);
    QCOMPARE(window->state().mode, mixMode);
    QCOMPARE(window->state().highcheck, 0);
    QVERIFY(child<QRadioButton>("optMix")->isChecked());
    QCOMPARE(selectedLevel(), QStringLiteral("optMedium"));
    QVERIFY(!child<QCheckBox>("chkFlush")->isChecked());
    QVERIFY(!child<QCheckBox>("chkDelete")->isChecked());

    auto *passes = child<QComboBox>("cmbMulti");
    QVERIFY(passes->isEditable());
    QStringList entries;
    for (int i = 0; i < passes->count(); ++i)
        entries.append(passes->itemText(i));
    // The order counts as well as the entries: the list runs down from 9, while the box itself
    // starts at 1.
    QCOMPARE(entries, QString("9 8 7 6 5 4 3 2 1").split(' '));

    auto *bar = child<QProgressBar>("ProgressBar1");
    QCOMPARE(bar->minimum(), 0);
    QCOMPARE(bar->maximum(), 100);
    QCOMPARE(bar->value(), 0);

    QCOMPARE(QApplication::focusWidget(), child<QLineEdit>("txtInput"));

    // One star per character; the typed text shows nowhere.
    for (const char *name : {"txtPass", "txtVerify"}) {
        auto *box = child<QLineEdit>(name);
        box->setFocus();
        QTest::keyClicks(box, QStringLiteral("s3cret"));
        QCOMPARE(box->text(), QStringLiteral("s3cret"));
        QCOMPARE(box->displayText(), QStringLiteral("******"));
    }
}

void TestFrmMain::iconSizes_data()
{
    QTest::addColumn<int>("size");
    // The sizes beyond 32 are those used on scaled screens; each is a row of its own, so that one
    // missing picture does not hide another.
    for (const int size : {32, 48, 64, 128, 256})
        QTest::addRow("%d px", size) << size;
}

// Up to 32 px the window shows the designed sixteen-colour picture itself;
// screens that scale get a sharp picture of their own size.
void TestFrmMain::iconSizes()
{
    QFETCH(int, size);
    const QIcon icon = window->windowIcon();
    // Checked before the picture is fetched, because QIcon can shrink a larger picture to the size
    // asked for; the right size in the result would not prove that the icon holds that size
    // itself.
    QVERIFY(icon.availableSizes().contains(QSize(size, size)));
    const QImage shown = icon.pixmap(QSize(size, size)).toImage();
    QCOMPARE(shown.size(), QSize(size, size));
    if (size == 32) {
        // The XPM may load as a palette picture, so both sides are brought to one format before
        // their pixels are compared.
        const QImage designed(QStringLiteral(":/vantrel/vantrel.xpm"));
        QCOMPARE(shown.convertToFormat(QImage::Format_ARGB32),
                 designed.convertToFormat(QImage::Format_ARGB32));
    }
}

void TestFrmMain::noCaptionIsClipped()
{
    // The & is taken out before measuring, since it is not drawn: "F&Lush" is measured as "FLush".
    auto fits = [](const QWidget *widget, const QString &caption, const QRect &space) {
        const QFontMetrics metrics = widget->fontMetrics();
        const QString shown = QString(caption).remove(QLatin1Char('&'));
        return metrics.horizontalAdvance(shown) <= space.width() &&
               metrics.height() <= space.height();
    };
    // Goes through the children of every kind, including unnamed ones inside other controls. The
    // order of the branches matters: QPushButton is also a QAbstractButton and has to be caught
    // first, which leaves the later branch to options and check boxes.
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        const QString name = widget->objectName();
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            QVERIFY2(fits(label, label->text(), label->contentsRect()), qPrintable(name));
        } else if (auto *button = qobject_cast<QPushButton *>(widget)) {
            QStyleOptionButton option;
            option.initFrom(button);
            // The style is asked for the room inside the button's edges, as the full width would
            // count the bevel as space for text.
            const QRect space =
                button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
            QVERIFY2(fits(button, button->text(), space), qPrintable(name));
            // The other caption the action button takes.
            if (name == QLatin1String("cmdMix"))
                QVERIFY(fits(button, QStringLiteral("&UnMIX"), space));
        } else if (auto *check = qobject_cast<QAbstractButton *>(widget)) {
            QStyleOptionButton option;
            option.initFrom(check);
            const bool isOption = qobject_cast<QRadioButton *>(check) != nullptr;
            // This is the room beside the round or square mark. Asking for the wrong kind of mark
            // would measure a different rectangle, hence the choice between the two.
            const QRect space = check->style()->subElementRect(
                isOption ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option,
                check);
            QVERIFY2(fits(check, check->text(), space), qPrintable(name));
        } else if (auto *frame = qobject_cast<QGroupBox *>(widget)) {
            // The title has to leave at least 9 pixels of the frame's width free, so that the
            // border can still be seen beside it.
            QVERIFY2(frame->fontMetrics().horizontalAdvance(frame->title()) < frame->width() - 8,
                     qPrintable(name));
        } else if (auto *combo = qobject_cast<QComboBox *>(widget)) {
            QStyleOptionComboBox option;
            option.initFrom(combo);
            // initFrom() fills in what all widgets share and knows nothing of combo boxes. Without
            // this line the style would lay out a box that cannot be edited, whose text area may
            // differ.
            option.editable = true;
            const QRect space = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                               QStyle::SC_ComboBoxEditField, combo);
            for (int i = 0; i < combo->count(); ++i)
                QVERIFY2(fits(combo, combo->itemText(i), space), qPrintable(name));
        }
    }
}

void TestFrmMain::levelOptionsInsideFrame_data()
{
    QTest::addColumn<QString>("option");
    // The values serve for the spacing between the options, not for absolute places: the test
    // compares distances from the first option's 240.
    QTest::addColumn<int>("designedTop"); // in twips, in the frame
    QTest::newRow("LoW under the title") << "optLow" << 240;
    QTest::newRow("Medium") << "optMedium" << 560;
    QTest::newRow("High") << "optHigh" << 920;
    QTest::newRow("For upgrade over the bottom border") << "optMax" << 1260;
}

// Each option lies wholly inside the border its frame draws, as the screen
// shows it, at the scale the suite runs at: ctest runs this at 1, 1.5 and 2.
// The style's own contents rectangle is not enough: Fusion's starts above
// the border it draws.
void TestFrmMain::levelOptionsInsideFrame()
{
    QFETCH(QString, option);
    QFETCH(int, designedTop);
    auto *frame = child<QGroupBox>("fraOptions");
    // The border is looked for in device pixels, because at 1.5 a logical pixel has no whole
    // number of them and a widget can overlap the border by part of one.
    const qreal scale = frame->devicePixelRatioF();
    // Makes sure that the scale asked for took effect; otherwise the runs at 1.5 and 2 would
    // quietly repeat the run at 1.
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        QCOMPARE(scale, qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());

    // The frame alone, without its options, in device pixels.
    QImage drawn(frame->size() * scale, QImage::Format_ARGB32_Premultiplied);
    // Tells the painter that the picture is denser than logical pixels. At scale 1.5 a frame 100
    // wide fills a picture 150 wide.
    drawn.setDevicePixelRatio(scale);
    // A new QImage holds undefined pixels, so it is cleared before the colours in it are compared.
    drawn.fill(Qt::transparent);
    // Giving DrawWindowBackground without DrawChildren is what leaves the options out; with them
    // drawn, the search from the middle would stop at their text.
    frame->render(&drawn, QPoint(), QRegion(), QWidget::DrawWindowBackground);

    // Down a line clear of the title, and across the middle.
    QStyleOptionGroupBox look;
    // The option is filled in by hand so that the style can say where it puts the title.
    look.initFrom(frame);
    look.text = frame->title();
    look.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QRect title =
        frame->style()->subControlRect(QStyle::CC_GroupBox, &look, QStyle::SC_GroupBoxLabel, frame);
    // Halfway between the title's right end and the frame's right edge: a title ending at 80 in a
    // frame 140 wide gives 110. A line through the title would take its letters for the border.
    const int clearOfTitle = (title.right() + frame->width()) / 2;
    const QPoint middle(qRound(frame->width() / 2 * scale), qRound(frame->height() / 2 * scale));
    // The rows are searched down the line beside the title and the columns across the middle, so
    // together they give the rectangle inside the border.
    const PixelSpan rows =
        sameColourAround(drawn, {qRound(clearOfTitle * scale), middle.y()}, Qt::Vertical);
    const PixelSpan columns = sameColourAround(drawn, middle, Qt::Horizontal);
    // Without this check a style that draws no border would give spans as large as the picture,
    // and any option would pass as inside.
    QVERIFY2(rows.first > 0 && rows.last < drawn.height() - 1 && columns.first > 0 &&
                 columns.last < drawn.width() - 1,
             "no border found around the frame's middle");

    // The geometry is relative to the frame, and the frame was drawn from its own corner, so the
    // two can be compared once both are in device pixels.
    const QRect placed = child<QRadioButton>(qPrintable(option))->geometry();
    const PixelSpan optionRows = coveredPixels(placed.top(), placed.height(), scale);
    const PixelSpan optionColumns = coveredPixels(placed.left(), placed.width(), scale);
    const QString where = QStringLiteral("rows %1-%2, columns %3-%4; inside the border: rows "
                                         "%5-%6, columns %7-%8 (scale %9)")
                              .arg(optionRows.first)
                              .arg(optionRows.last)
                              .arg(optionColumns.first)
                              .arg(optionColumns.last)
                              .arg(rows.first)
                              .arg(rows.last)
                              .arg(columns.first)
                              .arg(columns.last)
                              .arg(scale);
    QVERIFY2(optionRows.first >= rows.first && optionRows.last <= rows.last, qPrintable(where));
    QVERIFY2(optionColumns.first >= columns.first && optionColumns.last <= columns.last,
             qPrintable(where));

    // All four move together, so the designed spacing stays.
    QCOMPARE(placed.top() - child<QRadioButton>("optLow")->y(), pixels(designedTop) - pixels(240));
}

// The face the captions were sized for, or one the platform names for them,
// and not whatever Qt falls back to.
void TestFrmMain::captionFaceIsFound()
{
    // A QFont is a request and QFontInfo is what the system found for it. The face found must be
    // among those asked for, and the label must show the same one, so that the captions have the
    // widths they were laid out for.
    const QFont font = window->font();
    const QFontInfo shown(font);
    QVERIFY2(font.families().contains(shown.family()), qPrintable(shown.family()));
    QCOMPARE(shown.pixelSize(), font.pixelSize());
    QCOMPARE(child<QLabel>("lblPass")->fontInfo().family(), shown.family());
}

void TestFrmMain::tabOrderAndAccessibleNames()
{
    const QStringList expected{"txtInput",  "cmdInput", "txtPass",   "txtVerify", "optLow",
                               "optMedium", "optHigh",  "chkDelete", "chkFlush",  "cmdMix",
                               "cmdHelp",   "cmdExit",  "optMix",    "optUnMix",  "cmbMulti"};
    QStringList chain;
    // The focus chain is a ring through the widgets of the window, including those that never take
    // the focus. The walk starts at the input box, filters as it goes and ends when it is back
    // there. optMax is not in the expected list because it is disabled.
    QWidget *at = child<QWidget>("txtInput");
    do {
        // Every control that takes the focus; of a set of options only the
        // checked one is a Tab stop (tabRounds).
        if (at->focusPolicy() != Qt::NoFocus && at->isEnabled() && at->isVisible() &&
            !at->objectName().isEmpty())
            chain.append(at->objectName());
        at = at->nextInFocusChain();
    } while (at != child<QWidget>("txtInput"));
    QCOMPARE(chain, expected);

    const QList<std::pair<const char *, QString>> named{
        {"txtInput", QStringLiteral("file(s) to MIX")},
        {"txtPass", QStringLiteral("Enter password:")},
        {"txtVerify", QStringLiteral("Verify password:")},
        {"cmbMulti", QStringLiteral("Multi Mix/UnMix:")}};
    // Checks the name in two ways: as the property set on the widget and as assistive software
    // reads it.
    for (const auto &[name, label] : named) {
        QWidget *box = child<QWidget>(name);
        QCOMPARE(box->accessibleName(), label);
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(box);
        QVERIFY(accessible);
        // A combo box reports its text as its name here; the label is its relation.
        if (!qobject_cast<QComboBox *>(box))
            QCOMPARE(accessible->text(QAccessible::Name), label);
        // The relation must lead to exactly one label, and that label must carry the text shown
        // beside the box.
        const auto labelledBy = accessible->relations(QAccessible::Label);
        QVERIFY2(labelledBy.size() == 1 && labelledBy[0].first->text(QAccessible::Name) == label,
                 name);
    }

    // No label stands beside the progress bar to name it.
    QAccessibleInterface *progress =
        QAccessible::queryAccessibleInterface(child<QProgressBar>("ProgressBar1"));
    QVERIFY(progress);
    QCOMPARE(progress->role(), QAccessible::ProgressBar);
    QCOMPARE(progress->text(QAccessible::Name), QStringLiteral("Progress"));
}

void TestFrmMain::tabRounds_data()
{
    // The setup brings the two sets of options into a known state; the last two columns say which
    // option of each set Tab should then stop at.
    QTest::addColumn<QStringList>("setup"); // clicked first
    QTest::addColumn<Answers>("answers");
    QTest::addColumn<QString>("direction"); // the direction option checked
    QTest::addColumn<QString>("level");     // the level option checked

    QTest::newRow("fresh window") << QStringList{} << Answers{} << "optMix"
                                  << "optMedium";
    QTest::newRow("UnMix and Low clicked")
        << QStringList{"optUnMix", "optLow"} << Answers{} << "optUnMix"
        << "optLow";
    // Here the level changes while the focus is on the check box, so the Tab stop has to follow
    // the checked option and not the last one clicked.
    QTest::newRow("High selected by Flush, not by a click")
        << QStringList{"chkFlush"} << Answers{Yes} << "optMix"
        << "optHigh";
    // Answering No puts the level back to Medium although High was the option clicked, so the Tab
    // stop must move back as well.
    QTest::newRow("Medium selected again while High has the focus")
        << QStringList{"optHigh"} << Answers{No} << "optMix"
        << "optMedium";
}

// Round after round, Tab and Shift+Tab stop at every control in the window's
// order and enter each set of options at its checked option.
void TestFrmMain::tabRounds()
{
    QFETCH(QStringList, setup);
    QFETCH(Answers, answers);
    QFETCH(QString, direction);
    QFETCH(QString, level);
    {
        // Lives in a block of its own so that it is gone before the keys are sent. The two checks
        // make sure that the setup asked just what the row foresees.
        BoxAnswerer answerer(answers);
        for (const QString &name : setup)
            click(qPrintable(name));
        QVERIFY(answerer.scriptUsed());
        QCOMPARE(answerer.unscripted, 0);
    }
    // A message box closed leaves the window to be activated again.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QVERIFY(child<QRadioButton>(qPrintable(direction))->isChecked());
    QCOMPARE(selectedLevel(), level);

    // Twelve stops, with the checked option standing for its whole set. The list begins at the
    // input box, where both directions start.
    const QStringList round{"txtInput", "cmdInput", "txtPass", "txtVerify", level,     "chkDelete",
                            "chkFlush", "cmdMix",   "cmdHelp", "cmdExit",   direction, "cmbMulti"};
    // Three rounds, 36 steps, because an order can be right at first and go wrong once the focus
    // has passed through a set of options.
    const qsizetype stops = 3 * round.size();
    const auto focused = [] {
        QWidget *at = QApplication::focusWidget();
        return at ? at->objectName() : QStringLiteral("(nothing)");
    };
    // Both directions begin afresh from the input box, so the backward rounds do not depend on
    // where the forward ones ended.
    for (const bool forward : {true, false}) {
        QWidget *start = child<QWidget>("txtInput");
        start->setFocus(Qt::OtherFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), start);
        QStringList expected, reached;
        for (qsizetype i = 1; i <= stops; ++i) {
            // Forward, step 1 expects round[1], cmdInput, and step 12 is back at round[0].
            // Backward, step 1 gives 35 % 12 = 11, cmbMulti, and step 36 gives 0, the input box.
            expected.append(round[(forward ? i : stops - i) % round.size()]);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab,
                            forward ? Qt::NoModifier : Qt::ShiftModifier);
            reached.append(focused());
        }
        // Comparing whole lists shows the first step that went astray, and the steps before it can
        // be read from the same failure.
        QCOMPARE(reached, expected);
    }
    // Passing through changed nothing.
    QVERIFY(child<QRadioButton>(qPrintable(direction))->isChecked());
    QCOMPARE(selectedLevel(), level);
}

void TestFrmMain::arrowsStayInTheirSet_data()
{
    // An arrow key both moves the focus and checks the option it lands on, so each row names the
    // focus and the checked option of both sets. The set that is not used must stay as it was.
    QTest::addColumn<QString>("focused");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("reached");   // where the focus goes
    QTest::addColumn<QString>("direction"); // the direction option checked after
    QTest::addColumn<QString>("level");     // the level option checked after

    QTest::newRow("Right from Mix to UnMix") << "optMix" << int(Qt::Key_Right) << "optUnMix"
                                             << "optUnMix"
                                             << "optMedium";
    QTest::newRow("Up from Medium to Low") << "optMedium" << int(Qt::Key_Up) << "optLow"
                                           << "optMix"
                                           << "optLow";
    // The level options lie below and to the right of the direction options.
    QTest::newRow("Down from Mix: nothing below it in its set")
        << "optMix" << int(Qt::Key_Down) << "optMix"
        << "optMix"
        << "optMedium";
    QTest::newRow("Right from UnMix: nothing beside it in its set")
        << "optUnMix" << int(Qt::Key_Right) << "optUnMix"
        << "optUnMix"
        << "optMedium";
    QTest::newRow("Down from UnMix: nothing below it in its set")
        << "optUnMix" << int(Qt::Key_Down) << "optUnMix"
        << "optUnMix"
        << "optMedium";
}

void TestFrmMain::arrowsStayInTheirSet()
{
    QFETCH(QString, focused);
    QFETCH(int, key);
    QFETCH(QString, reached);
    QFETCH(QString, direction);
    QFETCH(QString, level);
    // Arrows are tried from the checked option of a set. Mix and Medium are checked when the
    // window opens; UnMix has to be clicked first.
    if (focused == QLatin1String("optUnMix"))
        click("optUnMix");
    auto *start = child<QRadioButton>(qPrintable(focused));
    start->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), start);
    BoxAnswerer answerer;
    QTest::keyClick(start, Qt::Key(key));
    QCOMPARE(QApplication::focusWidget()->objectName(), reached);
    QVERIFY(child<QRadioButton>(qPrintable(direction))->isChecked());
    QCOMPARE(selectedLevel(), level);
    // No message box may open: an arrow that strayed to High would bring up its question.
    QVERIFY(answerer.shown.isEmpty());
}

void TestFrmMain::reopenOn(const QString &file)
{
    // Replaces the window that init() opened. The file is handed over before show(), so the window
    // is already set for it when it first appears, and the function returns once the window is
    // active and can receive keys.
    delete window;
    window = new frmMain;
    window->startWith(file);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
}

void TestFrmMain::opensOnFile_data()
{
    // Relative to the working folder, the test folder; "@" stands for that
    // folder, "%" for its drive ("C:").
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("shown"); // below the test folder, in the system's own form
    QTest::addColumn<bool>("unmix");

    QTest::newRow("plain file") << "report.doc"
                                << "/report.doc" << false;
    // The rows together pin the rule: a name that ends in .MX and one digit from 1 to 9, in
    // capitals, opens ready for UnMix. Lower case, a 0 or a second digit leaves the window on Mix.
    QTest::newRow("layer 1") << "report.doc.MX1"
                             << "/report.doc.MX1" << true;
    QTest::newRow("layer 9") << "report.doc.MX9"
                             << "/report.doc.MX9" << true;
    QTest::newRow("absolute") << "@/report.doc.MX2"
                              << "/report.doc.MX2" << true;
    // The file need not exist: the choice of UnMix comes from the name, not from the contents.
    QTest::newRow("missing file") << "gone.MX3"
                                  << "/gone.MX3" << true;
    QTest::newRow("dot steps and doubled separators") << "./sub//./x.MX4"
                                                      << "/sub/x.MX4" << true;
#ifdef Q_OS_WIN
    // The system drops ".." steps itself before it looks at any folder.
    QTest::newRow("dot-dot step dropped") << "sub/../x.MX5"
                                          << "/x.MX5" << true;
    QTest::newRow("backslashes") << "sub\\x.MX4"
                                 << "/sub/x.MX4" << true;
    QTest::newRow("absolute, slashes and backslashes") << "@\\sub/x.MX4"
                                                       << "/sub/x.MX4" << true;
    // "C:name" names a file in drive C's current folder, here the working one.
    QTest::newRow("drive of the working folder, no folder") << "%report.doc.MX1"
                                                            << "/report.doc.MX1" << true;
#else
    // The step must stay here, because sub may be a link to a folder elsewhere, and sub/.. is then
    // not the folder that holds the link.
    QTest::newRow("dot-dot step kept") << "sub/../x.MX5"
                                       << "/sub/../x.MX5" << true;
#endif
    QTest::newRow("lower-case mark") << "report.doc.mx1"
                                     << "/report.doc.mx1" << false;
    QTest::newRow("layer 0") << "report.doc.MX0"
                             << "/report.doc.MX0" << false;
    QTest::newRow("two digits") << "report.doc.MX12"
                                << "/report.doc.MX12" << false;
    // A mark in the name of a folder does not count; the file's own name has none.
    QTest::newRow("mark on the folder") << "old.MX1/report.doc"
                                        << "/old.MX1/report.doc" << false;
}

void TestFrmMain::opensOnFile()
{
    QFETCH(QString, given);
    QFETCH(QString, shown);
    QFETCH(bool, unmix);

    // The folder has to exist for the names that pass through sub. No file is written there, nor
    // is gone.MX3, so those rows open on names without a file.
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("sub")));
    for (const char *name : {"report.doc", "report.doc.MX1", "report.doc.MX9", "report.doc.MX2"})
        QVERIFY(writeFile(dir.filePath(QString::fromLatin1(name)), "contents"));
    // The canonical path is what the system reports as the working folder. If the temporary folder
    // is reached through a link, the plain path would not match what the box shows.
    const QString folder = QDir(dir.path()).canonicalPath();
    given.replace(QLatin1Char('@'), folder);
    // The first two characters are the drive, so on drive C "%report.doc.MX1" becomes
    // "C:report.doc.MX1", with no separator after the colon.
    given.replace(QLatin1Char('%'), folder.left(2));
    // Must be in force before the window opens, since relative names are completed against it.
    const WorkingFolder inTestFolder(folder);
    BoxAnswerer answerer;
    reopenOn(given);

    // The box shows a full path whatever was given, with the separators of the system.
    QCOMPARE(child<QLineEdit>("txtInput")->text(), QDir::toNativeSeparators(folder + shown));
    QCOMPARE(child<QRadioButton>("optUnMix")->isChecked(), unmix);
    QCOMPARE(child<QRadioButton>("optMix")->isChecked(), !unmix);
    QCOMPARE(child<QPushButton>("cmdMix")->text(),
             unmix ? QStringLiteral("&UnMIX") : QStringLiteral("&MIX"));
    QVERIFY(child<QPushButton>("cmdMix")->isEnabled());
    QCOMPARE(window->state().mode, unmix ? unmixMode : mixMode);
    QTRY_COMPARE(QApplication::focusWidget(), child<QLineEdit>("txtPass"));

    // The rest as the window loads without a file.
    QCOMPARE(window->size(), QSize(310, 195));
    QCOMPARE(selectedLevel(), QStringLiteral("optMedium"));
    QVERIFY(!child<QCheckBox>("chkFlush")->isChecked());
    QVERIFY(!child<QCheckBox>("chkDelete")->isChecked());
    QCOMPARE(window->state().multi, 1);
    QCOMPARE(window->state().highcheck, 0);
    QCOMPARE(child<QComboBox>("cmbMulti")->currentText(), QStringLiteral("1"));
    QCOMPARE(child<QLineEdit>("txtPass")->text(), QString());
    QCOMPARE(child<QLineEdit>("txtVerify")->text(), QString());
    QVERIFY(answerer.shown.isEmpty());

    // Mix can be chosen again as after a click on UnMix.
    click("optMix");
    QCOMPARE(child<QPushButton>("cmdMix")->text(), QStringLiteral("&MIX"));
    QCOMPARE(window->state().mode, mixMode);
}

void TestFrmMain::layerFileOpensReadyToUnmix()
{
    const QByteArray plain = sampleBytes(12345);
    // The file holds one layer made here by mixed(), so UnMix is tested against bytes that the
    // window itself did not write.
    QVERIFY(writeFile(dir.filePath(QStringLiteral("plan.txt.MX1")), mixed(plain, "pw 7")));
    {
        // The block ends before the run starts. The working folder is then the old one again, so
        // the run can succeed only with the full path taken when the file was opened.
        const WorkingFolder inTestFolder(dir.path());
        reopenOn(QStringLiteral("plan.txt.MX1"));
    }
    // Only the password to type, in the box that has the focus.
    QTRY_COMPARE(QApplication::focusWidget(), child<QLineEdit>("txtPass"));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("pw 7"));
    QTest::keyClicks(child<QLineEdit>("txtVerify"), QStringLiteral("pw 7"));
    BoxAnswerer answerer;
    QVERIFY(clickMix());
    QCOMPARE(answerer.titles(), QStringList{"DONE !"});
    QCOMPARE(readFile(dir.filePath(QStringLiteral("plan.txt"))), plain);
}

void TestFrmMain::namesNotUtf8Open_data()
{
    QTest::addColumn<QByteArray>("name"); // in a folder whose name is not UTF-8 either
    QTest::addColumn<bool>("relative");   // to the working folder, that folder
    QTest::addColumn<QByteArray>("output");

    QTest::newRow("Latin-1 name, relative")
        << QByteArray("caf\xe9.txt") << true << QByteArray("caf\xe9.txt.MX1");
    QTest::newRow("Latin-1 name, absolute")
        << QByteArray("caf\xe9.txt") << false << QByteArray("caf\xe9.txt.MX1");
    // A name of 128 bytes with neither a slash nor a zero byte in it, so the file system can hold
    // it, with room for the mark at the end.
    QByteArray high;
    for (int byte = 0x80; byte <= 0xFF; ++byte)
        high.append(static_cast<char>(byte));
    QTest::newRow("every byte from 0x80 to 0xFF") << high << true << high + ".MX1";
    // 0xE2 opens a sequence of three bytes but 0x28 cannot continue one, so the name mixes valid
    // and invalid parts; a conversion that replaced the bad part would lose the file.
    QTest::newRow("layer file, invalid sequence between valid UTF-8")
        << QByteArray("r\xc3\xa9sum\xc3\xa9\xe2\x28\xa1.doc.MX1") << true
        << QByteArray("r\xc3\xa9sum\xc3\xa9\xe2\x28\xa1.doc");
}

void TestFrmMain::namesNotUtf8Open()
{
#ifdef Q_OS_WIN
    QSKIP("Windows keeps file names in UTF-16: no name is bytes that are not UTF-8");
#else
    QFETCH(QByteArray, name);
    QFETCH(bool, relative);
    QFETCH(QByteArray, output);

    // The upper part goes through Qt's encoding and the last part is added as raw bytes, so the
    // folder is made with exactly those bytes.
    const QByteArray folder = QFile::encodeName(QDir(dir.path()).canonicalPath()) + "/d\xe9p\xf4t";
    QVERIFY(::mkdir(folder.constData(), 0700) == 0);
    const ByteNamedFiles cleanup(folder, true);
    const bool unmix = name.endsWith(".MX1");
    const QByteArray password = "Key 42";
    const QByteArray plain = sampleBytes(23456);
    // A name with the mark gets a file that is already mixed, since the window will open it for
    // UnMix; any other gets the plain bytes.
    writeByteNamed(folder + '/' + name, unmix ? mixed(plain, password) : plain);

    {
        // QDir::setCurrent would name another folder.
        char *previous = ::getcwd(nullptr, 0);
        // getcwd() with a null buffer allocates the text itself, so it has to be released with
        // free() below. The working folder is set back before the run, which must then manage with
        // the full path.
        QVERIFY(previous && ::chdir(folder.constData()) == 0);
        reopenOn(fileNameText(relative ? name : folder + '/' + name));
        QVERIFY(::chdir(previous) == 0);
        std::free(previous);
    }
    // The box keeps the characters that stand for the bytes, shown or not.
    QCOMPARE(child<QLineEdit>("txtInput")->text(), fileNameText(folder + '/' + name));
    QCOMPARE(child<QRadioButton>("optUnMix")->isChecked(), unmix);

    QTest::keyClicks(child<QLineEdit>("txtPass"), QString::fromLatin1(password));
    QTest::keyClicks(child<QLineEdit>("txtVerify"), QString::fromLatin1(password));
    BoxAnswerer answerer;
    QVERIFY(clickMix());
    QCOMPARE(answerer.titles(), QStringList{"DONE !"});
    // The folder must hold these two names and no others: a name changed on its way through the
    // program would show up here as an extra file.
    QList<QByteArray> expected{name, output};
    std::sort(expected.begin(), expected.end());
    QCOMPARE(byteNames(folder), expected);
    QCOMPARE(readByteNamed(folder + '/' + output), unmix ? plain : mixed(plain, password));
#endif
}

void TestFrmMain::fileDrops_data()
{
    QTest::addColumn<QString>("target");   // where the pointer is: a control of the window
    QTest::addColumn<QStringList>("urls"); // "file://@" stands for the test folder's URL
    QTest::addColumn<bool>("accepted");

    const QStringList oneFile{"file://@/report.doc"};
    // The targets include boxes that handle drops of text themselves and controls that take none,
    // because a single file has to be accepted over either sort.
    for (const char *target :
         {"txtInput", "txtPass", "txtVerify", "cmbMulti", "cmdMix", "fraOptions", "ProgressBar1"})
        QTest::addRow("one file on %s", target) << target << oneFile << true;
    // The # has to be written as %23, or the URL would end its path there and take the rest as a
    // fragment.
    QTest::newRow("one file, its name with a space and a hash")
        << "txtInput" << QStringList{"file://@/my%20notes%23.txt"} << true;
    QTest::newRow("one missing file") << "cmdMix" << QStringList{"file://@/gone.txt"} << true;

    const QStringList twoFiles{"file://@/report.doc", "file://@/my%20notes%23.txt"};
    const QStringList folder{"file://@/sub"};
    const QStringList web{"https://example.org/report.doc"};
    // The refusals are tried over the boxes too, where the addresses offered as text could
    // otherwise be taken in as typed text.
    for (const char *target : {"txtInput", "txtPass", "cmbMulti", "cmdMix"}) {
        QTest::addRow("two files on %s", target) << target << twoFiles << false;
        QTest::addRow("a folder on %s", target) << target << folder << false;
        QTest::addRow("a web address on %s", target) << target << web << false;
    }
}

void TestFrmMain::fileDrops()
{
    QFETCH(QString, target);
    QFETCH(QStringList, urls);
    QFETCH(bool, accepted);

    const QString folder = QDir(dir.path()).canonicalPath();
    QVERIFY(QDir(folder).mkpath(QStringLiteral("sub")));
    QVERIFY(writeFile(folder + QStringLiteral("/report.doc"), "report"));
    QVERIFY(writeFile(folder + QStringLiteral("/my notes#.txt"), "notes"));
    QList<QUrl> dragged;
    // The URL of the folder supplies the escaping and the form of the drive on each system; the
    // rows only add what stands below it.
    const QString folderUrl = QUrl::fromLocalFile(folder).toString();
    for (QString url : urls)
        dragged.append(QUrl(url.replace(QStringLiteral("file://@"), folderUrl)));
    // File managers offer the addresses as text as well, which a text box
    // would take.
    QMimeData data;
    data.setUrls(dragged);
    QStringList asText;
    for (const QUrl &url : dragged)
        asText.append(url.toString());
    data.setText(asText.join(QLatin1Char('\n')));

    auto *input = child<QLineEdit>("txtInput");
    auto *pass = child<QLineEdit>("txtPass");
    auto *verify = child<QLineEdit>("txtVerify");
    // The boxes are filled in beforehand so that a refused drop can be told from one that empties
    // them.
    input->setText(QStringLiteral("typed.txt"));
    pass->setText(QStringLiteral("pw"));
    verify->setText(QStringLiteral("pw"));
    // UnMix and Low are not what the window opens with, so a drop that set the options back would
    // be noticed below.
    click("optUnMix");
    click("optLow");

    // The pointer over an editable combo box is really over the line edit inside it, which would
    // receive the drop first.
    QWidget *over = target == QLatin1String("cmbMulti") ? child<QComboBox>("cmbMulti")->lineEdit()
                                                        : child<QWidget>(qPrintable(target));
    BoxAnswerer answerer;
    const DropAnswer answer = dragAndDrop(over, data);
    QCOMPARE(answer.dragAccepted, accepted);
    QCOMPARE(answer.dropAccepted, accepted);
    QCOMPARE(input->text(), accepted ? QDir::toNativeSeparators(dragged.first().toLocalFile())
                                     : QStringLiteral("typed.txt"));

    // Nothing else changes.
    QCOMPARE(pass->text(), QStringLiteral("pw"));
    QCOMPARE(verify->text(), QStringLiteral("pw"));
    QCOMPARE(child<QComboBox>("cmbMulti")->currentText(), QStringLiteral("1"));
    QVERIFY(child<QRadioButton>("optUnMix")->isChecked());
    QCOMPARE(window->state().mode, unmixMode);
    QCOMPARE(selectedLevel(), QStringLiteral("optLow"));
    QVERIFY(!child<QCheckBox>("chkFlush")->isChecked());
    QVERIFY(!child<QCheckBox>("chkDelete")->isChecked());
    QVERIFY(answerer.shown.isEmpty());
    // A drop fills in the name and starts nothing, so no output may exist.
    QVERIFY(!QFile::exists(folder + QStringLiteral("/report.doc.MX1")));
}

void TestFrmMain::textDragsStayText()
{
    QMimeData data;
    // It looks like a path but is offered as text without a URL, so it must be treated as words
    // dropped into a text box.
    data.setText(QStringLiteral("/home/ann/letter.txt"));
    auto *input = child<QLineEdit>("txtInput");

    const DropAnswer intoInput = dragAndDrop(input, data);
    QVERIFY(intoInput.dragAccepted && intoInput.dropAccepted);
    QCOMPARE(input->text(), QStringLiteral("/home/ann/letter.txt"));

    // Text dropped beside the boxes is no file: the window refuses it.
    const DropAnswer onButton = dragAndDrop(child<QPushButton>("cmdMix"), data);
    QVERIFY(!onButton.dragAccepted && !onButton.dropAccepted);
    QCOMPARE(input->text(), QStringLiteral("/home/ann/letter.txt"));
}

void TestFrmMain::namesNotUtf8Dropped_data()
{
    QTest::addColumn<QByteArray>("path"); // below the test folder, escaped as in a URL
    QTest::addColumn<bool>("accepted");

    QTest::newRow("Latin-1 name") << QByteArray("/caf%E9.txt") << true;
    QTest::newRow("in a folder not UTF-8, invalid sequence in the name")
        << QByteArray("/d%E9p%F4t/r%C3%A9sum%C3%A9%E2(%A1.doc") << true;
    // A folder is refused even when its name cannot be shown as text, so the test for a folder has
    // to work on the raw bytes.
    QTest::newRow("folder not UTF-8") << QByteArray("/d%E9p%F4t") << false;
}

void TestFrmMain::namesNotUtf8Dropped()
{
#ifdef Q_OS_WIN
    QSKIP("Windows keeps file names in UTF-16: no name is bytes that are not UTF-8");
#else
    QFETCH(QByteArray, path);
    QFETCH(bool, accepted);

    const QByteArray top = QFile::encodeName(QDir(dir.path()).canonicalPath());
    const QByteArray folder = top + "/d\xe9p\xf4t";
    QVERIFY(::mkdir(folder.constData(), 0700) == 0);
    const ByteNamedFiles cleanupFolder(folder, true);
    const ByteNamedFiles cleanupTop(top);
    // Undoing the escapes gives the bytes on disk: /caf%E9.txt names a file whose fourth letter is
    // the single byte 0xE9.
    const QByteArray file = top + QByteArray::fromPercentEncoding(path);
    // In the refused row the path is the folder just made, so there is no file to write.
    if (accepted)
        writeByteNamed(file, "dropped");

    QMimeData data;
    // Built from the escaped form, because a detour through QString could not hold the byte 0xE9
    // as it stands.
    data.setUrls({QUrl::fromEncoded("file://" + top + path)});
    auto *input = child<QLineEdit>("txtInput");
    input->setText(QStringLiteral("typed.txt"));
    child<QLineEdit>("txtPass")->setText(QStringLiteral("pw"));
    child<QLineEdit>("txtVerify")->setText(QStringLiteral("pw"));
    const DropAnswer answer = dragAndDrop(input, data);
    QCOMPARE(answer.dropAccepted, accepted);
    if (!accepted) {
        QCOMPARE(input->text(), QStringLiteral("typed.txt"));
        return;
    }
    QCOMPARE(input->text(), fileNameText(file));

    BoxAnswerer answerer;
    // A correct text in the box is not enough: the run shows that the name still leads to the file
    // and that the output is named from the same bytes.
    QVERIFY(clickMix());
    QCOMPARE(answerer.titles(), QStringList{"DONE !"});
    QCOMPARE(readByteNamed(file + ".MX1"), mixed("dropped", "pw"));
#endif
}

void TestFrmMain::filesOnAShare_data()
{
    // "<share>" stands for \\host\share, "<slashed>" for //host/share.
    QTest::addColumn<QString>("given");
    QTest::addColumn<bool>("dropped"); // else named on the command line

    QTest::newRow("named with backslashes") << "<share>\\plan.txt" << false;
    QTest::newRow("named with slashes") << "<slashed>/plan.txt" << false;
    QTest::newRow("dropped") << "file:<slashed>/plan.txt" << true;
}

void TestFrmMain::filesOnAShare()
{
    QFETCH(QString, given);
    QFETCH(bool, dropped);
#ifndef Q_OS_WIN
    QSKIP("\\\\host\\share names a share on Windows only");
#endif
    // Has to live until the end of the test, since its destructor takes the staged folder away.
    const StagedShare staged(QDir(dir.path()).canonicalPath());
    if (staged.share.isEmpty())
        QSKIP("no share can be staged here: not under Wine, and no C$ share to use");
    const QByteArray plain = sampleBytes(12345);
    QVERIFY(writeFile(staged.local + QStringLiteral("/plan.txt"), plain));
    given.replace(QStringLiteral("<share>"), staged.share);
    given.replace(QStringLiteral("<slashed>"), QDir::fromNativeSeparators(staged.share));

    if (dropped) {
        QMimeData data;
        // The three rows reach the window by different ways and in different spellings, and the
        // check below expects the same backslash form from all of them.
        data.setUrls({QUrl(given)});
        QVERIFY(dragAndDrop(child<QLineEdit>("txtInput"), data).dropAccepted);
    } else {
        reopenOn(given);
    }
    QCOMPARE(child<QLineEdit>("txtInput")->text(), staged.share + QStringLiteral("\\plan.txt"));

    // A run there writes its output beside the input, on the share.
    child<QLineEdit>("txtPass")->setText(QStringLiteral("pw"));
    child<QLineEdit>("txtVerify")->setText(QStringLiteral("pw"));
    BoxAnswerer answerer;
    QVERIFY(clickMix());
    QCOMPARE(answerer.titles(), QStringList{"DONE !"});
    QCOMPARE(readFile(staged.local + QStringLiteral("/plan.txt.MX1")), mixed(plain, "pw"));
    QCOMPARE(readFile(staged.local + QStringLiteral("/plan.txt")), plain);
}

void TestFrmMain::hostNamedInDrop_data()
{
    QTest::addColumn<QString>("host"); // of a URL whose path is a file of the test folder
    QTest::addColumn<bool>("accepted");

    QTest::newRow("this machine as localhost") << "localhost" << true;
    // Host names do not distinguish capitals, so this spelling must count as the same machine.
    QTest::newRow("this machine as LOCALHOST") << "LOCALHOST" << true;
    // Its path names a file on that host: the file here by the same path is
    // another one.
    QTest::newRow("another host") << "otherhost" << false;
}

void TestFrmMain::hostNamedInDrop()
{
#ifdef Q_OS_WIN
    QSKIP("another host's file is a share on Windows: filesOnAShare");
#else
    QFETCH(QString, host);
    QFETCH(bool, accepted);

    const QString folder = QDir(dir.path()).canonicalPath();
    QVERIFY(writeFile(folder + QStringLiteral("/report.doc"), "report"));
    // The path is that of a real file here, and just the host changes. The refusal of another host
    // therefore cannot come from a file that is missing.
    QUrl url = QUrl::fromLocalFile(folder + QStringLiteral("/report.doc"));
    url.setHost(host);
    QMimeData data;
    data.setUrls({url});
    data.setText(url.toString());
    auto *input = child<QLineEdit>("txtInput");
    input->setText(QStringLiteral("typed.txt"));
    child<QLineEdit>("txtPass")->setText(QStringLiteral("pw"));
    child<QLineEdit>("txtVerify")->setText(QStringLiteral("pw"));

    const DropAnswer answer = dragAndDrop(input, data);
    QCOMPARE(answer.dragAccepted, accepted);
    QCOMPARE(answer.dropAccepted, accepted);
    if (!accepted) {
        QCOMPARE(input->text(), QStringLiteral("typed.txt"));
        return;
    }
    QCOMPARE(input->text(), folder + QStringLiteral("/report.doc"));
    BoxAnswerer answerer;
    QVERIFY(clickMix());
    QCOMPARE(answerer.titles(), QStringList{"DONE !"});
    QCOMPARE(readFile(folder + QStringLiteral("/report.doc.MX1")), mixed("report", "pw"));
#endif
}

void TestFrmMain::interplay_data()
{
    // setup and setupAnswers bring the window to a starting state whose boxes are not compared.
    // clicks and answers are the step under test, titles lists its boxes in the order they open,
    // and the remaining columns give the state afterwards.
    QTest::addColumn<QStringList>("setup");
    QTest::addColumn<Answers>("setupAnswers");
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<Answers>("answers");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QString>("level");
    QTest::addColumn<bool>("flush");
    QTest::addColumn<bool>("autoDelete");
    QTest::addColumn<int>("highcheck"); // -1: not part of the row

    const QStringList highConfirmed{"optHigh"};
    const QStringList none;
    const QString verify = QStringLiteral("VERIFY");
    const QString notYet = QStringLiteral("NOT YET ACTIVE");

    // Two boxes open but one answer is scripted: the notice NOT YET ACTIVE takes nothing from the
    // script and does not count as unscripted. The same holds in the rows where it opens with no
    // answers at all.
    QTest::newRow("click High, answer Yes")
        << none << Answers{} << QStringList{"optHigh"} << Answers{Yes}
        << QStringList{verify, notYet} << "optHigh" << true << true << 1;
    QTest::newRow("click High, answer No")
        << none << Answers{} << QStringList{"optHigh"} << Answers{No} << QStringList{verify}
        << "optMedium" << false << false << 0;
    // The same final state as after clicking High, but with the boxes the other way round: the
    // notice for Flush comes first, and then the question that the change to High brings.
    QTest::newRow("check Flush on Medium, answer Yes")
        << none << Answers{} << QStringList{"chkFlush"} << Answers{Yes}
        << QStringList{notYet, verify} << "optHigh" << true << true << 1;
    // No takes Flush and High back, yet Auto delete stays checked. That is the one difference from
    // answering No after a click on High.
    QTest::newRow("check Flush on Medium, answer No")
        << none << Answers{} << QStringList{"chkFlush"} << Answers{No}
        << QStringList{notYet, verify} << "optMedium" << false << true << 0;
    // With Low selected, Flush checks Auto delete as well but leaves the level alone, so there is
    // no question to answer.
    QTest::newRow("select Low, then check Flush")
        << none << Answers{} << QStringList{"optLow", "chkFlush"} << Answers{}
        << QStringList{notYet} << "optLow" << true << true << 0;
    // Unchecking either box leaves High, as High needs both. highcheck stays at 1 here although
    // the level is Medium again.
    QTest::newRow("High confirmed, uncheck Auto delete")
        << highConfirmed << Answers{Yes} << QStringList{"chkDelete"} << Answers{} << QStringList{}
        << "optMedium" << false << false << 1;
    QTest::newRow("High confirmed, uncheck Flush")
        << highConfirmed << Answers{Yes} << QStringList{"chkFlush"} << Answers{} << QStringList{}
        << "optMedium" << false << false << -1;
    QTest::newRow("High confirmed, select Low")
        << highConfirmed << Answers{Yes} << QStringList{"optLow"} << Answers{} << QStringList{}
        << "optLow" << false << false << -1;
    QTest::newRow("High confirmed, select Medium")
        << highConfirmed << Answers{Yes} << QStringList{"optMedium"} << Answers{} << QStringList{}
        << "optMedium" << false << false << 1;
    // The first Yes leaves highcheck at 1 after the return to Medium. Low followed by Flush then
    // shows just the notice, and selecting Medium clears both boxes without a question.
    QTest::newRow("highcheck left at 1: Low, Flush, then Medium")
        << QStringList{"optHigh", "optMedium"} << Answers{Yes}
        << QStringList{"optLow", "chkFlush", "optMedium"} << Answers{} << QStringList{notYet}
        << "optMedium" << false << false << 1;
    // Clicking the option that is already selected is no change and asks nothing.
    QTest::newRow("High confirmed, click High again")
        << highConfirmed << Answers{Yes} << QStringList{"optHigh"} << Answers{} << QStringList{}
        << "optHigh" << true << true << 1;
}

void TestFrmMain::interplay()
{
    QFETCH(QStringList, setup);
    QFETCH(Answers, setupAnswers);
    QFETCH(QStringList, clicks);
    QFETCH(Answers, answers);
    QFETCH(QStringList, titles);
    QFETCH(QString, level);
    QFETCH(bool, flush);
    QFETCH(bool, autoDelete);
    QFETCH(int, highcheck);

    {
        // A separate answerer for the setup, so that its boxes do not appear among the titles
        // compared below.
        BoxAnswerer answerer(setupAnswers);
        for (const QString &name : setup)
            click(qPrintable(name));
        QVERIFY(answerer.scriptUsed());
        QCOMPARE(answerer.unscripted, 0);
    }

    BoxAnswerer answerer(answers);
    for (const QString &name : clicks)
        click(qPrintable(name));
    QCOMPARE(answerer.titles(), titles);
    QVERIFY(answerer.scriptUsed());
    QCOMPARE(answerer.unscripted, 0);

    QCOMPARE(selectedLevel(), level);
    const bool flushChecked = child<QCheckBox>("chkFlush")->isChecked();
    const bool deleteChecked = child<QCheckBox>("chkDelete")->isChecked();
    QCOMPARE(flushChecked, flush);
    QCOMPARE(deleteChecked, autoDelete);
    // The rows with -1 leave highcheck open, so a change there would not fail them.
    if (highcheck >= 0)
        QCOMPARE(window->state().highcheck, highcheck);
    // What every reachable state keeps.
    QVERIFY(!flushChecked || deleteChecked);
    // Flush without Auto delete, or High without both, must not occur after any row, whatever its
    // own columns say.
    QVERIFY(level != QLatin1String("optHigh") || (flushChecked && deleteChecked));
}

void TestFrmMain::passwordChecks_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("verify");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("verifyAfter");
    QTest::addColumn<bool>("passwordSelected");

    // With no password, the verify box keeps what was typed and there is nothing to select.
    QTest::newRow("empty password") << ""
                                    << "typed"
                                    << "NEED PASS"
                                    << "PLEASE ENTER A PASSWORD"
                                    << "typed" << false;
    // The two differ in one capital, so the comparison has to respect case. Afterwards the verify
    // box is empty and the password is selected, ready to be typed over.
    QTest::newRow("mismatch") << "secret"
                              << "secreT"
                              << "VANTREL"
                              << "PASSWORD VERIFY FAILED"
                              << "" << true;
    QTest::newRow("verify empty") << "secret"
                                  << ""
                                  << "VANTREL"
                                  << "PASSWORD VERIFY FAILED"
                                  << "" << true;
}

void TestFrmMain::passwordChecks()
{
    QFETCH(QString, password);
    QFETCH(QString, verify);
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(QString, verifyAfter);
    QFETCH(bool, passwordSelected);

    // The input is a real file, so the password is the one thing that can stop the run.
    const QString input = dir.filePath(QStringLiteral("letter.txt"));
    QVERIFY(writeFile(input, "Dear reader"));
    child<QLineEdit>("txtInput")->setText(input);
    auto *pass = child<QLineEdit>("txtPass");
    pass->setText(password);
    child<QLineEdit>("txtVerify")->setText(verify);

    BoxAnswerer answerer;
    // A refused run reports its end too, so clickMix() returns true here as it does after a full
    // run.
    QVERIFY(clickMix());
    QCOMPARE(answerer.shown.size(), 1);
    QCOMPARE(answerer.shown[0].title, title);
    QCOMPARE(answerer.shown[0].text, text);
    QCOMPARE(answerer.shown[0].buttons, QList{QMessageBox::Ok});

    QCOMPARE(child<QLineEdit>("txtVerify")->text(), verifyAfter);
    // Retried, because the focus comes back to the window some time after the message box has
    // closed.
    QTRY_COMPARE(window->focusWidget(), pass);
    QCOMPARE(pass->hasSelectedText(), passwordSelected);
    if (passwordSelected) {
        QCOMPARE(pass->selectionStart(), 0);
        QCOMPARE(pass->selectionLength(), password.size());
    }
    QVERIFY(!QFile::exists(input + QStringLiteral(".MX1")));
}

void TestFrmMain::wholeRuns_data()
{
    QTest::addColumn<bool>("unmix");
    QTest::addColumn<QString>("passes");
    QTest::addColumn<bool>("autoDelete");
    QTest::addColumn<QString>("inputName");
    QTest::addColumn<int>("layers"); // of the input: Mix layers already applied
    QTest::addColumn<QString>("outputName");
    QTest::addColumn<int>("outputLayers");
    QTest::addColumn<QStringList>("gone");
    // The input box after the run: the last pass's input, as each pass reads
    // its input from the box.
    QTest::addColumn<QString>("inputAfter");

    QTest::newRow("mix, one pass") << false << "1" << false << "plan.txt" << 0 << "plan.txt.MX1"
                                   << 1 << QStringList{} << "plan.txt";
    // Auto delete applies to each pass: the first removes plan.txt and the second the file
    // between, plan.txt.MX1. The box still names that last input although the file is gone.
    QTest::newRow("mix, two passes, auto delete")
        << false << "2" << true << "plan.txt" << 0 << "plan.txt.MX2" << 2
        << QStringList{"plan.txt", "plan.txt.MX1"} << "plan.txt.MX1";
    QTest::newRow("mix, three passes") << false << "3" << false << "plan.txt" << 0 << "plan.txt.MX3"
                                       << 3 << QStringList{} << "plan.txt.MX2";
    QTest::newRow("unmix, one pass") << true << "1" << false << "plan.txt.MX1" << 1 << "plan.txt"
                                     << 0 << QStringList{} << "plan.txt.MX1";
    // The fraction is dropped: 2.5 gives two passes, from .MX2 by way of .MX1 to the plain name.
    QTest::newRow("unmix, two passes typed as 2.5")
        << true << "2.5" << false << "plan.txt.MX2" << 2 << "plan.txt" << 0 << QStringList{}
        << "plan.txt.MX1";
}

void TestFrmMain::wholeRuns()
{
    QFETCH(bool, unmix);
    QFETCH(QString, passes);
    QFETCH(bool, autoDelete);
    QFETCH(QString, inputName);
    QFETCH(int, layers);
    QFETCH(QString, outputName);
    QFETCH(int, outputLayers);
    QFETCH(QStringList, gone);
    QFETCH(QString, inputAfter);

    const QByteArray password = "Key 42";
    const QByteArray plain = sampleBytes(23456);
    // Input and expected output are both built from the plain bytes, one mixed() for each layer.
    // An UnMix row with layers 2 and outputLayers 0 thus expects the plain bytes back.
    QByteArray input = plain;
    for (int i = 0; i < layers; ++i)
        input = mixed(input, password);
    QByteArray expected = plain;
    for (int i = 0; i < outputLayers; ++i)
        expected = mixed(expected, password);
    QVERIFY(writeFile(dir.filePath(inputName), input));

    if (unmix)
        click("optUnMix");
    if (autoDelete)
        click("chkDelete");
    auto *passCount = child<QComboBox>("cmbMulti");
    // Typing replaces the selection; without it the digits would be added to the 1 already in the
    // box.
    passCount->lineEdit()->selectAll();
    QTest::keyClicks(passCount->lineEdit(), passes);
    // Typed by hand, as a person would.
    QTest::keyClicks(child<QLineEdit>("txtInput"), dir.filePath(inputName));
    QTest::keyClicks(child<QLineEdit>("txtPass"), QString::fromLatin1(password));
    QTest::keyClicks(child<QLineEdit>("txtVerify"), QString::fromLatin1(password));

    BoxAnswerer answerer;
    QVERIFY(clickMix());
    QCOMPARE(answerer.titles(), QStringList{"DONE !"});
    // The time taken differs from run to run, so only the words around it are compared.
    QVERIFY2(answerer.shown[0].text.startsWith(QStringLiteral("DONE in ")) &&
                 answerer.shown[0].text.endsWith(QStringLiteral(" seconds!")),
             qPrintable(answerer.shown[0].text));
    QCOMPARE(answerer.shown[0].icon, QMessageBox::Information);

    QCOMPARE(readFile(dir.filePath(outputName)), expected);
    for (const QString &name : gone)
        QVERIFY2(!QFile::exists(dir.filePath(name)), qPrintable(name));
    // Without Auto delete the input has to survive the run.
    if (!gone.contains(inputName))
        QVERIFY(QFile::exists(dir.filePath(inputName)));
    QCOMPARE(child<QLineEdit>("txtInput")->text(), dir.filePath(inputAfter));
    QCOMPARE(child<QProgressBar>("ProgressBar1")->value(), 0);
}

void TestFrmMain::progressMovesDuringRun()
{
    const QString input = dir.filePath(QStringLiteral("big.bin"));
    QVERIFY(writeFile(input, sampleBytes(25000)));
    child<QLineEdit>("txtInput")->setText(input);
    child<QLineEdit>("txtPass")->setText(QStringLiteral("pw"));
    child<QLineEdit>("txtVerify")->setText(QStringLiteral("pw"));

    auto *bar = child<QProgressBar>("ProgressBar1");
    PaintWatcher watcher(bar);
    // Taken while the closing box is on show, so paints made after the box has gone cannot help
    // the check to pass.
    QList<int> atDone;
    BoxAnswerer answerer;
    answerer.whileShown = [&] { atDone = watcher.paintedValues; };
    QVERIFY(clickMix());
    QCOMPARE(answerer.titles(), QStringList{"DONE !"});

    // Painted while the run held the event loop, not only once it let go.
    QVERIFY2(atDone.contains(40) && atDone.contains(80) && atDone.contains(100),
             qPrintable(QString::number(atDone.size())));
    QCOMPARE(bar->value(), 0);
}

void TestFrmMain::layerQuestionBox()
{
    const QString input = dir.filePath(QStringLiteral("plan.txt.MX1"));
    QVERIFY(writeFile(input, "already mixed"));
    child<QLineEdit>("txtInput")->setText(input);
    child<QLineEdit>("txtPass")->setText(QStringLiteral("pw"));
    child<QLineEdit>("txtVerify")->setText(QStringLiteral("pw"));

    {
        // No ends the run before anything is written, so the contents of the file do not matter
        // here.
        BoxAnswerer answerer({No});
        QVERIFY(clickMix());
        QCOMPARE(answerer.shown.size(), 1);
        const ShownBox &box = answerer.shown[0];
        QCOMPARE(box.title, QStringLiteral("ALREADY MIXED !"));
        QCOMPARE(box.text, QStringLiteral("ReMIX could destroy ! Continue ?"));
        QCOMPARE(box.icon, QMessageBox::NoIcon);
        QCOMPARE(box.buttons, (QList{QMessageBox::Yes, QMessageBox::No}));
        QCOMPARE(box.defaultButton, QMessageBox::Yes);
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("plan.txt.MX2"))));
    }
    {
        // The two-line question breaks where its carriage return stands.
        BoxAnswerer verify({No});
        click("optHigh");
        QCOMPARE(verify.shown.size(), 1);
        QCOMPARE(verify.shown[0].text,
                 QStringLiteral("This option will flush & delete the original file.\n"
                                "Are you sure you want to do this ?"));
        // The state keeps 7 after No and 6 after Yes, as the second click shows.
        QCOMPARE(window->state().verflush, 7);
    }
    // High can be clicked again because No put the level back to Medium; a click on an option
    // already selected would ask nothing.
    BoxAnswerer confirm({Yes});
    click("optHigh");
    QCOMPARE(window->state().verflush, 6);
}

void TestFrmMain::unmixCaptionComesAndGoes()
{
    auto *action = child<QPushButton>("cmdMix");
    // The caption and the mode have to change together: the caption tells the user what the button
    // will do, and the mode is what the window's state records.
    click("optUnMix");
    QCOMPARE(action->text(), QStringLiteral("&UnMIX"));
    QCOMPARE(window->state().mode, unmixMode);
    click("optMix");
    QCOMPARE(action->text(), QStringLiteral("&MIX"));
    QCOMPARE(window->state().mode, mixMode);
    QVERIFY(action->isEnabled());
}

void TestFrmMain::upgradeDoesNothing()
{
    BoxAnswerer answerer;
    click("optMax");
    // Lets events already queued run, so that an effect put off until later would show before the
    // checks.
    QTest::qWait(0);
    QVERIFY(answerer.shown.isEmpty());
    QVERIFY(window->isVisible());
    QVERIFY(!child<QRadioButton>("optMax")->isChecked());
    QCOMPARE(selectedLevel(), QStringLiteral("optMedium"));
    QVERIFY(!window->picker());
}

void TestFrmMain::escapeActsAsExit_data()
{
    QTest::addColumn<QString>("focused");
    QTest::newRow("input box") << "txtInput";
    QTest::newRow("password box") << "txtPass";
    QTest::newRow("pass count") << "cmbMulti";
    QTest::newRow("option") << "optLow";
}

void TestFrmMain::escapeActsAsExit()
{
    QFETCH(QString, focused);
    QWidget *target = window->findChild<QWidget *>(focused);
    // Setting the focus by code does not check an option, so the row for optLow leaves the level
    // as it was.
    target->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), target);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    // The window is deleted after the key has been handled, not during it, so the pointer is
    // watched until it turns null.
    QTRY_VERIFY(!window);
}

// Runs the application's event loop, as the program does, until it quits;
// a guard ends it if it never would.
static bool runEventLoop(const std::function<void()> &whileRunning)
{
    // Stays true unless the guard fires after 10 seconds, so the result tells a program that ended
    // by itself from one that had to be stopped.
    bool quitByItself = true;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] {
        quitByItself = false;
        QCoreApplication::exit(1);
    });
    guard.start(10000);
    // Queued with a delay of 0, so the action runs once the loop is going. A quit asked for before
    // exec() would not end it.
    QTimer::singleShot(0, whileRunning);
    QCoreApplication::exec();
    return quitByItself;
}

void TestFrmMain::exitEndsProgramAndClosesPicker()
{
    QTest::mouseClick(child<QPushButton>("cmdInput"), Qt::LeftButton);
    // Held in a QPointer because Exit may hide the picker or delete it, and the check below
    // accepts either.
    QPointer<frmSelect> picker = window->picker();
    QVERIFY(picker && picker->isVisible());

    // The click is made inside the loop, since quitting has an effect only while the loop runs.
    const bool ended = runEventLoop([&] { child<QPushButton>("cmdExit")->click(); });
    QVERIFY(ended);
    QVERIFY(!picker || !picker->isVisible());
    QTRY_VERIFY(!window);
}

void TestFrmMain::closeBoxLeavesPickerRunning()
{
    QTest::mouseClick(child<QPushButton>("cmdInput"), Qt::LeftButton);
    QPointer<frmSelect> picker = window->picker();
    QVERIFY(picker);
    auto *input = child<QLineEdit>("txtInput");
    Q_UNUSED(input);

    bool pickerStillOpen = false;
    // Closes the main window first, then looks at the picker 200 ms later. Its state is stored
    // before OK is clicked, as the click itself closes it.
    const bool ended = runEventLoop([&] {
        window->close();
        // Give a wrongful quit the chance to arrive before the picker goes.
        QTimer::singleShot(200, [&] {
            pickerStillOpen = picker && picker->isVisible();
            if (picker) {
                // OK with the main window gone changes nothing and breaks nothing.
                picker->findChild<QPushButton *>(QStringLiteral("cmdOk"))->click();
            }
        });
    });
    // The loop has to end by itself once the picker has closed too, and not by the guard.
    QVERIFY(ended);
    QVERIFY(pickerStillOpen);
    QVERIFY(!window);
    QTRY_VERIFY(!picker);
}

// Supplies main(). The include after it brings in the code that moc generates for the Q_OBJECT
// class declared in this source file, without which the test would not link.
QTEST_MAIN(TestFrmMain)
#include "tst_frmmain.moc"
