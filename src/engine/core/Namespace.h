#pragma once

namespace ringpath {

namespace engine {}
namespace framework {}

// Each layer names what it stands on without qualification.
using namespace engine;
using namespace framework;

} // namespace ringpath
