#include <ryx/platform/ui/start_up.h>

#include <ryx/platform/runtime/environment.h>
#include <ryx/platform/runtime/exception.h>
#include <ryx/platform/runtime/path.h>
#include <ryx/platform/runtime/win32.h>

#include <cstdio>
#include <exception>

namespace ryx {
namespace {

std::string ReasonOf(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const Exception& known) {
        return known.Message();
    } catch (const std::exception& other) {
        return other.what();
    } catch (...) {
        return "Unknown error";
    }
}

}  // namespace

void StartInOrder(std::span<const TStartStep> steps) {
    std::size_t taken = 0;
    try {
        for (; taken < steps.size(); ++taken) {
            if (steps[taken].Start) steps[taken].Start();
        }
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        // What cannot be undone is left as it is: the failure to start is what the user is to hear of.
        try {
            StopInOrder(steps.first(taken));
        } catch (...) {
        }
        ReportStartFailure(ReasonOf(error));
        std::rethrow_exception(error);
    }
}

void StopInOrder(std::span<const TStartStep> steps) {
    for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
        if (step->Stop) step->Stop();
    }
}

void ReportStartFailure(const std::string& reason) {
    const bool needsStop = !reason.empty() && static_cast<unsigned char>(reason.back()) > '.';
    const std::string text = "The program cannot start: " + reason + (needsStop ? "." : "");
    const std::string program = ChangeFileExt(ExtractFileName(ParamStr(0)), "");
    std::fprintf(stderr, "%s: %s\n", program.c_str(), text.c_str());
    std::fflush(stderr);
    MessageBoxA(nullptr, text.c_str(), program.c_str(), MB_OK | MB_ICONSTOP | MB_TASKMODAL);
}

}  // namespace ryx
