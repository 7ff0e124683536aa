// The file picker on a temporary folder tree: opening at the working
// folder, browsing, picking by OK and by double-click, the separators of
// the chosen path, Cancel and Escape, a volume that cannot be read, and the
// root folder listed where "/" is not a mount point. On Windows: opening in
// drive C's current folder, the system's drives, and a substituted drive
// that cannot be read.
#include "frmfixture.h"

#include "windows/frmmain.h"
#include "windows/frmselect.h"

#include <QAccessible>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <memory>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

using namespace vantrel;
using namespace vantrel::testing;

namespace
{

// Windows lists drive letters, each the root of its own folders; elsewhere
// one root folder holds every volume.
#ifdef Q_OS_WIN
constexpr bool onDriveLetters = true;
#else
constexpr bool onDriveLetters = false;
#endif

// A path as the picker shows and writes it: in the system's own form.
QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// The root folder above path: "/", or its drive's "C:/".
QString topOf(const QString &path)
{
    QDir walk(path);
    while (walk.cdUp()) {
    }
    return walk.absolutePath();
}

#ifdef Q_OS_WIN
// The first drive letter after root's that no drive has, as "D:/".
QString freeDriveAfter(const QString &root)
{
    QStringList taken;
    for (const QFileInfo &drive : QDir::drives())
        taken.append(drive.absolutePath().left(1).toUpper());
    for (char letter = root.at(0).toUpper().toLatin1() + 1; letter <= 'Z'; ++letter)
        if (!taken.contains(QString(QLatin1Char(letter))))
            return QLatin1Char(letter) + QStringLiteral(":/");
    return {};
}
#endif

// Where the volume holding path is mounted. Where "/" is not a mount point,
// a folder on it is on no mounted volume, and the picker shows it on the root.
QString volumeRootOf(const QString &path)
{
    const QString mountedAt = QStorageInfo(path).rootPath();
    return mountedAt.isEmpty() ? QDir::rootPath() : mountedAt;
}

// The machine's volumes and one more that cannot be read, as a drive with
// no medium would be.
class VolumesWithAnEmptyDrive : public VolumeAccess
{
public:
#ifdef Q_OS_WIN
    const QString emptyRoot = freeDriveAfter(volumeRootOf(QDir::currentPath()));
    const QString emptyEntry = emptyRoot.left(2).toLower() + QStringLiteral(" [Disc]");
    const QString message =
        QStringLiteral("CANNOT ACCESS ") + emptyRoot.left(2) + QStringLiteral(" [DISC]");
#else
    const QString emptyRoot = QStringLiteral("/media/cdrom");
    const QString emptyEntry = emptyRoot + QStringLiteral(" [Disc]");
    const QString message = QStringLiteral("CANNOT ACCESS /MEDIA/CDROM [DISC]");
#endif

