/*
 * Walks a binary form file once from front to back and appends its text on the way. The printer's
 * methods call each other as the values nest, and each must consume exactly its own bytes, because
 * the next one starts where it stopped. A value stored under an unusual tag gets a wrapper such as
 * Int16(...), so that the tag is not lost. Indentation and depth are scoped and fall back by
 * themselves; the place is not, so it still points at the fault when Print catches an exception.
 */
#include <ryx/platform/components/form_printer.h>

#include <ryx/platform/components/form_place.h>
#include <ryx/platform/components/value_writer.h>
#include <ryx/platform/runtime/exception.h>
#include <ryx/platform/runtime/float_text.h>
#include <ryx/platform/runtime/scope.h>
#include <ryx/platform/runtime/text.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>

namespace ryx {
namespace {

using enum TValueType;

constexpr std::size_t kCharactersPerLine = 64;
constexpr std::size_t kBytesPerLine = 32;
constexpr std::size_t kIndent = 2;

bool IsWord(std::string_view text) {
    const auto isPart = [](char c) { return IsLetter(c) || IsDigit(c) || c == '_' || c == '.'; };
    // Only the first character has to pass as an identifier by itself. Later ones may be digits or
    // dots, so "Form2.Images" needs no quotes.
    return IsValidIdent(text.substr(0, 1)) && std::ranges::all_of(text, isPart);
}

std::string Quoted(std::string_view text) {
    if (text.empty()) return "''";
    std::string result;
    bool open = false;
    for (const char c : text) {
        const auto code = static_cast<unsigned char>(c);
        const bool plain = code >= ' ' && code <= '~';
        // A quote is written wherever plain and coded characters meet: an a, a line feed and a b
        // become 'a'#10'b'. An apostrophe within plain text is doubled, and bytes above '~' are
        // coded one by one.
        if (std::exchange(open, plain) != plain) result += '\'';
        if (plain) {
            result.append(c == '\'' ? 2 : 1, c);
        } else {
            result += '#' + std::to_string(code);
        }
    }
    return open ? result + '\'' : result;
}

std::string NameText(std::string_view name) {
    return IsWord(name) ? std::string(name) : Quoted(name);
}

std::string Hex(TByteView bytes) {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    std::string result;
    for (const std::uint8_t byte : bytes) result += {kDigits[byte / kDigits.size()], kDigits[byte % kDigits.size()]};
    return result;
}

/// The shortest decimal that gives these very bits back, or else the bits.
std::string FloatText(const TExtendedBytes& bits) {
    const long double value = ExtendedToFloat(bits);
    const TFormatSettings neutral{};
    constexpr int kMostDigits = std::numeric_limits<long double>::max_digits10;
    // Infinities and NaN never enter the loop and are printed as hex digits. Finite values get one
    // more digit per round until the text reads back exactly.
    for (int digits = kFloatDigits; digits <= kMostDigits && std::isfinite(value); ++digits) {
        std::string text = FloatToStr(value, digits, neutral);
        // The ".0" keeps a float of 5 apart from the integer 5, which PrintInteger prints bare.
        if (text.find_first_of(".E") == std::string::npos) text += ".0";
        const auto again = TryStrToFloat(text, neutral);
        if (!again) continue;
        // Compares bits and not values, because 0.0 and -0.0 are equal as values.
        if (FloatToExtended(*again) == bits) return text;
    }
    return "Extended({" + Hex(bits) + "})";
}

class TFormPrinter {
public:
    explicit TFormPrinter(TValueReader& binary) : binary_(binary) {}

    std::string Print() {
        try {
            binary_.ReadSignature();
            PrintComponent();
        } catch (const Exception& error) {
            throw EReadError(place_.Describe(error.Message()));
        }
        return text_ + "\r\n";
    }

private:
    void PrintComponent() {
        // The old depth comes back on return, so components side by side do not add up, only those
        // within each other.
        const TScopedValue depth(depth_, Deeper(depth_));
        const std::string_view className = binary_.ReadName();
        const std::string_view name = binary_.ReadName();
        if (className.empty()) throw EReadError("The class has no name");
        // Nested components overwrite this and it is not put back. That works because a
        // component's own properties are printed before its children.
        place_.Component = name.empty() ? className : name;
        text_ += "object " + (name.empty() ? "" : NameText(name) + ": ") + NameText(className);
        PrintProperties();
        PrintLines([this] { PrintComponent(); });
        NewLine();
        text_ += "end";
    }

    void PrintProperties() {
        PrintLines([this] {
            const std::string_view name = binary_.ReadName();
            const std::size_t outer = place_.EnterProperty(name);
            text_ += NameText(name) + " = ";
            PrintValue();
            place_.Leave(outer);
        });
    }

