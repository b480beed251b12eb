#include <ryx/platform/ui/clipboard.h>

#include <ryx/platform/ui/application.h>

#include <cstring>
#include <memory>

namespace ryx {
namespace {

/// Another program may hold the clipboard while it copies; they do so for milliseconds.
constexpr int kOpenAttempts = 10;
constexpr DWORD kOpenPause = 10;

struct TGlobalFree {
    void operator()(HGLOBAL memory) const { GlobalFree(memory); }
};
using TOwnedGlobal = std::unique_ptr<std::remove_pointer_t<HGLOBAL>, TGlobalFree>;

/// The clipboard, open for the life of the object.
class TOpenClipboard {
public:
    TOpenClipboard() {
        // A window must own what is put on the clipboard, or Windows refuses to take it.
        for (int attempt = 0; !OpenClipboard(Application().Handle()); ++attempt) {
            if (attempt + 1 == kOpenAttempts) throw EClipboardException("Cannot open the clipboard");
            Sleep(kOpenPause);
        }
    }
    ~TOpenClipboard() { CloseClipboard(); }

    TOpenClipboard(const TOpenClipboard&) = delete;
    TOpenClipboard& operator=(const TOpenClipboard&) = delete;
};

/// The memory of a global handle, locked for the life of the object.
class TLockedGlobal {
public:
    explicit TLockedGlobal(HGLOBAL memory) : memory_(memory), data_(memory ? GlobalLock(memory) : nullptr) {}
    ~TLockedGlobal() {
        if (data_) GlobalUnlock(memory_);
    }

    TLockedGlobal(const TLockedGlobal&) = delete;
    TLockedGlobal& operator=(const TLockedGlobal&) = delete;

    char* Data() const { return static_cast<char*>(data_); }
    std::size_t Size() const { return data_ ? GlobalSize(memory_) : 0; }

private:
    HGLOBAL memory_;
    void* data_;
};

}  // namespace

std::string TClipboard::AsText() const {
    const TOpenClipboard open;
    const TLockedGlobal text(GetClipboardData(CF_TEXT));
    // What another program put there need not end in a zero.
    return text.Data() ? std::string(text.Data(), strnlen(text.Data(), text.Size())) : std::string();
}

void TClipboard::SetAsText(std::string_view text) {
    const std::size_t length = std::min(text.size(), text.find('\0'));
    TOwnedGlobal memory(GlobalAlloc(GMEM_MOVEABLE, length + 1));
    if (!memory) throw EOutOfResources("There is no memory for the clipboard");
    {
        const TLockedGlobal locked(memory.get());
        std::memcpy(locked.Data(), text.data(), length);
        locked.Data()[length] = '\0';
    }
    const TOpenClipboard open;
    EmptyClipboard();
    if (!SetClipboardData(CF_TEXT, memory.get())) throw EClipboardException("The clipboard did not take the text");
    // The clipboard owns the memory now.
    memory.release();
}

bool TClipboard::HasFormat(UINT format) const {
    return IsClipboardFormatAvailable(format) != FALSE;
}

void TClipboard::Clear() {
    const TOpenClipboard open;
    EmptyClipboard();
}

TClipboard& Clipboard() {
    // It holds nothing: the clipboard is the system's.
    static constinit TClipboard clipboard;
    return clipboard;
}

}  // namespace ryx
