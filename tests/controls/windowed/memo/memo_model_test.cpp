// Random keys and clicks, through real input, against a small model of the editing rules of a memo whose lines all
// show: after every step the text, the caret and the selection must be the model's, and the system's caret must stand
// where the text says. All lines show, so that Up and Down move between lines as between rows.

#include <ryx/platform/ui/clipboard.h>

#include "memo_fixture.h"
#include "support/caret.h"
#include "support/editor_steps.h"

#include <random>
#include <sstream>

namespace ryx::test {
namespace {

constexpr int kSteps = 2000;
constexpr int kMaxLine = 30;  ///< Lines stay shorter than the memo is wide,
constexpr int kMaxLines = 7;  ///< and they all fit.

struct TModel {
    std::string Text;
    int Caret = 1;
    int SelStart = 1;
    int SelLength = 0;
    bool Overwrite = false;
    std::string Clipboard;

    int Length() const { return static_cast<int>(Text.size()); }
    unsigned char At(int position) const {
        return position >= 1 && position <= Length() ? static_cast<unsigned char>(Text[position - 1]) : 0;
    }
    bool PairAt(int position) const { return At(position) == '\r' && At(position + 1) == '\n'; }

    void MoveTo(int position, bool shift) {
        const int before = Caret;
        Caret = std::clamp(position, 1, Length() + 1);
        if (!shift) {
            SelStart = Caret;
            SelLength = 0;
            return;
        }
        const int end = SelStart + SelLength;
        int anchor = before;
        if (SelLength != 0) anchor = before == SelStart ? end : before == end ? SelStart : -1;
        if (anchor == -1) {
            if (SelStart < Caret && Caret < end) {
                if (Caret > before) {
                    SelLength = end - Caret;
                    SelStart = Caret;
                } else {
                    SelLength = Caret - SelStart;
                }
            } else if (Caret >= end) {
                SelLength = Caret - SelStart;
            } else {
                SelLength = SelStart - Caret;
                SelStart = Caret;
            }
            return;
        }
        SelStart = std::min(anchor, Caret);
        SelLength = std::abs(anchor - Caret);
    }

    /// Only typing overwrites, and a line break is overwritten whole.
    void Replace(const std::string& value, bool typed) {
        const int start = SelLength != 0 ? SelStart : Caret;
        int length = SelLength;
        if (length == 0 && typed && Overwrite) length = PairAt(start) ? 2 : start <= Length() ? 1 : 0;
        Text.erase(static_cast<std::size_t>(start - 1), static_cast<std::size_t>(length));
        Text.insert(static_cast<std::size_t>(start - 1), value);
        Caret = start + static_cast<int>(value.size());
        SelStart = Caret;
        SelLength = 0;
    }

    void Delete(bool backward) {
        if (SelLength != 0) return Replace("", false);
        if (backward && Caret == 1) return;
        if (!backward && Caret > Length()) return;
        if (backward) Caret -= At(Caret - 1) == '\n' && At(Caret - 2) == '\r' ? 2 : 1;
        SelStart = Caret;
        SelLength = PairAt(Caret) ? 2 : 1;
        Replace("", false);
    }

    int LineStart(int position) const {
        while (position > 1 && At(position - 1) != '\n') --position;
        return position;
    }
    int LineEnd(int position) const {
        while (position <= Length() && At(position) != '\r') ++position;
        return position;
    }
    std::vector<int> LineStarts() const {
        std::vector<int> starts{1};
        for (int position = 1; position <= Length(); ++position) {
            if (At(position) == '\n') starts.push_back(position + 1);
        }
        return starts;
    }
    /// The characters of the line that begins at `start`, without its break.
    int LineLength(int start) const { return LineEnd(start) - start; }

    /// Up keeps the column as far as the line above reaches; in the first line it does nothing. The empty line after
    /// a final break has column 0.
    void Up(bool shift) {
        const int start = LineStart(Caret);
        if (start == 1) return;
        const int above = LineStart(start - 1);
        int column = Caret - start;
        if (column != 0 && LineLength(above) < column) column = LineLength(above);
        MoveTo(above + column, shift);
    }

    /// Down keeps the column as far as the line below reaches, only while the caret is before the last character. A
    /// caret that would fall beyond the text goes to the text's length, and from between a final CR and LF on to
    /// the empty line after them.
    void Down(bool shift) {
        if (Caret >= Length()) return;
        const int start = LineStart(Caret);
        int column = Caret - start;
        const int end = LineEnd(Caret);
        if (end > Length()) {
            // The last line: the row below it is empty.
            MoveTo(Length() + 1, shift);
        } else {
            const int below = end + 2;
            column = std::min(column, LineLength(below));
            MoveTo(below + column, shift);
        }
        if (Caret > Length()) MoveTo(Length(), shift);
        if (PairAt(Caret - 1)) MoveTo(Caret + 1, shift);
    }

    /// Whether a change, typed or not, would keep every line short enough and their number small enough.
    bool Fits(const std::string& value, bool typed) const {
        TModel after = *this;
        after.Replace(value, typed);
        if (static_cast<int>(after.LineStarts().size()) > kMaxLines) return false;
        for (const int start : after.LineStarts()) {
            if (after.LineEnd(start) - start > kMaxLine) return false;
        }
        return true;
    }
};

class RYXMemoModelTest : public TMemoTest {
protected:
    RYXMemoModelTest() {
        Memo.SetWordWrap(false);
        Memo.SetWidth(Memo.Width() + 30 * kCharWidth);
        Memo.SetHeight(Memo.Height() + 4 * kRowHeight);
        Clipboard().SetAsText("");
        SetOverwrite(false);
        Show("");
        Focus();
    }

