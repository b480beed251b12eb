#pragma once

#include <ryx/platform/components/form_place.h>
#include <ryx/platform/runtime/stream.h>

#include <string_view>
#include <vector>

namespace ryx {

/// A form file of either format in the binary one, ready for a `TReader`.
struct TFormSource {
    TBytes Bytes;
    std::vector<TLineMark> Lines;  ///< Empty if the file was binary.
    TByteView Borrowed = {};       ///< In place of `Bytes`, for a binary file that a `TViewStream` shows.

    TByteView View() const { return Borrowed.empty() ? TByteView(Bytes) : Borrowed; }
};

/// Takes the rest of `stream`. Raises `EReadError` for a text that is not well formed.
RYX_API TFormSource ReadFormSource(TStream& stream);

/// Translates a text form file. Raises `EReadError`, naming the line, the component and the property.
RYX_API TFormSource ParseFormText(std::string_view text);

}  // namespace ryx
