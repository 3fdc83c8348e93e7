#pragma once

// A value smoothed against the last one given on its channel.
namespace ringpath::framework::OtherTool {

enum class SmoothDynamicValueTag { CameraFollow_Update = 0, CameraFollow_FixedUpdate = 1 };

/// Remembers the input as the channel's last one. A higher level smooths more; a channel starts from 0.
float SmoothDynamicValue(SmoothDynamicValueTag tag, float input, int smoothLevel);

} // namespace ringpath::framework::OtherTool
