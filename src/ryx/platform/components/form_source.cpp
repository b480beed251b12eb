/*
 * Turns a form file, binary or text, into the binary form that a reader takes. ReadFormSource
 * looks for the signature: bytes that begin with it are passed on as they are, and others go to
 * ParseFormText. There TFormParser descends through components, properties and values, taking
 * items from text_ and writing to binary_ as it goes, so the order of the calls is the order of
 * the output. lines_ ties offsets in that output to lines of the text, and place_ follows the
 * descent for error messages.
 */
#include <ryx/platform/components/form_source.h>

#include <ryx/platform/components/form_scanner.h>
#include <ryx/platform/components/value_writer.h>
#include <ryx/platform/runtime/exception.h>
#include <ryx/platform/runtime/scope.h>
#include <ryx/platform/runtime/text.h>

namespace ryx {
namespace {

using enum TValueType;

/// The grammar of a text form file. It writes the binary form as it goes.
class TFormParser {
public:
    explicit TFormParser(std::string_view text) : text_(text) {}

    TFormSource Parse() {
        try {
            binary_.Write(kFormSignature.data(), kFormSignature.size());
            if (!text_.TakeKeyword("object")) text_.Refuse("\"object\" expected");
            ParseComponent();
            if (!text_.AtEnd()) text_.Refuse("Text follows the last \"end\"");
        } catch (const Exception& error) {
            // The failure left place_ where the parser stood, because Leave runs only after a
            // success; just the line is still to be filled in.
            place_.Line = text_.Line();
            throw EReadError(place_.Describe(error.Message()));
        }
        return {binary_.Bytes(), std::move(lines_)};
    }

private:
    void ParseComponent() {
        // Components, lists and collections share one depth, because each of them can recurse.
        const TScopedValue depth(depth_, Deeper(depth_));
        MarkLine();
        std::string name;
        std::string className = text_.TakeName();
        // "Button1: TButton" puts Button1 in className first; the colon shows that it was the
        // name, and TButton takes its place. Without a colon the name stays empty.
        if (text_.TakeIf(':')) name = std::exchange(className, text_.TakeName());
        const std::string label = name.empty() ? className : name;
        place_.Component = label;
        binary_.WriteName(className);
        binary_.WriteName(name);

        while (!text_.IsKeyword("object") && !text_.IsKeyword("end")) ParseProperty();
        // This end closes the properties and a second one, below, the nested components; the
        // reader takes the two lists in turn.
        binary_.WriteListEnd();
        while (text_.TakeKeyword("object")) {
            ParseComponent();
            // The nested component has left its own label here.
            place_.Component = label;
        }
        if (!text_.TakeKeyword("end")) {
            text_.Refuse(text_.AtEnd() ? "\"end\" expected" : "Properties must come before nested objects");
        }
        binary_.WriteListEnd();
    }

    void ParseProperty() {
        // This also ends the caller's loop, which looks only for keywords and would not stop at
        // the end of the text by itself.
        if (text_.AtEnd()) throw EReadError("\"end\" expected");
        MarkLine();
        const std::string name = text_.TakeName();
        const std::size_t outer = place_.EnterProperty(name);
        binary_.WriteName(name);
        text_.Expect('=');
        ParseValue();
        place_.Leave(outer);
    }

    void ParseValue() {
        if (text_.IsString()) return binary_.WriteString(text_.TakeString());
        // Asked before IsNumber, which is true of floats as well.
        if (text_.IsFloat()) return binary_.WriteFloat(text_.TakeFloat());
        if (text_.IsNumber()) return binary_.WriteInteger(text_.TakeInteger());
        if (text_.Is('{')) return binary_.WriteBinary(text_.TakeHex());
        if (text_.TakeIf('[')) return ParseSet();
        if (text_.TakeIf('(')) return ParseList();
        if (text_.TakeIf('<')) return ParseCollection();
        if (!text_.IsWord()) text_.Refuse("A value expected");

        const std::string_view word = text_.TakeWord();
        // Only a bracket that touches the word makes it a tag. In the list (Red (1 2)) the blank
        // makes Red an identifier and (1 2) a nested list.
        if (!text_.Touches('(')) return binary_.WriteIdent(word);
        text_.Expect('(');
        ParseTagged(word);
        text_.Expect(')');
    }

    /// A value whose tag is spelled out because it is not the usual one: `Int32(5)`.
    void ParseTagged(std::string_view tag) {
        if (SameText(tag, "Int16")) return binary_.WriteInteger(text_.TakeInteger(), vaInt16);
        if (SameText(tag, "Int32")) return binary_.WriteInteger(text_.TakeInteger(), vaInt32);
        if (SameText(tag, "LString")) return binary_.WriteBlock(vaLString, AsBytes(text_.TakeString()));
        if (SameText(tag, "Ident")) {
            binary_.WriteValue(vaIdent);
            return binary_.WriteName(text_.TakeString());
        }
        if (!SameText(tag, "Extended")) throw EReadError("There is no kind of value named " + std::string(tag));
        const TBytes bits = text_.TakeHex();
        if (bits.size() != kExtendedSize) throw EReadError("Ten bytes expected");
        binary_.WriteValue(vaExtended);
        binary_.Write(bits.data(), bits.size());
    }

    void ParseSet() {
        binary_.WriteValue(vaSet);
        if (!text_.Is(']')) {
            binary_.WriteName(text_.TakeName());
            while (text_.TakeIf(',')) binary_.WriteName(text_.TakeName());
        }
        text_.Expect(']');
        binary_.WriteListEnd();
    }

    void ParseList() {
        const TScopedValue depth(depth_, Deeper(depth_));
        binary_.WriteListBegin();
        while (!text_.TakeIf(')')) ParseValue();
        binary_.WriteListEnd();
    }

    void ParseCollection() {
        const TScopedValue depth(depth_, Deeper(depth_));
        binary_.WriteValue(vaCollection);
        for (int index = 0; text_.TakeKeyword("item"); ++index) {
            const std::size_t outer = place_.EnterItem(index);
            binary_.WriteListBegin();
            while (!text_.TakeKeyword("end")) ParseProperty();
            binary_.WriteListEnd();
            place_.Leave(outer);
        }
        text_.Expect('>');
        binary_.WriteListEnd();
    }

    // Called before the item is written, so the offset is where its first byte will go.
    void MarkLine() { lines_.push_back({binary_.Bytes().size(), text_.NextLine()}); }

    TFormScanner text_;
    TValueWriter binary_;
    std::vector<TLineMark> lines_;
    TFormPlace place_;
    int depth_ = 0;
};

}  // namespace

TFormSource ReadFormSource(TStream& stream) {
    if (const auto* view = dynamic_cast<const TViewStream*>(&stream)) {
        // The view is used without a copy, so the source returned for a binary file is valid only
        // while the stream's bytes are.
        const TByteView rest = view->Bytes().last(static_cast<std::size_t>(stream.Remaining()));
        stream.SetPosition(stream.Size());
        return AsText(rest).starts_with(kFormSignature) ? TFormSource{{}, {}, rest} : ParseFormText(AsText(rest));
    }
    TBytes bytes = stream.ReadBytes(stream.Remaining());
    if (!AsText(bytes).starts_with(kFormSignature)) return ParseFormText(AsText(bytes));
    return {std::move(bytes), {}};
}

TFormSource ParseFormText(std::string_view text) {
    return TFormParser(text).Parse();
}

}  // namespace ryx
