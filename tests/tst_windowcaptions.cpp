// The captions of the real windows as the program shows them on the
// system's own platform, in the faces it really gets there (under Wine,
// whatever faces the prefix has): every caption fits its control, and every
// access key shows its underline where the system underlines access keys.
// Measured by the probe the program's own start is built with, in English
// and in German.
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class tst_windowcaptions : public QObject
{
    Q_OBJECT

private slots:
    void captionsShowWhole_data();
    void captionsShowWhole();
};

void tst_windowcaptions::captionsShowWhole_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("exitCaption"); // tells the language shown

    QTest::newRow("English") << QStringLiteral("C.UTF-8") << QStringLiteral("E&Xit");
    QTest::newRow("German") << QStringLiteral("de_DE.UTF-8") << QStringLiteral("&Beenden");
    QTest::newRow("Spanish") << QStringLiteral("es_ES.UTF-8") << QStringLiteral("&Salir");
    QTest::newRow("French") << QStringLiteral("fr_FR.UTF-8") << QStringLiteral("&Quitter");
    QTest::newRow("Italian") << QStringLiteral("it_IT.UTF-8") << QStringLiteral("&Esci");
    QTest::newRow("Brazilian Portuguese")
        << QStringLiteral("pt_BR.UTF-8") << QStringLiteral("&Sair");
}

void tst_windowcaptions::captionsShowWhole()
{
    QFETCH(QString, lang);
    QFETCH(QString, exitCaption);

    const QTemporaryDir folder;
    const QString reportFile = folder.filePath(QStringLiteral("captions.txt"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The system's platform, not the offscreen one, and the desktop's language.
    for (const char *name : {"QT_QPA_PLATFORM", "LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("LANG"), lang);
    environment.insert(QStringLiteral("VANTREL_CAPTIONPROBE_REPORT"), reportFile);
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(VANTREL_CAPTIONPROBE), QStringList());
    QVERIFY2(program.waitForFinished(60000), "the windows did not open");
    const QString err = QString::fromLocal8Bit(program.readAllStandardError());
    QVERIFY2(program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0,
             qPrintable(err));

    QFile report(reportFile);
    QVERIFY2(report.open(QIODevice::ReadOnly), qPrintable(err));
    QStringList lines = QString::fromUtf8(report.readAll()).split(u'\n', Qt::SkipEmptyParts);
    QVERIFY2(lines.size() >= 3 && lines[0].startsWith(QLatin1String("face=")),
             qPrintable(lines.join(u'\n')));
    const QString face = lines.takeFirst();
    const QString keys = lines.takeFirst();
    qInfo("%s, %s", qPrintable(face), qPrintable(keys));
    QCOMPARE(lines.takeFirst(), QStringLiteral("cmdExit=") + exitCaption);
    QVERIFY2(lines.isEmpty(), qPrintable(QStringLiteral("in %1:\n").arg(face) + lines.join(u'\n')));
}

QTEST_GUILESS_MAIN(tst_windowcaptions)
#include "tst_windowcaptions.moc"
