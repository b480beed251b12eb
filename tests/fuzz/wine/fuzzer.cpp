/*
 * Runs a target's loader over many inputs and fails the test on a foreign exception, too much
 * memory or a leak. Without RYX_FUZZ_WAY, the valid files and the stored corpus are replayed once
 * in the running library. With it, the library is stopped, and cut or mutated files go in batches
 * through TFuzzRun until one fails, the inputs end or the time is up. Each pass over a batch
 * starts and stops the library itself. A static pointer to the current run lets the input at fault
 * be saved even while the process dies.
 */
#include "fuzzer.h"

#include <ryx/package.h>
#include <ryx/platform/runtime/file_stream.h>
#include <ryx/platform/runtime/scope.h>
#include <ryx/platform/ui/application.h>

#include "mutator.h"
#include "support/runner/checked_heap.h"
#include "support/runner/crash_report.h"
#include "support/runner/handle_ledger.h"
#include "support/test_bed.h"

#include <psapi.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <span>

namespace ryx::test {
namespace {

constexpr std::size_t kMemoryLimit = 256 << 20;

/// Leaks show only when the library stops, which takes too long to do after each input.
constexpr std::size_t kBatchSize = 200;

/// Gives the next input, or nothing at the end.
using TInputs = std::function<std::optional<std::string>()>;

std::string Setting(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

/// Unlike the heap's count, this takes in the system's memory for bitmaps and windows.
std::size_t PeakMemory() {
    // The peak never falls while the process lives, so a reading means something only against an
    // earlier one.
    PROCESS_MEMORY_COUNTERS counters{};
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    return counters.PeakWorkingSetSize;
}

/// To be called while an exception is handled. A file may be refused with the library's exceptions only: anything else
/// comes from a fault.
void ExpectOurs() {
    // Rethrows the exception in flight to sort it by type; with none in flight this would end the
    // process.
    try {
        throw;
    } catch (const Exception&) {
    } catch (const std::exception& error) {
        ADD_FAILURE() << "The standard library's \"" << error.what() << "\" came out";
    } catch (...) {
        ADD_FAILURE() << "Something that is no exception came out";
    }
}

/// False when the file was refused.
bool TryLoad(const TFuzzTarget& target, std::string_view file) {
    RestartWatchdog();
    // What the application passes to OnException does not reach the catch below, so it is judged
    // here. It does not make the file count as refused.
    const TScopedValue checking(Application().OnException,
                                TExceptionEvent([](TObject*, const Exception&) { ExpectOurs(); }));
    try {
        target.Load(file);
        return true;
    } catch (...) {
        ExpectOurs();
        return false;
    }
}

/// Tries inputs until one fails or the time is up. The library must not be running.
class TFuzzRun {
public:
    TFuzzRun(const TFuzzTarget& target, std::string findingPath, int seconds)
        : target_(target), findingPath_(std::move(findingPath)), end_(TClock::now() + std::chrono::seconds(seconds)) {}

    void Run(const TInputs& next) {
        current = this;
        // The hook reads the static pointer, so that is set first. The hook is taken back before
        // the run it points to can go.
        BeforeDying(SaveInput);
        const TFinally end([] { BeforeDying(nullptr); });
        while (TClock::now() < end_ && !testing::Test::HasFailure()) {
            std::vector<std::string> batch;
            while (batch.size() < kBatchSize) {
                // 450 cuts make batches of 200, 200 and 50; the next one stays empty and ends the
                // run.
                const auto input = next();
                if (!input) break;
                batch.push_back(*input);
            }
            if (batch.empty()) return;
            TryBatch(batch);
            // input_ is a view into the batch, so it must be saved before the batch goes out of
            // scope.
            if (testing::Test::HasFailure()) SaveInput();
        }
    }

    std::size_t Tried() const { return tried_; }
    std::size_t Loaded() const { return loaded_; }

private:
    using TClock = std::chrono::steady_clock;

    void TryBatch(std::span<const std::string> batch) {
        // The whole batch shares one start of the library. Only if it leaks is each input tried
        // again alone, with allocation stacks, and without a deadline, so that the search still
        // ends when the time is up.
        const std::string leaks = LeaksOf(batch, end_);
        if (leaks.empty() || testing::Test::HasFailure()) return;

        RecordAllocationStacks(true);
        for (const std::string& input : batch) {
            if (const std::string own = LeaksOf({&input, 1}, TClock::time_point::max()); !own.empty()) FAIL() << own;
        }
        FAIL() << leaks << "No input of the batch leaks by itself";
    }

    std::string LeaksOf(std::span<const std::string> inputs, TClock::time_point end) {
        // Marked before the library starts, so that whatever its start allocates and its stop
        // leaves behind counts too. The inner block stops it before anything is counted.
        const THeapMark start = MarkHeap();
        {
            const TLibrary library;
            HoldTimers(true);
            for (const std::string& input : inputs) {
                // Set before the load, so that a crash inside it saves this input. Leaving the
                // loop at a failure keeps it.
                input_ = input;
                loaded_ += TryLoad(target_, input) ? 1 : 0;
                ++tried_;
                EXPECT_LE(PeakMemory(), memoryAtStart_ + kMemoryLimit);
                if (testing::Test::HasFailure() || TClock::now() >= end) break;
            }
        }
        ForgetTimers();
        VerifyHeap();
        if (std::string handles = TakeLeakedHandles(); !handles.empty()) return "It leaked handles:\n" + handles;
        if (CountLiveBlocks(start) == 0) return {};
        const std::string blocks = DescribeLiveBlocks(start);
        return "It leaked memory:\n" + blocks;
    }

    /// Uses neither the heap nor the library, which a crash may have left in any state.
    static void SaveInput() {
        // The path was built with the run, so nothing is allocated here. An earlier finding of the
        // same name is overwritten.
        HANDLE file = CreateFileA(current->findingPath_.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        DWORD written = 0;
        WriteFile(file, current->input_.data(), static_cast<DWORD>(current->input_.size()), &written, nullptr);
        CloseHandle(file);
    }

    static inline const TFuzzRun* current = nullptr;

    const TFuzzTarget& target_;
    std::string findingPath_;
    std::string_view input_;
    TClock::time_point end_;
    // Read when the run is made, after the cuts and the mutator exist, so their memory is not
    // charged to the inputs.
    std::size_t memoryAtStart_ = PeakMemory();
    std::size_t tried_ = 0;
    std::size_t loaded_ = 0;
};

/// Each file at each length below its own. They are shuffled, so that a short run takes a fair sample.
std::vector<std::string_view> AllCuts(std::span<const std::string> files, std::mt19937& random) {
    std::vector<std::string_view> cuts;
    for (const std::string_view file : files) {
        // Files of 3 and 2 bytes give 5 cuts, two of them empty. The cuts are views, so the files
        // must outlive them.
        for (std::size_t length = 0; length < file.size(); ++length) cuts.push_back(file.substr(0, length));
    }
    std::ranges::shuffle(cuts, random);
    return cuts;
}

void Explore(const TFuzzTarget& target, const std::string& way, int seconds) {
    // The caller's library must stop, since each pass starts its own; it is started again however
    // this function is left.
    Finalize();
    const TFinally restart([] { Initialize(); });
    RecordAllocationStacks(false);
    LimitHeap(kMemoryLimit);

    std::mt19937 random(std::random_device{}());
    const std::vector<std::string_view> cuts = AllCuts(target.ValidFiles, random);
    const TInputs nextCut = [&cuts, next = cuts.begin()]() mutable {
        return next == cuts.end() ? std::nullopt : std::optional(std::string(*next++));
    };
    const TInputs nextMutant = [mutator = TMutator(target.ValidFiles, random)]() mutable { return mutator.Next(); };

    // Any way other than "cut" mutates, and its name goes into that of the finding, as in
    // "date_parts-cut-finding".
    const bool cutting = way == "cut";
    TFuzzRun run(target, target.Name + '-' + way + "-finding", seconds);
    run.Run(cutting ? nextCut : nextMutant);

    const std::string outOf = cutting ? " of " + std::to_string(cuts.size()) : "";
    // Inputs tried again alone after a leak count twice, so the number tried can exceed the number
    // of cuts.
    std::printf("Tried %zu%s inputs, of which %zu loaded\n", run.Tried(), outOf.c_str(), run.Loaded());
}

void Replay(const TFuzzTarget& target) {
    HoldTimers(true);
    for (const std::string& file : target.ValidFiles) {
        RestartWatchdog();
        // A valid file must load, while one from the corpus may be refused with the library's
        // exceptions.
        ASSERT_NO_THROW(target.Load(file));
    }

    // Taken after the valid files, so the corpus is measured against what those already needed.
    const std::size_t memoryAtStart = PeakMemory();
    for (const auto& [name, file] : ProjectFiles("tests/fuzz/corpus/" + target.Name)) {
        TryLoad(target, file);
        ASSERT_LE(PeakMemory(), memoryAtStart + kMemoryLimit) << name;
    }
}

}  // namespace

void Fuzz(const TFuzzTarget& target) {
    ASSERT_FALSE(target.ValidFiles.empty());
    const std::string way = Setting("RYX_FUZZ_WAY");
    way.empty() ? Replay(target) : Explore(target, way, std::stoi(Setting("RYX_FUZZ_SECONDS")));
}

std::map<std::string, std::string> ProjectFiles(std::string_view folder, std::string_view suffix) {
    const std::filesystem::path root = Setting("RYX_PROJECT") + '/' + std::string(folder);
    std::map<std::string, std::string> files;
    // A missing folder gives no files: a target without a corpus passes, but one whose valid files
    // come from here fails in Fuzz.
    if (!exists(root)) return files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        const std::string path = entry.path().string();
        // The map sorts by path, so a replay meets the files in the same order each time.
        if (entry.is_regular_file() && path.ends_with(suffix)) files[path] = AsText(ReadFileBytes(path));
    }
    return files;
}

}  // namespace ryx::test
