#pragma once

#include <ryx/controls/windowed/lists/header_list_box.h>
#include <ryx/forms/system/date_time_value.h>
#include <ryx/foundation/base/ryx_component.h>
#include <ryx/platform/components/strings.h>
#include <ryx/platform/runtime/file_search.h>
#include <ryx/platform/system/thread.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ryx {

class TRYXSearchThread;

/// Which entries the search takes. `fmAnyfile` alone takes all; otherwise plain files always qualify, and hidden or
/// system ones only with their attribute.
RYX_ENUM(TRYXFileGrepAttribute, fmReadOnly, fmArchive, fmAnyfile, fmSystem, fmHidden);
using TRYXFileGrepAttributes = TSet<TRYXFileGrepAttribute>;

/// Which of the date bounds apply.
RYX_ENUM(TRYXLookFor, lfCreateAfter, lfCreateBefore, lfAccessedAfter, lfAccessedBefore, lfModifiedAfter,
         lfModifiedBefore);
using TRYXLookFors = TSet<TRYXLookFor>;

/// The fields of a result line.
RYX_ENUM(TRYXReturnValue, rvDir, rvFilename, rvAttr, rvSize, rvCreateDate, rvLastAccessDate, rvLastModifiedDate);
using TRYXReturnValues = TSet<TRYXReturnValue>;

using TRYXFoundEvent = TEvent<void(TObject* sender, const std::string& found)>;
using TRYXFileChangeEvent = TEvent<void(TObject* sender, const std::string& name)>;

/// Searches folders for files by their names, attributes, size, dates and content, and reports each match as a line
/// of chosen fields. A file that matches several masks is reported once for each.
///
/// The search runs on the main thread and handles the waiting messages at each folder, so that the program stays
/// alive and `Cancel` can come. A threaded search is started by a thread that hands it at once to the main thread:
/// `Grep` then returns before the search has begun.
///
/// A file whose content is to be tested but cannot be read raises `EInOutError`, which ends the search without
/// `OnFinished` or `OnCancel`; in a threaded search it goes to the application's handler. Freeing the component
/// during a search, also from one of its events, ends that search.
class RYX_API TRYXFileGrep : public TRYXCustomComponent {
    RYX_CLASS(TRYXFileGrep, TRYXCustomComponent)
    static void Describe(TClassBuilder<TRYXFileGrep>&);

public:
    explicit TRYXFileGrep(const TInit& init);

    /// Masks such as "*.txt;*.doc".
    const std::string& FileMasks() const { return fileMasks_; }
    void SetFileMasks(const std::string& masks) { fileMasks_ = masks; }
    /// The folders to search, separated by ";".
    const std::string& Dirs() const { return dirs_; }
    void SetDirs(const std::string& dirs) { dirs_ = dirs; }
    TRYXFileGrepAttributes Attributes() const { return attributes_; }
    void SetAttributes(TRYXFileGrepAttributes attributes) { attributes_ = attributes; }
    bool RecurseSubDirs() const { return recurseSubDirs_; }
    void SetRecurseSubDirs(bool recurse) { recurseSubDirs_ = recurse; }
    /// In bytes; a `MaxSize` of 0 sets no upper bound.
    int MinSize() const { return minSize_; }
    void SetMinSize(int size) { minSize_ = size; }
    int MaxSize() const { return maxSize_; }
    void SetMaxSize(int size) { maxSize_ = size; }
    /// A text that a line of the file must hold; empty for none. Folders never pass.
    const std::string& Content() const { return content_; }
    void SetContent(const std::string& content) { content_ = content; }

    /// The date bounds, in local time. A lower bound applies under its member of `LookForDates`; an upper one also
    /// needs a date after 30 December 1899.
    TRYXLookFors LookForDates() const { return lookForDates_; }
    void SetLookForDates(TRYXLookFors lookFor) { lookForDates_ = lookFor; }
    TRYXDateTime& GetDate(int index) { return dates_[Clamp(index)]; }
    void SetDate(int index, const TRYXDateTime& date) { dates_[Clamp(index)].Assign(date); }
    TRYXDateTime& CreatedAfter() { return GetDate(0); }
    TRYXDateTime& CreatedBefore() { return GetDate(1); }
    TRYXDateTime& AccessedAfter() { return GetDate(2); }
    TRYXDateTime& AccessedBefore() { return GetDate(3); }
    TRYXDateTime& ModifiedAfter() { return GetDate(4); }
    TRYXDateTime& ModifiedBefore() { return GetDate(5); }

