// The part of TRootComponent that needs Windows.

#include <ryx/platform/components/root_component.h>

#include <ryx/platform/components/form_file.h>
#include <ryx/platform/components/form_source.h>
#include <ryx/platform/components/reader.h>
#include <ryx/platform/runtime/resource_stream.h>
#include <ryx/platform/runtime/text.h>
#include <ryx/platform/runtime/win32.h>

namespace ryx {
namespace {

HMODULE ModuleOf(const TClass& type) {
    HMODULE module = nullptr;
    GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       static_cast<const char*>(type.CodeAddress()), &module);
    return module;
}

/// The form files of a class and of its ancestors, the ancestors' first.
std::vector<TFormSource> FormResources(const TClass& type) {
    if (type == TComponent::Class()) return {};
    std::vector<TFormSource> sources = FormResources(*type.Parent());
    const HMODULE module = ModuleOf(type);
    const std::string name = UpperCase(type.Name());
    if (ResourceExists(module, name, RT_RCDATA)) {
        TResourceStream resource(module, name, RT_RCDATA);
        sources.push_back(ReadFormSource(resource));
    }
    return sources;
}

}  // namespace

void TRootComponent::ReadFormFile() {
    if (source_) return ReadComponent(*std::exchange(source_, nullptr), component_);

    const std::vector<TFormSource> sources = FormResources(component_.ClassType());
    if (sources.empty()) return;
    TReader reader(sources.front().View(), sources.front().Lines);
    reader.ReadRoot(component_);
    for (const TFormSource& source : std::span(sources).subspan(1)) reader.ReadFurther(source.View(), source.Lines);
    reader.Finish();
}

}  // namespace ryx
