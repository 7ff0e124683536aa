// The system's words for a Windows error code, in the shape the disk layer's
// messages give them: one line, without the closing full stop. Windows words
// its reasons in the user's language (and Wine in its own), so a test asks
// the system rather than spelling them out.
#pragma once

#include <QString>

#include <windows.h>

namespace vantrel::testing
{

inline QString windowsReason(DWORD code)
{
    wchar_t *text = nullptr;
    const DWORD length = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<wchar_t *>(&text), 0, nullptr);
    QString reason = QString::fromWCharArray(text, length).simplified();
    ::LocalFree(text);
    while (reason.endsWith(u'.'))
        reason.chop(1);
    return reason;
}

} // namespace vantrel::testing
