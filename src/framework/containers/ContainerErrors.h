#pragma once

namespace ringpath::framework::detail {

// The errors that the framework's containers report to a caller that broke their contract.
[[noreturn]] void ThrowPositionOutside(int index, int count);
[[noreturn]] void ThrowChangedDuringWalk();

} // namespace ringpath::framework::detail
