#pragma once

#include "engine/core/Vector.h"
#include "engine/scene/Component.h"
#include "engine/ui/debug/DebugGui.h"

#include <string>
#include <vector>

namespace ringpath::engine {
struct LogLine;
}

namespace ringpath::game {

/// An on-screen log for testers: while enabled it keeps the log's lines by kind, and a button opens a panel over the
/// lower third of the screen that lists the last of them, all or of one kind. Exceptions are left to the log file.
class DynamicConsole : public Component {
public:
    static constexpr std::size_t MaxKeptMessages = 1000;

    /// The last `maxVisibleLines` of the logs, then the warnings, then the errors, as far as the category takes them.
    std::vector<std::string> VisibleLines(const std::string& category) const;
    void HandleLog(const LogLine& line);

    std::vector<std::string> logMessages;
    std::vector<std::string> warningMessages;
    std::vector<std::string> errorMessages;
    Vector2 scrollPosition{0};
    /// "All", "Log", "Warning" or "Error".
    std::string selectedCategory = "All";
    bool isConsoleVisible = false;
    int maxVisibleLines = 30;
    DebugLabelStyle logStyle, warningStyle, errorStyle;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnUpdate() override;
    void DrawConsole();
    void DisplayLogs(const std::string& category, float width) const;

    RINGPATH_FIELDS(DynamicConsole, Component, maxVisibleLines)
};

} // namespace ringpath::game