    QList<Volume> mounted() const override
    {
        QList<Volume> all = VolumeAccess::mounted();
        // Next to the working folder's volume, so that one key reaches it
        // without opening another volume on the way. The picker puts the
        // root first even where it is not mounted.
        const QString working = volumeRootOf(QDir::currentPath());
        qsizetype at = working == QDir::rootPath() ? 0 : all.size();
        for (qsizetype i = 0; i < all.size(); ++i)
            if (all[i].rootPath == working)
                at = i + 1;
        all.insert(at, {emptyRoot, emptyEntry});
        return all;
    }
    bool canRead(const QString &rootPath) const override
    {
        return rootPath != emptyRoot && VolumeAccess::canRead(rootPath);
    }
};

// The mounts a machine shows, given: where "/" is not a mount point (a
// container or a chroot) cannot be staged on the machine the tests run on.
class GivenVolumes : public VolumeAccess
{
public:
    explicit GivenVolumes(const QStringList &roots)
    {
        for (const QString &root : roots)
            given.append({root, root + QStringLiteral(" [disk]")});
    }
    QList<Volume> mounted() const override { return given; }

private:
    QList<Volume> given;
};

#ifdef Q_OS_WIN
// Drive C's current folder as the system keeps it while the working folder
// is on another drive: in the variable "=C:", as a command prompt sets it.
// Restores what was kept before.
class KeptForDriveC
{
public:
    explicit KeptForDriveC(const QString &folder)
    {
        std::wstring before(MAX_PATH, L'\0');
        const DWORD length = ::GetEnvironmentVariableW(name, before.data(), MAX_PATH);
        if (length > 0 && length < MAX_PATH)
            previous = QString::fromWCharArray(before.c_str(), length);
        set(folder);
    }
    ~KeptForDriveC() { set(previous); }
    KeptForDriveC(const KeptForDriveC &) = delete;
    KeptForDriveC &operator=(const KeptForDriveC &) = delete;

private:
    static constexpr const wchar_t *name = L"=C:";
    static void set(const QString &folder)
    {
        const std::wstring value = folder.toStdWString();
        ::SetEnvironmentVariableW(name, folder.isEmpty() ? nullptr : value.c_str());
    }
    QString previous;
};

// A drive letter that stands for a folder, as "subst" makes one, for one test.
class SubstitutedDrive
{
public:
    SubstitutedDrive(const QString &letter, const QString &folder)
        : letter(letter.toStdWString()), folder(QDir::toNativeSeparators(folder).toStdWString())
    {
        made = ::DefineDosDeviceW(0, this->letter.c_str(), this->folder.c_str());
    }
    ~SubstitutedDrive()
    {
        if (made)
            ::DefineDosDeviceW(DDD_REMOVE_DEFINITION | DDD_EXACT_MATCH_ON_REMOVE, letter.c_str(),
                               folder.c_str());
    }
    SubstitutedDrive(const SubstitutedDrive &) = delete;
    SubstitutedDrive &operator=(const SubstitutedDrive &) = delete;

    bool made = false;

private:
    std::wstring letter;
    std::wstring folder;
};
#endif

QStringList texts(const QListWidget *list)
{
    QStringList all;
    for (int i = 0; i < list->count(); ++i)
        all.append(list->item(i)->text());
    return all;
}

QListWidgetItem *itemNamed(QListWidget *list, const QString &text)
{
    const QList<QListWidgetItem *> found = list->findItems(text, Qt::MatchExactly);
    return found.isEmpty() ? nullptr : found.first();
}

void doubleClick(QListWidget *list, QListWidgetItem *item)
{
    QVERIFY(item);
    list->scrollToItem(item);
    const QPoint at = list->visualItemRect(item).center();
    // A double-click is a click, then the second press of the pair.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

void clickItem(QListWidget *list, QListWidgetItem *item)
{
    QVERIFY(item);
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                      list->visualItemRect(item).center());
}

} // namespace

class TestFrmSelect : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opensAtWorkingFolder();
    void browsesFolders();
    void picksFile_data();
    void picksFile();
    void rootGetsOneSeparator();
    void closesWithoutTouchingInput_data();
    void closesWithoutTouchingInput();
    void selectTwiceKeepsOnePicker();
    void unreadableVolumeKeepsLists();
    void rootFolderComesFirstOnce_data();
    void rootFolderComesFirstOnce();

    void opensInDriveCsCurrentFolder_data();
    void opensInDriveCsCurrentFolder();
    void listsTheSystemsDrives();
    void substitutedDriveWithoutFolder();

private:
    void reopenPicker();
    template <typename T> T *pickerChild(const char *name) const
    {
        return picker->findChild<T *>(QString::fromLatin1(name));
    }
    QLineEdit *input() const { return window->findChild<QLineEdit *>(QStringLiteral("txtInput")); }

    QTemporaryDir tree;
    QString root; // the tree's folder, as the picker writes it
    QString startedIn;
    QPointer<frmMain> window;
    QPointer<frmSelect> picker;
};

