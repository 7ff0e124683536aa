// The program as users start it, through its own start function, with a
// probe that reads the main window once it is shown: the state the command
// line opened it in, which no other process can see. It writes that state to
// the file VANTREL_WINDOWPROBE_REPORT names, one "name=value" line each, and
// ends the program.
#include "app/programstart.h"
#include "windows/frmmain.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QLineEdit>
#include <QTextStream>

#include <utility>

namespace
{

class ShownWindow : public QObject
{
public:
    explicit ShownWindow(QString reportFile) : reportFile(std::move(reportFile)) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *window = qobject_cast<vantrel::frmMain *>(watched);
        if (!window || event->type() != QEvent::Show || reported)
            return false;
        reported = true;
        // After the show, which may still move the focus.
        QMetaObject::invokeMethod(
            window,
            [this, window] {
                report(*window);
                QCoreApplication::exit(0);
            },
            Qt::QueuedConnection);
        return false;
    }

private:
    void report(const vantrel::frmMain &window) const
    {
        QFile file(reportFile);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            qCritical("windowprobe: %s: %s", qPrintable(reportFile),
                      qPrintable(file.errorString()));
            return;
        }
        QTextStream out(&file);
        out.setEncoding(QStringConverter::Utf8);
        const auto button = [&window](const char *name) {
            return window.findChild<QAbstractButton *>(QString::fromLatin1(name));
        };
        out << "txtInput=" << window.findChild<QLineEdit *>(QStringLiteral("txtInput"))->text()
            << '\n';
        out << "optMix=" << button("optMix")->isChecked() << '\n';
        out << "optUnMix=" << button("optUnMix")->isChecked() << '\n';
        out << "cmdMix=" << button("cmdMix")->text() << '\n';
        out << "cmdMix enabled=" << button("cmdMix")->isEnabled() << '\n';
        // By its constant's name, so the test reads no raw mode value.
        const qint16 mode = window.state().mode;
        out << "mode="
            << (mode == vantrel::mixMode     ? QStringLiteral("mixMode")
                : mode == vantrel::unmixMode ? QStringLiteral("unmixMode")
                                             : QString::number(mode))
            << '\n';
        const QWidget *focus = window.focusWidget();
        out << "focus=" << (focus ? focus->objectName() : QString()) << '\n';
    }

    const QString reportFile;
    bool reported = false;
};

void installProbe()
{
    const QString reportFile = qEnvironmentVariable("VANTREL_WINDOWPROBE_REPORT");
    if (reportFile.isEmpty())
        qFatal("windowprobe: VANTREL_WINDOWPROBE_REPORT names no file");
    QCoreApplication::instance()->installEventFilter(
        new ShownWindow(reportFile)); // lives as long as the process
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installProbe)

int main(int argc, char *argv[])
{
    return vantrel::runProgram(argc, argv);
}
