/*
 * Rewrites a form's text as a binary form built from classes that are registered here. The text is
 * parsed into bytes, which a reader and a writer then walk in step. `CopyComponent` handles a
 * component's class, name and properties, then calls itself for the children. Both lists need
 * their end copied, even when nothing in them was kept. An unregistered class becomes `TForm` at
 * the root and `TPanel` below it.
 */
#include "stock_form.h"

#include <ryx/foundation/containers/image_list.h>
#include <ryx/platform/components/class_registry.h>
#include <ryx/platform/components/form_source.h>
#include <ryx/platform/components/value_reader.h>
#include <ryx/platform/components/value_writer.h>
#include <ryx/platform/ui/form.h>
#include <ryx/platform/ui/panel.h>

namespace ryx::test {
namespace {

constexpr TSize kPanelSize{240, 160};
constexpr int kPanelsInRow = 4;

/// Follows a path such as "Font.Color".
const TPropertyInfo* FindByPath(const TClass& type, std::string_view path) {
    // "Font.Color" finds "Font" first, then looks for "Color" in the class of that property. A
    // name that is not found gives null.
    const std::size_t dot = path.find('.');
    const TPropertyInfo* property = type.FindProperty(path.substr(0, dot));
    if (!property || dot == std::string_view::npos) return property;
    return FindByPath(property->Type.ObjectClass(), path.substr(dot + 1));
}

class TStockFormWriter {
public:
    explicit TStockFormWriter(std::string_view formText) : source_(ParseFormText(formText).Bytes) {}

    // The reader is used up by one pass, so this can only be called on a temporary or moved
    // writer.
    std::string Write() && {
        reader_.ReadSignature();
        writer_.Write(kFormSignature.data(), kFormSignature.size());
        CopyComponent(TForm::Class());
        return std::string(AsText(writer_.Bytes()));
    }

private:
    void CopyComponent(const TClass& standIn) {
        const std::string_view className = reader_.ReadName();
        const TClass* own = className.starts_with("TRYX") ? &GetClass(className) : FindClass(className);
        const TClass& type = own ? *own : standIn;
        writer_.WriteName(type.Name());
        writer_.WriteName(reader_.ReadName());

        // The bounds come before the copied properties, so a "Left" from the form itself is
        // written after the one made here.
        if (!own && type == TPanel::Class()) PlacePanel();
        while (!reader_.EndOfList()) CopyProperty(type, !own);
        CopyListEnd();
        while (!reader_.EndOfList()) CopyComponent(TPanel::Class());
        CopyListEnd();
    }

    /// The application may lay its controls out in code, and what is covered is not painted.
    void PlacePanel() {
        // The count runs across all nesting levels. Panel 5 gets Left 5 % 4 * 240 = 240 and Top 5
        // / 4 * 160 = 160.
        const std::pair<std::string_view, int> bounds[] = {{"Left", panels_ % kPanelsInRow * kPanelSize.Width},
                                                           {"Top", panels_ / kPanelsInRow * kPanelSize.Height},
                                                           {"Width", kPanelSize.Width},
                                                           {"Height", kPanelSize.Height}};
        for (const auto& [name, value] : bounds) {
            writer_.WriteName(name);
            writer_.WriteInteger(value);
        }
        ++panels_;
    }

    void CopyProperty(const TClass& type, bool isStandIn) {
        const std::string_view path = reader_.ReadName();
        // The value is taken before the decision, because the reader must get past it even if the
        // property is dropped.
        const TByteView value = TakeValue();
        const TPropertyInfo* property = FindByPath(type, path);
        if (property ? property->Type.Kind == TTypeKind::Event : isStandIn) return;

        if (!property || !RefersToOtherForm(*property, value)) {
            writer_.WriteName(path);
            // A reference with a dot, such as "Main.Images", is not copied. It becomes the stock
            // list if the property can hold a `TRYXImageList`, and is left out otherwise.
            writer_.Write(value.data(), value.size());
        } else if (TRYXImageList::Class().InheritsFrom(property->Type.ObjectClass())) {
            writer_.WriteName(path);
            writer_.WriteIdent(kStockImageList);
        }
    }

    static bool RefersToOtherForm(const TPropertyInfo& property, TByteView value) {
        // The kind is tested first, so that only component values are read as identifiers.
        return property.Type.Kind == TTypeKind::Component &&
               TValueReader(value).ReadIdent().find('.') != std::string_view::npos;
    }

    TByteView TakeValue() {
        const std::size_t start = reader_.Position();
        reader_.SkipValue();
        // The view spans the whole encoded value, so it can be copied without decoding. It points
        // into `source_`, which must stay unchanged.
        return TByteView(source_).subspan(start, reader_.Position() - start);
    }

    void CopyListEnd() {
        reader_.ReadListEnd();
        writer_.WriteListEnd();
    }

    // Must be declared before `reader_`, which is initialised from it.
    TBytes source_;
    TValueReader reader_{source_};
    TValueWriter writer_;
    int panels_ = 0;
};

}  // namespace

std::string WithStockClasses(std::string_view formText) {
    return TStockFormWriter(formText).Write();
}

}  // namespace ryx::test
