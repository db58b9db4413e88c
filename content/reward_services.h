// The plugin scene's ad, reward and analytics service objects with their authored settings.
#pragma once

namespace host {
class Transform;
}

namespace content {

// Creates them under parent (the plugin scene's root, or the scene itself when null).
void addRewardAndAnalyticsServices(host::Transform* parent = nullptr);

}  // namespace content
