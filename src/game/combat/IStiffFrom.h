#pragma once

namespace ringpath::game {

/// Something that stuns a body: a stiffness source that the battle component follows.
/// TODO(#8): what the sources tell the battle component; nothing reads them yet.
class IStiffFrom {
public:
    virtual ~IStiffFrom() = default;
};

} // namespace ringpath::game
