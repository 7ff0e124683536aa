// Stands in for a command prompt on Windows: starts a program in a console
// of its own, as a prompt starts a window program, with no standard handles
// but an output redirected to a file when one is named, and prints what the
// console then shows. A prompt cannot be driven from a test; its console and
// the missing handles are what the program meets all the same.
//
// Usage: promptconsole OUTPUT-FILE|- PROGRAM [ARGUMENT...]
// Prints "status N" and the console's lines, each without its trailing
// blanks; ends with 77 when no console can be had (Wine's needs a display).
#include <string>

#include <windows.h>

namespace
{

HANDLE report = INVALID_HANDLE_VALUE; // where this program prints

void print(const std::wstring &text)
{
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                           nullptr, 0, nullptr, nullptr);
    std::string bytes(size, '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(),
                          size, nullptr, nullptr);
    DWORD written = 0;
    ::WriteFile(report, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
}

std::wstring quoted(const wchar_t *argument)
{
    return L"\"" + std::wstring(argument) + L"\"";
}

// Its exit status, or -1 when it could not start or did not end by itself.
int runWithoutHandles(int argc, wchar_t *argv[])
{
    std::wstring commandLine = quoted(argv[2]);
    for (int i = 3; i < argc; ++i)
        commandLine += L" " + quoted(argv[i]);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    HANDLE output = INVALID_HANDLE_VALUE;
    if (std::wstring(argv[1]) != L"-") {
        SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
        output = ::CreateFileW(argv[1], GENERIC_WRITE, FILE_SHARE_READ, &inherited, CREATE_ALWAYS,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
        if (output == INVALID_HANDLE_VALUE)
            return -1;
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdOutput = output;
    }
    // None of this program's own handles either, which Wine would hand on.
    for (DWORD which : {STD_INPUT_HANDLE, STD_OUTPUT_HANDLE, STD_ERROR_HANDLE})
        ::SetStdHandle(which, nullptr);
    // A window program gets no console from the prompt that starts it;
    // Wine would give it this one unless told.
    PROCESS_INFORMATION started{};
    const BOOL made = ::CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr,
                                       output != INVALID_HANDLE_VALUE, DETACHED_PROCESS, nullptr,
                                       nullptr, &startup, &started);
    if (output != INVALID_HANDLE_VALUE)
        ::CloseHandle(output);
    if (!made)
        return -1;
    DWORD status = 0;
    const bool ended = ::WaitForSingleObject(started.hProcess, 20000) == WAIT_OBJECT_0 &&
                       ::GetExitCodeProcess(started.hProcess, &status);
    if (!ended)
        ::TerminateProcess(started.hProcess, 1);
    ::CloseHandle(started.hThread);
    ::CloseHandle(started.hProcess);
    return ended ? static_cast<int>(status) : -1;
}

std::wstring screenText(HANDLE screen)
{
    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (!::GetConsoleScreenBufferInfo(screen, &info))
        return {};
    std::wstring text;
    std::wstring blankLines;
    std::wstring line(info.dwSize.X, L' ');
    for (SHORT row = 0; row < info.dwSize.Y; ++row) {
        DWORD read = 0;
        ::ReadConsoleOutputCharacterW(screen, line.data(), info.dwSize.X, COORD{0, row}, &read);
        std::wstring shown = line.substr(0, read);
        shown.erase(shown.find_last_not_of(L' ') + 1);
        // Blank lines count only before a line with text.
        if (shown.empty()) {
            blankLines += L"\n";
            continue;
        }
        text += blankLines + shown + L"\n";
        blankLines.clear();
    }
    return text;
}

} // namespace

int wmain(int argc, wchar_t *argv[])
{
    report = ::GetStdHandle(STD_OUTPUT_HANDLE);
    if (argc < 3) {
        print(L"usage: promptconsole OUTPUT-FILE|- PROGRAM [ARGUMENT...]\n");
        return 2;
    }
    ::FreeConsole();
    HANDLE screen = INVALID_HANDLE_VALUE;
    if (::AllocConsole())
        screen =
            ::CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE,
                          FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (screen == INVALID_HANDLE_VALUE || !::GetConsoleScreenBufferInfo(screen, &info) ||
        info.dwSize.X == 0) {
        print(L"no console\n");
        return 77;
    }
    const int status = runWithoutHandles(argc, argv);
    print(L"status " + std::to_wstring(status) + L"\n" + screenText(screen));
    return 0;
}