void TestFrmSelect::init()
{
    QVERIFY(tree.isValid());
    root = QDir(tree.path()).canonicalPath();
    for (const char *folder : {"alpha", "alpha/deep", "Beta"})
        QVERIFY(QDir(root).mkpath(QString::fromLatin1(folder)));
    for (const char *file : {"report.doc", "Notes.txt", "alpha/inner.txt"}) {
        QFile made(root + QLatin1Char('/') + QString::fromLatin1(file));
        QVERIFY(made.open(QIODevice::WriteOnly));
    }
    if (onDriveLetters && topOf(root).compare(QStringLiteral("C:/"), Qt::CaseInsensitive) != 0)
        QSKIP("the picker opens on drive C, and the temporary folder is elsewhere");
    startedIn = QDir::currentPath();
    QVERIFY(QDir::setCurrent(root));

    QVERIFY(openMainWindow(window, false));
    QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("cmdInput")), Qt::LeftButton);
    picker = window->picker();
    QVERIFY(picker);
    QVERIFY(QTest::qWaitForWindowExposed(picker));
    // Keys go where a person's would only once it is active: before that,
    // Escape is still the main window's Exit. A window manager activates it
    // in its own time.
    QVERIFY(QTest::qWaitForWindowActive(picker));
}

void TestFrmSelect::cleanup()
{
    closeWindows(window);
    QDir::setCurrent(startedIn);
    QDir(root).removeRecursively();
    QDir().mkpath(root);
}

