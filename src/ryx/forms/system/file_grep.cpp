#include <ryx/forms/system/file_grep.h>

#include <ryx/forms/system/grep_text.h>
#include <ryx/foundation/base/paths.h>
#include <ryx/platform/runtime/date_text.h>
#include <ryx/platform/runtime/kernel_handle.h>
#include <ryx/platform/ui/application.h>

#include <memory>

namespace ryx {

using enum TRYXFileGrepAttribute;
using enum TRYXLookFor;
using enum TRYXReturnValue;

/// Hands the search over to the main thread, and ends when it is done.
class TRYXSearchThread : public TThread {
public:
    explicit TRYXSearchThread(TRYXFileGrep& grep) : grep_(&grep) {}
    ~TRYXSearchThread() override { Stop(); }

protected:
    void Execute() override {
        Synchronize([this] {
            // The component may have gone while the call waited for the main thread.
            if (TRYXFileGrep* grep = grep_) grep->StartGrep();
        });
    }

private:
    TWeakPtr<TRYXFileGrep> grep_;
};

namespace {

constexpr std::size_t kReadPiece = 64 * 1024;
constexpr std::size_t kMaxDateText = 256;
constexpr int kBoundCount = 6;

/// The local time of a file time, or of a date, for comparing.
FILETIME LocalFileTime(const FILETIME& universal) {
    FILETIME local{};
    FileTimeToLocalFileTime(&universal, &local);
    return local;
}

/// A date before 1601 comes out as the first moment that a file time can name.
FILETIME FileTimeOf(TDateTime value) {
    const TDateParts date = DecodeDate(value);
    const TTimeParts time = DecodeTime(value);
    SYSTEMTIME system{};
    system.wYear = static_cast<WORD>(date.Year);
    system.wMonth = static_cast<WORD>(date.Month);
    system.wDay = static_cast<WORD>(date.Day);
    system.wHour = static_cast<WORD>(time.Hour);
    system.wMinute = static_cast<WORD>(time.Minute);
    system.wSecond = static_cast<WORD>(time.Second);
    system.wMilliseconds = static_cast<WORD>(time.Millisecond);
    FILETIME result{};
    if (!SystemTimeToFileTime(&system, &result)) result = {};
    return result;
}

/// Whether the file holds the text. Raises `EInOutError` when it cannot be read.
bool Contains(const std::string& path, TRYXContentSearch& search, const auto& toStop) {
    TKernelHandle file = AdoptKernelHandle(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                                       nullptr, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    if (!file) throw EInOutError("Cannot open " + path + " to read it");
    auto buffer = std::make_unique_for_overwrite<char[]>(kReadPiece);
    while (!toStop()) {
        DWORD read = 0;
        if (!ReadFile(file.get(), buffer.get(), kReadPiece, &read, nullptr)) {
            throw EInOutError("Cannot read " + path);
        }
        if (read == 0) return false;
        if (search.Feed({buffer.get(), read})) return true;
    }
    return false;
}

}  // namespace

struct TRYXFileGrep::TSearch {
    std::vector<std::string> masks;
    std::int64_t minSize = 0;
    std::int64_t maxSize = 0;
    std::array<std::optional<FILETIME>, kBoundCount> bounds;
    std::string content;
    unsigned attributeMask = faAnyFile;
    bool recurse = true;
};

void TRYXFileGrep::Describe(TClassBuilder<TRYXFileGrep>& grep) {
    using T = TRYXFileGrep;
    grep.Property("FileMasks", &T::FileMasks, &T::SetFileMasks);
    grep.Property("Dirs", &T::Dirs, &T::SetDirs);
    grep.Property("Attributes", &T::Attributes, &T::SetAttributes).Default(TRYXFileGrepAttributes{fmAnyfile});
    grep.Property("RecurseSubDirs", &T::RecurseSubDirs, &T::SetRecurseSubDirs).Default(true);
    grep.Property("MinSize", &T::MinSize, &T::SetMinSize).Default(0);
    grep.Property("MaxSize", &T::MaxSize, &T::SetMaxSize).Default(0);
    grep.Property("Content", &T::Content, &T::SetContent);
    grep.Property("LookForDates", &T::LookForDates, &T::SetLookForDates).Default(TRYXLookFors{});
    constexpr const char* kDates[] = {"CreatedAfter",   "CreatedBefore", "AccessedAfter",
                                      "AccessedBefore", "ModifiedAfter", "ModifiedBefore"};
    for (int index = 0; index < kBoundCount; ++index) {
        grep.Property(kDates[index], Indexed(&T::GetDate, index), Indexed(&T::SetDate, index));
    }
    grep.Property("ReturnValues", &T::ReturnValues, &T::SetReturnValues).Default(TRYXReturnValues{rvDir, rvFilename});
    grep.Property("ReturnDelimiter", &T::ReturnDelimiter, &T::SetReturnDelimiter).Default(';');
    grep.Property("OutStringList", &T::OutStringList, &T::SetOutStringList);
    grep.Property("ThreadedSearch", &T::ThreadedSearch, &T::SetThreadedSearch).Default(true);
    grep.Property("ThreadPriority", &T::ThreadPriority, &T::SetThreadPriority).Default(TThreadPriority::tpNormal);
    grep.Event("OnFound", &T::OnFound);
    grep.Event("OnDirChange", &T::OnDirChange);
    grep.Event("OnFileChange", &T::OnFileChange);
    grep.Event("OnFinished", &T::OnFinished);
    grep.Event("OnCancel", &T::OnCancel);
}

TRYXFileGrep::TRYXFileGrep(const TInit& init) : TRYXCustomComponent(init) {}

void TRYXFileGrep::SetOutStringList(TRYXListBox* list) {
    outStringList_ = list;
    if (list) list->FreeNotification(*this);
}

void TRYXFileGrep::SetThreadPriority(TThreadPriority priority) {
    threadPriority_ = priority;
    if (thread_) thread_->SetPriority(priority);
}

void TRYXFileGrep::Notification(TComponent* component, TOperation operation) {
    Inherited::Notification(component, operation);
    if (operation == TOperation::opRemove && component == outStringList_.Get()) outStringList_ = nullptr;
}

void TRYXFileGrep::BeforeDestruction() {
    // A search that runs sees the component being destroyed at its next step, and goes no further.
    Cancel();
    thread_ = nullptr;
    Inherited::BeforeDestruction();
}

unsigned TRYXFileGrep::AttributeMask() const {
    if (attributes_ == TRYXFileGrepAttributes{fmAnyfile}) return faAnyFile;
    unsigned mask = 0;
    if (attributes_.Contains(fmReadOnly)) mask |= faReadOnly;
    if (attributes_.Contains(fmArchive)) mask |= faArchive;
    if (attributes_.Contains(fmSystem)) mask |= faSysFile;
    if (attributes_.Contains(fmHidden)) mask |= faHidden;
    return mask;
}

void TRYXFileGrep::Grep() {
    if (Searching()) return;
    results_.Clear();
    cancelled_ = false;
    if (!threadedSearch_) return StartGrep();
    auto thread = std::make_unique<TRYXSearchThread>(*this);
    thread->SetPriority(threadPriority_);
    thread_ = thread.get();
    thread->Resume();
    TThread::FreeOnTerminate(std::move(thread));
}

void TRYXFileGrep::Cancel() {
    cancelled_ = true;
    if (thread_) thread_->Terminate();
}

void TRYXFileGrep::StartGrep() {
    std::array<std::optional<TDateTime>, kBoundCount> bounds;
    for (int index = 0; index < kBoundCount; ++index) {
        if (lookForDates_.Contains(static_cast<TRYXLookFor>(index))) bounds[index] = dates_[index].DateTime();
    }
    GrepFiles(dirs_, fileMasks_, recurseSubDirs_, minSize_, maxSize_, bounds, AttributeMask(), content_);
}

bool TRYXFileGrep::ToStop() const {
    return IsDestroying() || (thread_ && thread_->Terminated()) || Application().Terminated() || cancelled_;
}

void TRYXFileGrep::GrepFiles(const std::string& dirs, const std::string& masks, bool recurse, std::int64_t minSize,
                             std::int64_t maxSize, const std::array<std::optional<TDateTime>, 6>& bounds,
                             unsigned attributeMask, const std::string& content) {
    // Keeps the memory while the search runs, should a handler free the component.
    const TPin running(this);
    TSearch search;
    search.masks = RYXSplitGrepList(masks);
    search.minSize = minSize;
    search.maxSize = maxSize;
    for (int index = 0; index < kBoundCount; ++index) {
        const bool upper = index % 2 == 1;
        // An upper bound needs a date after the first day.
        if (bounds[index] && (!upper || *bounds[index] > 0)) search.bounds[index] = FileTimeOf(*bounds[index]);
    }
    search.content = content;
    search.attributeMask = attributeMask;
    search.recurse = recurse;

    searching_ = true;
    try {
        for (const std::string& folder : RYXSplitGrepList(dirs)) {
            if (IsDestroying()) return;
            if (ToStop() && thread_) continue;
            if (!SearchDirectory(search, folder)) break;
        }
    } catch (...) {
        thread_ = nullptr;
        cancelled_ = false;
        searching_ = false;
        throw;
    }
    searching_ = false;
    if (IsDestroying()) return;
    Finish();
}

void TRYXFileGrep::Finish() {
    if (thread_) thread_->Terminate();
    thread_ = nullptr;
    const bool cancelled = cancelled_;
    cancelled_ = false;
    Fire(cancelled ? OnCancel : OnFinished, this);
}

bool TRYXFileGrep::SearchDirectory(TSearch& search, const std::string& folder) {
    Application().ProcessMessages();
    const std::string path = RYXSlashAdd(folder);
    if (!Fire(OnDirChange, this, path)) return false;

    for (const std::string& mask : search.masks) {
        TSearchRec entry;
        for (bool more = FindFirst(path + mask, search.attributeMask, entry); more; more = FindNext(entry)) {
            if (ToStop()) return !IsDestroying();
            if (!Fire(OnFileChange, this, entry.Name)) return false;
            if (!Matches(search, path, entry)) continue;
            if (IsDestroying()) return false;
            if (!Report(ResultLine(path, entry))) return false;
        }
    }

    if (ToStop() || !search.recurse) return !IsDestroying();
    TSearchRec entry;
    for (bool more = FindFirst(path + "*.*", faDirectory, entry); more; more = FindNext(entry)) {
        if ((entry.Attr & faDirectory) == 0 || entry.Name == "." || entry.Name == "..") continue;
        if (!SearchDirectory(search, path + entry.Name)) return false;
        if (ToStop()) return !IsDestroying();
    }
    return true;
}

bool TRYXFileGrep::Matches(TSearch& search, const std::string& folder, const TSearchRec& entry) {
    if (entry.Name == "." || entry.Name == "..") return false;
    if (entry.Size < search.minSize || (search.maxSize > 0 && entry.Size > search.maxSize)) return false;

    const WIN32_FIND_DATAA& data = entry.FindData;
    const FILETIME times[] = {LocalFileTime(data.ftCreationTime), LocalFileTime(data.ftLastAccessTime),
                              LocalFileTime(data.ftLastWriteTime)};
    for (int index = 0; index < kBoundCount; ++index) {
        if (!search.bounds[index]) continue;
        const int order = CompareFileTime(&times[index / 2], &*search.bounds[index]);
        const bool upper = index % 2 == 1;
        if (upper ? order > 0 : order < 0) return false;
    }

    if (search.content.empty()) return true;
    if (entry.Attr & faDirectory) return false;
    TRYXContentSearch text(search.content);
    return text.Findable() && Contains(folder + entry.Name, text, [this] { return ToStop(); });
}

std::string TRYXFileGrep::ResultLine(const std::string& folder, const TSearchRec& entry) const {
    const std::string& format = FormatSettings().LongDateFormat;
    const WIN32_FIND_DATAA& data = entry.FindData;
    std::string line;
    const auto field = [&](TRYXReturnValue value, const std::string& text) {
        if (!returnValues_.Contains(value)) return;
        line += text;
        line += returnDelimiter_;
    };
    field(rvDir, folder);
    field(rvFilename, entry.Name);
    field(rvSize, std::to_string(entry.Size));
    field(rvCreateDate, RYXDateTimeToString(format, LocalFileTime(data.ftCreationTime)));
    field(rvLastAccessDate, RYXDateTimeToString(format, LocalFileTime(data.ftLastAccessTime)));
    field(rvLastModifiedDate, RYXDateTimeToString(format, LocalFileTime(data.ftLastWriteTime)));
    if (returnValues_.Contains(rvAttr)) {
        constexpr std::pair<unsigned, char> kLetters[] = {{faReadOnly, 'r'}, {faArchive, 'a'},   {faSysFile, 's'},
                                                          {faVolumeID, 'v'}, {faDirectory, 'd'}, {faHidden, 'h'}};
        for (const auto& [attribute, letter] : kLetters) {
            if (entry.Attr & attribute) line += letter;
        }
    }
    return line;
}

bool TRYXFileGrep::Report(const std::string& line) {
    if (!Fire(OnFound, this, line)) return false;
    if (TRYXListBox* list = outStringList_) list->Items().Add(line);
    results_.Add(line);
    return true;
}

std::string RYXDateTimeToString(std::string_view format, const FILETIME& time) {
    SYSTEMTIME system{};
    if (!FileTimeToSystemTime(&time, &system)) return {};
    std::string text;
    try {
        text = FormatDateTime(format.empty() ? "C" : format, system);
    } catch (const EConvertError&) {
        // A year after 9999 has no date.
        return {};
    }
    if (text.size() > kMaxDateText) text.resize(kMaxDateText);
    return text;
}

}  // namespace ryx
