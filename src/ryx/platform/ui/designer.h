#pragma once

#include <ryx/platform/runtime/export.h>
#include <ryx/platform/system/message.h>

namespace ryx {

class TControl;

/// What a form designer gives the form that it edits.
class RYX_API TDesigner {
public:
    virtual ~TDesigner() = default;

    /// Sees each message for a control in the designing state before the control does. True takes the message.
    virtual bool IsDesignMsg(TControl& control, TMessage& message) = 0;
};

}  // namespace ryx