void TestFrmSelect::opensAtWorkingFolder()
{
    QCOMPARE(picker->windowTitle(), QStringLiteral("FILE TO MIX"));
    QCOMPARE(picker->size(), QSize(248, 199));
    QCOMPARE(picker->minimumSize(), picker->maximumSize());
    QCOMPARE(picker->windowType(), Qt::Tool);
    QVERIFY(!(picker->windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(picker->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(!picker->parentWidget());
    QVERIFY(!picker->isModal());
    QVERIFY(!picker->windowIcon().isNull());
    QVERIFY(pickerChild<QPushButton>("cmdOk")->isDefault());
    QCOMPARE(picker->focusWidget(), pickerChild<QPushButton>("cmdOk"));
    QCOMPARE(pickerChild<QLabel>("lblSelect")->text(), QStringLiteral("Select a file to MIX:"));
    QCOMPARE(pickerChild<QPushButton>("cmdCancel")->text(), QStringLiteral("&Cancel"));
    QCOMPARE(pickerChild<QPushButton>("cmdOk")->text(), QStringLiteral("&OK"));

    auto *drives = pickerChild<QComboBox>("Drive1");
    QVERIFY(drives->count() >= 1);
    if (!onDriveLetters) {
        QCOMPARE(drives->itemData(0).toString(), QDir::rootPath());
        QCOMPARE(drives->findData(QDir::rootPath(), Qt::UserRole, Qt::MatchExactly), 0);
        for (int i = 1; i < drives->count(); ++i)
            QVERIFY(drives->itemData(i).toString() != QDir::rootPath());
    }
    QCOMPARE(drives->currentData().toString(), volumeRootOf(root));

    auto *folders = pickerChild<QListWidget>("Dir1");
    QCOMPARE(picker->folderPath(), native(root));
    // The open folder's ancestors from the root down, then its subfolders.
    QStringList expected{native(topOf(root))};
    expected += root.mid(topOf(root).size()).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    const QString openName = expected.last();
    expected += QStringList{"alpha", "Beta"};
    QCOMPARE(texts(folders), expected);
    QCOMPARE(folders->currentItem()->text(), openName);
    QCOMPARE(texts(pickerChild<QListWidget>("File1")), (QStringList{"Notes.txt", "report.doc"}));

    for (const auto &[name, label] : {std::pair{"File1", "Select a file to MIX:"},
                                      std::pair{"Dir1", "Folder"}, std::pair{"Drive1", "Volume"}}) {
        auto *list = pickerChild<QWidget>(name);
        QCOMPARE(list->accessibleName(), QString::fromLatin1(label));
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(list);
        QVERIFY(accessible);
        if (!qobject_cast<QComboBox *>(list))
            QCOMPARE(accessible->text(QAccessible::Name), QString::fromLatin1(label));
    }
}

void TestFrmSelect::browsesFolders()
{
    auto *folders = pickerChild<QListWidget>("Dir1");
    auto *files = pickerChild<QListWidget>("File1");

    doubleClick(folders, itemNamed(folders, QStringLiteral("alpha")));
    QCOMPARE(picker->folderPath(), native(root + QStringLiteral("/alpha")));
    QCOMPARE(texts(files), QStringList{"inner.txt"});
    QCOMPARE(folders->item(folders->count() - 1)->text(), QStringLiteral("deep"));

    // A single click only selects; the open folder stays.
    clickItem(folders, itemNamed(folders, QStringLiteral("deep")));
    QCOMPARE(picker->folderPath(), native(root + QStringLiteral("/alpha")));

    // Enter opens the selected folder and leaves the picker open.
    folders->setFocus();
    QTest::keyClick(folders, Qt::Key_Return);
    QCOMPARE(picker->folderPath(), native(root + QStringLiteral("/alpha/deep")));
    QVERIFY(files->count() == 0);
    QVERIFY(picker->isVisible());
    QCOMPARE(input()->text(), QString());

    // Back up through an ancestor.
    doubleClick(folders, itemNamed(folders, QFileInfo(root).fileName()));
    QCOMPARE(picker->folderPath(), native(root));
    QCOMPARE(texts(files), (QStringList{"Notes.txt", "report.doc"}));
}

void TestFrmSelect::picksFile_data()
{
    QTest::addColumn<QString>("folder"); // opened first, below the tree
    QTest::addColumn<QString>("file");   // empty: none selected
    QTest::addColumn<bool>("byDoubleClick");
    QTest::addColumn<QString>("expected");

    QTest::newRow("select and OK") << ""
                                   << "report.doc" << false << "/report.doc";
    QTest::newRow("double-click") << ""
                                  << "report.doc" << true << "/report.doc";
    QTest::newRow("in a subfolder") << "alpha"
                                    << "inner.txt" << true << "/alpha/inner.txt";
    QTest::newRow("OK with no file") << ""
                                     << "" << false << "/";
}

void TestFrmSelect::picksFile()
{
    QFETCH(QString, folder);
    QFETCH(QString, file);
    QFETCH(bool, byDoubleClick);
    QFETCH(QString, expected);

    auto *folders = pickerChild<QListWidget>("Dir1");
    auto *files = pickerChild<QListWidget>("File1");
    if (!folder.isEmpty())
        doubleClick(folders, itemNamed(folders, folder));
    if (file.isEmpty())
        QTest::mouseClick(pickerChild<QPushButton>("cmdOk"), Qt::LeftButton);
    else if (byDoubleClick)
        doubleClick(files, itemNamed(files, file));
    else {
        clickItem(files, itemNamed(files, file));
        QTest::mouseClick(pickerChild<QPushButton>("cmdOk"), Qt::LeftButton);
    }
    QCOMPARE(input()->text(), native(root + expected));
    if (onDriveLetters)
        QVERIFY2(!input()->text().contains(QLatin1Char('/')), qPrintable(input()->text()));
    QTRY_VERIFY(!picker);
}

void TestFrmSelect::rootGetsOneSeparator()
{
    // A file to choose at the drive's root, where the user may write one.
    std::unique_ptr<QTemporaryFile> atRoot;
    if (onDriveLetters) {
        atRoot = std::make_unique<QTemporaryFile>(topOf(root) + QStringLiteral("vantrel-XXXXXX"));
        if (!atRoot->open())
            atRoot.reset();
    }
    auto *folders = pickerChild<QListWidget>("Dir1");
    doubleClick(folders, folders->item(0));
    const QString top = native(topOf(root));
    QCOMPARE(picker->folderPath(), top);
    QCOMPARE(folders->currentItem()->text(), top);
    auto *files = pickerChild<QListWidget>("File1");
    QString expected = top;
    QListWidgetItem *chosen =
        atRoot ? itemNamed(files, QFileInfo(atRoot->fileName()).fileName()) : files->item(0);
    if (chosen) {
        clickItem(files, chosen);
        expected += chosen->text();
    }
    QTest::keyClick(picker, Qt::Key_Return); // OK is the default button
    QCOMPARE(input()->text(), expected);
    QTRY_VERIFY(!picker);
}

void TestFrmSelect::closesWithoutTouchingInput_data()
{
    QTest::addColumn<bool>("byEscape");
    QTest::newRow("Cancel") << false;
    QTest::newRow("Escape") << true;
}

void TestFrmSelect::closesWithoutTouchingInput()
{
    QFETCH(bool, byEscape);
    input()->setText(QStringLiteral("typed.txt"));
    auto *files = pickerChild<QListWidget>("File1");
    clickItem(files, itemNamed(files, QStringLiteral("report.doc")));
    if (byEscape)
        QTest::keyClick(files, Qt::Key_Escape);
    else
        QTest::mouseClick(pickerChild<QPushButton>("cmdCancel"), Qt::LeftButton);
    QTRY_VERIFY(!picker);
    QCOMPARE(input()->text(), QStringLiteral("typed.txt"));
    QVERIFY(window && window->isVisible());
}

void TestFrmSelect::selectTwiceKeepsOnePicker()
{
    QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("cmdInput")), Qt::LeftButton);
    QCOMPARE(window->picker(), picker.data());
    int shown = 0;
    for (QWidget *top : QApplication::topLevelWidgets())
        shown += qobject_cast<frmSelect *>(top) && top->isVisible() ? 1 : 0;
    QCOMPARE(shown, 1);
}

void TestFrmSelect::unreadableVolumeKeepsLists()
{
    delete picker;
    const VolumesWithAnEmptyDrive volumes;
    picker = new frmSelect(input(), volumes);
    picker->show();
    picker->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(picker));

    auto *drives = pickerChild<QComboBox>("Drive1");
    auto *folders = pickerChild<QListWidget>("Dir1");
    auto *files = pickerChild<QListWidget>("File1");
    const QStringList foldersBefore = texts(folders);
    const QStringList filesBefore = texts(files);
    const int goodDrive = drives->currentIndex();
    const int emptyDrive = drives->findData(volumes.emptyRoot);
    QVERIFY(emptyDrive >= 0);

    BoxAnswerer answerer;
    drives->setFocus();
    // Pick the empty drive from the list with the keyboard.
    while (drives->currentIndex() != emptyDrive)
        QTest::keyClick(drives, drives->currentIndex() < emptyDrive ? Qt::Key_Down : Qt::Key_Up);
    QCOMPARE(answerer.shown.size(), 1);
    QCOMPARE(answerer.shown[0].title, QStringLiteral("OOPS !"));
    QCOMPARE(answerer.shown[0].text, volumes.message);
    QCOMPARE(answerer.shown[0].buttons, QList{QMessageBox::Ok});

    QCOMPARE(drives->currentIndex(), emptyDrive);
    QCOMPARE(texts(folders), foldersBefore);
    QCOMPARE(texts(files), filesBefore);
    QCOMPARE(picker->folderPath(), native(root));

    // The lists still work, and so does going back to a readable volume: a
    // drive opens at its current folder, here the working folder; any other
    // volume at its root.
    doubleClick(folders, itemNamed(folders, QStringLiteral("alpha")));
    QCOMPARE(texts(files), QStringList{"inner.txt"});
    drives->setCurrentIndex(goodDrive);
    QCOMPARE(picker->folderPath(),
             native(onDriveLetters ? root : drives->itemData(goodDrive).toString()));
    QCOMPARE(answerer.shown.size(), 1);
}

