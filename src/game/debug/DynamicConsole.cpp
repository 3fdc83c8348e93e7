/*
 * Collects log lines into three bounded lists and draws them in a debug panel. OnEnable subscribes
 * HandleLog, which sorts each line by level and puts a prefix before it. OnUpdate redraws the
 * console every time, either as a lone button or as the panel, whose lines come from VisibleLines.
 * DisplayLogs picks the colour by the prefix, so the prefixes in the two methods must be changed
 * together.
 */
#include "DynamicConsole.h"

#include "engine/core/Log.h"
#include "engine/render/Screen.h"

#include <algorithm>

namespace ringpath::game {

RINGPATH_REGISTER(DynamicConsole)

namespace {

constexpr float FontSize = 28;
/// Wide enough for "Warnings" on one line.
constexpr float CategoryButtonWidth = 130;

// Drops the oldest message before adding one to a full list, so a list filled only through here
// never grows past MaxKeptMessages.
void Keep(std::vector<std::string>& messages, std::string message)
{
    if (messages.size() >= DynamicConsole::MaxKeptMessages)
        messages.erase(messages.begin());
    messages.push_back(std::move(message));
}

bool IsIn(const std::string& category, std::string_view kind)
{
    return category == "All" || category == kind;
}

} // namespace

void DynamicConsole::OnEnable()
{
    Log::OnLine().Add(this, &DynamicConsole::HandleLog);
}

// Must name the same object and method as OnEnable for the subscription to be found. Lines logged
// while the component is disabled are not collected.
void DynamicConsole::OnDisable()
{
    Log::OnLine().Remove(this, &DynamicConsole::HandleLog);
}

void DynamicConsole::OnStart()
{
    logStyle = {.fontSize = FontSize, .color = {1, 1, 1, 1}};
    // The divisor is a float on purpose: 235 / 255 in integers would be 0 and turn the yellow into
    // red.
    warningStyle = {.fontSize = FontSize, .color = {1, 235 / 255.0f, 4 / 255.0f, 1}};
    errorStyle = {.fontSize = FontSize, .color = {1, 0, 0, 1}};
}

void DynamicConsole::HandleLog(const LogLine& line)
{
    if (line.isException)
        return;
    switch (line.level) {
    case LogLevel::Error: Keep(errorMessages, fmt::format("[Error] {}", line.text)); break;
    case LogLevel::Warning: Keep(warningMessages, fmt::format("[Warning] {}", line.text)); break;
    case LogLevel::Info: Keep(logMessages, fmt::format("[Log] {}", line.text)); break;
    case LogLevel::Off: break;
    }
}

// The lines are grouped by kind, not by time, and the cut is made at the front. With 25 logs, 10
// warnings, 4 errors and a limit of 30, the joined list has 39 lines and the first 9 logs drop
// out.
std::vector<std::string> DynamicConsole::VisibleLines(const std::string& category) const
{
    std::vector<std::string> joined;
    for (const auto& [kind, messages] :
         {std::pair{"Log", &logMessages}, std::pair{"Warning", &warningMessages}, std::pair{"Error", &errorMessages}})
        if (IsIn(category, kind))
            joined.insert(joined.end(), messages->begin(), messages->end());
    // A negative limit counts as 0, and the smaller of the two sizes is subtracted so that a short
    // list cannot wrap the unsigned result.
    const std::size_t first =
        joined.size() - std::min(joined.size(), static_cast<std::size_t>(std::max(maxVisibleLines, 0)));
    joined.erase(joined.begin(), joined.begin() + static_cast<std::ptrdiff_t>(first));
    return joined;
}

void DynamicConsole::OnUpdate()
{
    DrawConsole();
}

void DynamicConsole::DrawConsole()
{
    const Vector2 screen = Screen::layoutSize;
    if (!isConsoleVisible) {
        if (DebugGui::Button(Rect{screen.x - 170, 100, 150, 80}, "展开控制台"))
            isConsoleVisible = true;
        return;
    }
    const int third = static_cast<int>(screen.y) / 3;
    const float height = static_cast<float>(third);
    DebugGui::Box({0, screen.y - height, screen.x, height}, "调试控制台");
    DebugGui::Area({10, screen.y - height + 40, screen.x - 20, height - 50}, [&] {
        // The return leaves only the lambda, so the rest of the panel is skipped in this update
        // and the opening button shows from the next one.
        if (DebugGui::Button("关闭控制台", {0, 50})) {
            isConsoleVisible = false;
            return;
        }
        DebugGui::Row([&] {
            // The caption and the category differ: "Logs" selects "Log", the word that IsIn
            // compares with.
            for (const auto& [text, category] : {std::pair{"All", "All"}, std::pair{"Logs", "Log"},
                                                 std::pair{"Warnings", "Warning"}, std::pair{"Errors", "Error"}})
                if (DebugGui::Button(text, {CategoryButtonWidth, 60}))
                    selectedCategory = category;
        });
        DebugGui::ScrollView(scrollPosition, {screen.x - 20, height - 130},
                             [&] { DisplayLogs(selectedCategory, screen.x - 40); });
    });
}

void DynamicConsole::DisplayLogs(const std::string& category, float width) const
{
    for (const std::string& line : VisibleLines(category)) {
        // A copy, so that setting the width leaves the shared styles alone.
        DebugLabelStyle style = line.starts_with("[Warning]") ? warningStyle
                                : line.starts_with("[Error]") ? errorStyle
                                                              : logStyle;
        style.width = width;
        DebugGui::Label(line, style);
    }
}

} // namespace ringpath::game
