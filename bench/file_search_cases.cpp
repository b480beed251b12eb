// The file search over a tree of 20,000 files in 2,000 folders, against a walk with FindFirstFile that makes the same
// tests and the same result lines.

#include "cases.h"

#include <ryx/forms/system/file_grep.h>
#include <ryx/platform/runtime/kernel_handle.h>
#include <ryx/platform/ui/form.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace ryx::bench {
namespace {

// The root holds the 40 top folders and no files of its own. Each of the 2,000 folders below it
// gets ten files, which makes the 20,000 that the case is named for. A change here has to go along
// with the names in the table of cases.
constexpr int kTopFolders = 40;
constexpr int kInnerFolders = 49;  ///< 40 + 40 x 49 = 2,000 folders
constexpr int kFilesPerFolder = 10;
// Only the library's search reads this. THandWalk::Folder spells out the same two masks itself, so
// both have to change together, or the counts differ and Search throws.
constexpr const char* kMasks = "*.txt;*.log";
constexpr std::string_view kNeedle = "needle";
constexpr std::size_t kReadPiece = 64 * 1024;

/// A tree of text, log and other files, in which every third text or log file holds the needle. It goes with the
/// object.
class TTree {
public:
    TTree() {
        char temp[MAX_PATH] = {};
        GetTempPathA(MAX_PATH, temp);
        // The process id keeps two benchmarks running at once out of each other's tree.
        // GetTempPathA ends its path with a backslash, so none is added here.
        root_ = std::string(temp) + "ryx-bench-search-" + std::to_string(GetCurrentProcessId());
        MakeFolder(root_);
        // The number runs on through the whole tree, as Fill takes it by reference. Sizes and
        // needles thus vary from folder to folder instead of repeating the same ten files.
        int file = 0;
        for (int top = 0; top < kTopFolders; ++top) {
            const std::string folder = root_ + "\\t" + std::to_string(top);
            MakeFolder(folder);
            Fill(folder, file);
            for (int inner = 0; inner < kInnerFolders; ++inner) {
                const std::string innerFolder = folder + "\\i" + std::to_string(inner);
                MakeFolder(innerFolder);
                Fill(innerFolder, file);
            }
        }
    }
    ~TTree() { Remove(root_); }
    TTree(const TTree&) = delete;
    TTree& operator=(const TTree&) = delete;

    const std::string& Root() const { return root_; }

private:
    void MakeFolder(const std::string& path) {
        if (!CreateDirectoryA(path.c_str(), nullptr)) throw std::runtime_error("cannot make " + path);
    }

    // Of every five names three end in .txt or .log, so the masks match six files in a folder and
    // 12,000 in the tree. The needle goes by the running number and not by the extension: files 0,
    // 3 and 6 hold it and match a mask, while 9 (.bin) and 12 (.dat) hold it but must not be
    // found. That leaves 4,001 matches for the needle.
    void Fill(const std::string& folder, int& file) {
        static constexpr const char* kExtensions[] = {".txt", ".log", ".dat", ".txt", ".bin"};
        for (int i = 0; i < kFilesPerFolder; ++i, ++file) {
            const std::string path = folder + "\\f" + std::to_string(i) + kExtensions[i % 5];
            std::string text(200 + file % 400, 'x');
            // Breaks the text into lines of 60 characters. The needle is written after this, so
            // that no line break can fall inside it.
            for (std::size_t at = 60; at < text.size(); at += 61) text[at] = '\n';
            if (file % 3 == 0) text.replace(text.size() / 2, kNeedle.size(), kNeedle);
            const TKernelHandle handle = AdoptKernelHandle(
                CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
            DWORD written = 0;
            WriteFile(handle.get(), text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
        }
    }

    // Works from the bottom up, because RemoveDirectoryA takes only an empty folder. The search
    // handle is closed before that call, since an open one keeps the folder in use.
    static void Remove(const std::string& folder) {
        WIN32_FIND_DATAA data{};
        const HANDLE find = FindFirstFileA((folder + "\\*").c_str(), &data);
        if (find != INVALID_HANDLE_VALUE) {
            do {
                const std::string name = data.cFileName;
                // Without this test the recursion would enter the folder itself again, or climb to
                // its parent and delete files outside the tree. In a do loop, continue still
                // evaluates the condition, so the search moves on.
                if (name == "." || name == "..") continue;
                const std::string path = folder + "\\" + name;
                if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                    Remove(path);
                } else {
                    DeleteFileA(path.c_str());
                }
            } while (FindNextFileA(find, &data));
            ::FindClose(find);
        }
        RemoveDirectoryA(folder.c_str());
    }

    std::string root_;
};

/// The same walk by hand: the masks in each folder, then the subfolders, and a line for each match.
class THandWalk {
public:
    // Keeps a view and no copy, so the text must outlive the walker.
    explicit THandWalk(std::string_view content) : content_(content) {}

