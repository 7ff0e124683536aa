// The window on a German desktop: the user's locale, as ctest sets it
// (LANG=de_DE.UTF-8, which QLocale reads itself, generated or not), chooses
// the German translation and Qt's own, so a question comes in German with
// Qt's German Yes and No, and the engine's messages come in German too.
#include "frmfixture.h"

#include "host/translations.h"
#include "windows/frmmain.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace vantrel;
using namespace vantrel::testing;

class tst_germandesktop : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void highOptionAsksInGerman();
    void runMessageInGerman();

private:
    QPointer<frmMain> window;
};

void tst_germandesktop::initTestCase()
{
    QCOMPARE(installTranslations({QStringLiteral(VANTREL_TRANSLATIONS_DIR)}), QStringLiteral("de"));
}

void tst_germandesktop::init()
{
    QVERIFY(openMainWindow(window, false));
}

void tst_germandesktop::cleanup()
{
    closeWindows(window);
}

void tst_germandesktop::highOptionAsksInGerman()
{
    BoxAnswerer answerer({QMessageBox::No});
    QStringList buttonTexts;
    answerer.whileShown = [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        for (QMessageBox::StandardButton each : {QMessageBox::Yes, QMessageBox::No})
            buttonTexts.append(box->button(each)->text().remove(u'&'));
    };
    clickIndicator(window->findChild<QRadioButton *>(QStringLiteral("optHigh")));

    QCOMPARE(answerer.shown.size(), 1);
    const ShownBox &box = answerer.shown.first();
    QCOMPARE(box.title, QStringLiteral("BESTÄTIGEN"));
    QCOMPARE(box.text, QStringLiteral("Diese Option führt einen Flush der Originaldatei aus & "
                                      "löscht sie.\nWollen Sie das wirklich ?"));
    QCOMPARE(box.buttons, (QList<QMessageBox::StandardButton>{QMessageBox::Yes, QMessageBox::No}));
    QCOMPARE(buttonTexts, (QStringList{QStringLiteral("Ja"), QStringLiteral("Nein")}));
    // No leaves the level where it was.
    QVERIFY(window->findChild<QRadioButton *>(QStringLiteral("optMedium"))->isChecked());
}

void tst_germandesktop::runMessageInGerman()
{
    // A run without a password stops at the password check, in German.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QFile input(folder.filePath(QStringLiteral("report.doc")));
    QVERIFY(input.open(QIODevice::WriteOnly) && input.write("text") == 4);
    input.close();
    window->findChild<QLineEdit *>(QStringLiteral("txtInput"))->setText(input.fileName());
    BoxAnswerer answerer;
    // The run goes on a thread of its own; its end comes as a signal.
    QSignalSpy ended(window.data(), &frmMain::runEnded);
    window->findChild<QPushButton *>(QStringLiteral("cmdMix"))->click();
    QVERIFY(ended.wait(60000));

    QCOMPARE(answerer.titles(), QStringList{QStringLiteral("PASSWORT FEHLT")});
    QCOMPARE(answerer.shown.first().text, QStringLiteral("BITTE EIN PASSWORT EINGEBEN"));
    QCOMPARE(answerer.shown.first().buttons, QList<QMessageBox::StandardButton>{QMessageBox::Ok});
}

QTEST_MAIN(tst_germandesktop)
#include "tst_germandesktop.moc"