void TestFrmSelect::rootFolderComesFirstOnce_data()
{
    QTest::addColumn<QStringList>("mounted");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QString>("rootEntry");

    QTest::newRow("root not a mount point")
        << QStringList{"/dev", "/usr"} << QStringList{"/", "/dev", "/usr"} << "/";
    QTest::newRow("root not a mount point, one mount")
        << QStringList{"/usr"} << QStringList{"/", "/usr"} << "/";
    QTest::newRow("root mounted") << QStringList{"/", "/usr"} << QStringList{"/", "/usr"}
                                  << "/ [disk]";
    QTest::newRow("root mounted after others")
        << QStringList{"/usr", "/"} << QStringList{"/", "/usr"} << "/ [disk]";
    QTest::newRow("root mounted twice")
        << QStringList{"/", "/usr", "/"} << QStringList{"/", "/usr"} << "/ [disk]";
}

void TestFrmSelect::rootFolderComesFirstOnce()
{
    if (onDriveLetters)
        QSKIP("Windows lists drives, with no root folder above them");
    QFETCH(QStringList, mounted);
    QFETCH(QStringList, listed);
    QFETCH(QString, rootEntry);

    delete picker;
    const GivenVolumes volumes(mounted);
    picker = new frmSelect(input(), volumes);
    picker->show();
    picker->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(picker));

    auto *drives = pickerChild<QComboBox>("Drive1");
    // The working folder's volume joins the list when it is not there.
    const QString working = volumeRootOf(root);
    if (!listed.contains(working))
        listed.append(working);
    QStringList shown;
    for (int i = 0; i < drives->count(); ++i)
        shown.append(drives->itemData(i).toString());
    QCOMPARE(shown, listed);
    QCOMPARE(drives->itemText(0), rootEntry);
    QCOMPARE(picker->folderPath(), native(root));

    // The root entry opens the root folder, coming back from another volume.
    const BoxAnswerer answerer;
    drives->setFocus();
    while (drives->currentIndex() < drives->count() - 1)
        QTest::keyClick(drives, Qt::Key_Down);
    while (drives->currentIndex() > 0)
        QTest::keyClick(drives, Qt::Key_Up);
    QCOMPARE(picker->folderPath(), QDir::rootPath());
    auto *folders = pickerChild<QListWidget>("Dir1");
    QCOMPARE(folders->item(0)->text(), QDir::rootPath());
    QCOMPARE(folders->currentItem(), folders->item(0));
    QCOMPARE(answerer.titles(), QStringList());
    delete picker;
}

