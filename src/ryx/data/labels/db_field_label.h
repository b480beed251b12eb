#pragma once

#include <ryx/data/base/field_link.h>

#include <string>

namespace ryx {

/// What every data-aware label is: a graphic label `Base` that holds a field link and shows the field as its
/// `Caption`. It never writes to the field. In the designer a label without a field shows its name, also as it is
/// renamed there; at run time its caption does not follow its name. A published label derives from it and names
/// `Base` as its parent, since this has no class descriptor of its own.
template <class Base>
class TRYXDBFieldLabel : public Base, public TRYXFieldLink {
public:
    explicit TRYXDBFieldLabel(const TInit& init) : Base(init), TRYXFieldLink(static_cast<TControl&>(*this)) {
        this->SetControlStyle(TControlStyleFlag::csReplicatable, true);
        this->SetControlStyle(TControlStyleFlag::csSetCaption, false);
        Link().OnDataChange = {this, &TRYXDBFieldLabel::DataChange};
    }

    /// In the designer a label without a field shows its new name.
    void SetName(const std::string& name) override {
        Base::SetName(name);
        if (this->IsDesigning() && !this->IsLoading()) this->SetCaption(FieldText());
    }

    std::string GetLabelText() const override { return PaintingCopy() ? FieldCaption() : this->Caption(); }

protected:
    void Loaded() override {
        Base::Loaded();
        if (this->IsDesigning()) DataChange(this);
    }

    /// The caption that the field gives: here its display text.
    virtual std::string FieldCaption() const { return FieldText(); }

    /// Called after the caption has followed the field, with the link as sender (the label itself when the designer
    /// loads it).
    virtual void CaptionFollowed(TObject* /*sender*/) {}

private:
    void DataChange(TObject* sender) {
        this->SetCaption(FieldCaption());
        CaptionFollowed(sender);
    }
};

}  // namespace ryx