    std::vector<std::string> Walk(const std::string& root) {
        // Walk runs once per round, and the move below leaves the vector in an unspecified state,
        // so it is emptied before it is filled again.
        lines_.clear();
        Folder(root + "\\");
        return std::move(lines_);
    }

private:
    // Expects the path to end in a backslash, as names and masks are appended directly. The find
    // data is local to each call, so a recursive call cannot overwrite the entry its caller is
    // working on.
    void Folder(const std::string& folder) {
        WIN32_FIND_DATAA data{};
        for (const char* mask : {"*.txt", "*.log"}) {
            const HANDLE find = FindFirstFileA((folder + mask).c_str(), &data);
            // A folder without a match for this mask, such as the root, ends up here and still
            // gets the other mask and its subfolders.
            if (find == INVALID_HANDLE_VALUE) continue;
            do {
                if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
                // With no content to look for, the file is not even opened. The test also guards
                // Holds, which subtracts one from the length of the content.
                if (!content_.empty() && !Holds(folder + data.cFileName)) continue;
                lines_.push_back(folder + ";" + data.cFileName + ";");
            } while (FindNextFileA(find, &data));
            ::FindClose(find);
        }
        // Win32 lets *.* match names without a dot too, which is needed to find folders such as t0
        // and i0.
        const HANDLE find = FindFirstFileA((folder + "*.*").c_str(), &data);
        if (find == INVALID_HANDLE_VALUE) return;
        do {
            const std::string_view name = data.cFileName;
            if ((data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && name != "." && name != "..") {
                Folder(folder + data.cFileName + "\\");
            }
        } while (FindNextFileA(find, &data));
        ::FindClose(find);
    }

    // Reads piece by piece and looks in two places: in the piece itself, and across the seam with
    // the piece before. For "needle" the seam is the last 5 bytes of one piece and the first 5 of
    // the next, so "nee" at an end and "dle" at the following start are found together. A file
    // that cannot be opened or read counts as one without the content.
    bool Holds(const std::string& path) {
        const TKernelHandle file = AdoptKernelHandle(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                                                 OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
        if (!file) return false;
        buffer_.resize(kReadPiece);
        std::string carry;
        for (;;) {
            DWORD read = 0;
            if (!ReadFile(file.get(), buffer_.data(), kReadPiece, &read, nullptr) || read == 0) return false;
            const std::string_view piece(buffer_.data(), read);
            if ((carry + std::string(piece.substr(0, content_.size() - 1))).find(content_) != std::string::npos ||
                piece.find(content_) != std::string_view::npos) {
                return true;
            }
            carry = piece.substr(piece.size() - std::min(piece.size(), content_.size() - 1));
        }
    }

    std::string_view content_;
    std::vector<std::string> lines_;
    std::vector<char> buffer_;
};

// Builds the tree once, then has both searches go over it by turns; making and removing it stays
// off the clock. The tree is declared first and therefore destroyed last, after the form and its
// search component.
TFigures Search(std::string_view content) {
    const TTree tree;
    const auto form = Create<TForm>();
    auto& grep = form->Make<TRYXFileGrep>();
    // The results are counted as soon as Grep returns, so the search must be finished by then.
    grep.SetThreadedSearch(false);
    grep.SetDirs(tree.Root());
    grep.SetFileMasks(kMasks);
    grep.SetAttributes({TRYXFileGrepAttribute::fmArchive});
    grep.SetContent(std::string(content));
    THandWalk walk(content);

    std::size_t ourLines = 0;
    std::size_t theirLines = 0;
    const TRun ours = [&] {
        return Time([&] {
            grep.Grep();
            ourLines = static_cast<std::size_t>(grep.Results().Count());
        });
    };
    const TRun baseline = [&] { return Time([&] { theirLines = walk.Walk(tree.Root()).size(); }); };
    TFigures figures = Compare(ours, baseline);
    // Times are only comparable if both did the same work. The check compares the counts of the
    // last round, not the lines themselves.
    if (ourLines != theirLines) throw std::runtime_error("the two searches found different files");
    figures.Remark = std::to_string(ourLines) + " found";
    return figures;
}

}  // namespace

TFigures SearchFilesByMask() {
    return Search("");
}

TFigures SearchFilesByContent() {
    return Search(kNeedle);
}

}  // namespace ryx::bench
