// The file picker on a temporary folder tree: opening at the working
// folder, browsing, picking by OK and by double-click, the separators of
// the chosen path, Cancel and Escape, a volume that cannot be read, and the
// root folder listed where "/" is not a mount point.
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

using namespace vantrel;
using namespace vantrel::testing;

namespace
{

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
    static inline const QString emptyRoot = QStringLiteral("/media/cdrom");

    QList<Volume> volumes() const override
    {
        QList<Volume> all = VolumeAccess::volumes();
        // Next to the working folder's volume, so that one key reaches it
        // without opening another volume on the way. The picker puts the
        // root first even where it is not mounted.
        const QString working = volumeRootOf(QDir::currentPath());
        qsizetype at = working == QDir::rootPath() ? 0 : all.size();
        for (qsizetype i = 0; i < all.size(); ++i)
            if (all[i].rootPath == working)
                at = i + 1;
        all.insert(at, {emptyRoot, emptyRoot + QStringLiteral(" [Disc]")});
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
            mounted.append({root, root + QStringLiteral(" [disk]")});
    }
    QList<Volume> volumes() const override { return mounted; }

private:
    QList<Volume> mounted;
};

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

private:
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
    startedIn = QDir::currentPath();
    QVERIFY(QDir::setCurrent(root));

    window = new frmMain;
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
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
    delete picker;
    delete window;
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
    QCOMPARE(drives->itemData(0).toString(), QDir::rootPath());
    QCOMPARE(drives->findData(QDir::rootPath(), Qt::UserRole, Qt::MatchExactly), 0);
    for (int i = 1; i < drives->count(); ++i)
        QVERIFY(drives->itemData(i).toString() != QDir::rootPath());
    QCOMPARE(drives->currentData().toString(), volumeRootOf(root));

    auto *folders = pickerChild<QListWidget>("Dir1");
    QCOMPARE(picker->folderPath(), root);
    // The open folder's ancestors from the root down, then its subfolders.
    QStringList expected{QStringLiteral("/")};
    expected += root.split(QLatin1Char('/'), Qt::SkipEmptyParts);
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
    QCOMPARE(picker->folderPath(), root + QStringLiteral("/alpha"));
    QCOMPARE(texts(files), QStringList{"inner.txt"});
    QCOMPARE(folders->item(folders->count() - 1)->text(), QStringLiteral("deep"));

    // A single click only selects; the open folder stays.
    clickItem(folders, itemNamed(folders, QStringLiteral("deep")));
    QCOMPARE(picker->folderPath(), root + QStringLiteral("/alpha"));

    // Enter opens the selected folder and leaves the picker open.
    folders->setFocus();
    QTest::keyClick(folders, Qt::Key_Return);
    QCOMPARE(picker->folderPath(), root + QStringLiteral("/alpha/deep"));
    QVERIFY(files->count() == 0);
    QVERIFY(picker->isVisible());
    QCOMPARE(input()->text(), QString());

    // Back up through an ancestor.
    doubleClick(folders, itemNamed(folders, QFileInfo(root).fileName()));
    QCOMPARE(picker->folderPath(), root);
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
    QCOMPARE(input()->text(), root + expected);
    QTRY_VERIFY(!picker);
}

void TestFrmSelect::rootGetsOneSeparator()
{
    auto *folders = pickerChild<QListWidget>("Dir1");
    doubleClick(folders, folders->item(0));
    QCOMPARE(picker->folderPath(), QStringLiteral("/"));
    QCOMPARE(folders->currentItem()->text(), QStringLiteral("/"));
    auto *files = pickerChild<QListWidget>("File1");
    QString expected = QStringLiteral("/");
    if (files->count() > 0) {
        clickItem(files, files->item(0));
        expected += files->item(0)->text();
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
    const int emptyDrive = drives->findData(VolumesWithAnEmptyDrive::emptyRoot);
    QVERIFY(emptyDrive >= 0);

    BoxAnswerer answerer;
    drives->setFocus();
    // Pick the empty drive from the list with the keyboard.
    while (drives->currentIndex() != emptyDrive)
        QTest::keyClick(drives, drives->currentIndex() < emptyDrive ? Qt::Key_Down : Qt::Key_Up);
    QCOMPARE(answerer.shown.size(), 1);
    QCOMPARE(answerer.shown[0].title, QStringLiteral("OOPS !"));
    QCOMPARE(answerer.shown[0].text, QStringLiteral("CANNOT ACCESS /MEDIA/CDROM [DISC]"));
    QCOMPARE(answerer.shown[0].buttons, QList{QMessageBox::Ok});

    QCOMPARE(drives->currentIndex(), emptyDrive);
    QCOMPARE(texts(folders), foldersBefore);
    QCOMPARE(texts(files), filesBefore);
    QCOMPARE(picker->folderPath(), root);

    // The lists still work, and so does going back to a readable volume.
    doubleClick(folders, itemNamed(folders, QStringLiteral("alpha")));
    QCOMPARE(texts(files), QStringList{"inner.txt"});
    drives->setCurrentIndex(goodDrive);
    QCOMPARE(picker->folderPath(), drives->itemData(goodDrive).toString());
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
    QCOMPARE(picker->folderPath(), root);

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

QTEST_MAIN(TestFrmSelect)
#include "tst_frmselect.moc"
