// What a probe of the window program shares: the program starts as users
// start it, through its own start function; once its main window is first
// shown, the probe's report of it goes, one line each, in UTF-8, to the file
// an environment variable names, and the program ends.
#pragma once

#include "windows/frmmain.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QMetaObject>
#include <QStringList>
#include <QTextStream>

#include <utility>

namespace vantrel::testing
{

using WindowReport = QStringList (*)(frmMain &window);

class FirstShowProbe : public QObject
{
public:
    FirstShowProbe(QString reportFile, WindowReport report)
        : reportFile(std::move(reportFile)), report(report)
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *window = qobject_cast<frmMain *>(watched);
        if (!window || event->type() != QEvent::Show || shown)
            return false;
        shown = true;
        // After the show, which may still move the focus.
        QMetaObject::invokeMethod(
            window,
            [this, window] {
                write(report(*window));
                QCoreApplication::exit(0);
            },
            Qt::QueuedConnection);
        return false;
    }

private:
    void write(const QStringList &lines) const
    {
        QFile file(reportFile);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            qCritical("probe: %s: %s", qPrintable(reportFile), qPrintable(file.errorString()));
            return;
        }
        QTextStream out(&file);
        out.setEncoding(QStringConverter::Utf8);
        for (const QString &line : lines)
            out << line << '\n';
    }

    const QString reportFile;
    const WindowReport report;
    bool shown = false;
};

// For the probe's start-up function: reports to the file variable names.
inline void installFirstShowProbe(const char *variable, WindowReport report)
{
    const QString reportFile = qEnvironmentVariable(variable);
    if (reportFile.isEmpty())
        qFatal("probe: %s names no file", variable);
    QCoreApplication::instance()->installEventFilter(
        new FirstShowProbe(reportFile, report)); // lives as long as the process
}

} // namespace vantrel::testing
