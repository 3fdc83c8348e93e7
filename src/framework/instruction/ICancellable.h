#pragma once

namespace ringpath::framework {

/// Answers whether a run should stop early. An instruction list answers it for its steps.
class ICancellable {
public:
    virtual ~ICancellable() = default;
    virtual bool IsCancelled() const = 0;
};

} // namespace ringpath::framework
