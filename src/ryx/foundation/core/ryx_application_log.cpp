// The log of TRYXApplication.

#include <ryx/foundation/core/ryx_application.h>

#include <ryx/foundation/base/characters.h>
#include <ryx/platform/runtime/date_text.h>
#include <ryx/platform/runtime/environment.h>
#include <ryx/platform/runtime/files.h>
#include <ryx/platform/runtime/format.h>
#include <ryx/platform/runtime/path.h>
#include <ryx/platform/runtime/scope.h>
#include <ryx/platform/ui/application.h>

namespace ryx {
namespace {

using enum TRYXApplicationOption;

constexpr const char* kLogExtension = ".LOG";
constexpr int kLargestIgnoredLimit = 100;
constexpr std::size_t kSeparatorLength = 80;

std::string Separator() {
    return std::string(kSeparatorLength, '*');
}

/// 0 for a file that is missing.
std::int64_t SizeOfFile(const std::string& path) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data)) return 0;
    return std::int64_t{data.nFileSizeHigh} << 32 | data.nFileSizeLow;
}

std::string FreeBackupName(const std::string& logName) {
    for (int number = 0;; ++number) {
        std::string name = ChangeFileExt(logName, ".l" + std::to_string(number));
        if (!FileExists(name)) return name;
    }
}

std::string SenderPrefix(const TObject* sender) {
    if (!sender) return {};
    const auto* component = dynamic_cast<const TComponent*>(sender);
    if (!component || component->Name().empty()) return sender->ClassName() + ": ";
    return sender->ClassName() + " (Name: " + component->Name() + "): ";
}

/// Only the library's own exceptions know where they were raised.
std::string DescribeCurrentException() {
    const auto describe = [](const char* text, const void* address) {
        return Format("%s, Address: %p", text, address);
    };
    try {
        throw;
    } catch (const Exception& error) {
        return describe(error.what(), error.Address());
    } catch (const std::exception& error) {
        return describe(error.what(), nullptr);
    } catch (...) {
        return describe("Unknown error", nullptr);
    }
}

}  // namespace

void TRYXApplication::SetLogName(const std::string& name) {
    std::string file = RYXEmpty(name) ? ChangeFileExt(ParamStr(0), kLogExtension) : name;
    if (RYXEmpty(ExtractFileExt(file))) file += kLogExtension;
    if (logPrefix_ != TRYXPathPrefix::ppFixed) file = RYXCreatePathPrefix(logPrefix_, true) + ExtractFileName(file);
    logName_ = std::move(file);
}

void TRYXApplication::SetLogPrefix(TRYXPathPrefix prefix) {
    if (SetField(logPrefix_, prefix)) SetLogName(logName_);
}

void TRYXApplication::LogWrite(const std::string& text) {
    if (logOpen_) return;
    if (askingAtLogLimit_ || !IsLogTooLarge()) return WriteToLog(text, false);
    if (CancelsAtLogLimit()) return;

    const bool backedUp = logMaxAction_ == TRYXLogAction::laBackupLog && RenameFile(logName_, FreeBackupName(logName_));
    WriteToLog(text, backedUp || logMaxAction_ == TRYXLogAction::laClearLog);
    // Not sooner: starting the new file would wipe out what the messages' handlers had logged.
    if (backedUp) Application().ProcessMessages();
}

void TRYXApplication::LogException(TObject* sender) {
    if (std::current_exception()) LogWrite(SenderPrefix(sender) + DescribeCurrentException());
}

bool TRYXApplication::IsLogTooLarge() const {
    return logMaxsize_ > kLargestIgnoredLimit && SizeOfFile(logName_) > logMaxsize_;
}

bool TRYXApplication::CancelsAtLogLimit() {
    const TScopedValue asking(askingAtLogLimit_, true);
    bool cancel = false;
    OnMaxLogSize(this, logName_, cancel);
    return cancel;
}

void TRYXApplication::WriteToLog(const std::string& text, bool startAfresh) {
    const bool rewrite = startAfresh || (!logBegun_ && options_.Contains(aoLogAlwaysClear));
    TRYXLogFile file(logName_, rewrite ? TRYXLogFile::TMode::Rewrite : TRYXLogFile::TMode::Append);
    if (!file.IsOpen()) return;
    const TScopedValue open(logOpen_, true);

    if (startAfresh || (!logBegun_ && options_.Contains(aoLogHeader))) WriteLogHeader(file);
    if (text == "#Header") {
        WriteLogHeader(file);
    } else if (text == "#Line") {
        file.WriteLine(Separator());
    } else if (text == "#CR") {
        file.WriteLine();
    } else {
        file.WriteLine(NextLogEntry(text));
    }
    logBegun_ = true;
}

void TRYXApplication::WriteLogHeader(TRYXLogFile& file) {
    const TDateTime now = Now();
    file.WriteLine();
    file.WriteLine("LogFile started: " + DateToStr(now) + " " + TimeToStr(now));
    file.WriteLine("Application    : " + Application().Title());
    file.WriteLine("Path/ExeName   : " + TApplication::ExeName());
    if (!RYXEmpty(version_)) file.WriteLine("Version        : " + version_);
    OnHeaderWrite(this, file);
    file.WriteLine(Separator());
    file.WriteLine();
    file.WriteLine("Entries:");
}

std::string TRYXApplication::NextLogEntry(const std::string& text) {
    ++logEntries_;
    const TDateTime now = Now();
    std::string entry = options_.Contains(aoLogNr) ? Format("%.5d: ", logEntries_) + text : text;
    if (options_.Contains(aoLogTime)) entry += " [" + TimeToStr(now) + "]";
    if (options_.Contains(aoLogDate)) entry += " [" + DateToStr(now) + "]";
    return entry;
}

}  // namespace ryx
