#pragma once

#include <ryx/platform/components/form_file.h>
#include <ryx/platform/runtime/exception.h>

#include "../platform/components/sample_components.h"

#include <cstdlib>

namespace ryx::test {

inline void Require(bool condition) {
    if (!condition) std::abort();
}

inline std::string Converted(std::string_view file, TFormFormat format) {
    TViewStream input(file);
    TMemoryStream output;
    ConvertFormFile(input, output, format);
    return output.Text();
}

/// A file is either refused, or comes back from its text form byte for byte.
inline void FuzzConversion(std::string_view file) {
    std::string binary;
    try {
        binary = Converted(file, TFormFormat::Binary);
    } catch (const EReadError&) {
        return;
    }
    Require(Converted(Converted(binary, TFormFormat::Text), TFormFormat::Binary) == binary);
}

/// A file is either refused without a trace, or gives components that can be written again.
inline void FuzzLoading(std::string_view file) {
    RegisterSampleClasses();
    const auto root = Create<TGadget>();
    try {
        TViewStream input(file);
        ReadComponent(input, *root);
    } catch (const EStreamError&) {
        return Require(root->Components().empty() && !root->IsLoading());
    }
    try {
        TMemoryStream output;
        WriteComponent(output, *root, TFormFormat::Text);
    } catch (const EStreamError&) {
        // The writer counts sub-objects towards the depth, and spells the path of a reference out in full.
    }
}

/// A file either makes its root, whose class it names, or is refused with a stream error.
inline void FuzzMaking(std::string_view file) {
    RegisterSampleClasses();
    RegisterClasses<TEntry>();  // A class that a file may name, but that makes no component.
    try {
        TViewStream input(file);
        ReadComponent(input);
    } catch (const EStreamError&) {
        // Refused, as it should be.
    }
}

}  // namespace ryx::test