    std::string Step(std::mt19937& random) {
        const auto pick = [&random](int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); };
        switch (pick(16)) {
            case 0:
            case 1:
            case 2: {
                const char typed = "ab Z9."[pick(6)];
                if (!Model.Fits(std::string(1, typed), true)) return "nothing";
                TypeText(std::string(1, typed));
                Model.Replace(std::string(1, typed), true);
                return std::string("type ") + typed;
            }
            case 3: {
                if (!Model.Fits("\r\n", false)) return "nothing";
                TypeKey(VK_RETURN);
                Model.Replace("\r\n", false);
                return "enter";
            }
            case 4:
            case 5: {
                const bool left = pick(2) == 1;
                const bool shift = pick(2) == 1;
                const int key = left ? VK_LEFT : VK_RIGHT;
                shift ? TypeKeys({VK_SHIFT, key}) : TypeKey(key);
                if (left && Model.Caret > 1) {
                    Model.MoveTo(Model.Caret - (Model.At(Model.Caret - 1) == '\n' ? 2 : 1), shift);
                } else if (!left && Model.Caret <= Model.Length()) {
                    Model.MoveTo(Model.Caret + (Model.PairAt(Model.Caret) ? 2 : 1), shift);
                }
                return std::string(shift ? "shift+" : "") + (left ? "left" : "right");
            }
            case 6: {
                const bool home = pick(2) == 1;
                const bool shift = pick(2) == 1;
                const int key = home ? VK_HOME : VK_END;
                shift ? TypeKeys({VK_SHIFT, key}) : TypeKey(key);
                Model.MoveTo(home ? Model.LineStart(Model.Caret) : Model.LineEnd(Model.Caret), shift);
                return std::string(shift ? "shift+" : "") + (home ? "home" : "end");
            }
            case 7: return TakeDeleteStep(Model, true);
            case 8: return TakeDeleteStep(Model, false);
            case 9: return TakeInsertStep(Model);
            case 10: {
                const int key = "ACVX"[pick(4)];
                if (key == 'V' && !Model.Fits(Model.Clipboard, false)) return "nothing";
                return TakeClipboardStep(Model, key);
            }
            case 11: {
                const bool up = pick(2) == 1;
                const bool shift = pick(2) == 1;
                const int key = up ? VK_UP : VK_DOWN;
                shift ? TypeKeys({VK_SHIFT, key}) : TypeKey(key);
                up ? Model.Up(shift) : Model.Down(shift);
                return std::string(shift ? "shift+" : "") + (up ? "up" : "down");
            }
            default: {
                // A click on a line, beside it, or below the last one.
                const std::vector<int> starts = Model.LineStarts();
                const int line = pick(static_cast<int>(starts.size()) + 1);
                const int column = pick(kMaxLine + 2);
                if (Model.SelLength != 0) return "nothing";  // a press in the selection would start a text drag
                Click(Memo, PointAt(line, column));
                int position = Model.Length() + 1;
                if (line < static_cast<int>(starts.size())) {
                    const int start = starts[static_cast<std::size_t>(line)];
                    position = std::min(start + column, Model.LineEnd(start));
                }
                Model.MoveTo(position, false);
                return "click line " + std::to_string(line) + " column " + std::to_string(column);
            }
        }
    }

    std::string Disagreement() const {
        std::ostringstream wrong;
        if (Memo.Text() != Model.Text) wrong << "text differs; ";
        if (Memo.CursorPos() != Model.Caret) wrong << "caret " << Memo.CursorPos() << ", model " << Model.Caret << "; ";
        if (Memo.SelStart() != Model.SelStart || Memo.SelLength() != Model.SelLength) {
            wrong << "selection " << Memo.SelStart() << "+" << Memo.SelLength() << ", model " << Model.SelStart << "+"
                  << Model.SelLength << "; ";
        }
        if (Memo.CursorPos() < 1 || Memo.CursorPos() > Memo.GetLength() + 1) wrong << "caret outside the text; ";
        if (Memo.SelStart() < 1 || Memo.SelLength() < 0 || Memo.SelStart() + Memo.SelLength() > Memo.GetLength() + 1)
            wrong << "selection outside the text; ";
        if (Model.At(Memo.CursorPos()) == '\n' && Model.At(Memo.CursorPos() - 1) == '\r')
            wrong << "caret inside a line break; ";
        const int caret = Memo.CursorPos();
        const int lineStart = Model.LineStart(caret);
        const int line = static_cast<int>(std::ranges::count(Model.Text.substr(0, lineStart - 1), '\n'));
        const TPoint expected(Memo.TextRect().Left + (caret - lineStart) * kCharWidth,
                              Memo.TextRect().Top + line * kRowHeight);
        const std::optional<TCaretReading> reading = ReadCaret();
        if (!reading || reading->Window != Memo.Handle()) {
            wrong << "no caret in the memo; ";
        } else if (reading->Rect.TopLeft() != expected) {
            wrong << "system caret at (" << reading->Rect.Left << ", " << reading->Rect.Top << ") for (" << expected.X
                  << ", " << expected.Y << "); ";
        }
        return wrong.str();
    }

    TModel Model;
};

std::string Printable(std::string_view text) {
    std::string shown;
    for (const char c : text)
        shown += c == '\r' ? std::string("\\r") : c == '\n' ? std::string("\\n") : std::string(1, c);
    return shown;
}

TEST_F(RYXMemoModelTest, RandomKeysAndClicksFollowTheRules) {
    RunRandomSteps(
        ReplayableSeed(), kSteps, [this](std::mt19937& random) { return Step(random); },
        [this] {
            const std::string wrong = Disagreement();
            if (wrong.empty()) return wrong;
            return wrong + "\nmemo \"" + Printable(Memo.Text()) + "\", model \"" + Printable(Model.Text) + "\"";
        });
}

}  // namespace
}  // namespace ryx::test
