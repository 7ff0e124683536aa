// Runs the real vantrel-cli as a process on files in a temporary folder.
#pragma once

#include "enginefixture.h"

#include <QProcess>
#include <QSet>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace vantrel::testing
{

inline const QString cliProgram = QStringLiteral(VANTREL_CLI);

struct CliResult {
    QProcess::ExitStatus exitStatus = QProcess::CrashExit;
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Starts the program in a session of its own, so it has no controlling
// terminal even when the tests run in one; on Windows, with no console.
inline void withoutTerminal(QProcess &process)
{
#ifdef Q_OS_WIN
    process.setCreateProcessArgumentsModifier([](QProcess::CreateProcessArguments *arguments) {
        arguments->flags = (arguments->flags & ~DWORD(CREATE_NO_WINDOW)) | DETACHED_PROCESS;
    });
#else
    process.setChildProcessModifier([] { ::setsid(); });
#endif
}

// A folder of files for the program, with a password file only its owner
// may read.
class CliFixture
{
public:
    QTemporaryDir dir;
    QString passwordFile;
    // Set in the program's environment over the test's own.
    QProcessEnvironment environmentChanges;

    explicit CliFixture(const QByteArray &passwordLine = QByteArrayLiteral("Secret pass\n"))
    {
        passwordFile = dir.filePath(QStringLiteral("password"));
        QFile file(passwordFile);
        if (!file.open(QIODevice::WriteOnly) || file.write(passwordLine) != passwordLine.size())
            qFatal("cannot write the password file");
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }

    QString path(const QString &name) const { return dir.filePath(name); }

    QString write(const QString &name, const QByteArray &bytes) const
    {
        return writeFixtureFile(path(name), bytes);
    }
    QByteArray read(const QString &name) const { return readFixtureFile(path(name)); }

    // The files of the folder, the password file left out.
    QStringList names() const
    {
        QStringList found =
            QDir(dir.path())
                .entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                           QDir::Name);
        found.removeAll(QStringLiteral("password"));
        return found;
    }

    // Runs the program in the folder, without a terminal.
    CliResult run(const QStringList &arguments, const QByteArray &input = {}) const
    {
        QProcess process;
        process.setProgram(cliProgram);
        process.setArguments(arguments);
        process.setWorkingDirectory(dir.path());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QString::fromLatin1(name));
        for (const QString &name : environmentChanges.keys())
            environment.insert(name, environmentChanges.value(name));
        process.setProcessEnvironment(environment);
        withoutTerminal(process);
        process.start();
        CliResult result;
        if (!process.waitForStarted())
            return result;
        process.write(input);
        process.closeWriteChannel();
        if (!process.waitForFinished(120000))
            process.kill();
        process.waitForFinished();
        result.exitStatus = process.exitStatus();
        result.exitCode = process.exitCode();
        result.out = process.readAllStandardOutput();
        result.err = process.readAllStandardError();
        return result;
    }
};

} // namespace vantrel::testing
