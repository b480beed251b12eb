#pragma once

// The steps that the random tests of the self-drawn editors share: each presses real keys on the focused editor and
// does the same to the test's model, which has the model's Text, SelStart, SelLength, Overwrite, Clipboard, Length,
// Delete and Replace.

#include "support/input.h"

#include <string>

namespace ryx::test {

/// Backspace or Delete.
template <class Model>
std::string TakeDeleteStep(Model& model, bool backward) {
    TypeKey(backward ? VK_BACK : VK_DELETE);
    model.Delete(backward);
    return backward ? "backspace" : "delete";
}

template <class Model>
std::string TakeInsertStep(Model& model) {
    TypeKey(VK_INSERT);
    model.Overwrite = !model.Overwrite;
    return "insert";
}

/// Ctrl with 'A', 'C', 'V' or 'X'.
template <class Model>
std::string TakeClipboardStep(Model& model, int key) {
    TypeKeys({VK_CONTROL, key});
    const std::string selected =
        model.Text.substr(static_cast<std::size_t>(model.SelStart - 1), static_cast<std::size_t>(model.SelLength));
    if (key == 'A') {
        model.SelStart = 1;
        model.SelLength = model.Length();
    }
    if (key == 'C' || key == 'X') model.Clipboard = selected;
    if (key == 'X') model.Replace("", false);
    if (key == 'V') model.Replace(model.Clipboard, false);
    return std::string("ctrl+") + static_cast<char>(key);
}

}  // namespace ryx::test
