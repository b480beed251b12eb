// Random keys and clicks, through real input, against a small model of the editing rules: after every step the text,
// the caret and the selection must be the model's, and the system's caret must stand where the text says.

#include <ryx/platform/ui/clipboard.h>

#include "edit_fixture.h"
#include "support/editor_steps.h"

#include <random>
#include <sstream>

namespace ryx::test {
namespace {

constexpr int kSteps = 2000;
constexpr int kMaxLength = 40;  ///< Short enough that the line never scrolls.

/// What the rules say the edit holds. Positions count from 1, as the edit's do.
struct TModel {
    std::string Text;
    int Caret = 1;
    int SelStart = 1;
    int SelLength = 0;
    bool Overwrite = false;
    std::string Clipboard;

    int Length() const { return static_cast<int>(Text.size()); }

    /// A caret move: with Shift the selection keeps the end that the caret did not leave.
    void MoveTo(int position, bool shift) {
        const int before = Caret;
        Caret = std::clamp(position, 1, Length() + 1);
        if (!shift) {
            SelStart = Caret;
            SelLength = 0;
            return;
        }
        // The fixed end: the one that the caret was not on, or where the caret was when there was no selection.
        const int end = SelStart + SelLength;
        int anchor = before;
        if (SelLength != 0) anchor = before == SelStart ? end : before == end ? SelStart : -1;
        if (anchor == -1) return MoveFromInside(before);
        SelStart = std::min(anchor, Caret);
        SelLength = std::abs(anchor - Caret);
    }

    /// The caret left a point inside the selection or beside it, as after Ctrl+A: the rules cut or grow the
    /// selection toward the caret.
    void MoveFromInside(int before) {
        const int end = SelStart + SelLength;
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
    }

    /// Removes the selection, or inserts over the character at the caret while overwriting typed text.
    void Replace(const std::string& value, bool typed) {
        int start = SelLength != 0 ? SelStart : Caret;
        int length = SelLength;
        if (length == 0 && typed && Overwrite) length = start <= Length() ? 1 : 0;
        Text.erase(static_cast<std::size_t>(start - 1), static_cast<std::size_t>(length));
        const auto room = static_cast<std::size_t>(std::max(kMaxLength - Length(), 0));
        const std::string inserted = value.substr(0, room);
        Text.insert(static_cast<std::size_t>(start - 1), inserted);
        Caret = start + static_cast<int>(inserted.size());
        SelStart = Caret;
        SelLength = 0;
    }

    void Delete(bool backward) {
        if (SelLength != 0) return Replace("", false);
        if (backward && Caret == 1) return;
        if (!backward && Caret > Length()) return;
        if (backward) --Caret;
        SelStart = Caret;
        SelLength = 1;
        Replace("", false);
    }

    /// A press of the left button before the character at `position`.
    void Click(int position, bool shift) {
        const bool intoSelection = SelStart < position && position < SelStart + SelLength;
        if (intoSelection) {
            // A text drag that ends where it began only drops the selection.
            Caret = position;
            SelStart = Caret;
            SelLength = 0;
            return;
        }
        MoveTo(position, shift);
    }
};

class RYXEditModelTest : public TEditTest {
protected:
    RYXEditModelTest() {
        Edit.SetWidth(kMaxLength * kCharWidth + 40);
        Edit.SetMaxLength(kMaxLength);
        Clipboard().SetAsText("");
        SetOverwrite(false);
        Focus(Edit);
    }

    std::string Step(std::mt19937& random) {
        const auto pick = [&random](int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); };
        switch (pick(14)) {
            case 0:
            case 1:
            case 2: {
                const char typed = "ab Z9"[pick(5)];
                TypeText(std::string(1, typed));
                Model.Replace(std::string(1, typed), true);
                return std::string("type ") + typed;
            }
            case 3: {
                const bool shift = pick(2) == 1;
                shift ? TypeKeys({VK_SHIFT, VK_LEFT}) : TypeKey(VK_LEFT);
                if (Model.Caret > 1) Model.MoveTo(Model.Caret - 1, shift);
                return shift ? "shift+left" : "left";
            }
            case 4: {
                const bool shift = pick(2) == 1;
                shift ? TypeKeys({VK_SHIFT, VK_RIGHT}) : TypeKey(VK_RIGHT);
                if (Model.Caret <= Model.Length()) Model.MoveTo(Model.Caret + 1, shift);
                return shift ? "shift+right" : "right";
            }
            case 5: {
                const bool home = pick(2) == 1;
                const bool shift = pick(2) == 1;
                const int key = home ? VK_HOME : VK_END;
                shift ? TypeKeys({VK_SHIFT, key}) : TypeKey(key);
                Model.MoveTo(home ? 1 : Model.Length() + 1, shift);
                return std::string(shift ? "shift+" : "") + (home ? "home" : "end");
            }
            case 6: return TakeDeleteStep(Model, true);
            case 7: return TakeDeleteStep(Model, false);
            case 8: return TakeInsertStep(Model);
            case 9:
                TypeKey(VK_ESCAPE);
                Model.SelStart = Model.Caret;
                Model.SelLength = 0;
                return "escape";
            case 10: return TakeClipboardStep(Model, "ACVX"[pick(4)]);
            default: {
                const int position = 1 + pick(Model.Length() + 1);
                const bool shift = pick(3) == 0;
                if (shift) PressKey(VK_SHIFT);
                Click(Edit, TPoint(XOf(position) + 1 + pick(kCharWidth / 2 - 1), Edit.ClientHeight() / 2));
                if (shift) ReleaseKey(VK_SHIFT);
                Model.Click(position, shift);
                return (shift ? "shift+click " : "click ") + std::to_string(position);
            }
        }
    }

    /// What differs between the edit and the model; empty when they agree.
    std::string Disagreement() const {
        std::ostringstream wrong;
        if (Edit.Text() != Model.Text) wrong << "text '" << Edit.Text() << "', model '" << Model.Text << "'; ";
        if (Edit.CursorPos() != Model.Caret) wrong << "caret " << Edit.CursorPos() << ", model " << Model.Caret << "; ";
        if (Edit.SelStart() != Model.SelStart || Edit.SelLength() != Model.SelLength) {
            wrong << "selection " << Edit.SelStart() << "+" << Edit.SelLength() << ", model " << Model.SelStart << "+"
                  << Model.SelLength << "; ";
        }
        if (Edit.CursorPos() < 1 || Edit.CursorPos() > Edit.GetLength() + 1) wrong << "caret outside the text; ";
        if (Edit.SelStart() < 1 || Edit.SelLength() < 0 || Edit.SelStart() + Edit.SelLength() > Edit.GetLength() + 1)
            wrong << "selection outside the text; ";
        const std::optional<TCaretReading> caret = ReadCaret();
        if (!caret || caret->Window != Edit.Handle()) {
            wrong << "no caret in the edit; ";
        } else if (caret->Rect.Left != XOf(Edit.CursorPos())) {
            wrong << "system caret at x " << caret->Rect.Left << " for x " << XOf(Edit.CursorPos()) << "; ";
        }
        return wrong.str();
    }

    TModel Model;
};

TEST_F(RYXEditModelTest, RandomKeysAndClicksFollowTheRules) {
    RunRandomSteps(
        ReplayableSeed(), kSteps, [this](std::mt19937& random) { return Step(random); },
        [this] { return Disagreement(); });
}

}  // namespace
}  // namespace ryx::test