    void PrintValue() {
        switch (binary_.NextValue()) {
            case vaInt8:
            case vaInt16:
            case vaInt32: return PrintInteger();
            case vaExtended: return PrintFloat();
            case vaString:
            case vaLString: return PrintString();
            case vaBinary: return PrintBinary();
            case vaSet: return PrintSet();
            case vaList: return PrintList();
            case vaCollection: return PrintCollection();
            // Identifiers, False, True and nil come here, and so does any tag not listed above,
            // which is then left to ReadIdent.
            default: return PrintIdent();
        }
    }

    void PrintInteger() {
        // Peeked at first, because ReadInteger consumes the tag. A 5 stored as vaInt32 prints as
        // Int32(5) if IntegerTag would have picked a smaller type for it.
        const TValueType tag = binary_.NextValue();
        const int value = binary_.ReadInteger();
        const std::string digits = std::to_string(value);
        text_ += tag == IntegerTag(value) ? digits : (tag == vaInt16 ? "Int16(" : "Int32(") + digits + ')';
    }

    void PrintFloat() {
        TExtendedBytes bits{};
        binary_.ReadValue();
        binary_.Read(bits.data(), bits.size());
        text_ += FloatText(bits);
    }

    void PrintIdent() {
        const TValueType tag = binary_.NextValue();
        const std::string_view ident = binary_.ReadIdent();
        // The bare form is kept for an identifier that IdentTag would store under this same tag.
        // Otherwise the wrapper shows that the word was stored differently, or that it is not a
        // plain word.
        text_ += tag == IdentTag(ident) && IsWord(ident) ? std::string(ident) : "Ident(" + Quoted(ident) + ')';
    }

    void PrintString() {
        const TValueType tag = binary_.NextValue();
        const std::string value = binary_.ReadString();
        const bool usual = tag == StringTag(value);
        const TScopedValue indent(indent_, indent_ + kIndent);
        text_ += (usual ? "" : "LString(") + Quoted(value.substr(0, kCharactersPerLine));
        // A string of 150 bytes gives pieces of 64, 64 and 22. A cut may fall inside a multi-byte
        // character, but Quoted codes each of its bytes separately, so none is lost.
        for (std::size_t at = kCharactersPerLine; at < value.size(); at += kCharactersPerLine) {
            text_ += " +";
            NewLine();
            text_ += Quoted(value.substr(at, kCharactersPerLine));
        }
        if (!usual) text_ += ')';
    }

    void PrintBinary() {
        const TByteView data = binary_.ReadBinary();
        const TScopedValue indent(indent_, indent_ + kIndent);
        text_ += '{';
        for (std::size_t at = 0; at < data.size(); at += kBytesPerLine) {
            // Up to 32 bytes stay beside the brace, while 33 make two lines below it, of 32 bytes
            // and 1.
            if (data.size() > kBytesPerLine) NewLine();
            text_ += Hex(data.subspan(at, std::min(kBytesPerLine, data.size() - at)));
        }
        text_ += '}';
    }

    void PrintSet() {
        binary_.ReadValue();
        text_ += '[';
        for (const char* separator = ""; !binary_.EndOfList(); separator = ", ") {
            text_ += separator + NameText(binary_.ReadName());
        }
        binary_.ReadListEnd();
        text_ += ']';
    }

    void PrintList() {
        const TScopedValue depth(depth_, Deeper(depth_));
        binary_.ReadListBegin();
        text_ += '(';
        PrintLines([this] { PrintValue(); });
        text_ += ')';
    }

    void PrintCollection() {
        const TScopedValue depth(depth_, Deeper(depth_));
        binary_.ReadValue();
        text_ += '<';
        int index = 0;
        PrintLines([this, &index] {
            const std::size_t outer = place_.EnterItem(index++);
            binary_.ReadListBegin();
            text_ += "item";
            // This also consumes the zero byte that ends the item, so no ReadListEnd follows here.
            PrintProperties();
            NewLine();
            text_ += "end";
            place_.Leave(outer);
        });
        text_ += '>';
    }

    /// Prints each entry up to the next zero byte on an indented line of its own.
    void PrintLines(const std::function<void()>& printEntry) {
        // The indent falls back on return, so the caller's next NewLine puts "end" below its
        // "object" or "item". An empty list prints nothing, but its end byte is still consumed.
        const TScopedValue indent(indent_, indent_ + kIndent);
        while (!binary_.EndOfList()) {
            NewLine();
            printEntry();
        }
        binary_.ReadListEnd();
    }

    void NewLine() { text_.append("\r\n").append(indent_, ' '); }

    // The caller's own reader, left just behind the form; ConvertFormFile relies on its position
    // afterwards.
    TValueReader& binary_;
    std::string text_;
    TFormPlace place_;
    std::size_t indent_ = 0;
    int depth_ = 0;
};

}  // namespace

std::string PrintFormText(TValueReader& binary) {
    return TFormPrinter(binary).Print();
}

}  // namespace ryx
