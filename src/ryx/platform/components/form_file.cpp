/*
 * Moves whole components between streams and the two form file formats. ReadFormSource gives
 * either format as binary bytes, with line marks for text, so one reader serves both; writing
 * likewise makes the binary form first and prints the text from it. Since the source is fetched
 * before it is parsed, the stream's position has to be set separately: PeekRootClass returns it to
 * the start, and reading and converting move it back over unread binary data.
 */
#include <ryx/platform/components/form_file.h>

#include <ryx/platform/components/class_registry.h>
#include <ryx/platform/components/form_printer.h>
#include <ryx/platform/components/form_source.h>
#include <ryx/platform/components/reader.h>
#include <ryx/platform/components/root_component.h>
#include <ryx/platform/components/writer.h>
#include <ryx/platform/runtime/exception.h>

namespace ryx {
namespace {

/// A binary form file ends by itself, so other data may follow it in the stream.
void PutBackUnread(TStream& stream, const TFormSource& source, const TValueReader& reader) {
    // Line marks exist for text only, and then the position stays. With a binary view of 100 bytes
    // of which 60 were read, the stream goes back by 40.
    if (!source.Lines.empty()) return;
    stream.SetPosition(stream.Position() - static_cast<std::int64_t>(source.View().size() - reader.Position()));
}

}  // namespace

const TClass& PeekRootClass(TStream& stream) {
    const std::int64_t start = stream.Position();
    const TFormSource source = ReadFormSource(stream);
    // Done before the parsing, so that a bad header or an unknown class leaves the position
    // restored too.
    stream.SetPosition(start);
    TFormPlace place;
    if (!source.Lines.empty()) place.Line = source.Lines.front().Line;
    try {
        TValueReader reader(source.View());
        reader.ReadSignature();
        const std::string_view className = reader.ReadName();
        const std::string_view name = reader.ReadName();
        place.Component = name.empty() ? className : name;
        const TClass& type = GetClass(className);
        if (!type.InheritsFrom(TComponent::Class())) throw EReadError(std::string(className) + " is not a component");
        return type;
    } catch (const EClassNotFound& error) {
        throw EClassNotFound(place.Describe(error.Message()));
    } catch (const EReadError& error) {
        throw EReadError(place.Describe(error.Message()));
    }
}

void WriteComponent(TStream& stream, TComponent& root, TFormFormat format) {
    TWriter writer;
    writer.WriteRoot(root);
    // The bytes are complete before the stream is touched, so an exception from the writer leaves
    // it as it was.
    if (format == TFormFormat::Binary) return stream.WriteBytes(writer.Bytes());
    TValueReader binary(writer.Bytes());
    stream.WriteText(PrintFormText(binary));
}

void ReadComponent(TStream& stream, TComponent& root) {
    const TFormSource source = ReadFormSource(stream);
    TReader reader(source.View(), source.Lines);
    reader.ReadRoot(root);
    PutBackUnread(stream, source, reader);
    reader.Finish();
}

std::unique_ptr<TComponent> ReadComponent(TStream& stream) {
    // The pointer owns the root before its properties are read, so a read that throws also frees
    // it.
    std::unique_ptr<TComponent> root(TComponent::Construct(PeekRootClass(stream), nullptr, &stream));
    // A form or data module has read the stream while it was made.
    if (!TRootComponent::Of(*root)) ReadComponent(stream, *root);
    return root;
}

void ConvertFormFile(TStream& input, TStream& output, TFormFormat format) {
    const TFormSource source = ReadFormSource(input);
    TValueReader binary(source.View());
    // Printed even for binary output, because printing moves `binary` to the end of the form, and
    // that position is the number of bytes to copy.
    const std::string text = PrintFormText(binary);
    PutBackUnread(input, source, binary);
    output.WriteBytes(format == TFormFormat::Text ? AsBytes(text) : source.View().first(binary.Position()));
}

}  // namespace ryx
