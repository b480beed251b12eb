/*
 * Gives form streaming tests two components, a sub-object and a collection item that between them
 * use plain, accessor-based, read-only, event and method entries. Each class tells a TClassBuilder
 * in Describe what it publishes, and DefineProperties adds filer entries with hand-written readers
 * and writers. Nesting is answered in two ways: a TGadget searches the root's components for those
 * whose parent it is, while a TRack owns its children itself. RegisterSampleClasses passes the two
 * component classes to the registry.
 */
#pragma once

#include <ryx/platform/components/class_registry.h>
#include <ryx/platform/components/collection.h>
#include <ryx/platform/components/reader.h>
#include <ryx/platform/components/root_component.h>
#include <ryx/platform/components/writer.h>

#include <array>

// Small classes with every kind of property, for the tests and the fuzzers of form files.

namespace ryx::test {

RYX_ENUM(TSide, sdLeft, sdTop, sdRight);

/// An integer with some named values.
enum class TTint : std::int32_t {};
inline constexpr std::array<TIdent, 2> kTints{{{"tnRed", 0xFF}, {"tnSystem", INT32_MIN}}};

}  // namespace ryx::test

template <>
struct ryx::TTypeTraits<ryx::test::TTint> : TOrdinalTraits<test::TTint> {
    // Min and Max span the whole 32-bit range, so tnSystem, which is INT32_MIN, lies inside it,
    // and so do numbers that have no name.
    static TTypeInfo Info() { return {.Name = "TTint", .Min = INT32_MIN, .Max = INT32_MAX, .Idents = test::kTints}; }
};

namespace ryx::test {

/// A sub-object with a defined binary property, and a defined list that older files hold and that is no longer written.
class TLook : public TPersistent {
    RYX_CLASS(TLook, TPersistent)
    static void Describe(TClassBuilder<TLook>&);

public:
    TTint Tint{};
    TBytes Data;
    std::vector<std::string> Sections;

protected:
    void DefineProperties(TFiler& filer) override {
        // Takes the whole stream in one read and replaces Data, where the Sections reader below
        // appends to what is there.
        const auto read = [this](TStream& stream) { Data = stream.ReadBytes(stream.Size()); };
        const auto write = [this](TStream& stream) { stream.WriteBytes(Data); };
        // The last argument tells the filer whether there is anything to write, so an empty Data
        // adds no entry.
        filer.DefineBinaryProperty("Data", read, write, !Data.empty());
        const auto readSections = [this](TReader& reader) {
            reader.ReadListBegin();
            while (!reader.EndOfList()) Sections.push_back(reader.ReadString());
            reader.ReadListEnd();
        };
        // The null writer is what keeps the list out of new files, even when Sections holds lines.
        filer.DefineProperty("Sections", readSections, nullptr, !Sections.empty());
    }
};

inline void TLook::Describe(TClassBuilder<TLook>& look) {
    // The default 0 is not among kTints, so it is a value without a name.
    look.Property("Tint", &TLook::Tint).Default(0);
}

/// An item with a defined property of its own.
class TEntry : public TCollectionItem {
    RYX_CLASS(TEntry, TCollectionItem)
    static void Describe(TClassBuilder<TEntry>&);

public:
    std::string Text;
    TWeakPtr<TComponent> Link;
    int Id = 0;

    // The source must be a TEntry, as the cast to a reference throws std::bad_cast otherwise. Link
    // and Id are not copied and keep their old values.
    void Assign(const TPersistent& source) override { Text = dynamic_cast<const TEntry&>(source).Text; }

protected:
    void DefineProperties(TFiler& filer) override {
        const auto read = [this](TReader& reader) { Id = reader.ReadInteger(); };
        const auto write = [this](TWriter& writer) { writer.WriteInteger(Id); };
        // An Id of 0 is not written. A new entry starts at 0, so it ends up the same without the
        // entry.
        filer.DefineProperty("EntryId", read, write, Id != 0);
    }
};

inline void TEntry::Describe(TClassBuilder<TEntry>& entry) {
    entry.Property("Text", &TEntry::Text);
    // The field is a weak pointer but the property deals in plain pointers, so two lambdas convert
    // between them.
    entry.Property(
        "Link", [](TEntry& self) { return self.Link.Get(); }, [](TEntry& self, TComponent* link) { self.Link = link; });
}

/// Nests like a control: it has a parent, and the root owns it.
class TGadget : public TComponent {
    RYX_CLASS(TGadget, TComponent)
    static void Describe(TClassBuilder<TGadget>&);

public:
    using TComponent::TComponent;

    int Size = 0;
    std::uint8_t Level = 0;
    std::uint32_t Mask = 0;
    bool Lit = false;
    char Key = 0;
    TSide Side = TSide::sdLeft;
    TSet<TSide> Sides;
    long double Ratio = 0;
    std::string Text;
    TLook Look;
    TWeakPtr<TGadget> Link;
    std::vector<std::string> Lines;
    TNotifyEvent OnPing;
    // Goes up by one for Ping and by two for PingTwice, so the total tells which handler ran.
    int Pings = 0;

