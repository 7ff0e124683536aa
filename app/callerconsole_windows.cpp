// A window program has no console of its own, and the system hands it the
// caller's standard output and error only when the caller redirected them.
#include "callerconsole.h"

#include <QByteArray>

#include <string>

#include <windows.h>

namespace vantrel
{

namespace
{

// The console of the command prompt that started the program; none when
// it was started from Explorer or a shortcut.
HANDLE openCallersConsole()
{
    // Fails, harmlessly, when already attached or when the caller has none.
    ::AttachConsole(ATTACH_PARENT_PROCESS);
    // Read access too, or the console's mode cannot be asked.
    return ::CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE,
                         FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
}

} // namespace

void printForCaller(const QString &text, CallerStream stream)
{
    HANDLE handle =
        ::GetStdHandle(stream == CallerStream::Output ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
    HANDLE opened = INVALID_HANDLE_VALUE;
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE) {
        opened = openCallersConsole();
        if (opened == INVALID_HANDLE_VALUE)
            return;
        handle = opened;
    }
    DWORD mode = 0;
    DWORD written = 0;
    if (::GetConsoleMode(handle, &mode)) {
        // A console shows every character given in UTF-16, whatever its
        // code page.
        const std::wstring wide = text.toStdWString();
        ::WriteConsoleW(handle, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr);
    } else {
        // A pipe or a file gets UTF-8, with the same line ends as elsewhere.
        const QByteArray bytes = text.toUtf8();
        ::WriteFile(handle, bytes.constData(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    }
    if (opened != INVALID_HANDLE_VALUE)
        ::CloseHandle(opened);
}

} // namespace vantrel
