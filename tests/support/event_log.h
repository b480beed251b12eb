#pragma once

#include <string>

namespace ryx::test {

/// Records what happened, in order.
///
///     button.OnClick = log.Handler("click");
///     Click(button);
///     EXPECT_EQ(log.Take(), "click");
class TEventLog {
public:
    void Add(const std::string& entry);

    /// A handler, for an event of any type, that adds `entry`.
    auto Handler(std::string entry) {
        return [this, entry = std::move(entry)](auto&&...) { Add(entry); };
    }

    /// The entries since the last call, joined by ", ".
    std::string Take();

private:
    std::string entries_;
};

}  // namespace ryx::test