void TestFrmSelect::reopenPicker()
{
    delete picker;
    picker = new frmSelect(input());
    picker->show();
    picker->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(picker));
}

void TestFrmSelect::opensInDriveCsCurrentFolder_data()
{
    QTest::addColumn<bool>("keptForC"); // the test folder, as drive C's current folder

    QTest::newRow("working folder on another drive, C's folder kept") << true;
    QTest::newRow("working folder on another drive, none kept for C") << false;
}

void TestFrmSelect::opensInDriveCsCurrentFolder()
{
    QFETCH(bool, keptForC);
#ifndef Q_OS_WIN
    Q_UNUSED(keptForC);
    QSKIP("only Windows has drive letters, each with a current folder");
#else
    // Under Wine the test program lies on drive Z.
    const QString elsewhere = QCoreApplication::applicationDirPath();
    if (topOf(elsewhere).compare(QStringLiteral("C:/"), Qt::CaseInsensitive) == 0)
        QSKIP("the test program lies on drive C: no other drive to work in");
    const KeptForDriveC kept(keptForC ? native(root) : QString());
    QVERIFY(QDir::setCurrent(elsewhere));
    reopenPicker();

    auto *drives = pickerChild<QComboBox>("Drive1");
    QCOMPARE(drives->currentData().toString(), QStringLiteral("C:/"));
    QVERIFY2(drives->currentText().startsWith(QStringLiteral("c:")),
             qPrintable(drives->currentText()));
    QCOMPARE(picker->folderPath(), keptForC ? native(root) : QStringLiteral("C:\\"));
    QCOMPARE(pickerChild<QListWidget>("Dir1")->item(0)->text(), QStringLiteral("C:\\"));
    if (keptForC)
        QCOMPARE(texts(pickerChild<QListWidget>("File1")),
                 (QStringList{"Notes.txt", "report.doc"}));
#endif
}

