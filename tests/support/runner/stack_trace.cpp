#include "support/runner/stack_trace.h"

#include <cstdio>

extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace ryx::test {
namespace {

/// Where the linker places a program, and so what its debug information counts from.
constexpr DWORD64 kLinkedBase = 0x140000000;
constexpr int kMostFrames = 96;

/// Steps from a frame to its caller's. Returns the base of the module that the frame's code lies in.
DWORD64 Unwind(CONTEXT& context, bool innermost) {
    DWORD64 module = 0;
    if (auto* function = RtlLookupFunctionEntry(context.Rip, &module, nullptr)) {
        void* handlerData = nullptr;
        DWORD64 frame = 0;
        RtlVirtualUnwind(UNW_FLAG_NHANDLER, module, context.Rip, function, &context, &handlerData, &frame, nullptr);
    } else {
        // Only the innermost frame can be a leaf function, whose return address is on top of the stack.
        context.Rip = innermost ? *reinterpret_cast<DWORD64*>(context.Rsp) : 0;
        context.Rsp += sizeof(DWORD64);
    }
    return module;
}

}  // namespace

TStackTrace TStackTrace::Here() {
    CONTEXT context;
    RtlCaptureContext(&context);
    return Of(context);
}

TStackTrace TStackTrace::Of(CONTEXT context) {
    const auto program = reinterpret_cast<DWORD64>(&__ImageBase);
    TStackTrace trace;
    for (int depth = 0; depth < kMostFrames && trace.count_ < trace.offsets_.size(); ++depth) {
        // A return address lies just past its call, perhaps on the next line.
        const DWORD64 address = context.Rip - (depth > 0 ? 1 : 0);
        if (Unwind(context, depth == 0) == program) trace.offsets_[trace.count_++] = address - program;
        if (context.Rip == 0) break;
    }
    return trace;
}

std::array<char, 512> TStackTrace::Text() const {
    std::array<char, 512> text{};
    int length = std::snprintf(text.data(), text.size(), "    stack:");
    for (std::size_t i = 0; i < count_; ++i) {
        length += std::snprintf(&text[length], text.size() - length, " 0x%llx", kLinkedBase + offsets_[i]);
    }
    return text;
}

}  // namespace ryx::test
