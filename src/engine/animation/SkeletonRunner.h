#pragma once

#include "engine/core/Ref.h"

#include <vector>

namespace ringpath::engine {

class SkeletonAnimation;

/// Moves every active skeleton on once a frame, in the animation phase, in the order in which they were switched on.
class SkeletonRunner : public Object {
public:
    SkeletonRunner();

    void Add(SkeletonAnimation& skeleton);
    void Remove(SkeletonAnimation& skeleton);

private:
    void Advance();

    std::vector<Ref<SkeletonAnimation>> skeletons;
};

} // namespace ringpath::engine
