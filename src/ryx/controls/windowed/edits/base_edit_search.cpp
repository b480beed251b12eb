// Searching and replacing in the kit's editors.

#include <ryx/controls/windowed/edits/base_edit.h>

#include <ryx/foundation/base/texts.h>
#include <ryx/platform/runtime/text_positions.h>
#include <ryx/platform/runtime/user_locale.h>
#include <ryx/platform/ui/application.h>
#include <ryx/platform/ui/message_dialog.h>

#include <algorithm>

namespace ryx {

/// Asks whether to go on from the other end of the text.
bool TRYXBaseEdit::WrapQuestion(TRYXSearchDirection direction) {
    const std::string question = direction == TRYXSearchDirection::sdUp ? IDS_SEARCHMSG1 : IDS_SEARCHMSG2;
    return Application().MessageBox(question, IDS_SEARCH, MB_YESNO) == IDYES;
}

bool TRYXBaseEdit::Search(std::string_view text, TRYXSearchStart start, bool matchCase, bool wholeWord,
                          TRYXSearchDirection direction) {
    switch (start) {
        case TRYXSearchStart::stTop: return SearchFrom(1, text, matchCase, wholeWord, direction) != 0;
        case TRYXSearchStart::stBottom: return SearchFrom(GetLength(), text, matchCase, wholeWord, direction) != 0;
        case TRYXSearchStart::stCursor: break;
    }
    return SearchFrom(cursorPos_, text, matchCase, wholeWord, direction) != 0;
}

/// The search runs a window of the last characters read, as long as the searched text, over the text in the
/// direction of the search, and compares it at each step. It reads `position` first; upward from after the last
/// character, it begins with the last. Gives the match's start, or 0.
int TRYXBaseEdit::SearchFrom(int position, std::string_view text, bool matchCase, bool wholeWord,
                             TRYXSearchDirection direction) {
    if (text_.empty() || text.empty()) return 0;
    const std::string wanted = matchCase ? std::string(text) : AnsiUpperCase(text);
    const auto size = static_cast<int>(wanted.size());
    const bool down = direction == TRYXSearchDirection::sdDown;
    if (!down) position = std::min(position, GetLength());
    std::string window;
    for (;;) {
        if (down ? position > GetLength() : position < 1) {
            if (!WrapQuestion(direction)) return 0;
            position = down ? 1 : GetLength();
            window.clear();
            continue;
        }
        const char read = text_[static_cast<std::size_t>(position) - 1];
        window.insert(down ? window.end() : window.begin(), read);
        position += down ? 1 : -1;
        if (static_cast<int>(window.size()) < size) continue;

        // Downward the window ends just before `position`; upward it begins just after it.
        const int first = down ? position - size : position + 1;
        const bool equal = matchCase ? window == wanted : AnsiUpperCase(window) == wanted;
        const bool bounded = !wholeWord || ((first == 1 || IsDelimiter(first - 1)) &&
                                            (first + size > GetLength() || IsDelimiter(first + size)));
        if (equal && bounded) {
            SetCursorPos(first);
            SetCursorPos(position);
            SetSelStart(first);
            SetSelLength(size);
            return first;
        }
        window.erase(down ? window.begin() : window.end() - 1);
    }
}

/// With `confirm`, each match is offered: "All" replaces it and every later one, each still with its question. Each
/// search goes on from the match before, beyond a replacement, so that one which holds the searched text is not
/// found again.
bool TRYXBaseEdit::SearchAndReplace(std::string_view text, std::string_view replacement, TRYXSearchStart start,
                                    bool matchCase, bool wholeWord, TRYXSearchDirection direction, bool confirm,
                                    bool replaceAll) {
    const bool down = direction == TRYXSearchDirection::sdDown;
    bool replaced = false;
    bool all = replaceAll;
    const std::string question = std::string(IDS_REPLACE) + "?";
    int from = 0;
    switch (start) {
        case TRYXSearchStart::stTop: from = 1; break;
        case TRYXSearchStart::stBottom: from = GetLength(); break;
        case TRYXSearchStart::stCursor: from = cursorPos_; break;
    }
    while (const int found = SearchFrom(from, text, matchCase, wholeWord, direction)) {
        bool replace = !confirm;
        if (confirm) {
            using enum TMsgDlgBtn;
            const TMsgDlgButtons buttons =
                all ? TMsgDlgButtons{mbYes, mbNo, mbCancel} : TMsgDlgButtons{mbYes, mbNo, mbCancel, mbAll};
            const TModalResult answer = MessageDlg(question, TMsgDlgType::mtConfirmation, buttons);
            if (answer == mrCancel) return false;
            all = all || answer == mrAll;
            replace = answer == mrYes || answer == mrAll;
        }
        if (replace) {
            SetSelText(std::string(replacement));
            replaced = true;
        }
        if (!all) break;
        SetSelLength(0);
        from = down ? cursorPos_ : found - 1;
        if (!down) SetCursorPos(from);
    }
    return replaced;
}

}  // namespace ryx