    TRYXReturnValues ReturnValues() const { return returnValues_; }
    void SetReturnValues(TRYXReturnValues values) { returnValues_ = values; }
    /// Follows each field of a result line.
    char ReturnDelimiter() const { return returnDelimiter_; }
    void SetReturnDelimiter(char delimiter) { returnDelimiter_ = delimiter; }
    /// Receives every result line.
    TRYXListBox* OutStringList() const { return outStringList_; }
    void SetOutStringList(TRYXListBox* list);

    bool ThreadedSearch() const { return threadedSearch_; }
    void SetThreadedSearch(bool threaded) { threadedSearch_ = threaded; }
    /// Also given to a search thread that runs.
    TThreadPriority ThreadPriority() const { return threadPriority_; }
    void SetThreadPriority(TThreadPriority priority);

    /// The result lines of the last search.
    TStringList& Results() { return results_; }

    /// Starts a search, unless a threaded one is on its way.
    void Grep();
    /// Ends the search that runs at its next entry or line. One that comes while none runs is forgotten at the next
    /// `Grep`.
    void Cancel();
    /// Whether a search is on its way or running.
    bool Searching() const { return searching_ || thread_ != nullptr; }

    /// The search itself. A bound that is empty does not apply.
    void GrepFiles(const std::string& dirs, const std::string& masks, bool recurse, std::int64_t minSize,
                   std::int64_t maxSize, const std::array<std::optional<TDateTime>, 6>& bounds, unsigned attributeMask,
                   const std::string& content);

    TRYXFoundEvent OnFound;
    /// A folder is entered, with a trailing backslash.
    TRYXFileChangeEvent OnDirChange;
    /// An entry of a folder is read, "." and ".." among them.
    TRYXFileChangeEvent OnFileChange;
    TNotifyEvent OnFinished;
    TNotifyEvent OnCancel;

protected:
    void Notification(TComponent* component, TOperation operation) override;
    void BeforeDestruction() override;

private:
    friend class TRYXSearchThread;

    struct TSearch;

    static int Clamp(int index) { return index < 0 ? 0 : index > 5 ? 5 : index; }
    unsigned AttributeMask() const;
    void StartGrep();
    bool ToStop() const;
    /// False once the search is to end at once.
    bool SearchDirectory(TSearch& search, const std::string& folder);
    bool Matches(TSearch& search, const std::string& folder, const TSearchRec& entry);
    bool Report(const std::string& line);
    std::string ResultLine(const std::string& folder, const TSearchRec& entry) const;
    /// Forgets the thread and tells how the search ended.
    void Finish();

    std::string fileMasks_;
    std::string dirs_;
    std::string content_;
    std::array<TRYXDateTime, 6> dates_{TRYXDateTime(*this), TRYXDateTime(*this), TRYXDateTime(*this),
                                       TRYXDateTime(*this), TRYXDateTime(*this), TRYXDateTime(*this)};
    TStringList results_;
    TWeakPtr<TRYXListBox> outStringList_;
    TRYXSearchThread* thread_ = nullptr;  ///< Owned by itself: it frees itself once it has ended.
    int minSize_ = 0;
    int maxSize_ = 0;
    TRYXFileGrepAttributes attributes_{TRYXFileGrepAttribute::fmAnyfile};
    TRYXLookFors lookForDates_;
    TRYXReturnValues returnValues_{TRYXReturnValue::rvDir, TRYXReturnValue::rvFilename};
    TThreadPriority threadPriority_ = TThreadPriority::tpNormal;
    char returnDelimiter_ = ';';
    bool recurseSubDirs_ = true;
    bool threadedSearch_ = true;
    bool cancelled_ = false;
    bool searching_ = false;
};

/// Formats a file time as `FormatDateTime` does a date; an empty format is taken as "C". At most 256 characters.
RYX_API std::string RYXDateTimeToString(std::string_view format, const FILETIME& time);

}  // namespace ryx
