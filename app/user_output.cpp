/*
 * Delivers command-line text to the user. On Windows it tries, in order, the process's own
 * standard handle, the parent's console, and finally a message box. Elsewhere it simply prints to
 * standard output or error.
 */
#include "app/user_output.h"

#include <QByteArray>
#include <cstddef>
#include <cstdio>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace cet::app {

#ifdef Q_OS_WIN
namespace {

bool writeToConsole(HANDLE console, const QString& text) {
  DWORD written = 0;
  // size() counts UTF-16 code units, which is the unit WriteConsoleW counts in.
  return WriteConsoleW(console, reinterpret_cast<const wchar_t*>(text.utf16()),
                       static_cast<DWORD>(text.size()), &written, nullptr) != 0;
}

}  // namespace

void tellUser(const QString& text, bool isError) {
  const HANDLE handle = GetStdHandle(isError ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
  if (handle != nullptr && handle != INVALID_HANDLE_VALUE &&
      GetFileType(handle) != FILE_TYPE_UNKNOWN) {
    DWORD mode = 0;
    // GetConsoleMode succeeds only on a console. A failed console write falls through to the UTF-8
    // bytes.
    if (GetConsoleMode(handle, &mode) && writeToConsole(handle, text)) return;
    // A pipe or a file gets UTF-8, whatever the ANSI code page.
    const QByteArray bytes = text.toUtf8();
    std::FILE* stream = isError ? stderr : stdout;
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
    std::fflush(stream);
    return;
  }
  if (AttachConsole(ATTACH_PARENT_PROCESS)) {
    // After attaching, the process's standard handles are still unset, so the console is opened by
    // name and released afterwards.
    const HANDLE console = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_WRITE,
                                       nullptr, OPEN_EXISTING, 0, nullptr);
    const bool written = console != INVALID_HANDLE_VALUE && writeToConsole(console, text);
    if (console != INVALID_HANDLE_VALUE) CloseHandle(console);
    FreeConsole();
    if (written) return;
  }
  // Trimmed, so the trailing newline adds no blank line to the box.
  MessageBoxW(nullptr, reinterpret_cast<const wchar_t*>(text.trimmed().utf16()), L"cet-calculator",
              static_cast<UINT>(MB_OK | (isError ? MB_ICONERROR : MB_ICONINFORMATION)));
}
#else
void tellUser(const QString& text, bool isError) {
  std::fputs(qPrintable(text), isError ? stderr : stdout);
}
#endif

}  // namespace cet::app