void TestFrmSelect::listsTheSystemsDrives()
{
    if (!onDriveLetters)
        QSKIP("only Windows has drive letters");
    QStringList expected;
    for (const QFileInfo &drive : QDir::drives())
        expected.append(drive.absolutePath());
    auto *drives = pickerChild<QComboBox>("Drive1");
    QStringList listed;
    for (int i = 0; i < drives->count(); ++i) {
        listed.append(drives->itemData(i).toString());
        // "c:", or "c: [label]" where the volume has one.
        const QString entry = drives->itemText(i);
        const QString letter = listed.last().left(2).toLower();
        const bool labelled =
            entry.startsWith(letter + QStringLiteral(" [")) && entry.endsWith(QLatin1Char(']'));
        QVERIFY2(entry == letter || labelled, qPrintable(entry));
    }
    QCOMPARE(listed, expected);
    QVERIFY(listed.contains(QStringLiteral("C:/")));
    // Wine's drive for the Unix root.
    if (qEnvironmentVariableIsSet("WINEPREFIX"))
        QVERIFY(listed.contains(QStringLiteral("Z:/")));
}

void TestFrmSelect::substitutedDriveWithoutFolder()
{
#ifndef Q_OS_WIN
    QSKIP("only Windows substitutes drive letters");
#else
    // Listed as a drive like any other, it cannot be read, as a drive with
    // no medium cannot.
    const QString letter = freeDriveAfter(QStringLiteral("C:/")).left(2);
    QVERIFY(!letter.isEmpty());
    const SubstitutedDrive substituted(letter, root + QStringLiteral("/gone"));
    QVERIFY(substituted.made);
    reopenPicker();

    auto *drives = pickerChild<QComboBox>("Drive1");
    auto *folders = pickerChild<QListWidget>("Dir1");
    auto *files = pickerChild<QListWidget>("File1");
    const int index = drives->findData(letter + QLatin1Char('/'));
    QVERIFY(index > 0);
    // In the order of the letters.
    QVERIFY(drives->itemData(index - 1).toString() < letter);
    if (index + 1 < drives->count())
        QVERIFY(drives->itemData(index + 1).toString() > letter);
    const QStringList foldersBefore = texts(folders);
    const QStringList filesBefore = texts(files);

    BoxAnswerer answerer;
    // Chosen from the open list.
    drives->setCurrentIndex(index);
    QCOMPARE(answerer.shown.size(), 1);
    QCOMPARE(answerer.shown[0].title, QStringLiteral("OOPS !"));
    QCOMPARE(answerer.shown[0].text,
             QStringLiteral("CANNOT ACCESS ") + drives->itemText(index).toUpper());
    QVERIFY(answerer.shown[0].text.startsWith(QStringLiteral("CANNOT ACCESS ") + letter));
    QCOMPARE(answerer.shown[0].buttons, QList{QMessageBox::Ok});
    QCOMPARE(drives->currentIndex(), index);
    QCOMPARE(texts(folders), foldersBefore);
    QCOMPARE(texts(files), filesBefore);
    QCOMPARE(picker->folderPath(), native(root));
#endif
}

QTEST_MAIN(TestFrmSelect)
#include "tst_frmselect.moc"
