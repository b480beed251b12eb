#include "support/host.h"

#include <ryx/platform/runtime/kernel_handle.h>
#include <ryx/platform/runtime/win32.h>

#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <cwchar>

namespace ryx::test {
namespace {

/// Wine's kernel32 gives a Unix path for a Windows one, in memory of the process heap.
using TUnixFileName = char*(CDECL*)(const WCHAR* path);

TUnixFileName UnixFileName() {
    const HMODULE kernel = GetModuleHandleA("kernel32.dll");
    return kernel ? reinterpret_cast<TUnixFileName>(
                        reinterpret_cast<void*>(GetProcAddress(kernel, "wine_get_unix_file_name")))
                  : nullptr;
}

/// One argument of a command line, as programs take it apart again.
std::string Quoted(const std::string& argument) {
    if (!argument.empty() && argument.find_first_of(" \t\n\v\"") == std::string::npos) return argument;
    std::string quoted = "\"";
    std::size_t slashes = 0;
    for (const char c : argument) {
        if (c == '\\') {
            ++slashes;
            continue;
        }
        quoted.append(c == '"' ? slashes * 2 + 1 : slashes, '\\');
        slashes = 0;
        quoted += c;
    }
    quoted.append(slashes * 2, '\\');
    return quoted += '"';
}

/// Runs a command line with the standard output going to `output`, and gives its exit status.
DWORD Run(std::string commandLine, HANDLE output) {
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = output;
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION process{};
    if (!CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, TRUE, CREATE_NO_WINDOW, nullptr, nullptr,
                        &startup, &process)) {
        ADD_FAILURE() << "cannot run " << commandLine << ": error " << GetLastError();
        return 1;
    }
    const TKernelHandle thread(process.hThread);
    const TKernelHandle running(process.hProcess);
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 1;
    GetExitCodeProcess(process.hProcess, &status);
    return status;
}

/// How many milliseconds a program of the host may take.
constexpr DWORD kHostTimeout = 20000;

/// Whether the program runs under Wine, where `RunOnHost` starts programs of the host.
bool UnderWine() {
    return UnixFileName() != nullptr;
}

}  // namespace

std::string HostPath(const std::string& path) {
    const TUnixFileName unixFileName = UnixFileName();
    if (!unixFileName) return path;
    std::wstring wide(static_cast<std::size_t>(MultiByteToWideChar(CP_ACP, 0, path.c_str(), -1, nullptr, 0)), L'\0');
    MultiByteToWideChar(CP_ACP, 0, path.c_str(), -1, wide.data(), static_cast<int>(wide.size()));
    char* host = unixFileName(wide.c_str());
    if (!host) return path;
    std::string result = host;
    HeapFree(GetProcessHeap(), 0, host);
    return result;
}

std::string RunOnHost(const std::string& program, const std::vector<std::string>& arguments) {
    const TTempFolder folder;
    const std::string output = folder.Path("output.txt");
    std::string commandLine;
    if (UnderWine()) {
        // Wine's start program runs a program of the host, but does not wait for one: a shell there writes the
        // output and then, as the last step, the exit status into files that both sides see.
        const std::string status = folder.Path("status.txt");
        commandLine = "start.exe /unix /bin/sh -c " +
                      Quoted(R"("$@" > "$0.out"; echo $? > "$0.new"; mv "$0.new" "$0")") + ' ' +
                      Quoted(HostPath(status)) + ' ' + Quoted(program);
        for (const std::string& argument : arguments) commandLine += ' ' + Quoted(argument);
        if (Run(commandLine, GetStdHandle(STD_OUTPUT_HANDLE)) != 0) {
            ADD_FAILURE() << "cannot start " << program;
            return {};
        }
        const DWORD start = GetTickCount();
        while (GetFileAttributesA(status.c_str()) == INVALID_FILE_ATTRIBUTES) {
            if (GetTickCount() - start > kHostTimeout) {
                ADD_FAILURE() << program << " did not end";
                return {};
            }
            Sleep(5);
        }
        if (folder.Read("status.txt") != "0\n") ADD_FAILURE() << program << " failed";
        return folder.Read("status.txt.out");
    }
    commandLine = Quoted(program);
    for (const std::string& argument : arguments) commandLine += ' ' + Quoted(argument);
    SECURITY_ATTRIBUTES inherit{
        .nLength = sizeof(SECURITY_ATTRIBUTES), .lpSecurityDescriptor = nullptr, .bInheritHandle = TRUE};
    DWORD status = 1;
    {
        const TKernelHandle file = AdoptKernelHandle(
            CreateFileA(output.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit, CREATE_ALWAYS, 0, nullptr));
        status = Run(commandLine, file.get());
    }
    if (status != 0) {
        ADD_FAILURE() << program << " failed";
        return {};
    }
    return folder.Read("output.txt");
}

}  // namespace ryx::test
