#include "systemreason.h"

#include <QCoreApplication>

#include <windows.h>

namespace vantrel
{

static_assert(sizeof(SystemError) == sizeof(DWORD));

// Not qt_error_string: it keeps the full stop, and asks without
// FORMAT_MESSAGE_IGNORE_INSERTS, which a text with places for inserts ("%1")
// needs.
QString systemReason(SystemError code)
{
    if (code == NO_ERROR)
        return {};
    wchar_t *text = nullptr;
    const DWORD length = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<wchar_t *>(&text), 0, nullptr);
    QString reason = length != 0 ? QString::fromWCharArray(text, length).simplified() : QString();
    ::LocalFree(text);
    while (reason.endsWith(u'.'))
        reason.chop(1);
    return reason.isEmpty() ? QCoreApplication::translate("DiskFiles", "System error %1").arg(code)
                            : reason;
}

QString lastSystemReason()
{
    return systemReason(::GetLastError());
}

} // namespace vantrel