    void Ping(TObject*) { ++Pings; }
    void PingTwice() { Pings += 2; }
    void Resize(int size) { Size = size; }

    TComponent* ParentComponent() const override { return parent_; }
    // Only stores the parent, and weakly. The parent keeps no child list and finds its children by
    // a search in GetChildren.
    void SetParentComponent(TComponent* parent) override { parent_ = parent; }

protected:
    std::vector<TComponent*> GetChildren(const TComponent& root) const override {
        std::vector<TComponent*> children;
        for (TComponent* each : root.Components()) {
            // A component without a parent counts as a child of the root. If the root owns A
            // without a parent and B with parent A, the root's children are A alone, and A's are B
            // alone.
            if ((each->HasParent() ? each->ParentComponent() : &root) == this) children.push_back(each);
        }
        return children;
    }

    void DefineProperties(TFiler& filer) override {
        Inherited::DefineProperties(filer);
        const auto readLines = [this](TReader& reader) {
            reader.ReadListBegin();
            while (!reader.EndOfList()) Lines.push_back(reader.ReadString());
            reader.ReadListEnd();
        };
        const auto writeLines = [this](TWriter& writer) {
            writer.WriteListBegin();
            for (const std::string& line : Lines) writer.WriteString(line);
            writer.WriteListEnd();
        };
        // Takes one byte straight from the reader, not a typed value as ReadInteger does; any
        // nonzero byte turns Lit on.
        const auto readRawByte = [this](TReader& reader) {
            char raw = 0;
            reader.Read(&raw, 1);
            Lit = raw != 0;
        };
        const auto readSize = [this](TReader& reader) { Size = reader.ReadInteger(); };
        filer.DefineProperty("Lines", readLines, writeLines, !Lines.empty());
        // The name Lines comes a second time here, now with a reader that sets Size, and the next
        // entry shares its name with the published property Lit. Neither has a writer, though both
        // claim to have data.
        filer.DefineProperty("Lines", readSize, nullptr, true);
        filer.DefineProperty("Lit", readRawByte, nullptr, true);
        filer.DefineProperty("Obsolete", nullptr, nullptr, false);
    }

private:
    TWeakPtr<TComponent> parent_;
};

inline void TGadget::Describe(TClassBuilder<TGadget>& gadget) {
    // The defaults given here equal the initializers of the fields, so a new gadget starts at its
    // declared defaults. Change the two together.
    gadget.Property("Size", &TGadget::Size).Default(0);
    gadget.Property("Level", &TGadget::Level).Default(0);
    gadget.Property("Mask", &TGadget::Mask).Default(0);
    gadget.Property("Lit", &TGadget::Lit).Default(false);
    gadget.Property("Key", &TGadget::Key).Default('\0');
    gadget.Property("Side", &TGadget::Side).Default(TSide::sdLeft);
    gadget.Property("Sides", &TGadget::Sides).Default(TSet<TSide>());
    gadget.Property("Ratio", &TGadget::Ratio);
    gadget.Property("Text", &TGadget::Text);
    // There is no setter: the getter returns a reference, and the sub-object is changed in place.
    gadget.Property("Look", [](TGadget& self) -> TLook& { return self.Look; });
    gadget.Property(
        "Link", [](TGadget& self) { return self.Link.Get(); }, [](TGadget& self, TGadget* link) { self.Link = link; });
    gadget.Property("Pings", &TGadget::Pings).ReadOnly();
    gadget.Event("OnPing", &TGadget::OnPing);
    gadget.Method("Ping", &TGadget::Ping);
    gadget.Method("PingTwice", &TGadget::PingTwice);
    gadget.Method("Resize", &TGadget::Resize);
}

/// Has a collection, and owns the components that are nested under it.
class TRack : public TComponent {
    RYX_CLASS(TRack, TComponent)
    static void Describe(TClassBuilder<TRack>&);

public:
    using TComponent::TComponent;

    TCollectionOf<TEntry> Entries{this};

protected:
    // Needs no search and ignores the root, because GetChildOwner makes the rack the owner of what
    // is nested under it.
    std::vector<TComponent*> GetChildren(const TComponent&) const override { return Components(); }
    TComponent* GetChildOwner() override { return this; }
};

inline void TRack::Describe(TClassBuilder<TRack>& rack) {
    rack.Property("Entries", [](TRack& self) -> TCollection& { return self.Entries; });
}

inline void RegisterSampleClasses() {
    // TLook and TEntry are not registered, being reached only through the properties Look and
    // Entries.
    RegisterClasses<TGadget, TRack>();
}

}  // namespace ryx::test
