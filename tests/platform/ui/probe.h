#pragma once

#include <ryx/platform/ui/custom_control.h>
#include <ryx/platform/ui/graphic_control.h>

#include <functional>

namespace ryx::test {

/// A plain control that fills itself with its colour, counts its paints and shows a test its messages.
template <class Base>
class TProbe : public Base {
public:
    using Base::Base;

    int Paints = 0;
    std::function<void(TMessage&)> OnMessage;

    void Paint() override {
        ++Paints;
        this->Canvas().Brush().Set(this->Color());
        this->Canvas().FillRect(this->ClientRect().Inflated(50, 50));
    }

protected:
    void Dispatch(TMessage& message) override {
        Base::Dispatch(message);
        if (OnMessage) OnMessage(message);
    }
};

using TGraphicProbe = TProbe<TGraphicControl>;
using TWindowProbe = TProbe<TCustomControl>;

}  // namespace ryx::test
